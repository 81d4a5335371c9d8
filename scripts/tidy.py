#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""clang-tidy over every source file under src/ and every header alone, remembering the files
it found clean.

The headers are compiled alone in the build's header checks (PESTEN_HEADER_CHECKS), so one
that no source includes is seen too. A file is clean for good once clang-tidy passed it with
the same checks, the same version, the same way of running it and the same preprocessed text:
that text holds every header the file reaches, with its path and comments (for NOLINT), so a
changed header is checked again in each file that includes it. The clean marks are kept in
~/.cache/pesten-tidy, with the tree's own path taken out, so that another clone of the tree
shares them.

usage: tidy.py BUILD_DIR JOBS CLANG_TIDY     (BUILD_DIR holds compile_commands.json)
Exit 1 when clang-tidy finds a fault (its whole output goes to BUILD_DIR/clang-tidy.log).
"""
import hashlib
import json
import os
import shlex
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent


def cache_dir():
    """The folder of clean marks; None when it cannot be written (then every file is checked)."""
    base = os.environ.get("XDG_CACHE_HOME") or os.path.expanduser("~/.cache")
    path = Path(base) / "pesten-tidy"
    try:
        path.mkdir(parents=True, exist_ok=True)
        (path / ".probe").touch()
        return path
    except OSError:
        return None


def sources(build):
    entries = json.loads((build / "compile_commands.json").read_text())
    src = str(ROOT / "src") + "/"
    headers = str(build / "header_checks") + "/"
    return [e for e in entries if e["file"].startswith((src, headers))]


def key(entry, salt):
    """What decides clang-tidy's verdict on a file, without the tree's own path."""
    args = shlex.split(entry["command"])
    out = args.index("-o")
    # The same command, preprocessed by clang as clang-tidy parses it.
    pre = ["clang++"] + args[1:out] + args[out + 2 :] + ["-E", "-C", "-o", "-"]
    text = subprocess.run(
        pre, cwd=entry["directory"], capture_output=True, check=True
    ).stdout
    root = str(ROOT).encode()
    h = hashlib.sha256(salt)
    h.update(entry["command"].replace(str(ROOT), "@").encode())
    h.update(text.replace(root, b"@"))
    return h.hexdigest()


def main():
    build, jobs, tidy = Path(sys.argv[1]).resolve(), int(sys.argv[2]), sys.argv[3]
    version = subprocess.run([tidy, "--version"], capture_output=True).stdout
    # This script too: how it runs clang-tidy decides what passes.
    salt = version + (ROOT / ".clang-tidy").read_bytes() + Path(__file__).read_bytes()
    marks = cache_dir()

    def check(entry):
        try:
            mark = marks / key(entry, salt) if marks else None
        except (subprocess.CalledProcessError, OSError):
            mark = None  # no clang++, or it cannot preprocess the file: let clang-tidy say why
        if mark and mark.exists():
            return entry["file"], 0, "", True
        run = subprocess.run(
            [tidy, "-p", str(build), "-quiet", entry["file"]],
            capture_output=True,
            text=True,
        )
        if run.returncode == 0 and mark:
            mark.touch()
        return entry["file"], run.returncode, run.stdout + run.stderr, False

    files = sources(build)
    if not any("/header_checks/" in e["file"] for e in files):
        print(f"lint: {build} has no header checks; configure it with -DPESTEN_HEADER_CHECKS=ON",
              file=sys.stderr)
        return 1
    with ThreadPoolExecutor(max(1, jobs)) as pool:
        results = list(pool.map(check, files))
    failed = [r for r in results if r[1] != 0]
    with open(build / "clang-tidy.log", "w") as log:
        for name, code, output, _ in results:
            if output:
                log.write(f"== {name} (exit {code})\n{output}\n")
    remembered = sum(1 for r in results if r[3])
    print(f"lint: clang-tidy checked {len(results) - remembered} files, "
          f"{remembered} remembered clean")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
