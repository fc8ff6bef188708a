#!/usr/bin/env bash
# Runs every fuzz target with libFuzzer under AddressSanitizer and
# UndefinedBehaviorSanitizer (Debian's clang and compiler-rt), all at once,
# each for SECONDS (default 600).
#
#   scripts/fuzz.sh [SECONDS] [TARGET...]
#
# Each target starts from its kept corpus in fuzz/corpus/<name>/ and grows a
# working corpus in build-fuzz/corpus/<name>/; a crash, hang, leak or
# out-of-memory input lands in build-fuzz/findings/<name>/.  Copy a finding
# into fuzz/corpus/<name>/ once its fault is mended, so the tests replay it.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-600}"
shift || true
"$top/scripts/deps.sh"
if ! command -v clang++ >/dev/null 2>&1 || ! ls /usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a >/dev/null 2>&1; then
  SUDO=""; [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq clang libclang-rt-dev || \
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq clang-14 libclang-rt-14-dev
fi
build="$top/build-fuzz"
CC=clang CXX=clang++ cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVANTREL_FUZZ=ON -DVANTREL_TESTS=OFF -DVANTREL_BENCHMARKS=OFF >/dev/null
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for f in "$top"/fuzz/*_fuzz.cc; do targets+=("$(basename "$f" .cc)"); done
fi
cmake --build "$build" -j "$(nproc)" --target "${targets[@]}"
pids=()
for t in "${targets[@]}"; do
  name="${t%_fuzz}"
  mkdir -p "$build/corpus/$name" "$build/findings/$name"
  ( cd "$build/findings/$name" &&
    ASAN_OPTIONS=detect_leaks=1 "$build/fuzz/$t" -max_total_time="$seconds" -timeout=10 \
      -rss_limit_mb=2048 -print_final_stats=1 "$build/corpus/$name" "$top/fuzz/corpus/$name" \
      >"$build/findings/$name/log.txt" 2>&1 ) &
  pids+=($!)
done
status=0
for i in "${!pids[@]}"; do
  t="${targets[$i]}"; name="${t%_fuzz}"
  if wait "${pids[$i]}"; then result="clean"; else result="FOUND A FAULT (see build-fuzz/findings/$name)"; status=1; fi
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$build/findings/$name/log.txt" | grep -o '[0-9]*$' || echo "?")
  printf '%-20s %10s executions in %ss: %s\n' "$name" "$runs" "$seconds" "$result"
done
exit $status
