#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Compares a golden recording with a base when the state dumps only gained keys.

Usage: compare_added.py BASE_DIR NEW_DIR OBJECT.KEY...

Every file but the state dumps is byte for byte the base's. In each state dump the listed keys
of the named objects are present wherever their object is, and with their entries cut from the
text the dump is byte for byte the base's: every other key, its value and its place are kept.
Exit 0 when so, 1 when anything differs.
"""
import difflib
import os
import re
import sys


def files_under(root):
    found = set()
    for folder, _, names in os.walk(root):
        for name in names:
            found.add(os.path.relpath(os.path.join(folder, name), root))
    return found


def indent(line):
    return len(line) - len(line.lstrip(" "))


def cut_keys(text, added, where, problems):
    """The dump's text without the entries of `added` ({object: {key}}), as its writer would
    have written it without them (indent 2: an object's keys are at indent 4)."""
    lines = text.split("\n")
    out, obj, seen = [], None, set()
    i = 0
    while i < len(lines):
        line = lines[i]
        opened = re.match(r'^  "([^"]+)": \{$', line)
        if opened:
            obj = opened.group(1)
        elif re.match(r"^  \},?$", line):
            if obj in added:
                for key in sorted(added[obj] - seen):
                    problems.append("%s: %s.%s is missing" % (where, obj, key))
            obj, seen = None, set()
        entry = re.match(r'^    "([^"]+)": ', line) if obj else None
        if entry and entry.group(1) in added.get(obj, ()):
            seen.add(entry.group(1))
            end = i
            if line.endswith("{") or line.endswith("["):
                end = i + 1
                while indent(lines[end]) > 4:
                    end += 1
            if not lines[end].endswith(","):
                out[-1] = out[-1].rstrip(",")  # the object's last entry was cut
            i = end + 1
            continue
        out.append(line)
        i += 1
    return "\n".join(out)


def main():
    if len(sys.argv) < 3:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    base, new = sys.argv[1], sys.argv[2]
    added = {}
    for arg in sys.argv[3:]:
        obj, _, key = arg.partition(".")
        added.setdefault(obj, set()).add(key)

    problems = []
    base_files, new_files = files_under(base), files_under(new)
    for f in sorted(base_files ^ new_files):
        problems.append("%s: only in %s" % (f, base if f in base_files else new))
    dumps = 0
    for f in sorted(base_files & new_files):
        with open(os.path.join(base, f), "rb") as b, open(os.path.join(new, f), "rb") as n:
            old_bytes, new_bytes = b.read(), n.read()
        if os.path.basename(f) != "state.json":
            if old_bytes != new_bytes:
                problems.append("%s: differs" % f)
            continue
        dumps += 1
        cut = cut_keys(new_bytes.decode("utf-8"), added, f, problems)
        old = old_bytes.decode("utf-8")
        if cut != old:
            diff = difflib.unified_diff(old.split("\n"), cut.split("\n"), "base/" + f,
                                        "new/" + f + " less the added keys", lineterm="", n=1)
            problems.append("%s: differs besides the added keys\n%s" % (f, "\n".join(diff)))

    for p in problems:
        print(p)
    if problems:
        print("golden: different")
        return 1
    print("golden: %d other files identical; %d state dumps identical but for %d added keys" %
          (len(base_files) - dumps, dumps, sum(len(k) for k in added.values())))
    return 0


if __name__ == "__main__":
    sys.exit(main())
