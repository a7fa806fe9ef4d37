#!/usr/bin/env bash
# No dead ends and no surprises on the wheel: nobody is offered before a girl is chosen; a name tapped during a spin
# is ignored and "Dress her!" waits for rest; the hint comes back after a while without a spin; coming back from the dress-up screen offers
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
# A name tapped while the wheel spins is ignored: the girl is the one the wheel stops at.
tap Canvas/WheelRoot/SpinButton
frames 4
tap Canvas/Labels/Label0
await active Canvas/NextButton
await interactable Canvas/NextButton true
expect sprite Canvas/Character/Hair "Sprites/DRESSUP/L4-retro/coafura0"
expect logged "character 0 not chosen: the wheel is spinning" 1
expect inactive Canvas/WheelRoot/Hint
# The hint comes back after a while without a spin.
wait 21
expect active Canvas/WheelRoot/Hint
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
# The taps so far raised the click counter: the transition shows an interstitial on its way.
await logged "Showing interstitial ad" 2
frames 2
close-ad
await logged "Loading scene \"Menu\"" 1
await banner visible
frames 24
screenshot menu.png
press "Play"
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
