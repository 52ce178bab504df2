#!/usr/bin/env bash
# The Debian package passes lintian without an error or a warning, and installs, starts and
# removes cleanly: dpkg -i, the programs run from /usr, dpkg -r, and no file is left behind. The
# install changes the machine, so it runs only as root and only when ZEBLO is not installed
# already (CI runs it after `make deb`).
# usage: check-package.sh [RELEASE_BUILD]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-release}
deb=$(ls "$build"/zeblo_*.deb | head -n 1)
fail() { echo "error: $*" >&2; exit 1; }

# Every finding is shown; an error or a warning fails. Lintian warns when run as root, which CI
# does; that note is not about the package. The contact address is the builder's to set
# (ZEBLO_PACKAGE_CONTACT); the default one, the building account on the building host, is a
# local address that lintian rightly calls bogus, so its tags are left out here.
address_tags=bogus-mail-host,bogus-mail-host-in-debian-changelog,root-in-contact,mail-address-loops-or-bounces
lintian --info --display-info --suppress-tags "$address_tags" --fail-on error,warning "$deb" \
  2> >(grep -v 'running with root privileges' >&2) ||
  fail "lintian found errors or warnings in $deb"
echo "lintian: no error, no warning"

if [ "$(id -u)" -ne 0 ]; then
  echo "check-package: not root, the package is built but not installed"
  exit 0
fi
if dpkg-query -W -f='${Status}' zeblo 2>/dev/null | grep -q installed; then
  fail "a zeblo package is installed already; remove it first"
fi

dpkg-deb --info "$deb" | grep -E '^ (Depends|Recommends):'
snapshot() { find /usr /etc /var/lib/dpkg/info -xdev -not -path '/var/lib/dpkg/info/*.list' 2>/dev/null | sort; }
snapshot >/tmp/zeblo-before.txt
dpkg -i "$deb" >/dev/null
# A failing check below must not leave the package installed for the next run.
trap 'dpkg -r zeblo >/dev/null 2>&1 || true' EXIT

home=$(mktemp -d /tmp/zeblo-home-XXXXXX)
status=0
HOME=$home XDG_CONFIG_HOME=$home/.config QT_QPA_PLATFORM=offscreen \
  timeout 5 pmzeblo '/usr/share/zeblo/samples/#XNYLOT.ZEB' || status=$?
[ "$status" -eq 124 ] || fail "installed pmzeblo ended with $status instead of running"
[ -n "$(zeblo list '/usr/share/zeblo/samples/#XNYLOT.ZEB')" ] || fail "installed zeblo"
command -v zeblo-install >/dev/null || fail "zeblo-install is not on the PATH"
man -w zeblo-install >/dev/null || fail "no manual page for zeblo-install"
rm -rf "$home"

trap - EXIT
dpkg -r zeblo >/dev/null
snapshot >/tmp/zeblo-after.txt
left=$(comm -13 /tmp/zeblo-before.txt /tmp/zeblo-after.txt)
rm -f /tmp/zeblo-before.txt /tmp/zeblo-after.txt
[ -z "$left" ] || fail "left behind after dpkg -r: $left"
echo "package installs, runs and removes cleanly"
