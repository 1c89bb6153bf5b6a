#!/usr/bin/env bash
# Start-up time of lumop against "mpv --idle --force-window" under one X server, in one run:
# from launch until each program's control channel answers. Prints both medians and the ratio.
#
#   bench/startup.sh [ROUNDS]     (after a build into build/; default 9 rounds)
set -euo pipefail
cd "$(dirname "$0")/.."

if ! command -v mpv >/dev/null; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q mpv
fi
[ -x build/bin/bench_startup ] || cmake --build build --target bench_startup lumop

export QT_QPA_PLATFORM=xcb LIBGL_ALWAYS_SOFTWARE=1
exec xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" \
  build/bin/bench_startup build/bin/lumop "${1:-9}"
