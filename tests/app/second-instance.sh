#!/usr/bin/env bash
# Starts the game on a data directory whose lock another process holds, and expects it to say so and exit
# at once instead of playing (and saving) alongside the other copy.
set -uo pipefail
game=$1
home=$2
dir="$home/Zedavavo/Zedavavo"
mkdir -p "$dir"
output=$(XDG_DATA_HOME="$home" SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
  flock "$dir/instance.lock" timeout 20 "$game" 2>&1)
status=$?
echo "$output"
if [ "$status" -ne 1 ]; then
  echo "expected exit status 1, got $status"
  exit 1
fi
if ! grep -q "already running" <<<"$output"; then
  echo "expected the message that the game is already running"
  exit 1
fi
