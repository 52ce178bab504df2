#!/usr/bin/env bash
# Writes zeblo's manual page from its template: the line @ZEBLO_COMMANDS@ becomes one entry per
# command, the usage line of `zeblo COMMAND --help` and the summary of `zeblo --help`, so the page
# and the tool's help never say different things.
# usage: zeblo-commands.sh ZEBLO TEMPLATE OUTPUT
set -euo pipefail
zeblo=$1
template=$2
output=$3
section=$(mktemp)
trap 'rm -f "$section" "$output.tmp"' EXIT

# Text as roff shows it literally: backslashes and minus signs escaped.
roff() { sed -e 's/\\/\\e/g' -e 's/-/\\-/g'; }

"$zeblo" --help | sed -n '/^commands:$/,/^$/p' | sed -e '1d' -e '/^$/d' -E -e 's/^  //' -e 's/  +/\t/' |
  while IFS=$'\t' read -r name summary; do
    # The usage lines up to the first empty line, joined, without "usage: zeblo NAME".
    # shellcheck disable=SC2086 # a name of two words is two arguments
    usage=$("$zeblo" $name --help | sed -n '1,/^$/p' | tr -s ' \n' ' ' | sed -e 's/^usage: zeblo //' -e 's/ *$//')
    arguments=${usage#"$name"}
    {
      echo ".TP"
      echo "\\fBzeblo $(roff <<<"$name")\\fR$(roff <<<"$arguments")"
      roff <<<"$summary"
    } >>"$section"
  done
[ -s "$section" ] || { echo "zeblo-commands.sh: no commands from $zeblo --help" >&2; exit 1; }
sed -e "/^@ZEBLO_COMMANDS@\$/{r $section" -e 'd}' "$template" >"$output.tmp"
mv "$output.tmp" "$output"
