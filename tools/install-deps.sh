#!/bin/sh
# Installs the Debian packages that building, running and testing Tarvolin need.
# Idempotent: installs only what is missing; uses sudo when not run as root.
set -eu

# fonts-liberation2: the documents' Times New Roman and Arial, in the same
# metrics (the package Depends on it too). xdotool and x11-xkb-utils
# (setxkbmap): the test of the keys under the Russian layout on Xvfb.
PACKAGES="build-essential cmake ninja-build pkg-config \
qt6-base-dev qt6-base-dev-tools qt6-svg-dev libqt6svg6 qt6-qpa-plugins qt6-translations-l10n libgl-dev libfontconfig-dev \
libgtest-dev libgmock-dev libbenchmark-dev \
clang libclang-rt-dev \
fonts-wine fonts-dejavu-core fonts-dejavu-extra fonts-liberation2 fontconfig \
poppler-utils \
xvfb xauth python3 \
xdotool x11-xkb-utils"
# make package-check: CPack's shlibdeps (file), lintian and the validators.
# dbus-daemon: dbus-run-session, a session bus for the traced program.
PACKAGES="$PACKAGES file lintian desktop-file-utils appstream strace dbus-daemon"

# make test-windows: the MinGW-w64 cross compiler, Wine and GoogleTest's
# sources, needed by no other target.
if [ "${1:-}" = windows ]; then
  PACKAGES="cmake ninja-build g++-mingw-w64-x86-64-posix wine wine64 googletest"
fi
# make cups-print-check: a CUPS daemon of its own and the cups-pdf printer.
if [ "${1:-}" = cups ]; then
  PACKAGES="cups-daemon cups-client printer-driver-cups-pdf poppler-utils"
fi

# make test-a11y: Orca and what it runs on (the AT-SPI bus, a D-Bus session),
# xdotool for the keys, Xvfb for the display. Orca brings python3-pyatspi.
if [ "${1:-}" = a11y ]; then
  PACKAGES="orca at-spi2-core dbus dbus-x11 python3-pyatspi python3-gi xdotool xvfb xauth"
fi

missing=""
for p in $PACKAGES; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing="$missing $p"
  fi
done

if [ -z "$missing" ]; then
  exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
  SUDO=""
else
  SUDO="sudo"
fi

echo "install-deps: installing:$missing"
export DEBIAN_FRONTEND=noninteractive
# Another apt or dpkg at work (a second build, the desktop's updater) holds
# the lock for a while: wait for it rather than fail.
LOCK="-o DPkg::Lock::Timeout=900"
# shellcheck disable=SC2086
$SUDO apt-get $LOCK update -q || true
# shellcheck disable=SC2086
$SUDO apt-get $LOCK install -y -q --no-install-recommends $missing
