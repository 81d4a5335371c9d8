#!/bin/sh
# A full disk and a read-only disk while the game saves (errors injected with strace): the
# game says "Cannot save the game: REASON", plays on, and game.ini stays byte for byte as it was.
# Then the same faults under the menus' saves (the name, a house rule, the computer level, an
# option and the statistics reset): each press says so, and the pages keep what game.ini holds.
#   bench/disk_failure.sh [BUILD_DIR]
set -eu
bin="${1:-build}/pesten"
command -v strace >/dev/null || { echo "disk_failure: strace is not installed"; exit 77; }
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy

# run FAULT ARGS...: the game with FAULT injected into game.ini.tmp's calls; stderr in err.
run() {
  call=${1%%:*}; rest=${1#*:}; inject=${rest%%:*}; reason=${rest#*:}
  shift
  strace -f -qq -o /dev/null -P "$dir/game.ini.tmp" -e trace="$call" -e inject="$call:$inject" \
    "$bin" --headless --data-dir "$dir" "$@" 2>"$dir/err" || true
}

# kept NAME: game.ini as it was before, and no temporary file left.
kept() {
  cmp -s "$dir/game.ini" "$dir/before.ini" || { echo "disk_failure: $1: game.ini changed"; status=1; }
  [ ! -e "$dir/game.ini.tmp" ] || { echo "disk_failure: $1: temporary file left"; status=1; }
}

status=0
"$bin" --headless --data-dir "$dir" --match quick --autoplay --frames 600 --seed 5 2>/dev/null
cp "$dir/game.ini" "$dir/before.ini"
for fault in "write:error=ENOSPC:No space left on device" "openat:error=EROFS:Read-only file system"; do
  run "$fault" --autoplay --frames 600 --seed 6
  grep -q "Cannot save the game: $reason" "$dir/err" || { echo "disk_failure: $inject: no message"; status=1; }
  kept "$inject"
done

# The menus, at 960x540: buttons at x 336, 480, 624 and the next arrow at 768, all at y 324.
cat >"$dir/menu.ini" <<'EOF'
[settings]
name="Ann"
ai_level=1
hints=1
rule_draw_play=1

[stats]
deals_played=5
deals_won=3
streak=1
best_streak=2
best_points=4
total_points=30
quick_played=2
quick_won=1
EOF
cat >"$dir/menu.txt" <<'EOF'
100 click 480 324   # settings
140 click 624 324   # the name
160 text Bob
200 click 768 324   # the first page of house rules
240 click 336 324   # draw and play
260 click 768 324
300 click 768 324   # the computer level's page
340 click 480 324   # the level
360 click 768 324   # the options
400 click 336 324   # playing hints
420 click 768 324   # the language
460 click 768 324   # the statistics
500 click 624 324   # reset them
540 click 336 324   # yes
EOF
menus=0
for fault in "write:error=ENOSPC:No space left on device" "openat:error=EROFS:Read-only file system"; do
  rm -f "$dir/game.ini" "$dir/state.json"
  cp "$dir/menu.ini" "$dir/game.ini"
  cp "$dir/menu.ini" "$dir/before.ini"
  run "$fault" --replay "$dir/menu.txt" --frames 600 --seed 5 --size 960x540 \
    --dump-state "$dir/state.json"
  # Five presses, and the background the window saves as it fades in.
  said=$(grep -c "Cannot save the game: $reason" "$dir/err" || true)
  [ "$said" -eq 6 ] || { echo "disk_failure: menus, $inject: $said messages, not 6"; status=1; }
  kept "menus, $inject"
  # The pages show what game.ini holds, the statistics page last.
  python3 - "$dir/state.json" <<'EOF' || { echo "disk_failure: menus, $inject: a page shows what the file lacks"; status=1; }
import json, sys
j = json.load(open(sys.argv[1]))
w, s = j["window"], j["window"]["stats"]
assert j["menu"]["menu_id"] == 14, j["menu"]["menu_id"]
assert (w["player_name"], w["house_rules"]["rule_draw_play"], w["ai_level"], w["hints"]) == (
    "Ann", 1, 1, 1), w
assert (s["deals_played"], s["deals_won"], s["total_points"], s["matches_played"][0]) == (
    5, 3, 30, 2), s
EOF
  menus=$((menus + said))
done
[ $status -eq 0 ] && echo "disk_failure: message shown, game.ini unchanged, no temporary file;" \
  "menus: $menus messages for 10 failed presses and 2 fade-ins, every page as game.ini holds"
exit $status
