#!/usr/bin/env bash
# cmake --install into a staging folder; the installed programs run from there and find their
# library, help library and icons in the installed folders.
# usage: check-install-tree.sh BUILD_DIR
set -euo pipefail
build_dir=$1
stage=$(mktemp -d /tmp/zeblo-stage-XXXXXX)
trap 'rm -rf "$stage"' EXIT
cmake --install "$build_dir" --prefix "$stage/usr" >/dev/null

fail() { echo "error: $*" >&2; exit 1; }
library=$(cd "$stage/usr" && ls lib/*/zeblo/libzeblo.so lib/zeblo/libzeblo.so 2>/dev/null | head -n 1 || true)
[ -n "$library" ] || fail "libzeblo.so is not installed in the private library folder"
for file in bin/pmzeblo bin/zeblo bin/zeblo-install share/zeblo/PMZEBLO.HLP \
    share/zeblo/zeblo-game.svg share/zeblo/zeblo-tickets.svg share/zeblo/USERGUIDE.html \
    'share/zeblo/samples/#XNYLOT.ZEB' share/applications/org.zeblo.Zeblo.desktop \
    share/mime/packages/zeblo.xml share/icons/hicolor/scalable/apps/org.zeblo.Zeblo.svg \
    share/icons/hicolor/scalable/mimetypes/application-x-zeblo-game.svg \
    share/metainfo/org.zeblo.Zeblo.metainfo.xml share/man/man1/pmzeblo.1.gz share/man/man1/zeblo-install.1.gz; do
  [ -e "$stage/usr/$file" ] || fail "not installed: $file"
done
[ "$(ls "$stage/usr/share/zeblo/samples" | wc -l)" -eq 9 ] || fail "not nine sample games"

# The library comes from the installed private folder, not from the build (pmzeblo loads it
# by name at run time, below).
libraries=$(ldd "$stage/usr/bin/zeblo")
grep -qF "libzeblo.so => $stage/usr/bin/../$library" <<<"$libraries" ||
  fail "zeblo does not find the installed libzeblo.so: $libraries"
[ -n "$("$stage/usr/bin/zeblo" list "$stage/usr/share/zeblo/samples/#XNYLOT.ZEB")" ] || fail "zeblo list"
# zeblo starts without Qt and loads its PDF writer from the private folder when a PDF is asked for.
! grep -q libQt6 <<<"$libraries" || fail "zeblo links Qt: $libraries"
[ -e "$stage/usr/$(dirname "$library")/libzeblo-pdf.so" ] || fail "libzeblo-pdf.so is not installed next to libzeblo.so"
env -u DISPLAY -u WAYLAND_DISPLAY "$stage/usr/bin/zeblo" list "$stage/usr/share/zeblo/samples/#XNYLOT.ZEB" \
  --format pdf -o "$stage/list.pdf" || fail "zeblo list --format pdf"
[ "$(head -c 5 "$stage/list.pdf")" = "%PDF-" ] || fail "zeblo list --format pdf wrote no PDF"

# pmzeblo on the offscreen platform opens the installed help library (a missing one would stop
# at a message box) and keeps running until it is stopped.
home=$stage/home
mkdir -p "$home"
status=0
HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share QT_QPA_PLATFORM=offscreen \
  strace -f -qq -e trace=openat -e status=successful -o "$stage/trace" \
  timeout 5 "$stage/usr/bin/pmzeblo" "$stage/usr/share/zeblo/samples/#XNYLOT.ZEB" || status=$?
[ "$status" -eq 124 ] || fail "pmzeblo ended with $status instead of running"
grep -q "share/zeblo/PMZEBLO.HLP" "$stage/trace" || fail "pmzeblo did not open the installed help library"
grep -qF "$library" "$stage/trace" || fail "pmzeblo did not load the installed libzeblo.so"
echo "installed tree works"
