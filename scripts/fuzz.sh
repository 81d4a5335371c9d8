#!/bin/sh
# Builds the fuzz targets with clang in their own folder and runs each for SECONDS, all at
# once, from a copy of its checked-in corpus. Fails on any finding (the input is kept in
# BUILD_DIR/findings/); skips with a note when clang or its fuzzer runtime is missing.
#   scripts/fuzz.sh [BUILD_DIR] [SECONDS] [JOBS]    (defaults: build-fuzz, 60, 6)
set -eu
cd "$(dirname "$0")/.."
build=${1:-build-fuzz}
seconds=${2:-60}
jobs=${3:-6}
targets="ini_settings savegame replay name_filter catalogue"

probe=$(mktemp -d)
trap 'rm -rf "$probe"' EXIT
printf 'extern "C" int LLVMFuzzerTestOneInput(const char*, unsigned long) { return 0; }\n' \
  >"$probe/p.cpp"
if ! command -v clang++ >/dev/null ||
  ! clang++ -fsanitize=fuzzer,address,undefined "$probe/p.cpp" -o "$probe/p" 2>/dev/null; then
  echo "fuzz: skipped, clang++ with libFuzzer is not installed (packages clang, libclang-rt-14-dev)"
  exit 0
fi

# Built without optimisation or debug information: the build is most of a smoke run's time,
# and the sanitizers find the same faults either way.
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=None \
  -DCMAKE_CXX_FLAGS="-O0 -g0" -DPESTEN_FUZZ=ON -DPESTEN_HEADER_CHECKS=OFF >/dev/null
cmake --build "$build" -j "$jobs" --target pesten_fuzzers

mkdir -p "$build/findings"
for t in $targets; do
  work="$build/corpus/$t"
  mkdir -p "$work"
  cp tests/fuzz/corpus/$t/* "$work/"
  dict=""
  [ -f "tests/fuzz/$t.dict" ] && dict="-dict=tests/fuzz/$t.dict"
  # Leaks are left to the sanitized test build: one whole Game a run makes the scan slow.
  echo "ASAN_OPTIONS=detect_leaks=0 $build/fuzz_$t $dict -max_total_time=$seconds \
-print_final_stats=1 -artifact_prefix=$build/findings/$t- $work >$build/$t.log 2>&1 \
|| { echo \"fuzz: $t found a fault:\"; tail -40 $build/$t.log; exit 1; }"
done | xargs -P "$jobs" -I{} sh -c '{}' || status=$?

for t in $targets; do
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$build/$t.log" | grep -o '[0-9]*$' || echo 0)
  echo "fuzz: $t  executions ${runs:-0}"
done
[ "${status:-0}" -eq 0 ] && echo "fuzz: no findings in ${seconds} s a target"
exit "${status:-0}"
