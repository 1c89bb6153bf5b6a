#!/usr/bin/env bash
# Sets everything up, runs the whole suite, runs every fuzz target for a few seconds, then runs
# the whole suite again under AddressSanitizer and UndefinedBehaviorSanitizer (scripts/sanitize.sh).
# Exits non-zero on any failure. FUZZ_SECONDS sets the fuzzing time per target (0 skips it);
# SANITIZE=0 skips the sanitizer run.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
(cd build && ctest --output-on-failure -j "$(nproc)")
scripts/fuzz.sh "${FUZZ_SECONDS:-10}"
if [ "${SANITIZE:-1}" != 0 ]; then
  scripts/sanitize.sh
fi
