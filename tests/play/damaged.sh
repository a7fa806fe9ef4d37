#!/usr/bin/env bash
# Damaged files as a player's data folder may hold them: a characters file with one bad record gives back the other
# girls and is kept aside at the next save (older copies bounded), a preferences file with one bad value keeps the
# rest, and the start-up lines about them and about a crash's temporary file reach the log file. Redrawing the same
# girl adds no log lines.
set -euo pipefail
out="$DRESSUP_OUT/damaged"
rm -rf "$out" && mkdir -p "$out"
data="$out/data"
mkdir -p "$data"

# Girl 0 wears hair 3 and shoes 2, girl 1's record is damaged, girl 2 wears hair 2, girl 3 hair 4.
old='{"Poze":[{"IDP":[0,3,0,0,0,0,2,0,0,0]},{"IDP":[0,"x",0,0,0,0,0,0,0,0]},{"IDP":[0,2,0,0,0,0,0,0,0,0]},{"IDP":[0,4,0,0,0,0,0,0,0,0]}]}'
printf '%s' "$old" >"$data/SavesCharacter.json"
# Five copies from earlier damage: the oldest goes when the sixth comes.
for n in 3 4 5 6 7; do printf 'copy %s' "$n" >"$data/SavesCharacter.json.damaged-$n"; done
printf '{"int":{"Age":"twelve","RateApp":1},"float":{"MusicVolume":0.5}}' >"$data/Preferences.json"
printf 'half a save' >"$data/.Saves.json.partial-Xy12Zw"

cat >"$out/play.txt" <<'SCRIPT'
frames 2
expect sprite Canvas/Character/Hair "Sprites/DRESSUP/L1-school/E-L1-coafura3"
expect sprite Canvas/Character/Shoes "Sprites/DRESSUP/L1-school/E-L1-pantofi2"
# The same girl again and again: a redraw each time, but no new event.
tap Canvas/Labels/Label0
wait 2
tap Canvas/Labels/Label0
wait 2
tap Canvas/Labels/Label0
wait 2
tap Canvas/Labels/Label2
wait 2
expect sprite Canvas/Character/Hair "Sprites/DRESSUP/L3-rock/E-L3-coafura2"
screenshot restored.png
# The reset saves the roster: girl 2 blank, the others as restored.
tap Canvas/ButtonReset
frames 2
tap Canvas/ResetAsk/Yes
frames 2
quit
SCRIPT
(cd "$out" && timeout -k 5 120 "$DRESSUP_BIN" --headless --deterministic --scene Wheel --data-dir "$data" \
    --script "$out/play.txt") >"$out/play.log" 2>&1 || { cat "$out/play.log"; echo "damaged: the run failed"; exit 1; }

fail() { echo "damaged: $*"; echo "--- log.txt"; cat "$data/log.txt"; exit 1; }
want='{"Poze":[{"IDP":[0,3,0,0,0,0,2,0,0,0]},{"IDP":[0,0,0,0,0,0,0,0,0,0]},{"IDP":[0,0,0,0,0,0,0,0,0,0]},{"IDP":[0,4,0,0,0,0,0,0,0,0]}]}'
[ "$(cat "$data/SavesCharacter.json")" == "$want" ] || fail "the roster holds $(cat "$data/SavesCharacter.json")"
[ "$(cat "$data/SavesCharacter.json.damaged-8")" == "$old" ] || fail "the damaged text was not kept as damaged-8"
copies=$(cd "$data" && ls SavesCharacter.json.damaged-* | sort -t- -k2 -n | tr '\n' ' ')
[ "$copies" == "SavesCharacter.json.damaged-4 SavesCharacter.json.damaged-5 SavesCharacter.json.damaged-6 SavesCharacter.json.damaged-7 SavesCharacter.json.damaged-8 " ] ||
    fail "copies kept: $copies"
grep -q "^I Removed the old damaged copy $data/SavesCharacter.json.damaged-3 " "$data/log.txt" || fail "the removed copy is not logged"
grep -q "restored 0, 2, 3, unchanged 1" "$data/log.txt" || fail "the partial restore is not logged"

# Preferences: one bad key, the file stays where it is.
test -e "$data/Preferences.json" || fail "the preferences file was moved aside for one bad value"
ls "$data" | grep -q '^Preferences.json.damaged' && fail "the preferences file was copied aside"
# Start-up lines, written before the log file opened, are in it.
grep -q "^I Removed unfinished temporary file $data/.Saves.json.partial-Xy12Zw$" "$data/log.txt" ||
    fail "the temporary-file line is not in the log file"
grep -q '^I Preferences file .*"Age" counts as absent$' "$data/log.txt" || fail "the bad preference is not in the log file"
# One shoes line for the girl's one pair of shoes, however often she is drawn.
shoes=$(grep -c 'E-L1-pantofi2$' "$data/log.txt")
[ "$shoes" -eq 1 ] || fail "the shoes were logged $shoes times"
echo "damaged: ok"
