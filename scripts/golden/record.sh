#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Records a golden set: scripted headless runs of BUILD_DIR/pesten, each keeping its state
# dump, last frame, game.ini and stderr, so that two builds can be compared byte for byte
# (compare.sh). Usage: record.sh BUILD_DIR OUT_DIR
set -euo pipefail

if [ $# -ne 2 ]; then
  echo "usage: $0 BUILD_DIR OUT_DIR" >&2
  exit 2
fi
if [ ! -x "$1/pesten" ]; then
  echo "$0: no executable $1/pesten" >&2
  exit 2
fi
bin="$(cd "$1" && pwd)/pesten"
mkdir -p "$2"
out="$(cd "$2" && pwd)"
if [ -n "$(ls -A "$out")" ]; then
  echo "$0: $out is not empty" >&2
  exit 2
fi

# Data dirs live outside OUT_DIR so that only the files a run leaves behind are kept.
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# No display and no sound device; a fixed locale so no message depends on the machine.
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy LC_ALL=C

# run NAME ARGS...: one headless run in its own data dir (fresh, unless copy_data filled it).
# Relative paths in the run, such as a replay's "shot FILE", land in OUT_DIR/NAME.
run() {
  local name="$1"
  shift
  local dir="$out/$name" data="$work/data/$name"
  mkdir -p "$dir" "$data"
  local status=0
  (cd "$dir" && "$bin" --headless --data-dir "$data" --screenshot final.png \
    --dump-state state.json "$@" 2>stderr.txt) || status=$?
  echo "$status" >"$dir/exit-status.txt"
  # game.ini as the run left it, and anything else the game wrote there (F1's screenshots).
  cp -R "$data/." "$dir/"
}

# run_replay NAME ARGS... <<EOF: as run, with the replay read from standard input; the
# replay is kept beside the results so a difference can be read against its input.
run_replay() {
  local name="$1"
  mkdir -p "$out/$name"
  cat >"$out/$name/replay.txt"
  run "$@" --replay replay.txt
}

# copy_data FROM TO: TO starts from FROM's data as FROM's run left it.
copy_data() {
  mkdir -p "$work/data"
  cp -R "$work/data/$1" "$work/data/$2"
}

# At 960x540 the menu's scale is 0.9: buttons 1, 2, 3 at x 336, 480, 624, the back arrow at
# 192 and the next arrow at 768, all at y 324 (menu_layout.cpp). A fresh menu takes clicks
# from frame 80 on; a page flip takes 20 frames.

# The main menu at three sizes: landscape, portrait and large.
run menu-960x540 --seed 1 --frames 100 --size 960x540
run menu-320x480 --seed 1 --frames 100 --size 320x480
run menu-1920x1080 --seed 1 --frames 100 --size 1920x1080

# Settings: every background and card back page, a choice on each, back to the main menu.
run_replay menu-settings --seed 2 --frames 480 <<'EOF'
100 click 480 324   # settings
140 shot settings.png
150 click 336 324   # backgrounds
190 shot backgrounds-1.png
200 click 768 324   # next page
240 shot backgrounds-2.png
250 click 336 324   # background 3, back to settings
300 click 480 324   # card backs
340 shot card-backs-1.png
350 click 768 324   # next page
390 click 624 324   # random card back
440 click 192 324   # back to the main menu
EOF

# The match pages: one more deal twice and one more seat, then the custom match starts.
run_replay menu-custom --seed 3 --frames 700 <<'EOF'
100 click 336 324   # play
140 shot play.png
150 click 624 324   # custom match
190 shot custom.png
200 click 336 324   # one more deal
210 click 336 324   # and another
220 click 480 324   # one more seat
260 shot custom-3-5.png
270 click 624 324   # start
EOF

# The play page's back arrow, then the rules screen read through from the main menu.
run_replay help --seed 4 --frames 400 <<'EOF'
100 click 336 324   # play
140 click 192 324   # back to the main menu
180 click 624 324   # help
220 shot page-1.png
230 click 480 270
240 shot page-2.png
250 click 480 270
260 shot page-3.png
270 click 480 270
280 shot page-4.png
290 click 480 270
300 shot page-5.png
310 click 480 270
320 shot page-6.png
330 click 480 270
340 shot page-7.png
350 click 480 270
360 shot page-8.png
370 click 480 270   # closes it
EOF

# The rules screen in portrait (320x480: scale 0.533, help at 160 341).
run_replay help-320x480 --seed 4 --frames 260 --size 320x480 <<'EOF'
100 click 160 341
140 shot page-1.png
150 click 160 240
160 shot page-2.png
170 click 160 240
180 click 160 240
190 click 160 240
200 click 160 240
210 shot page-6.png
220 click 160 240
230 click 160 240
240 shot page-8.png
EOF

# The name dialog: answered once (with a "#" and non-ASCII letters), then opened and
# cancelled.
run_replay name-dialog --seed 5 --frames 260 <<'EOF'
100 click 480 324   # settings
140 click 624 324   # name
150 shot dialog.png
160 text Zoë #1
200 click 624 324   # name again
210 shot dialog-again.png
220 cancel
EOF

# The three kinds of match, played by the simulated player. The seeds are picked so that
# the runs end on a score board (quick, custom-2x2) or reach the last deal (elimination).
run quick --seed 16 --match quick --autoplay --frames 5100
run custom-5x3 --seed 6 --match custom --players 5 --rounds 3 --autoplay --frames 3000
run custom-2x2 --seed 2 --match custom --players 2 --rounds 2 --autoplay --frames 5000
run_replay elimination --seed 2 --match elimination --autoplay --frames 9000 <<'EOF'
3000 shot deal-1.png
6000 shot deal-2.png
EOF

# A deal cut off by --frames and resumed by the next start from the same data dir.
run resume-1 --seed 9 --match quick --autoplay --frames 1500
copy_data resume-1 resume-2
run_replay resume-2 --seed 10 --autoplay --frames 1500 <<'EOF'
1 shot resumed.png
EOF

# The table's desktop keys: W, L, S and R, F1's screenshot, and F5, F4, F3's sizes.
run_replay table-keys --seed 11 --match quick --frames 460 <<'EOF'
100 key W
130 key L
160 key S
190 shot after-keys.png
220 key R
250 shot dealt-again.png
260 hold F1 1
300 hold F5 1
340 shot f5.png
360 hold F4 1
400 shot f4.png
420 hold F3 1
EOF

# Backspace at the table: the in-game menu, its settings and rules, then the match ended.
run_replay in-game-menu --seed 12 --match quick --frames 520 <<'EOF'
200 key Backspace
230 shot in-game.png
240 click 480 324   # settings
280 shot settings.png
290 click 192 324   # back to the in-game menu
330 click 624 324   # rules
370 key Backspace   # over a menu it stays open
380 shot rules.png
390 click 480 270
400 click 480 270
410 click 480 270
420 click 480 270
430 click 480 270
440 click 480 270
450 click 480 270
460 click 480 270   # closed
470 click 336 324   # end the match
EOF

# Window resizes: the menu to portrait and back to landscape, then a deal under way.
run_replay resize-menu --seed 13 --frames 260 <<'EOF'
90 resize 320 480
150 shot portrait.png
160 resize 1280 720
EOF
run_replay resize-table --seed 14 --match quick --autoplay --frames 900 <<'EOF'
300 resize 480 800
400 shot portrait.png
600 resize 1920 1080
EOF

# The store: a long press shows the app bar (a right click does too, but a replay has no
# right button), its sound and help buttons, then F2's settings pane and Escape.
# At 960x540 the bar is y 464-539, sound at x 809-884, help at x 884-959; the pane's
# entries are at x 690-959, y 81-131 and 131-181.
run_replay store --seed 15 --platform store --frames 760 <<'EOF'
100 press 480 200
140 release 480 200
150 shot app-bar.png
160 click 846 500   # sound off
200 press 480 200
240 release 480 200
250 click 920 500   # help
290 shot help.png
300 click 480 270
310 click 480 270
320 click 480 270
330 click 480 270
340 click 480 270
350 click 480 270
360 click 480 270
370 click 480 270   # closed
400 key F2
410 shot settings-pane.png
420 key Escape
440 key F2
450 click 820 105   # change background
490 shot backgrounds.png
500 click 624 324   # background 2
550 key F2
560 click 820 155   # customize cards
600 click 480 324   # card back 1
650 press 480 200
690 release 480 200
700 shot app-bar-muted.png
710 click 300 300   # beside the bar: hides it
EOF

# The store at the table: the app bar's Home button leaves the deal, which stays saved.
run_replay store-table --seed 16 --platform store --match quick --frames 760 <<'EOF'
600 press 700 200
640 release 700 200
650 shot app-bar.png
660 click 37 500    # home
EOF

# Android: the ad banner under the menus, a tap on it, interstitials (on stderr) when a match
# starts and when the in-game menu closes; its back key opens that menu.
run_replay android --seed 17 --platform android --frames 520 <<'EOF'
100 click 336 324   # play
140 shot play.png
150 click 480 515   # the banner
190 click 336 324   # quick match
400 key AC Back
440 shot in-game.png
450 click 192 324   # close
EOF

# Android in portrait: the banner as wide as the window.
run android-320x480 --seed 17 --platform android --size 320x480 --frames 100

# The phone: 30 frames a second in portrait, turned to landscape during a deal.
run_replay phone --seed 18 --platform phone --size 320x480 --match quick --autoplay \
  --frames 900 <<'EOF'
300 shot portrait.png
450 resize 480 320
EOF

# The headless simulation's statistics. Its "seconds" and "frames_per_second" are wall-clock
# timings, different on every run, so they are cut out.
simulate() {
  echo "# pesten --headless --simulate $*"
  local status=0
  "$bin" --headless --simulate "$@" >"$work/simulate" 2>&1 || status=$?
  sed -E 's/,?"(seconds|frames_per_second)":[-0-9.eE+]+//g' "$work/simulate"
  echo "# exit $status"
}
{
  simulate 200 --seed 1
  simulate 50 --seed 2 --match elimination
  simulate 50 --seed 3 --match custom --players 5 --rounds 3
} >"$out/simulate.txt"

# The command line's own texts: help, version and the errors of bad options.
cli() {
  echo "# pesten $*"
  local status=0
  "$bin" "$@" 2>&1 || status=$?
  echo "# exit $status"
}
{
  cli --help
  cli --version
  cli --players 3
  cli --size 10x10
  cli --platform tablet
  cli --frames
  cli --bogus
} >"$out/cli.txt"
