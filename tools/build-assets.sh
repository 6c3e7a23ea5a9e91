#!/usr/bin/env bash
# Rebuilds every picture and sound of the game from the scripts beside it:
# backgrounds, portraits, cut-ins, stills and dead ends, the map's floor plans, the
# splash, title and chapter screens, then music and effects.
# Usage: tools/build-assets.sh [assets-dir]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
assets=${1:-$here/../assets}

for tool in python3 rsvg-convert convert optipng sox oggenc; do
    if ! command -v "$tool" >/dev/null; then
        echo "build-assets: $tool is missing (see tools/README.md for the Debian packages)" >&2
        exit 1
    fi
done

python3 "$here/art/backgrounds.py" "$assets"
python3 "$here/art/portraits.py" "$assets"
python3 "$here/art/cutins.py" "$assets"
python3 "$here/art/stills.py" "$assets"
python3 "$here/art/mapfloors.py" "$assets"
python3 "$here/art/screens.py" "$assets"
python3 "$here/sound/build.py" "$assets"
du -sh "$assets/Images" "$assets/Sound"
