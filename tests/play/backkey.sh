#!/usr/bin/env bash
# The back key on every screen after the menu, played from the menu with the test banner: on the wheel and on the
# dress-up screen back opens the exit panel above everything and hides the banner, No closes it and brings the
# banner back; back closes the topmost thing first: the album, an item's preview, the settings, then opens the exit panel; Yes
# on the dress-up screen quits with 0 and the sound volume moved just before is in the preferences file. Then back
# twice, back in a transition's wait, and home and menu behind the delete question.
set -euo pipefail
out="$DRESSUP_OUT/backkey"
rm -rf "$out" && mkdir -p "$out"

play() {  # play NAME: runs $out/NAME.txt with its own data folder, a stored age and an album of two looks
    local name="$1"
    mkdir -p "$out/$name"
    printf '{"int":{"Age":20},"float":{}}' >"$out/$name/Preferences.json"
    printf '{"Poze":[{"IDP":[0,1,0,0,0,0,0,0,0,0]},{"IDP":[0,2,0,0,0,0,0,0,0,1]}]}' >"$out/$name/Saves.json"
    (cd "$out" && timeout -k 5 120 "$DRESSUP_BIN" --headless --deterministic --data-dir "$out/$name" \
        --script "$out/$name.txt") >"$out/$name.log" 2>&1 || { cat "$out/$name.log"; echo "backkey: $name failed"; exit 1; }
}
exit_panel=Canvas/Background/MenuClose/ExitPanel
# back_no: back opens the exit panel over the screen and hides the banner; No closes it and shows the banner.
back_no() {
    printf '%s\n' "key back" "frames 1" "expect active $exit_panel" "expect banner hidden" "screenshot $1" \
        "tap $exit_panel/No" "frames 1" "expect inactive $exit_panel" "expect banner visible"
}

cat >"$out/screens.txt" <<SCRIPT
frames 2
await banner visible
await logged "Loaded interstitial ad" 1
press "Play"
await logged "Showing interstitial ad" 1
frames 2
close-ad
await active Canvas/WheelRoot/SpinButton
frames 2
await banner visible
$(back_no wheel-exit.png)
expect logged "no active Canvas/Background/MenuClose" 0
tap Canvas/WheelRoot/SpinButton
await active Canvas/NextButton
tap Canvas/NextButton
await active Canvas/RevisteBut
frames 2
await banner visible
$(back_no dressup-exit.png)
# Back closes the topmost thing first. The album open: back closes it, as its close button does, and asks nothing.
tap Canvas/RevisteBut
frames 2
expect active Canvas/AlbumPanel
expect banner hidden
expect sprite Canvas/AlbumPanel/Cover/Girl/Hair "Sprites/DRESSUP/L2-classy/E-L2-coafura2"
key back
frames 2
expect inactive Canvas/AlbumPanel
expect inactive $exit_panel
expect banner visible
screenshot album-closed.png
# An item's preview open: back closes it and puts nothing on.
tap Canvas/ItemMenu/Strip/Item3
frames 3
expect active Canvas/Preview/Item
key back
frames 2
expect inactive Canvas/Preview/Item
expect inactive $exit_panel
expect sprite Canvas/Doll/Hair "Sprites/DRESSUP/L4-retro/coafura0"
# The sound volume moved in the settings, then back twice (the settings close, the exit panel opens) and Yes.
tap Canvas/ButtonSettings
frames 2
tap 710 390
frames 1
key back
frames 1
expect inactive Canvas/Settings
expect inactive $exit_panel
key back
frames 1
expect active $exit_panel
tap $exit_panel/Yes
frames 5
# Yes ends the game at the end of its frame: a script that gets here has failed.
expect logged "the game quit on Yes" 1
SCRIPT
play screens

# Back a second time on the exit panel answers No; a regained focus shows no banner over the open panel; back, home
# and menu do nothing while a transition waits, so the next screens have their banner; with the delete question up
# home and menu only cancel it, as back does.
cat >"$out/keys.txt" <<SCRIPT
frames 2
await banner visible
await logged "Loaded interstitial ad" 1
press "Play"
frames 4
key back
frames 1
key home
frames 1
key menu
frames 1
expect logged "Loading scene \"Wheel\"" 0
expect inactive $exit_panel
await logged "Showing interstitial ad" 1
frames 2
close-ad
await active Canvas/WheelRoot/SpinButton
frames 2
await banner visible
key back
frames 1
expect active $exit_panel
expect banner hidden
focus lost
focus gained
frames 1
expect banner hidden
screenshot second-back-before.png
key back
frames 1
expect inactive $exit_panel
expect banner visible
tap Canvas/WheelRoot/SpinButton
await active Canvas/NextButton
tap Canvas/NextButton
frames 2
key back
frames 1
expect inactive $exit_panel
await active Canvas/RevisteBut
frames 2
expect banner visible
tap Canvas/RevisteBut
frames 2
tap Canvas/AlbumPanel/Delete
await dialog "" "Are you sure you want to delete this look from the album?"
frames 1
key home
frames 1
expect dialogs 0
expect inactive $exit_panel
tap Canvas/AlbumPanel/Delete
await dialog "" "Are you sure you want to delete this look from the album?"
frames 1
key menu
frames 1
expect dialogs 0
expect inactive $exit_panel
expect active Canvas/AlbumPanel
expect banner hidden
quit
SCRIPT
play keys
cmp -s "$out/keys/Saves.json" <(printf '{"Poze":[{"IDP":[0,1,0,0,0,0,0,0,0,0]},{"IDP":[0,2,0,0,0,0,0,0,0,1]}]}') ||
    { echo "backkey: a key behind the delete question changed the album"; exit 1; }
grep -q '"SoundVolume":0\.[34]' "$out/screens/Preferences.json" ||
    { echo "backkey: the sound volume moved before quitting was not written"; cat "$out/screens/Preferences.json"; exit 1; }
for shot in wheel-exit dressup-exit album-closed; do
    test -s "$out/$shot.png" || { echo "backkey: no $shot.png"; exit 1; }
done
echo "backkey: ok ($out)"
