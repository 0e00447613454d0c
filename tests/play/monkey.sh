#!/usr/bin/env bash
# A restless player: COUNT random taps, presses, drags, keys, focus changes, resizes and controller plugs
# from the splash screen on, drawn from SEED. The game must not crash, log no error and leave no transition
# running for more than a few seconds (quor-drive's `monkey` stops on either and names the inputs that led
# there). When a random back key leaves the game, it is started again on the same user folder, with what the
# run saved so far, until COUNT inputs have been sent. Somewhere along the way a level must have been played.
#     monkey.sh DRIVE SEED COUNT [FPS]
set -euo pipefail
drive="$(realpath "$1")"
seed="$2"
count="$3"
fps="${4:-60}"
workdir="$(mktemp -d)"
trap 'rm -rf "$workdir"' EXIT

sent=0
starts=0
scenes=""
while ((sent < count)); do
  starts=$((starts + 1))
  # Each start draws its own inputs, so that a run cut short by the back key does not start over the same way.
  run_seed=$((seed * 1000 + starts))
  status=0
  echo "monkey $((count - sent))" |
    (cd "$workdir" && "$drive" --data "$workdir/data" --seed "$run_seed" --fps "$fps" - >"$workdir/out" 2>"$workdir/log") || status=$?
  if ((status != 0)); then
    echo "seed $run_seed: quor-drive ended with status $status after $sent earlier inputs"
    grep -v '^\[info\]' "$workdir/log" | tail -n 30
    exit 1
  fi
  if grep -q '^\[error\]' "$workdir/log"; then
    echo "seed $run_seed: errors in the log"
    grep '^\[error\]' "$workdir/log" | head -n 10
    exit 1
  fi
  summary="$(grep '^monkey: ' "$workdir/out" || true)"
  [[ -n "$summary" ]] || { echo "seed $run_seed: no summary"; cat "$workdir/out"; exit 1; }
  echo "seed $run_seed: ${summary#monkey: }"
  done_now="$(sed -E 's/^monkey: ([0-9]+) inputs.*/\1/' <<<"$summary")"
  sent=$((sent + done_now))
  scenes+=" ${summary#*scenes:}"
  if ((done_now == 0)); then echo "seed $run_seed: the game took no input at all"; exit 1; fi
done

grep -qw RpgIsoFight <<<"$scenes" || { echo "no level was ever played: the run tested too little"; exit 1; }
echo "$sent random inputs at $fps frames a second over $starts starts: no crash, no error, no stuck transition"
