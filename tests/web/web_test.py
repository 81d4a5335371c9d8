#!/usr/bin/env python3
"""The browser build in Debian's headless Chromium (WebGL through SwiftShader), against the
desktop build playing the same replay with the same seed.

usage: web_test.py WEB_DIR PESTEN_BINARY SCRATCH_DIR
Python's standard library only: a small server on 127.0.0.1 serves the page and takes the
files the page sends back (PUT /upload/NAME); Chromium runs in real time under the DevTools
protocol (cdp.py), which reads the page's console and closes the browser once the page says
that its run is over.
"""
import http.server
import json
import os
import shutil
import struct
import subprocess
import sys
import threading
import time
import urllib.parse
import zlib

import cdp
import touch_checks

WEB_DIR, PESTEN, SCRATCH = sys.argv[1:4]
SEED = 7
# The autoplayer goes through the menus into a quick match and plays it; the shots are the
# main menu and the table in the middle of the deal.
REPLAY = "20 shot menu.png\n400 shot table.png\n700 shot late.png\n"
SHOTS = ["menu.png", "table.png", "late.png"]
SIZES = [(360, 640), (1280, 720)]
failures = []


def fail(text):
    print("FAIL: " + text)
    failures.append(text)


class Server(http.server.ThreadingHTTPServer):
    upload_dir = SCRATCH


class Handler(http.server.SimpleHTTPRequestHandler):
    def __init__(self, *args, **kwargs):
        super().__init__(*args, directory=WEB_DIR, **kwargs)

    def do_PUT(self):
        name = os.path.basename(urllib.parse.unquote(self.path))
        data = self.rfile.read(int(self.headers.get("Content-Length", 0)))
        with open(os.path.join(self.server.upload_dir, name), "wb") as f:
            f.write(data)
        self.send_response(204)
        self.end_headers()

    def log_message(self, *args):
        pass


def run_page(server, query, size, profile, out_dir, timeout=180):
    """Loads the page; returns its console messages, (level, text), once it says the run is over."""
    os.makedirs(out_dir, exist_ok=True)
    server.upload_dir = out_dir
    url = "http://127.0.0.1:%d/index.html?%s" % (server.server_port, urllib.parse.urlencode(query))
    with cdp.Browser(profile, os.path.join(out_dir, "chromium.log")) as browser:
        page = browser.new_page(*size)
        page.navigate(url)
        over = page.wait_for_log("pesten: run over", timeout) is not None
        # The write-back to the browser's storage may finish after the last frame.
        if over:
            deadline = time.time() + 10
            while time.time() < deadline and page.evaluate("!!Module.pestenSaving"):
                time.sleep(0.1)
        messages = list(page.messages)
    if not over:
        fail("the page at %s did not finish its run:\n  %s"
             % (url, "\n  ".join(t for _, t in messages[-10:])))
    return messages


def console_errors(messages):
    """Errors and warnings, the browser's own (WebGL's...) too; deprecation notes are left
    out, as in touch_checks.problems."""
    return [t for level, t in messages
            if level in ("error", "warning") and not t.startswith("deprecation:")]


def read_png(path):
    """(width, height, rows of RGBA bytes) of an 8-bit RGB or RGBA PNG, not interlaced."""
    data = open(path, "rb").read()
    pos, idat, w = 8, b"", 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            w, h, depth, color = struct.unpack(">IIBB", body[:10])
            assert depth == 8 and color in (2, 6) and body[12] == 0, path
            channels = 4 if color == 6 else 3
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride = w * channels
    rows, prev = [], bytearray(stride)
    for y in range(h):
        f = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b = prev[i]
            c = prev[i - channels] if i >= channels else 0
            if f == 1:
                line[i] = (line[i] + a) & 255
            elif f == 2:
                line[i] = (line[i] + b) & 255
            elif f == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(bytes(line) if channels == 4 else
                    b"".join(bytes(line[i:i + 3]) + b"\xff" for i in range(0, stride, 3)))
        prev = line
    return w, h, rows


def compare_png(web, desktop):
    """An error text, or None when the two pictures agree within the renderers' rounding."""
    if not os.path.exists(web):
        return "the page wrote no " + os.path.basename(web)
    (w1, h1, a), (w2, h2, b) = read_png(web), read_png(desktop)
    if (w1, h1) != (w2, h2):
        return "%s is %dx%d, the desktop's %dx%d" % (web, w1, h1, w2, h2)
    off = 0
    for ra, rb in zip(a, b):
        for i in range(0, len(ra), 4):
            if max(abs(ra[i + k] - rb[i + k]) for k in range(3)) > 40:
                off += 1
    share = off / (w1 * h1)
    # GL and the desktop's renderer round edges a little differently; a wrong picture
    # differs in far more pixels than that.
    if share > 0.01:
        return "%s differs from the desktop's in %.2f%% of its pixels" % (web, 100 * share)
    return None


def desktop_run(size, out_dir, data_dir, args=None):
    """The desktop build headless, as the page runs: by default the replay with the seed."""
    os.makedirs(out_dir, exist_ok=True)
    if args is None:
        with open(os.path.join(out_dir, "replay.txt"), "w") as f:
            f.write(REPLAY)
        args = ["--autoplay", "--seed", str(SEED), "--replay", "replay.txt"]
    env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
    subprocess.run([PESTEN, "--headless", "--platform", "web", "--size", "%dx%d" % size,
                    "--data-dir", data_dir, "--dump-state", "state.json"] + args,
                   cwd=out_dir, env=env, check=True)


def check_deal_by_number(server):
    """index.html?deal=N deals N: the deal the desktop deals by that number, card for card."""
    deal, frames, size = 483920, 30, (800, 600)
    desk_dir, web_dir = os.path.join(SCRATCH, "desk-deal"), os.path.join(SCRATCH, "web-deal")
    desktop_run(size, desk_dir, os.path.join(desk_dir, "data"),
                ["--deal", str(deal), "--seed", str(SEED), "--frames", str(frames)])
    # The seed picks the computer players' names, which the deal's number does not.
    run_page(server, {"deal": deal, "seed": SEED, "frames": frames, "size": "%dx%d" % size,
                      "dump-state": "state.json", "upload": "1"},
             size, os.path.join(SCRATCH, "profile-deal"), web_dir)
    try:
        state = json.load(open(os.path.join(web_dir, "state.json")))
    except (OSError, ValueError) as e:
        fail("no state from the page with ?deal=%d: %s" % (deal, e))
        return
    number = state.get("gameplay", {}).get("deal_number")
    if number != str(deal):  # written as text, as a long seed would not fit a double
        fail("the page with ?deal=%d dealt deal %r" % (deal, number))
    elif state != json.load(open(os.path.join(desk_dir, "state.json"))):
        fail("the page's deal %d differs from the desktop's" % deal)


def main():
    shutil.rmtree(SCRATCH, ignore_errors=True)
    os.makedirs(SCRATCH)
    server = Server(("127.0.0.1", 0), Handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    try:
        for size in SIZES:
            tag = "%dx%d" % size
            web_dir, desk_dir = os.path.join(SCRATCH, "web-" + tag), os.path.join(SCRATCH, "desk-" + tag)
            desktop_run(size, desk_dir, os.path.join(desk_dir, "data"))
            lines = run_page(server, {"seed": SEED, "size": tag, "autoplay": "", "replay": REPLAY,
                                      "dump-state": "state.json", "upload": "1"},
                             size, os.path.join(SCRATCH, "profile-" + tag), web_dir)
            for e in console_errors(lines):
                fail("console error or warning at %s: %s" % (tag, e))
            try:
                web_state = json.load(open(os.path.join(web_dir, "state.json")))
                if web_state != json.load(open(os.path.join(desk_dir, "state.json"))):
                    fail("the page's final state at %s differs from the desktop's" % tag)
            except (OSError, ValueError) as e:
                fail("no final state from the page at %s: %s" % (tag, e))
            for shot in SHOTS:
                error = compare_png(os.path.join(web_dir, shot), os.path.join(desk_dir, shot))
                if error:
                    fail(error)

        # A deal saved in the browser's storage is there again after a reload.
        profile = os.path.join(SCRATCH, "profile-resume")
        run_page(server, {"seed": SEED, "match": "quick", "autoplay": "", "frames": 600},
                 (800, 600), profile, os.path.join(SCRATCH, "resume-1"))
        lines = run_page(server, {"frames": 20, "dump-state": "state.json", "upload": "1"},
                         (800, 600), profile, os.path.join(SCRATCH, "resume-2"))
        try:
            state = json.load(open(os.path.join(SCRATCH, "resume-2", "state.json")))
            message = state.get("gameplay", {}).get("message_text")
            if message != "Game loaded...":
                fail('a reload shows %r, not "Game loaded..."' % message)
        except (OSError, ValueError) as e:
            fail("no state after the reload: %s" % e)
        check_deal_by_number(server)

        # As on a phone: touch only, and the audio only after a gesture.
        url = "http://127.0.0.1:%d/index.html" % server.server_port
        for check in (touch_checks.check_touch_deal, touch_checks.check_refused_audio,
                      touch_checks.check_storage_refused):
            for text in check(url, SCRATCH):
                fail(text)
    finally:
        server.shutdown()
    print("%d failure(s)" % len(failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
