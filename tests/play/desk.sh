#!/usr/bin/env bash
# Scripted runs of the desktop screens and the development tools. In a script:
#   # expect TEXT        some line it prints holds TEXT
#   # development TEXT   ... in a development build
#   # release TEXT       ... in a release build
# The save presets are checked by two runs on one user folder: the preset, then a fresh start.
set -euo pipefail
drive="$(realpath "$1")"
build="$2"  # development or release
scripts="$(realpath "$3")"
workdir="$(mktemp -d)"
trap 'rm -rf "$workdir"' EXIT

failed=0
# check NAME OUTPUT SCRIPT
check() {
  local name="$1" output="$2" script="$3"
  while IFS= read -r expected; do
    if ! grep -qF -- "$expected" <<<"$output"; then
      echo "$name: expected $expected in"; echo "$output"; failed=1
    fi
  done < <(sed -n -e 's/^# expect //p' -e "s/^# $build //p" "$script")
}
# run NAME [quor-drive options...]
run() {
  local name="$1" output
  shift
  if ! output="$(cd "$workdir" && "$drive" --data "$workdir/$name" "$@" "$scripts/$name.drive" 2>"$workdir/$name.log")"; then
    echo "$name: the run failed"; tail -20 "$workdir/$name.log"; failed=1; return
  fi
  check "$name" "$output" "$scripts/$name.drive"
}

run desk_debug_key
run desk_end_level_paused
run desk_map --desktop --size 960x540
run desk_congratulations --desktop --size 960x540

if [[ "$build" == development ]]; then
  # preset, and what a fresh start reads back: arcade unlocked, songs unlocked, the last of them, songs with
  # a record, challenges cleared.
  while read -r preset expected; do
    cat >"$workdir/preset.drive" <<DRIVE
until scene SplashScreen
wait 0.5
key F6
until scene DebugMenu
tap $preset
until scene SplashScreen
DRIVE
    cat >"$workdir/fresh.drive" <<DRIVE
until scene SplashScreen
wait 0.5
state
# expect "save":$expected
# expect "errors":0
DRIVE
    data="$workdir/preset-$preset"
    if ! "$drive" --data "$data" "$workdir/preset.drive" >/dev/null 2>"$workdir/$preset.log" ||
       ! output="$("$drive" --data "$data" "$workdir/fresh.drive" 2>>"$workdir/$preset.log")"; then
      echo "$preset: the run failed"; tail -20 "$workdir/$preset.log"; failed=1; continue
    fi
    check "$preset" "$output" "$workdir/fresh.drive"
  done <<'PRESETS'
ResetSave {"arcade":false,"songs":0,"lastSong":null,"records":0,"cleared":0}
SaveToSpace {"arcade":true,"songs":11,"lastSong":"lobsterloser","records":0,"cleared":0}
SaveToMagicalFlute {"arcade":true,"songs":15,"lastSong":"magicalflute","records":0,"cleared":0}
SaveToEndOfStory {"arcade":true,"songs":19,"lastSong":"8bitdojo","records":0,"cleared":0}
SaveToEverythingUnlocked {"arcade":true,"songs":55,"lastSong":"hyperfemaleninja","records":55,"cleared":50}
PRESETS
fi

if ((failed)); then exit 1; fi
echo "every desktop and development run gave what it expects"
