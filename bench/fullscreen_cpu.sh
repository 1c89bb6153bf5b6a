#!/usr/bin/env bash
# Processor time of lumop playing a movie fullscreen with subtitles against mpv playing the same
# movie with the same subtitles, under one X server, in one run; prints each player's cores in
# use, the ratio of the two, and the X server's cores over each window (Xvfb does the drawing;
# it is not in the ratio).
#
#   bench/fullscreen_cpu.sh [SECONDS [ROUNDS]]   each player measured over SECONDS (60 by
#                                                default), ROUNDS times in turn (1 by default);
#                                                the medians are printed
#
# The movie (720x400 MPEG-4 with MP3 sound at 25 frames a second) and its subtitles (a cue every
# three seconds) are made with ffmpeg in a scratch folder. mpv gets the sound output lumop ends
# on here: the first of lumop's list that opens, else none. LUMORA_PICTURE_RENDERING=opengl
# measures lumop drawing through OpenGL instead of the way it chooses itself.
#
# After a build into build/.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
rounds=${2:-1}
lumop=build/bin/lumop
source bench/bench-lib.sh

bench_install mpv ffmpeg
[ -x "$lumop" ] || cmake --build build --target lumop
bench_under_xvfb "$0" "$seconds" "$rounds"

bench_scratch

# The movie outlasts start-up, going fullscreen and the measuring.
length=$((seconds + 30))
movie=$scratch/movie.avi
subtitles=$scratch/subtitles.srt
bench_make_movie "$movie" "$length"
clock() { printf '%02d:%02d:%02d,%03d' $(($1 / 3600)) $(($1 / 60 % 60)) $(($1 % 60)) "$2"; }
for ((cue = 1, at = 0; at < length; cue++, at += 3)); do
  printf '%d\n%s --> %s\nLine %d of the subtitles\nat second %d\n\n' \
    "$cue" "$(clock "$at" 0)" "$(clock $((at + 2)) 500)" "$cue" "$at"
done >"$subtitles"

# utime + stime in clock ticks.
ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
hertz=$(getconf CLK_TCK)
xserver=$(pgrep -f "^Xvfb ${DISPLAY} " | head -1)
# Cores in use by $1 and by the X server over the measuring window: "player x-server".
measure() {
  local p0 x0 p1 x1
  p0=$(ticks "$1") x0=$(ticks "$xserver")
  sleep "$seconds"
  p1=$(ticks "$1") x1=$(ticks "$xserver")
  awk -v p=$((p1 - p0)) -v x=$((x1 - x0)) -v s="$seconds" -v hz="$hertz" \
    'BEGIN { printf "%.4f %.4f\n", p / hz / s, x / hz / s }'
}
# Waits up to 30 s for lumop's state to match a Python condition on s, running the rest of the
# arguments (a command to lumop) whenever it does not yet.
state() { "$lumop" --remote state 2>/dev/null || true; }
await_state() {
  local condition=$1
  shift
  for _ in $(seq 30); do
    state | python3 -c "import json, sys; s = json.load(sys.stdin); sys.exit(0 if $condition else 1)" \
      2>/dev/null && return 0
    [ $# -gt 0 ] && "$@" >/dev/null 2>&1
    sleep 1
  done
  echo "lumop never reached: $condition" >&2
  return 1
}

# lumop: its own settings folder, the user's stay untouched.
export XDG_CONFIG_HOME=$scratch/config
mkdir -p "$XDG_CONFIG_HOME"
# Prints "player-cores x-server-cores" of lumop over one measuring window.
measure_lumop() {
  "$lumop" /QUICKINI "/V:$movie" "/S:$subtitles" >"$scratch/lumop.log" 2>&1 &
  player=$!
  await_state "True"
  await_state "s.get('Fullscreen') is True" "$lumop" --remote command 21
  await_state "s.get('SubtitleLines')"
  sleep 2
  measure "$player"
  await_state "s.get('SubtitleLines')"  # still playing with its subtitles
  "$lumop" --remote quit >/dev/null 2>&1 || kill "$player"
  wait "$player" || true
  player=""
}

# The sound output lumop's list ends on here.
audio=$(mpv --no-config --vo=null --ao=pipewire,pulse,alsa,jack --audio-fallback-to-null=yes \
  --length=0.5 "$movie" 2>&1 | sed -n 's/^AO: \[\([a-z]*\)\].*/\1/p' | head -1)
measure_mpv() {
  mpv --no-config --fs --sub-file="$subtitles" --ao="${audio:-null}" "$movie" \
    >"$scratch/mpv.log" 2>&1 &
  player=$!
  sleep 5
  measure "$player"
  kill "$player"
  wait "$player" 2>/dev/null || true
  player=""
}

for ((round = 0; round < rounds; round++)); do
  measure_lumop >>"$scratch/lumop.cores"
  measure_mpv >>"$scratch/mpv.cores"
done
median_of() { cut -d' ' -f"$2" "$scratch/$1.cores" | bench_median; }
mpv_output=$(sed -n 's/^VO: \[\([a-z0-9_]*\)\].*/\1/p' "$scratch/mpv.log" | tail -1)

echo "fullscreen, 720x400 at 25 frames a second with subtitles, ${seconds} s each," \
  "median of $rounds, sound output ${audio:-null}, mpv's video output ${mpv_output:-unknown}," \
  "lumop drawing ${LUMORA_PICTURE_RENDERING:-as it chooses}"
lumop_cores=$(median_of lumop 1) mpv_cores=$(median_of mpv 1)
printf '%-6s %6s cores   (X server %6s cores)\n' lumop "$lumop_cores" "$(median_of lumop 2)" \
  mpv "$mpv_cores" "$(median_of mpv 2)"
awk -v l="$lumop_cores" -v m="$mpv_cores" 'BEGIN { printf "ratio  %6.2f\n", (m > 0 ? l / m : 0) }'
