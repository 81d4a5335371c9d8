#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the texts marked in the source (tr, N_, trp, trn; see src/core/translate.h) as a
# catalogue template to standard output, the same bytes for the same source.
# Usage: extract.sh SOURCE_DIR
set -eu
cd "$1"
files="$(find src -name '*.cpp' -o -name '*.h' | LC_ALL=C sort)"
# shellcheck disable=SC2086  # one word a file
xgettext --language=C++ --from-code=UTF-8 --keyword= --keyword=tr --keyword=N_ \
  --keyword=trp:1c,2 --keyword=trn:1,2 --add-comments=TRANSLATORS: --add-location=file \
  --package-name=pesten --msgid-bugs-address="the Pesten developers" --output=- $files |
  # The template's creation time would make every extraction differ.
  sed '/^"POT-Creation-Date: /d'
