#!/usr/bin/env bash
# --deterministic keeps its promise in scenes with ads: the same ads-heavy script (the age gate, the banner, an
# interstitial, the rate panel with its dialog-free store page, the wheel and the rewarded offer) played several
# times, two runs at once beside a busy machine, writes byte-identical screenshots. Test ads, dialogs and pictures
# come from other threads; in deterministic runs they reach the game on the same frame however loaded the machine is.
set -euo pipefail
out="$DRESSUP_OUT/deterministic"
rm -rf "$out" && mkdir -p "$out/bin"

# A stand-in browser opener, so the rate panel's store page opens nothing.
printf '#!/bin/sh\nexit 0\n' >"$out/bin/xdg-open"
chmod +x "$out/bin/xdg-open"
export PATH="$out/bin:$PATH"

cat >"$out/ads.txt" <<'SCRIPT'
frames 2
screenshot 1-agegate.png
choose AgeGate/AgePanel/Year "2000"
choose AgeGate/AgePanel/Month "May"
choose AgeGate/AgePanel/Day "3"
press "OK"
frames 2
await banner visible
screenshot 2-menu-banner.png
tap Canvas/Background/Buttons/RateButton
frames 2
expect active Canvas/Rate
screenshot 3-rate-panel.png
tap Canvas/Rate/No
frames 2
await logged "Loaded interstitial ad" 1
press "Play"
await logged "Showing interstitial ad" 1
frames 2
screenshot 4-interstitial.png
close-ad
await active Canvas/WheelRoot/SpinButton
screenshot 5-wheel.png
tap Canvas/WheelRoot/SpinButton
await active Canvas/NextButton
screenshot 6-wheel-stopped.png
tap Canvas/NextButton
await active Canvas/ItemWheel/BonusSpin
tap Canvas/Tabs/Tab6
await logged "Loaded reward ad" 1
screenshot 7-offer.png
tap Canvas/ItemWheel/BonusSpin
tap Canvas/BonusAsk/Yes
frames 24
screenshot 8-rewarded.png
wait 4
close-ad
await logged "Reward granted" 1
frames 12
screenshot 9-after-reward.png
quit
SCRIPT
shots=(1-agegate 2-menu-banner 3-rate-panel 4-interstitial 5-wheel 6-wheel-stopped 7-offer 8-rewarded 9-after-reward)

play() {  # play NAME: the script into its own folder
    local dir="$out/$1"
    mkdir -p "$dir/data"
    (cd "$dir" && timeout -k 5 120 "$DRESSUP_BIN" --headless --deterministic --seed 7 --data-dir "$dir/data" \
        --script "$out/ads.txt") >"$dir.log" 2>&1 || { cat "$dir.log"; echo "deterministic: $1 failed"; exit 1; }
}

# Something else busy on the machine while the runs play, so that a wall-clock wait would land on other frames.
busy() { local end=$((SECONDS + 60)); while [ "$SECONDS" -lt "$end" ]; do :; done; }
busy & hog=$!
trap 'kill "$hog" 2>/dev/null || true' EXIT

play first
for k in 1 2 3; do
    play "a$k" & a=$!
    play "b$k" & b=$!
    wait "$a" && wait "$b" || { echo "deterministic: round $k failed"; exit 1; }
done

for shot in "${shots[@]}"; do
    [ -s "$out/first/$shot.png" ] || { echo "deterministic: $shot.png was not written"; exit 1; }
    for run in a1 b1 a2 b2 a3 b3; do
        cmp -s "$out/first/$shot.png" "$out/$run/$shot.png" || {
            "$DRESSUP_BIN" --compare "$out/first/$shot.png" "$out/$run/$shot.png" --tolerance 0 || true
            echo "deterministic: $shot.png of run $run differs from the first run's"
            exit 1
        }
    done
done
echo "deterministic: ok (${#shots[@]} screenshots, 7 runs)"
