#!/usr/bin/env bash
# clang-tidy over the program's own sources (not the tests, benchmarks or fuzz targets) with the
# checks of .clang-tidy, whose findings are errors. Needs a configured build folder.
# usage: run-tidy.sh BUILD-DIR [JOBS]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
jobs=${2:-$(nproc)}
mapfile -t sources < <(git ls-files '*.cpp' | grep -E '^(base|engine|resources/engine|platform|cli|tools|shell|gamefile|editing|textio|statistics|playbox|install)/')
# The build may carry GCC-only warning flags that clang does not know; they are not findings.
run-clang-tidy -p "$build" -j "$jobs" -quiet -extra-arg=-Wno-unknown-warning-option "${sources[@]/#/$PWD/}" >"$build/tidy.log" 2>&1 || {
  grep -E 'error:|warning:' -A3 "$build/tidy.log" || tail -50 "$build/tidy.log"
  echo "error: clang-tidy found problems (all of it in $build/tidy.log)" >&2
  exit 1
}
