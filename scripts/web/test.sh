#!/bin/bash
# `make test`'s browser part: builds the web page and plays it in headless Chromium against the
# desktop build in BUILD_DIR. Skipped, with a note, where Debian's emscripten cannot be installed.
set -euo pipefail
HERE=$(cd "$(dirname "$0")" && pwd)
SRC=$(cd "$HERE/../.." && pwd)
BUILD=$(cd "${1:-$SRC/build}" && pwd)
missing=""
for p in emscripten chromium; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
  if [ "$(id -u)" != 0 ] || ! apt-cache policy emscripten | grep -q 'Candidate: [0-9]'; then
    echo "web: skipped (cannot install:$missing)"
    exit 0
  fi
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $missing > /dev/null
fi
"$HERE/build.sh" "$SRC/build-web"
python3 "$SRC/tests/web/web_test.py" "$SRC/build-web" "$BUILD/pesten" "$BUILD/web-test"
