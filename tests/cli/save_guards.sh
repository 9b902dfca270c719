#!/bin/sh
# Runs the game binary as a user would and checks the guards around its data folder: one copy at a time
# per folder, a lock that goes with the process however it ends, and an unreadable progress file that is
# told on standard error without --verbose and left as it is, and saves on a full disk that are told once.
# Called as: save_guards.sh <binary> <work folder>
set -u
hayloft=$1
work=$2
rm -rf "$work"
mkdir -p "$work/data"
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# A first copy in a window (of the dummy video driver) that would run for a minute. It takes the folder's
# lock before its game starts, so the first line of its trace says the lock is held. (Probing the lock
# with flock would hold it for a moment, and a copy starting in that moment would rightly give up.)
"$hayloft" --run-ms 60000 --data-dir "$work/data" --trace "$work/first.jsonl" 2>"$work/first.err" &
first=$!
trap 'kill -9 "$first" 2>/dev/null' EXIT
tries=0
until grep -q '"kind":"run"' "$work/first.jsonl" 2>/dev/null; do
  tries=$((tries + 1))
  [ "$tries" -lt 400 ] || fail "the first copy never started its game"
  kill -0 "$first" 2>/dev/null || fail "the first copy ended early: $(cat "$work/first.err")"
  sleep 0.05
done

"$hayloft" --headless --run-ms 100 --data-dir "$work/data" >"$work/second.out" 2>"$work/second.err"
status=$?
[ "$status" -eq 1 ] || fail "a second copy on the same folder exited with $status"
grep -q "another copy of the game" "$work/second.err" || fail "the second copy said: $(cat "$work/second.err")"
[ "$(wc -l <"$work/second.err")" -eq 1 ] || fail "the second copy said more than one line: $(cat "$work/second.err")"

kill -9 "$first"
wait "$first" 2>/dev/null
"$hayloft" --headless --run-ms 1500 --data-dir "$work/data" 2>"$work/third.err" ||
  fail "a copy after the first was killed could not run: $(cat "$work/third.err")"

# A progress file that is there but cannot be read: one line on standard error, and the folder stays a folder.
mkdir -p "$work/unreadable/levelData.txt"
"$hayloft" --headless --run-ms 1500 --data-dir "$work/unreadable" 2>"$work/unreadable.err" ||
  fail "a run with an unreadable progress file failed: $(cat "$work/unreadable.err")"
[ "$(grep -c "levelData.txt cannot be read" "$work/unreadable.err")" -eq 1 ] ||
  fail "an unreadable progress file was told as: $(cat "$work/unreadable.err")"
[ -d "$work/unreadable/levelData.txt" ] || fail "the unreadable progress file was written over"
[ -f "$work/unreadable/savedData.txt" ] || fail "the settings were not saved beside an unreadable progress file"

# A disk with no room (a file size limit of 0, with its signal ignored so that writes fail instead):
# each file is told once, with the reason.
mkdir -p "$work/full"
(ulimit -f 0 && trap '' XFSZ && exec "$hayloft" --headless --run-ms 1500 --data-dir "$work/full") 2>&1 | cat >"$work/full.err"
[ "$(grep -c "progress cannot be saved: .*levelData.txt (File too large)" "$work/full.err")" -eq 1 ] ||
  fail "a full disk was told as: $(cat "$work/full.err")"
[ "$(grep -c "settings cannot be saved" "$work/full.err")" -eq 1 ] || fail "a full disk was told as: $(cat "$work/full.err")"

rm -rf "$work"
