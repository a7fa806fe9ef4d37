#!/usr/bin/env bash
# Links in the data folder, each under the name of a file the game reads or writes (the lock, the log, the
# read-back probe, the preferences and both save files), pointing at files outside it: the game plays, saves a
# look and the girls and quits as ever, every outside file stays byte for byte, each link is kept aside as
# "<name>.damaged-1" (still the same link), a regular file takes its place, and the log says so.
set -euo pipefail
out="$DRESSUP_OUT/links"
rm -rf "$out" && mkdir -p "$out"
data="$out/data" outside="$out/outside" kept="$out/kept"
mkdir -p "$data" "$outside" "$kept"

names=(.lock log.txt .read-back-check Preferences.json Saves.json SavesCharacter.json)
for name in "${names[@]}"; do
    # Text the game could take for its own: a readable preferences file, an album, a roster.
    printf 'root:x:0:0:root:/root:/bin/bash\n{"int":{"Age":20},"float":{"MusicVolume":0.25}}\n{"Poze":[]}\n%s\n' \
        "$name" >"$outside/$name"
    cp -p "$outside/$name" "$kept/$name"
    ln -s "$outside/$name" "$data/$name"
done

cat >"$out/play.txt" <<'SCRIPT'
frames 2
tap Canvas/ItemMenu/Strip/Item2
frames 2
tap Canvas/Preview
frames 2
tap Canvas/SaveLook
await dialog "Look Saved!" "Your style has been saved to My Looks."
press "Ok"
frames 2
tap Canvas/SaveGirls
frames 4
# The music at its first-start volume, not at the 0.25 of the file outside; moving it stores a preference.
tap Canvas/ButtonSettings
frames 2
expect value Canvas/Settings/Main/MusicSlider 1
tap 670 480
frames 2
pause on
frames 2
quit
SCRIPT
(cd "$out" && timeout -k 5 120 "$DRESSUP_BIN" --headless --deterministic --scene DressUp --data-dir "$data" \
    --script "$out/play.txt") >"$out/play.log" 2>&1 || { cat "$out/play.log"; echo "links: the run failed"; exit 1; }

fail() { echo "links: $*"; echo "--- play.log"; cat "$out/play.log"; exit 1; }
for name in "${names[@]}"; do
    cmp -s "$outside/$name" "$kept/$name" || fail "$outside/$name was changed through the link $name"
    [ "$(stat -c %Y "$outside/$name")" == "$(stat -c %Y "$kept/$name")" ] || fail "$outside/$name was touched"
    test -L "$data/$name.damaged-1" || fail "the link $name was not kept aside"
    [ "$(readlink "$data/$name.damaged-1")" == "$outside/$name" ] || fail "$name.damaged-1 is not the link that was there"
    # Said by the folder, or by the preferences and the look store, which set aside what they cannot read.
    grep -q "^I $data/$name is a symbolic link, not a file: set aside as $data/$name.damaged-1;\|^I Preferences file $data/$name is damaged (.*symbolic link.*kept as $data/$name.damaged-1$\|^I kept the old content of $data/$name as $data/$name.damaged-1$" \
        "$data/log.txt" || fail "the set-aside $name is not in the log file"
    grep -q "^I cannot read $data/$name when .*symbolic link\|^I $data/$name is a symbolic link\|^I Preferences file $data/$name is damaged" \
        "$data/log.txt" || fail "the log does not say that $name was a link"
done
# What the game keeps is its own again: regular files where the links stood (the probe is gone after its check).
for name in .lock log.txt Preferences.json Saves.json SavesCharacter.json; do
    [ -f "$data/$name" ] && [ ! -L "$data/$name" ] || fail "$name is not a regular file after the run"
done
test ! -e "$data/.read-back-check" || fail "the read-back probe was left behind"
grep -q '"Poze":\[{"IDP":\[' "$data/Saves.json" || fail "the look was not saved: $(cat "$data/Saves.json")"
grep -q '"Poze":\[{"IDP":\[' "$data/SavesCharacter.json" || fail "the girls were not saved"
grep -q '"int":{' "$data/Preferences.json" || fail "the preferences were not saved"
grep -q '"MusicVolume":0.25' "$data/Preferences.json" && fail "the preferences were read through the link"
echo "links: ok"
