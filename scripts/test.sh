#!/usr/bin/env bash
# Installs what is missing, builds the game and its tests, and runs the whole suite headless.
# With --asan the build (clang) and the suite run under the address and undefined-behaviour sanitizers;
# that build also makes the fuzz targets of scripts/fuzz.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
preset=release
extras=()
if [ "${1:-}" = "--asan" ]; then
  preset=asan
  extras=(clang)
fi
scripts/install-deps.sh "${extras[@]}"
python3 tools/layers/check_layers.py
cmake --preset "$preset" -DHAYLOFT_WERROR=ON >/dev/null
cmake --build --preset "$preset" -j "$(nproc)"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
build/"$preset"/hayloft --check-content
ctest --preset "$preset" -j "$(nproc)"
