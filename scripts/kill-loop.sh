#!/usr/bin/env bash
# scripts/kill-loop.sh [N]: kills the built player (in a private home on the demo disc, under its
# own X server) and the editor (formatting a large description) with SIGKILL at random moments,
# N times each (default 500), and fails when a kill leaves the settings file or the description
# damaged, or the player does not start normally again (tests/soak/KillLoopDriver.cpp).
# SOAK_SEED=N repeats a run.
set -euo pipefail
cd "$(dirname "$0")/.."
rounds="${1:-500}"
scripts/setup.sh >/dev/null
[ -f build/demo-disc/LUMO.INI ] || scripts/make-demo-disc.sh build/demo-disc >/dev/null
exec xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" \
  env QT_QPA_PLATFORM=xcb LIBGL_ALWAYS_SOFTWARE=1 \
  build/tests/bin/kill_loop_driver "$rounds" build/demo-disc
