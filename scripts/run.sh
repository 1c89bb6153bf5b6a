#!/usr/bin/env bash
# Sets everything up, makes the demo disc when it is missing, checks it as the player reads it,
# and starts the player on it, in the disc's menu.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
[ -f build/demo-disc/LUMO.INI ] || scripts/make-demo-disc.sh build/demo-disc
build/bin/lumo-check build/demo-disc/LUMO.INI
exec build/bin/lumop "$PWD/build/demo-disc/LUMO.INI"
