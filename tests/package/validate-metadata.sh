#!/usr/bin/env bash
# The desktop entry, the MIME package and the AppStream metadata pass their validators.
# usage: validate-metadata.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
source_dir=$1
build_dir=$2
package=$source_dir/install/package
desktop-file-validate "$package/org.zeblo.Zeblo.desktop"
xmllint --noout "$package/zeblo.xml"
# The MIME package must name the types, globs and signatures the program registers itself.
for needle in 'type="application/x-zeblo-game"' 'type="application/x-zeblo-tickets"' 'pattern="*.ZEB"' \
    'pattern="*.PLA"' 'offset="141" value="qozvexruTNB"' 'offset="549" value="qozvexruTNB"'; do
  grep -qF "$needle" "$package/zeblo.xml" || { echo "zeblo.xml lacks $needle" >&2; exit 1; }
done
appstreamcli validate "$build_dir/package/org.zeblo.Zeblo.metainfo.xml"
for page in "$package/man/pmzeblo.1" "$build_dir/package/zeblo.1" "$package/man/zeblo-install.1"; do
  # man reports every formatting problem on standard error.
  errors=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null || true)
  [ -z "$errors" ] || { echo "$page: $errors" >&2; exit 1; }
done
# zeblo's page names every command with the usage line of its --help.
page=$(LC_ALL=C.UTF-8 MANWIDTH=400 man -E UTF-8 -l "$build_dir/package/zeblo.1" 2>/dev/null | tr -s ' ')
commands=$("$build_dir/bin/zeblo" --help | sed -n '/^commands:$/,/^$/p' | sed -e '1d' -e '/^$/d' -E -e 's/^  //' -e 's/  +.*//')
while read -r name; do
  # shellcheck disable=SC2086 # a name of two words is two arguments
  usage=$("$build_dir/bin/zeblo" $name --help | sed -n '1,/^$/p' | tr -s ' \n' ' ' | sed -e 's/^usage: //' -e 's/ *$//')
  grep -qF -- "$usage" <<<"$page" || { echo "zeblo.1 lacks: $usage" >&2; exit 1; }
done <<<"$commands"
echo "metadata valid"
