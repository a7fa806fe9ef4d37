#!/usr/bin/env bash
# The item wheel's pick stays on: a first run lets the wheel choose the shoes and saves them; a second run with the
# same seed spins to the same shoes while the girl already wears them, and the tap on the preview keeps them on.
set -euo pipefail
out="$DRESSUP_OUT/itemwheel"
rm -rf "$out" && mkdir -p "$out"
data="$out/data"

play() {
    local script="$1"
    (cd "$out" && timeout -k 5 120 "$DRESSUP_BIN" --headless --deterministic --seed 11 --scene DressUp \
        --data-dir "$data" --script "$script") >"$script.log" 2>&1 || { cat "$script.log"; echo "itemwheel: $script failed"; exit 1; }
}

spin() {
    cat <<'SCRIPT'
tap Canvas/Tabs/Tab6
frames 2
tap Canvas/ItemWheel/SpinButton
wait 7
expect inactive Canvas/Blocker
expect active Canvas/Preview/Item
SCRIPT
}

{
    echo "frames 3"
    echo "expect sprite Canvas/Doll/Shoes \"Sprites/DRESSUP/E-L1-pantofi0\""
    spin
    echo "tap Canvas/Preview"
    echo "frames 2"
    echo "tap Canvas/SaveGirls"
    echo "frames 2"
} >"$out/first.txt"
play "$out/first.txt"

roster=$(cat "$data/SavesCharacter.json")
shoes=$(sed -E 's/^\{"Poze":\[\{"IDP":\[0,0,0,0,0,0,([0-9]+),0,0,0\]\}.*$/\1/' <<<"$roster")
[[ "$shoes" =~ ^[1-8]$ ]] || { echo "itemwheel: the wheel put no shoes on: $roster"; exit 1; }

{
    echo "frames 3"
    echo "expect sprite Canvas/Doll/Shoes \"Sprites/DRESSUP/L1-school/E-L1-pantofi$shoes\""
    spin
    # The wheel picks the shoes she wears.
    echo "expect sprite Canvas/Preview/Item \"Sprites/PREZENTARE ELEMENTE/L1-Btn-School/B-L1-pantofi$shoes\""
    echo "tap Canvas/Preview"
    echo "frames 2"
    echo "expect sprite Canvas/Doll/Shoes \"Sprites/DRESSUP/L1-school/E-L1-pantofi$shoes\""
    echo "expect enabled Canvas/Doll/Shoes Image true"
    echo "wait 2.5"
    echo "screenshot \"$out/kept.png\""
    echo "tap Canvas/SaveGirls"
    echo "frames 2"
} >"$out/again.txt"
play "$out/again.txt"

[ "$(cat "$data/SavesCharacter.json")" == "$roster" ] ||
    { echo "itemwheel: the second pick changed the roster: $(cat "$data/SavesCharacter.json")"; exit 1; }
test -s "$out/kept.png" || { echo "itemwheel: no kept.png"; exit 1; }
echo "itemwheel: ok (shoes $shoes)"
