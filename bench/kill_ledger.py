# SPDX-License-Identifier: GPL-3.0-or-later
"""The ledger of kills.sh: every game.ini the game committed, read from strace's log of its
writes and renames, and the statistics that the ledger's savegames say the file must hold.

A commit is the content written to game.ini.tmp since its last open, once its rename
returned 0. Between two committed files the savegame tells what happened: a deal under way
that is saved between deals, or is gone, has ended (or was ended from the menu), and a match
saved between deals that is gone was ended from the menu. Every other step leaves [stats]
alone. check() says where a committed file's [stats] is not what its predecessor's and that
step make it: a state that a kill at that moment would have left."""
import re

CALL = re.compile(r"^\d+\s+(\w+)\((.*)$")
TEXT = re.compile(r'"((?:\\x[0-9a-f]{2})*)"')
STAT_KEYS = ["deals_played", "deals_won", "streak", "best_streak", "best_points",
             "total_points", "quick_played", "quick_won", "custom_played", "custom_won",
             "elimination_played", "elimination_won"]


def commits_of(log_path):
    """(commits, attempted): the contents renamed into place, in order, and the content of a
    last commit that the kill cut off (None when there is none). Also each commit's calls:
    the ordinal of its writes, its fsync and its rename among those of the run."""
    commits, calls = [], []
    buffer, mine = None, None
    count = {"write": 0, "fsync": 0, "rename": 0}
    try:
        lines = open(log_path, encoding="ascii", errors="replace").read().split("\n")
    except FileNotFoundError:
        return [], None, []
    for line in lines:
        m = CALL.match(line)
        if not m:
            continue
        name, rest = m.group(1), m.group(2)
        if name == "openat":
            buffer, mine = b"", {"write": [], "fsync": [], "rename": []}
            continue
        if name not in count or buffer is None:
            continue
        count[name] += 1
        mine[name].append(count[name])
        done = re.search(r"\)\s+=\s+(-?\d+)", rest)
        if name == "write":
            t = TEXT.match(rest.split(", ", 1)[1]) if ", " in rest else None
            if t and done and int(done.group(1)) >= 0:
                data = bytes.fromhex(t.group(1).replace("\\x", ""))
                buffer += data[: int(done.group(1))]
        elif name == "rename" and done and done.group(1) == "0":
            commits.append(buffer)
            calls.append(mine)
            buffer = None
    return commits, buffer, calls


def sections_of(content):
    sections, section = {}, None
    for line in content.decode("utf-8", "replace").split("\n"):
        if line.startswith("[") and line.endswith("]"):
            section = sections.setdefault(line[1:-1], {})
        elif section is not None and "=" in line:
            key, _, value = line.partition("=")
            section[key] = value.strip('"')
    return sections


def stats_of(sections):
    s = sections.get("stats", {})
    return {k: int(float(s.get(k, -1 if k == "best_points" else 0))) for k in STAT_KEYS}


def card_points(number):
    if number >= 53:
        return 20  # a joker
    value = number % 13 + 1
    return 11 if value in (1, 11, 12, 13) else value


def hands(saved):
    seats = int(saved.get("players", "4"))
    out = []
    for seat in range(1, seats + 1):
        listed = saved.get(f"player{seat}_cards", "")
        out.append([int(n) for n in listed.split(",")] if listed else [])
    return out


def kind_of(saved):
    if saved.get("custom") == "1":
        return "custom"
    return "elimination" if saved.get("mode") == "1" else "quick"


def count_deal(s, won, points):
    s["deals_played"] += 1
    if won:
        s["deals_won"] += 1
        s["streak"] += 1
        s["best_streak"] = max(s["best_streak"], s["streak"])
    else:
        s["streak"] = 0
    if s["best_points"] == -1 or points < s["best_points"]:
        s["best_points"] = points
    s["total_points"] = min(10**9, s["total_points"] + points)


def ended(before, saved, match_over):
    """The counts after the deal of `saved` ended as the table ends it."""
    s = dict(before)
    held = hands(saved)
    own = sum(card_points(n) for n in held[0])
    count_deal(s, not held[0], own)
    if match_over:
        points = [int(saved.get(f"player{i + 1}_points", "0")) + sum(map(card_points, h))
                  for i, h in enumerate(held)]
        last = int(saved.get("round_current", "1")) >= int(saved.get("round_total", "1"))
        kind = kind_of(saved)
        s[kind + "_played"] += 1
        s[kind + "_won"] += 1 if last and points[0] == min(points) else 0
    return s


def quit(before, saved, mid_deal):
    s = dict(before)
    if mid_deal:
        s["deals_played"] += 1
        s["streak"] = 0
    s[kind_of(saved) + "_played"] += 1
    return s


def state_of(saved):
    if saved is None:
        return "none"
    return "between" if saved.get("between_deals") == "1" else "deal"


def same_deal(a, b):
    keys = ("round_current", "round_total", "deal", "players", "mode", "custom")
    return all(a.get(k) == b.get(k) for k in keys)


def expected(prev, cur):
    """The [stats] the step from `prev` to `cur` may leave, each a dict; and what it was."""
    before = stats_of(prev)
    p, c = prev.get("savegame"), cur.get("savegame")
    if "savegame_damaged" in cur and "savegame_damaged" not in prev:
        return [before], "set aside"
    ps, cs = state_of(p), state_of(c)
    if ps == "between" and cs == "none":
        return [quit(before, p, False)], "quit between deals"
    if ps != "deal" or cs == "deal":
        if ps == cs == "deal" and not same_deal(p, c):
            return [before], "a deal replaced"
        return [before], "no end"
    if cs == "between":
        return [ended(before, p, False)], "deal end"
    # The deal ended, or the player ended the match: also a deal whose hand had emptied, when
    # the kill came before its end was saved and the resumed table had not ended it yet.
    return [ended(before, p, True), quit(before, p, True)], "match end or quit"


def check(prev_content, cur_content):
    """None when cur's [stats] follow from prev's, else what differs."""
    prev, cur = sections_of(prev_content), sections_of(cur_content)
    wants, what = expected(prev, cur)
    got = stats_of(cur)
    if got in wants:
        return None
    want = wants[0]
    diff = [f"{k} {want[k]}->{got[k]}" for k in STAT_KEYS if want[k] != got[k]]
    twice = got["deals_played"] > want["deals_played"] or any(
        got[k] > want[k] for k in STAT_KEYS if k.endswith("_played"))
    return ("counted twice" if twice else "not counted") + f" at {what}: " + ", ".join(diff)
