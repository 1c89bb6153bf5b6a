#!/usr/bin/env bash
# The player side by side with mpv, under one private X server, in one run: one table of ratios
# (this project / its peer, medians of alternating runs) with both medians beside each.
#
#   bench/compare-mpv.sh [--quick] [--seconds N] [--rounds N]
#
#   --seconds N   the processor-time window of each player (60 by default, 15 with --quick)
#   --rounds N    rounds of each measure (7 by default, 3 with --quick; the processor time and
#                 the resident memory take at most 3 and 1 of them)
#   --quick       fewer rounds and a shorter processor-time window
#
# Measures (goal in brackets):
#   start-up until the control channel answers, against "mpv --idle --force-window" until its
#     IPC socket answers (bench/startup.sh) [<= 0.5]
#   start-up until the demo disc's first menu frame is shown, against mpv's first frame of the
#     same video (bench/startup.sh --menu) [<= 1.0]
#   processor time of the movie in fullscreen with subtitles, against mpv with the same file and
#     subtitles (bench/fullscreen_cpu.sh) [<= 1.1]
#   a chapter jump until its frame is shown, against libmpv's exact seek (bench_chapter_jump)
#     [<= 1.2]
#   resident memory while the largest description the format allows plays its menu (the movie
#     file), against mpv playing the same movie file [<= 1.3]
#   loading that description (lumo-check, whole process) against a plain C INI parser reading the
#     same bytes (bench_inih on the description and its subtitle files) [<= 1.5]
#
# After a build into build/ (the missing programs are built); installs mpv and ffmpeg when
# missing. The machine should be otherwise idle: the figures are wall and processor times.
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/bench-lib.sh

arguments=("$@")
seconds="" rounds="" quick=0
while [ $# -gt 0 ]; do
  case $1 in
    --quick) quick=1 ;;
    --seconds) seconds=$2 && shift ;;
    --rounds) rounds=$2 && shift ;;
    *) echo "usage: bench/compare-mpv.sh [--quick] [--seconds N] [--rounds N]" >&2 && exit 64 ;;
  esac
  shift
done
((quick)) && : "${seconds:=15}" "${rounds:=3}"
: "${seconds:=60}" "${rounds:=7}"
few=$((rounds < 3 ? rounds : 3))

if [ "${LUMORA_BENCH_INSIDE:-}" != 1 ]; then
  bench_install mpv ffmpeg
  cmake --build build -j2 --target lumop lumo-check bench_startup bench_chapter_jump \
    bench_description bench_inih >/dev/null
  [ -f build/demo-disc/LUMO.INI ] || scripts/make-demo-disc.sh build/demo-disc
fi
bench_under_xvfb "$0" "${arguments[@]}"

bench_scratch
# A player of its own: settings and control channel apart from any other player of this user.
export XDG_CONFIG_HOME=$scratch/config XDG_RUNTIME_DIR=$scratch/runtime
mkdir -p "$XDG_CONFIG_HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"

rows=()
# row NAME THIS PEER UNIT GOAL
row() {
  rows+=("$(awk -v n="$1" -v a="$2" -v b="$3" -v u="$4" -v g="$5" 'BEGIN {
    printf "%-52s %10.2f %-4s %10.2f %-4s %6.2f   <= %s", n, a, u, b, u, (b > 0 ? a / b : 0), g }')")
}
# The median after "median" on the line of program $1 in bench_startup's report $2.
startup_median() { awk -v p="$1" '$1 == p { for (i = 1; i < NF; i++) if ($i == "median") print $(i + 1) }' <<<"$2"; }

echo "control channel ($rounds rounds)" >&2
report=$(bench/startup.sh "$rounds")
row "start-up until the control channel answers" "$(startup_median lumop "$report")" \
  "$(startup_median mpv "$report")" ms 0.5

echo "first menu frame ($rounds rounds)" >&2
report=$(bench/startup.sh --menu "$rounds")
row "start-up until the first menu frame is shown" "$(startup_median lumop "$report")" \
  "$(startup_median mpv "$report")" ms 1.0

echo "processor time (${seconds} s, $few rounds)" >&2
report=$(bench/fullscreen_cpu.sh "$seconds" "$few")
row "processor time, fullscreen with subtitles (${seconds} s)" \
  "$(awk '$1 == "lumop" { print $2 }' <<<"$report")" \
  "$(awk '$1 == "mpv" { print $2 }' <<<"$report")" core 1.1

echo "chapter jump ($rounds repetitions)" >&2
build/bin/bench_chapter_jump --benchmark_repetitions="$rounds" --benchmark_format=json \
  --benchmark_out="$scratch/jump.json" >/dev/null 2>&1
read -r jump bare < <(python3 -c '
import json, sys
for b in json.load(open(sys.argv[1]))["benchmarks"]:
    if b.get("aggregate_name") == "median":
        print(b["real_time"], b["bare_ms"])' "$scratch/jump.json")
row "a chapter jump until its frame is shown" "$jump" "$bare" ms 1.2

# The largest description, its menu video and its movie being one movie file.
disc=$scratch/largest
build/bin/bench_description --write "$disc" >/dev/null
mkdir -p "$disc/MENU"
bench_make_movie "$disc/cd1.avi" 20
ln "$disc/cd1.avi" "$disc/MENU/menu.avi"

echo "resident memory ($few rounds)" >&2
lumop=build/bin/lumop
rss() { awk '$1 == "VmRSS:" { print $2 / 1024 }' "/proc/$1/status"; }
# The median of five samples a second apart, in MiB, of process $1.
rss_median() { for _ in 1 2 3 4 5; do rss "$1"; sleep 1; done | bench_median; }
menu_shown() {
  "$lumop" --remote state 2>/dev/null | python3 -c '
import json, sys
s = json.load(sys.stdin)
sys.exit(0 if s.get("PlayerState") == "Menu" and s.get("Video", {}).get("PositionFrames", 0) >= 1 else 1)' \
    2>/dev/null
}
for ((round = 0; round < few; round++)); do
  "$lumop" "$disc/LUMO.INI" >"$scratch/lumop.log" 2>&1 &
  player=$!
  for _ in $(seq 60); do menu_shown && break; sleep 0.5; done
  menu_shown || { echo "lumop never showed the largest description's menu" >&2 && exit 1; }
  sleep 2
  rss_median "$player" >>"$scratch/lumop.rss"
  "$lumop" --remote quit >/dev/null 2>&1 || kill "$player"
  wait "$player" || true
  mpv --no-config --force-window --mute=yes --loop=inf "$disc/cd1.avi" >/dev/null 2>&1 &
  player=$!
  sleep 4
  rss_median "$player" >>"$scratch/mpv.rss"
  kill "$player" && wait "$player" 2>/dev/null || true
  player=""
done
row "resident memory, largest description playing" "$(bench_median <"$scratch/lumop.rss")" \
  "$(bench_median <"$scratch/mpv.rss")" MiB 1.3

echo "loading the largest description ($((rounds * 3)) rounds)" >&2
{ read -r check && read -r ini; } < <(bench_alternate $((rounds * 3)) \
  -- build/bin/lumo-check "$disc/LUMO.INI" \
  -- build/bin/bench_inih "$disc/LUMO.INI" "$disc"/SUBS/*.sub)
row "loading the largest description (lumo-check/inih)" "$check" "$ini" ms 1.5

printf '%-52s %10s      %10s      %6s   %s\n' measure lumop mpv ratio goal
printf '%s\n' "${rows[@]}"
echo "(the last row's peer is bench_inih, a plain C INI parser, on the same bytes)"
