# SPDX-License-Identifier: GPL-3.0-or-later
"""The page's screens on phones, kept for people to judge: the main menu, a five-seat table,
the suit chooser, the score board and the rules screen at each phone's size and scale, as
SCRATCH/phone/<W>x<H>[-notch]/<screen>.png. Each shot is checked to show the screen it is named
after (the page's own --dump-state); the sizes of its texts and buttons are measured by the
game's own test (tests/sdl/phone_layout_test.cpp), not here.

The table, the chooser and the board come from saved deals written into the page's storage, so
that no run waits for a whole deal: seat 1 to play (and choosing a suit), and a computer seat
about to lay its last card.
"""
import json
import os
import time
import urllib.parse

import cdp
import touch_checks

# (width, height) in CSS pixels, the device's scale, and the screen's safe-area insets.
NOTCH_SIDE = {"top": 0, "left": 47, "right": 47, "bottom": 21}  # a notch on the left, turned
NOTCH_TOP = {"top": 47, "left": 0, "right": 0, "bottom": 34}
PHONES = [((360, 640), 3, None), ((412, 915), 3, None), ((390, 844), 3, None),
          ((844, 390), 3, None), ((390, 844), 3, NOTCH_TOP), ((844, 390), 3, NOTCH_SIDE)]

CHOOSING_SUIT = """[savegame]
round_total=1
round_current=1
mode=0
grab_cards=0
players=5
current=1
direction=1
suit=-1
cards_deck="28,36,20,11,45,39,21,51,35,32,3,8,47,17,53,6,1,2,43,54"
cards_stack="30,55,40,50,42,46,49"
player1_name="You"
player1_cards="7,9,10,18,19,24,26,31,37,48"
player1_points=0
player2_name="Lily"
player2_cards="33,29,38,14,4,0"
player2_points=0
player3_name="Fred"
player3_cards="34,15,16,41,13"
player3_points=0
player4_name="Tim"
player4_cards="23,44,5"
player4_points=0
player5_name="Michael"
player5_cards="25,12,22,27"
player5_points=0
choosing_suit=1
custom=1
"""
LAST_CARD = """[savegame]
round_total=1
round_current=1
mode=0
grab_cards=0
players=5
current=5
direction=-1
suit=-1
cards_deck="28,36"
cards_stack="30,55,40,50,42,46,49,4,5,12,10,38,54,53,27,37,33,35,29,34,21,25,51,41,44,39,43,45,48"
player1_name="You"
player1_cards="3,7,8,9,17,18,19,24,26,31,32,47"
player1_points=0
player2_name="Lily"
player2_cards="20,14,0"
player2_points=0
player3_name="Fred"
player3_cards="11,15,16,13"
player3_points=0
player4_name="Tim"
player4_cards="6,1,2,23"
player4_points=0
player5_name="Michael"
player5_cards="22"
player5_points=0
custom=1
"""


CANVAS_BOX = """(() => {
  const r = document.getElementById('canvas').getBoundingClientRect();
  return [r.left, r.top, r.width, r.height];
})()"""


def runs(game_w, game_h, scale, notch):
    """The page's runs in order: (query, saved deal to start from, [(shot, frame)] taken on the
    way, the shot at the end, what the end's state must show). `game_w` x `game_h`: the game's
    size in CSS pixels, the page's less the safe area's insets. With a notch, only the table's
    run, whose targets lie by the edges."""
    w, h = game_w * scale, game_h * scale  # the game's pixels, in which a replay clicks
    s, portrait = min(w, h) / 600, h > w
    # The main page's third button, Help: below the second upright, right of it on its side.
    help_x, help_y = (w / 2, 0.6 * h + 160 * s) if portrait else (w / 2 + 160 * s, 0.6 * h)
    table = [({"frames": 170}, CHOOSING_SUIT, [("table", 40)], "chooser",
              lambda st: st["gameplay"]["player_count"] == 5 and st["gameplay"]["choose_colour"])]
    if notch:
        return table
    return [({"frames": 170, "replay": "120 click %d %d\n" % (help_x, help_y)}, None,
             [("menu", 100)], "help", lambda st: "help" in st["objects"])] + table + [
        ({"frames": 230}, LAST_CARD, [], "board", lambda st: "score_board" in st["objects"])]


def write_saved_deal(page, url, text):
    """The page's storage holds `text` as game.ini once the page's own write-back is done."""
    if page.evaluate("typeof FS") != "object":  # a fresh tab: the page's storage is opened first
        start = len(page.messages)
        page.navigate(url + "?frames=5")
        page.wait_for_log("pesten: run over", 60, start)
    deadline = time.time() + 10
    while time.time() < deadline and page.evaluate("!!Module.pestenSaving"):
        time.sleep(0.1)
    page.evaluate("new Promise((done) => { FS.writeFile('/save/game.ini', %s);"
                  " FS.syncfs(false, done); })" % json.dumps(text))


def frame_of(page):
    """The frame the page is at, as its tap hint tells; -1 while it loads."""
    try:
        return touch_checks.hint(page)[3]
    except cdp.ProtocolError:
        return -1


def shoot(page, url, out_dir, query, on_the_way, end, want):
    """Runs the page with `query` and saves its screenshots; a list of what went wrong."""
    start = len(page.messages)
    query = dict(query, seed=7, **{"dump-state": "state.json"})
    page.navigate(url + "?" + urllib.parse.urlencode(query))
    found = []
    for name, frame in on_the_way:
        deadline = time.time() + 60
        while time.time() < deadline and frame_of(page) < frame:
            time.sleep(0.02)
        page.screenshot(os.path.join(out_dir, name + ".png"))
    if not page.wait_for_log("pesten: run over", 120, start):
        return ["%s: the page did not finish its run" % end]
    page.screenshot(os.path.join(out_dir, end + ".png"))
    found += ["%s: %s" % (end, p) for p in touch_checks.problems(page, start)]
    try:
        state = json.loads(page.evaluate("FS.readFile('/out/state.json', {encoding: 'utf8'})"))
        if not want(state):
            found.append("%s: the page does not show it (objects %s)" % (end, state["objects"]))
    except (cdp.ProtocolError, ValueError, KeyError, TypeError) as e:
        found.append("%s: no state from the page: %s" % (end, e))
    return found


def check_phone_screens(url, scratch):
    out = []
    for (w, h), scale, insets in PHONES:
        tag = "%dx%d%s" % (w, h, "-notch" if insets else "")
        out_dir = os.path.join(scratch, "phone", tag)
        os.makedirs(out_dir, exist_ok=True)
        with cdp.Browser(os.path.join(scratch, "profile-phone-" + tag),
                         os.path.join(out_dir, "chromium.log")) as browser:
            page = browser.new_page(w, h, scale=scale, mobile=True, touch=True)
            if insets:
                page.send("Emulation.setSafeAreaInsetsOverride", {"insets": insets})
            game_w = w - (insets["left"] + insets["right"] if insets else 0)
            game_h = h - (insets["top"] + insets["bottom"] if insets else 0)
            for query, saved, on_the_way, end, want in runs(game_w, game_h, scale, bool(insets)):
                if saved:
                    write_saved_deal(page, url, saved)
                out += ["%s %s" % (tag, f)
                        for f in shoot(page, url, out_dir, query, on_the_way, end, want)]
            # The game lies in the safe area; with no insets it fills the page.
            box = page.evaluate(CANVAS_BOX)
            left, top = (insets["left"], insets["top"]) if insets else (0, 0)
            if [round(v) for v in box] != [left, top, game_w, game_h]:
                out.append("%s: the game lies at %s, not in the safe area %s"
                           % (tag, box, [left, top, game_w, game_h]))
    return out
