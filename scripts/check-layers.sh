#!/usr/bin/env bash
# Keeps the layers apart. Every include between folders runs downwards:
#
#   base/  <-  */core/  <-  platform/  <-  */ui/  <-  mains (app/, install/main.cpp, cli/, tools/)
#
# The engine (engine/, resources/engine/) stands on base/ and the record headers only, and the
# layers above the core see only its public headers. No two folders include each other. On top:
# no Qt below the platform layer, and message boxes and file dialogs only through platform/
# (whose own tests look at the real ones).
set -euo pipefail
cd "$(dirname "$0")/.."
status=0


# One pass over every include of the tree: file:line:#include "header".
git ls-files '*.cpp' '*.h' '*.c' | xargs grep -H '^#include "' | awk -F: '
function layer(path) {
  if (path ~ /^(tests|bench|fuzz)\//) return "other"
  if (path ~ /^base\//) return "base"
  if (path ~ /^(engine|resources\/engine)\//) return "engine"
  if (path ~ /^platform\//) return "platform"
  if (path ~ /^[a-z]+\/core\//) return "core"
  if (path ~ /^[a-z]+\/ui\//) return "ui"
  if (path ~ /^install\/main\.cpp$/ || path ~ /^(app|cli|tools)\//) return "main"
  return "other"
}
function folder(path) { sub(/\/[^\/]*$/, "", path); return path }
# The plain C records shared by the engine and the core count as base; the layers above the core
# see only the public headers of libzeblo.so.
function allowed(from, header,   to, public) {
  to = layer(header)
  if (header ~ /^(gamefile\/core\/GameRecord\.h|engine\/TicketRecords\.h)$/) to = "base"
  public = header ~ /^(engine\/(ZebloEngine|TicketRecords|Lcg)\.h|resources\/engine\/ZebloResources\.h)$/
  if (from == "base") return to == "base"
  if (from == "engine") return to == "base" || to == "engine"
  if (from == "core") return to == "base" || to == "core"
  if (from == "platform") return to == "base" || to == "core" || to == "platform" || public
  if (from == "ui") return to == "base" || to == "core" || to == "platform" || to == "ui" || public
  if (from == "main") return to != "main" || folder(header) == "cli"
  return 1
}
{
  file = $1
  header = $0; sub(/^[^"]*"/, "", header); sub(/".*$/, "", header)
  from = layer(file)
  if (from == "other" || folder(header) == folder(file) || header !~ /\//) next
  if (!allowed(from, header)) {
    printf "%s: includes %s (%s may not depend on %s)\n", file, header, from, layer(header)
    bad = 1
  }
  edge[folder(file) " " folder(header)] = 1
}
END {
  if (bad) print "error: an include runs against the layers (above)" > "/dev/stderr"
  for (e in edge) {
    split(e, ab, " ")
    if (ab[1] < ab[2] && ((ab[2] " " ab[1]) in edge)) {
      printf "error: %s and %s include each other\n", ab[1], ab[2] > "/dev/stderr"
      bad = 1
    }
  }
  exit bad
}' || status=1

# Subsystems (the top folders of the program: gamefile, editing, textio, shell, statistics,
# playbox, install...) stand on each other without a cycle, so that each can be understood, built
# and changed with only those below it. The engine's resources, the platform and base serve all.
subsystem_edges=$(git ls-files '*.cpp' '*.h' | grep -vE '^(tests|bench|fuzz)/' | xargs grep -H '^#include "[a-z]*/' |
  sed -E 's#^([a-z]+)/[^:]*:[0-9]*:?\#include "([a-z]+)/.*#\1 \2#' |
  awk '$1 != $2 && $2 !~ /^(base|platform|engine|resources)$/' | sort -u)
if ! loop=$(tsort <<<"$subsystem_edges" 2>&1 >/dev/null) || [ -n "$loop" ]; then
  echo "$loop" >&2
  echo "error: subsystems include each other in a cycle (tsort names its members above)" >&2
  status=1
fi

qt_free=(base engine)
for d in */core; do qt_free+=("$d"); done
if grep -rnE '#include <Q|#include "Q' "${qt_free[@]}" cli tools 2>/dev/null; then
  echo "error: Qt included below the platform layer (above)" >&2
  status=1
fi
if git grep -nE '\bQ(MessageBox|FileDialog)\b' -- '*.cpp' '*.h' ':!platform/' ':!tests/platform/'; then
  echo "error: message boxes and file dialogs go through platform/ (above)" >&2
  status=1
fi
exit $status
