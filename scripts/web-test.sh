#!/usr/bin/env bash
# Plays the browser build in headless chromium as a phone in landscape:
# touches through the first lines, saves to a slot, reloads the page, loads
# the slot and reads the saved line back from the game's log. Builds the
# browser version first (scripts/web.sh rebuilds only what changed).
#
# Usage: scripts/web-test.sh [SCREENSHOT_FOLDER]
# As root on a fresh machine it installs chromium and npm from Debian.
set -euo pipefail
cd "$(dirname "$0")/.."
shots=${1:-}

wanted=(chromium python3)
command -v npm >/dev/null || wanted+=(npm)
missing=()
for package in "${wanted[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    [[ "$status" == "install ok installed" ]] || missing+=("$package")
done
if [[ ${#missing[@]} -gt 0 ]]; then
    if [[ $(id -u) -ne 0 ]]; then
        echo "web-test: needs these Debian packages: sudo apt-get install ${missing[*]}" >&2
        exit 1
    fi
    # A fresh machine may have no package lists yet.
    DEBIAN_FRONTEND=noninteractive apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

scripts/web.sh
(cd tests/web && npm ci --no-audit --no-fund --loglevel=error)

# The page, served on loopback only, on a port the system picks.
server_log=$(mktemp)
python3 -u -m http.server 0 --bind 127.0.0.1 --directory build/web >"$server_log" 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null || true; rm -f "$server_log"' EXIT
port=""
for _ in $(seq 1 100); do
    port=$(sed -n 's/.* port \([0-9][0-9]*\).*/\1/p' "$server_log" | head -n 1)
    [[ -n "$port" ]] && break
    sleep 0.1
done
if [[ -z "$port" ]]; then
    echo "web-test: the page server did not start:" >&2
    cat "$server_log" >&2
    exit 1
fi

CHROMIUM=$(command -v chromium) node tests/web/play-on-phone.mjs \
    "http://127.0.0.1:$port/index.html" ${shots:+"$shots"}
