#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# After a marked text is added or changed: po/pesten.pot extracted anew, and every language's
# catalogue brought up to it; then write the new entries' translations in po/<code>.po.
# Usage: update.sh [SOURCE_DIR]
set -eu
src="${1:-$(cd "$(dirname "$0")/../.." && pwd)}"
"$(dirname "$0")/extract.sh" "$src" >"$src/po/pesten.pot"
for po in "$src"/po/*.po; do
  [ -e "$po" ] || continue
  msgmerge --quiet --update --backup=none --no-fuzzy-matching "$po" "$src/po/pesten.pot"
done
