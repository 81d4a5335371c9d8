# SPDX-License-Identifier: GPL-3.0-or-later
"""One worker of kills.sh: kills the game in its own data folder again and again, keeping the
ledger of every game.ini it commits, and prints one line a kill:
    OUTCOME MOMENT EVENT LEDGER AIM [why]
OUTCOME as kill_check.py judges the restart; MOMENT random, write, fsync or rename; EVENT what
the kill was aimed at (a deal's end, a match's end, a quit, or none: a random moment);
LEDGER "counted" when every file committed since the last kill holds the [stats] that the
ledger recomputes, else "miscounted"; AIM "aimed", or "missed" (below).

A kill aimed at an event is rehearsed first: the same run from the same file and seed, traced
but not killed, shows which commit ends a deal, a match or (with the in-game menu's "End game"
pressed) the match; the run is then repeated with SIGKILL injected at one write, the fsync or
the rename of that commit. The game is deterministic for a seed, so the kill lands there;
"missed" counts the kills whose run committed otherwise than its rehearsal."""
import os
import random
import subprocess
import sys

from kill_check import judge
from kill_ledger import check, commits_of, sections_of

binary, folder, worker, count = sys.argv[1], sys.argv[2], int(sys.argv[3]), int(sys.argv[4])
os.makedirs(folder, exist_ok=True)
ini, tmp = os.path.join(folder, "game.ini"), os.path.join(folder, "game.ini.tmp")
log = os.path.join(folder, "trace.log")
PLAY_FRAMES = 15000  # enough for a deal's end at every match kind
QUIT = "2 key Backspace\n40 key Right\n50 key Return\n"  # the in-game menu's "End game"
MATCHES = [["--match", "quick"], ["--match", "custom", "--players", "3", "--rounds", "3"],
           ["--match", "elimination"]]


def disk():
    try:
        return open(ini, "rb").read()
    except FileNotFoundError:
        return b""


def traced(args, inject=None, kill_after=60.0):
    """Runs the game under strace, killed after `kill_after` seconds at the latest; returns
    the run's commits, a cut-off one and their calls."""
    cmd = ["strace", "-f", "-qq", "-o", log, "-xx", "-s", "16777216",
           "-P", tmp, "-e", "trace=openat,write,fsync,rename"]
    if inject:
        cmd += ["-e", f"inject={inject[0]}:signal=KILL:when={inject[1]}"]
    cmd += ["timeout", "-s", "KILL", f"{kill_after:.3f}"]
    cmd += [binary, "--headless", "--size", "64x64", "--data-dir", folder] + args
    env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
    subprocess.run(cmd, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return commits_of(log)


def event_of(prev, cur):
    """What a commit ends: "deal", "match" (or a quit), "stats" (a count on its own), or None."""
    p, c = sections_of(prev).get("savegame"), sections_of(cur).get("savegame")
    ended = p is not None and p.get("between_deals") != "1"
    if ended and c is not None and c.get("between_deals") == "1":
        return "deal"
    if p is not None and c is None:
        return "match"
    if sections_of(prev).get("stats") != sections_of(cur).get("stats"):
        return "stats"  # a count committed on its own
    return None


def restore(content):
    if content:
        open(ini, "wb").write(content)
    elif os.path.exists(ini):
        os.remove(ini)


def aimed_run(play, start, quitting, rng):
    """The kill at a commit that ends an event, rehearsed; (commits, cut-off, moment, event,
    missed), or None when the rehearsal ended no event."""
    rehearsed, _, calls = traced(play)
    restore(start)
    targets, prev = [], start
    for i, content in enumerate(rehearsed):
        if event_of(prev, content):
            targets.append((i, "quit" if quitting else event_of(prev, content)))
        prev = content
    if not targets:
        return None
    i, event = rng.choice(targets)
    moment = rng.choice(["write", "fsync", "rename"])
    commits, cut, _ = traced(play, inject=(moment, rng.choice(calls[i][moment])))
    missed = commits not in (rehearsed[:i], rehearsed[: i + 1])
    return commits, cut, moment, event, missed


ledger = [disk()]
checked = 0
rng = random.Random(worker)
for k in range(1, count + 1):
    seed = worker * 100000 + k
    quitting = "savegame" in sections_of(ledger[-1]) and k % 4 == 0
    play = ["--seed", str(seed)]
    if quitting:
        replay = os.path.join(folder, "quit.txt")
        open(replay, "w").write(QUIT)
        play += ["--replay", replay, "--frames", "200"]
    else:
        play += ["--autoplay", "--frames", str(PLAY_FRAMES)] + MATCHES[k % 3]
    start = disk()
    run = aimed_run(play, start, quitting, rng) if k % 5 != 0 else None
    if run is None:
        commits, cut, _ = traced(play, kill_after=rng.uniform(0.05, 2.0))
        moment, event, missed = "random", "none", False
    else:
        commits, cut, moment, event, missed = run
    ledger += commits
    now = disk()
    if cut is not None and now == cut and now != ledger[-1]:
        ledger.append(now)  # the cut-off rename had landed
    foreign = now != ledger[-1]
    if foreign:
        ledger.append(now)
    # The restart: it resumes what the file holds, or opens the menu.
    state = os.path.join(folder, "state.json")
    if os.path.exists(state):
        os.remove(state)
    ledger += traced(["--frames", "0", "--dump-state", state])[0]
    what, why = judge(ini, state)
    if foreign:
        what, why = "unreadable", "the file is none the game committed"
    wrong = [w for i in range(checked + 1, len(ledger)) if (w := check(ledger[i - 1], ledger[i]))]
    checked = len(ledger) - 1
    print(what, moment, event, "miscounted" if wrong else "counted", "missed" if missed else "aimed",
          why, "; ".join(wrong[:2]), flush=True)
