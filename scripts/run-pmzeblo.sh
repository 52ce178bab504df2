#!/usr/bin/env bash
# Starts pmzeblo on a game, or explains how when there is no display.
set -euo pipefail
program=$1
game=${2:-}
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "There is no display here (DISPLAY and WAYLAND_DISPLAY are unset)."
  echo "Run the program on a desktop, or under a virtual display:"
  echo "  xvfb-run -a $program ${game}"
  exit 0
fi
exec "$program" ${game:+"$game"}
