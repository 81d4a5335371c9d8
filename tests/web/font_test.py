#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The page's fonts are subsets: every character in the game's own texts (the string literals
in src/, their \\u escapes included) must be in each of them, or the page would draw a box.

usage: font_test.py FONT_DIR SRC_DIR   (Debian's python3, with python3-fonttools)
"""
import os
import re
import sys

from fontTools.ttLib import TTFont

FONT_DIR, SRC = sys.argv[1:3]
# A string literal (group 1), or a comment or a character literal, which are skipped.
TOKEN = re.compile(r'"((?:[^"\\\n]|\\.)*)"|//[^\n]*|/\*.*?\*/|\'(?:[^\'\\\n]|\\.)*\'', re.S)
ESCAPE = re.compile(r"\\u([0-9a-fA-F]{4})|\\U([0-9a-fA-F]{8})")


def characters(text):
    """The characters of a C++ source's string literals."""
    found = set()
    for m in TOKEN.finditer(text):
        if m.group(1):
            lit = ESCAPE.sub(lambda e: chr(int(e.group(1) or e.group(2), 16)), m.group(1))
            found.update(c for c in lit if ord(c) >= 0x20)
    return found


def main():
    used = {}
    for folder, _, files in os.walk(SRC):
        for name in files:
            if name.endswith((".cpp", ".h")):
                path = os.path.join(folder, name)
                for c in characters(open(path, encoding="utf-8").read()):
                    used.setdefault(c, path)
    failures = 0
    for font in sorted(os.listdir(FONT_DIR)):
        cmap = TTFont(os.path.join(FONT_DIR, font)).getBestCmap()
        for c, path in sorted(used.items()):
            if ord(c) not in cmap:
                print("FAIL: %s has no U+%04X (%s), which %s draws" % (font, ord(c), c, path))
                failures += 1
    print("%d characters of the game's texts, %d failure(s)" % (len(used), failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
