#!/usr/bin/env bash
# Builds the release game and its benchmarks and runs one benchmark, or all of them in turn with their
# default arguments (the figures of the README's Performance section come from one such run):
#   scripts/bench.sh engine|scenes|start|course|memory|peer [ARGS...]
#   scripts/bench.sh all
# start, memory and peer need a display: they run under their own Xvfb (installed here when missing, with
# LÖVE for peer; neither is a dependency of the game). Nothing here runs in the test script or CI.
set -euo pipefail
cd "$(dirname "$0")/.."
name="${1:-}"
if [ "$name" = all ]; then
  for each in engine scenes start course peer memory; do "$0" "$each"; done
  exit 0
fi
case "$name" in
  engine|scenes|start|course|memory|peer) shift ;;
  *) echo "usage: scripts/bench.sh engine|scenes|start|course|memory|peer [ARGS...] | all" >&2; exit 2 ;;
esac

need=()
if [ "$name" = start ] || [ "$name" = memory ] || [ "$name" = peer ]; then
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
  if [ "$name" = start ] || [ "$name" = memory ] || [ "$name" = peer ]; then
    display=":$((90 + RANDOM % 100))"
    Xvfb "$display" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb=$!
    trap 'kill "$xvfb" 2>/dev/null || true' EXIT
    for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.1; done
    DISPLAY="$display" "$@"
  else
    "$@"
  fi
}

if [ "$name" = peer ]; then
  run build/release/bench/peer "$@"
else
  run "build/release/bench/$name" "$@"
fi
