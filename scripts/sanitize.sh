#!/usr/bin/env bash
# Builds the whole project with AddressSanitizer and UndefinedBehaviorSanitizer into build-asan
# and runs the whole suite there, leak checking on. Run by scripts/test.sh after the normal run.
set -euo pipefail
cd "$(dirname "$0")/.."
echo "Leaks reported from inside these system libraries are not counted (tests/lsan.supp):"
grep -v '^$' tests/lsan.supp | sed 's/^/  /'
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLUMORA_SANITIZE=ON \
  -DLUMORA_BENCHMARKS=OFF >/dev/null
cmake --build build-asan -j "$(nproc)"
(cd build-asan && ctest --output-on-failure -j "$(nproc)")
