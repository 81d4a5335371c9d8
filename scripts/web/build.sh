#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# `make web`: the game for a browser in build-web/ (index.html, .js, .wasm, .data with the assets),
# and build-web/site/, the folder to publish (site.py). The libraries are built once into a cache
# folder keyed by their versions (build-libs.sh).
# Usage: build.sh [OUTDIR]   Needs Debian's emscripten, fonttools (the fonts' subsets), librsvg
# (the icons) and brotli (installed when missing, as root).
set -euo pipefail
HERE=$(cd "$(dirname "$0")" && pwd)
SRC=$(cd "$HERE/../.." && pwd)
OUT=${1:-$SRC/build-web}
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
export EMSDK_PYTHON=${EMSDK_PYTHON:-/usr/bin/python3}

missing=""
for p in emscripten python3-fonttools librsvg2-bin brotli; do
  [ "$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null)" = "install ok installed" ] || missing="$missing $p"
done
if [ -n "$missing" ]; then
  [ "$(id -u)" = 0 ] || { echo "web: please install Debian's$missing" >&2; exit 1; }
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $missing > /dev/null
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
/usr/bin/python3 "$HERE/site.py" "$OUT" "$OUT/site"
