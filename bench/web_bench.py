#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The page's weight, its start from a warm cache, and its CPU when idle (see bench/web.sh)."""
import os
import statistics
import sys
import tempfile
import threading
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "tests", "web"))
sys.path.insert(0, os.path.join(ROOT, "scripts", "web"))
import cdp  # noqa: E402
import serve  # noqa: E402

SITE = sys.argv[1]
WARM_UP, WARM_LOADS = 2, 7
SIZES = [(360, 640), (1280, 720)]
SETTLE, SPAN = 12.0, 6.0  # seconds to let the page settle (the deal dealt), then measured


def first_frame_ms(page, start):
    line = page.wait_for_log("pesten: first frame", 60, start)
    if line is None:
        raise SystemExit("bench: the page drew no frame")
    return int(line.split()[-2])


def process_tree_ticks(pid):
    """User and system clock ticks of a process and all its descendants."""
    children = {}
    for entry in os.listdir("/proc"):
        if entry.isdigit():
            try:
                fields = open("/proc/%s/stat" % entry).read().rsplit(")", 1)[1].split()
            except OSError:
                continue
            children.setdefault(int(fields[1]), []).append(int(entry))
    total, todo = 0, [pid]
    while todo:
        p = todo.pop()
        try:
            fields = open("/proc/%d/stat" % p).read().rsplit(")", 1)[1].split()
            total += int(fields[11]) + int(fields[12])
        except OSError:
            pass
        todo += children.get(p, [])
    return total


def cpu_share(browser):
    time.sleep(SETTLE)
    t0, c0 = time.time(), process_tree_ticks(browser.process.pid)
    time.sleep(SPAN)
    c1, t1 = process_tree_ticks(browser.process.pid), time.time()
    return (c1 - c0) / os.sysconf("SC_CLK_TCK") / (t1 - t0)


def main():
    server = serve.SiteServer(SITE)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    base = "http://127.0.0.1:%d/" % server.server_port
    with tempfile.TemporaryDirectory() as scratch:
        with cdp.Browser(os.path.join(scratch, "profile"), os.path.join(scratch, "load.log")) as b:
            page = b.new_page(360, 640)
            page.navigate(base + "index.html")
            cold = first_frame_ms(page, 0)
            # The worker installs after the page's load; its precache is part of a first visit.
            page.evaluate("navigator.serviceWorker.ready.then(() => true)")
            time.sleep(1.0)
            with server.lock:
                sent = list(server.sent)
            total = sum(n for _, _, n in sent)
            print("transfer, first visit: %d bytes (%.0f kB): %s" % (total, total / 1000, ", ".join(
                "%s%s %d" % (f, " (%s)" % e if e else "", n) for f, e, n in sent)))
            print("first frame, cold: %d ms" % cold)
            # The browser keeps the wasm's compiled code once it has compiled it fully, after
            # a load or two: a player who has played before starts from that.
            warm = []
            for i in range(WARM_UP + WARM_LOADS):
                time.sleep(1.0)
                start = len(page.messages)
                page.navigate(base + "index.html")
                ms = first_frame_ms(page, start)
                if i >= WARM_UP:
                    warm.append(ms)
            print("first frame, warm: median %d ms, worst %d ms (%s)"
                  % (statistics.median(warm), max(warm), " ".join(map(str, warm))))
        for w, h in SIZES:
            for name, query in (("empty page", None), ("main menu", ""),
                                ("still table", "?match=quick&seed=7")):
                profile = os.path.join(scratch, "cpu-%d-%s" % (w, name.replace(" ", "-")))
                with cdp.Browser(profile, profile + ".log") as b:
                    page = b.new_page(w, h)
                    page.navigate("about:blank" if query is None else base + "index.html" + query)
                    if query is not None:
                        first_frame_ms(page, 0)
                    share = cpu_share(b)
                print("CPU %dx%d %-11s %5.1f%% of a core" % (w, h, name, 100 * share))
    server.shutdown()


if __name__ == "__main__":
    main()
