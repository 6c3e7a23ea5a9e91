#!/usr/bin/env bash
# Builds the test suite with the sanitizers and runs every test, with no display
# and no audio device.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh test
cmake --preset asan >/dev/null
cmake --build --preset asan
ctest --preset asan -j "$(nproc)" "$@"
