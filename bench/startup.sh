#!/usr/bin/env bash
# Start-up time of lumop against mpv under one X server, in one run; prints both medians and the
# ratio.
#
#   bench/startup.sh [ROUNDS]          until each program's control channel answers
#                                      (lumop against "mpv --idle --force-window")
#   bench/startup.sh --menu [ROUNDS]   lumop on the demo disc until its menu video is past its
#                                      first frame, against mpv on the same menu video
#
# After a build into build/; 9 rounds by default.
set -euo pipefail
cd "$(dirname "$0")/.."

menu=()
if [ "${1:-}" = --menu ]; then
  shift
  [ -f build/demo-disc/LUMO.INI ] || scripts/make-demo-disc.sh build/demo-disc
  menu=(--menu build/demo-disc)
fi
if ! command -v mpv >/dev/null; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q mpv
fi
[ -x build/bin/bench_startup ] || cmake --build build --target bench_startup lumop

export QT_QPA_PLATFORM=xcb LIBGL_ALWAYS_SOFTWARE=1
exec xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" \
  build/bin/bench_startup build/bin/lumop "${1:-9}" "${menu[@]}"
