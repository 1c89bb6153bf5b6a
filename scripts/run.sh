#!/usr/bin/env bash
# Sets everything up, makes the demo disc when it is missing, and checks it as the player reads it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
[ -f build/demo-disc/LUMO.INI ] || scripts/make-demo-disc.sh build/demo-disc
exec build/bin/lumo-check build/demo-disc/LUMO.INI
