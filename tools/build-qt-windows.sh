#!/bin/sh
# Qt for 64-bit Windows, cross-built here from Debian's own qtbase source
# package (with Debian's patches) by Debian's MinGW-w64 (posix threads), with
# the host's Qt tools of the same version. Only what the program uses: Core,
# Gui, Widgets, PrintSupport, Test, the windows and offscreen platforms and
# the windowsvista style.
#
# Prints the installed prefix's path on its last line. The prefix lives
# outside the clone, in ${XDG_CACHE_HOME:-$HOME/.cache}/tarvolin/, named by
# Qt's version and a hash of this recipe; while both are unchanged it is
# reused. Qt is built in a temporary folder beside it and moved into place
# only when its install is complete, so a broken build never leaves a half
# cache. Run by the Windows targets of the Makefile, not by hand.
set -eu

JOBS=${JOBS:-8}
here=$(cd "$(dirname "$0")" && pwd)
recipe="$here/build-qt-windows.sh"

# The same source package as the host's Qt tools (qt6-base-dev's version).
deb_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
qt_version=${deb_version%%+*}
hash=$(cat "$recipe" | sha256sum | cut -c1-12)
cache_root=${XDG_CACHE_HOME:-$HOME/.cache}/tarvolin
prefix="$cache_root/qt-$qt_version-windows-$hash"

if [ -f "$prefix/.complete" ]; then
  echo "build-qt-windows: using $prefix" >&2
  echo "$prefix"
  exit 0
fi

mkdir -p "$cache_root"
work=$(mktemp -d "$cache_root/.build-qt-$qt_version-XXXXXX")
trap 'rm -rf "$work"' EXIT INT TERM
started=$(date +%s)
step() { echo "build-qt-windows: [$(( $(date +%s) - started )) s] $*" >&2; }

step "Qt $deb_version for Windows into $prefix (in $work, $JOBS jobs)"
cd "$work"
step "fetching the source package qt6-base=$deb_version"
apt-get source --download-only -q "qt6-base=$deb_version" >&2
step "unpacking it and applying Debian's patches"
dpkg-source -x --no-check qt6-base_*.dsc src >&2

# Qt's own toolchain file names this one by path: it is kept inside the prefix.
stage="$work/prefix"
mkdir -p "$stage"
cat > "$stage/mingw-w64-x86_64.cmake" <<'TOOLCHAIN'
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
TOOLCHAIN

# Off: what the program does not use. Debian's source has no wintab (tablet
# events off). OpenGL off needs dynamic OpenGL off too, or configure fails.
# Direct2D stays on: without it the windows platform does not link in 6.4.
step "configuring"
cmake -S src -B build -G Ninja -Wno-dev \
  -DCMAKE_TOOLCHAIN_FILE="$stage/mingw-w64-x86_64.cmake" \
  -DCMAKE_INSTALL_PREFIX="$stage" \
  -DCMAKE_BUILD_TYPE=Release \
  -DBUILD_SHARED_LIBS=ON \
  -DQT_HOST_PATH=/usr \
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DQT_QMAKE_TARGET_MKSPEC=win32-g++ \
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
  -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF \
  -DINPUT_opengl=no -DFEATURE_opengl=OFF -DFEATURE_opengl_dynamic=OFF \
  -DFEATURE_vulkan=OFF -DFEATURE_concurrent=OFF -DFEATURE_tabletevent=OFF \
  -DFEATURE_testlib=ON -DFEATURE_xml=OFF \
  -DFEATURE_printsupport=ON -DFEATURE_widgets=ON \
  -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF -DFEATURE_ico=OFF \
  >"$work/configure.log" 2>&1 || { tail -40 "$work/configure.log" >&2; exit 1; }

# Ninja's own "[done/total]" lines are the progress; one line in fifty shown.
step "building"
cmake --build build --parallel "$JOBS" 2>&1 | tee "$work/build.log" |
  awk '/^\[[0-9]+\/[0-9]+\]/ { if (++n % 50 == 1) { split($1, p, "[][/]"); printf "build-qt-windows: %s of %s\n", p[2], p[3] > "/dev/stderr" } }
       /error:|^FAILED:/ { print > "/dev/stderr" }'
ninja -C build -n 2>/dev/null | grep -q "no work to do" || { echo "build-qt-windows: the build failed (see above)" >&2; exit 1; }
step "installing"
cmake --install build >"$work/install.log" 2>&1 || { tail -20 "$work/install.log" >&2; exit 1; }

# The install names its temporary path in a few text files (Qt's toolchain
# file, qmake's and pkg-config's notes): name the final one.
grep -rlF "$stage" "$stage" 2>/dev/null | while read -r f; do
  case "$f" in *.dll|*.a|*.exe) continue ;; esac
  sed -i "s|$stage|$prefix|g" "$f"
done
echo "$deb_version" > "$stage/.complete"
rm -rf "$prefix"
mv "$stage" "$prefix"
step "done: $(du -sh "$prefix" | cut -f1) in $prefix"
echo "$prefix"
