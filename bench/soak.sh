#!/bin/sh
# Plays many deals headless over every match kind and seat count, on all cores, and prints
# deals, frames, frames per second per core, violations and livelocks.
#   bench/soak.sh [BUILD_DIR] [DEALS] [JOBS]     (defaults: build, 1000000, nproc)
# A fixed list of seeds, so a run is repeatable; seed 253 with five seats over three deals
# once grew a deal without end.
set -eu
build=${1:-build}
deals=${2:-1000000}
jobs=${3:-$(nproc)}
bin="$build/pesten"
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

# Every kind and seat count: quick, custom 2..5 seats over 1..3 deals, elimination.
configs="quick"
for p in 2 3 4 5; do for r in 1 2 3; do configs="$configs custom:$p:$r"; done; done
configs="$configs elimination"
# One match of every configuration plays about 27.2 deals (an elimination ends early when
# seat 1 drops out): the matches of each run, so that the total reaches the deals asked for.
matches=$(( (deals * 10 + 271) / 272 ))
[ "$matches" -ge 1 ] || matches=1

i=0
for c in $configs; do
  i=$((i + 1))
  seed=$((253 + 1000 * i))
  [ "$c" = "custom:5:3" ] && seed=253
  case $c in
    quick) args="--match quick" ;;
    elimination) args="--match elimination" ;;
    custom:*) p=${c#custom:}; r=${p#*:}; p=${p%%:*}; args="--match custom --players $p --rounds $r" ;;
  esac
  echo "--seed $seed $args" >"$out/$i.args"
  echo "$bin --simulate $matches --seed $seed $args >$out/$i.json 2>$out/$i.err"
done | xargs -P "$jobs" -I{} sh -c '{}' || true  # a run with violations exits 1; all are summed below

python3 - "$out" <<'PY'
import glob, json, sys
d = sys.argv[1]
deals = frames = violations = livelocks = 0
seconds = 0.0
for f in glob.glob(d + "/*.json"):
    j = json.loads(open(f).read())
    deals += j["deals"]; frames += j["frames"]; violations += j["violations"]
    seconds += j["seconds"]
for f in sorted(glob.glob(d + "/*.err")):
    text = open(f).read()
    livelocks += text.count("livelock")
    if text.strip():
        args = open(f[:-len(".err")] + ".args").read().strip()
        print(f"{args}: {text.strip().splitlines()[0]}")
print(f"deals {deals}  frames {frames}  frames/s per core {frames / seconds if seconds else 0:.0f}"
      f"  violations {violations}  livelocks {livelocks}")
sys.exit(1 if violations or livelocks else 0)
PY
