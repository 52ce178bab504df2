#!/usr/bin/env bash
# Starts pmzeblo on a working copy of a sample game, or explains how when there is no display.
# The sample in the checkout stays untouched: the program opens a copy in
# $XDG_DATA_HOME/zeblo/ (~/.local/share/zeblo/), made on the first run and kept afterwards so
# that the draws a user adds survive.
set -euo pipefail
program=$1
sample=${2:-}
game=
if [ -n "$sample" ]; then
  folder=${XDG_DATA_HOME:-$HOME/.local/share}/zeblo
  game=$folder/$(basename "$sample")
  if [ ! -e "$game" ]; then
    mkdir -p "$folder"
    cp "$sample" "$game"
    chmod u+w "$game"
    echo "Made a working copy of $sample: $game"
  fi
  echo "Opening the working copy $game (the sample in the checkout stays unchanged)."
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "There is no display here (DISPLAY and WAYLAND_DISPLAY are unset)."
  echo "Run the program on a desktop, or under a virtual display:"
  echo "  xvfb-run -a $program ${game:+\"$game\"}"
  exit 0
fi
exec "$program" ${game:+"$game"}
