#!/usr/bin/env bash
# The game survives what a device does to it, logs the cause and keeps the player's stored results:
# a damaged save, damaged device preferences, a user folder that cannot be written, a damaged cached song
# bundle, a backend that dies in the middle of a download, and a controller pulled out mid-song.
# Every "# expect TEXT" line of a script must appear in what it prints, and every "# match REGEX" line must
# match a line of it.
#     survival.sh DRIVE BACKEND BUNDLES SCRIPTS
set -euo pipefail
drive="$(realpath "$1")"
backend="$(realpath "$2")"
bundles="$(realpath "$3")"
scripts="$(realpath "$4")"
workdir="$(mktemp -d)"
server=""
trap '[[ -n "$server" ]] && kill "$server" 2>/dev/null; chmod -R u+w "$workdir" 2>/dev/null; rm -rf "$workdir"' EXIT

failed=0
fail() {
  echo "$case: $*"
  failed=1
}

# play DATA SCRIPT [quor-drive options...]: runs a script on that user folder; what it printed is in $out,
# its log in $log. A run that fails, or misses one of the script's expectations, fails the case.
play() {
  local data="$1" name="$2"
  shift 2
  out="$workdir/$case-$name.out"
  log="$workdir/$case-$name.log"
  if ! (cd "$workdir" && "$drive" --data "$data" "$@" "$scripts/$name.drive" >"$out" 2>"$log"); then
    fail "$name: the run failed"
    tail -n 20 "$log"
    return
  fi
  local line
  while IFS= read -r line; do
    grep -qF -- "$line" "$out" || { fail "$name: expected $line in"; cat "$out"; }
  done < <(sed -n 's/^# expect //p' "$scripts/$name.drive")
  while IFS= read -r line; do
    grep -qE -- "$line" "$out" || { fail "$name: nothing matches $line in"; cat "$out"; }
  done < <(sed -n 's/^# match //p' "$scripts/$name.drive")
}
logged() { grep -qF -- "$1" "$log" || fail "the log does not say \"$1\""; }
printed() { grep -qF -- "$1" "$out" || { fail "expected $1 in"; cat "$out"; }; }

# Stored results to damage: the settings changed and saved, then the first level cleared with an S.
case=stored
stored="$workdir/stored"
play "$stored" hub_settings
play "$stored" bot_keys
play "$stored" survival_map
printed '"badge":"map/result_medal_s"'
printed '"audioOffset":0.15'
[[ -f "$stored/auto.sav" && -f "$stored/auto.sum" && -f "$stored/local.pref" ]] || fail "no stored files"
copy() { cp -a "$stored" "$workdir/$1"; }

# A damaged save: logged and kept aside byte for byte, the game starts afresh and saves anew beside it.
case=damaged-save
copy d1
head -c 120 "$stored/auto.sav" >"$workdir/d1/auto.sav"
play "$workdir/d1" survival_map
logged "[error] The automatic save cannot be read and is kept aside"
printed '"badge":null'
cmp -s "$workdir/d1/auto.sav.unreadable-1" <(head -c 120 "$stored/auto.sav") || fail "the damaged save was not kept"
play "$workdir/d1" bot_keys
play "$workdir/d1" survival_map
printed '"badge":"map/result_medal_s"'
cmp -s "$workdir/d1/auto.sav.unreadable-1" <(head -c 120 "$stored/auto.sav") || fail "the kept save changed"

# Damaged device preferences: logged and kept aside; the results load as they were.
case=damaged-preferences
copy d2
printf 'QUOR\x01\x02\x03 not preferences at all' >"$workdir/d2/local.pref"
play "$workdir/d2" survival_map
logged "[error] The device preferences cannot be read and is kept aside"
printed '"badge":"map/result_medal_s"'
printed '"audioOffset":0.12'
[[ -f "$workdir/d2/local.pref.unreadable-1" ]] || fail "the damaged preferences were not kept"

# A user folder that cannot be written: the level plays to its medal, the failed save is logged, and the
# stored files stay as they were. Root writes anywhere, so the run is made as nobody then.
case=read-only
copy d3
chmod -R a-w "$workdir/d3"
chmod 755 "$workdir"
as_player=()
if ((EUID == 0)); then as_player=(setpriv --reuid=65534 --regid=65534 --clear-groups env HOME="$workdir"); fi
out="$workdir/read-only.out"
log="$workdir/read-only.log"
if ! (cd "$workdir" && "${as_player[@]}" "$drive" --data "$workdir/d3" "$scripts/bot_keys.drive" \
  >"$out" 2>"$log"); then
  fail "the run failed"
  tail -n 20 "$log"
fi
printed '"scene":"EndLevelMedal"'
printed '"grade":"S"'
logged "[error] The automatic save could not be written after the level: Error while writing to the files. ("
diff -r "$stored" "$workdir/d3" >/dev/null || fail "the stored files changed"
chmod -R u+w "$workdir/d3"
play "$workdir/d3" survival_map
printed '"badge":"map/result_medal_s"'

# A damaged cached bundle: found out when the song is chosen again, logged, downloaded anew, and played.
case=damaged-bundle
play "$workdir/d4" survival_bundle
cached="$(find "$workdir/d4/download-cache" -type f | head -n 1)"
if [[ -z "$cached" ]]; then
  fail "nothing was cached"
else
  cp "$cached" "$workdir/good-bundle"
  printf 'these bytes do not belong here' | dd of="$cached" bs=1 seek=4096 conv=notrunc status=none
  play "$workdir/d4" survival_bundle
  logged "is damaged"
  cmp -s "$cached" "$workdir/good-bundle" || fail "the bundle was not cached anew"
fi

# A backend that dies half way through a download: the error shows, nothing half-written stays in the
# cache, the stored files are as they were, and the game plays on.
case=backend-dies
copy d5
"$backend" --bundles "$bundles" --rate 300000 --quiet >"$workdir/backend.out" &
server=$!
for _ in $(seq 100); do [[ -s "$workdir/backend.out" ]] && break; sleep 0.05; done
address="$(head -n 1 "$workdir/backend.out")"
[[ -n "$address" ]] || { echo "the backend did not start"; exit 1; }
out="$workdir/backend-dies.out"
(cd "$workdir" && "$drive" --data "$workdir/d5" --backend "$address" --realtime "$scripts/survival_download.drive" \
  >"$out" 2>"$workdir/backend-dies.log") &
game=$!
# The first line is printed once the download runs.
for _ in $(seq 600); do [[ -s "$out" ]] && break; sleep 0.05; done
kill "$server"
wait "$server" 2>/dev/null || true
server=""
status=0
wait "$game" || status=$?
log="$workdir/backend-dies.log"
if ((status != 0)); then fail "the run failed"; tail -n 20 "$log"; fi
while IFS= read -r pattern; do
  grep -qE -- "$pattern" "$out" || { fail "nothing matches $pattern in"; cat "$out"; }
done < <(sed -n 's/^# match //p' "$scripts/survival_download.drive")
printed '"scene":"RpgIsoFight"'
logged "[error] Download of "
left="$(find "$workdir/d5/download-cache" -type f)"
[[ -z "$left" ]] || fail "the cache keeps $left"
for file in auto.sav auto.sum local.pref; do
  cmp -s "$stored/$file" "$workdir/d5/$file" || fail "$file changed"
done

# A controller pulled out mid-song pauses the level; the level goes on once it is back.
case=controller
play "$workdir/d6" survival_controller
logged "Controller detached"
mapfile -t beats < <(grep -oE '"beat":[0-9.]+' "$out" | sed -n '2,3p')
[[ ${#beats[@]} == 2 && "${beats[0]}" == "${beats[1]}" ]] || fail "the song went on without its controller: ${beats[*]}"

if ((failed)); then exit 1; fi
echo "every damage was survived, logged, and the stored results kept"
