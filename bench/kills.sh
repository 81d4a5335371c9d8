#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Kills the game with SIGKILL while it plays and saves, and starts it again each time: one kill
# in five at a random moment, the others (strace injection) at one write, the fsync or the
# rename of a save that ends a deal, a match, or a match ended from the in-game menu. Every
# game.ini committed goes into a ledger, from strace's log of the writes. The restart must
# resume the deal that game.ini holds, pile for pile, or open the menu when it holds none;
# game.ini must parse after every kill; and every committed file's [stats] must be what the
# ledger's savegames make of its predecessor's: no deal counted twice, none left out. Prints
# kills, unreadable files, lost deals and miscounted ledgers; fails on any of the three.
#   bench/kills.sh [BUILD_DIR] [KILLS] [JOBS]      (defaults: build, 1000, nproc)
set -eu
build=${1:-build}
kills=${2:-1000}
jobs=${3:-$(nproc)}
bin="$(cd "$build" && pwd)/pesten"
here=$(cd "$(dirname "$0")" && pwd)
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
if ! command -v strace >/dev/null; then
  echo "kills: strace is needed for the ledger and the aimed kills; skipped"
  exit 77
fi

# Each worker keeps its own data folder and goes on from where its last run was killed.
per=$(((kills + jobs - 1) / jobs))
w=0
left=$kills
start=$(date +%s)
while [ "$left" -gt 0 ]; do
  w=$((w + 1))
  n=$per
  [ "$n" -le "$left" ] || n=$left
  python3 "$here/kill_worker.py" "$bin" "$out/w$w" "$w" "$n" >"$out/w$w.log" &
  left=$((left - n))
done
wait
seconds=$(($(date +%s) - start))

cat "$out"/w*.log | python3 -c '
import collections, sys
kills = 0
what, counted, aimed, missed = collections.Counter(), 0, collections.Counter(), 0
for line in sys.stdin:
    kills += 1
    outcome, moment, event, ledger, aim = line.split()[:5]
    what[outcome] += 1
    counted += ledger == "counted"
    aimed[event if event == "none" else event + " " + moment] += 1
    missed += aim == "missed"
    if outcome in ("unreadable", "lost") or ledger != "counted":
        print("kills:", line.strip())
print("kills: aimed at", ", ".join(f"{k} {v}" for k, v in sorted(aimed.items())),
      f"(missed {missed})")
bad = what["unreadable"] + what["lost"] + kills - counted
print("kills {}  resumed {}  menu {}  unreadable {}  lost {}  miscounted {}  ({} s)".format(
    kills, what["resumed"], what["menu"], what["unreadable"], what["lost"], kills - counted,
    sys.argv[1]))
sys.exit(1 if bad else 0)
' "$seconds"
