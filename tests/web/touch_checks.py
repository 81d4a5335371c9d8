# SPDX-License-Identifier: GPL-3.0-or-later
"""The page as a phone's player meets it: touch only, no autoplay flag, audio only after a
gesture. Each check takes the page's address and a scratch folder and returns its failures.

The cards are found as a player finds them: the page tells where the autoplayer would tap
(Module's pesten_web_tap_hint), and the test taps there with DevTools touch events.
"""
import os
import time

import cdp

HINT = ("typeof Module !== 'undefined' && Module.calledRun"
        " ? Module.ccall('pesten_web_tap_hint', 'string') : 'none -1 -1 0'")
AUDIO = "(Module.SDL2 && Module.SDL2.audioContext) ? Module.SDL2.audioContext.state : 'none'"
# A page seen or hidden at the test's word: headless Chromium's one tab is always visible.
FAKE_VISIBILITY = """
Object.defineProperty(document, 'hidden', {configurable: true, get: () => !!window.testHidden});
Object.defineProperty(document, 'visibilityState', {configurable: true,
  get: () => window.testHidden ? 'hidden' : 'visible'});
window.setTestHidden = (on) => {
  window.testHidden = on;
  document.dispatchEvent(new Event('visibilitychange'));
};
"""
# The browser refuses the audio whatever the gesture, as an old phone's might.
AUDIO_REFUSED = "AudioContext.prototype.resume = function() { return Promise.resolve(); };"
# Storage the browser does not keep: none at all, or one that refuses every opening.
NO_STORAGE = "Object.defineProperty(window, 'indexedDB', {get: () => undefined});"
STORAGE_REFUSED = ("IDBFactory.prototype.open = function() {"
                   " throw new DOMException('refused', 'SecurityError'); };")
# The deal the touch check plays: it reaches its score board in about 2,000 frames.
TOUCH_DEAL = "?seed=1&deal=2"
PHONE = dict(width=360, height=640, scale=2, mobile=True, touch=True)


def problems(page, start=0):
    """Console errors and warnings, the browser's own too. Its deprecation notes are left out:
    the one there is says that SDL's audio still runs on a ScriptProcessorNode."""
    with page._cond:
        found = page.messages[start:]
    return ["%s: %s" % (lv, t) for lv, t in found
            if lv in ("error", "warning") and not t.startswith("deprecation:")]


def hint(page):
    screen, x, y, frame = page.evaluate(HINT).split()
    return screen, int(x), int(y), int(frame)


def tap_until(page, done, timeout, taps=None):
    """Taps where the hint says until done(screen, frame) holds; the last hint, or None."""
    deadline = time.time() + timeout
    while time.time() < deadline:
        h = hint(page)
        if done(h[0], h[3]):
            return h
        if h[1] >= 0:
            page.tap(h[1], h[2])
            if taps is not None:
                taps.append(h[0])
        time.sleep(0.05)
    return None


def open_page(browser, url, scripts=()):
    page = browser.new_page(PHONE["width"], PHONE["height"], scale=PHONE["scale"],
                            mobile=PHONE["mobile"], touch=PHONE["touch"])
    for source in scripts:
        page.send("Page.addScriptToEvaluateOnNewDocument", {"source": source})
    page.navigate(url)
    if not page.wait_for_log("pesten: first frame", 60):
        return None
    return page


def go_back(page):
    """The browser's Back button."""
    history = page.send("Page.getNavigationHistory")
    page.send("Page.navigateToHistoryEntry",
              {"entryId": history["entries"][history["currentIndex"] - 1]["id"]})


def frames_advance(page, seconds=0.6):
    before = hint(page)[3]
    time.sleep(seconds)
    return hint(page)[3] > before


def check_touch_deal(url, scratch):
    """A whole quick deal by taps alone to the score board; no console problem on the load, in
    the deal or after a reload; a hidden page stands still; Back leaves from the main menu."""
    out = []
    with cdp.Browser(os.path.join(scratch, "profile-touch"),
                     os.path.join(scratch, "touch-chromium.log")) as browser:
        # A seeded, numbered deal opens at the table and lasts about 40 seconds, every time: an
        # unseeded one ran anywhere from half a minute to past the deadline. The menu's taps are
        # the silent page's check.
        page = open_page(browser, url + TOUCH_DEAL, [FAKE_VISIBILITY])
        if not page:
            return ["the phone page did not draw its first frame"]
        taps = []
        if not tap_until(page, lambda s, f: s == "table" and "table" in taps, 60, taps):
            return ["no tap was taken at the table (taps: %s, at %s)" % (taps, hint(page))]
        if page.evaluate(AUDIO) != "running":
            out.append("the audio is %s after the player's taps" % page.evaluate(AUDIO))

        # Hidden, the page stops its frames and its sound; seen again, it goes on.
        page.evaluate("setTestHidden(true)")
        time.sleep(0.3)
        if frames_advance(page):
            out.append("the frames went on while the page was hidden")
        if page.evaluate(AUDIO) == "running":
            out.append("the audio played on while the page was hidden")
        page.evaluate("setTestHidden(false)")
        time.sleep(0.3)
        if not frames_advance(page):
            out.append("the frames did not go on once the page was seen again")
        if page.evaluate(AUDIO) != "running":
            out.append("the audio did not come back once the page was seen again")

        end = tap_until(page, lambda s, f: s == "score_board", 240, taps)
        if not end:
            out.append("the deal by taps did not reach the score board (at %s)" % (hint(page),))
            page.screenshot(os.path.join(scratch, "touch-stuck.png"))
            return out
        page.screenshot(os.path.join(scratch, "touch-score-board.png"))
        if taps.count("table") < 1:
            out.append("seat 1 never laid or drew a card by a tap")
        out += ["%s in the deal" % p for p in problems(page)]

        # On past the score board to the main menu, then a reload there.
        if not tap_until(page, lambda s, f: s == "menu", 20):
            out.append("a tap on the score board did not go on to the menu")
        # The reload is of the plain address, as a player's would be: the numbered deal's would
        # open at the table again.
        page.evaluate("history.replaceState(history.state, '', location.pathname)")
        start = len(page.messages)
        page.reload()
        if not page.wait_for_log("pesten: first frame", 60, start):
            return out + ["the page did not start again after a reload"]
        time.sleep(1.5)
        out += ["%s after a reload" % p for p in problems(page, start)]
        if page.evaluate("!!(history.state && history.state.pesten)"):
            out.append("the main menu keeps a history entry of the table's")
        before = page.send("Page.getNavigationHistory")
        start = len(page.events)
        go_back(page)
        if not page.wait_for(lambda: any(m == "Page.frameNavigated" and p["frame"]["url"] ==
                                         "about:blank" for m, p in page.events[start:]), 15):
            out.append("Back on the main menu did not leave the page (history %s, at %d)"
                       % ([e["url"][-12:] for e in before["entries"]], before["currentIndex"]))
    return out


def check_refused_audio(url, scratch):
    """Where the browser never lets the audio start, the cards are dealt all the same; Back at
    the table opens the in-game menu and the page stays."""
    out = []
    with cdp.Browser(os.path.join(scratch, "profile-silent"),
                     os.path.join(scratch, "silent-chromium.log")) as browser:
        page = open_page(browser, url, [AUDIO_REFUSED])
        if not page:
            return ["the silent page did not draw its first frame"]
        if not tap_until(page, lambda s, f: s == "table", 30):
            return ["tapping Play and Quick did not open the silent table"]
        # Seat 1's first move comes after the shuffle and the dealt cards' sounds.
        deadline = time.time() + 30
        moved = False
        while time.time() < deadline and not moved:
            screen, x, _, _ = hint(page)
            moved = screen == "table" and x >= 0
            time.sleep(0.1)
        if page.evaluate(AUDIO) == "running":
            out.append("the audio ran although the browser refused it")
        if not moved:
            out.append("with the audio suspended the table never came to seat 1's turn")
        here = page.evaluate("location.href")
        go_back(page)
        deadline = time.time() + 10
        while time.time() < deadline and hint(page)[0] != "menu":
            time.sleep(0.1)
        if page.evaluate("location.href") != here:
            out.append("Back at the table left the page")
        elif hint(page)[0] != "menu":
            out.append("Back at the table did not open the in-game menu (%s)" % (hint(page),))
        elif not page.evaluate("!!(history.state && history.state.pesten)"):
            out.append("after Back at the table there is no history entry for the next Back")
        out += ["%s at the silent table" % p for p in problems(page)
                if "AudioContext was not allowed to start" not in p]
    return out


def check_storage_refused(url, scratch):
    """Without the browser's storage the game plays on, tells each failure and never logs
    "saved": with no IndexedDB it is told once (nothing is written), with one that refuses
    every opening the load's failure and the saves' are told."""
    out = []
    for name, source, least in [("no IndexedDB", NO_STORAGE, 1),
                                ("storage refused", STORAGE_REFUSED, 2)]:
        with cdp.Browser(os.path.join(scratch, "profile-" + name.replace(" ", "-")),
                         os.path.join(scratch, name.replace(" ", "-") + ".log")) as browser:
            page = browser.new_page(800, 600)
            page.send("Page.addScriptToEvaluateOnNewDocument", {"source": source})
            page.navigate(url + "?seed=7&match=quick&autoplay=&frames=200")
            if not page.wait_for_log("pesten: run over", 60):
                out.append("%s: the page did not finish its run: %s" % (name, page.messages[-3:]))
                continue
            time.sleep(0.5)
            logs = page.log_lines()
            told = [t for _, t in page.messages if t.startswith("pesten: storage")]
        if "pesten: saved" in logs:
            out.append('%s: the page logged "pesten: saved"' % name)
        if len(told) < least:
            out.append("%s: the page told %d failure(s), not %d" % (name, len(told), least))
    return out
