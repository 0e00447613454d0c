#!/usr/bin/env bash
# The release program closed by its window's close button at random moments: on the splash screen, in the
# hub's screen changes, while a level loads and in the middle of a song (Return, pressed every 1.5 s, walks
# from the splash to a level). Each time it must exit at once with status 0 and nothing in its log but
# no error, and the next start must read what the one before stored.
#     window_close.sh QUOR CLOSE_HELPER [SEED]
set -euo pipefail
quor="$1"
close="$2"
RANDOM="${3:-$$}"
source "$(dirname "$0")/xvfb.sh"
xvfb=""
workdir="$(mktemp -d)"
game=""
trap '[[ -n "$game" ]] && kill "$game" 2>/dev/null; kill "$xvfb" 2>/dev/null || true; rm -rf "$workdir"' EXIT

start_xvfb "$workdir"
unset SDL_VIDEODRIVER SDL_AUDIODRIVER

# Where each close falls: tenths of a second after the window appears, or after a line of the log (the
# level chosen, the song started), somewhere in the given range.
plans=("|0|5" "|5|30" "|30|80" "Will load song id|0|10" "Play song|0|20" "Play song|30|80")
failed=0
run=0
for plan in "${plans[@]}"; do
  IFS='|' read -r marker low high <<<"$plan"
  delay=$((low + RANDOM % (high - low)))
  run=$((run + 1))
  log="$workdir/game$run.log"
  QUOR_DATA_DIR="$workdir/data" "$quor" >"$log" 2>&1 &
  game=$!
  window=""
  for _ in $(seq 600); do  # up to 30 s: a loaded machine is slow to open the first window
    window="$(xdotool search --name '^Quor$' 2>/dev/null | head -1 || true)"
    [[ -n "$window" ]] && break
    sleep 0.05
  done
  if [[ -z "$window" ]]; then echo "run $run: no window appeared"; cat "$log"; exit 1; fi
  xdotool windowfocus "$window" 2>/dev/null || true
  # Return every 1.5 s walks on; the close comes `delay` tenths after the marker (or the window).
  since=0
  seen=$([[ -z "$marker" ]] && echo 1 || echo 0)
  for ((tenth = 0; tenth < 900; tenth++)); do
    if ((!seen)) && grep -qF "[info] $marker" "$log"; then seen=1; since=$tenth; fi
    if ((seen && tenth - since >= delay)); then break; fi
    if ((tenth % 15 == 14)); then xdotool key --clearmodifiers Return 2>/dev/null || true; fi
    sleep 0.1
  done
  if ((!seen)); then echo "run $run: \"$marker\" never came"; tail -n 5 "$log"; failed=1; fi
  when="$((delay / 10)).$((delay % 10)) s after ${marker:-the window appeared}"
  "$close" "$window" || { echo "run $run: the window was gone before it was closed"; failed=1; }
  ended=0
  for _ in $(seq 100); do
    if ! kill -0 "$game" 2>/dev/null; then ended=1; break; fi
    sleep 0.05
  done
  if ((!ended)); then
    echo "run $run: still running 5 s after the window was closed $when"
    kill -9 "$game" 2>/dev/null || true
    failed=1
  fi
  status=0
  wait "$game" || status=$?
  game=""
  echo "run $run: closed $when, exit status $status"
  if ((status != 0)); then failed=1; tail -n 20 "$log"; fi
  if grep -q '^\[error\]' "$log"; then
    echo "run $run: errors in the log"
    grep '^\[error\]' "$log" | head -n 10
    failed=1
  fi
done
if ((failed)); then exit 1; fi
echo "closed $run times at random moments: every exit was clean"
