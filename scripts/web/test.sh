#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# `make test`'s browser part: builds the web page and plays it in headless Chromium against the
# desktop build in BUILD_DIR. Skipped, with a note, where Debian's emscripten cannot be installed.
set -euo pipefail
HERE=$(cd "$(dirname "$0")" && pwd)
SRC=$(cd "$HERE/../.." && pwd)
BUILD=$(cd "${1:-$SRC/build}" && pwd)
missing=""
for p in emscripten chromium python3-fonttools librsvg2-bin brotli; do
  [ "$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null)" = "install ok installed" ] || missing="$missing $p"
done
if [ -n "$missing" ]; then
  # The policy is read whole: `grep -q` stops at the first match, and under pipefail the
  # broken pipe it left apt-cache made every machine without emscripten skip the test.
  candidate() { [[ $(apt-cache policy emscripten 2>/dev/null || true) == *"Candidate: "[0-9]* ]]; }
  # Installed as root, through sudo where it needs no password, or not at all.
  as_root=""
  if [ "$(id -u)" != 0 ]; then
    if command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then as_root=sudo; else as_root=none; fi
  fi
  # A machine whose package lists were never fetched knows no candidate yet.
  if [ "$as_root" != none ] && ! candidate; then $as_root apt-get update -qq || true; fi
  if [ "$as_root" = none ] || ! candidate; then
    echo "web: skipped (cannot install:$missing)"
    exit 0
  fi
  $as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $missing > /dev/null
fi
"$HERE/build.sh" "$SRC/build-web"
# Each runs, whichever fails before it.
status=0
/usr/bin/python3 "$SRC/tests/web/font_test.py" "$SRC/build-web/fonts-subset" "$SRC/src" || status=1
python3 "$SRC/tests/web/web_test.py" "$SRC/build-web/site" "$BUILD/pesten" "$BUILD/web-test" || status=1
python3 "$SRC/tests/web/app_test.py" "$SRC/build-web/site" "$BUILD/web-app-test" || status=1
exit $status
