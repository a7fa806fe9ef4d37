#!/usr/bin/env bash
# A warned reset. On the wheel the reset asks first in a small panel of the game's own: No, or the back key, keeps
# her outfit; Yes takes it off and saves the roster. On the dress-up screen the reset (its words press it too) is one
# step that Undo takes back.
set -euo pipefail
out="$DRESSUP_OUT/reset"
rm -rf "$out" && mkdir -p "$out/data"
blank='{"IDP":[0,0,0,0,0,0,0,0,0,0]}'
dressed="{\"Poze\":[{\"IDP\":[0,3,0,0,0,0,2,0,0,0]},$blank,$blank,$blank]}"

play() {  # play NAME [flags...]
    local name="$1"
    shift
    (cd "$out" && timeout -k 5 120 "$DRESSUP_BIN" --headless --deterministic --data-dir "$out/data" \
        --script "$out/$name.txt" "$@") >"$out/$name.log" 2>&1 || { cat "$out/$name.log"; echo "reset: $name failed"; exit 1; }
}

printf '%s' "$dressed" >"$out/data/SavesCharacter.json"
# From the title menu, so the back key has its manager.
printf '{"int":{"Age":20},"float":{}}' >"$out/data/Preferences.json"
cat >"$out/wheel.txt" <<'SCRIPT'
frames 2
tap Canvas/Background/PlayButton
await active Canvas/ButtonReset
frames 2
tap Canvas/ButtonReset
frames 2
expect active Canvas/ResetAsk
screenshot wheel-reset-asks.png
tap Canvas/ResetAsk/No
frames 2
expect inactive Canvas/ResetAsk
expect sprite Canvas/Character/Hair "Sprites/DRESSUP/L1-school/E-L1-coafura3"
tap Canvas/ButtonReset/Label
frames 2
expect active Canvas/ResetAsk
key back
frames 2
expect inactive Canvas/ResetAsk
expect inactive Canvas/Background/MenuClose/ExitPanel
expect sprite Canvas/Character/Hair "Sprites/DRESSUP/L1-school/E-L1-coafura3"
tap Canvas/ButtonReset
frames 2
tap Canvas/ResetAsk/Yes/Label
frames 2
expect inactive Canvas/ResetAsk
expect inactive Canvas/ButtonReset
expect sprite Canvas/Character/Hair "Sprites/DRESSUP/L1-school/coafura0"
SCRIPT
play wheel --ads off
[ "$(cat "$out/data/SavesCharacter.json")" == "{\"Poze\":[$blank,$blank,$blank,$blank]}" ] ||
    { echo "reset: the wheel's reset was not saved: $(cat "$out/data/SavesCharacter.json")"; exit 1; }

printf '%s' "$dressed" >"$out/data/SavesCharacter.json"
cat >"$out/dressup.txt" <<'SCRIPT'
frames 3
expect active Canvas/ResetButton
expect text Canvas/ResetButton/Label "Reset"
screenshot dressup-reset.png
tap Canvas/ResetButton/Label
frames 2
expect sprite Canvas/Doll/Hair "Sprites/DRESSUP/L1-school/coafura0"
expect inactive Canvas/ResetButton
tap Canvas/LookTools/Undo
frames 2
expect sprite Canvas/Doll/Hair "Sprites/DRESSUP/L1-school/E-L1-coafura3"
expect sprite Canvas/Doll/Shoes "Sprites/DRESSUP/L1-school/E-L1-pantofi2"
expect active Canvas/ResetButton
SCRIPT
play dressup --scene DressUp
echo "reset: ok"
