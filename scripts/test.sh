#!/usr/bin/env bash
# Sets everything up, runs the whole suite, soaks the player for two minutes (scripts/soak.sh),
# kills the player and the editor 20 times each (scripts/kill-loop.sh), runs every fuzz target for
# a few seconds, then runs the whole suite again under AddressSanitizer and
# UndefinedBehaviorSanitizer (scripts/sanitize.sh).
# Exits non-zero on any failure. FUZZ_SECONDS sets the fuzzing time per target (0 skips it);
# SOAK_MINUTES sets the soak's length (default 2); KILL_ROUNDS the kill loop's (default 20);
# SANITIZE=0 skips the sanitizer run.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
(cd build && ctest --output-on-failure -j "$(nproc)")
scripts/soak.sh "${SOAK_MINUTES:-2}"
scripts/kill-loop.sh "${KILL_ROUNDS:-20}"
scripts/fuzz.sh "${FUZZ_SECONDS:-10}"
if [ "${SANITIZE:-1}" != 0 ]; then
  scripts/sanitize.sh
fi
