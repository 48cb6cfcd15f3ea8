#!/bin/sh
# Prints an assessment record through a real CUPS printer and reads the
# printed page back: a private cupsd (its own folders under the build folder,
# listening on 127.0.0.1 only, stopped by its pid at the end) with a
# cups-pdf queue whose PPD can print no closer than 70 pt (24.7 mm) to the
# left edge and 50 pt to the bottom. The record must keep inside that area
# and the layout's own margins (CupsPrintTest in gui_tests).
# Usage: tools/cups-print-check.sh <build folder>   (make cups-print-check)
set -eu
build=$(cd "$1" && pwd)
sh "$(dirname "$0")/install-deps.sh" cups
root="$build/cups"
rm -rf "$root"
mkdir -p "$root/etc/ppd" "$root/spool/tmp" "$root/cache" "$root/state" "$root/log" "$root/home"
chmod -R 0777 "$root/spool" "$root/cache" "$root/state" "$root/log"
port=$((20000 + $$ % 20000))
cat > "$root/etc/cupsd.conf" <<CONF
Listen 127.0.0.1:$port
Browsing No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow localhost
</Location>
<Location /admin>
  Order allow,deny
  Allow localhost
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF
cat > "$root/etc/cups-files.conf" <<CONF
ServerRoot $root/etc
RequestRoot $root/spool
TempDir $root/spool/tmp
CacheDir $root/cache
StateDir $root/state
ErrorLog $root/log/error_log
AccessLog $root/log/access_log
PageLog $root/log/page_log
SystemGroup root lpadmin
CONF
sed -e 's|^\*ImageableArea A4/A4: .*|*ImageableArea A4/A4: "70 50 560 800"|' \
  /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd > "$root/narrow.ppd"
/usr/sbin/cupsd -f -c "$root/etc/cupsd.conf" -s "$root/etc/cups-files.conf" &
cupsd=$!
trap 'kill $cupsd 2>/dev/null || true; wait $cupsd 2>/dev/null || true' EXIT INT TERM
export CUPS_SERVER="127.0.0.1:$port"
i=0
until lpstat -r >/dev/null 2>&1; do
  i=$((i + 1)); [ $i -lt 100 ] || { echo "cupsd did not start" >&2; cat "$root/log/error_log" >&2; exit 1; }
  sleep 0.1
done
lpadmin -p TarvolinNarrow -E -v cups-pdf:/ -P "$root/narrow.ppd"
# cups-pdf writes into the job owner's ${HOME}/PDF.
out="${HOME:-/root}/PDF"
mkdir -p "$out"
TARVOLIN_CUPS_PRINTER=TarvolinNarrow TARVOLIN_CUPS_OUT="$out" QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 \
  "$build/tests/gui_tests" --gtest_filter='CupsPrintTest.*'
