#!/bin/sh
# wayland-test.sh LUMOP DEMO_DISC: the built player on Qt's Wayland platform under a headless
# weston plays the demo disc: its menu, the main movie, a chapter jump, fullscreen and back, and
# pause, driven through --remote.
set -eu
. "$(dirname "$0")/private-session.sh"
unset DISPLAY
weston --backend=headless-backend.so --socket=lumora-test --idle-time=0 >"$work/weston.log" 2>&1 &
compositor=$!
player=
cleanup() {
  [ -z "$player" ] || { "$lumop" --remote quit >/dev/null 2>&1 || true; wait "$player" || true; }
  kill "$compositor" 2>/dev/null || true
  wait "$compositor" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "wayland-test: $*" >&2; "$lumop" --remote state >&2 || cat "$work/weston.log" >&2; exit 1; }
has_state() { "$lumop" --remote state 2>/dev/null | grep -q "$1"; }
until_ok "no compositor" test -S "$XDG_RUNTIME_DIR/lumora-test"
export WAYLAND_DISPLAY=lumora-test QT_QPA_PLATFORM=wayland

"$lumop" "$demo/LUMO.INI" &
player=$!
until_ok "the demo disc's main menu" has_state '"CurrentPage": 2'
has_state '"Fullscreen": true' || fail "the disc did not start fullscreen"
"$lumop" --remote command MenuClick >/dev/null
until_ok "the main movie" has_state '"PlayerState": "MainMovie"'
"$lumop" --remote command NextChapter >/dev/null
until_ok "chapter 2" has_state '"CurrentItem": 2,'
"$lumop" --remote command Zoom >/dev/null
until_ok "out of fullscreen" has_state '"Fullscreen": false'
until_ok "the control bar shown" has_state '"ControlBarVisible": true'
"$lumop" --remote command Pause >/dev/null
until_ok "paused" has_state '"PlayState": 1'
"$lumop" --remote quit >/dev/null
wait "$player" || fail "the player ended with status $?"
player=
echo "the player played the demo disc on Wayland"
