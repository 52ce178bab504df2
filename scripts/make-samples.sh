#!/usr/bin/env bash
# Rebuilds the sample game files of data/samples. The generator draws with a fixed seed, so the
# files come out byte for byte the same on every run; commit them when their definition changes.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${BUILD:-build}
if [ ! -f "$BUILD/CMakeCache.txt" ]; then
  cmake -S . -B "$BUILD" -DZEBLO_CORE_ONLY=ON -DZEBLO_BENCH=OFF >/dev/null
fi
cmake --build "$BUILD" -j2 --target zeblo_make_samples
mkdir -p data/samples
"$BUILD/bin/zeblo_make_samples" data/samples
