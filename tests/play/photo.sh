#!/usr/bin/env bash
# The photo button, played from the menu with the test banner: one PNG of the window's size in the pictures folder
# under the product's album, named from the clock, drawn without the interface or the banner (compared with the
# next frame, still drawn without them), then the flash, the shutter sound, "Photo Saved!" and the banner back.
# With --permission prompt the first press only asks, a later one stores; with denied nothing is stored.
set -euo pipefail
out="$DRESSUP_OUT/photo"
rm -rf "$out" && mkdir -p "$out"
album="Style Wheel Dress Up"

play() {  # play NAME [flags...]
    local name="$1"
    shift
    mkdir -p "$out/$name"
    printf '{"int":{"Age":20},"float":{}}' >"$out/$name/Preferences.json"
    (cd "$out" && timeout -k 5 120 "$DRESSUP_BIN" --headless --deterministic --data-dir "$out/$name" \
        --pictures-dir "$out/$name-pictures" --script "$out/$name.txt" --window 960x540 "$@") >"$out/$name.log" 2>&1 ||
        { cat "$out/$name.log"; echo "photo: $name failed"; exit 1; }
}
pictures() { find "$out/$1-pictures" -name '*.png' 2>/dev/null | wc -l; }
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
await active Canvas/PhotoBut
await inactive FadeIn
frames 2
expect banner visible'

cat >"$out/granted.txt" <<SCRIPT
$road
screenshot with-interface.png
tap Canvas/PhotoBut
expect enabled Canvas/PhotoBut Image false
expect enabled Canvas/ItemMenu/Board Image false
expect banner hidden
screenshot without-interface.png
expect enabled Canvas/PhotoBut Image true
expect enabled Canvas/ItemMenu/Board Image true
expect active Canvas/CameraFlash
expect played "Audio/shutter" 1 1
expect banner visible
screenshot flash.png
await logged "Picture saved to $out/granted-pictures/$album/" 1
await dialog "Photo Saved!" "Your photo has been saved to the Gallery."
frames 1
screenshot photo-saved.png
press "Ok"
frames 30
expect inactive Canvas/CameraFlash
expect dialogs 0
quit
SCRIPT
play granted
test "$(pictures granted)" -eq 1 || { echo "photo: expected one picture"; exit 1; }
picture=$(find "$out/granted-pictures" -name '*.png')
test "$(dirname "$picture")" == "$out/granted-pictures/$album" || { echo "photo: picture in $(dirname "$picture")"; exit 1; }
[[ "$(basename "$picture")" =~ ^[0-9]{4}-[0-9]{2}-[0-9]{2}\ [0-9]{2}-[0-9]{2}-[0-9]{2}-(0|[1-9][0-9]{0,2})\.png$ ]] ||
    { echo "photo: name $(basename "$picture") is not date, time and millisecond"; exit 1; }
# 960 x 540, 8-bit RGB without alpha (colour type 2).
read -r w h depth colour < <(od -An -t u1 -j 16 -N 10 "$picture" |
    awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8, $9, $10}')
[ "$w $h $depth $colour" == "960 540 8 2" ] || { echo "photo: picture is $w x $h, depth $depth, colour type $colour"; exit 1; }
"$DRESSUP_BIN" --compare "$picture" "$out/without-interface.png" --tolerance 1 ||
    { echo "photo: the picture is not the frame without the interface"; exit 1; }
"$DRESSUP_BIN" --compare "$picture" "$out/with-interface.png" --tolerance 1 >/dev/null 2>&1 &&
    { echo "photo: the picture still shows the interface"; exit 1; }

# --- The photo holds the girl and her room only: with the item preview open ("Tap to wear!") and the bubble up,
# the picture is the one taken later with both closed, but for the blinking eyes; both come back afterwards.
# Four items worn bring the bubble; tapping the worn item again opens its preview; the tab closes it.
wear='tap Canvas/ItemMenu/Strip/Item1
frames 3
tap Canvas/Preview
frames 3'
cat >"$out/overlays.txt" <<SCRIPT
frames 3
$wear
${wear//Item1/Item2}
${wear//Item1/Item3}
tap Canvas/ItemMenu/Strip/Item4
frames 3
tap Canvas/Preview
frames 1
expect active Canvas/Bubble
tap Canvas/ItemMenu/Strip/Item4
frames 3
expect active Canvas/Preview/Item
expect active Canvas/Preview/Hint
expect enabled Canvas/Preview Image true
expect enabled Canvas/Bubble Image true
screenshot overlays-open.png
tap Canvas/PhotoBut
expect enabled Canvas/Preview Image false
expect enabled Canvas/Bubble Image false
frames 2
expect active Canvas/Preview/Item
expect enabled Canvas/Preview Image true
expect active Canvas/Bubble
expect enabled Canvas/Bubble Image true
await logged "Picture saved to" 1
await dialog "Photo Saved!" "Your photo has been saved to the Gallery."
press "Ok"
tap Canvas/Tabs/Tab1
wait 6
expect inactive Canvas/Bubble
expect enabled Canvas/Preview Image false
tap Canvas/PhotoBut
frames 2
await logged "Picture saved to" 2
quit
SCRIPT
play overlays --scene DressUp
test "$(pictures overlays)" -eq 2 || { echo "photo: overlays stored $(pictures overlays) pictures"; exit 1; }
mapfile -t shots < <(find "$out/overlays-pictures" -name '*.png' | sort)
"$DRESSUP_BIN" --compare "${shots[0]}" "$out/overlays-open.png" --tolerance 1 >/dev/null 2>&1 &&
    { echo "photo: the picture with the preview open shows the interface"; exit 1; }
# The two pictures differ at most in the eyes: a box inside the girl's face (960 x 540 window).
read -r differing box < <("$DRESSUP_BIN" --compare "${shots[0]}" "${shots[1]}" --tolerance 255 | sed -n 's/^\([0-9]*\) pixels differ,* *\(within \)*/\1 /p')
echo "photo: overlays: $differing pixels differ ${box:+within $box}"
if [ "$differing" -gt 0 ]; then
    read -r x0 y0 x1 y1 <<<"$box"
    eyes_x0=300 eyes_y0=60 eyes_x1=400 eyes_y1=160
    [ "$x0" -ge "$eyes_x0" ] && [ "$y0" -ge "$eyes_y0" ] && [ "$x1" -le "$eyes_x1" ] && [ "$y1" -le "$eyes_y1" ] ||
        { echo "photo: the picture with the preview and bubble open differs outside the eyes ($box)"; exit 1; }
fi

# --- prompt: the first press asks and stores nothing, the banner comes back; a later press stores one.
cat >"$out/prompt.txt" <<SCRIPT
$road
tap Canvas/PhotoBut
expect logged "Permission android.permission.WRITE_EXTERNAL_STORAGE" 0
expect logged "Permission prompt shown for android.permission.WRITE_EXTERNAL_STORAGE" 1
wait 0.2
expect banner visible
expect inactive Canvas/CameraFlash
expect active Canvas/PhotoBut
await logged "Permission android.permission.WRITE_EXTERNAL_STORAGE allowed" 1
expect logged "Picture saved" 0
expect dialogs 0
tap Canvas/PhotoBut
frames 2
expect active Canvas/CameraFlash
await logged "Picture saved to" 1
quit
SCRIPT
play prompt --permission prompt
test "$(pictures prompt)" -eq 1 || { echo "photo: prompt stored $(pictures prompt) pictures"; exit 1; }

# --- denied: nothing is stored, no flash, the banner comes back, and a notice says why.
cat >"$out/denied.txt" <<SCRIPT
$road
tap Canvas/PhotoBut
wait 0.5
expect logged "Permission android.permission.WRITE_EXTERNAL_STORAGE denied" 1
expect banner visible
expect inactive Canvas/CameraFlash
expect active Canvas/ItemMenu
expect logged "no permission to store pictures; the photo was not taken" 1
await dialog "Photo Not Saved" "The game may not store pictures on this device, so nothing was stored. A grown-up can allow it in the settings."
press "Ok"
frames 2
expect dialogs 0
quit
SCRIPT
play denied --permission denied
test "$(pictures denied)" -eq 0 || { echo "photo: denied stored a picture"; exit 1; }
echo "photo: ok ($out)"
