#!/usr/bin/env bash
# A new player in the release program's real window under a virtual X server, with the mouse and the
# keyboard: a click skips the splash, a click opens the worlds, the arrow keys and Return reach the map,
# Escape goes back twice to the start screen, a click opens the settings and Escape leaves them, which
# saves. Every press must be taken (one selection pulse each) and the save must be on disk.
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

click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }
# Held for a few frames, as a finger on a key is.
key() { xdotool keydown --window "$window" "$1"; sleep 0.08; xdotool keyup --window "$window" "$1"; }

click 270 480; sleep 4     # the splash skipped; the hub's opening
click 270 620; sleep 2     # Arcade: the worlds
key Right; sleep 0.6       # the second world
key Return; sleep 2        # its map
key Right; sleep 1         # the next point
key Escape; sleep 2        # back to the worlds
key Escape; sleep 2.5      # back to the start screen
click 475 890; sleep 1     # the settings
key Escape; sleep 1        # leaving them saves

kill -TERM "$game"
status=0
wait "$game" || status=$?
if ((status != 0)); then echo "exit status $status"; cat "$workdir/game.log"; exit 1; fi
presses="$(grep -c 'Haptic feedback: selection' "$workdir/game.log" || true)"
if ((presses != 8)); then echo "$presses presses taken, 8 expected"; cat "$workdir/game.log"; exit 1; fi
for file in local.pref auto.sav; do
  [[ -f "$workdir/data/$file" ]] || { echo "no $file after leaving the settings"; cat "$workdir/game.log"; exit 1; }
done
echo "a player reached the map and the settings with the mouse and the keyboard, and the settings were saved"
