#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the static wasm libraries the browser build links (SDL2, FreeType, SDL2_ttf, SDL2_image,
# SDL2_mixer) from Debian's source packages, at the versions the desktop build uses, and prints
# the folder that holds them. The folder is keyed by those versions, emscripten's and this
# script's, so that a second build finds it and builds nothing.
# Usage: build-libs.sh [CACHE_ROOT]   (default ~/.cache/pesten-web)
# emscripten's own ports download at build time: nothing here may ask for one (no -sUSE_SDL=2).
set -euo pipefail

HERE=$(cd "$(dirname "$0")" && pwd)
ROOT=${1:-${XDG_CACHE_HOME:-$HOME/.cache}/pesten-web}
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}      # emcc's JS passes need Debian's acorn
export EMSDK_PYTHON=${EMSDK_PYTHON:-/usr/bin/python3} # not a pyenv shim: emcc starts often

version() { dpkg-query -W -f='${Version}' "$1"; }
# Source package -> the binary package whose version the desktop build links.
SOURCES=(libsdl2:libsdl2-dev freetype:libfreetype-dev libsdl2-ttf:libsdl2-ttf-dev
         libsdl2-image:libsdl2-image-dev libsdl2-mixer:libsdl2-mixer-dev)
KEY="emscripten=$(version emscripten)"
WANTED=()
for pair in "${SOURCES[@]}"; do
  src=${pair%%:*} bin=${pair#*:}
  v=$(version "$bin")
  KEY="$KEY $src=$v"
  WANTED+=("$src=$v")
done
KEY="$KEY $(cat "$0" "$HERE/sdl2-check-results.cmake" | sha256sum | cut -c1-12)"
DIR=$ROOT/$(echo "$KEY" | sha256sum | cut -c1-16)
PREFIX=$DIR/prefix
if [ -f "$DIR/done" ]; then
  echo "$PREFIX"
  exit 0
fi

WORK=$DIR/work
rm -rf "$DIR"
mkdir -p "$PREFIX" "$WORK/src" "$WORK/logs" "$WORK/apt/empty" "$WORK/apt/lists/partial"
echo "$KEY" > "$DIR/key"
LOG=$WORK/logs

# A private apt configuration with a deb-src line: the machine's own lists stay as they are.
URL=$( (grep -h '^URIs:' /etc/apt/sources.list.d/*.sources 2>/dev/null | awk '{print $2}'
        grep -h '^deb ' /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null |
          awk '{print $2}') | grep -v security | grep -m1 debian || true)
[ -n "$URL" ] || { echo "build-libs: no Debian archive in /etc/apt" >&2; exit 1; }
echo "deb-src $URL bookworm main" > "$WORK/apt/sources.list"
APT=(-o Dir::Etc::sourcelist="$WORK/apt/sources.list" -o Dir::Etc::sourceparts="$WORK/apt/empty"
     -o Dir::State::Lists="$WORK/apt/lists")
apt-get "${APT[@]}" update > "$LOG/apt-update.log" 2>&1
(cd "$WORK/src" && apt-get "${APT[@]}" source --download-only "${WANTED[@]}") \
  > "$LOG/apt-source.log" 2>&1 || { echo "build-libs: see $LOG/apt-source.log" >&2; exit 1; }
# The upstream tarballs; Debian's patches serve its Linux build.
(cd "$WORK/src" && for f in *.orig.tar.*; do tar xf "$f"; done)

srcdir() { ls -d "$WORK"/src/"$1"-[0-9]*/ | head -1; }
build() {  # name source-folder cmake-options...
  local name=$1 src=$2
  shift 2
  # The toolchain looks for packages only in its own root unless the prefix is one too.
  emcmake cmake -S "$src" -B "$WORK/build/$name" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DBUILD_SHARED_LIBS=OFF -DCMAKE_INSTALL_PREFIX="$PREFIX" -DCMAKE_FIND_ROOT_PATH="$PREFIX" \
    -DCMAKE_PREFIX_PATH="$PREFIX" "$@" > "$LOG/$name-configure.log" 2>&1 &&
    cmake --build "$WORK/build/$name" -j "${JOBS:-6}" > "$LOG/$name-build.log" 2>&1 &&
    cmake --install "$WORK/build/$name" >> "$LOG/$name-build.log" 2>&1 ||
    { echo "build-libs: $name failed, see $LOG/$name-*.log" >&2; exit 1; }
}

build sdl2 "$(srcdir SDL2)" -C "$HERE/sdl2-check-results.cmake" \
  -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_TESTS=OFF
build freetype "$(srcdir freetype)" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON \
  -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
build sdl2_ttf "$(srcdir SDL2_ttf)" -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF \
  -DSDL2TTF_HARFBUZZ=OFF
# PNG through the bundled stb_image, SVG through nanosvg: no other image library needed.
off=()
for f in JPG GIF LBM PCX PNM QOI TGA XCF XPM XV AVIF JXL TIF WEBP; do off+=("-DSDL2IMAGE_$f=OFF"); done
build sdl2_image "$(srcdir SDL2_image)" -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_TESTS=OFF \
  -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_BACKEND_STB=ON \
  -DSDL2IMAGE_BMP=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_SVG=ON "${off[@]}"
# The game's sounds are synthesized chunks: no decoders.
build sdl2_mixer "$(srcdir SDL2_mixer)" -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF \
  -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF \
  -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS= \
  -DSDL2MIXER_WAVE=OFF

rm -rf "$WORK/build" "$WORK/src"/*/
touch "$DIR/done"
echo "$PREFIX"
