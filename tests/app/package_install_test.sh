#!/usr/bin/env bash
# Checks a built Debian package as a packager and a user would: lintian finds
# no error and no warning in it, it holds what a desktop needs, its manual
# page renders without a warning, it depends on Qt's widgets library, and the
# program in it runs on a virtual display (the same check as the real-window
# test).
#
# Its files are checked in a throwaway folder that it is unpacked into. On a
# developer's machine the program also runs from there: this machine's
# package database and /usr stay as they were. With CI=true (a fresh machine
# of its own) the package is installed for real with apt-get instead, which
# also shows that its dependencies resolve, the installed program runs, and
# the package is removed again.
#
# Usage: package_install_test.sh PACKAGE.deb   (with CI=true: as root, or with sudo)
set -euo pipefail

package=$(realpath "${1:?usage: package_install_test.sh PACKAGE.deb}")
cd "$(dirname "$0")"
. ./harness.sh

# Tags of Debian's default profile; lintian shows errors and warnings, and
# either fails the test. (It notes on stderr that it runs as root in CI.)
lintian --fail-on error,warning "$package" || fail "lintian reports the tags above"

root=$(mktemp -d "${TMPDIR:-/tmp}/halvora-package.XXXXXX")
installed=false
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
cleanup() {
  rm -rf "$root"
  if $installed; then DEBIAN_FRONTEND=noninteractive $sudo apt-get remove -y -qq halvora >/dev/null; fi
}
trap cleanup EXIT
dpkg-deb -x "$package" "$root"

for file in /usr/bin/halvora \
            /usr/share/applications/org.halvora.Halvora.desktop \
            /usr/share/metainfo/org.halvora.Halvora.metainfo.xml \
            /usr/share/icons/hicolor/scalable/apps/org.halvora.Halvora.svg \
            /usr/share/icons/hicolor/48x48/apps/org.halvora.Halvora.png \
            /usr/share/xscreensaver/config/halvora.xml \
            /usr/share/applications/screensavers/halvora.desktop \
            /usr/share/man/man1/halvora.1.gz \
            /usr/share/doc/halvora/changelog.gz \
            /usr/share/doc/halvora/copyright; do
  [ -e "$root$file" ] || fail "$file is not in the package"
done
[ "$(readlink -f "$root/usr/libexec/xscreensaver/halvora")" = "$root/usr/bin/halvora" ] ||
  fail "xscreensaver's hack folder does not lead to the program"
desktop-file-validate "$root/usr/share/applications/org.halvora.Halvora.desktop"
desktop-file-validate "$root/usr/share/applications/screensavers/halvora.desktop"
appstreamcli validate --no-net "$root/usr/share/metainfo/org.halvora.Halvora.metainfo.xml" >/dev/null
bash ./manual_page_test.sh render "$root/usr/share/man/man1/halvora.1.gz"
grep -q libqt6widgets6 <<<"$(dpkg-deb -f "$package" Depends)" || fail "the package does not depend on Qt's widgets library"

if [ "${CI:-}" = true ]; then
  installed=true
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "$package" >/dev/null
  program=/usr/bin/halvora
  where="installed with apt-get"
else
  program=$root/usr/bin/halvora
  where="unpacked into a throwaway folder"
fi
bash ./real_window_test.sh "$program"
echo "package_install_test: lintian is silent; the program $where runs and ends with Esc"
