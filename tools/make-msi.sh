#!/bin/sh
# Builds the MSI from the stage folder with Debian's wixl (msitools): the
# product (packaging/windows/tarvolin.wxs.in) and the stage's files, listed
# by wixl-heat as one component each.
#   make-msi.sh TARVOLIN_WXS STAGE_DIR ICON OUT.msi
set -eu
wxs=$1 stage=$2 icon=$3 out=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$(dirname "$stage")" && find "$(basename "$stage")" -type f | LC_ALL=C sort) |
  wixl-heat --prefix "$(basename "$stage")/" --directory-ref INSTALLDIR \
    --component-group StageFiles --var var.StageDir --win64 > "$work/files.wxs"
cp "$wxs" "$work/tarvolin.wxs"
cp "$icon" "$work/tarvolin.ico"
ln -s "$stage" "$work/stage"
# wixl takes only paths relative to the sources.
(cd "$work" && wixl -a x64 -D Win64=yes -D StageDir=stage -D IconFile=tarvolin.ico \
  -o "$work/out.msi" tarvolin.wxs files.wxs)
mv "$work/out.msi" "$out"
echo "make-msi: $out ($(du -h "$out" | cut -f1))"
