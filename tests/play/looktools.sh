#!/usr/bin/env bash
# More to do with a look, played on the dress-up screen: a saved look is worn again from the album (the characters
# file and a second start show it; a look of another girl switches to her), undo and redo by buttons and keys bring
# back whole outfits, "as she came in" restores the opening outfit, and a surprise look keeps its locked categories
# and repeats under the same seed.
set -euo pipefail
out="$DRESSUP_OUT/looktools"
rm -rf "$out" && mkdir -p "$out"

# play NAME [flags...]: runs $out/NAME.txt on the data folder $out/data.
play() {
    local name="$1"
    shift
    (cd "$out" && timeout -k 5 120 "$DRESSUP_BIN" --headless --deterministic --scene DressUp --data-dir "$out/data" \
        --script "$out/$name.txt" "$@") >"$out/$name.log" 2>&1 || { cat "$out/$name.log"; echo "looktools: $name failed"; exit 1; }
}
mkdir -p "$out/data"
roster() {  # roster TEXT: the characters file holds exactly TEXT
    local have
    have=$(cat "$out/data/SavesCharacter.json")
    [ "$have" == "$1" ] || { echo "looktools: SavesCharacter.json holds $have, expected $1"; exit 1; }
}
blank='{"IDP":[0,0,0,0,0,0,0,0,0,0]}'

# --- Save Amelia in hair 3 and dress 8, change her, wear the saved look again; then a look of Mia from Amelia.
cat >"$out/wear.txt" <<'SCRIPT'
frames 3
expect interactable Canvas/LookTools/Undo false
expect interactable Canvas/LookTools/Redo false
expect interactable Canvas/LookTools/CameIn false
screenshot tools-start.png
tap Canvas/ItemMenu/Strip/Item3
frames 3
tap Canvas/Preview
frames 2
tap Canvas/Tabs/Tab2
frames 2
tap Canvas/ItemMenu/Strip/Item5
frames 3
tap Canvas/Preview
frames 2
expect sprite Canvas/Doll/Lower "Sprites/DRESSUP/L1-school/E-L1-rochie5"
tap Canvas/SaveLook
frames 2
await dialog "Look Saved!" "Your style has been saved to My Looks."
frames 1
press "Ok"
frames 2
# Change her: top 4 takes the dress off.
tap Canvas/Tabs/Tab3
frames 2
tap Canvas/ItemMenu/Strip/Item4
frames 3
tap Canvas/Preview
frames 2
expect enabled Canvas/Doll/Lower Image false
expect sprite Canvas/Doll/Top "Sprites/DRESSUP/L1-school/E-L1-bluza4"
# Undo by the button, redo by the key, undo by the key: the dress comes back with the top gone.
expect interactable Canvas/LookTools/Undo true
tap Canvas/LookTools/Undo
frames 2
expect sprite Canvas/Doll/Lower "Sprites/DRESSUP/L1-school/E-L1-rochie5"
expect enabled Canvas/Doll/Top Image false
expect interactable Canvas/LookTools/Redo true
key redo
frames 2
expect sprite Canvas/Doll/Top "Sprites/DRESSUP/L1-school/E-L1-bluza4"
expect interactable Canvas/LookTools/Redo false
screenshot tools-changed.png
# The album: Wear this puts the saved look back on.
tap Canvas/RevisteBut
frames 3
expect active Canvas/AlbumPanel
screenshot album-wear.png
tap Canvas/AlbumPanel/Wear
frames 3
expect inactive Canvas/AlbumPanel
expect sprite Canvas/Doll/Hair "Sprites/DRESSUP/L1-school/E-L1-coafura3"
expect sprite Canvas/Doll/Lower "Sprites/DRESSUP/L1-school/E-L1-rochie5"
expect enabled Canvas/Doll/Top Image false
# Every tap above clicked, the Undo and Wear this buttons too.
expect played "Audio/click" 12 1
screenshot worn.png
frames 5
quit
SCRIPT
play wear
roster "{\"Poze\":[{\"IDP\":[0,3,5,0,0,0,0,0,0,0]},$blank,$blank,$blank]}"
[ "$(cat "$out/data/Saves.json")" == '{"Poze":[{"IDP":[0,3,5,0,0,0,0,0,0,0]}]}' ] || { echo "looktools: the album changed"; exit 1; }

# --- A second start shows her in the worn look; a look of Mia (girl 3) in the album switches to Mia.
printf '{"Poze":[{"IDP":[0,3,5,0,0,0,0,0,0,0]},{"IDP":[0,6,0,2,0,9,1,4,0,3]}]}' >"$out/data/Saves.json"
cat >"$out/again.txt" <<'SCRIPT'
frames 3
expect sprite Canvas/Selector/Plate "Sprites/butoane&co/AmeliaLS"
expect sprite Canvas/Doll/Hair "Sprites/DRESSUP/L1-school/E-L1-coafura3"
expect sprite Canvas/Doll/Lower "Sprites/DRESSUP/L1-school/E-L1-rochie5"
tap Canvas/RevisteBut
frames 3
tap Canvas/AlbumPanel/Wear
frames 3
expect sprite Canvas/Selector/Plate "Sprites/butoane&co/MiaLS"
expect sprite Canvas/Doll/Hair "Sprites/DRESSUP/L4-retro/E-L4-coafura6"
expect sprite Canvas/Doll/Lower "Sprites/DRESSUP/L4-retro/E-L4-pantaloni9"
expect sprite Canvas/Doll/Top "Sprites/DRESSUP/L4-retro/E-L4-bluza2"
expect sprite Canvas/Background "Sprites/Backgrounds/bg-retro"
screenshot worn-mia.png
# As she came in: Mia was blank when the screen opened; undo brings the worn look back.
expect interactable Canvas/LookTools/CameIn true
tap Canvas/LookTools/CameIn
frames 2
expect enabled Canvas/Doll/Lower Image false
expect interactable Canvas/LookTools/CameIn false
key undo
frames 2
expect sprite Canvas/Doll/Lower "Sprites/DRESSUP/L4-retro/E-L4-pantaloni9"
quit
SCRIPT
play again
roster "{\"Poze\":[{\"IDP\":[0,3,5,0,0,0,0,0,0,0]},$blank,$blank,{\"IDP\":[0,6,0,2,0,9,1,4,0,3]}]}"

# --- A surprise look with hair and shoes locked, twice under the same seed: the same look, the locks kept.
rm -rf "$out/data" && mkdir -p "$out/data"
printf '{"Poze":[{"IDP":[0,7,0,0,0,0,3,0,0,0]},%s,%s,%s]}' "$blank" "$blank" "$blank" >"$out/data/SavesCharacter.json"
cat >"$out/surprise.txt" <<'SCRIPT'
frames 3
tap Canvas/LookTools/Lock1
tap Canvas/LookTools/Lock6
frames 2
expect sprite Canvas/LookTools/Lock1 "Sprites/UI/lock-on"
expect sprite Canvas/LookTools/Lock2 "Sprites/UI/lock-off"
tap Canvas/LookTools/Surprise
frames 3
expect sprite Canvas/Doll/Hair "Sprites/DRESSUP/L1-school/E-L1-coafura7"
expect sprite Canvas/Doll/Shoes "Sprites/DRESSUP/L1-school/E-L1-pantofi3"
expect enabled Canvas/Doll/Lower Image true
# Dressed now, so the reset button shows, as after any item put on.
expect active Canvas/ResetButton
screenshot surprise.png
tap Canvas/SaveGirls
frames 3
quit
SCRIPT
play surprise --seed 77
first=$(cat "$out/data/SavesCharacter.json")
printf '{"Poze":[{"IDP":[0,7,0,0,0,0,3,0,0,0]},%s,%s,%s]}' "$blank" "$blank" "$blank" >"$out/data/SavesCharacter.json"
play surprise --seed 77
second=$(cat "$out/data/SavesCharacter.json")
[ "$first" == "$second" ] || { echo "looktools: the same seed gave $first and $second"; exit 1; }
[ "$first" != "{\"Poze\":[{\"IDP\":[0,7,0,0,0,0,3,0,0,0]},$blank,$blank,$blank]}" ] || { echo "looktools: the surprise changed nothing"; exit 1; }
# --- The tools and the locks on every girl's style, with a lock shut: screenshots to look at.
{
    echo "frames 3"
    echo "tap Canvas/LookTools/Lock3"
    for g in 0 1 2 3; do
        [ "$g" -gt 0 ] && printf 'tap Canvas/Selector/NextGirl\nframes 2\n'
        printf 'tap Canvas/LookTools/Surprise\nframes 2\ntap Canvas/LookTools/Undo\nframes 2\ntap Canvas/LookTools/Surprise\nwait 1\n'
        echo "expect interactable Canvas/LookTools/Redo false"
        echo "expect interactable Canvas/LookTools/Undo true"
        echo "screenshot tools-style$g.png"
    done
    echo "quit"
} >"$out/styles.txt"
play styles
echo "looktools: ok"
