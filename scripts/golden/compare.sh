#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Records a golden set from BUILD_DIR and compares it byte for byte with a base: a recorded
# set (a folder), or a git revision, which is built in a temporary worktree and recorded.
# Usage: compare.sh BUILD_DIR BASE_DIR|REV
# Exit 0 when identical, 1 when anything differs, 2 when it cannot run.
set -euo pipefail

if [ $# -ne 2 ]; then
  echo "usage: $0 BUILD_DIR BASE_DIR|REV" >&2
  exit 2
fi
here="$(cd "$(dirname "$0")" && pwd)"
new="$(mktemp -d)"
base="$2"
if [ ! -d "$base" ]; then
  # A revision: build it beside this tree, so the base needs no stored pictures.
  rev="$(git -C "$here" rev-parse --verify --quiet "$2^{commit}")" || {
    echo "$0: $2 is neither a golden set nor a revision" >&2
    exit 2
  }
  tree="$new.base-tree"
  git -C "$here" worktree add --detach --quiet "$tree" "$rev"
  trap 'git -C "$here" worktree remove --force "$tree"' EXIT
  cmake -S "$tree" -B "$tree/build" -G Ninja >/dev/null
  cmake --build "$tree/build" --target pesten >/dev/null
  base="$new.base"
  "$here/record.sh" "$tree/build" "$base" || {
    echo "$0: recording the base failed" >&2
    exit 2
  }
fi

if ! "$here/record.sh" "$1" "$new"; then
  rm -rf "$new"
  echo "$0: recording failed" >&2
  exit 2
fi

if diff -rq "$base" "$new" >"$new.diff"; then
  rm -rf "$new" "$new.diff"
  echo "golden: identical"
  exit 0
fi
echo "golden: different"
cat "$new.diff"
rm -f "$new.diff"
# Kept so the differing pictures and dumps can be looked at.
echo "golden: this recording is kept in $new"
exit 1
