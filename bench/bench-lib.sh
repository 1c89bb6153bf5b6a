# What the benchmark scripts share; sourced by them (from the top of the tree), never run.

# Installs the Debian packages among "$@" whose command is missing (package names are the
# command names here).
bench_install() {
  local missing=() p
  for p in "$@"; do command -v "$p" >/dev/null || missing+=("$p"); done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q "${missing[@]}"
}

# Runs the calling script again ("$@": its path and arguments) under a private X server, unless
# it already runs under the one a benchmark script started; returns only in the latter case.
bench_under_xvfb() {
  [ "${LUMORA_BENCH_INSIDE:-}" = 1 ] && return 0
  export QT_QPA_PLATFORM=xcb LIBGL_ALWAYS_SOFTWARE=1 LUMORA_BENCH_INSIDE=1
  exec xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" "$@"
}

# Makes $scratch, a folder removed when the script ends, after the player whose process id is
# in $player (if any) is stopped.
bench_scratch() {
  scratch=$(mktemp -d)
  player=""
  trap bench_end_scratch EXIT
}
bench_end_scratch() {
  [ -n "$player" ] && kill "$player" 2>/dev/null && wait "$player" 2>/dev/null
  rm -rf "$scratch"
}

# bench_make_movie FILE SECONDS: a 720x400 MPEG-4 movie with MP3 sound at 25 frames a second.
bench_make_movie() {
  ffmpeg -v error -y -f lavfi -i "testsrc2=size=720x400:rate=25" \
    -f lavfi -i "sine=frequency=440:sample_rate=44100" -t "$2" \
    -c:v mpeg4 -q:v 4 -c:a libmp3lame -b:a 128k "$1"
}

# The median of the numbers on standard input, one a line.
bench_median() {
  sort -g | awk '{ v[NR] = $1 } END { if (NR == 0) print "nan";
    else if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# bench_alternate ROUNDS -- COMMAND... -- COMMAND...: runs the commands in turn ROUNDS times
# (after one unmeasured run each) and prints the median wall time of each whole process in
# milliseconds, one a line. Standard output of the commands is dropped.
bench_alternate() {
  python3 - "$@" <<'PYTHON'
import os, statistics, sys, time
rounds, commands = int(sys.argv[1]), []
for word in sys.argv[2:]:
    if word == "--":
        commands.append([])
    else:
        commands[-1].append(word)
quiet = os.open(os.devnull, os.O_WRONLY)
def run(command):
    start = time.perf_counter()
    pid = os.posix_spawnp(command[0], command, os.environ,
                          file_actions=[(os.POSIX_SPAWN_DUP2, quiet, 1)])
    os.waitpid(pid, 0)
    return (time.perf_counter() - start) * 1000
times = [[] for _ in commands]
for command in commands:
    run(command)
for _ in range(rounds):
    for i, command in enumerate(commands):
        times[i].append(run(command))
for t in times:
    print("%.2f" % statistics.median(t))
PYTHON
}
