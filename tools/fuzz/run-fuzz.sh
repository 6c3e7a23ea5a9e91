#!/bin/sh
# Builds the fuzz targets with clang 14 (libFuzzer, ASan, UBSan) and runs each
# for a bounded time: the story script reader and loader, and the map tables.
# Usage: tools/fuzz/run-fuzz.sh [SECONDS] (default 600, per target). Each
# corpus lives in a temporary folder seeded from the fixtures and the shipped
# tables; crash files are written next to it (the folder is printed). Exits
# non-zero when a target finds a crash.
set -eu

seconds="${1:-600}"
root="$(cd "$(dirname "$0")/../.." && pwd)"
work="$(mktemp -d "${TMPDIR:-/tmp}/yonkai-fuzz.XXXXXX")"

common_sources="$root/src/story/CSVReader.cpp $root/src/story/CSVRows.cpp \
    $root/src/story/CellNumber.cpp $root/src/platform/text/Utf.cpp $root/src/platform/core/Log.cpp"

build() {
    binary="$1"
    shift
    # shellcheck disable=SC2086
    clang++-14 -std=c++20 -O1 -g -fno-omit-frame-pointer \
        -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
        -I"$root/src" "$@" $common_sources -o "$binary"
}

run() {
    binary="$1"
    corpus="$2"
    echo "$(basename "$binary"): corpus $corpus; crash files: $work/"
    "$binary" "$corpus" -max_total_time="$seconds" -print_final_stats=1 -max_len=65536 \
        -artifact_prefix="$work/$(basename "$binary")-"
}

build "$work/story-script-fuzz" "$root/tools/fuzz/StoryScriptFuzz.cpp" \
    "$root/src/story/StoryData.cpp" "$root/src/story/StoryLabels.cpp" \
    "$root/src/story/StoryScript.cpp"
build "$work/map-table-fuzz" "$root/tools/fuzz/MapTableFuzz.cpp" \
    "$root/src/map/MapTable.cpp" "$root/src/map/RoomLayout.cpp" "$root/src/map/RoomText.cpp"

# Each story fixture goes in twice: once read as UTF-8 (selector byte 0) and
# once as UTF-16 code units (selector byte 1).
mkdir -p "$work/story-corpus" "$work/map-corpus"
for fixture in "$root"/tests/fixtures/story/*.csv; do
    name="$(basename "$fixture" .csv)"
    { printf '\000'; cat "$fixture"; } > "$work/story-corpus/$name.utf8"
    { printf '\001'; iconv -f UTF-8 -t UTF-16LE "$fixture"; } > "$work/story-corpus/$name.utf16"
done
cp "$root/assets/CSVdata/Map.csv" "$root/assets/CSVdata/MapLayout.csv" "$work/map-corpus/"

run "$work/story-script-fuzz" "$work/story-corpus"
run "$work/map-table-fuzz" "$work/map-corpus"
