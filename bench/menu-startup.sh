#!/usr/bin/env bash
# Time to the first menu frame: lumop started on the demo disc until its menu video is past its
# first frame, against mpv started on the same menu video until it is past its first frame, under
# one X server, in one run. Prints both medians and the ratio.
#
#   bench/menu-startup.sh [ROUNDS]     (after a build into build/; default 9 rounds)
set -euo pipefail
cd "$(dirname "$0")/.."

if ! command -v mpv >/dev/null; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q mpv
fi
[ -x build/bin/bench_startup ] || cmake --build build --target bench_startup lumop
[ -f build/demo-disc/LUMO.INI ] || scripts/make-demo-disc.sh build/demo-disc

export QT_QPA_PLATFORM=xcb LIBGL_ALWAYS_SOFTWARE=1
exec xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" \
  build/bin/bench_startup build/bin/lumop "${1:-9}" --menu build/demo-disc
