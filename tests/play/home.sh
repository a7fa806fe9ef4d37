#!/usr/bin/env bash
# No dead ends on the wheel: nobody is offered before a girl is chosen; coming back from the dress-up screen offers
# "Dress her!" for the girl already chosen; the home button goes back to the title menu through the transition, and
# Play there brings the wheel again with her still offered.
set -euo pipefail
out="$DRESSUP_OUT/home"
rm -rf "$out" && mkdir -p "$out/data"
printf '{"int":{"Age":20},"float":{}}' >"$out/data/Preferences.json"
cat >"$out/home.txt" <<'SCRIPT'
frames 2
await banner visible
await logged "Loaded interstitial ad" 1
press "Play"
await logged "Showing interstitial ad" 1
frames 2
close-ad
await active Canvas/WheelRoot/SpinButton
frames 2
expect inactive Canvas/NextButton
expect active Canvas/Home
tap Canvas/Labels/Label2
frames 2
expect active Canvas/NextButton
wait 2
tap Canvas/NextButton
await active Canvas/RevisteBut
frames 2
tap Canvas/Back
await active Canvas/WheelRoot/SpinButton
frames 2
expect active Canvas/NextButton
expect sprite Canvas/Character/Hair "Sprites/DRESSUP/L3-rock/coafura0"
screenshot wheel-again.png
tap Canvas/Home
frames 1
expect active Tranzition
await logged "Loading scene \"Menu\"" 1
await banner visible
frames 24
screenshot menu.png
press "Play"
await logged "Showing interstitial ad" 2
frames 2
close-ad
await active Canvas/WheelRoot/SpinButton
frames 2
expect logged "Loading scene \"Wheel\"" 3
expect active Canvas/NextButton
tap Canvas/NextButton
await active Canvas/RevisteBut
frames 2
expect sprite Canvas/Selector/Plate "Sprites/butoane&co/LydiaLS"
quit
SCRIPT
(cd "$out" && timeout -k 5 120 "$DRESSUP_BIN" --headless --deterministic --data-dir "$out/data" --script home.txt) \
    >"$out/home.log" 2>&1 || { cat "$out/home.log"; echo "home: failed"; exit 1; }
for shot in wheel-again menu; do test -s "$out/$shot.png" || { echo "home: no $shot.png"; exit 1; }; done
echo "home: ok ($out)"
