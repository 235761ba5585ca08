#!/usr/bin/env bash
# Installs a built Debian package into this machine, checks what a desktop
# needs from it, runs the installed program on a virtual display (the same
# check as the real-window test) and removes the package again.
#
# Usage: package_install_test.sh PACKAGE.deb   (as root, or with sudo)
set -euo pipefail

package=$(realpath "${1:?usage: package_install_test.sh PACKAGE.deb}")
cd "$(dirname "$0")"
fail() { echo "package_install_test: $*" >&2; exit 1; }
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"

DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "$package" >/dev/null
trap 'DEBIAN_FRONTEND=noninteractive $sudo apt-get remove -y -qq halvora >/dev/null' EXIT

for file in /usr/bin/halvora \
            /usr/share/applications/org.halvora.Halvora.desktop \
            /usr/share/metainfo/org.halvora.Halvora.metainfo.xml \
            /usr/share/icons/hicolor/scalable/apps/org.halvora.Halvora.svg \
            /usr/share/icons/hicolor/48x48/apps/org.halvora.Halvora.png; do
  [ -e "$file" ] || fail "$file is not installed"
done
desktop-file-validate /usr/share/applications/org.halvora.Halvora.desktop
appstreamcli validate --no-net /usr/share/metainfo/org.halvora.Halvora.metainfo.xml >/dev/null
dpkg-query -W -f='${Depends}\n' halvora | grep -q libqt6widgets6 || fail "the package does not depend on Qt's widgets library"

bash ./real_window_test.sh /usr/bin/halvora
echo "package_install_test: the installed program runs and ends with Esc"
