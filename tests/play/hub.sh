#!/usr/bin/env bash
# The hub's scripted runs, every one by taps only: from the splash to a level and back, a download with
# its progress and a replay from the cache once the backend is down, a failed and a cancelled download,
# the weekly path with and without a backend, and the settings kept across a restart.
# Every "# expect TEXT" line of a script must appear in what it prints, and every "# match REGEX" line
# must match a line of it.
set -euo pipefail
drive="$(realpath "$1")"
backend="$(realpath "$2")"
bundles="$(realpath "$3")"
scripts="$(realpath "$4")"
workdir="$(mktemp -d)"
server=""
trap '[[ -n "$server" ]] && kill "$server" 2>/dev/null; rm -rf "$workdir"' EXIT
down="http://127.0.0.1:9"  # nothing listens there

failed=0
# run NAME DATA [quor-drive options...]
run() {
  local name="$1" data="$2"
  shift 2
  local output
  if ! output="$(cd "$workdir" && "$drive" --data "$workdir/$data" "$@" "$scripts/$name.drive" 2>"$workdir/$name.log")"; then
    echo "$name: the run failed"; tail -20 "$workdir/$name.log"; failed=1; return
  fi
  while IFS= read -r expected; do
    if ! grep -qF -- "$expected" <<<"$output"; then
      echo "$name: expected $expected in"; echo "$output"; failed=1
    fi
  done < <(sed -n 's/^# expect //p' "$scripts/$name.drive")
  while IFS= read -r pattern; do
    if ! grep -qE -- "$pattern" <<<"$output"; then
      echo "$name: nothing matches $pattern in"; echo "$output"; failed=1
    fi
  done < <(sed -n 's/^# match //p' "$scripts/$name.drive")
}

# A backend that serves content slowly, so that a download takes a few seconds.
"$backend" --bundles "$bundles" --rate 1000000 --quiet --time 2020-04-28T12:00:00Z >"$workdir/backend.out" &
server=$!
for _ in $(seq 100); do [[ -s "$workdir/backend.out" ]] && break; sleep 0.05; done
slow="$(head -1 "$workdir/backend.out")"
[[ -n "$slow" ]] || { echo "the backend did not start"; exit 1; }

run hub_level level
run hub_download download --backend "$slow" --realtime
run hub_download_kept download --backend "$down"
run hub_download_failed failed --backend "$down"
run hub_download_cancelled cancelled --backend "$slow" --realtime
run hub_weekly weekly
run hub_weekly_closed closed --backend "$down"
run hub_settings settings --backend "$down"
run hub_settings_kept settings --backend "$down"

if ((failed)); then exit 1; fi
echo "every hub run gave what it expects"
