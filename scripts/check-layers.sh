#!/usr/bin/env bash
# Keeps the layers apart: no Qt in the core or the engine, and message boxes and file dialogs
# only through the platform layer (whose own tests look at the real ones).
set -euo pipefail
cd "$(dirname "$0")/.."
status=0
core_dirs=(engine cli install/core)
for d in gamefile editing textio statistics playbox shell; do core_dirs+=("$d/core"); done
existing=()
for d in "${core_dirs[@]}"; do [ -d "$d" ] && existing+=("$d"); done
if grep -rnE '#include <Q|#include "Q' "${existing[@]}" 2>/dev/null; then
  echo "error: Qt included in the Qt-free core (above)" >&2
  status=1
fi
if grep -rnE '\bQ(MessageBox|FileDialog)\b' --include='*.cpp' --include='*.h' . 2>/dev/null \
    | grep -vE '^\./(platform|tests/platform|build[^/]*)/'; then
  echo "error: message boxes and file dialogs go through platform/ (above)" >&2
  status=1
fi
exit $status
