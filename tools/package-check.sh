#!/bin/bash
# make package-check: checks the Debian package as a packager would. Fails on
# any lintian error or warning, on any complaint of desktop-file-validate or
# `appstreamcli validate --pedantic`, on a changelog whose version is not the
# package's, and on a Depends that lacks a package the program needs: those of
# the libraries it links (ldd) and those of the files Qt opens at run time
# (plugins, fonts, translations), seen by running the program's pages on an X
# server.
# Usage: tools/package-check.sh BUILD_DIR
set -euo pipefail

build=${1:?usage: package-check.sh BUILD_DIR}
failures=0
fail() {
  echo "package-check: FAIL: $*" >&2
  failures=$((failures + 1))
}

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
deb="$build/tarvolin_${version}_$(dpkg --print-architecture).deb"
if [ ! -f "$deb" ]; then
  echo "package-check: no $deb (run make package)" >&2
  exit 1
fi
echo "package-check: $deb"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
dpkg-deb -x "$deb" "$work/root"

echo "== lintian --pedantic"
lintian --pedantic --info --fail-on error,warning "$deb" || fail "lintian reports errors or warnings"

echo "== hardening"
binary="$work/root/usr/bin/tarvolin"
readelf -h "$binary" | grep -q 'Type:.*DYN' || fail "the program is not a position-independent executable"
readelf -lW "$binary" | grep -q GNU_RELRO || fail "the program has no RELRO segment"
readelf -d "$binary" | grep -q 'FLAGS.*NOW' || fail "the program is not linked with -z now"
nm -D "$binary" | grep -q __stack_chk_fail || fail "the program has no stack protector"

echo "== desktop-file-validate"
for f in "$work"/root/usr/share/applications/*.desktop; do
  if ! out=$(desktop-file-validate "$f" 2>&1) || [ -n "$out" ]; then
    fail "desktop-file-validate ${f##*/}: $out"
  fi
done

echo "== appstreamcli validate --pedantic"
for f in "$work"/root/usr/share/metainfo/*.xml; do
  if ! out=$(appstreamcli validate --pedantic --no-net --no-color "$f" 2>&1) ||
    printf '%s\n' "$out" | grep -q '^[EWIP]:'; then
    fail "appstreamcli ${f##*/}: $out"
  fi
done

echo "== changelog"
zcat "$work/root/usr/share/doc/tarvolin/changelog.gz" > "$work/changelog"
logged=$(dpkg-parsechangelog -l "$work/changelog" -S Version)
[ "$logged" = "$version" ] || fail "the changelog's last version is $logged, the package's $version"

echo "== Depends"
# Every package named in Depends, alternatives included, versions dropped.
dpkg-deb -f "$deb" Depends | tr ',|' '\n' | sed 's/(.*)//; s/[[:space:]]//g; s/:.*//' |
  grep -v '^$' | sort -u > "$work/depends"
# And everything those pull in.
# shellcheck disable=SC2046
apt-cache depends --recurse --installed --no-recommends --no-suggests --no-conflicts \
  --no-breaks --no-replaces --no-enhances $(cat "$work/depends") |
  sed 's/^[[:space:]|]*\(Pre\)\{0,1\}Depends:[[:space:]]*//; s/[<>]//g; s/[[:space:]]//g' |
  grep -v '^$' | sort -u > "$work/closure"

# The package that ships a file (usrmerge: /lib and /usr/lib are one folder).
owner() {
  local path=$1 alt
  case $path in
    /usr/lib/*) alt=${path#/usr} ;;
    /lib/* | /lib64/*) alt=/usr$path ;;
    *) alt=$path ;;
  esac
  { dpkg -S "$path" 2> /dev/null || dpkg -S "$alt" 2> /dev/null ||
    dpkg -S "$(readlink -f "$path")" 2> /dev/null || true; } | head -n 1 | sed 's/[:,].*//'
}

# needs KIND PATH...: each path's package must be named in Depends itself
# (KIND "direct") or be pulled in by one that is (KIND "pulled").
needs() {
  local kind=$1 path pkg list
  shift
  list="$work/depends"
  [ "$kind" = pulled ] && list="$work/closure"
  for path in "$@"; do
    pkg=$(owner "$path")
    if [ -z "$pkg" ]; then
      fail "no Debian package ships $path"
    elif ! grep -qxF "$pkg" "$list"; then
      fail "$path comes from $pkg, which Depends does not $([ "$kind" = pulled ] && echo pull in || echo name)"
    fi
  done
}

ldd "$binary" > "$work/ldd"
if grep -q 'not found' "$work/ldd"; then
  fail "ldd finds no $(grep 'not found' "$work/ldd" | tr -s '\t\n' '  ')"
fi
# The libraries the program links itself are named; theirs are pulled in.
mapfile -t linked < <(objdump -p "$binary" | awk '$1 == "NEEDED" { print $2 }' |
  while read -r lib; do awk -v l="$lib" '$1 == l && $3 ~ /^\// { print $3 }' "$work/ldd"; done)
needs direct "${linked[@]}"
mapfile -t loaded < <(grep -o '/[^ ]*' "$work/ldd" | grep -v '^/.*:$' | sort -u)
needs pulled "${loaded[@]}"

# What Qt loads at run time: the screenshot tool shows every page and window
# through the program's own start-up, on a real X server (xcb, as users run
# it), so it loads the same plugins, fonts and translations as the program.
# The dynamic loader names each library it loads (Qt also opens every plugin
# of a folder only to read its metadata); strace names the data files.
shots="$build/tools/tarvolin_screenshots"
# Where ptrace is not allowed (some containers), only the loader's list is
# checked, and the check says so.
trace=(strace -f -qq -e 'trace=open,openat' -e status=successful -o "$work/opened"
  -E LD_DEBUG=files -E LD_DEBUG_OUTPUT="$work/ld")
if ! strace -qq -o /dev/null true 2> /dev/null; then
  echo "package-check: NOTE: strace cannot trace here; fonts and translations are not checked" >&2
  trace=(env LD_DEBUG=files LD_DEBUG_OUTPUT="$work/ld")
  : > "$work/opened"
fi
# In a session bus of its own (dbus-run-session): without one, Qt on X has
# dbus-launch start a bus daemon (dbus-x11 installed) that would be traced as
# the program's, and would outlive it, holding strace and its X server.
env -u WAYLAND_DISPLAY -u XDG_CURRENT_DESKTOP -u QT_QPA_PLATFORMTHEME -u DBUS_SESSION_BUS_ADDRESS \
  LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb xvfb-run -a dbus-run-session -- \
  "${trace[@]}" "$shots" "$work/shots" > "$work/shots.log" 2>&1 ||
  fail "the pages did not run on X: $(tail -n 5 "$work/shots.log")"
cat "$work"/ld.* 2> /dev/null | sed -n 's/.*calling init: //p' | grep -v "^$(readlink -f "$build")/" |
  sort -u > "$work/loaded"
# Loaded by Qt's X cursor code when present, for themed cursors; without them
# X draws its own cursors and the program works the same.
optional='^/(usr/)?lib/[^/]*/lib(Xcursor|Xrender|Xfixes)\.so'
mapfile -t plugins < <(grep '/qt6/plugins/' "$work/loaded")
if [ "${#plugins[@]}" -eq 0 ]; then
  fail "saw no Qt plugin loaded at run time"
fi
printf '  plugin: %s\n' "${plugins[@]}"
needs direct "${plugins[@]}"
mapfile -t runtimeLibs < <(grep -vE "$optional" "$work/loaded")
needs pulled "${runtimeLibs[@]}"
sed -n 's/.*open\(at\)\{0,1\}([^"]*"\([^"]*\)", \([^)]*\)).*/\2 \3/p' "$work/opened" |
  grep -v 'O_DIRECTORY' | awk '{ print $1 }' | sort -u > "$work/files"
mapfile -t data < <(grep -E '^/usr/share/(wine/fonts|fonts/truetype/liberation2|qt6/translations)/' "$work/files")
if [ "${#data[@]}" -ne 0 ]; then
  printf '  data: %s\n' "${data[@]}"
  needs direct "${data[@]}"
fi

echo "  Depends: $(tr '\n' ' ' < "$work/depends")"
if [ "$failures" -ne 0 ]; then
  echo "package-check: $failures failure(s)" >&2
  exit 1
fi
echo "package-check: all checks passed"
