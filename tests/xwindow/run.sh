#!/usr/bin/env bash
# The game in a real window under a real X server: Xvfb with the openbox window manager, driven by xdotool
# (real X events through SDL's own input path, not the game's input queue), watched through its --trace,
# with screenshots of the X screen (xwd, turned into PNG) compared with the reference pictures.
#   tests/xwindow/run.sh [HAYLOFT]     (default build/release/hayloft)
# It starts level 1 straight away (--level 1), checks the level's first picture, clicks on screen and sees
# the clicks arrive as touches at the canvas points they were aimed at, presses Escape and sees the key.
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

Xvfb "$display" -screen 0 1280x720x24 -nolisten tcp >"$out/xvfb.log" 2>&1 &
pids+=("$!")
export DISPLAY="$display"
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
openbox >"$out/openbox.log" 2>&1 &
pids+=("$!")
sleep 0.5

SDL_AUDIODRIVER=dummy "$hayloft" --window 1024x768 --data-dir "$work/data" --trace "$work/trace.jsonl" \
  --seed 7 --level 1 --run-ms 60000 >"$out/game.log" 2>&1 &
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
compare_with() {  # NAME: the shot against tests/reference/xwindow_NAME.png
  reference="tests/reference/xwindow_$1.png"
  if [ "${HAYLOFT_UPDATE_REFERENCES:-}" = 1 ] || [ ! -e "$reference" ]; then
    cp "$out/$1.png" "$reference"
    echo "xwindow: wrote $reference"
    return
  fi
  # Pixels further apart than 12 % of full scale count as different; 3 % of them may be.
  differing=$(compare -metric AE -fuzz 12% "$out/$1.png" "$reference" "$out/$1-difference.png" 2>&1 || true)
  limit=$(( 512 * 384 * 3 / 100 ))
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

wait_for '"kind":"screen","screen":"game"' 20
sleep 3
shoot level1_start
compare_with level1_start

# Clicks become touches where they were aimed (within a canvas unit).
for point in "100 100" "400 300"; do
  set -- $point
  before=$(grep -c '"kind":"input","touch"' "$work/trace.jsonl" || true)
  click_canvas "$1" "$2"
  sleep 0.5
  python3 - "$work/trace.jsonl" "$before" "$1" "$2" <<'PY' || fail "the click at $1,$2 did not arrive there"
import json, sys
lines = [json.loads(l) for l in open(sys.argv[1]) if '"kind":"input"' in l and '"touch"' in l]
new = lines[int(sys.argv[2]):]
x, y = float(sys.argv[3]), float(sys.argv[4])
assert any(abs(l["x"] - x) <= 1.5 and abs(l["y"] - y) <= 1.5 for l in new), new
PY
done

xdotool key --window "$window" Escape
wait_for "\"key\":\"\(escape\|buttonB\)\",\"phase\":\"down\"" 5
kill "$game"
echo "xwindow: the window drew the level, took clicks where they were aimed and heard Escape"
