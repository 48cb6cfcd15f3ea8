#!/bin/sh
# Runs every libFuzzer target of a fuzz build for a bounded time.
# Usage: sh tools/run-fuzz.sh <build-dir> <seconds>
# Each target starts from a fresh corpus under <build-dir>/fuzz-corpus/<name>,
# seeded from resources/documents/*.rtf and fuzz/corpus/. Crash inputs land
# in <build-dir>/fuzz-artifacts/. Exits non-zero when a target fails.
set -u

if [ $# -ne 2 ]; then
  echo "usage: sh tools/run-fuzz.sh <build-dir> <seconds>" >&2
  exit 2
fi
build=$(cd "$1" && pwd) || exit 2
seconds=$2
root=$(cd "$(dirname "$0")/.." && pwd)

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"

status=0
found=0
for source in "$root"/fuzz/*.cpp; do
  [ -e "$source" ] || continue
  name=$(basename "$source" .cpp)
  exe="$build/fuzz/$name"
  if [ ! -x "$exe" ]; then
    echo "run-fuzz: $exe is not built" >&2
    status=1
    continue
  fi
  found=$((found + 1))

  corpus="$build/fuzz-corpus/$name"
  artifacts="$build/fuzz-artifacts/$name"
  rm -rf "$corpus"
  mkdir -p "$corpus" "$artifacts"
  for seed in "$root"/resources/documents/*.rtf "$root"/fuzz/corpus/*; do
    [ -f "$seed" ] && cp "$seed" "$corpus/"
  done

  set -- -max_total_time="$seconds" -max_len=65536 -rss_limit_mb=2048 -timeout=10 \
    -print_final_stats=1 -artifact_prefix="$artifacts/"
  if [ -f "$root/fuzz/$name.dict" ]; then
    set -- "$@" -dict="$root/fuzz/$name.dict"
  fi

  echo "run-fuzz: $name for $seconds s"
  if "$exe" "$@" "$corpus"; then
    echo "run-fuzz: $name: no failure"
  else
    echo "run-fuzz: $name FAILED; the input is in $artifacts" >&2
    status=1
  fi
done

if [ "$found" -eq 0 ]; then
  echo "run-fuzz: no fuzz targets in $build/fuzz" >&2
  exit 1
fi
exit $status
