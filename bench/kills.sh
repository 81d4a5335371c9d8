#!/bin/sh
# Kills the game with SIGKILL while it plays and saves, and starts it again each time: at a
# random moment, or (with strace) at the Nth write, fsync or rename of game.ini.tmp. The
# restart must resume the deal that game.ini holds, pile for pile, or open the menu when it
# holds none; game.ini must parse after every kill. Prints kills, unreadable files and lost
# deals; fails on either of the last two.
#   bench/kills.sh [BUILD_DIR] [KILLS] [JOBS]      (defaults: build, 1000, nproc)
set -eu
build=${1:-build}
kills=${2:-1000}
jobs=${3:-$(nproc)}
bin="$(cd "$build" && pwd)/pesten"
here=$(cd "$(dirname "$0")" && pwd)
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy LP_NUM_THREADS=0
if command -v strace >/dev/null; then strace=1; else
  strace=0
  echo "kills: strace is not installed; random moments only"
fi

# Each worker keeps its own data folder and goes on from where its last run was killed.
# Kill k of a worker: k % 4 picks the moment (0 random, 1 write, 2 fsync, 3 rename).
worker() {
  w=$1 count=$2
  dir="$out/w$w"
  mkdir -p "$dir"
  k=0
  while [ "$k" -lt "$count" ]; do
    k=$((k + 1))
    seed=$((w * 100000 + k))
    rnd=$(python3 -c "import random; random.seed($seed); print(random.randint(1, 40), random.randint(5, 900))")
    nth=${rnd% *} ms=${rnd#* }
    how=$((k % 4))
    [ "$strace" -eq 1 ] || how=0
    # The match ran out: a new one (a resumed savegame comes before it).
    play="$bin --headless --size 64x64 --data-dir $dir --autoplay --match quick --frames 100000000 --seed $seed"
    case $how in
      0)
        $play 2>/dev/null &
        pid=$!
        sleep "$(python3 -c "print($ms / 1000)")"
        kill -KILL "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
        ;;
      *)
        call=$(echo "write fsync rename" | cut -d' ' -f"$how")
        timeout -s KILL 20 strace -f -qq -o /dev/null -P "$dir/game.ini.tmp" -e trace="$call" \
          -e inject="$call:signal=KILL:when=$nth" $play 2>/dev/null || true
        ;;
    esac
    rm -f "$dir/state.json"
    if ! "$bin" --headless --size 64x64 --data-dir "$dir" --frames 0 --dump-state "$dir/state.json" \
      >/dev/null 2>"$dir/err"; then
      # Kept for the report: what the restart said.
      echo "start-up failed ($?): $(head -c 200 "$dir/err" | tr '\n' ' ')" >"$dir/state.json"
    fi
    python3 "$here/kill_check.py" "$dir/game.ini" "$dir/state.json" "$how" >>"$out/w$w.log"
  done
}

per=$(( (kills + jobs - 1) / jobs ))
w=0
left=$kills
while [ "$left" -gt 0 ]; do
  w=$((w + 1))
  n=$per
  [ "$n" -le "$left" ] || n=$left
  worker "$w" "$n" &
  left=$((left - n))
done
wait

cat "$out"/w*.log | python3 -c '
import sys
kills = unreadable = lost = resumed = menus = 0
for line in sys.stdin:
    kills += 1
    what = line.split()[0]
    unreadable += what == "unreadable"; lost += what == "lost"
    resumed += what == "resumed"; menus += what == "menu"
    if what in ("unreadable", "lost"): print("kills:", line.strip())
print(f"kills {kills}  resumed {resumed}  menu {menus}  unreadable {unreadable}  lost {lost}")
sys.exit(1 if unreadable or lost else 0)
'
