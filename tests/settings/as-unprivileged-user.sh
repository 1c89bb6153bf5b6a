#!/bin/sh
# as-unprivileged-user.sh PROGRAM ARGS...: runs PROGRAM as the user nobody when started as root,
# as it is otherwise, so that the tests which need file permissions to bite run under root too
# (CI runs as root). When nobody cannot reach PROGRAM where it lies (a build under a private
# home folder), a copy in a folder of its own is run instead; it is never skipped.
set -eu
[ "$(id -u)" -eq 0 ] || exec "$@"
as_nobody="setpriv --reuid=65534 --regid=65534 --clear-groups"
program="$1"
shift
if ! $as_nobody test -x "$program"; then
  copy=$(mktemp -d)
  trap 'rm -rf "$copy"' EXIT
  cp "$program" "$copy/"
  chmod 755 "$copy" "$copy/$(basename "$program")"
  program="$copy/$(basename "$program")"
fi
# A working folder nobody may use, for whatever the program writes beside it.
cd /tmp
$as_nobody "$program" "$@"
