#!/usr/bin/env bash
# scripts/soak.sh [MINUTES]: drives the built player on the demo disc for MINUTES minutes
# (default 30) under its own X server, as a restless user and a remote-control script would, and
# fails when it stops answering within 2 s, its memory keeps growing after the first five minutes,
# or it does not quit cleanly (tests/soak/SoakDriver.cpp). SOAK_SEED=N repeats a run.
exec "$(dirname "$0")/drive-player.sh" soak_driver "${1:-30}"
