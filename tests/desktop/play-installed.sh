#!/bin/sh
# play-installed.sh WORK: the player installed in WORK/moved plays the demo disc in WORK/disc in a
# private home, with its settings in the configuration folder and not beside the program; the
# other two programs run too.
set -eu
work=$1
bin=$work/moved/bin
fail() { echo "play-installed: $*" >&2; exit 1; }
mkdir -p "$work/home" "$work/runtime"
chmod 700 "$work/runtime"
export HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/home/config"
unset LD_LIBRARY_PATH

"$bin/lumo-check" "$work/disc/LUMO.INI" >/dev/null || fail "lumo-check refuses the demo disc"
cp "$work/disc/LUMO.INI" "$work/formatted.INI"
"$bin/discwright" --format "$work/formatted.INI" || fail "discwright --format failed"
"$bin/lumop" --version | grep -q '^lumop ' || fail "lumop --version"

"$bin/lumop" "$work/disc/LUMO.INI" &
player=$!
state() { "$bin/lumop" --remote state 2>/dev/null; }
# Waits up to 20 seconds for the state to hold the text $1.
wait_for() {
  i=0
  until state | grep -q "$1"; do
    i=$((i + 1))
    [ $i -lt 100 ] || { state >&2 || true; kill $player; fail "no $1"; }
    sleep 0.2
  done
}
wait_for '"PlayerState": "Menu"'
wait_for '"CurrentPage": 2'
"$bin/lumop" --remote command MenuClick >/dev/null
wait_for '"PlayerState": "MainMovie"'
wait_for '"Title": "Lumora Demo Disc"'
"$bin/lumop" --remote command NextChapter >/dev/null
wait_for '"CurrentItem": 2'
"$bin/lumop" --remote quit >/dev/null
wait $player || fail "the player ended with status $?"

[ -f "$XDG_CONFIG_HOME/lumora/LUMOP.Ini" ] || fail "no settings in the configuration folder"
[ ! -e "$bin/LUMOP.Ini" ] || fail "settings written beside the installed program"
grep -q "^ID=LumoraDemoDisc" "$XDG_CONFIG_HOME/lumora/LUMOP.Ini" || fail "the disc is not remembered"
echo "the installed player played the demo disc"
