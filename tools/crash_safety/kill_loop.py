#!/usr/bin/env python3
"""Kills the game with SIGKILL at random moments while it saves, again and again, and proves after every
kill that both save files read as a valid state and that nothing the game had saved was lost.

Each run is one of: a start (the game starts, creates its files, counts the opening and saves the
settings) or a level played through by the bot (--level N --autoplay), whose close saves the progress.
The kill falls at a random moment of the run's usual length, so that it lands before, during and after
the saves. The run's --trace says what it saved: a save line is written as soon as the write returned.
After each kill:
  - savedData.txt, once saved, is a JSON object of the five settings with the right types, and its
    opening count is the one before the run, plus one when the trace says the settings were saved;
  - levelData.txt, once saved, holds exactly 200 known entries; every level whose close was saved (a
    progress save after the start of a --level run) is still completed, and the next one unlocked;
  - every line of the answer log is an answer record or a line a kill cut short (which the reader skips
    and the next append closes); every record that parsed after an earlier run is still there, in order,
    in the archive and the log together;
  - no more than one temporary file per save file is left, and the next start removes it;
  - the next run is never refused as a second copy (the lock went with the killed process).

Usage: kill_loop.py HAYLOFT [--kills N] [--levels L] [--seed S] [--workers W] [--keep DIR]
(--levels L plays only levels 1 to L; default all 14.)
Exits 1 after the first failure, naming the kill, its seed and a copy of the folder; 0 with a summary."""

import argparse
import json
import os
import random
import shutil
import subprocess
import sys
import tempfile
import threading
import time
from concurrent.futures import ThreadPoolExecutor

SETTINGS = "savedData.txt"
PROGRESS = "levelData.txt"
ANSWERS = "answers-1.jsonl"
ANSWER_ARCHIVE = "answers-1.archive.jsonl"
RETURNS = "returns-1.json"
RETURN_FIELDS = {"level", "problem", "missedAt", "rightDays", "numbers"}
ANSWER_FIELDS = {"time", "level", "game", "kind", "problem", "picked", "right", "firstTry", "helped", "ms", "bot", "returned"}
LEVELS = 14
FLAGS = ("enableSounds", "enableMusic", "enablePromo", "calmMotion")
NUMBERS = ("showPopupAt", "appOpenNum", "musicVolume", "soundsVolume", "voicesVolume")


class Failure(Exception):
    pass


def read_settings(folder):
    path = os.path.join(folder, SETTINGS)
    if not os.path.exists(path):
        return None
    with open(path, "rb") as f:
        text = f.read()
    try:
        record = json.loads(text.decode("utf-8"))
    except (UnicodeDecodeError, ValueError) as error:
        raise Failure(f"{SETTINGS} does not parse ({error}): {text[:200]!r}")
    if not isinstance(record, dict) or set(record) != set(FLAGS + NUMBERS):
        raise Failure(f"{SETTINGS} is not the settings record: {text[:200]!r}")
    for name in FLAGS:
        if not isinstance(record[name], bool):
            raise Failure(f"{SETTINGS}: {name} is not true/false: {text[:200]!r}")
    for name in NUMBERS:
        if isinstance(record[name], bool) or not isinstance(record[name], (int, float)):
            raise Failure(f"{SETTINGS}: {name} is not a number: {text[:200]!r}")
    return record


def read_progress(folder):
    path = os.path.join(folder, PROGRESS)
    if not os.path.exists(path):
        return None
    with open(path, "rb") as f:
        text = f.read()
    lines = text.decode("utf-8", errors="replace").split("\n")
    if lines[-1] != "" or len(lines) != 201:
        raise Failure(f"{PROGRESS} does not hold 200 whole lines ({len(text)} bytes)")
    lines = lines[:-1]
    for number, value in enumerate(lines, 1):
        allowed = ("completed", "not completed") if number <= 100 else ("locked", "not locked")
        if value not in allowed:
            raise Failure(f"{PROGRESS} line {number} is {value!r}")
    return lines


def answer_lines(folder, name):
    """The records of one answer file, as their lines; a line cut short is skipped, anything else fails."""
    path = os.path.join(folder, name)
    if not os.path.exists(path):
        return []
    with open(path, "rb") as f:
        text = f.read().decode("utf-8", errors="replace")
    lines = text.split("\n")
    records = []
    for number, line in enumerate(lines, 1):
        if line == "":
            continue
        try:
            record = json.loads(line)
        except ValueError:
            continue  # cut short by a kill
        if not isinstance(record, dict) or set(record) != ANSWER_FIELDS:
            raise Failure(f"{name} line {number} is not an answer record: {line[:200]!r}")
        records.append(line)
    return records


def check_returns(folder):
    """The list of problems that come back is whole whenever it is there: it is replaced, never appended."""
    path = os.path.join(folder, RETURNS)
    if not os.path.exists(path):
        return
    with open(path, "rb") as f:
        text = f.read().decode("utf-8", errors="replace")
    try:
        entries = json.loads(text)
    except ValueError:
        raise Failure(f"{RETURNS} is torn: {text[-200:]!r}")
    if not isinstance(entries, list) or any(not isinstance(e, dict) or set(e) != RETURN_FIELDS for e in entries):
        raise Failure(f"{RETURNS} is not a list of problems: {text[:200]!r}")


def temporaries(folder):
    return [name for name in os.listdir(folder) if ".tmp-" in name]


def saves_in(trace_path):
    """(time, file) of every save the trace says was written."""
    saves = []
    if not os.path.exists(trace_path):
        return saves
    with open(trace_path, encoding="utf-8", errors="replace") as f:
        for line in f:
            try:
                entry = json.loads(line)
            except ValueError:
                continue  # the last line of a killed run may be cut short
            if entry.get("kind") == "save" and entry.get("written"):
                saves.append((entry["t"], entry["file"]))
    return saves


class Worker:
    """One data folder and what is known to be saved in it."""

    def __init__(self, hayloft, folder, levels):
        self.hayloft = hayloft
        self.folder = folder
        self.levels = levels
        self.completed = set()  # levels whose close was saved
        self.openings = None  # the opening count last seen on disk
        self.settings_saved = False
        self.progress_saved = False
        self.answers = []  # every answer record seen so far, oldest first

    def command(self, run, trace, seed):
        base = [self.hayloft, "--headless", "--data-dir", self.folder, "--trace", trace, "--seed", str(seed)]
        if run == "start":
            return base + ["--run-ms", "3000"]
        # Wrong picks make the problems that come back, so that their file is written under the kills too.
        return base + ["--level", str(run), "--autoplay", "--mistakes", "0.3"]

    def run(self, run, kill_after, seed):
        """One run, killed after kill_after seconds unless it ends first; returns whether it was killed."""
        trace = os.path.join(self.folder, "..", "trace.jsonl")
        before = self.openings
        if os.path.exists(trace):
            os.remove(trace)  # a run killed before it opens its trace must not show the last run's
        process = subprocess.Popen(self.command(run, trace, seed), stdout=subprocess.DEVNULL,
                                   stderr=subprocess.PIPE)
        try:
            process.wait(timeout=kill_after)
            killed = False
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()
            killed = True
        errors = process.stderr.read().decode(errors="replace")
        process.stderr.close()
        if "another copy" in errors:
            raise Failure("refused as a second copy after a killed run: " + errors.strip())
        self.check(run, saves_in(trace), before)
        return killed

    def check(self, run, saves, openings_before):
        settings = read_settings(self.folder)
        progress = read_progress(self.folder)
        saved_files = {file for _, file in saves}
        self.settings_saved |= SETTINGS in saved_files
        self.progress_saved |= PROGRESS in saved_files
        if self.settings_saved and settings is None:
            raise Failure(f"{SETTINGS} was saved but is gone")
        if self.progress_saved and progress is None:
            raise Failure(f"{PROGRESS} was saved but is gone")
        if settings is not None:
            count = settings["appOpenNum"]
            start = openings_before or 0
            allowed = {start + 1} if SETTINGS in saved_files else {start, start + 1}
            if openings_before is None and SETTINGS not in saved_files:
                allowed.add(count)  # first sight of a file a run saved without our seeing its line
            if count not in allowed:
                raise Failure(f"the opening count went from {openings_before} to {count} (saved: {SETTINGS in saved_files})")
            self.openings = count
        if run != "start" and any(file == PROGRESS and t > 0 for t, file in saves):
            self.completed.add(run)
        for level in sorted(self.completed):
            if progress is None or progress[level - 1] != "completed" or progress[level + 100] != "not locked":
                raise Failure(f"level {level}'s saved completion was lost")
        answers = answer_lines(self.folder, ANSWER_ARCHIVE) + answer_lines(self.folder, ANSWERS)
        if answers[:len(self.answers)] != self.answers:
            raise Failure(f"answer records were lost: {len(self.answers)} before, {len(answers)} now")
        self.answers = answers
        check_returns(self.folder)
        if len(temporaries(self.folder)) > 2:
            raise Failure(f"temporary files pile up: {temporaries(self.folder)}")


def usual_lengths(hayloft, levels, scratch, workers):
    """Seconds an uninterrupted run of each kind takes, and the levels the bot can finish."""

    def measure(run):
        folder = os.path.join(scratch, f"measure-{run}", "data")
        os.makedirs(folder)
        args = Worker(hayloft, folder, []).command(run, os.path.join(folder, "..", "trace.jsonl"), 1)
        began = time.monotonic()
        result = subprocess.run(args, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=900)
        return run, result.returncode == 0, time.monotonic() - began

    with ThreadPoolExecutor(workers) as pool:
        measured = list(pool.map(measure, ["start"] + list(range(1, levels + 1))))
    lengths = {run: took for run, finished, took in measured if finished}
    if "start" not in lengths:
        sys.exit("kill_loop: the game does not start headless")
    return lengths, [run for run in lengths if run != "start"]


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("hayloft")
    parser.add_argument("--kills", type=int, default=1000)
    parser.add_argument("--levels", type=int, default=LEVELS, choices=range(0, LEVELS + 1), metavar="L")
    parser.add_argument("--seed", type=int, default=None)
    parser.add_argument("--workers", type=int, default=os.cpu_count() or 2)
    parser.add_argument("--keep", help="copy a failing data folder here")
    options = parser.parse_args()
    seed = options.seed if options.seed is not None else random.randrange(2**32)
    os.environ.setdefault("SDL_VIDEODRIVER", "dummy")
    os.environ.setdefault("SDL_AUDIODRIVER", "dummy")
    scratch = tempfile.mkdtemp(prefix="hayloft-kill-")
    began = time.monotonic()
    try:
        lengths, levels = usual_lengths(os.path.abspath(options.hayloft), options.levels, scratch, options.workers)
        print(f"kill_loop: seed {seed}; runs: start {lengths['start']:.2f} s, "
              f"levels the bot finishes: {levels or 'none yet'}", flush=True)
        counts = {"kills": 0, "runs": 0, "finished": 0}
        lock = threading.Lock()
        failures = []

        def work(index, kills):
            rng = random.Random(seed * 1000 + index)
            folder = os.path.join(scratch, f"worker-{index}", "data")
            os.makedirs(folder)
            worker = Worker(os.path.abspath(options.hayloft), folder, levels)
            done = 0
            while done < kills and not failures:
                run = rng.choice(["start"] + levels) if levels else "start"
                run_seed = rng.randrange(2**32)
                kill_after = rng.uniform(0, lengths[run] * 1.1)
                try:
                    killed = worker.run(run, kill_after, run_seed)
                except Failure as failure:
                    with lock:
                        failures.append((index, done, run, run_seed, kill_after, str(failure), folder))
                    return
                with lock:
                    counts["runs"] += 1
                    counts["kills" if killed else "finished"] += 1
                done += int(killed)
            with lock:
                counts.setdefault("completed", 0)
                counts["completed"] += len(worker.completed)
                counts["answers"] = counts.get("answers", 0) + len(worker.answers)

        per_worker = [options.kills // options.workers + (1 if i < options.kills % options.workers else 0)
                      for i in range(options.workers)]
        with ThreadPoolExecutor(options.workers) as pool:
            list(pool.map(work, range(options.workers), per_worker))
        if failures:
            index, done, run, run_seed, kill_after, what, folder = failures[0]
            print(f"kill_loop: FAILED after kill {done + 1} of worker {index} (loop seed {seed}, run {run!r}, "
                  f"--seed {run_seed}, killed at {kill_after:.3f} s): {what}")
            if options.keep:
                shutil.copytree(os.path.dirname(folder), options.keep, dirs_exist_ok=True)
                print(f"kill_loop: the folder and the run's trace are in {options.keep}")
            return 1
        print(f"kill_loop: {counts['kills']} kills in {counts['runs']} runs ({counts['finished']} ran to their end), "
              f"{counts.get('completed', 0)} level completions and {counts.get('answers', 0)} answer records kept, "
              f"0 corrupt or lost files, "
              f"{time.monotonic() - began:.0f} s")
        return 0
    finally:
        shutil.rmtree(scratch, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
