#!/usr/bin/env bash
# Contact sheets of the generated pictures, written to /tmp for review.
# Usage: tools/art/contact_sheet.sh [assets-dir] [out-dir]
set -euo pipefail
assets=${1:-assets}
out=${2:-/tmp/yonkai-sheets}
mkdir -p "$out"
images="$assets/Images"

sheet() {  # name, geometry, tile, files...
    local name=$1 geometry=$2 tile=$3
    shift 3
    montage -label '%t' -pointsize 14 -background '#202020' -fill '#dddddd' \
        -geometry "$geometry" -tile "$tile" "$@" "$out/$name.png"
    echo "$out/$name.png"
}

sheet backgrounds 480x270+4+4 4x "$images"/BackGround/*.png
for chara in "$images"/Character/*_Default_Normal.png; do
    name=$(basename "$chara" _Default_Normal.png)
    sheet "portraits-$name" 200x240+2+2 8x "$images/Character/${name}"_*.png
done
sheet portraits-cast 200x240+2+2 7x "$images"/Character/*_Default_Normal.png
sheet cutins 480x320+4+4 3x "$images"/CutSprites/*.png
sheet stills 480x270+4+4 4x "$images"/Still/*.png "$images"/DeadEnd/*.png
