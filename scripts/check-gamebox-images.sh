#!/usr/bin/env bash
# Whether resources/engine/GameBoxImages.cpp is what the SVG images generate (in the project's
# format, as `make format` leaves it).
set -euo pipefail
cd "$(dirname "$0")/.."
generated=$(mktemp)
trap 'rm -f "$generated"' EXIT
python3 resources/engine/embed_gamebox_images.py "$generated"
if ! clang-format --assume-filename=resources/engine/GameBoxImages.cpp <"$generated" |
  cmp -s - resources/engine/GameBoxImages.cpp; then
  echo "error: resources/engine/GameBoxImages.cpp differs from the SVG images;" \
    "run resources/engine/embed_gamebox_images.py, then make format" >&2
  exit 1
fi
