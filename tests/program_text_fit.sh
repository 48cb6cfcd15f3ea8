#!/bin/sh
# The program as users start it, asked for its own check of its first frame
# (--check-text-fit=FILE): it writes "0 cut" once that frame is on screen and
# stays open until it is closed.
# Usage: program_text_fit.sh <tarvolin>
set -eu
program=$1
dir=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$dir"' EXIT
"$program" "--check-text-fit=$dir/первый кадр.txt" &
pid=$!
i=0
until [ -f "$dir/первый кадр.txt" ]; do
  kill -0 "$pid" 2>/dev/null || { echo "the program ended without a report" >&2; exit 1; }
  i=$((i + 1))
  [ $i -lt 600 ] || { echo "no report after 60 s" >&2; exit 1; }
  sleep 0.1
done
cat "$dir/первый кадр.txt"
[ "$(head -1 "$dir/первый кадр.txt")" = "0 cut" ]
# The window stays open after the check.
kill -0 "$pid"
