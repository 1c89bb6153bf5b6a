#!/usr/bin/env bash
# scripts/kill-loop.sh [N]: kills the built player (in a private home on the demo disc, under its
# own X server) and the editor (formatting a large description) with SIGKILL at random moments,
# N times each (default 500), and fails when a kill leaves the settings file or the description
# damaged, or the player does not start normally again (tests/soak/KillLoopDriver.cpp).
# SOAK_SEED=N repeats a run.
exec "$(dirname "$0")/drive-player.sh" kill_loop_driver "${1:-500}"
