#!/usr/bin/env bash
# Start-up time of lumop against mpv under one X server, in one run; prints both medians and the
# ratio.
#
#   bench/startup.sh [ROUNDS]          until each program's control channel answers
#                                      (lumop against "mpv --idle --force-window")
#   bench/startup.sh --menu [ROUNDS]   lumop on the demo disc until its menu video is past its
#                                      first frame, against mpv on the same menu video
#
# After a build into build/; 9 rounds by default. Started from another benchmark script, it uses
# that script's X server.
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/bench-lib.sh

arguments=("$@")
menu=()
if [ "${1:-}" = --menu ]; then
  shift
  [ -f build/demo-disc/LUMO.INI ] || scripts/make-demo-disc.sh build/demo-disc
  menu=(--menu build/demo-disc)
fi
bench_install mpv
[ -x build/bin/bench_startup ] || cmake --build build --target bench_startup lumop
bench_under_xvfb "$0" "${arguments[@]}"
build/bin/bench_startup build/bin/lumop "${1:-9}" "${menu[@]}"
