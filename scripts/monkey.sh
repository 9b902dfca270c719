#!/usr/bin/env bash
# The seeded monkey under the address and undefined-behaviour sanitizers: SEEDS runs (default 20) on every
# device profile, each MINUTES of game time (default 30). HAYLOFT_SEED=N starts the seeds at N (replays a
# failure). A failure names its seed and leaves its input script in build/asan/tests/output/monkey/.
#   scripts/monkey.sh [SEEDS] [MINUTES]
set -euo pipefail
cd "$(dirname "$0")/.."
seeds="${1:-20}"
minutes="${2:-30}"
scripts/install-deps.sh
cmake --preset asan >/dev/null
cmake --build --preset asan -j "$(nproc)" --target hayloft_tests
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
HAYLOFT_MONKEY_SEEDS="$seeds" HAYLOFT_MONKEY_MINUTES="$minutes" \
  build/asan/tests/hayloft_tests --gtest_filter='Monkey.*'
