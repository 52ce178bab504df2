#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build for a set time, under AddressSanitizer and
# UndefinedBehaviorSanitizer, starting from its seeds in fuzz/corpus/<target>/. The inputs it
# finds are kept in BUILD-DIR/corpus/<target>/ (the seeds stay as they are), a crashing input
# in BUILD-DIR/crashes/. Prints each target's executions and coverage; fails on any crash.
# usage: run-fuzz.sh BUILD-DIR [SECONDS-PER-TARGET]
set -euo pipefail
cd "$(dirname "$0")/.."
build=$1
seconds=${2:-60}
status=0
mkdir -p "$build/crashes"
for fuzzer in "$build"/bin/fuzz_*; do
  target=$(basename "$fuzzer")
  work="$build/corpus/$target"
  log="$build/$target.log"
  mkdir -p "$work"
  if ! ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    "$fuzzer" -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$build/crashes/$target-" \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1; then
    status=1
    echo "$target: FAILED (the input is in $build/crashes/; the log is $log)"
    grep -m5 -E 'ERROR|SUMMARY|runtime error' "$log" || tail -5 "$log"
    continue
  fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  coverage=$(grep -oE 'cov: [0-9]+ ft: [0-9]+' "$log" | tail -1)
  echo "$target: $runs executions in $seconds s, $coverage, $(ls "$work" | wc -l) inputs kept"
done
exit $status
