#!/bin/sh
# The MSI and the zip as a hospital's IT department would use them, under
# Wine on the display DISPLAY (a private Xvfb): in a fresh prefix, the MSI
# installed silently, its files, shortcut and installed-programs entry
# checked, the installed program started to its first painted frame and its
# window checked in a screenshot (client size 1015 x 509, the start page's
# heading colour) and by the program's own check of that frame's widgets
# (--check-text-fit: no text cut), then uninstalled silently, leaving no file
# and no key.
# Then the zip, unpacked into a folder whose path has Cyrillic letters and
# spaces, started and checked the same way.
#   windows-install-test.sh BUILD_DIR
set -eu
build=$(cd "$1" && pwd)
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
msi="$build/tarvolin-$version-x64.msi"
zip="$build/tarvolin-$version-windows-x64.zip"
export WINEPREFIX="$build/wine/install-prefix"
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset WINEPATH
# A Russian user (file names with Cyrillic letters reach Unix as UTF-8).
wine_locale_dir="$build/wine/locale"
. "$(dirname "$0")/wine-locale.sh"
wine=/usr/lib/wine/wine64
out="$build/install-test"
fail() { echo "windows-install-test: FAIL: $*" >&2; /usr/lib/wine/wineserver -k || true; exit 1; }
step() { echo "windows-install-test: $*"; }

rm -rf "$WINEPREFIX" "$out"
mkdir -p "$out"
# Wine's msiexec writes the product's icon into the working folder.
cd "$out"
"$wine" wineboot -i >/dev/null 2>&1
cp /usr/share/wine/fonts/tahoma*.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
c="$WINEPREFIX/drive_c"

# The program's window: found by its title, checked in a screenshot and by
# the report of its first frame that the program writes to the file $2 (a
# Unix path).
check_window() {
  what=$1
  report=$2
  i=0
  while :; do
    line=$(xwininfo -root -tree 2>/dev/null | grep '"Tarvolin": ("tarvolin.exe"' | head -1 || true)
    [ -n "$line" ] && break
    i=$((i + 1))
    [ $i -lt 600 ] || fail "$what: no window"
    sleep 0.1
  done
  id=$(echo "$line" | awk '{print $1}')
  size=$(echo "$line" | grep -o '[0-9]*x[0-9]*+' | head -1 | tr -d +)
  [ "$size" = 1015x509 ] || fail "$what: client size $size, not 1015x509"
  # The first painted frame: the heading's colour appears.
  i=0
  while :; do
    xwd -silent -id "$id" > "$out/$what.xwd" 2>/dev/null || true
    convert "$out/$what.xwd" "$out/$what.png" 2>/dev/null || true
    if [ -f "$out/$what.png" ] &&
      convert "$out/$what.png" -crop 200x60+228+100 -format %c histogram:info:- 2>/dev/null |
        grep -qi '#3B5A82'; then
      break
    fi
    i=$((i + 1))
    [ $i -lt 300 ] || fail "$what: the start page's heading (#3B5A82) is not drawn"
    sleep 0.1
  done
  step "$what: window 1015x509, heading #3B5A82 ($out/$what.png)"
  i=0
  until [ -f "$report" ]; do
    i=$((i + 1))
    [ $i -lt 300 ] || fail "$what: no report of the first frame's text in $report"
    sleep 0.1
  done
  [ "$(head -1 "$report")" = "0 cut" ] || fail "$what: text cut in the first frame: $(cat "$report")"
  step "$what: no text cut in the first frame ($report)"
  /usr/lib/wine/wineserver -k || true
  sleep 0.5
}

step "installing $msi silently"
"$wine" msiexec /i "Z:$msi" /qn >/dev/null 2>&1 || fail "msiexec /i returned $?"
pf="$c/Program Files/Tarvolin"
for f in tarvolin.exe Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll Qt6PrintSupport.dll \
  libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll qt.conf \
  platforms/qwindows.dll translations/qtbase_ru.qm; do
  [ -f "$pf/$f" ] || fail "installed file $f missing"
  cmp -s "$pf/$f" "$build/stage/$f" || fail "installed $f differs from the stage's"
done
lnk=$(find "$c" -iname 'Tarvolin.lnk' | head -1)
[ -n "$lnk" ] || fail "no Start-menu shortcut"
case "$lnk" in *"Start Menu/Programs"*) ;; *) fail "shortcut not in the Start menu: $lnk" ;; esac
"$wine" reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' /s 2>/dev/null |
  tr -d '\r' > "$out/uninstall.txt"
grep -q 'DisplayName.*Tarvolin' "$out/uninstall.txt" || fail "no installed-programs entry"
grep -q 'Publisher.*The Tarvolin developers' "$out/uninstall.txt" || fail "no publisher"
grep -q "DisplayVersion.*$version" "$out/uninstall.txt" || fail "no version"
# The entry's icon: Windows shows the product's ARPPRODUCTICON from the MSI.
msiinfo export "$msi" Property | grep -q '^ARPPRODUCTICON.tarvolin.ico' || fail "no icon property"
msiinfo export "$msi" Icon | grep -q '^tarvolin.ico' || fail "no icon in the MSI"
step "installed: files, shortcut $lnk, entry with publisher, version and icon"

"$wine" "C:\\Program Files\\Tarvolin\\tarvolin.exe" "--check-text-fit=Z:$out/installed-text.txt" \
  >/dev/null 2>&1 &
check_window installed "$out/installed-text.txt"

step "uninstalling silently"
"$wine" msiexec /x "Z:$msi" /qn >/dev/null 2>&1 || fail "msiexec /x returned $?"
# Wine's msiexec keeps the emptied folder (RemoveFolder is in the MSI for
# Windows): no file may be left in it.
[ -z "$(find "$pf" ! -type d 2>/dev/null)" ] || fail "files left: $(find "$pf" ! -type d | head -5)"
[ -z "$(find "$c" -iname 'Tarvolin.lnk')" ] || fail "shortcut left"
if "$wine" reg query 'HKLM\Software\Tarvolin' >/dev/null 2>&1; then fail "HKLM\\Software\\Tarvolin left"; fi
"$wine" reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' /s 2>/dev/null |
  grep -q 'Tarvolin' && fail "installed-programs entry left"
step "uninstalled: no file, shortcut or key left"

portable="$c/Программы для врачей/Tarvolin портативный"
mkdir -p "$portable"
(cd "$portable" && unzip -q "$zip")
step "the zip in \"$portable\""
# Its report goes beside it, into the Cyrillic path.
"$wine" "$portable/tarvolin-$version/tarvolin.exe" \
  "--check-text-fit=C:\\Программы для врачей\\Tarvolin портативный\\текст.txt" >/dev/null 2>&1 &
check_window portable "$portable/текст.txt"
rm -rf "$portable"
step "passed"
