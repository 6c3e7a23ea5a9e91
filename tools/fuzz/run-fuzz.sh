#!/bin/sh
# Builds the fuzz targets with clang 14 (libFuzzer, ASan, UBSan) and runs each
# for a bounded time: the story script reader and loader, the map tables, the
# text path from a line's markup to its layout in the text box, and the save
# slots' values read back from the store file.
# Usage: tools/fuzz/run-fuzz.sh [SECONDS] (default 600, per target). Each
# corpus lives in a temporary folder seeded from the fixtures, the shipped
# tables or the target's committed seeds under corpus/; crash files are
# written next to it (the folder is printed). Exits non-zero when a target
# finds a crash.
set -eu

seconds="${1:-600}"
root="$(cd "$(dirname "$0")/../.." && pwd)"
fuzz="$root/tools/fuzz"
work="$(mktemp -d "${TMPDIR:-/tmp}/yonkai-fuzz.XXXXXX")"

common_sources="$root/src/story/CSVReader.cpp $root/src/story/CSVRows.cpp \
    $root/src/story/CellNumber.cpp $root/src/platform/text/Utf.cpp $root/src/platform/core/Log.cpp"

build() {
    binary="$1"
    shift
    # shellcheck disable=SC2086
    clang++-14 -std=c++20 -O1 -g -fno-omit-frame-pointer \
        -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
        -I"$root/src" $common_sources "$@" -o "$binary"
}

# run BINARY CORPUS [libFuzzer options...]
run() {
    binary="$1"
    corpus="$2"
    shift 2
    echo "$(basename "$binary"): corpus $corpus; crash files: $work/"
    "$binary" "$corpus" -max_total_time="$seconds" -print_final_stats=1 -max_len=65536 \
        -artifact_prefix="$work/$(basename "$binary")-" "$@"
}

seed() {
    mkdir -p "$work/$1-corpus"
    cp "$fuzz/corpus/$1/"* "$work/$1-corpus/"
}

build "$work/story-script-fuzz" "$fuzz/StoryScriptFuzz.cpp" \
    "$root/src/story/StoryData.cpp" "$root/src/story/StoryLabels.cpp" \
    "$root/src/story/StoryScript.cpp"
build "$work/map-table-fuzz" "$fuzz/MapTableFuzz.cpp" \
    "$root/src/map/MapTable.cpp" "$root/src/map/RoomLayout.cpp" "$root/src/map/RoomText.cpp"
# The text path needs the font stack (fontconfig, SDL_ttf) but no window.
# shellcheck disable=SC2046
build "$work/text-path-fuzz" "$fuzz/TextPathFuzz.cpp" \
    "$root/src/story/TextMarkup.cpp" \
    "$root/src/platform/text/Font.cpp" "$root/src/platform/text/FontLocator.cpp" \
    "$root/src/platform/text/LineBreaker.cpp" "$root/src/platform/text/RichText.cpp" \
    "$root/src/platform/text/TextLayout.cpp" "$root/src/platform/text/TextPainter.cpp" \
    "$root/src/platform/text/TextSystem.cpp" \
    "$root/src/platform/widgets/Widget.cpp" "$root/src/platform/widgets/Label.cpp" \
    "$root/src/platform/render/Texture.cpp" "$root/src/platform/render/Painter.cpp" \
    "$root/src/platform/render/ScaledSurface.cpp" "$root/src/platform/render/UploadPixels.cpp" \
    "$root/src/platform/render/RoundedShape.cpp" "$root/src/platform/render/PngPixels.cpp" \
    "$root/src/platform/render/ImageLibrary.cpp" \
    $(pkg-config --cflags --libs sdl2 SDL2_ttf SDL2_image fontconfig libunibreak libpng)
build "$work/slot-values-fuzz" "$fuzz/SlotValuesFuzz.cpp" \
    "$root/src/platform/storage/PreferencesStore.cpp" \
    "$root/src/platform/resources/Resources.cpp" \
    "$root/src/save/SlotKeys.cpp" "$root/src/save/SlotLabel.cpp" \
    "$root/src/save/SlotPosition.cpp" \
    "$root/src/story/StoryLoader.cpp" "$root/src/story/StoryScript.cpp" \
    "$root/src/story/StoryData.cpp" "$root/src/story/StoryLabels.cpp" \
    "$root/src/story/TextMarkup.cpp" -lsqlite3

# Each story fixture goes in twice: once read as UTF-8 (selector byte 0) and
# once as UTF-16 code units (selector byte 1).
mkdir -p "$work/story-corpus" "$work/map-corpus"
for fixture in "$root"/tests/fixtures/story/*.csv; do
    name="$(basename "$fixture" .csv)"
    { printf '\000'; cat "$fixture"; } > "$work/story-corpus/$name.utf8"
    { printf '\001'; iconv -f UTF-8 -t UTF-16LE "$fixture"; } > "$work/story-corpus/$name.utf16"
done
cp "$root/assets/CSVdata/Map.csv" "$root/assets/CSVdata/MapLayout.csv" "$work/map-corpus/"
seed text-path
seed slot-values

run "$work/story-script-fuzz" "$work/story-corpus"
run "$work/map-table-fuzz" "$work/map-corpus"
run "$work/text-path-fuzz" "$work/text-path-corpus" -dict="$fuzz/text-path.dict"
# Each run of the slot target writes and reopens a database; in memory-backed
# temporary space it runs about three times as often as on a disk.
(
    if [ -d /dev/shm ] && [ -w /dev/shm ]; then
        export TMPDIR=/dev/shm
    fi
    run "$work/slot-values-fuzz" "$work/slot-values-corpus"
)
