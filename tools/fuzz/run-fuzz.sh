#!/bin/sh
# Builds the story script fuzz target with clang 14 (libFuzzer, ASan, UBSan)
# and runs it for a bounded time. Usage: tools/fuzz/run-fuzz.sh [SECONDS]
# (default 600). The corpus lives in a temporary folder seeded from the
# story fixtures; crash files are written next to it (the folder is printed).
set -eu

seconds="${1:-600}"
root="$(cd "$(dirname "$0")/../.." && pwd)"
work="$(mktemp -d "${TMPDIR:-/tmp}/yonkai-fuzz.XXXXXX")"
binary="$work/story-script-fuzz"
corpus="$work/corpus"

clang++-14 -std=c++20 -O1 -g -fno-omit-frame-pointer \
    -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
    -I"$root/src" \
    "$root/tools/fuzz/StoryScriptFuzz.cpp" \
    "$root/src/story/CSVReader.cpp" \
    "$root/src/story/CSVRows.cpp" \
    "$root/src/story/CellNumber.cpp" \
    "$root/src/story/StoryData.cpp" \
    "$root/src/story/StoryLabels.cpp" \
    "$root/src/story/StoryScript.cpp" \
    "$root/src/platform/text/Utf.cpp" \
    "$root/src/platform/core/Log.cpp" \
    -o "$binary"

# Each fixture goes in twice: once read as UTF-8 (selector byte 0) and once
# as UTF-16 code units (selector byte 1).
mkdir -p "$corpus"
for fixture in "$root"/tests/fixtures/story/*.csv; do
    name="$(basename "$fixture" .csv)"
    { printf '\000'; cat "$fixture"; } > "$corpus/$name.utf8"
    { printf '\001'; iconv -f UTF-8 -t UTF-16LE "$fixture"; } > "$corpus/$name.utf16"
done

echo "corpus: $corpus; crash files: $work/"
"$binary" "$corpus" -max_total_time="$seconds" -print_final_stats=1 -max_len=65536 -artifact_prefix="$work/"
