#!/usr/bin/env bash
# `make run` opens a working copy outside the checkout: made on the first run, kept afterwards,
# and the sample itself never touched.
set -euo pipefail
script=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf 'sample bytes' >"$work/#SAMPLE.ZEB"
chmod a-w "$work/#SAMPLE.ZEB"
# A "program" that records the file it was given and changes it, as adding a draw would.
cat >"$work/program" <<'PROGRAM'
#!/usr/bin/env bash
echo "$1" >>"$(dirname "$0")/opened"
printf ' and a draw' >>"$1"
PROGRAM
chmod +x "$work/program"
export XDG_DATA_HOME=$work/data DISPLAY=:99
fail() { echo "FAIL: $*"; exit 1; }

out=$(bash "$script" "$work/program" "$work/#SAMPLE.ZEB")
copy=$work/data/zeblo/#SAMPLE.ZEB
[ "$(cat "$work/opened")" = "$copy" ] || fail "opened $(cat "$work/opened"), not $copy"
grep -qF "$copy" <<<"$out" || fail "the output does not say where the copy is: $out"
bash "$script" "$work/program" "$work/#SAMPLE.ZEB" >/dev/null
[ "$(cat "$copy")" = "sample bytes and a draw and a draw" ] || fail "the copy was not kept: $(cat "$copy")"
[ "$(cat "$work/#SAMPLE.ZEB")" = "sample bytes" ] || fail "the sample changed"
echo "ok"
