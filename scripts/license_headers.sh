#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The SPDX licence line at the top of every source file, in the comment style of its kind
# (after a #! line, after an HTML doctype).
# Usage: license_headers.sh --check   list the files without it, exit 1 if any
#        license_headers.sh --fix     add it where it is missing
set -e
cd "$(dirname "$0")/.."
id="SPDX-License-Identifier: GPL-3.0-or-later"
case "$1" in
  --check | --fix) mode=$1 ;;
  *)
    echo "usage: license_headers.sh --check|--fix" >&2
    exit 2
    ;;
esac

# The line a file of this kind carries; nothing for a file that is no source (data, art).
line_for() {
  case "$1" in
    *.cpp | *.h | *.js) echo "// $id" ;;
    *.sh | *.py | *.cmake | */CMakeLists.txt | CMakeLists.txt | Makefile) echo "# $id" ;;
    *.html) echo "<!-- $id -->" ;;
  esac
}

# Tracked files and new ones not yet added, under the source folders.
files=$(git ls-files --cached --others --exclude-standard -- src tests bench scripts cmake \
  CMakeLists.txt Makefile)
missing=0
for f in $files; do
  [ -f "$f" ] || continue
  want=$(line_for "$f")
  [ -n "$want" ] || continue
  # Within the first three lines: a #! line or a doctype may come first.
  head -n 3 "$f" | grep -qxF "$want" && continue
  if [ "$mode" = --check ]; then
    echo "$f: no '$want' line" >&2
    missing=1
    continue
  fi
  first=$(head -n 1 "$f")
  case "$first" in
    '#!'* | '<!doctype'* | '<!DOCTYPE'*) { echo "$first"; echo "$want"; tail -n +2 "$f"; } >"$f.spdx" ;;
    *) { echo "$want"; cat "$f"; } >"$f.spdx" ;;
  esac
  # Keep the file's mode (executable scripts stay executable).
  chmod --reference="$f" "$f.spdx"
  mv "$f.spdx" "$f"
  echo "added: $f"
done
if [ "$missing" = 1 ]; then
  echo "license headers: missing; scripts/license_headers.sh --fix adds them" >&2
  exit 1
fi
[ "$mode" = --check ] && echo "license headers: every source file has one"
exit 0
