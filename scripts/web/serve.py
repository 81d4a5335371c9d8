#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Serves build-web/site/ as a web server should: each file with its MIME type, the .br or .gz
made beside it when the browser takes that encoding, and an ETag to answer a revalidation
with 304. `make serve-web` runs it; the browser tests import it.

usage: serve.py SITE_DIR [PORT]   (default 8080, on 127.0.0.1: a secure context, as
                                  the service worker needs)
"""
import email.utils
import http.server
import os
import sys
import threading
import urllib.parse

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".wasm": "application/wasm",
    ".data": "application/octet-stream",
    ".webmanifest": "application/manifest+json",
    ".json": "application/json",
    ".svg": "image/svg+xml",
    ".png": "image/png",
}
ENCODINGS = [("br", ".br"), ("gzip", ".gz")]


class SiteHandler(http.server.BaseHTTPRequestHandler):
    site = "."
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def do_HEAD(self):
        self.do_GET(body=False)

    def do_GET(self, body=True):
        path = urllib.parse.unquote(urllib.parse.urlsplit(self.path).path)
        if path.endswith("/"):
            path += "index.html"
        name = os.path.normpath(path).lstrip("/")
        full = os.path.join(self.site, name)
        ext = os.path.splitext(name)[1]
        if name.startswith("..") or ext not in TYPES or not os.path.isfile(full):
            self.send_error(404)
            return
        accepted = self.headers.get("Accept-Encoding", "")
        taken = [e.strip().split(";")[0] for e in accepted.split(",")]
        encoding = None
        for enc, suffix in ENCODINGS:
            if enc in taken and os.path.isfile(full + suffix):
                encoding, full = enc, full + suffix
                break
        st = os.stat(full)
        tag = '"%x-%x%s"' % (st.st_size, st.st_mtime_ns, "-" + encoding if encoding else "")
        if self.headers.get("If-None-Match") == tag:
            self.send_response(304)
            self.send_header("ETag", tag)
            self.end_headers()
            return
        self.send_response(200)
        self.send_header("Content-Type", TYPES[ext])
        self.send_header("Content-Length", str(st.st_size))
        self.send_header("ETag", tag)
        self.send_header("Last-Modified", email.utils.formatdate(st.st_mtime, usegmt=True))
        # Always asked again, cheaply: a new build is seen at once, and offline the service
        # worker has the files.
        self.send_header("Cache-Control", "no-cache")
        self.send_header("Vary", "Accept-Encoding")
        if encoding:
            self.send_header("Content-Encoding", encoding)
        self.end_headers()
        if body:
            with open(full, "rb") as f:
                self.wfile.write(f.read())
        if body:
            with self.server.lock:
                self.server.sent.append((name, encoding, st.st_size))


class SiteServer(http.server.ThreadingHTTPServer):
    daemon_threads = True

    def __init__(self, site, port=0, handler=SiteHandler):
        handler = type("Handler", (handler,), {"site": os.path.abspath(site)})
        super().__init__(("127.0.0.1", port), handler)
        self.lock = threading.Lock()
        self.sent = []  # (file, encoding, bytes) of every body sent, as it went over the wire


def main():
    site = sys.argv[1]
    port = int(sys.argv[2]) if len(sys.argv) > 2 else 8080
    server = SiteServer(site, port)
    print("Pesten at http://127.0.0.1:%d/" % server.server_port, flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
