# SPDX-License-Identifier: GPL-3.0-or-later
"""One kill's outcome, for kills.sh: game.ini as the kill left it against the state that the
restart dumped: "resumed", "menu", "unreadable REASON" or "lost REASON"."""
import json
import sys


class Said(Exception):
    pass


def say(what, why=""):
    raise Said(what, why)


def number(card):
    colour, value, _ = card
    return 53 + colour - 10 if colour >= 10 else colour * 13 + value - 1


def judge(ini_path, state_path):
    """(what, why) of one kill."""
    try:
        check(ini_path, state_path)
    except Said as s:
        return s.args
    return "resumed", ""


def check(ini_path, state_path):
    try:
        text = open(ini_path, "rb").read().decode("utf-8")
    except FileNotFoundError:
        text = ""
    except UnicodeDecodeError:
        say("unreadable", "not UTF-8")

    sections = {}
    section = None
    for line in text.split("\n"):
        if not line:
            continue
        if line.startswith("["):
            if not line.endswith("]"):
                say("unreadable", "bad section line " + line[:40])
            section = sections.setdefault(line[1:-1], {})
            continue
        key, eq, value = line.partition("=")
        if not eq or section is None:
            say("unreadable", "bad line " + line[:40])
        if value.startswith('"'):
            if len(value) < 2 or not value.endswith('"'):
                say("unreadable", "cut text " + line[:40])
        else:
            try:
                float(value)
            except ValueError:
                say("unreadable", "bad number " + line[:40])
        section[key] = value
    if "savegame_damaged" in sections:
        say("unreadable", "the savegame was set aside")

    try:
        state = json.load(open(state_path))
    except (ValueError, FileNotFoundError):
        try:
            said = open(state_path).read().strip()
        except FileNotFoundError:
            said = "no state written"
        say("lost", "the restart failed: " + said)
    objects = state["objects"]
    saved = sections.get("savegame")
    if saved is None:
        if "menu" in objects and "gameplay" not in objects:
            say("menu")
        say("lost", "no savegame, and no menu")
    if "gameplay" not in objects:
        say("lost", "a savegame, and no table")
    if saved.get("between_deals") == "1":
        say("resumed", "next deal")


    piles = {}
    for card in state["gameplay"]["cards"]:
        piles.setdefault(card[2], []).append(str(number(card)))
    keys = {0: "cards_deck", 1: "cards_stack"}
    for seat in range(1, int(saved.get("players", "4")) + 1):
        keys[seat + 1] = f"player{seat}_cards"
    for position, key in keys.items():
        listed = saved.get(key, '""').strip('"')
        want = listed.split(",") if listed else []
        if piles.get(position, []) != want:
            say("lost", f"{key} differs")
    say("resumed")


if __name__ == "__main__":
    moment = ["random", "write", "fsync", "rename"][int(sys.argv[3])]
    what, why = judge(sys.argv[1], sys.argv[2])
    print(what, moment, why)
