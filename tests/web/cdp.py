"""A small DevTools-protocol client for the browser tests: Debian's headless Chromium on a pipe.

Python's standard library only. Chromium speaks the protocol on file descriptors 3 (what it
reads) and 4 (what it writes), one JSON message ended by a NUL byte each, so no websocket is
needed. One Browser is one Chromium with its own profile; its pages are sessions on targets.

    with Browser(profile, log_path) as browser:
        page = browser.new_page(360, 640, scale=3, mobile=True, touch=True)
        page.navigate(url)
        page.wait_for_log("pesten: first frame")
        page.tap(180, 400)
        page.screenshot("menu.png")
        page.send("Page.getAppManifest")
"""
import base64
import json
import os
import subprocess
import threading
import time

# WebGL through SwiftShader, as on a machine without a GPU. No autoplay flag: the page must get
# its audio from a user gesture as on a phone.
CHROMIUM_FLAGS = ["--headless=new", "--no-sandbox", "--use-angle=swiftshader",
                  "--enable-unsafe-swiftshader", "--no-first-run", "--no-default-browser-check",
                  "--disable-background-networking", "--disable-component-update",
                  "--enable-logging=stderr", "--v=0"]


class ProtocolError(Exception):
    pass


class Browser:
    def __init__(self, profile, log_path, extra_flags=()):
        os.makedirs(profile, exist_ok=True)
        to_chrome_r, self._to_chrome = os.pipe()
        self._from_chrome, from_chrome_w = os.pipe()
        # The child's ends go to exactly fds 3 and 4 (through fresh numbers first, so neither
        # overwrites the other); only those two are inheritable, the rest close on exec.
        def child_fds():
            r, w = os.dup(to_chrome_r), os.dup(from_chrome_w)
            os.dup2(r, 3)
            os.dup2(w, 4)
        self._log = open(log_path, "wb")
        self.process = subprocess.Popen(
            ["chromium"] + CHROMIUM_FLAGS + ["--remote-debugging-pipe",
                                             "--user-data-dir=" + profile]
            + list(extra_flags) + ["about:blank"],
            stdout=self._log, stderr=self._log, preexec_fn=child_fds, close_fds=False)
        os.close(to_chrome_r)
        os.close(from_chrome_w)
        self._lock = threading.Lock()
        self._next_id = 0
        self._waiting = {}  # id -> [event, reply]
        self._sessions = {}  # session id -> Page
        self.closed = False
        threading.Thread(target=self._read, daemon=True).start()

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    def _read(self):
        buf = b""
        while True:
            try:
                chunk = os.read(self._from_chrome, 1 << 16)
            except OSError:
                chunk = b""
            if not chunk:
                break
            buf += chunk
            while b"\0" in buf:
                raw, buf = buf.split(b"\0", 1)
                self._dispatch(json.loads(raw))
        self.closed = True
        with self._lock:
            for slot in self._waiting.values():
                slot[0].set()

    def _dispatch(self, msg):
        if "id" in msg:
            with self._lock:
                slot = self._waiting.pop(msg["id"], None)
            if slot:
                slot[1] = msg
                slot[0].set()
            return
        page = self._sessions.get(msg.get("sessionId"))
        if page:
            page._event(msg["method"], msg.get("params", {}))

    def send(self, method, params=None, session=None, timeout=60):
        """The command's result; a ProtocolError for the browser's error reply."""
        with self._lock:
            self._next_id += 1
            mid = self._next_id
            slot = [threading.Event(), None]
            self._waiting[mid] = slot
        msg = {"id": mid, "method": method, "params": params or {}}
        if session:
            msg["sessionId"] = session
        os.write(self._to_chrome, json.dumps(msg).encode() + b"\0")
        if not slot[0].wait(timeout) or slot[1] is None:
            gone = " (browser gone)" if self.closed else ""
            raise ProtocolError("%s: no reply%s" % (method, gone))
        if "error" in slot[1]:
            raise ProtocolError("%s: %s" % (method, slot[1]["error"].get("message")))
        return slot[1].get("result", {})

    def new_page(self, width, height, scale=1, mobile=False, touch=False):
        """A fresh tab of width x height CSS pixels at `scale` device pixels each."""
        target = self.send("Target.createTarget", {"url": "about:blank"})["targetId"]
        session = self.send("Target.attachToTarget",
                            {"targetId": target, "flatten": True})["sessionId"]
        page = Page(self, session, target)
        self._sessions[session] = page
        for domain in ("Page", "Runtime", "Log", "Network"):
            page.send(domain + ".enable")
        page.send("Emulation.setDeviceMetricsOverride",
                  {"width": width, "height": height, "deviceScaleFactor": scale, "mobile": mobile})
        if touch:
            page.send("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})
            page.send("Emulation.setEmitTouchEventsForMouse", {"enabled": True, "configuration":
                                                               "mobile" if mobile else "desktop"})
        return page

    def close(self):
        if self.process.poll() is None:
            try:
                self.send("Browser.close", timeout=5)
            except ProtocolError:
                pass
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        for fd in (self._to_chrome, self._from_chrome):
            try:
                os.close(fd)
            except OSError:
                pass
        self._log.close()


class Page:
    def __init__(self, browser, session, target):
        self.browser, self.session, self.target = browser, session, target
        self._cond = threading.Condition()
        self.events = []  # (method, params), every event of the session
        # (level, text) of the console, the browser's own log (WebGL, network) and exceptions.
        self.messages = []

    def _event(self, method, params):
        with self._cond:
            self.events.append((method, params))
            if method == "Runtime.consoleAPICalled":
                text = " ".join(str(a.get("value", a.get("description", "")))
                                for a in params["args"])
                self.messages.append((params["type"], text))
            elif method == "Log.entryAdded":
                entry = params["entry"]
                self.messages.append((entry["level"], "%s: %s" % (entry["source"], entry["text"])))
            elif method == "Runtime.exceptionThrown":
                d = params["exceptionDetails"]
                text = d.get("exception", {}).get("description", d["text"])
                self.messages.append(("error", text))
            self._cond.notify_all()

    def send(self, method, params=None, timeout=60):
        return self.browser.send(method, params, self.session, timeout)

    def evaluate(self, expression, timeout=60):
        """The expression's value (awaited when it is a promise), as JSON gives it."""
        r = self.send("Runtime.evaluate", {"expression": expression, "returnByValue": True,
                                           "awaitPromise": True}, timeout)
        if "exceptionDetails" in r:
            raise ProtocolError("%s: %s" % (expression, r["exceptionDetails"].get("text")))
        return r["result"].get("value")

    def navigate(self, url):
        self.send("Page.navigate", {"url": url})

    def reload(self):
        self.send("Page.reload", {"ignoreCache": False})

    def log_lines(self):
        """The page's console.log lines so far."""
        with self._cond:
            return [t for level, t in self.messages if level in ("log", "info")]

    def problems(self):
        """Console errors and warnings, the browser's own ones (WebGL...) and exceptions."""
        with self._cond:
            return [(lv, t) for lv, t in self.messages if lv in ("error", "warning", "assert")]

    def wait_for(self, found, timeout):
        """Waits until found() (called under the page's lock) is true; False on the timeout."""
        deadline = time.time() + timeout
        with self._cond:
            while not found():
                left = deadline - time.time()
                if left <= 0 or self.browser.closed:
                    return False
                self._cond.wait(min(left, 0.5))
            return True

    def wait_for_log(self, text, timeout=60, start=0):
        """The first console line from message `start` on holding `text`, or None on the timeout."""
        hit = []

        def found():
            for _, t in self.messages[start:]:
                if text in t:
                    hit.append(t)
                    return True
            return False
        return hit[0] if self.wait_for(found, timeout) else None

    def touch(self, kind, x, y):
        points = [] if kind == "touchEnd" else [{"x": x, "y": y, "radiusX": 4, "radiusY": 4,
                                                  "force": 1, "id": 0}]
        self.send("Input.dispatchTouchEvent", {"type": kind, "touchPoints": points})

    def tap(self, x, y, hold=0.05):
        """A finger's tap at (x, y) CSS pixels."""
        self.touch("touchStart", x, y)
        time.sleep(hold)
        self.touch("touchEnd", x, y)

    def screenshot(self, path):
        data = self.send("Page.captureScreenshot", {"format": "png"})["data"]
        with open(path, "wb") as f:
            f.write(base64.b64decode(data))
