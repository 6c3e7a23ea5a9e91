#!/usr/bin/env bash
# Makes sure the Debian packages the build needs are installed.
# Usage: scripts/deps.sh build|test|fuzz|bench
# As root, installs what is missing; otherwise prints the apt-get line and fails.
set -euo pipefail

build_packages=(
    g++ cmake ninja-build pkg-config
    libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev
    libsqlite3-dev libfontconfig-dev libunibreak-dev libpng-dev nlohmann-json3-dev
    libbenchmark-dev libx11-dev libxext-dev
    fonts-ipafont-gothic
)
test_packages=(libgtest-dev libgmock-dev)
fuzz_packages=(clang-14 libclang-rt-14-dev)
# A display with no screen, a screen grabber and the figures' script
# (the first frame's probe is built with the benchmarks, on X's headers).
bench_packages=(xvfb x11-apps x11-utils python3)

wanted=("${build_packages[@]}")
case "${1:-build}" in
    test) wanted+=("${test_packages[@]}") ;;
    fuzz) wanted+=("${fuzz_packages[@]}") ;;
    bench) wanted+=("${bench_packages[@]}") ;;
esac

missing=()
for package in "${wanted[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    if [[ "$status" != "install ok installed" ]]; then
        missing+=("$package")
    fi
done

if [[ ${#missing[@]} -eq 0 ]]; then
    exit 0
fi

if [[ $(id -u) -ne 0 ]]; then
    echo "yonkai needs these Debian packages. Install them with:" >&2
    echo "  sudo apt-get install ${missing[*]}" >&2
    exit 1
fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}"
