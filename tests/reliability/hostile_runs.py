#!/usr/bin/env python3
"""Runs the game binary as a careless user, a broken disk or a stray tool would, one case a row, and
checks that each run ends as promised: refused with exit 2 before anything is touched, told on standard
error with exit 1, or played on safely, and that the data folder's files are still what they were.

Usage: hostile_runs.py HAYLOFT WORK [CASE-NAME-FRAGMENT]"""

import json
import os
import random
import resource
import re
import shutil
import signal
import subprocess
import sys
import time
from concurrent.futures import ThreadPoolExecutor

SETTINGS = "savedData.txt"
PROGRESS = "levelData.txt"


class Case:
    def __init__(self, name, args, code, told, setup=None, check=None, env=None, run=None, headless=True,
                 stream="stderr"):
        self.stream = stream  # where what is told is looked for
        self.name = name
        self.headless = headless  # else a window of SDL's dummy video driver (a 1024 x 768 screen)
        self.args = args      # with {data} and {work} filled in
        self.code = code      # the exit code the run must end with
        self.told = told      # a pattern standard error must hold, or a test of its whole text
        self.setup = setup    # (work, hayloft): makes what the case needs; may return another binary to run
        self.check = check    # looks at what the run left; returns a complaint or None
        self.env = env or {}
        self.run = run        # runs the process itself (signals); returns (code, stderr)


def read(path):
    with open(path, "rb") as f:
        return f.read()


def files_unchanged(work):
    """The data folder's files are byte for byte those of the start the case began from."""
    for name in (SETTINGS, PROGRESS):
        if read(os.path.join(work, "data", name)) != read(os.path.join(work, "original", name)):
            return f"{name} was changed"
    return None


def damaged_copy(work, hayloft):
    """A copy of the game whose play button is random bytes and whose font is cut short, as a broken
    download leaves it; the resources beside the binary are what it reads."""
    game = os.path.join(work, "game")
    os.makedirs(game)
    shutil.copy(hayloft, game)
    resources = os.path.join(os.path.dirname(os.path.realpath(__file__)), "..", "..", "resources")
    shutil.copytree(resources, os.path.join(game, "resources"), copy_function=os.symlink)
    ui = os.path.join(game, "resources", "Images", "UI")
    for name in ("playButtonColorLogo.png", "playButtonColorLogo@2x.png"):
        os.remove(os.path.join(ui, name))
        with open(os.path.join(ui, name), "wb") as f:
            f.write(random.Random(26).randbytes(5000))
    font = os.path.join(game, "resources", "fonts", "BigSky.ttf")
    head = read(font)[:3000]
    os.remove(font)
    with open(font, "wb") as f:
        f.write(head)
    return os.path.join(game, os.path.basename(hayloft))


def stopped_by(signal_number, wait_for, times=1):
    """Runs the command, sends the signal once the trace holds wait_for so many times, and gives back the exit code and
    what standard error and standard output said; the run's own trace must read whole."""
    def run(command, env, work):
        trace = os.path.join(work, "stop.jsonl")
        process = subprocess.Popen(command + ["--trace", trace], stdout=subprocess.PIPE, stderr=subprocess.PIPE, env=env)
        deadline = time.monotonic() + 60
        while time.monotonic() < deadline and process.poll() is None:
            if os.path.exists(trace) and read(trace).decode("utf-8", "replace").count(wait_for) >= times:
                break
            time.sleep(0.005)
        process.send_signal(signal_number)
        out, err = process.communicate(timeout=60)
        lines = read(trace).decode("utf-8").splitlines()
        for line in lines:
            json.loads(line)
        return process.returncode, err.decode("utf-8", "replace") + out.decode("utf-8", "replace")
    return run


def on_a_full_disk(command, env, work):
    """Runs the command with a file size limit of 0 (its signal ignored, so that writes fail instead), as
    on a disk with no room left."""
    def no_room():
        resource.setrlimit(resource.RLIMIT_FSIZE, (0, resource.RLIM_INFINITY))
        signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
    result = subprocess.run(command, capture_output=True, env=env, timeout=120, preexec_fn=no_room)
    return result.returncode, result.stderr.decode("utf-8", "replace")


def documented_script(work):
    """The input script the developers' guide shows, and the options of the command that runs it."""
    guide = read(os.path.join(os.path.dirname(os.path.realpath(__file__)), "..", "..", "docs", "development.md"))
    text = guide.decode("utf-8")
    block = text[text.index("    # tap.txt"):]
    script, command = block.split("\n\n", 2)[:2]
    with open(os.path.join(work, "tap.txt"), "w") as f:
        f.write("\n".join(line.strip() for line in script.splitlines()) + "\n")
    words = command.split()
    return words[words.index("--run-ms") + 1]


def plays_documented_script(command, env, work):
    run_ms = documented_script(work)
    trace = os.path.join(work, "tap.jsonl")
    result = subprocess.run(command + ["--run-ms", run_ms, "--input", os.path.join(work, "tap.txt"), "--trace", trace],
                            capture_output=True, env=env, timeout=60)
    screens = [json.loads(line).get("screen") for line in read(trace).decode("utf-8").splitlines()]
    said = result.stderr.decode("utf-8", "replace") + ("" if "select" in screens else "the carousel never came")
    return result.returncode, said


def damaged_progress(work, _hayloft):
    lines = read(os.path.join(work, "data", PROGRESS)).decode().splitlines()
    lines[2] = "banana"
    with open(os.path.join(work, "data", PROGRESS), "w") as f:
        f.write("\n".join(lines) + "\n")


def original_kept(work):
    data = os.path.join(work, "data")
    kept = [name for name in os.listdir(data) if name.startswith(PROGRESS + ".unreadable-")]
    if len(kept) != 1:
        return f"kept copies: {kept}"
    if b"banana" not in read(os.path.join(data, kept[0])) or b"banana" in read(os.path.join(data, PROGRESS)):
        return "the kept copy is not the file as it was, or the damaged line was written again"
    return None


def told_once(pattern):
    return lambda err: len(re.findall(pattern, err)) == 1


def make_fifo(work, _hayloft):
    os.mkfifo(os.path.join(work, "fifo"))


def make_folder(work, _hayloft):
    os.mkdir(os.path.join(work, "folder"))


def link_to_progress(work, _hayloft):
    os.symlink(os.path.join("data", PROGRESS), os.path.join(work, "link.png"))


def hard_link_to_settings(work, _hayloft):
    os.link(os.path.join(work, "data", SETTINGS), os.path.join(work, "second-name"))


def huge_script(work, _hayloft):
    with open(os.path.join(work, "huge.txt"), "wb") as f:
        f.truncate(64 * 1024 * 1024 + 1)


CASES = [
    # Output files that are the game's own files: refused before anything is written.
    Case("a trace aimed at the progress file", ["--trace", "{data}/levelData.txt"], 2, r"one of the game's own files",
         check=files_unchanged),
    Case("a screenshot through a link to the progress file", ["--screenshot", "{work}/link.png"], 2,
         r"one of the game's own files", setup=link_to_progress, check=files_unchanged),
    Case("a frame log by a second name of the settings", ["--frame-log", "{work}/second-name"], 2,
         r"one of the game's own files", setup=hard_link_to_settings, check=files_unchanged),
    Case("a trace aimed at the lock", ["--trace", "{data}/hayloft.lock"], 2, r"one of the game's own files"),
    # Output files on a full disk: told, exit 1.
    Case("a trace on a full disk", ["--trace", "/dev/full"], 1, r"trace /dev/full could not be written"),
    Case("a screenshot on a full disk", ["--screenshot", "/dev/full"], 1,
         r"cannot write the screenshot /dev/full \(No space left on device\)"),
    Case("a frame log on a full disk", ["--frame-log", "/dev/full"], 1, r"frame log /dev/full could not be written"),
    # Input scripts that are not a script file: refused, exit 2, without waiting or filling memory.
    Case("an endless device as a script", ["--input", "/dev/zero"], 2, r"input script /dev/zero \(not a regular file"),
    Case("a folder as a script", ["--input", "{work}/folder"], 2, r"\(not a regular file", setup=make_folder),
    Case("a pipe with no writer as a script", ["--input", "{work}/fifo"], 2, r"\(not a regular file", setup=make_fifo),
    Case("a script over 64 MiB", ["--input", "{work}/huge.txt"], 2, r"larger than 67108864 bytes", setup=huge_script),
    Case("a script that is not there", ["--input", "{work}/none.txt"], 2, r"\(no such file"),
    # Sizes beyond what can be drawn.
    Case("a headless canvas larger than 8192 a side", ["--window", "16384x4096", "--screenshot", "{work}/big.png"], 0,
         r"8192x2048", check=lambda work: None if png_size(os.path.join(work, "big.png")) == (8192, 2048)
         else f"the picture is {png_size(os.path.join(work, 'big.png'))}"),
    # A damaged installation: each broken file is told once, and the content check names them all.
    Case("a picture that does not decode", ["--run-ms", "4000", "--screenshot", "{work}/pink.png"], 0,
         told_once(r"cannot decode the picture Images/UI/playButtonColorLogo(@2x)?\.png"), setup=damaged_copy),
    Case("a font cut short", ["--screenshot", "{work}/no-text.png"], 0,
         told_once(r"cannot open the font fonts/BigSky.ttf"), setup=damaged_copy),
    Case("the content check of a damaged installation", ["--check-content"], 1,
         r"Images/UI/playButtonColorLogo.png: does not decode[^\n]*\nImages/UI/playButtonColorLogo@2x.png: does not decode"
         r"[^\n]*\nfonts/BigSky.ttf: does not decode", setup=damaged_copy, stream="stdout"),
    # A progress file with a line the game cannot read: told without --verbose, kept before the first save.
    Case("a progress line that is not a state", ["--autoplay", "--level", "1", "--run-ms", "900000"], 0,
         told_once(r"levelData.txt: line 3, \"banana\" cannot be read"), setup=damaged_progress, check=original_kept),
    # A disk with no room: the bot's finished level cannot be kept, so its run fails.
    Case("the bot's level on a full disk", ["--autoplay", "--level", "1", "--run-ms", "900000"], 1,
         r"progress cannot be saved: [^\n]*levelData.txt \(File too large\)(.|\n)*the progress of the levels played "
         r"could not be saved", run=on_a_full_disk, check=files_unchanged),
    # The guide's own example: every object it taps is there, and its tap on play brings the carousel.
    Case("the guide's example script", [], 0, lambda said: said == "", run=plays_documented_script),
    # Stopped from outside: a clean end, its output whole.
    Case("a long headless run told to stop", ["--run-ms", "1000000000"], 0, r"stopped by SIGTERM after",
         run=stopped_by(signal.SIGTERM, '"kind":"run"')),
    Case("a long headless run interrupted", ["--run-ms", "1000000000"], 0, r"stopped by SIGINT after",
         run=stopped_by(signal.SIGINT, '"kind":"run"')),
    Case("the bot's course told to stop after its first level", ["--autoplay", "--run-ms", "1000000000"], 0,
         r"stopped by SIGTERM after(.|\n)*autoplay: level 1 finished",
         # the first save wakes the first character, the second closes its level
         run=stopped_by(signal.SIGTERM, '"file":"levelData.txt","written":true}', times=2)),
    Case("a window larger than the screen", ["--window", "16384x16384", "--screenshot", "{work}/window.png"], 0,
         r"larger than the screen's usable area \(1024x768\); it opens at 768x768", headless=False,
         check=lambda work: None if png_size(os.path.join(work, "window.png")) == (768, 768)
         else f"the window's picture is {png_size(os.path.join(work, 'window.png'))}"),
]


def png_size(path):
    header = read(path)[:24]
    return int.from_bytes(header[16:20], "big"), int.from_bytes(header[20:24], "big")


def fresh_start(hayloft, folder):
    """A data folder as a first start leaves it."""
    subprocess.run([hayloft, "--headless", "--run-ms", "1500", "--data-dir", folder], check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=120)


def run_case(hayloft, root, index, case, start):
    work = os.path.join(root, f"case{index}")
    shutil.copytree(start, os.path.join(work, "data"))
    shutil.copytree(start, os.path.join(work, "original"))
    binary = hayloft
    if case.setup:
        binary = case.setup(work, hayloft) or hayloft
    args = [a.format(data=os.path.join(work, "data"), work=work) for a in case.args]
    command = [binary] + (["--headless"] if case.headless else []) + ["--run-ms", "1500", "--data-dir",
                                                                       os.path.join(work, "data")] + args
    env = dict(os.environ, **case.env)
    if case.run:
        code, err = case.run(command, env, work)
    else:
        try:
            result = subprocess.run(command, capture_output=True, env=env, timeout=60)
        except subprocess.TimeoutExpired:
            return f"{case.name}: did not end within 60 s"
        output = result.stdout if case.stream == "stdout" else result.stderr
        code, err = result.returncode, output.decode("utf-8", "replace")
    if code != case.code:
        return f"{case.name}: exit {code}, not {case.code}; it said: {err!r}"
    if isinstance(case.told, str) and not re.search(case.told, err):
        return f"{case.name}: {case.stream} does not say /{case.told}/: {err!r}"
    if callable(case.told) and not case.told(err):
        return f"{case.name}: {case.stream} does not tell it as it should: {err!r}"
    if case.check:
        complaint = case.check(work)
        if complaint:
            return f"{case.name}: {complaint}"
    shutil.rmtree(work, ignore_errors=True)
    return None


def main():
    hayloft, root = sys.argv[1], sys.argv[2]
    wanted = sys.argv[3] if len(sys.argv) > 3 else ""
    shutil.rmtree(root, ignore_errors=True)
    os.makedirs(root)
    start = os.path.join(root, "start")
    fresh_start(hayloft, start)
    cases = [(i, c) for i, c in enumerate(CASES) if wanted in c.name]
    with ThreadPoolExecutor(max_workers=4) as pool:
        failures = [f for f in pool.map(lambda ic: run_case(hayloft, root, ic[0], ic[1], start), cases) if f]
    for failure in failures:
        print("FAIL:", failure)
    print(f"{len(cases) - len(failures)} of {len(cases)} hostile runs ended as promised")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
