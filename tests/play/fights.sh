#!/usr/bin/env bash
# Scripted runs of the fights. Every fights_*.drive script here, and one bot run of a level of each world
# (and of a king level), run side by side, each in a fresh user folder. In a script:
#   # expect TEXT         some line it prints holds TEXT
#   # expect-re REGEX     some line matches the extended regular expression
#   # each TEXT           every state line printed in the level scene holds TEXT
#   # objects-within N    the scene's object count varies by at most N over those state lines
#   # no-save             the run wrote no save into its user folder
set -euo pipefail
drive="$1"
scripts="$2"
jobs="${QUOR_PLAY_JOBS:-4}"
workdir="$(mktemp -d)"
trap 'rm -rf "$workdir"' EXIT

# One level of each world, played perfectly to its medal with no error on the way; 35 is a king level.
for level in 1 6 11 16 21 26 31 35 36 41 46 51; do
  cat >"$workdir/fights_world$level.drive" <<EOF
level $level normal challenge
bot 0
until beat 120
state
until scene EndLevelMedal
state
# each "dead":false
# expect-re "fights":[1-9]
# expect "scene":"EndLevelMedal"
# expect "errors":0
EOF
done

run() {
  local script="$1" name
  name="$(basename "$script" .drive)"
  if ! "$drive" --data "$workdir/user-$name" "$script" >"$workdir/$name.out" 2>"$workdir/$name.log"; then
    { echo "$name: the run failed"; tail -n 20 "$workdir/$name.log"; } >"$workdir/$name.fail"
    return
  fi
  local out="$workdir/$name.out" problems=""
  local level_states
  level_states="$(grep -F '"scene":"RpgIsoFight"' "$out" || true)"
  while IFS= read -r line; do
    case "$line" in
      "# expect-re "*) grep -qE -- "${line#\# expect-re }" "$out" || problems+="expected to match ${line#\# expect-re }"$'\n' ;;
      "# expect "*) grep -qF -- "${line#\# expect }" "$out" || problems+="expected ${line#\# expect }"$'\n' ;;
      "# each "*)
        if [[ -z "$level_states" ]] || grep -vqF -- "${line#\# each }" <<<"$level_states"; then
          problems+="expected ${line#\# each } in every state of the level"$'\n'
        fi ;;
      "# objects-within "*)
        local counts spread
        counts="$(sed -n 's/.*"objects":\([0-9]*\).*/\1/p' <<<"$level_states" | sort -n)"
        spread=$(( $(tail -n 1 <<<"$counts") - $(head -n 1 <<<"$counts") ))
        ((spread <= ${line#\# objects-within })) || problems+="the object count varied by $spread"$'\n' ;;
      "# no-save")
        [[ -z "$(find "$workdir/user-$name" -name '*.sav')" ]] || problems+="a save was written"$'\n' ;;
    esac
  done < <(grep '^# ' "$script")
  if [[ -n "$problems" ]]; then
    { echo "$name:"; printf '%s' "$problems"; echo "it printed:"; cat "$out"; } >"$workdir/$name.fail"
  fi
}
export -f run
export drive workdir

printf '%s\n' "$scripts"/fights_*.drive "$workdir"/fights_world*.drive | xargs -P "$jobs" -I{} bash -c 'run "$@"' _ {}

if compgen -G "$workdir/*.fail" >/dev/null; then
  cat "$workdir"/*.fail
  exit 1
fi
echo "every scripted fight run gave what it expects"
