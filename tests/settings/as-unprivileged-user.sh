#!/bin/sh
# as-unprivileged-user.sh PROGRAM ARGS...: runs PROGRAM as the user nobody when started as root,
# as it is otherwise. Exits 77 (skipped) when nobody cannot reach PROGRAM.
set -eu
[ "$(id -u)" -eq 0 ] || exec "$@"
as_nobody="setpriv --reuid=65534 --regid=65534 --clear-groups"
if ! $as_nobody test -x "$1"; then
  echo "$1 is out of reach for an unprivileged user; skipped"
  exit 77
fi
exec $as_nobody "$@"
