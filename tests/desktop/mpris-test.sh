#!/bin/sh
# mpris-test.sh LUMOP DEMO_DISC, run on its own session bus and X server: the built player on the
# demo disc, driven through MPRIS with playerctl and through the keyboard's media keys, against
# what `lumop --remote state` says.
set -eu
. "$(dirname "$0")/private-session.sh"
ctl() { playerctl --player=lumop "$@"; }
state() { "$lumop" --remote state 2>/dev/null; }
player=
cleanup() {
  [ -z "$player" ] || { "$lumop" --remote quit >/dev/null 2>&1 || true; wait "$player" || true; }
  [ -z "${follow:-}" ] || kill "$follow" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "mpris-test: $*" >&2; state >&2 || true; exit 1; }
has_state() { state | grep -q "$1"; }
item() { state | sed -n 's/^    "CurrentItem": \([0-9]*\),$/\1/p'; }
has_status() { [ "$(ctl status)" = "$1" ]; }
has_meta() { [ "$(ctl metadata "$1")" = "$2" ]; }

"$lumop" "$demo/LUMO.INI" &
player=$!
until_ok "the player is on the bus" ctl status
until_ok "the demo disc's main menu" has_state '"CurrentPage": 2'
# Every status the player signals, as the desktop's controls follow it.
ctl --follow status >"$work/followed" &
follow=$!
"$lumop" --remote command MenuClick >/dev/null
until_ok "the main movie" has_state '"PlayerState": "MainMovie"'
until_ok "status Playing" has_status Playing
until_ok "the disc's title" has_meta xesam:title "Lumora Demo Disc"
until_ok "chapter 1 as the track" has_meta xesam:trackNumber 1
[ "$(ctl metadata mpris:length)" = 46000000 ] || fail "length $(ctl metadata mpris:length)"

ctl pause
until_ok "status Paused after pause" has_status Paused
has_state '"PlayState": 1' || fail "the player did not pause"
ctl play
until_ok "status Playing after play" has_status Playing
until_ok "the player plays again" has_state '"PlayState": 2'

# The position moves while it plays.
first=$(ctl position)
sleep 1
second=$(ctl position)
awk -v a="$first" -v b="$second" 'BEGIN { exit !(b > a) }' || fail "position $first, then $second"

chapter=$(item)
ctl next
until_ok "the next chapter after next" has_state "\"CurrentItem\": $((chapter + 1)),"
until_ok "the next chapter as the track" has_meta xesam:trackNumber $((chapter + 1))

# The volume: 0.5 of eleven levels is level 6, and the player's own level shows outside.
ctl volume 0.5
until_ok "level 6 after volume 0.5" has_state '"Volume": 6,'
"$lumop" --remote command VolumeUp >/dev/null
until_ok "volume 7/11 after VolumeUp" sh -c "[ \"\$(playerctl --player=lumop volume)\" = 0.636364 ]"

# The media keys while the movie window has the focus.
window=$(xdotool search --onlyvisible --name '^Lumora Player - ' | head -n 1)
[ -n "$window" ] || fail "no movie window"
xdotool windowfocus --sync "$window"
xdotool key --window "$window" XF86AudioPause
until_ok "paused by the media key" has_state '"PlayState": 1'
xdotool key --window "$window" XF86AudioPlay
until_ok "playing after the media key" has_state '"PlayState": 2'
chapter=$(item)
xdotool key --window "$window" XF86AudioNext
until_ok "the next chapter after the media key" has_state "\"CurrentItem\": $((chapter + 1)),"

# SetPosition to 20 seconds: frame 500 of the 25 fps movie, from where it plays on.
ctl position 20
until_ok "the position set from outside" has_state '"CurrentMovieFrame": 5[0-9][0-9],'

ctl stop
until_ok "Idle after stop" has_state '"PlayerState": "Idle"'
until_ok "status Stopped" has_status Stopped
grep -q Paused "$work/followed" || fail "no Paused signalled: $(cat "$work/followed")"
grep -q Stopped "$work/followed" || fail "no Stopped signalled: $(cat "$work/followed")"

"$lumop" --remote quit >/dev/null
wait "$player" || fail "the player ended with status $?"
player=
echo "MPRIS drove the player"
