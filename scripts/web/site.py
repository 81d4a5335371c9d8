#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""`make web`'s last step: build-web/site/, the folder to publish, holding only what is served.

usage: site.py BUILD_WEB_DIR SITE_DIR
The page, its script, wasm and data from the emscripten build; the icons rasterized from our
own art; the manifest; the service worker, whose cache is named after a hash of everything it
keeps; and beside each compressible file its .br and .gz, for a server to send as they are.
"""
import gzip
import hashlib
import json
import os
import shutil
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
SRC = os.path.dirname(os.path.dirname(HERE))
WEB_SRC = os.path.join(SRC, "src", "run", "web")
ICONS = os.path.join(SRC, "assets", "icon")
# The page's own background, the main menu's green: the manifest's splash and the bar's colour.
BACKGROUND = "1f7a3c"
BUILT = ["index.html", "index.js", "index.wasm", "index.data"]
# (file, source svg, size): the favicon, the home-screen icons and the maskable ones.
ICON_FILES = [("icon-192.png", "pesten.svg", 192), ("icon-512.png", "pesten.svg", 512),
              ("icon-maskable-192.png", "pesten-maskable.svg", 192),
              ("icon-maskable-512.png", "pesten-maskable.svg", 512)]
COMPRESSED = (".html", ".js", ".wasm", ".data", ".webmanifest", ".svg")


def run(*cmd):
    subprocess.run(cmd, check=True)


def main():
    build, site = sys.argv[1:3]
    shutil.rmtree(site, ignore_errors=True)
    os.makedirs(site)
    for name in BUILT:
        shutil.copyfile(os.path.join(build, name), os.path.join(site, name))
    # The loading bar counts the wasm's bytes against its whole size.
    page = os.path.join(site, "index.html")
    with open(page) as f:
        wasm_bytes = os.path.getsize(os.path.join(build, "index.wasm"))
        text = f.read().replace("@WASM_BYTES@", str(wasm_bytes))
    text = text.replace("@BACKGROUND@", BACKGROUND)
    with open(page, "w") as f:
        f.write(text)
    shutil.copyfile(os.path.join(ICONS, "pesten.svg"), os.path.join(site, "icon.svg"))
    for name, svg, size in ICON_FILES:
        run("rsvg-convert", "-w", str(size), "-h", str(size), os.path.join(ICONS, svg),
            "-o", os.path.join(site, name))
    with open(os.path.join(WEB_SRC, "manifest.webmanifest")) as f:
        manifest = f.read().replace("@BACKGROUND@", BACKGROUND)
    json.loads(manifest)  # a broken manifest stops the build, not the install prompt
    with open(os.path.join(site, "manifest.webmanifest"), "w") as f:
        f.write(manifest)

    # What the page itself asks for, in its order; the larger icons are for installing, online.
    kept = BUILT + ["manifest.webmanifest", "icon.svg", "icon-192.png"]
    digest = hashlib.sha256()
    for name in sorted(os.listdir(site)):
        digest.update(name.encode() + b"\0")
        with open(os.path.join(site, name), "rb") as f:
            digest.update(f.read())
    with open(os.path.join(WEB_SRC, "sw.js")) as f:
        worker = f.read().replace("@VERSION@", digest.hexdigest()[:16])
    worker = worker.replace("@FILES@", json.dumps(kept))
    with open(os.path.join(site, "sw.js"), "w") as f:
        f.write(worker)

    for name in sorted(os.listdir(site)):
        if not name.endswith(COMPRESSED):
            continue
        path = os.path.join(site, name)
        with open(path, "rb") as f:
            data = f.read()
        with open(path + ".gz", "wb") as f:
            f.write(gzip.compress(data, 9, mtime=0))
        run("brotli", "-q", "11", "-f", "-o", path + ".br", path)
    print("web: %s" % site)


if __name__ == "__main__":
    main()
