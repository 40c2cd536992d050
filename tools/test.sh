#!/usr/bin/env bash
# Sets up, builds and runs every test: g++ with warnings as errors, then clang with
# AddressSanitizer and UndefinedBehaviorSanitizer, then the fuzzer for a bounded time.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)
fuzz_seconds=${VELVRA_FUZZ_SECONDS:-60}
"$top/tools/setup.sh"

echo "== g++, warnings as errors"
cmake -S "$top" -B "$top/build/gcc" -G Ninja -DCMAKE_CXX_COMPILER=g++ -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELVRA_WERROR=ON >/dev/null
cmake --build "$top/build/gcc" -j "$jobs"
ctest --test-dir "$top/build/gcc" --output-on-failure -j "$jobs" | tee "$top/build/gcc-ctest.log"

# A short run of the finder's benchmark: it also fails when a call allocates more than
# its result texts need. Figures come from a Release build (README), not from here.
echo "== benchmark smoke run"
"$top/build/gcc/bench/bench_findsheets" --benchmark_min_time=0.01

echo "== clang, AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S "$top" -B "$top/build/asan" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug \
  -DVELVRA_WERROR=ON -DVELVRA_SANITIZE=ON -DVELVRA_FUZZ=ON -DVELVRA_BENCH=OFF >/dev/null
cmake --build "$top/build/asan" -j "$jobs"
LSAN_OPTIONS=suppressions=$top/tests/lsan.supp ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1} UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir "$top/build/asan" --output-on-failure -j "$jobs" -LE real-x | tee "$top/build/asan-ctest.log"

if [ -x "$top/build/asan/tests/finder/fuzz_findsheets" ]; then
  echo "== fuzzing FindSheets for ${fuzz_seconds} s"
  corpus=$(mktemp -d)
  cp "$top"/tests/finder/fuzz_corpus/* "$corpus"/ 2>/dev/null || true
  "$top/build/asan/tests/finder/fuzz_findsheets" -max_total_time="$fuzz_seconds" -print_final_stats=1 "$corpus"
  rm -rf "$corpus"
fi

echo "== summary"
echo "g++:   $(grep 'tests passed' "$top/build/gcc-ctest.log")"
echo "clang: $(grep 'tests passed' "$top/build/asan-ctest.log")"
