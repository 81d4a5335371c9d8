#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The game beside the platform's floor (bench/floor.cpp), in one run under Xvfb:
#   - the time to the first presented frame, the minimum of five starts;
#   - the resident memory five seconds after the start (the still table also at 1920 x 1080,
#     and at 960 x 540 after a second at 1920 x 1080);
#   - the CPU used over six seconds of (a) a still table: a resumed five-seat deal with full
#     hands, waiting for seat 1; (b) a moving table: a fresh quick match, dealing; (c) the main
#     menu with its falling cards; (d) the still table with the pointer moving over seat 1's
#     hand, a pixel a frame;
#   - the main thread's time per frame for a five-seat table with full hands at 1920 x 1080,
#     with the pointer hopping between two cards of seat 1's hand, so that every frame is drawn;
#   - a window's corner dragged, a new size every frame: the CPU, the peak memory and the main
#     thread's time per frame;
#   - the rebuild of the card backs and the atlas at 1920 x 1080 (the SDL tests' benchmark);
#   - frame exactness: a session through the rules, the settings' backgrounds, resizes and a drag,
#     with a screenshot every ten frames, drawn in the window in part and then in full
#     (PESTEN_FULL_REDRAW=1); every screenshot must be the same. A deal is left out: in a
#     window its pace follows the sound device's clock, so two runs differ anyway (the tests
#     cover a deal headless, where the pace counts frames).
# CPU is the user and system time of the whole process (every thread, Mesa's included) as a
# share of one core. The X server's own work is not counted, for either program.
#
#   bench/run.sh [BUILD_DIR]      (default: build; needs Xvfb, package xvfb)
set -eu

BUILD=${1:-build}
GAME=$BUILD/pesten
FLOOR=$BUILD/pesten_floor
for f in "$GAME" "$FLOOR"; do
  [ -x "$f" ] || { echo "bench: $f is missing; build first (cmake --build $BUILD)" >&2; exit 1; }
done
command -v Xvfb >/dev/null 2>&1 || {
  echo "bench: Xvfb is missing; install the package xvfb (apt-get install xvfb)" >&2
  exit 1
}

WORK=$(mktemp -d)
XVFB_PID=
cleanup() {
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
  rm -rf "$WORK"
}
trap cleanup EXIT INT TERM

# A display of our own, numbered by the server.
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$WORK/display" 2>"$WORK/xvfb.log" &
XVFB_PID=$!
for _ in $(seq 50); do [ -s "$WORK/display" ] && break; sleep 0.1; done
[ -s "$WORK/display" ] || { echo "bench: Xvfb did not start" >&2; cat "$WORK/xvfb.log" >&2; exit 1; }
DISPLAY=:$(cat "$WORK/display")
# An audio device that plays to nowhere: the game's mixer runs as it would with speakers.
SDL_AUDIODRIVER=dummy
export DISPLAY SDL_AUDIODRIVER

TICKS=$(getconf CLK_TCK)

# A data folder holding a five-seat deal with ten cards in every hand, seat 1 to play.
still_table() {
  mkdir -p "$1"
  cat >"$1/game.ini" <<'EOF'
[settings]
background=0
[savegame]
round_total=1
round_current=1
mode=1
grab_cards=0
players=5
current=1
direction=1
suit=-1
cards_deck="50,51,53,54"
cards_stack="4"
player1_name="You"
player1_cards="0,1,2,3,5,6,7,8,9,10"
player1_points=0
player2_name="Laura"
player2_cards="11,12,13,14,15,16,17,18,19,20"
player2_points=0
player3_name="Sarah"
player3_cards="21,22,23,24,25,26,27,28,29,30"
player3_points=0
player4_name="Donna"
player4_cards="31,32,33,34,35,36,37,38,39,40"
player4_points=0
player5_name="William"
player5_cards="41,42,43,44,45,46,47,48,49,55"
player5_points=0
EOF
}

# The JSON number at KEY (a dotted path) of a --perf file.
json() {
  python3 -c 'import json,sys
v=json.load(open(sys.argv[1]))
for k in sys.argv[2].split("."): v=v[k]
print(v)' "$1" "$2"
}

# The fastest of five starts to the first presented frame, in ms: PROGRAM ARGS...
first_frame() {
  best=
  for i in 1 2 3 4 5; do
    rm -rf "$WORK/ff" && mkdir -p "$WORK/ff"
    "$@" --frames 1 --perf "$WORK/ff/perf.json" >/dev/null 2>&1
    ms=$(json "$WORK/ff/perf.json" first_frame_ms)
    best=$(python3 -c "print(min(float('$ms'), float('${best:-1e9}')))")
  done
  printf '%.0f' "$best"
}

# Utime plus stime of a process, in clock ticks.
cpu_ticks() {
  sed 's/.*) //' "/proc/$1/stat" | awk '{print $12 + $13}'
}

# Starts PROGRAM ARGS... and prints "RSS CPU": its resident memory in MiB five seconds after
# the start, and its CPU over the six seconds from FROM seconds (1 to 5), in % of one core.
run_for() {
  from=$1
  shift
  "$@" >/dev/null 2>&1 &
  pid=$!
  sleep "$from"
  t0=$(cpu_ticks $pid)
  sleep $((5 - from))
  rss=$(awk '/VmRSS/ {print $2}' "/proc/$pid/status")
  sleep $((6 - (5 - from)))
  t1=$(cpu_ticks $pid)
  kill $pid 2>/dev/null || true
  wait $pid 2>/dev/null || true
  python3 -c "print('%.0f %.1f' % ($rss / 1024, ($t1 - $t0) * 100.0 / $TICKS / 6))"
}

ratio() {
  python3 -c "print('%.2f' % (float('$1') / float('$2')) if float('$2') > 0 else '-')"
}

echo "Measuring the floor..." >&2
floor_first=$(first_frame "$FLOOR")
set -- $(run_for 5 "$FLOOR")
floor_rss=$1 floor_cpu=$2

echo "Measuring the game..." >&2
rm -rf "$WORK/menu" && mkdir -p "$WORK/menu"
game_first=$(first_frame "$GAME" --data-dir "$WORK/menu")

still_table "$WORK/still"
set -- $(run_for 5 "$GAME" --data-dir "$WORK/still")
still_rss=$1 still_cpu=$2

# The still table at 1920x1080, and at 960x540 again after a second at 1920x1080.
still_table "$WORK/still_big"
set -- $(run_for 5 "$GAME" --data-dir "$WORK/still_big" --size 1920x1080)
still_big_rss=$1 still_big_cpu=$2
still_table "$WORK/still_back"
printf '60 resize 1920 1080\n120 resize 960 540\n' >"$WORK/back.txt"
set -- $(run_for 5 "$GAME" --data-dir "$WORK/still_back" --size 960x540 --replay "$WORK/back.txt")
still_back_rss=$1 still_back_cpu=$2

rm -rf "$WORK/deal" && mkdir -p "$WORK/deal"
# The deal moves for about six seconds from the start; it is measured from one second in.
set -- $(run_for 1 "$GAME" --data-dir "$WORK/deal" --match quick --seed 3)
deal_rss=$1 deal_cpu=$2

rm -rf "$WORK/menu" && mkdir -p "$WORK/menu"
set -- $(run_for 5 "$GAME" --data-dir "$WORK/menu")
menu_rss=$1 menu_cpu=$2

# The pointer sweeps to and fro over seat 1's hand (y 500 at 960x540), a pixel a frame.
still_table "$WORK/pointer"
python3 -c '
for f in range(60, 1200):
    x = 300 + abs((f % 720) - 360)
    print(f, "move", x, 500)
' >"$WORK/pointer.txt"
set -- $(run_for 5 "$GAME" --data-dir "$WORK/pointer" --replay "$WORK/pointer.txt")
pointer_rss=$1 pointer_cpu=$2

# Every frame drawn: the pointer hops between two of seat 1's cards, so that each frame
# lifts another one.
still_table "$WORK/big"
python3 -c '
for f in range(200, 800):
    print(f, "move", 700 if f % 2 else 1100, 1000)
' >"$WORK/sweep.txt"
"$GAME" --data-dir "$WORK/big" --size 1920x1080 --frames 800 --replay "$WORK/sweep.txt" \
  --perf "$WORK/big.json" >/dev/null 2>&1

# A window's corner dragged: from frame 60 a new size every frame, 960x540 to 1920x1080 and
# back three times (600 frames), on the still table. The CPU of the whole process and its
# peak resident memory, from the kernel's account of the finished child.
still_table "$WORK/drag"
python3 -c '
for f in range(60, 660):
    t = (f - 60) % 200
    t = t if t < 100 else 200 - t
    print(f, "resize", 960 + int(9.6 * t), 540 + int(5.4 * t))
' >"$WORK/drag.txt"
drag_usage=$(python3 -c '
import resource, subprocess, sys
subprocess.run(sys.argv[1:], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
u = resource.getrusage(resource.RUSAGE_CHILDREN)
print("%.1f %.0f" % (u.ru_utime + u.ru_stime, u.ru_maxrss / 1024))
' "$GAME" --data-dir "$WORK/drag" --size 960x540 --frames 700 --replay "$WORK/drag.txt" \
  --perf "$WORK/drag.json")

# The size-dependent images rebuilt at 1920x1080, by the SDL tests' benchmark.
rebuild=$(SDL_VIDEODRIVER=offscreen "$BUILD/pesten_sdl_tests" --gtest_also_run_disabled_tests \
  --gtest_filter='RenderBenchmark.DISABLED_RebuildBacksAndAtlas' 2>/dev/null | grep '^1920x1080' || true)

# Frame exactness: the same session drawn in part and in full gives the same screenshots.
exact_session() {
  name=$1
  shift
  rm -rf "$WORK/$name" && mkdir -p "$WORK/$name"
  python3 -c '
import sys
d = sys.argv[1]
for line in ["100 click 624 324", "140 click 480 270", "160 click 480 270", "180 click 480 270",
             "200 click 480 270", "220 click 480 270", "240 click 480 270", "260 click 480 270",
             "280 click 480 270", "320 click 480 324", "360 click 336 324", "400 click 768 324",
             "440 click 336 324", "800 resize 480 800", "900 resize 960 540"]:
    print(line)
# A corner dragged between the two resizes: a new size every frame.
for f in range(810, 870):
    print(f, "resize", 480 + 10 * (f - 810), 800 - 4 * (f - 810))
for f in range(5, 1000, 10):
    print(f, "shot", "%s/shot%04d.png" % (d, f))
'  "$WORK/$name" >"$WORK/$name.txt"
  "$@" --frames 1000 --seed 5 --data-dir "$WORK/$name" --replay "$WORK/$name.txt" >/dev/null 2>&1 ||
    true
}
exact_session partial "$GAME"
PESTEN_FULL_REDRAW=1 exact_session full "$GAME"
shots=0 differ=0
for f in "$WORK"/full/shot*.png; do
  shots=$((shots + 1))
  cmp -s "$f" "$WORK/partial/$(basename "$f")" || differ=$((differ + 1))
done

printf '\n%-44s %10s %10s %8s\n' "" "floor" "game" "ratio"
printf '%-44s %10s %10s %8s\n' "first presented frame, ms (min of 5)" \
  "$floor_first" "$game_first" "$(ratio "$game_first" "$floor_first")"
printf '%-44s %10s %10s %8s\n' "RSS at 5 s, MiB: (a) still table" "$floor_rss" "$still_rss" \
  "$(ratio "$still_rss" "$floor_rss")"
printf '%-44s %10s %10s %8s\n' "RSS at 5 s, MiB: (a) still table, 1920x1080" "$floor_rss" \
  "$still_big_rss" "$(ratio "$still_big_rss" "$floor_rss")"
printf '%-44s %10s %10s %8s\n' "RSS at 5 s, MiB: (a) still, back from 1920" "$floor_rss" \
  "$still_back_rss" "$(ratio "$still_back_rss" "$floor_rss")"
printf '%-44s %10s %10s %8s\n' "RSS at 5 s, MiB: (b) moving table" "$floor_rss" "$deal_rss" \
  "$(ratio "$deal_rss" "$floor_rss")"
printf '%-44s %10s %10s %8s\n' "RSS at 5 s, MiB: (c) main menu" "$floor_rss" "$menu_rss" \
  "$(ratio "$menu_rss" "$floor_rss")"
printf '%-44s %10s %10s %8s\n' "CPU, % of a core: (a) still table" "$floor_cpu" "$still_cpu" \
  "$(ratio "$still_cpu" "$floor_cpu")"
printf '%-44s %10s %10s %8s\n' "CPU, % of a core: (a) still, 1920x1080" "$floor_cpu" \
  "$still_big_cpu" "$(ratio "$still_big_cpu" "$floor_cpu")"
printf '%-44s %10s %10s %8s\n' "CPU, % of a core: (a) still, back from 1920" "$floor_cpu" \
  "$still_back_cpu" "$(ratio "$still_back_cpu" "$floor_cpu")"
printf '%-44s %10s %10s %8s\n' "CPU, % of a core: (b) moving table (dealing)" "$floor_cpu" \
  "$deal_cpu" "$(ratio "$deal_cpu" "$floor_cpu")"
printf '%-44s %10s %10s %8s\n' "CPU, % of a core: (c) main menu" "$floor_cpu" "$menu_cpu" \
  "$(ratio "$menu_cpu" "$floor_cpu")"
printf '%-44s %10s %10s %8s\n' "CPU, % of a core: (d) pointer over the hand" "$floor_cpu" \
  "$pointer_cpu" "$(ratio "$pointer_cpu" "$floor_cpu")"
echo
echo "Five-seat table, full hands, 1920x1080, another card lifted every frame (ms, main thread):"
for k in step_ms draw_ms present_ms; do
  printf '  %-11s p50 %7.3f  p99 %7.3f  max %7.3f\n' "$k" "$(json "$WORK/big.json" $k.p50)" \
    "$(json "$WORK/big.json" $k.p99)" "$(json "$WORK/big.json" $k.max)"
done
printf '  frames %s, drawn %s\n' "$(json "$WORK/big.json" frames)" \
  "$(json "$WORK/big.json" frames_drawn)"
echo
set -- $drag_usage
echo "A window's corner dragged for 600 frames, 960x540 to 1920x1080 and back three times:"
echo "  CPU of the whole process $1 s, peak resident memory $2 MiB; main thread, ms:"
for k in draw_ms present_ms; do
  printf '  %-11s p50 %7.3f  p99 %7.3f  max %7.3f\n' "$k" "$(json "$WORK/drag.json" $k.p50)" \
    "$(json "$WORK/drag.json" $k.p99)" "$(json "$WORK/drag.json" $k.max)"
done
echo
echo "Backs and atlas rebuilt: ${rebuild:-not measured (pesten_sdl_tests missing?)}"
echo "Frame exactness: $shots screenshots, $differ differ between partial and full redraws"
[ "$shots" -gt 0 ] && [ "$differ" -eq 0 ]
