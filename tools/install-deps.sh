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

# The Windows targets (make windows, windows-msi, test-windows,
# screenshots-windows): the MinGW-w64 cross compiler, Wine, GoogleTest's
# sources, Qt's host tools (the cross build of Qt uses them), Qt's Russian
# texts, wixl for the MSI, zip, Xvfb and the X tools that find and capture
# the program's windows, dpkg-dev to unpack Qt's source package, and the
# locales' sources for Wine's Russian user (tools/wine-locale.sh).
if [ "${1:-}" = windows ]; then
  PACKAGES="cmake ninja-build g++-mingw-w64-x86-64-posix wine wine64 googletest \
qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-translations-l10n libgl-dev \
wixl msitools zip unzip dpkg-dev xvfb xauth x11-utils x11-apps xdotool imagemagick python3 fonts-wine locales"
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

# Qt's source package comes from the same archive and suite as the binary
# packages installed from it: a deb-src entry naming exactly that archive,
# with the same signing key as its binary entry, in a file of its own (the
# system's own lists stay untouched). If apt cannot read the lists with it,
# the file is taken away again.
DEB_SRC_LIST=/etc/apt/sources.list.d/tarvolin-deb-src.sources
add_deb_src() {
  # "500 http://deb.debian.org/debian bookworm/main amd64 Packages"
  origin=$(apt-cache policy qt6-base-dev | awk '$2 ~ /^https?:\/\// && $NF == "Packages" { print $2, $3; exit }')
  [ -n "$origin" ] || { echo "install-deps: no archive offers qt6-base-dev" >&2; exit 1; }
  entry=$(python3 "$(dirname "$0")/deb_src_entry.py" $origin)
  if [ -f "$DEB_SRC_LIST" ] && [ "$(cat "$DEB_SRC_LIST")" = "$entry" ]; then
    return 0
  fi
  echo "install-deps: adding Qt's source archive ($origin) as $DEB_SRC_LIST"
  printf '%s\n' "$entry" | $SUDO tee "$DEB_SRC_LIST.tmp" >/dev/null
  $SUDO mv "$DEB_SRC_LIST.tmp" "$DEB_SRC_LIST"
  if ! $SUDO apt-get $LOCK update -q; then
    $SUDO rm -f "$DEB_SRC_LIST"
    echo "install-deps: apt refused the source entry; removed it" >&2
    exit 1
  fi
}

if [ "$(id -u)" -eq 0 ]; then
  SUDO=""
else
  SUDO="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
# Another apt or dpkg at work (a second build, the desktop's updater) holds
# the lock for a while: wait for it rather than fail.
LOCK="-o DPkg::Lock::Timeout=900"

missing=""
for p in $PACKAGES; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing="$missing $p"
  fi
done

if [ -n "$missing" ]; then
  echo "install-deps: installing:$missing"
  # shellcheck disable=SC2086
  $SUDO apt-get $LOCK update -q || true
  # shellcheck disable=SC2086
  $SUDO apt-get $LOCK install -y -q --no-install-recommends $missing
fi

if [ "${1:-}" = windows ]; then
  add_deb_src
fi
