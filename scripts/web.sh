#!/usr/bin/env bash
# Builds the game for the browser: build/web/ holds index.html, the .js, the
# .wasm and the packed game data, ready to be served as plain files.
#
# Everything comes from Debian: the toolchain is Debian 12's emscripten, and
# every library the game links is built for WebAssembly from Debian's own
# source package, at the version the desktop build uses. The libraries are
# kept under build/web-deps/ keyed by that version, so a second run rebuilds
# only the game. Nothing is written outside the repository but the installed
# Debian packages.
#
# Usage: scripts/web.sh            (as root on a fresh machine it installs what it needs)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
jobs=8

deps=$root/build/web-deps
prefix=$deps/prefix
stamps=$deps/stamps
sources=$deps/src
work=$deps/work

# Emscripten's own cache (its C library and runtime, built on first use) lives
# inside build/ too; Debian's copy under /usr is read-only and frozen.
export EM_CACHE=$deps/em-cache
export EM_FROZEN_CACHE=
# Debian's emscripten runs its JavaScript tools with node and finds their
# modules where Debian installs node modules, whichever node is first on PATH.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

# CMake runs its test programs under node; the node of this toolchain's age
# must not see node's own fetch, or the generated loader takes the browser's
# path to read the .wasm and fails.
node_emulator="$(command -v node);--no-experimental-fetch"

log() { printf 'web: %s\n' "$*" >&2; }

install_packages() {
    scripts/deps.sh build
    local wanted=(emscripten dpkg-dev tcl gcc make cmake ninja-build pkg-config xz-utils)
    local missing=()
    local package status
    for package in "${wanted[@]}"; do
        status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
        [[ "$status" == "install ok installed" ]] || missing+=("$package")
    done
    [[ ${#missing[@]} -eq 0 ]] && return 0
    if [[ $(id -u) -ne 0 ]]; then
        log "needs these Debian packages: sudo apt-get install ${missing[*]}"
        exit 1
    fi
    log "installing ${missing[*]}"
    # A fresh machine may have no package lists yet.
    DEBIAN_FRONTEND=noninteractive apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# --- Debian source packages ---------------------------------------------------

# apt runs with a private list of deb-src lines kept under build/, made from
# the machine's own deb lines (same mirror, suites and keys), so nothing under
# /etc changes and no archive host is written down here.
apt_dir=$deps/apt
apt_options=()

write_source_lines() {
    local out=$1
    : >"$out"
    local file
    for file in /etc/apt/sources.list.d/*.sources; do
        [[ -f "$file" ]] || continue
        # deb822 stanzas: keep those of Debian's archive, turned into deb-src.
        awk 'BEGIN { RS = ""; ORS = "\n\n" }
             /(^|\n)Types:[^\n]*deb/ && /debian-archive-keyring/ {
                 gsub(/(^|\n)#[^\n]*/, "")
                 sub(/Types:[^\n]*/, "Types: deb-src")
                 print
             }' "$file" >>"$out"
    done
    if [[ -f /etc/apt/sources.list ]]; then
        local one_line=$apt_dir/sources.list
        grep -E '^[[:space:]]*deb[[:space:]]' /etc/apt/sources.list |
            grep -v -E 'deb-src' | grep -E 'debian' | sed -E 's/^[[:space:]]*deb[[:space:]]/deb-src /' >"$one_line" || true
        [[ -s "$one_line" ]] || rm -f "$one_line"
    fi
}

prepare_apt() {
    [[ ${#apt_options[@]} -gt 0 ]] && return 0
    mkdir -p "$apt_dir/lists/partial" "$apt_dir/parts"
    write_source_lines "$apt_dir/parts/debian-src.sources"
    [[ -s "$apt_dir/parts/debian-src.sources" ]] || rm -f "$apt_dir/parts/debian-src.sources"
    [[ -f "$apt_dir/sources.list" ]] && mv "$apt_dir/sources.list" "$apt_dir/parts/debian-src.list"
    if [[ -z "$(ls -A "$apt_dir/parts")" ]]; then
        log "found no Debian archive in the machine's apt sources"
        exit 1
    fi
    apt_options=(-o "Dir::Etc::SourceList=/dev/null" -o "Dir::Etc::SourceParts=$apt_dir/parts"
                 -o "Dir::State::Lists=$apt_dir/lists")
    log "reading Debian's source lists"
    apt-get "${apt_options[@]}" update -qq
}

# The desktop's -dev package names the source package and version to build.
source_of() {
    dpkg-query -W -f='${source:Package} ${source:Version}\n' "$1"
}

# Fetches and unpacks one source package into $sources/<package>_<version>/.
# The version the desktop build uses is taken when the archive still has it;
# a security update that replaced it leaves only newer Debian revisions of the
# same upstream release, and then the newest of those is taken, said aloud.
fetch_source() {
    local package=$1 version=$2
    local dir=$sources/${package}_${version//:/_}
    if [[ -f "$dir/.unpacked" ]]; then
        echo "$dir"
        return 0
    fi
    prepare_apt
    local download=$sources/download/${package}_${version//:/_}
    rm -rf "$download" && mkdir -p "$download"
    local candidates=("$version")
    local upstream=${version%-*}
    local other
    while read -r other; do
        [[ "$other" != "$version" && "${other%-*}" == "$upstream" ]] && candidates+=("$other")
    done < <(apt-cache "${apt_options[@]}" showsrc "$package" 2>/dev/null |
             awk '/^Version:/ { print $2 }' | sort -r -V)
    local picked=""
    for other in "${candidates[@]}"; do
        if (cd "$download" && apt-get "${apt_options[@]}" source --download-only -qq \
                "$package=$other" >/dev/null 2>&1); then
            picked=$other
            break
        fi
        rm -f "$download"/*
    done
    rm -rf "$dir.tmp"
    if [[ -n "$picked" ]]; then
        [[ "$picked" == "$version" ]] ||
            log "$package $version is no longer in the archive; building $picked, the same upstream release"
        (cd "$download" && dpkg-source --no-check -x ./*.dsc "$dir.tmp" >/dev/null)
    else
        log "the archive serves no source of $package $version (tried: ${candidates[*]})"
        fetch_from_next_release "$package" "$download" "$dir.tmp" || return 1
    fi
    rm -rf "$dir" && mv "$dir.tmp" "$dir" && touch "$dir/.unpacked"
    echo "$dir"
}

# The last resort when a mirror has lost a package's files: the upstream
# tarball of the next Debian release, from the same mirror, unpacked as it is
# (Debian's packaging of a newer release does not apply to it).
next_release=trixie
fetch_from_next_release() {
    local package=$1 download=$2 into=$3
    local next=$apt_dir/next
    mkdir -p "$next/lists/partial" "$next/parts"
    sed -E "s/^Suites:.*/Suites: $next_release/" "$apt_dir/parts/debian-src.sources" |
        awk 'BEGIN { RS = ""; ORS = "\n\n" } !/-security/' >"$next/parts/next.sources"
    local options=(-o "Dir::Etc::SourceList=/dev/null" -o "Dir::Etc::SourceParts=$next/parts"
                   -o "Dir::State::Lists=$next/lists")
    apt-get "${options[@]}" update -qq
    rm -f "$download"/*
    (cd "$download" && apt-get "${options[@]}" source --download-only -qq "$package" >/dev/null 2>&1) || true
    local tarball
    tarball=$(ls "$download"/*.orig.tar.* 2>/dev/null | grep -v '\.asc$' | head -n 1 || true)
    if [[ -z "$tarball" ]]; then
        log "no source of $package in $next_release either"
        return 1
    fi
    log "building $package from $next_release's upstream tarball $(basename "$tarball")"
    mkdir -p "$into"
    tar -xf "$tarball" -C "$into" --strip-components=1
}

# --- building the libraries ---------------------------------------------------

cmake_library() {
    local name=$1 dir=$2
    shift 2
    rm -rf "$work/$name"
    emcmake cmake -S "$dir" -B "$work/$name" -G Ninja -Wno-dev \
        -DCMAKE_CROSSCOMPILING_EMULATOR="$node_emulator" \
        -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF \
        -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
        -DCMAKE_FIND_ROOT_PATH="$prefix" "$@" >"$work/$name.log" 2>&1 || failed "$name"
    cmake --build "$work/$name" -j "$jobs" >>"$work/$name.log" 2>&1 || failed "$name"
    cmake --install "$work/$name" >>"$work/$name.log" 2>&1 || failed "$name"
}

failed() {
    tail -n 30 "$work/$1.log" >&2
    log "building $1 failed; its whole log is ${work#"$root/"}/$1.log"
    exit 1
}

# Compiles C files straight into a static library, for sources whose own
# build cannot target the browser.
archive_library() {
    local name=$1 library=$2
    shift 2
    local out=$work/$name
    rm -rf "$out" && mkdir -p "$out"
    local file objects=()
    for file in "$@"; do
        objects+=("$out/$(basename "${file%.c}").o")
    done
    printf '%s\n' "$@" | xargs -P "$jobs" -I{} sh -c \
        'f=$0 o=$1; shift; emcc -O2 "$@" -c "$f" -o "$o/$(basename "$f" .c).o"' {} "$out" "${library_cflags[@]}" \
        >"$work/$name.log" 2>&1 || failed "$name"
    mkdir -p "$prefix/lib"
    rm -f "$prefix/lib/$library"
    emar rcs "$prefix/lib/$library" "${objects[@]}"
}

write_pc() {
    local name=$1 version=$2 libs=$3 cflags=${4:-}
    mkdir -p "$prefix/lib/pkgconfig"
    cat >"$prefix/lib/pkgconfig/$name.pc" <<EOF
prefix=$prefix
libdir=\${prefix}/lib
includedir=\${prefix}/include

Name: $name
Description: $name built for the browser
Version: $version
Libs: -L\${libdir} $libs
Cflags: -I\${includedir} $cflags
EOF
}

build_zlib() {
    local dir=$1
    library_cflags=(-DHAVE_UNISTD_H -DHAVE_STDARG_H)
    archive_library zlib libz.a "$dir"/{adler32,compress,crc32,deflate,gzclose,gzlib,gzread,gzwrite,infback,inffast,inflate,inftrees,trees,uncompr,zutil}.c
    mkdir -p "$prefix/include"
    cp "$dir/zlib.h" "$dir/zconf.h" "$prefix/include/"
    write_pc zlib "$(sed -n 's/^#define ZLIB_VERSION "\(.*\)"/\1/p' "$dir/zlib.h")" -lz
}

build_libpng1_6() {
    cmake_library libpng "$1" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF \
        -DPNG_EXECUTABLES=OFF -DPNG_HARDWARE_OPTIMIZATIONS=OFF -DZLIB_ROOT="$prefix" \
        -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include"
}

build_libogg() {
    cmake_library libogg "$1" -DBUILD_TESTING=OFF -DINSTALL_DOCS=OFF
}

build_libvorbis() {
    cmake_library libvorbis "$1" -DBUILD_TESTING=OFF
}

build_freetype() {
    cmake_library freetype "$1" -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_BROTLI=ON \
        -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_PNG=ON -DFT_REQUIRE_ZLIB=ON \
        -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include"
}

build_harfbuzz() {
    cmake_library harfbuzz "$1" -DHB_HAVE_FREETYPE=ON -DHB_HAVE_GLIB=OFF -DHB_HAVE_ICU=OFF \
        -DHB_HAVE_GOBJECT=OFF -DHB_BUILD_SUBSET=OFF -DHB_BUILD_UTILS=OFF -DHB_BUILD_TESTS=OFF
}

build_sqlite3() {
    local dir=$1
    # The one-file form of SQLite is made by the source tree's own tools,
    # natively, before it is compiled for the browser.
    local native=$work/sqlite3-native
    rm -rf "$native" && mkdir -p "$native"
    (cd "$native" && "$dir/configure" >/dev/null && make -j "$jobs" sqlite3.c >/dev/null 2>&1)
    # One thread, no loadable extensions: the browser has neither. The page
    # is the database's only user and the browser's file system has no
    # shared memory, so connections lock it exclusively, which keeps the
    # write-ahead log's index in the heap.
    library_cflags=(-DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_DEFAULT_MEMSTATUS=0
                    -DSQLITE_DEFAULT_LOCKING_MODE=1)
    archive_library sqlite3 libsqlite3.a "$native/sqlite3.c"
    mkdir -p "$prefix/include"
    cp "$native/sqlite3.h" "$native/sqlite3ext.h" "$prefix/include/"
    write_pc sqlite3 "$(cat "$dir/VERSION")" -lsqlite3
}

build_libunibreak() {
    local dir=$1
    local files=()
    local file
    for file in "$dir"/src/*.c; do
        case "$(basename "$file")" in
            *test*|filter_dup.c) ;;
            *) files+=("$file") ;;
        esac
    done
    library_cflags=()
    archive_library libunibreak libunibreak.a "${files[@]}"
    mkdir -p "$prefix/include"
    for file in "$dir"/src/*.h; do
        cp "$file" "$prefix/include/"
    done
    write_pc libunibreak "${2%%-*}" -lunibreak
}

build_libsdl2() {
    cmake_library libsdl2 "$1" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
        -DSDL_THREADS=OFF -DSDL_PTHREADS=OFF
}

build_libsdl2_ttf() {
    cmake_library libsdl2-ttf "$1" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_SAMPLES=OFF \
        -DSDL2TTF_HARFBUZZ=ON -DSDL2TTF_INSTALL=ON
}

build_libsdl2_image() {
    cmake_library libsdl2-image "$1" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF \
        -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_BACKEND_STB=OFF -DSDL2IMAGE_PNG=ON \
        -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF \
        -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_INSTALL=ON
}

build_libsdl2_mixer() {
    cmake_library libsdl2-mixer "$1" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF \
        -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_VORBIS=VORBISFILE \
        -DSDL2MIXER_VORBIS_VORBISFILE_SHARED=OFF -DSDL2MIXER_OPUS=OFF \
        -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_MP3=OFF \
        -DSDL2MIXER_WAVPACK=OFF -DSDL2MIXER_INSTALL=ON
}

# In link order of need: each library's dependencies come before it.
library_packages=(
    zlib1g-dev libpng-dev libogg-dev libvorbis-dev libfreetype-dev libharfbuzz-dev
    libsqlite3-dev libunibreak-dev libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev
    libsdl2-mixer-dev
)

build_libraries() {
    mkdir -p "$stamps" "$sources" "$work" "$prefix"
    local dev package version dir stamp recipe
    for dev in "${library_packages[@]}"; do
        read -r package version < <(source_of "$dev")
        # Keyed by the version and by how it is built, so a changed recipe
        # rebuilds that library alone.
        recipe=$(declare -f "build_${package//[-.]/_}" cmake_library archive_library | sha1sum)
        stamp=$stamps/${package}_${version//:/_}_${recipe:0:10}
        if [[ -f "$stamp" ]]; then
            continue
        fi
        log "building $package $version for the browser"
        prepare_apt
        dir=$(fetch_source "$package" "$version")
        "build_${package//[-.]/_}" "$dir" "$version"
        touch "$stamp"
    done
}

# --- the game ------------------------------------------------------------------

game_build=$root/build/web-build
page=$root/build/web

# The font the desktop finds through fontconfig, from its Debian package.
game_font() {
    local font
    font=$(dpkg -L fonts-ipafont-gothic | grep -E '/ipag\.ttf$' | head -n 1)
    if [[ ! -f "$font" ]]; then
        log "fonts-ipafont-gothic has no ipag.ttf"
        exit 1
    fi
    echo "$font"
}

build_game() {
    log "building the game for the browser"
    emcmake cmake --preset web -DCMAKE_CROSSCOMPILING_EMULATOR="$node_emulator" \
        >"$deps/game-configure.log" 2>&1 ||
        { tail -n 30 "$deps/game-configure.log" >&2; log "configuring the game failed"; exit 1; }
    cmake --build --preset web -j "$jobs"
}

# The game's data, packed for the page in two parts: what the splash and the
# title need (the scripts, the sounds, the title's and the gallery's
# pictures, and the font at the path the game opens) comes before the first
# frame; the pictures of the story's scenes follow while the title shows,
# and the page lets the first touch through once they are there. The
# authors' notes are left out.
later_folders=(Images/BackGround Images/Character Images/CutSprites Images/Map)

pack_data() {
    local staging=$game_build/data
    rm -rf "$staging" && mkdir -p "$staging/start/fonts" "$staging/scenes/assets/Images"
    cp -r assets "$staging/start/assets"
    find "$staging/start/assets" -name '*.md' -delete
    local folder
    for folder in "${later_folders[@]}"; do
        mv "$staging/start/assets/$folder" "$staging/scenes/assets/Images/"
    done
    cp "$(game_font)" "$staging/start/fonts/game-font.ttf"
    pack "$staging/start" yonkai-start assets fonts
    pack "$staging/scenes" yonkai-scenes assets
}

# The browser keeps each package in its storage after the first visit, so a
# phone downloads the game's data once, not at every start.
pack() {
    local from=$1 name=$2
    shift 2
    local packager
    packager="$(em-config EMSCRIPTEN_ROOT)/tools/file_packager.py"
    (cd "$from" && python3 "$packager" "$game_build/$name.data" --preload "$@" \
        --use-preload-cache --js-output="$game_build/$name.js" >"$deps/pack.log" 2>&1) ||
        { cat "$deps/pack.log" >&2; log "packing the game's data failed"; exit 1; }
}

assemble_page() {
    rm -rf "$page.tmp" && mkdir -p "$page.tmp"
    cp "$game_build/index.html" "$game_build/yonkai.js" "$game_build/yonkai.wasm" \
        "$game_build"/yonkai-{start,scenes}.{data,js} "$page.tmp/"
    rm -rf "$page" && mv "$page.tmp" "$page"
    local file
    for file in "$page"/*; do
        printf 'web: %-16s %9d bytes, %9d gzipped\n' "$(basename "$file")" \
            "$(stat -c %s "$file")" "$(gzip -9 -c "$file" | wc -c)" >&2
    done
}

install_packages
build_libraries
build_game
pack_data
assemble_page
log "the page is in ${page#"$root/"}/: serve it with python3 -m http.server in that folder"
