#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The computer levels against each other: four-seat quick deals for each pairing, seat 1's
# share of deals won with its 95 % interval (equal play wins 25 %), and how long the choices
# took. Usage: bench/ai.sh [BUILD_DIR] [DEALS] [JOBS]; PAIRINGS="seat1:others ..." picks the
# pairings, RULES=K=V,... the house rules of every deal.
set -eu
build=${1:-build}
deals=${2:-10000}
jobs=${3:-6}
game="$build/pesten"
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy

# Each pairing is split over the jobs, each part with its own seed.
pairings="${PAIRINGS:-easy:easy normal:easy hard:easy hard:hard}"
for pairing in $pairings; do
  seat1=${pairing%%:*}
  ai=${pairing#*:}
  part=0
  while [ "$part" -lt "$jobs" ]; do
    n=$(( deals / jobs + (part < deals % jobs ? 1 : 0) ))
    echo "$seat1 $ai $part $n"
    part=$((part + 1))
  done
done | xargs -P "$jobs" -L 1 sh -c '
  "$0" --simulate "$4" --match quick --seed "$(( $3 + 1 ))" --seat1 "$1" --ai "$2" \
    --perf "'"$out"'/$1-$2-$3.perf" '"${RULES:+--rules $RULES}"' > "'"$out"'/$1-$2-$3.json" || echo "pesten exited $? ($1 against $2)" >&2
' "$game"

python3 - "$out" $pairings <<'PY'
import glob, json, math, sys
out, pairings = sys.argv[1], sys.argv[2:]
print("| Seat 1 | Others | Deals | Seat 1 wins | 95 % interval | Points left (seat 1) | Violations | Seat 1 choice p99 ms | Computer choice p99 ms |")
print("|---|---|---|---|---|---|---|---|---|")
for pairing in pairings:
    seat1, ai = pairing.split(":")
    runs = [json.load(open(f)) for f in sorted(glob.glob(f"{out}/{seat1}-{ai}-*.json"))]
    perfs = [json.load(open(f)) for f in sorted(glob.glob(f"{out}/{seat1}-{ai}-*.perf"))]
    deals = sum(r["deals"] for r in runs)
    wins = sum(r["seat_wins"][0] for r in runs)
    points = sum(r["seat_points"][0] * r["deals"] for r in runs) / max(deals, 1)
    bad = sum(r["violations"] for r in runs)
    p = wins / max(deals, 1)
    # Wilson score interval.
    z = 1.96
    centre = (p + z * z / (2 * deals)) / (1 + z * z / deals)
    half = z * math.sqrt(p * (1 - p) / deals + z * z / (4 * deals * deals)) / (1 + z * z / deals)
    # The parts' p99 are not one p99 of the whole: the largest part's is an upper bound.
    s1 = max(q["seat1_decision_ms"]["p99"] for q in perfs)
    cm = max(q["computer_decision_ms"]["p99"] for q in perfs)
    print(f"| {seat1} | 3 x {ai} | {deals} | {100 * p:.1f} % | [{100 * (centre - half):.1f}, "
          f"{100 * (centre + half):.1f}] | {points:.1f} | {bad} | {s1:.2f} | {cm:.2f} |")
PY
