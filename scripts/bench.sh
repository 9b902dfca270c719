#!/usr/bin/env bash
# Builds the release game and its benchmarks and runs one benchmark, or all of them in turn with their
# default arguments (the figures of the README's Performance section come from one such run):
#   scripts/bench.sh engine|scenes|start|rest|course|memory|peer [ARGS...]
#   scripts/bench.sh all
# start, rest, memory and peer need a display: they run under their own Xvfb (installed here when missing,
# with LÖVE for peer; neither is a dependency of the game), on a display number Xvfb picks itself, with its
# screen also kept in a file (HAYLOFT_BENCH_SCREEN) that start reads to see when a window is painted.
# Nothing here runs in the test script or CI.
set -euo pipefail
cd "$(dirname "$0")/.."
name="${1:-}"
if [ "$name" = all ]; then
  for each in engine scenes start rest course peer memory; do "$0" "$each"; done
  exit 0
fi
case "$name" in
  engine|scenes|start|rest|course|memory|peer) shift ;;
  *) echo "usage: scripts/bench.sh engine|scenes|start|rest|course|memory|peer [ARGS...] | all" >&2; exit 2 ;;
esac
windowed=false
case "$name" in start|rest|memory|peer) windowed=true ;; esac

need=()
if $windowed; then
  command -v Xvfb >/dev/null || need+=(xvfb)
fi
if [ "$name" = peer ]; then
  command -v love >/dev/null || need+=(love)
fi
if [ "${#need[@]}" -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo=sudo
  $sudo apt-get install -y "${need[@]}"
fi

scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "${HAYLOFT_BUILD_JOBS:-6}" >/dev/null

echo "machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //'), load $(cut -d' ' -f1-3 /proc/loadavg)"

run() {
  if $windowed; then
    # Xvfb names the display it took once it listens, so the benchmark never lands on another server.
    screen_dir="$(mktemp -d)"
    Xvfb -displayfd 3 -screen 0 1920x1080x24 -br -fbdir "$screen_dir" -nolisten tcp 3>"$screen_dir/display" >/dev/null 2>&1 &
    xvfb=$!
    trap 'kill "$xvfb" 2>/dev/null || true; rm -rf "$screen_dir"' EXIT
    for _ in $(seq 100); do [ -s "$screen_dir/display" ] && break; sleep 0.1; done
    [ -s "$screen_dir/display" ] || { echo "bench: Xvfb did not start" >&2; exit 1; }
    DISPLAY=":$(head -1 "$screen_dir/display")" HAYLOFT_BENCH_SCREEN="$screen_dir/Xvfb_screen0" "$@"
  else
    "$@"
  fi
}

if [ "$name" = peer ]; then
  run build/release/bench/peer "$@"
else
  run "build/release/bench/$name" "$@"
fi
