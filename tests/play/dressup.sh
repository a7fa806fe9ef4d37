#!/usr/bin/env bash
# Dresses two girls on the dress-up screen, saves both looks and the roster, and checks on a second start that the
# album and the characters file hold exactly what was chosen and that the girl comes back dressed.
set -euo pipefail
out="$DRESSUP_OUT/dressup"
rm -rf "$out" && mkdir -p "$out"
data="$out/data"
mkdir -p "$data"

play() {
    local script="$1"
    (cd "$out" && timeout -k 5 120 "$DRESSUP_BIN" --headless --deterministic --scene DressUp --data-dir "$data" \
        --script "$script") >"$script.log" 2>&1 || { cat "$script.log"; echo "dressup: $script failed"; exit 1; }
}

cat >"$out/dress.txt" <<'SCRIPT'
frames 3
expect sprite Canvas/Selector/Plate "Sprites/butoane&co/AmeliaLS"
expect sprite Canvas/Doll/Hair "Sprites/DRESSUP/L1-school/coafura0"
expect enabled Canvas/Doll/Lower Image false
expect inactive Canvas/ResetButton
expect interactable Canvas/ItemMenu/Prev false
# The cloud's portrait wears what she wears: her own hair while none is chosen.
expect sprite Canvas/Cloud/Portrait "Sprites/butoane&co/portretAmelia0"
screenshot before.png
# Hair 3: the preview shows its button picture, the tap puts it on and brings the first bubble.
tap Canvas/ItemMenu/Strip/Item3
frames 3
expect sprite Canvas/Preview/Item "Sprites/PREZENTARE ELEMENTE/L1-Btn-School/B-L1-coafura3"
expect active Canvas/Preview/Hint
tap Canvas/Preview
frames 2
expect inactive Canvas/Preview/Item
expect sprite Canvas/Doll/Hair "Sprites/DRESSUP/L1-school/E-L1-coafura3"
expect sprite Canvas/Cloud/Portrait "Sprites/butoane&co/portretAmelia3"
expect active Canvas/Bubble
expect active Canvas/Bubble/Text2
expect enabled Canvas/Bubble/Buze Image true
wait 2.5
expect inactive Canvas/Bubble
# Dress 8 from the second page of the grid.
tap Canvas/Tabs/Tab2
frames 2
expect sprite Canvas/Tabs/Tab2 "Sprites/butoane&co/tab-rochie-on"
expect sprite Canvas/Tabs/Tab1 "Sprites/butoane&co/tab-coafura-off"
tap Canvas/ItemMenu/Next
frames 2
expect interactable Canvas/ItemMenu/Next false
tap Canvas/ItemMenu/Strip/Item8
frames 3
tap Canvas/Preview
frames 2
expect sprite Canvas/Doll/Lower "Sprites/DRESSUP/L1-school/E-L1-rochie8"
# Shoes 2 (the tab change brings the grid back to its first page), necklace 5, bag 1: the fifth item brings the
# second bubble.
tap Canvas/Tabs/Tab6
frames 2
expect interactable Canvas/ItemMenu/Prev false
tap Canvas/ItemMenu/Strip/Item2
frames 3
tap Canvas/Preview
frames 2
tap Canvas/Tabs/Tab8
frames 2
tap Canvas/ItemMenu/Strip/Item5
frames 3
tap Canvas/Preview
frames 2
tap Canvas/Tabs/Tab7
frames 2
tap Canvas/ItemMenu/Strip/Item1
frames 3
tap Canvas/Preview
frames 2
expect active Canvas/Bubble/Text3
expect sprite Canvas/Doll/Shoes "Sprites/DRESSUP/L1-school/E-L1-pantofi2"
expect sprite Canvas/Doll/Necklace "Sprites/DRESSUP/L1-school/E-L1-colier5"
expect sprite Canvas/Doll/Bag "Sprites/DRESSUP/L1-school/E-L1-poseta1"
expect active Canvas/ResetButton
wait 2.5
screenshot amelia.png
tap Canvas/SaveLook
frames 2
# "Look Saved!" takes the screen until it is answered.
await dialog "Look Saved!" "Your style has been saved to My Looks."
frames 1
press "Ok"
frames 2
# Elle: skirt 4 and top 6 in her own style.
tap Canvas/Selector/NextGirl
frames 2
expect sprite Canvas/Selector/Plate "Sprites/butoane&co/ElleLS"
expect sprite Canvas/Cloud "Sprites/butoane&co/norisorElle"
expect sprite Canvas/Doll/Hair "Sprites/DRESSUP/L2-classy/coafura0"
tap Canvas/Tabs/Tab4
frames 2
expect sprite Canvas/ItemMenu/Strip/Item4 "Sprites/PREZENTARE ELEMENTE/L2-Btn-Classy/B-L2-fusta4"
tap Canvas/ItemMenu/Strip/Item4
frames 3
tap Canvas/Preview
frames 2
tap Canvas/Tabs/Tab3
frames 2
tap Canvas/ItemMenu/Strip/Item6
frames 3
tap Canvas/Preview
frames 2
expect sprite Canvas/Doll/Lower "Sprites/DRESSUP/L2-classy/E-L2-fusta4"
expect sprite Canvas/Doll/Top "Sprites/DRESSUP/L2-classy/E-L2-bluza6"
wait 1
screenshot elle.png
tap Canvas/SaveLook
frames 2
# "Look Saved!" takes the screen until it is answered.
await dialog "Look Saved!" "Your style has been saved to My Looks."
frames 1
press "Ok"
frames 2
tap Canvas/SaveGirls
frames 2
quit
SCRIPT
play "$out/dress.txt"

album='{"Poze":[{"IDP":[0,3,8,0,0,0,2,1,5,0]},{"IDP":[0,0,0,6,4,0,0,0,0,1]}]}'
roster='{"Poze":[{"IDP":[0,3,8,0,0,0,2,1,5,0]},{"IDP":[0,0,0,6,4,0,0,0,0,1]},{"IDP":[0,0,0,0,0,0,0,0,0,0]},{"IDP":[0,0,0,0,0,0,0,0,0,0]}]}'
check() {
    local file="$1" want="$2" have
    have=$(cat "$data/$file")
    [ "$have" == "$want" ] || { echo "dressup: $file holds $have, expected $want"; exit 1; }
    [ "$(wc -c <"$data/$file")" -eq "${#want}" ] || { echo "dressup: $file has bytes after the text"; exit 1; }
}
check Saves.json "$album"
check SavesCharacter.json "$roster"

# A new start restores the roster from the characters file: Amelia, the first girl, comes back dressed.
cat >"$out/restart.txt" <<'SCRIPT'
frames 3
expect sprite Canvas/Doll/Lower "Sprites/DRESSUP/L1-school/E-L1-rochie8"
expect sprite Canvas/Doll/Hair "Sprites/DRESSUP/L1-school/E-L1-coafura3"
expect active Canvas/ResetButton
screenshot restart.png
quit
SCRIPT
play "$out/restart.txt"
check Saves.json "$album"
check SavesCharacter.json "$roster"

for shot in before amelia elle restart; do test -s "$out/$shot.png" || { echo "dressup: no $shot.png"; exit 1; }; done
"$DRESSUP_BIN" --compare "$out/before.png" "$out/amelia.png" --tolerance 0 >/dev/null 2>&1 &&
    { echo "dressup: dressing changed nothing on screen"; exit 1; }
echo "dressup: ok ($out)"
