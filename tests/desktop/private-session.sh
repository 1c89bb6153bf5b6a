# Sourced by the desktop tests with LUMOP DEMO_DISC as $1 $2: a private home, runtime folder and
# copy of the player in $work, and until_ok. The sourcing test defines fail and the clean-up.
work=$(mktemp -d "/tmp/lumora-$(basename "$0" .sh).XXXXXX")
mkdir -p "$work/bin" "$work/runtime" "$work/home"
chmod 700 "$work/runtime"
cp "$1" "$work/bin/lumop"
demo=$2
lumop=$work/bin/lumop
export HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/home/config"
# until_ok DESCRIPTION COMMAND...: runs the command until it succeeds, for up to 20 seconds.
until_ok() {
  what=$1
  shift
  i=0
  until "$@" >/dev/null 2>&1; do
    i=$((i + 1))
    [ $i -lt 100 ] || fail "$what"
    sleep 0.2
  done
}
