#!/usr/bin/env bash
# Sets everything up, runs the whole suite, then runs every fuzz target for a few seconds.
# Exits non-zero on any failure. FUZZ_SECONDS sets the fuzzing time per target (0 skips it).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
(cd build && ctest --output-on-failure -j "$(nproc)")
scripts/fuzz.sh "${FUZZ_SECONDS:-10}"
