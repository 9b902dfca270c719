#!/usr/bin/env bash
# The game in a real window under a real X server: Xvfb with the openbox window manager, driven by xdotool
# (real X events through SDL's own input path, not the game's input queue), watched through its --trace,
# with screenshots of the X screen (xwd, turned into PNG) compared with the reference pictures.
#   tests/xwindow/run.sh [HAYLOFT]     (default build/release/hayloft)
# It plays the way a child starts: the title's play button, the first character on the carousel, the first
# game of level 1 by clicks on the cards where the trace says they are, the praise, then Escape back to the
# carousel; the carousel is compared with its reference picture, the dealt game is only shot.
# HAYLOFT_UPDATE_REFERENCES=1 rewrites the reference pictures.
set -euo pipefail
cd "$(dirname "$0")/../.."
hayloft="$(realpath "${1:-build/release/hayloft}")"
scripts/install-deps.sh xwindow

work="$(mktemp -d)"
out=build/xwindow
mkdir -p "$out"
display=":$((90 + RANDOM % 100))"
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

# Room for the 1024x768 window with its title bar: a window larger than the screen would be shrunk.
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >"$out/xvfb.log" 2>&1 &
pids+=("$!")
export DISPLAY="$display"
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
openbox >"$out/openbox.log" 2>&1 &
pids+=("$!")
sleep 0.5

SDL_AUDIODRIVER=dummy "$hayloft" --window 1024x768 --data-dir "$work/data" --trace "$work/trace.jsonl" \
  --seed 7 --run-ms 60000 >"$out/game.log" 2>&1 &
game=$!
pids+=("$game")
window="$(xdotool search --sync --onlyvisible --name 'Hayloft' | head -1)"
xdotool windowactivate --sync "$window" windowmove --sync "$window" 0 0
sleep 0.3

fail() { echo "xwindow: $*" >&2; cp "$work/trace.jsonl" "$out/" 2>/dev/null || true; exit 1; }
wait_for() {  # PATTERN SECONDS: until the trace holds a line matching PATTERN
  for _ in $(seq $(( $2 * 10 ))); do grep -q "$1" "$work/trace.jsonl" 2>/dev/null && return 0; sleep 0.1; done
  fail "no trace line matching $1 within $2 s"
}
shoot() {  # NAME: the window as a PNG in build/xwindow/
  xwd -silent -id "$window" | convert xwd:- -resize 512x384\! "$out/$1.png"
}
compare_with() {  # NAME [PERCENT]: the shot against tests/reference/xwindow_NAME.png
  reference="tests/reference/xwindow_$1.png"
  if [ "${HAYLOFT_UPDATE_REFERENCES:-}" = 1 ] || [ ! -e "$reference" ]; then
    cp "$out/$1.png" "$reference"
    echo "xwindow: wrote $reference"
    return
  fi
  # Compared at a quarter of the size, so that a scene caught one pixel further along its easing (a real
  # window's frames follow the machine's load) does not count; a wrong or missing part still does. Pixels
  # further apart than 12 % of full scale count as different; PERCENT of them (3 unless told) may be.
  convert "$out/$1.png" -resize 128x96\! "$out/$1-small.png"
  convert "$reference" -resize 128x96\! "$out/$1-reference-small.png"
  differing=$(compare -metric AE -fuzz 12% "$out/$1-small.png" "$out/$1-reference-small.png" "$out/$1-difference.png" 2>&1 || true)
  limit=$(( 128 * 96 * ${2:-3} / 100 ))
  [ "${differing%%.*}" -le "$limit" ] || fail "$1 differs from $reference in $differing pixels (see $out/)"
}

# The window's client area and the canvas fitted into it, from the window's own geometry.
eval "$(xdotool getwindowgeometry --shell "$window")"
client_w=$WIDTH client_h=$HEIGHT
click_canvas() {  # X Y in canvas units (512 x 384)
  local scale ox oy px py
  scale=$(python3 -c "print(min($client_w/512, $client_h/384))")
  px=$(python3 -c "print(int($client_w/2 + ($1-256)*$scale))")
  py=$(python3 -c "print(int($client_h/2 + ($2-192)*$scale))")
  xdotool mousemove --window "$window" "$px" "$py" click 1
}

# The trace lines from line N on (the lines already read are left alone).
lines_seen() { wc -l <"$work/trace.jsonl"; }
wait_after() {  # FROM PATTERN SECONDS: until a trace line after line FROM matches PATTERN
  for _ in $(seq $(( $3 * 10 ))); do tail -n +"$(( $1 + 1 ))" "$work/trace.jsonl" | grep -q "$2" && return 0; sleep 0.1; done
  fail "no trace line matching $2 within $3 s"
}

wait_for '"kind":"screen","screen":"title"' 20
# The title's voice says the game is ready for the play button.
wait_for '"channel":7,"sound"' 20
mark=$(lines_seen)
click_canvas 250 265
wait_after "$mark" '"kind":"screen","screen":"select"' 5
# The first character says its name when the carousel is ready.
wait_after "$mark" '"channel":9,"sound"' 10
sleep 0.5
shoot carousel
# The clouds drift and the sleepers' Zs rise with real time, which a real window cannot hold still: two
# clouds out of place come to about 8 % of the small picture; another screen differs in over 60 %.
compare_with carousel 12

mark=$(lines_seen)
click_canvas 256 192
wait_after "$mark" '"kind":"screen","screen":"game"' 5
wait_after "$mark" '"kind":"cards","active":true' 20
sleep 0.3
# Kept for a look, not compared: the order the cards are dealt in follows the real frame rate.
shoot level1_cards

# Counting in order: the smallest number first, up to the last. Before each click the game says the cards
# can be touched again, and where they are now (they float).
card_at() {  # ID: the canvas point of that card in the trace's latest line of touchable cards
  grep '"kind":"cards","active":true' "$work/trace.jsonl" | tail -1 | python3 -c '
import json, sys
card = next(c for c in json.loads(sys.stdin.read())["cards"] if c["id"] == int(sys.argv[1]))
print(round(card["x"]), round(card["y"]))' "$1"
}
ids=$(tail -n +"$(( mark + 1 ))" "$work/trace.jsonl" | grep '"kind":"cards","active":true' | head -1 |
  python3 -c 'import json, sys; print(*sorted(c["id"] for c in json.loads(sys.stdin.read())["cards"]))')
[ -n "$ids" ] || fail "level 1 dealt no cards"
for id in $ids; do
  wait_after "$mark" '"kind":"cards","active":true' 10
  mark=$(lines_seen)
  click_canvas $(card_at "$id")
  wait_after "$mark" '"kind":"input","touch":"began"' 5
done
wait_after "$mark" '"channel":22,"sound"' 10
# Back works once the next game's cards are open to input.
wait_after "$mark" '"kind":"cards","active":true' 20

mark=$(lines_seen)
xdotool key --window "$window" Escape
wait_after "$mark" "\"key\":\"\(escape\|buttonB\)\",\"phase\":\"down\"" 5
wait_after "$mark" '"kind":"screen","screen":"select"' 10
kill "$game"
echo "xwindow: play, the first character, level 1's first game by clicks on its cards, praise, and back by Escape"
