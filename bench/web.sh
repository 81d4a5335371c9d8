#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The browser page in Debian's headless Chromium (bench/web_bench.py), built by `make web`:
#   - the bytes a first visit transfers, the service worker's precache included, as the server
#     sent them (brotli where the browser takes it);
#   - the first drawn frame after navigation from a warm cache (the worker's, with the wasm's
#     compiled code cached), the median and the worst of several loads;
#   - the CPU of the main menu and of a still table beside an empty page's, at 360x640 and
#     1280x720, as a share of one core for every Chromium process together.
#
#   bench/web.sh [SITE_DIR]      (default: build-web/site)
set -eu
HERE=$(cd "$(dirname "$0")" && pwd)
SITE=${1:-$HERE/../build-web/site}
[ -f "$SITE/index.html" ] || { echo "bench: $SITE is missing; run make web first" >&2; exit 1; }
exec python3 "$HERE/web_bench.py" "$SITE"
