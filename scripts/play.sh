#!/usr/bin/env bash
# Installs what is missing, builds the release game and starts it. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target hayloft
exec build/release/hayloft "$@"
