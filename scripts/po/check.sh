#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when po/pesten.pot is not what the source's markers extract, or when a language's
# catalogue lacks a text of it, leaves one untranslated or fuzzy, or does not compile.
# Usage: check.sh SOURCE_DIR
set -eu
src="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
status=0

"$(dirname "$0")/extract.sh" "$src" >"$work/pesten.pot"
if ! diff -u "$src/po/pesten.pot" "$work/pesten.pot" >"$work/pot.diff"; then
  echo "po/pesten.pot is out of date with the source: run scripts/po/update.sh" >&2
  head -40 "$work/pot.diff" >&2
  status=1
fi

for po in "$src"/po/*.po; do
  name="po/$(basename "$po")"
  if ! msgfmt --check --output-file=/dev/null "$po"; then
    echo "$name does not compile" >&2
    status=1
  fi
  # Every text of the template has its entry.
  if ! msgcmp "$po" "$work/pesten.pot" 2>"$work/missing.txt"; then
    echo "$name lacks texts of the source:" >&2
    cat "$work/missing.txt" >&2
    status=1
  fi
  untranslated="$(msgattrib --untranslated --no-obsolete "$po")"
  if [ -n "$untranslated" ]; then
    echo "$name leaves texts untranslated:" >&2
    echo "$untranslated" | grep '^msgid' >&2 || true
    status=1
  fi
  fuzzy="$(msgattrib --only-fuzzy --no-obsolete "$po")"
  if [ -n "$fuzzy" ]; then
    echo "$name has fuzzy entries:" >&2
    echo "$fuzzy" | grep '^msgid' >&2 || true
    status=1
  fi
done
exit $status
