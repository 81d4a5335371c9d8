#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The formatting and licence-line checks, then clang-tidy over src/ and every header alone
# (scripts/tidy.py, which checks again only the files that changed). Each fails on a finding,
# and so does a machine without clang-tidy: a lint that skips would pass what it never saw.
# Usage: lint.sh BUILD_DIR [JOBS]   (BUILD_DIR holds compile_commands.json)
set -e
cd "$(dirname "$0")/.."
build=${1:-build}
jobs=${2:-$(nproc)}

git ls-files 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' 'bench/*.cpp' |
  xargs clang-format --dry-run -Werror
echo "lint: formatting clean"
./scripts/license_headers.sh --check

tidy=$(command -v clang-tidy || command -v clang-tidy-14 || true)
if [ -z "$tidy" ]; then
  echo "lint: clang-tidy is not installed (scripts/install-deps.sh installs it)" >&2
  exit 1
fi
if ! python3 scripts/tidy.py "$build" "$jobs" "$tidy"; then
  grep -A3 "error:" "$build/clang-tidy.log" >&2 || cat "$build/clang-tidy.log" >&2
  echo "lint: clang-tidy found faults (whole log: $build/clang-tidy.log)" >&2
  exit 1
fi
echo "lint: clang-tidy clean"
