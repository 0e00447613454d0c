#!/usr/bin/env bash
# The festival kiosk, scripted: a machine made a kiosk by its settings file plays a level, refuses a
# malformed address and stores one snapshot folder for a valid one: a decodable 1280 x 720 picture.jpg and
# its data.json. Without the settings file the same level ends on the medal screen.
set -euo pipefail
drive="$(realpath "$1")"
scripts="$(realpath "$2")"
workdir="$(mktemp -d)"
trap 'rm -rf "$workdir"' EXIT

failed=0
fail() { echo "$*"; failed=1; }

mkdir -p "$workdir/user"
cat >"$workdir/user/festival.json" <<JSON
{"FestivalName": "Quor Live", "FestivalCity": "Nantes", "CaptureRoot": "$workdir/captures"}
JSON
if ! output="$(cd "$workdir" && "$drive" --size 1280x720 --data "$workdir/user" "$scripts/kiosk.drive" 2>"$workdir/kiosk.log")"; then
  echo "kiosk: the run failed"; tail -20 "$workdir/kiosk.log"; exit 1
fi
while IFS= read -r expected; do
  grep -qF -- "$expected" <<<"$output" || fail "kiosk: expected $expected in"$'\n'"$output"
done < <(sed -n 's/^# expect //p' "$scripts/kiosk.drive")

mapfile -t folders < <(find "$workdir/captures" -mindepth 1 -maxdepth 1 -type d)
if ((${#folders[@]} != 1)); then
  fail "kiosk: ${#folders[@]} capture folders instead of one"
else
  folder="${folders[0]}"
  [[ "$(basename "$folder")" =~ ^[0-9]{2}-[0-9]{2}-[0-9]{4}-[0-9]{2}-[0-9]{2}-[0-9]{2}-[0-9]+$ ]] ||
    fail "kiosk: the folder $(basename "$folder") is not named by the date and a number"
  expected='{"MailAdress":"Player@Quor.Games","FestivalCity":"Nantes","FestivalName":"Quor Live"}'
  [[ "$(cat "$folder/data.json")" == "$expected" ]] || fail "kiosk: data.json holds $(cat "$folder/data.json")"
  picture="$(file -b "$folder/picture.jpg")"
  [[ "$picture" == *"JPEG image data"* && "$picture" == *"1280x720"* && "$picture" == *"components 3"* ]] ||
    fail "kiosk: picture.jpg is $picture"
fi

# The phone game: no settings file, no kiosk.
printf 'level 1 easy arcade\nbot 30\nuntil scene EndLevelMedal\nstate\n' >"$workdir/phone.drive"
if ! (cd "$workdir" && "$drive" --data "$workdir/phone" "$workdir/phone.drive" >/dev/null 2>"$workdir/phone.log"); then
  echo "phone: the level did not end on the medal screen"; tail -20 "$workdir/phone.log"; failed=1
fi

if ((failed)); then exit 1; fi
echo "the kiosk stored one snapshot and its address, and the phone game stayed the phone game"
