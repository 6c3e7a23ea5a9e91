#!/usr/bin/env bash
# Builds the game (optimised) and starts it. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh build
cmake --preset release >/dev/null
cmake --build --preset release --target yonkai
exec build/release/yonkai "$@"
