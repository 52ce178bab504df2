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
for page in pmzeblo zeblo zeblo-install; do
  # man reports every formatting problem on standard error.
  errors=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l "$package/man/$page.1" 2>&1 >/dev/null || true)
  [ -z "$errors" ] || { echo "$page.1: $errors" >&2; exit 1; }
done
echo "metadata valid"
