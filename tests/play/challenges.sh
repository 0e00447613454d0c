#!/usr/bin/env bash
# Every challenge played perfectly to its medal with its effects, side by side, each in a fresh user folder:
# the player never dies, some effect of the challenge runs and is drawn on the way, the grade is S and the
# log holds no error. The challenges take the three difficulties in turn (1 Easy, 2 Normal, 3 Hard, 4 Easy...).
#   challenges.sh DRIVE [FIRST [LAST]]
set -euo pipefail
drive="$1"
first="${2:-1}"
last="${3:-55}"
jobs="${QUOR_PLAY_JOBS:-4}"
workdir="$(mktemp -d)"
trap 'rm -rf "$workdir"' EXIT

# A look at the level every ten seconds until the medal shows, drawing a few frames with whatever effects run
# then; waiting on past the song's end is harmless.
difficulties=(hard easy normal)
for ((level = first; level <= last; level++)); do
  {
    echo "effects $level"
    echo "level $level ${difficulties[level % 3]} challenge"
    echo "bot 0"
    for ((look = 0; look < 40; look++)); do
      echo "wait 10"
      echo "draw on"
      echo "wait 0.05"
      echo "draw off"
      echo "state"
    done
    echo "until scene EndLevelMedal"
    echo "state"
  } >"$workdir/challenge$level.drive"
done

run() {
  local level="$1" name="challenge$1"
  local out="$workdir/$name.out" log="$workdir/$name.log" problems=""
  if ! "$drive" --data "$workdir/user-$name" "$workdir/$name.drive" >"$out" 2>"$log"; then
    { echo "challenge $level: the run failed"; tail -n 20 "$log"; } >"$workdir/$name.fail"
    return
  fi
  local listed in_level name
  listed="$(grep -v '^{' "$out" || true)"
  [[ -n "$listed" ]] || problems+="no effect listed"$'\n'
  ! grep -qvE $'^[A-Za-z]+SpecialEffect\t(-|-?[0-9.]+)\t(-|-?[0-9.]+)$' <<<"$listed" ||
    problems+="a listed effect is not a name, a start and an end"$'\n'
  in_level="$(grep -F '"scene":"RpgIsoFight"' "$out" || true)"
  [[ -n "$in_level" ]] || problems+="no look inside the level"$'\n'
  ! grep -qF '"dead":true' <<<"$in_level" || problems+="the player died"$'\n'
  grep -qE '"effects":\["' <<<"$in_level" || problems+="no effect ran"$'\n'
  # Whatever runs is one of the challenge's own effects.
  for name in $(grep -oE '"[A-Za-z]+SpecialEffect"' <<<"$in_level" | tr -d '"' | sort -u); do
    grep -qE "^$name"$'\t' <<<"$listed" || problems+="$name ran but is not one of the challenge's effects"$'\n'
  done
  tail -n 1 "$out" | grep -qF '"scene":"EndLevelMedal"' || problems+="no medal"$'\n'
  tail -n 1 "$out" | grep -qF '"grade":"S"' || problems+="not graded S: $(tail -n 1 "$out" | grep -oE '"grade":"?[A-Z]*"?')"$'\n'
  tail -n 1 "$out" | grep -qF '"errors":0' || problems+="errors in the log: $(grep -m 3 '\[error\]' "$log")"$'\n'
  if [[ -n "$problems" ]]; then
    { echo "challenge $level:"; printf '%s' "$problems"; } >"$workdir/$name.fail"
  fi
}
export -f run
export drive workdir

seq "$first" "$last" | xargs -P "$jobs" -I{} bash -c 'run "$@"' _ {}

if compgen -G "$workdir/*.fail" >/dev/null; then
  cat "$workdir"/*.fail
  exit 1
fi
echo "challenges $first to $last played to the medal with their effects and no error"
