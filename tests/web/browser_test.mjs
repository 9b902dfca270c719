// The web build in a real browser: Debian's Chromium, headless, driven by playwright-core, against the
// site served on 127.0.0.1. Once with touches and once with mouse clicks, each on a fresh profile:
// the title appears and looks like its reference picture; Play opens the carousel; level 1's first game
// is played by taps at the card positions the game's trace gives; a level woken in the carousel is still
// awake after a reload; a second tab says the game is open elsewhere and starts nothing.
//
//   node tests/web/browser_test.mjs [SITE_DIR]     (default build/web/site; scripts/web-test.sh runs it)
// HAYLOFT_UPDATE_REFERENCES=1 writes the reference pictures anew. Prints the page's figures at the end.

import { execFileSync, spawn } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import zlib from "node:zlib";
import { fileURLToPath } from "node:url";
import { chromium } from "playwright-core";

const here = path.dirname(fileURLToPath(import.meta.url));
const site = path.resolve(process.argv[2] || path.join(here, "../../build/web/site"));
const references = path.join(here, "reference");
const output = path.join(here, "../../build/web/test-output");
const updating = process.env.HAYLOFT_UPDATE_REFERENCES === "1";
const viewport = { width: 1024, height: 768 };
// Pictures whose pixels differ from the reference by more than this share (moving clouds, the sky's
// time of day) fail; a blank, black or misplaced screen differs in nearly all of them.
const tolerance = { channelDifference: 64, shareOfPixels: 0.2 };

let failures = 0;
function check(condition, what) {
  console.log(`${condition ? "ok  " : "FAIL"} ${what}`);
  if (!condition) failures += 1;
  return condition;
}

function chromiumPath() {
  for (const name of ["chromium", "chromium-browser"]) {
    try {
      return execFileSync("sh", ["-c", `command -v ${name}`], { encoding: "utf8" }).trim();
    } catch {}
  }
  throw new Error("no chromium on PATH (scripts/install-deps.sh browser installs it)");
}

async function serve(folder) {
  const server = spawn("python3", ["-m", "http.server", "0", "--bind", "127.0.0.1", "--directory", folder], {
    stdio: ["ignore", "pipe", "pipe"],
  });
  const port = await new Promise((resolve, reject) => {
    const timer = setTimeout(() => reject(new Error("the web server did not start")), 10000);
    server.stdout.on("data", (data) => {
      const found = /port (\d+)/.exec(String(data));
      if (found) {
        clearTimeout(timer);
        resolve(Number(found[1]));
      }
    });
  });
  return { url: `http://127.0.0.1:${port}/`, stop: () => server.kill() };
}

async function browserContext() {
  const args = ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
    "--disable-component-update", "--disable-sync"];
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "hayloft-browser-"));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: chromiumPath(), headless: true, args, viewport, hasTouch: true,
  });
  return { context, close: async () => { await context.close(); fs.rmSync(profile, { recursive: true, force: true }); } };
}

// One page of the game with its trace read from the console, one JSON object a line.
class GamePage {
  constructor(page, mode) {
    this.page = page;
    this.mode = mode;
    this.trace = [];
    this.errors = [];
    page.on("console", (message) => {
      const text = message.text();
      if (text.startsWith("{")) {
        try { this.trace.push(JSON.parse(text)); } catch {}
      }
    });
    page.on("pageerror", (error) => this.errors.push(error.message));
  }

  async open(url) {
    this.trace = [];
    await this.page.goto(`${url}?trace&seed=1`);
    await this.page.waitForFunction(() => shown.firstFrameAt !== null, null, { timeout: 60000 });
    return this.page.evaluate(() => shown.firstFrameAt);
  }

  async press(x, y) {
    if (this.mode === "touch") await this.page.touchscreen.tap(x, y);
    else await this.page.mouse.click(x, y);
  }

  // The first touch once all the game's files are in starts the game (and its sound); it reaches nothing
  // in the game.
  async start() {
    await this.page.waitForFunction(() => Module.gameFilesReady, null, { timeout: 60000 });
    await this.press(viewport.width / 2, viewport.height / 2);
    await this.page.waitForFunction(() => shown.startedAt !== null, null, { timeout: 10000 });
  }

  lines(kind, from = 0) { return this.trace.slice(from).filter((line) => line.kind === kind); }

  async waitFor(what, condition, timeoutMs = 20000) {
    const end = Date.now() + timeoutMs;
    while (Date.now() < end) {
      const found = condition();
      if (found) return found;
      await this.page.waitForTimeout(50);
    }
    throw new Error(`${this.mode}: no ${what} within ${timeoutMs} ms`);
  }

  // A press at a page point, and where the trace says it landed in canvas units.
  async pressAndLocate(x, y) {
    const from = this.trace.length;
    await this.press(x, y);
    const line = await this.waitFor("touch line", () => this.lines("input", from).find((l) => l.touch === "began"));
    return { page: [x, y], canvas: [line.x, line.y] };
  }

  // Canvas units to page pixels and back, from two presses the trace located.
  learnScale(one, two) {
    const scale = [0, 1].map((axis) => (two.page[axis] - one.page[axis]) / (two.canvas[axis] - one.canvas[axis]));
    this.toPage = (x, y) => [x, y].map((v, axis) => one.page[axis] + (v - one.canvas[axis]) * scale[axis]);
    this.toCanvas = (x, y) => [x, y].map((v, axis) => one.canvas[axis] + (v - one.page[axis]) / scale[axis]);
  }

  async pressCanvas(x, y) { await this.press(...this.toPage(x, y)); }

  screenLine(screen, from) { return this.lines("screen", from).find((line) => line.screen === screen); }

  // Presses until the screen changes to the one wanted: a screen takes input only once it has settled.
  async reach(screen, x, y, timeoutMs = 20000) {
    const from = this.trace.length;
    const end = Date.now() + timeoutMs;
    while (Date.now() < end) {
      await this.pressCanvas(x, y);
      for (let i = 0; i < 10; i += 1) {
        if (this.screenLine(screen, from)) return from;
        await this.page.waitForTimeout(100);
      }
    }
    throw new Error(`${this.mode}: the ${screen} screen never came`);
  }

  played(sound, from) {
    return this.lines("audio", from).some((line) => line.action === "play" && line.sound === sound);
  }
}

// Compares in the browser itself: both pictures drawn on canvases, pixel by pixel.
async function samePicture(page, name, picture, mode) {
  const reference = path.join(references, name);
  fs.mkdirSync(output, { recursive: true });
  fs.writeFileSync(path.join(output, `${mode}-${name}`), picture);
  if (updating || !fs.existsSync(reference)) {
    fs.mkdirSync(references, { recursive: true });
    fs.writeFileSync(reference, picture);
    console.log(`     wrote the reference ${path.relative(process.cwd(), reference)}`);
    return true;
  }
  const share = await page.evaluate(async ([a, b, limit]) => {
    const pixels = async (base64) => {
      const image = new Image();
      image.src = `data:image/png;base64,${base64}`;
      await image.decode();
      const canvas = new OffscreenCanvas(image.width, image.height);
      const context = canvas.getContext("2d");
      context.drawImage(image, 0, 0);
      return context.getImageData(0, 0, image.width, image.height);
    };
    const [one, two] = [await pixels(a), await pixels(b)];
    if (one.width !== two.width || one.height !== two.height) return 1;
    let differing = 0;
    for (let i = 0; i < one.data.length; i += 4) {
      const most = Math.max(Math.abs(one.data[i] - two.data[i]), Math.abs(one.data[i + 1] - two.data[i + 1]),
        Math.abs(one.data[i + 2] - two.data[i + 2]));
      if (most > limit) differing += 1;
    }
    return differing / (one.width * one.height);
  }, [picture.toString("base64"), fs.readFileSync(reference).toString("base64"), tolerance.channelDifference]);
  return check(share <= tolerance.shareOfPixels,
    `${mode}: ${name}: ${(share * 100).toFixed(1)} % of the pixels differ from the reference (at most ${tolerance.shareOfPixels * 100} %)`);
}

// Level 1's first game: the cards are counted, lowest first, each pressed once the trace shows them
// taking touches. The game is over when its cards go.
async function playFirstGame(game, from) {
  const firstCards = await game.waitFor("cards", () => game.lines("cards", from).find((l) => l.active && l.cards.length));
  await game.page.waitForTimeout(300);
  await samePicture(game.page, "game.png", await game.page.screenshot(), game.mode);
  const ids = firstCards.cards.map((card) => card.id).sort((a, b) => a - b);
  for (const id of ids) {
    const line = await game.waitFor(`card ${id} taking touches`, () => {
      const latest = game.lines("cards", from).at(-1);
      return latest && latest.active && latest.cards.some((card) => card.id === id) ? latest : null;
    });
    const card = line.cards.find((c) => c.id === id);
    const pressedAt = game.trace.length;
    await game.pressCanvas(card.x, card.y);
    await game.waitFor(`card ${id} taking the press`, () =>
      game.lines("input", pressedAt).find((l) => l.touch === "began" && l.taker === "card"));
  }
  await game.waitFor("the end of the first game", () =>
    game.lines("cards", from).some((l, i, all) => i > 0 && l.cards.length === 0));
  return check(true, `${game.mode}: level 1's first game played by ${ids.length} presses on its cards`);
}

async function run(mode, url, figures) {
  const browser = await browserContext();
  const page = browser.context.pages()[0] || (await browser.context.newPage());
  const game = new GamePage(page, mode);
  try {
    const firstFrameMs = await game.open(url);
    figures.firstFrameMs.push(firstFrameMs);
    await samePicture(page, "first-frame.png", await page.screenshot(), mode);
    check(game.screenLine("title", 0), `${mode}: the title appears (first frame ${firstFrameMs.toFixed(0)} ms after navigation)`);
    await page.waitForFunction(() => Module.gameFilesReady, null, { timeout: 60000 });
    await page.waitForTimeout(1000);
    const stillAt = Math.max(...game.trace.map((line) => line.t));
    check(stillAt <= 50, `${mode}: before the first touch the game stands still at its first frame (game time ${stillAt} ms)`);
    await game.start();
    figures.filesReadyMs.push(await page.evaluate(() => shown.filesReadyAt));
    await page.waitForTimeout(4500);
    await samePicture(page, "title.png", await page.screenshot(), mode);
    figures.fps.push(await page.evaluate(() => new Promise((done) => {
      const begin = performance.now(), frames = shown.frames;
      setTimeout(() => done((shown.frames - frames) * 1000 / (performance.now() - begin)), 3000);
    })));

    // Play, the green button below the name; then a press above the carousel's band, which does nothing.
    const playAt = game.trace.length;
    const onPlay = await game.pressAndLocate(viewport.width * 0.49, viewport.height * 0.92);
    check(await game.waitFor("carousel", () => game.screenLine("select", playAt)), `${mode}: a press on Play opens the carousel`);
    await page.waitForTimeout(2500);
    game.learnScale(onPlay, await game.pressAndLocate(viewport.width * 0.5, viewport.height * 0.06));
    const [centreX, centreY] = game.toCanvas(viewport.width / 2, viewport.height / 2);
    const [rightEdge] = game.toCanvas(viewport.width, 0);
    const [leftEdge] = game.toCanvas(0, 0);

    // Level 2 is asleep on a first start: the press beside the centre brings it in, the next wakes it.
    await game.pressCanvas(rightEdge - 40, centreY);
    await page.waitForTimeout(1500);
    const wakeAt = game.trace.length;
    await game.pressCanvas(centreX, centreY);
    await game.waitFor("the alarm", () => game.played("Audio/alarm.mp3", wakeAt));
    check(await game.waitFor("save", () => game.lines("save", wakeAt).find((l) => l.file === "levelData.txt" && l.written)),
      `${mode}: a press wakes level 2 and saves it`);
    await page.waitForTimeout(1500);

    // Back to level 1, whose first game is played through.
    await game.pressCanvas(leftEdge + 40, centreY);
    await page.waitForTimeout(1500);
    const levelAt = await game.reach("game", centreX, centreY);
    await playFirstGame(game, levelAt);

    // Second tab, while the first still plays.
    const second = await browser.context.newPage();
    await second.goto(url);
    await second.waitForFunction(() => document.getElementById("message").style.display === "flex", null, { timeout: 10000 });
    const said = await second.evaluate(() => document.getElementById("message").textContent);
    check(/another tab/.test(said) && !(await second.evaluate(() => typeof Module.calledRun !== "undefined" && Module.calledRun)),
      `${mode}: a second tab says the game is open in another tab and starts nothing`);
    await second.close();

    // The reload: level 2 starts at the first press, awake, with no alarm.
    await game.open(url);
    await game.start();
    await page.waitForTimeout(4500);
    const againAt = game.trace.length;
    await game.press(...game.toPage(centreX, centreY));
    await game.waitFor("carousel", () => game.screenLine("select", againAt));
    await page.waitForTimeout(2500);
    await game.pressCanvas(rightEdge - 40, centreY);
    await page.waitForTimeout(1500);
    const startAt = await game.reach("game", centreX, centreY);
    check(!game.played("Audio/alarm.mp3", startAt), `${mode}: after a reload level 2 is still awake and starts at once`);
    check(game.errors.length === 0, `${mode}: no error in the page${game.errors.length ? ": " + game.errors.join("; ") : ""}`);
  } catch (error) {
    check(false, `${mode}: ${error.message}`);
  } finally {
    fs.mkdirSync(output, { recursive: true });
    fs.writeFileSync(path.join(output, `trace-${mode}.jsonl`), game.trace.map((l) => JSON.stringify(l)).join("\n") + "\n");
    await browser.close();
  }
}

function gzipBytes(file) { return zlib.gzipSync(fs.readFileSync(file), { level: 9 }).length; }

const server = await serve(site);
const figures = { firstFrameMs: [], filesReadyMs: [], fps: [] };
try {
  for (const mode of ["touch", "mouse"]) await run(mode, server.url, figures);
} finally {
  server.stop();
}
// Everything the page loads before its first frame: the page, its start picture, the script, the
// program and the first frame's files (the rest, rest.data, comes after).
const before = ["index.html", "start.png", "hayloft.js", "hayloft.wasm", "hayloft.data"].map((name) => path.join(site, name));
const bytes = before.reduce((sum, file) => sum + fs.statSync(file).size, 0);
const gzipped = before.reduce((sum, file) => sum + gzipBytes(file), 0);
const mib = (n) => (n / 1048576).toFixed(1);
console.log(`figures: first frame after navigation ${figures.firstFrameMs.map((ms) => ms.toFixed(0)).join(", ")} ms; ` +
  `all files in ${figures.filesReadyMs.map((ms) => ms.toFixed(0)).join(", ")} ms; ` +
  `title ${figures.fps.map((fps) => fps.toFixed(1)).join(", ")} frames per second; ` +
  `${mib(bytes)} MiB before the first frame (${mib(gzipped)} MiB gzip)`);
process.exit(failures === 0 ? 0 : 1);
