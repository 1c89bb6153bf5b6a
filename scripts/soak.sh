#!/usr/bin/env bash
# scripts/soak.sh [MINUTES]: drives the built player on the demo disc for MINUTES minutes
# (default 30) under its own X server, as a restless user and a remote-control script would, and
# fails when it stops answering within 2 s, its memory keeps growing after the first five minutes,
# or it does not quit cleanly (tests/soak/SoakDriver.cpp). SOAK_SEED=N repeats a run.
set -euo pipefail
cd "$(dirname "$0")/.."
minutes="${1:-30}"
scripts/setup.sh >/dev/null
[ -f build/demo-disc/LUMO.INI ] || scripts/make-demo-disc.sh build/demo-disc >/dev/null
exec xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" \
  env QT_QPA_PLATFORM=xcb LIBGL_ALWAYS_SOFTWARE=1 \
  build/tests/bin/soak_driver "$minutes" build/demo-disc
