#!/usr/bin/env bash
# The sanitizer stage of the tests. Builds the logic library, its tests and the
# fuzz targets with clang, AddressSanitizer and UndefinedBehaviorSanitizer
# (stopping at the first finding) and the standard library's own checks, with
# no Qt, into build-asan/ (or $KX7Q_ASAN_DIR); runs those tests, then each fuzz
# target for $KX7Q_FUZZ_SECONDS seconds (20) on its corpus. Any finding fails.
# Prints one line per step; the full output is in the logs folder it names.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${KX7Q_ASAN_DIR:-$root/build-asan}
seconds=${KX7Q_FUZZ_SECONDS:-20}
logs=$build/logs
mkdir -p "$logs"
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$root}
export CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-true}
export ASAN_OPTIONS=${ASAN_OPTIONS:-abort_on_error=1:detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

failed() {  # what failed, its log
  echo "sanitizers: FAILED: $1"
  echo "---- last lines of $2 ----"
  tail -n 40 "$2"
  echo "---- sanitizers: FAILED: $1 (full output: $2) ----"
  exit 1
}

log=$logs/build.log
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DKX7Q_WITH_QT=OFF -DKX7Q_SANITIZE=ON -DKX7Q_FUZZ=ON >"$log" 2>&1 || failed "configure" "$log"
cmake --build "$build" -j"$(nproc)" >>"$log" 2>&1 || failed "build" "$log"
echo "sanitizers: built the logic, its tests and the fuzz targets with clang (address, undefined)"

log=$logs/tests.log
ctest --test-dir "$build" -j"$(nproc)" --output-on-failure >"$log" 2>&1 || failed "tests" "$log"
echo "sanitizers: $(grep -E 'tests passed' "$log")"

for target in "$build"/fuzz/fuzz_*; do
  name=$(basename "$target")
  work=$build/fuzz-work/$name
  mkdir -p "$work/corpus"
  log=$logs/$name.log
  # New inputs go to the work corpus; the corpus in the tree is only read.
  if ! timeout $((seconds + 120)) "$target" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
      -artifact_prefix="$work/" "$work/corpus" "$root/tests/fuzz/${name#fuzz_}/corpus" >"$log" 2>&1; then
    echo "sanitizers: $name found a fault; the input is saved as:"
    ls -1t "$work"/crash-* "$work"/leak-* "$work"/timeout-* "$work"/oom-* 2>/dev/null | head -n 1 || true
    failed "$name (see docs/fuzzing.md to reproduce it)" "$log"
  fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  echo "sanitizers: $name: ${runs:-?} inputs in ${seconds} s, no finding"
done
