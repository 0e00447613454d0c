#!/usr/bin/env bash
# The file browser in the development build's sheet files, scripted in a scratch folder: it lists, opens
# and saves there, keeps typed names inside the shown folder, and survives a folder it cannot read. The
# game runs as an unprivileged user (nobody, when started as root) so that the folder is really unreadable.
set -euo pipefail
drive="$(realpath "$1")"
scripts="$(realpath "$2")"
workdir="$(mktemp -d)"
trap 'chmod -R u+rwx "$workdir" 2>/dev/null; rm -rf "$workdir"' EXIT

songs="$workdir/run/customsongs"
mkdir -p "$songs/locked"
printf 'Sunny Road\n@sunnyroad\nOffset 0.25\nBpm 120\n# Easy (4)\n8 BL\n9 BU\n12.5 TR 2\n' >"$songs/sunny.sheet.txt"
printf 'not a sheet\n' >"$songs/broken.txt"
printf 'x' >"$songs/notes.ogg"
printf 'x' >"$songs/locked/hidden.txt"
as=()
if ((EUID == 0)); then
  chown -R nobody "$workdir"
  as=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi
chmod 000 "$songs/locked"

failed=0
fail() { echo "$*"; failed=1; }
if ! output="$(cd "$workdir/run" && HOME="$workdir" "${as[@]}" "$drive" --data "$workdir/run/user" "$scripts/browser.drive" 2>"$workdir/browser.log")"; then
  echo "browser: the run failed"; tail -20 "$workdir/browser.log"; exit 1
fi
while IFS= read -r expected; do
  grep -qF -- "$expected" <<<"$output" || fail "browser: expected $expected in"$'\n'"$output"
done < <(sed -n 's/^# expect //p' "$scripts/browser.drive")

[[ -e "$workdir/run/escape.txt" ]] && fail "browser: a typed name left the shown folder"
cmp -s "$songs/sunny.sheet.txt" "$songs/copy.sheet.txt" || fail "browser: copy.sheet.txt is not the sheet opened"
cmp -s "$songs/sunny.sheet.txt" "$songs/outside.txt" || fail "browser: the save after the unreadable folder failed"
chmod 700 "$songs/locked"
[[ -e "$songs/locked/inside.txt" ]] && fail "browser: the unreadable folder was written to"
grep -q "Sheet not saved: .*locked/inside.txt" "$workdir/browser.log" || fail "browser: the failed save was not told"

if ((failed)); then exit 1; fi
echo "the browser listed, opened and saved in its folder, and came back from one it could not read"
