"""One kill's outcome, for kills.sh: game.ini as the kill left it against the state that the
restart dumped. Prints "resumed", "menu", "unreadable REASON" or "lost REASON"."""
import json
import sys

ini_path, state_path, how = sys.argv[1], sys.argv[2], sys.argv[3]
moment = ["random", "write", "fsync", "rename"][int(how)]


def say(what, why=""):
    print(what, moment, why)
    sys.exit(0)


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


def number(card):
    colour, value, _ = card
    return 53 + colour - 10 if colour >= 10 else colour * 13 + value - 1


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
