#!/usr/bin/env bash
# Scripted runs of the level scene: each *.drive script here runs at 30, 60 and 144 frames a second, and
# every "# expect TEXT" line of the script must appear in what it prints.
set -euo pipefail
drive="$1"
make_song="$2"
scripts="$3"
workdir="$(mktemp -d)"
trap 'rm -rf "$workdir"' EXIT

# Custom songs are read from the working folder.
"$make_song" "$scripts/songs/sparse120.score" "$workdir"
cd "$workdir"

failed=0
for script in "$scripts"/bot_*.drive "$scripts"/sparse_*.drive; do
  name="$(basename "$script" .drive)"
  for fps in 30 60 144; do
    if ! output="$("$drive" --fps "$fps" --data "$workdir/user-$name-$fps" "$script" 2>"$workdir/$name-$fps.log")"; then
      echo "$name at $fps fps: the run failed"; cat "$workdir/$name-$fps.log"; failed=1; continue
    fi
    while IFS= read -r expected; do
      if ! grep -qF -- "$expected" <<<"$output"; then
        echo "$name at $fps fps: expected $expected in"; echo "$output"; failed=1
      fi
    done < <(sed -n 's/^# expect //p' "$script")
  done
done
if ((failed)); then exit 1; fi
echo "every scripted level run gave what it expects"
