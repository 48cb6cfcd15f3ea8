#!/bin/sh
# The folder a Windows PC runs the program from: tarvolin.exe and exactly what
# it loads, stripped. What a cross-built Qt's missing windeployqt would do:
#  - the plugin the program loads: the windows platform (it draws with
#    Fusion, inside Qt's libraries as PNG and print support are);
#  - every DLL the program and those plugins import, found among Qt's and
#    MinGW's (the rest are Windows' own);
#  - Qt's Russian texts (Debian's qt6-translations-l10n) and a qt.conf that
#    points Qt at this folder, wherever it is.
#   stage-windows.sh TARVOLIN_EXE QT_PREFIX STAGE_DIR
set -eu
exe=$1 qt=$2 stage=$3
objdump=x86_64-w64-mingw32-objdump
strip=x86_64-w64-mingw32-strip
search="$qt/bin /usr/lib/gcc/x86_64-w64-mingw32/12-posix /usr/x86_64-w64-mingw32/lib"

rm -rf "$stage.tmp"
mkdir -p "$stage.tmp/platforms" "$stage.tmp/translations"
cp "$exe" "$stage.tmp/tarvolin.exe"
cp "$qt/plugins/platforms/qwindows.dll" "$stage.tmp/platforms/"
cp /usr/share/qt6/translations/qtbase_ru.qm "$stage.tmp/translations/"
printf '[Paths]\nPrefix=.\nPlugins=.\nTranslations=translations\n' > "$stage.tmp/qt.conf"

# The imports of every file staged, until nothing new is found.
todo="$stage.tmp/tarvolin.exe $stage.tmp/platforms/qwindows.dll"
while [ -n "$todo" ]; do
  next=""
  for f in $todo; do
    for dll in $("$objdump" -p "$f" | sed -n 's/^\s*DLL Name: //p'); do
      [ -e "$stage.tmp/$dll" ] && continue
      for dir in $search; do
        if [ -f "$dir/$dll" ]; then
          cp "$dir/$dll" "$stage.tmp/$dll"
          next="$next $stage.tmp/$dll"
          break
        fi
      done
    done
  done
  todo=$next
done

find "$stage.tmp" -name '*.exe' -o -name '*.dll' | while read -r f; do "$strip" --strip-unneeded "$f"; done
rm -rf "$stage"
mv "$stage.tmp" "$stage"
echo "stage-windows: $(find "$stage" -type f | wc -l) files, $(du -sh "$stage" | cut -f1) in $stage"
