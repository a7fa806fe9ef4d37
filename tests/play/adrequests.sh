#!/usr/bin/env bash
# A whole play-through (menu and its settings, two interstitials, the wheel, dress-up with a bonus spin, a saved look,
# the album and the settings there, back to the wheel and into the dress-up screen again) for an adult and for an
# underage player, each with a stored age: every recorded ad request is child-directed and non-personalised exactly
# when the stored age requires it, and none comes from the older controllers, which the first scene carries: every
# request names a test unit of the current components.
set -euo pipefail
out="$DRESSUP_OUT/adrequests"
rm -rf "$out" && mkdir -p "$out"
settings="$DRESSUP_SRC/content/settings.json"

# The units as the settings name them: the older controllers' two, and the test units of the current components.
value() { sed -nE "s/^ *\"$1\": *\"([^\"]+)\".*/\1/p" "$settings"; }
older_units="$(value olderBanner) $(value olderInterstitial)"
test_units=$(sed -n '/"testAdUnits"/,/}/p' "$settings" | sed -nE 's/^ *"[a-z]+": *"([^"]+)".*/\1/p' | tr '\n' ' ')
[ "$(wc -w <<<"$older_units")" -eq 2 ] && [ "$(wc -w <<<"$test_units")" -eq 3 ] ||
    { echo "adrequests: cannot read the units from $settings"; exit 1; }

play() {
    local name="$1" age="$2" tagged="$3"
    local data="$out/$name"
    rm -rf "$data" && mkdir -p "$data"
    printf '{"int":{"Age":%s},"float":{}}' "$age" >"$data/Preferences.json"
    cat >"$out/$name.txt" <<SCRIPT
frames 2
await logged "AdMob initialized" 1
await banner visible
await logged "Loaded interstitial ad" 1
tap Canvas/Background/Buttons/ButtonSettings
frames 2
expect active Canvas/Settings
tap Canvas/Settings/Main/Close
frames 2
expect inactive Canvas/Settings
# The menu's buttons cool down for a moment after a tap.
wait 0.5
press "Play"
await logged "Showing interstitial ad" 1
frames 2
close-ad
await active Canvas/WheelRoot/SpinButton
tap Canvas/WheelRoot/SpinButton
await active Canvas/NextButton
tap Canvas/NextButton
await active Canvas/ItemWheel/BonusSpin
tap Canvas/ItemMenu/Strip/Item2
frames 2
tap Canvas/Preview
frames 2
await logged "Loaded reward ad" 1
tap Canvas/ItemWheel/BonusSpin
tap Canvas/BonusAsk/Yes
wait 5.5
close-ad
wait 7
tap Canvas/Preview
frames 2
tap Canvas/SaveLook
frames 2
await dialog "Look Saved!" "Your style has been saved to My Looks."
frames 1
press "Ok"
frames 2
tap Canvas/RevisteBut
frames 2
expect active Canvas/AlbumPanel
tap Canvas/AlbumPanel/Close
frames 2
expect inactive Canvas/AlbumPanel
wait 0.5
tap Canvas/ButtonSettings
frames 2
expect active Canvas/Settings
tap Canvas/Settings/Main/Close
frames 2
expect inactive Canvas/Settings
wait 0.5
tap Canvas/Back
await active Canvas/WheelRoot/SpinButton
frames 2
# Back on the wheel "Dress her!" is offered at once, and waits while the wheel spins.
expect active Canvas/NextButton
tap Canvas/WheelRoot/SpinButton
expect interactable Canvas/NextButton false
await interactable Canvas/NextButton true
tap Canvas/NextButton
# The presses since Play raised the click counter past 4 again.
await logged "Showing interstitial ad" 2
frames 2
close-ad
await active Canvas/ItemWheel/BonusSpin
frames 24
expect logged "Reward granted" 1
expect requests child-directed $tagged
expect requests npa $tagged
SCRIPT
    (cd "$out" && timeout -k 5 180 "$DRESSUP_BIN" --headless --deterministic --seed 18 --data-dir "$data" \
        --script "$out/$name.txt") >"$out/$name.log" 2>&1 || { cat "$out/$name.log"; echo "adrequests: $name failed"; exit 1; }
    local log="$data/log.txt"
    local n
    n=$(grep -c '^I Test ad request: ' "$log" || true)
    [ "$n" -ge 4 ] || { echo "adrequests: $name recorded only $n requests"; exit 1; }
    for format in banner interstitial rewarded; do
        grep -q "^I Test ad request: $format " "$log" || { echo "adrequests: $name: no $format request"; exit 1; }
    done
    for u in $older_units; do
        if grep -q "^I Test ad request: [a-z]* $u " "$log"; then echo "adrequests: $name: a request of the older unit $u"; exit 1; fi
    done
    while read -r line; do
        local u=${line#I Test ad request: }
        u=${u#* }
        u=${u%% *}
        [[ " $test_units " == *" $u "* ]] || { echo "adrequests: $name: a request for $u: $line"; exit 1; }
        [[ "$line" == *" child-directed $tagged "* ]] || { echo "adrequests: $name: $line"; exit 1; }
    done < <(grep '^I Test ad request: ' "$log")
}

play adult 20 false
play underage 9 true
echo "adrequests: ok"
