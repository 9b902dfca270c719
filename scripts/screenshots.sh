#!/usr/bin/env bash
# Renders the README's four pictures headless at 1280x720 into docs/: the title, the carousel,
# a game and the celebration at its peak. Each run starts on a fresh data folder with a fixed seed,
# so the pictures change only when the game does.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target hayloft >/dev/null
game=build/release/hayloft
seed=7
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
rm -f docs/title.png docs/carousel.png docs/game.png docs/celebration.png

shoot() {  # FILE ARGS...: one headless run on its own fresh data folder
    local file=$1
    shift
    local data
    data=$(mktemp -d -p "$work")
    "$game" --headless --window 1280x720 --seed "$seed" --data-dir "$data" --screenshot "docs/$file" "$@"
}

# The title has played its entrance and the presenter stands behind the name well before 10 s.
shoot title.png --run-ms 10000

# Play, tapped once the title is up; the carousel has slid in and settled 4 s later.
printf '8000 tap-name play\n' >"$work/play.txt"
shoot carousel.png --run-ms 12000 --input "$work/play.txt"

# Level 6's first game, a few seconds after its cards are dealt and its instruction read.
shoot game.png --level 6 --run-ms 12000

# The celebration starts with its victory music; its peak (the star, the confetti, the first
# balloon rising) comes about 1.5 s later, before the bot pops the balloons. The bot's run is
# timed from a trace, so the picture follows the course when level 1 changes.
"$game" --headless --seed "$seed" --data-dir "$(mktemp -d -p "$work")" --level 1 --autoplay \
    --trace "$work/level1.jsonl" >/dev/null
victory=$(grep -m1 '"sound":"Audio/victoryMusic.mp3"' "$work/level1.jsonl" | sed 's/^{"t":\([0-9]*\),.*/\1/')
# Stopping the bot before its level closes is reported as a stuck level: expected here.
shoot celebration.png --level 1 --autoplay --run-ms $((victory + 1500)) 2>/dev/null || true
test -s docs/celebration.png

ls -l docs/title.png docs/carousel.png docs/game.png docs/celebration.png
