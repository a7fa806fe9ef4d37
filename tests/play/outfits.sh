#!/usr/bin/env bash
# Each girl keeps her outfit from one run to the next without a button: dressed on the dress-up screen (reached
# from the menu), a look saved, the game quit with the exit panel's Yes, she wears it in the next run; the same
# after a kill -9 a few seconds after the change; "Save girls" shows its notice.
set -euo pipefail
out="$DRESSUP_OUT/outfits"
rm -rf "$out" && mkdir -p "$out/data"
printf '{"int":{"Age":20},"float":{}}' >"$out/data/Preferences.json"
exit_panel=Canvas/Background/MenuClose/ExitPanel
styles=(L1-school L2-classy L3-rock L4-retro)

# run NAME [flags...]: plays $out/NAME.txt on the one data folder of this test.
run() {
    local name="$1"
    shift
    (cd "$out" && timeout -k 5 120 "$DRESSUP_BIN" --headless --deterministic --data-dir "$out/data" \
        --script "$out/$name.txt" "$@") >"$out/$name.log" 2>&1 || { cat "$out/$name.log"; echo "outfits: $name failed"; exit 1; }
}
# hair_of GIRL: the hair item of roster record GIRL in the characters file.
hair_of() {
    sed 's/{"IDP":\[/\n/g' "$out/data/SavesCharacter.json" | sed -n "$(($1 + 2))p" | cut -d, -f2
}
road='frames 2
await banner visible
await logged "Loaded interstitial ad" 1
press "Play"
await logged "Showing interstitial ad" 1
frames 2
close-ad
await active Canvas/WheelRoot/SpinButton
tap Canvas/WheelRoot/SpinButton
await active Canvas/NextButton
tap Canvas/NextButton
await active Canvas/RevisteBut
frames 2'

# --- Dressed, a look saved, Yes on the exit panel: no button of the girls was pressed.
cat >"$out/dress.txt" <<SCRIPT
$road
tap Canvas/ItemMenu/Strip/Item3
frames 3
tap Canvas/Preview
frames 2
tap Canvas/SaveLook
await dialog "Look Saved!" "Your style has been saved to My Looks."
press "Ok"
frames 2
key back
frames 1
expect active $exit_panel
tap $exit_panel/Yes
frames 5
expect logged "the game quit on Yes" 1
SCRIPT
run dress
test -s "$out/data/SavesCharacter.json" || { echo "outfits: quitting with Yes wrote no characters file"; exit 1; }
girl=-1
for j in 0 1 2 3; do [ "$(hair_of $j)" == 3 ] && girl=$j; done
[ "$girl" -ge 0 ] || { echo "outfits: no girl wears hair 3: $(cat "$out/data/SavesCharacter.json")"; exit 1; }
style=${styles[$girl]}
hair() { printf 'Sprites/DRESSUP/%s/E-%s-coafura%s' "$style" "${style%%-*}" "$1"; }

# --- The next run, the same road: she wears it. Then a change, and a kill -9 a few seconds later (the script marks
# the moment with a screenshot).
cat >"$out/kill.txt" <<SCRIPT
$road
expect sprite Canvas/Doll/Hair "$(hair 3)"
screenshot again.png
tap Canvas/ItemMenu/Strip/Item5
frames 3
tap Canvas/Preview
frames 2
expect sprite Canvas/Doll/Hair "$(hair 5)"
wait 3
screenshot killed-here.png
frames 86400
SCRIPT
(cd "$out" && exec "$DRESSUP_BIN" --headless --deterministic --data-dir "$out/data" --script "$out/kill.txt") \
    >"$out/kill.log" 2>&1 &
game=$!
for ((k = 0; k < 600; ++k)); do
    [ -s "$out/killed-here.png" ] && break
    sleep 0.1
done
kill -9 "$game" 2>/dev/null || true
wait "$game" 2>/dev/null || true
test -s "$out/killed-here.png" || { cat "$out/kill.log"; echo "outfits: the killed run never got to its mark"; exit 1; }
[ "$(hair_of "$girl")" == 5 ] || { echo "outfits: after the kill: $(cat "$out/data/SavesCharacter.json")"; exit 1; }
cat >"$out/after-kill.txt" <<SCRIPT
$road
expect sprite Canvas/Doll/Hair "$(hair 5)"
quit
SCRIPT
run after-kill

# --- "Save girls": its notice shows, then goes by itself.
cat >"$out/button.txt" <<'SCRIPT'
frames 3
expect inactive Canvas/GirlsSaved
tap Canvas/SaveGirls
await active Canvas/GirlsSaved
expect text Canvas/GirlsSaved "Girls saved!"
frames 6
screenshot girls-saved.png
wait 2
expect inactive Canvas/GirlsSaved
quit
SCRIPT
run button --scene DressUp
test -s "$out/girls-saved.png" || { echo "outfits: no girls-saved.png"; exit 1; }
echo "outfits: ok ($out)"
