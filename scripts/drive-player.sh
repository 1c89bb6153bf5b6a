#!/usr/bin/env bash
# scripts/drive-player.sh DRIVER ARG: sets up, makes the demo disc when it is missing, and runs
# the test driver build/tests/bin/DRIVER with ARG and the demo disc under its own X server.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh >/dev/null
[ -f build/demo-disc/LUMO.INI ] || scripts/make-demo-disc.sh build/demo-disc >/dev/null
exec xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" \
  env QT_QPA_PLATFORM=xcb LIBGL_ALWAYS_SOFTWARE=1 \
  build/tests/bin/"$1" "$2" build/demo-disc
