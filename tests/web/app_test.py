#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The page as an installable, offline app, in Debian's headless Chromium (cdp.py), served as
`make serve-web` serves it (scripts/web/serve.py).

usage: app_test.py SITE_DIR SCRATCH_DIR
"""
import gzip
import json
import os
import shutil
import sys
import threading
import time
import urllib.request

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(HERE)), "scripts", "web"))
import cdp  # noqa: E402
import serve  # noqa: E402

SITE, SCRATCH = sys.argv[1:3]
failures = []


def fail(text):
    print("FAIL: " + text)
    failures.append(text)


class OneShotHandler(serve.SiteHandler):
    # A connection per request: once the server stops, no kept-alive connection still serves.
    protocol_version = "HTTP/1.0"


def start_server(site):
    server = serve.SiteServer(site, handler=OneShotHandler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server, "http://127.0.0.1:%d/" % server.server_port


def open_page(browser, url, size=(360, 640)):
    page = browser.new_page(*size, mobile=True, touch=True)
    page.navigate(url)
    return page


def worker_ready(page):
    """Waits until the service worker has its cache and runs; False if it never does."""
    try:
        return page.evaluate("navigator.serviceWorker.ready.then((r) => !!r.active)", 60)
    except cdp.ProtocolError as e:
        fail("no service worker: %s" % e)
        return False


def check_served(base):
    """Each file goes out with its MIME type; a compressed one is the file itself."""
    types = {"index.html": "text/html", "index.js": "text/javascript",
             "index.wasm": "application/wasm", "manifest.webmanifest": "application/manifest+json",
             "sw.js": "text/javascript", "icon-192.png": "image/png", "icon.svg": "image/svg+xml"}
    for name, kind in types.items():
        for encoding in ("gzip", "br", None):
            req = urllib.request.Request(base + name,
                                         headers={"Accept-Encoding": encoding or "identity"})
            with urllib.request.urlopen(req) as r:
                body, got, enc = r.read(), r.headers["Content-Type"], r.headers["Content-Encoding"]
            if got.split(";")[0] != kind:
                fail("%s is served as %s, not %s" % (name, got, kind))
            made = os.path.exists(os.path.join(SITE, name + ".gz"))
            want = encoding if encoding and made else None
            if enc != want:
                fail("%s asked for %s came as %s" % (name, encoding, enc))
            plain = open(os.path.join(SITE, name), "rb").read()
            if enc == "gzip" and gzip.decompress(body) != plain:
                fail("%s.gz is not %s" % (name, name))
    # Only what the site holds: nothing above it, nothing without a type of its own.
    for path in ("../README.md", "%2e%2e/CMakeLists.txt", "index.wasm.br.missing", "sw.js.br"):
        try:
            urllib.request.urlopen(base + path)
            fail("the server serves %s" % path)
        except urllib.error.HTTPError as e:
            if e.code != 404:
                fail("%s: HTTP %d, not 404" % (path, e.code))


def check_installable(base):
    """The manifest parses with no errors and Chromium finds nothing that stops an install."""
    with cdp.Browser(os.path.join(SCRATCH, "profile-install"),
                     os.path.join(SCRATCH, "install.log")) as browser:
        page = open_page(browser, base + "index.html")
        if page.wait_for_log("pesten: first frame", 60) is None:
            fail("the page drew no frame")
        worker_ready(page)
        got = page.send("Page.getAppManifest")
        if got.get("errors"):
            fail("the manifest has errors: %s" % got["errors"])
        manifest = json.loads(got.get("data") or "{}")
        for key in ("name", "short_name", "description", "start_url", "background_color",
                    "theme_color"):
            if not manifest.get(key):
                fail("the manifest has no %s" % key)
        if manifest.get("display") not in ("standalone", "fullscreen"):
            fail("the manifest's display is %r" % manifest.get("display"))
        icons = {(i.get("sizes"), i.get("purpose", "any")) for i in manifest.get("icons", [])}
        for want in (("192x192", "any"), ("512x512", "any"), ("512x512", "maskable")):
            if want not in icons:
                fail("the manifest has no %s icon for %s" % want)
        errors = page.send("Page.getInstallabilityErrors").get("installabilityErrors")
        if errors:
            fail("installability errors: %s" % errors)
        theme = page.evaluate("document.querySelector('meta[name=theme-color]')?.content")
        if theme != manifest.get("theme_color"):
            fail("the theme-color meta is %r, the manifest's %r"
                 % (theme, manifest.get("theme_color")))
        # While it loads the page shows its own colour, never black.
        background = page.evaluate("getComputedStyle(document.body).backgroundColor")
        if background in ("rgb(0, 0, 0)", "rgba(0, 0, 0, 0)"):
            fail("the page's background is %s" % background)
        for level, text in page.problems():
            if "pesten: offline" in text or "service" in text.lower() or "manifest" in text.lower():
                fail("the console: %s: %s" % (level, text))


def check_offline_resume():
    """After one load the page starts with the server gone and resumes the saved deal."""
    server, base = start_server(SITE)
    with cdp.Browser(os.path.join(SCRATCH, "profile-offline"),
                     os.path.join(SCRATCH, "offline.log")) as browser:
        page = open_page(browser, base + "index.html?match=quick&seed=7&autoplay&frames=400")
        if page.wait_for_log("pesten: run over", 120) is None:
            fail("the first load did not finish its run")
        deadline = time.time() + 10
        while time.time() < deadline and page.evaluate("!!Module.pestenSaving"):
            time.sleep(0.1)
        ready = worker_ready(page)
        server.shutdown()
        server.server_close()
        if not ready:
            return
        page.send("Network.emulateNetworkConditions", {"offline": True, "latency": 0,
                                                       "downloadThroughput": -1,
                                                       "uploadThroughput": -1})
        start = len(page.messages)
        page.navigate(base + "index.html?frames=20&dump-state=state.json")
        if page.wait_for_log("pesten: run over", 60, start) is None:
            fail("the page did not start offline: %s" % page.messages[start:][-5:])
            return
        try:
            state = json.loads(page.evaluate("FS.readFile('/out/state.json', {encoding: 'utf8'})"))
        except (cdp.ProtocolError, TypeError, ValueError) as e:
            fail("no state from the offline page: %s" % e)
            return
        message = state.get("gameplay", {}).get("message_text")
        if message != "Game loaded...":
            fail('offline, the page shows %r, not "Game loaded..."' % message)


def check_update():
    """A new build installs beside the one running and takes over at the next start: a reload
    of the open page keeps the old build (no swap mid-game), a page opened after every old one
    closed runs the new one, and the old cache is gone."""
    site = os.path.join(SCRATCH, "site-update")
    shutil.copytree(SITE, site)
    server, base = start_server(site)
    marker = "pesten: the new build"
    try:
        with cdp.Browser(os.path.join(SCRATCH, "profile-update"),
                         os.path.join(SCRATCH, "update.log")) as browser:
            page = open_page(browser, base + "index.html")
            if page.wait_for_log("pesten: first frame", 60) is None or not worker_ready(page):
                fail("the first build did not start")
                return
            old = page.evaluate("caches.keys()")
            # The new build, as site.py makes one: another page and a worker of another version.
            for name in ("index.html", "sw.js"):
                for suffix in (".br", ".gz"):
                    os.remove(os.path.join(site, name + suffix))
            with open(os.path.join(site, "index.html"), "a") as f:
                f.write("<script>console.log('%s')</script>\n" % marker)
            with open(os.path.join(site, "sw.js")) as f:
                worker = f.read()
            with open(os.path.join(site, "sw.js"), "w") as f:
                f.write(worker.replace("const VERSION = '", "const VERSION = 'new-"))
            start = len(page.messages)
            page.navigate(base + "index.html")
            page.wait_for_log("pesten: first frame", 60, start)
            waiting = page.evaluate("""navigator.serviceWorker.getRegistration().then((r) =>
                new Promise((done) => { const t = Date.now(); (function look() {
                  if (r.waiting || Date.now() - t > 20000) done(!!r.waiting);
                  else setTimeout(look, 100); })(); }))""", 30)
            if not waiting:
                fail("the new build's worker did not install beside the running one")
            if page.wait_for_log(marker, 1, start):
                fail("a reload of the open page swapped in the new build")
            browser.send("Target.closeTarget", {"targetId": page.target})
            page = open_page(browser, base + "index.html")
            if page.wait_for_log(marker, 60) is None:
                fail("a page opened after the old one closed does not run the new build")
            caches = page.evaluate("caches.keys()")
            if len(caches) != 1 or caches == old:
                fail("the caches after the update are %s (before: %s)" % (caches, old))
    finally:
        server.shutdown()


def main():
    shutil.rmtree(SCRATCH, ignore_errors=True)
    os.makedirs(SCRATCH)
    server, base = start_server(SITE)
    try:
        check_served(base)
        check_installable(base)
    finally:
        server.shutdown()
    check_offline_resume()
    check_update()
    print("%d failure(s)" % len(failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
