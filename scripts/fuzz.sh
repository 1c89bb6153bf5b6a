#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and sanitizers into build/fuzz and runs each for the
# given number of seconds (default 60) on its seed corpus. Any crash or sanitizer report fails.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
[ "$seconds" -gt 0 ] || exit 0
CC=clang CXX=clang++ cmake -S . -B build/fuzz -DLUMORA_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build/fuzz -j "$(nproc)" --target fuzz_targets
for target in build/fuzz/bin/fuzz_*; do
  name=$(basename "$target")
  corpus="build/fuzz/corpus/$name"
  mkdir -p "$corpus"
  cp -n fuzz/seeds/"${name#fuzz_}"/* "$corpus"/ 2>/dev/null || true
  echo "fuzzing $name for ${seconds}s"
  # ASan holds freed blocks back (256 MB of them by default) to catch their use after free; with
  # their red zones and shadow that made the settings target's resident memory climb to about
  # 1 GB. No leak: a fixed corpus replayed 10 or 40 times leaves the same blocks live. A small
  # quarantine keeps the memory limit for real runaways.
  ASAN_OPTIONS=quarantine_size_mb=16 "$target" -max_total_time="$seconds" -max_len=65536 \
    -rss_limit_mb=2048 -artifact_prefix="build/fuzz/$name-" -print_final_stats=1 "$corpus" \
    2>build/fuzz/"$name".log ||
    { tail -n 60 build/fuzz/"$name".log; echo "$name failed"; exit 1; }
  # Runs, coverage and peak memory of the run.
  grep -E '^stat::(number_of_executed_units|peak_rss_mb)|cov: ' build/fuzz/"$name".log |
    tail -n 3 | sed "s/^/  /" || true
done
echo "fuzzing passed"
