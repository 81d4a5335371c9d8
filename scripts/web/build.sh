#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# `make web`: the game for a browser in build-web/ (index.html, .js, .wasm, .data with the assets).
# The libraries are built once into a cache folder keyed by their versions (build-libs.sh).
# Usage: build.sh [OUTDIR]   Needs Debian's emscripten (installed when missing, as root).
set -euo pipefail
HERE=$(cd "$(dirname "$0")" && pwd)
SRC=$(cd "$HERE/../.." && pwd)
OUT=${1:-$SRC/build-web}
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
export EMSDK_PYTHON=${EMSDK_PYTHON:-/usr/bin/python3}

if ! command -v emcmake > /dev/null; then
  [ "$(id -u)" = 0 ] || { echo "web: please install Debian's emscripten package" >&2; exit 1; }
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq emscripten > /dev/null
fi
PREFIX=$("$HERE/build-libs.sh")
# The build folder knows its prefix; a prefix at another key starts the folder afresh.
if [ -f "$OUT/CMakeCache.txt" ] && ! grep -q "CMAKE_PREFIX_PATH:UNINITIALIZED=$PREFIX\$" "$OUT/CMakeCache.txt"; then
  rm -rf "$OUT"
fi
mkdir -p "$OUT"
emcmake cmake -S "$SRC" -B "$OUT" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_FIND_ROOT_PATH="$PREFIX" -DCMAKE_PREFIX_PATH="$PREFIX" -DPESTEN_HEADER_CHECKS=OFF > "$OUT/configure.log" 2>&1 ||
  { cat "$OUT/configure.log" >&2; exit 1; }
cmake --build "$OUT" -j "${JOBS:-6}"
