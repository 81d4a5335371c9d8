#!/bin/sh
# A full disk and a read-only disk while the game saves (errors injected with strace): the
# game says "Cannot save the game: REASON", plays on, and game.ini stays byte for byte as it was.
#   bench/disk_failure.sh [BUILD_DIR]
set -eu
bin="${1:-build}/pesten"
command -v strace >/dev/null || { echo "disk_failure: strace is not installed"; exit 77; }
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
"$bin" --headless --data-dir "$dir" --match quick --autoplay --frames 600 --seed 5 2>/dev/null
cp "$dir/game.ini" "$dir/before.ini"
status=0
for fault in "write:error=ENOSPC:No space left on device" "openat:error=EROFS:Read-only file system"; do
  call=${fault%%:*}; rest=${fault#*:}; inject=${rest%%:*}; reason=${rest#*:}
  strace -f -qq -o /dev/null -P "$dir/game.ini.tmp" -e trace="$call" -e inject="$call:$inject" \
    "$bin" --headless --data-dir "$dir" --autoplay --frames 600 --seed 6 2>"$dir/err" || true
  if ! grep -q "Cannot save the game: $reason" "$dir/err"; then
    echo "disk_failure: $inject: no message"; status=1
  fi
  cmp -s "$dir/game.ini" "$dir/before.ini" || { echo "disk_failure: $inject: game.ini changed"; status=1; }
  [ ! -e "$dir/game.ini.tmp" ] || { echo "disk_failure: $inject: temporary file left"; status=1; }
done
[ $status -eq 0 ] && echo "disk_failure: message shown, game.ini unchanged, no temporary file"
exit $status
