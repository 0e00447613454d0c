#!/usr/bin/env bash
# The release program opens a real window under a virtual X server, draws, reacts to a mouse click and
# exits cleanly when asked to close.
set -euo pipefail
quor="$1"
source "$(dirname "$0")/xvfb.sh"
xvfb=""
workdir="$(mktemp -d)"
trap 'kill "$game" "$xvfb" 2>/dev/null || true; rm -rf "$workdir"' EXIT

start_xvfb "$workdir"
sleep 0.5

unset SDL_VIDEODRIVER SDL_AUDIODRIVER
QUOR_DATA_DIR="$workdir/data" "$quor" >"$workdir/game.log" 2>&1 &
game=$!

window=""
for _ in $(seq 100); do
  window="$(xdotool search --name '^Quor$' 2>/dev/null | head -1 || true)"
  [[ -n "$window" ]] && break
  sleep 0.1
done
if [[ -z "$window" ]]; then echo "no window appeared"; cat "$workdir/game.log"; exit 1; fi
sleep 1.5

before="$(xwd -root -silent | md5sum)"
xdotool mousemove --window "$window" 270 480 click 1
sleep 1
after="$(xwd -root -silent | md5sum)"
if [[ "$before" == "$after" ]]; then echo "the click changed nothing on screen"; cat "$workdir/game.log"; exit 1; fi

kill -TERM "$game"
status=0
wait "$game" || status=$?
if ((status != 0)); then echo "exit status $status"; cat "$workdir/game.log"; exit 1; fi
echo "window opened, took a click and closed"
