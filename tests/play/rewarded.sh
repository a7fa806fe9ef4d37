#!/usr/bin/env bash
# The rewarded ad offered as a bonus spin of the item wheel. The bonus button asks first ("Watch a short ad for a bonus
# spin?"): No shows nothing. With --ads fill its Yes shows the labelled rewarded test ad; its countdown runs in frame time, and once the reward is earned and the ad closed the
# item wheel spins its bonus disc for free two frames after the frame step saw the reward, and the girl wears the picked
# item, one of the rarer 9 to 12. With
# --ads nofill the rewarded ad's failure and retry lines are logged and a tap leaves the button unusable for the
# retry time.
set -euo pipefail
out="$DRESSUP_OUT/rewarded"
rm -rf "$out" && mkdir -p "$out"

play() {
    local name="$1"
    shift
    local data="$out/$name"
    rm -rf "$data" && mkdir -p "$data"
    printf '{"int":{"Age":20},"float":{}}' >"$data/Preferences.json"
    (cd "$out" && timeout -k 5 120 "$DRESSUP_BIN" --headless --deterministic --seed 18 --data-dir "$data" \
        --script "$out/$name.txt" "$@") >"$out/$name.log" 2>&1 || { cat "$out/$name.log"; echo "rewarded: $name failed"; exit 1; }
}

# From the menu (the stored age starts the ads at once) over the wheel to the dress-up screen, shoes on show. Play
# raises the click counter past 4: with ads that fill, the interstitial comes first.
to_dressup() {
    echo 'frames 2'
    echo 'await logged "AdMob initialized" 1'
    if [ "$1" == fill ]; then
        printf '%s\n' 'await logged "Loaded interstitial ad" 1' 'press "Play"' 'await logged "Showing interstitial ad" 1' \
            'frames 2' 'close-ad'
    else
        echo 'press "Play"'
    fi
    cat <<'SCRIPT'
await active Canvas/WheelRoot/SpinButton
tap Canvas/WheelRoot/SpinButton
await active Canvas/NextButton
tap Canvas/NextButton
await active Canvas/ItemWheel/BonusSpin
tap Canvas/Tabs/Tab6
frames 2
SCRIPT
}

{
    to_dressup fill
    cat <<'SCRIPT'
# The bonus button asked for the rewarded ad when the screen came up.
await logged "Loaded reward ad" 1
expect logged "Requesting reward ad..." 1
expect interactable Canvas/ItemWheel/BonusSpin true
screenshot offer.png
tap Canvas/ItemWheel/BonusSpin
expect active Canvas/BonusAsk
expect text Canvas/BonusAsk/Question "Watch a short ad for a bonus spin?"
screenshot asks.png
tap Canvas/BonusAsk/No
frames 2
expect inactive Canvas/BonusAsk
expect interactable Canvas/ItemWheel/BonusSpin true
expect logged "Reward granted" 0
tap Canvas/ItemWheel/BonusSpin
expect active Canvas/BonusAsk
tap Canvas/BonusAsk/Yes
expect interactable Canvas/ItemWheel/BonusSpin false
frames 24
screenshot countdown.png
# Five seconds of frame time from the show: no close before the reward.
wait 3.5
screenshot still-counting.png
wait 0.5
screenshot earned.png
close-ad
# The close brings the reward and then the close; the frame step of that frame saw both and asked for the next ad.
expect logged "Reward earned" 1
expect logged "Reward ad closed" 1
expect logged "Requesting reward ad..." 2
expect logged "Reward granted" 0
expect inactive Canvas/Blocker
frames 1
expect inactive Canvas/Blocker
frames 1
# Two frames later: the free spin, the blocker up while the disc turns.
expect logged "Reward granted" 1
expect active Canvas/Blocker
expect interactable Canvas/ItemWheel/BonusSpin true
frames 12
screenshot spinning.png
wait 7
expect inactive Canvas/Blocker
expect active Canvas/Preview/Item
expect logged "the bonus spin picked item" 1
screenshot bonus-picked.png
tap Canvas/Preview
frames 2
tap Canvas/SaveGirls
frames 2
wait 2
screenshot worn.png
# An adult's requests: not child-directed, personalised (the stored consent is the default).
expect requests child-directed false
expect requests npa false
SCRIPT
} >"$out/fill.txt"
play fill --ads fill

for shot in offer asks countdown still-counting earned spinning worn; do
    test -s "$out/$shot.png" || { echo "rewarded: no $shot.png"; exit 1; }
done
# The same frames in two runs: the countdown and the spin follow frame time. The disc a frame further on differs by
# about 1.0; what may differ is the blink and sparkle, which count from the start of the run, and the loads
# awaited before the offer take as many frames as the machine needs (about 0.04).
cp "$out/spinning.png" "$out/spinning-first.png"
play fill --ads fill
"$DRESSUP_BIN" --compare "$out/spinning-first.png" "$out/spinning.png" --tolerance 0.3 >/dev/null ||
    { echo "rewarded: two runs drew the spin differently"; exit 1; }

roster=$(cat "$out/fill/SavesCharacter.json")
shoes=$(sed -E 's/^\{"Poze":\[\{"IDP":\[0,0,0,0,0,0,([0-9]+),0,0,0\]\}.*$/\1/' <<<"$roster")
# The bonus spin gives one of the rarer items the free wheel never gives.
[[ "$shoes" =~ ^(9|1[0-2])$ ]] || { echo "rewarded: the bonus spin put on no rarer shoes: $roster"; exit 1; }

{
    to_dressup nofill
    cat <<'SCRIPT'
await logged "Timing out reward ad..." 1
expect logged "Failed to load reward ad:No fill" 1
expect logged "Loaded reward ad" 0
expect interactable Canvas/ItemWheel/BonusSpin true
tap Canvas/ItemWheel/BonusSpin
expect active Canvas/BonusAsk
tap Canvas/BonusAsk/Yes
expect logged "Still on timeout..." 1
expect logged "No reward ad to show: the offer waits 6 seconds" 1
expect interactable Canvas/ItemWheel/BonusSpin false
expect inactive Canvas/Blocker
screenshot unusable.png
# 144 frames of the retry time (6 seconds at 24 frames a second) from the tap's frame; the screenshot took one.
frames 142
expect interactable Canvas/ItemWheel/BonusSpin false
frames 1
expect interactable Canvas/ItemWheel/BonusSpin true
expect inactive Canvas/Blocker
expect logged "Reward granted" 0
SCRIPT
} >"$out/nofill.txt"
play nofill --ads nofill
grep -q "Finish timeout for reward ad" "$out/nofill/log.txt" || { echo "rewarded: no retry of the rewarded ad"; exit 1; }
echo "rewarded: ok (shoes $shoes)"
