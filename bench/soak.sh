#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays many deals headless over every match kind and seat count, under the game's own rules
# and under random house rules and levels, on all cores, and prints deals, frames, frames per
# second per core, violations and livelocks.
#   bench/soak.sh [BUILD_DIR] [DEALS] [JOBS] [RUNS]   (defaults: build, 1000000, nproc, 16)
# A fixed list of seeds, so a run is repeatable; the failing runs are printed with their
# arguments.
set -eu
build=${1:-build}
deals=${2:-1000000}
jobs=${3:-$(nproc)}
runs=${4:-16}
bin="$build/pesten"
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

# Every kind and seat count: quick, custom 2..5 seats over 1..3 deals, elimination. Each is
# played in RUNS runs of its own seed: the first under the game's own rules and levels, the
# others each under house rules, a computer level and a seat-1 level drawn from that seed.
# One match of every configuration plays about 27.2 deals (an elimination ends early when
# seat 1 drops out): the matches of each run, so that the total reaches the deals asked for.
python3 - "$bin" "$out" "$deals" "$runs" <<'PY' | xargs -P "$jobs" -I{} sh -c '{}' || true
import random, sys
bin_, out, deals, runs = sys.argv[1], sys.argv[2], int(sys.argv[3]), int(sys.argv[4])
rules = {"rule_draw_play": 1, "rule_king": 1, "rule_jack_anything": 1, "rule_stacking": 2,
         "rule_finish_special": 1, "rule_last_card": 1}
levels = ["easy", "normal", "hard"]
configs = ["quick"] + [f"custom:{p}:{r}" for p in (2, 3, 4, 5) for r in (1, 2, 3)]
configs.append("elimination")
matches = max(1, (deals * 10 + 271) // 272)
i = 0
for n, c in enumerate(configs, 1):
    for run in range(runs):
        i += 1
        share = matches // runs + (1 if run < matches % runs else 0)
        if share == 0:
            continue
        # A five-seat deal of seed 253 over three deals once grew without end.
        seed = 253 if (c, run) == ("custom:5:3", 0) else 253 + 1000 * n + 100003 * run
        if c == "quick" or c == "elimination":
            args = f"--match {c}"
        else:
            _, p, r = c.split(":")
            args = f"--match custom --players {p} --rounds {r}"
        if run > 0:
            pick = random.Random(seed)
            chosen = ",".join(f"{k}={pick.randint(0, top)}" for k, top in rules.items())
            args += f" --rules {chosen} --ai {pick.choice(levels)}"
            seat1 = pick.choice(levels + [None])
            if seat1:
                args += f" --seat1 {seat1}"
        open(f"{out}/{i}.args", "w").write(f"--seed {seed} {args}\n")
        print(f"{bin_} --simulate {share} --seed {seed} {args} >{out}/{i}.json 2>{out}/{i}.err")
PY
# A run with violations exits 1; all are summed below.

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
