#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The computer levels against each other: deals for each pairing, seat 1's share of deals won
# with its 95 % interval (equal play wins 1 in the seats), and how long the levels took.
# Usage: bench/ai.sh [BUILD_DIR] [DEALS] [JOBS]; PAIRINGS="seat1:others ..." picks the
# pairings (seat 1 may be "oracle": the hard level's search shown the hidden hands, a bound
# for the bench only), RULESETS="K=V,... ..." the house rules of each run of every pairing
# ("-" for the game's own; by default the own rules, then under rule_last_card, where every
# level calls as its computer seats do; RULES=K=V,... runs those alone), MATCH the match's
# options (default "quick": four seats; "custom --players 2 --rounds 1" for two).
set -eu
build=${1:-build}
deals=${2:-10000}
jobs=${3:-4}
game="$build/pesten"
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy

pairings="${PAIRINGS:-easy:easy normal:easy hard:easy hard:normal hard:hard oracle:easy oracle:normal}"
rulesets="${RULESETS:-${RULES:--  rule_last_card=1}}"
match="${MATCH:-quick}"
seats=$(echo "$match" | sed -n 's/.*--players \([0-9]*\).*/\1/p')
seats=${seats:-4}

# Each pairing is split over the jobs, each part with its own seed.
for rules in $rulesets; do
  for pairing in $pairings; do
    seat1=${pairing%%:*}
    ai=${pairing#*:}
    part=0
    while [ "$part" -lt "$jobs" ]; do
      n=$(( deals / jobs + (part < deals % jobs ? 1 : 0) ))
      echo "$seat1 $ai $part $n $rules"
      part=$((part + 1))
    done
  done
done | xargs -P "$jobs" -L 1 sh -c '
  rules=""; [ "$5" = "-" ] || rules="--rules $5"
  "$0" --simulate "$4" --match '"$match"' --seed "$(( $3 + 1 ))" --seat1 "$1" --ai "$2" $rules \
    --perf "'"$out"'/$5@$1-$2-$3.perf" > "'"$out"'/$5@$1-$2-$3.json" || echo "pesten exited $? ($1 against $2)" >&2
' "$game"

python3 - "$out" "$seats" "$rulesets" $pairings <<'PY'
import glob, json, math, sys
out, seats, rulesets, pairings = sys.argv[1], int(sys.argv[2]), sys.argv[3].split(), sys.argv[4:]
for rules in rulesets:
    print(f"\nHouse rules: {'the game own' if rules == '-' else rules}, {seats} seats\n")
    print("| Seat 1 | Others | Deals | Seat 1 wins | 95 % interval | Points left (seat 1) | Violations | Seat 1 choice p99 ms | Computer choice p99 ms | Computer turn frame p99 ms |")
    print("|---|---|---|---|---|---|---|---|---|---|")
    for pairing in pairings:
        seat1, ai = pairing.split(":")
        runs = [json.load(open(f)) for f in sorted(glob.glob(f"{out}/{rules}@{seat1}-{ai}-*.json"))]
        perfs = [json.load(open(f)) for f in sorted(glob.glob(f"{out}/{rules}@{seat1}-{ai}-*.perf"))]
        deals = sum(r["deals"] for r in runs)
        wins = sum(r["seat_wins"][0] for r in runs)
        points = sum(r["seat_points"][0] * r["deals"] for r in runs) / max(deals, 1)
        bad = sum(r["violations"] for r in runs)
        p = wins / max(deals, 1)
        # Wilson score interval.
        z = 1.96
        n = max(deals, 1)
        centre = (p + z * z / (2 * n)) / (1 + z * z / n)
        half = z * math.sqrt(p * (1 - p) / n + z * z / (4 * n * n)) / (1 + z * z / n)
        # The parts' p99 are not one p99 of the whole: the largest part's is an upper bound.
        p99 = lambda key: max(q[key]["p99"] for q in perfs)
        print(f"| {seat1} | {seats - 1} x {ai} | {deals} | {100 * p:.1f} % | [{100 * (centre - half):.1f}, "
              f"{100 * (centre + half):.1f}] | {points:.1f} | {bad} | {p99('seat1_decision_ms'):.2f} | "
              f"{p99('computer_decision_ms'):.2f} | {p99('computer_turn_frame_ms'):.3f} |")
PY
