#!/usr/bin/env bash
# The road from the wheel to the dress-up screen and back: a seeded spin picks a girl, she is dressed from the
# grid and the item wheel, the roster is saved, and a fresh start of the wheel shows her outfit and the reset button.
set -euo pipefail
out="$DRESSUP_OUT/wheel"
rm -rf "$out" && mkdir -p "$out"
data="$out/data"

play() {
    local script="$1"
    timeout -k 5 120 "$DRESSUP_BIN" --headless --deterministic --seed 18 --scene Wheel --data-dir "$data" \
        --script "$script" >"$script.log" 2>&1 || { cat "$script.log"; echo "wheel: $script failed"; exit 1; }
}

# Seed 18 stops the disc in the school sector: Amelia, girl 0, whose item pictures are the school ones.
cat >"$out/spin-and-dress.txt" <<SCRIPT
frames 2
expect inactive Canvas/NextButton
expect inactive Canvas/ButtonReset
expect active Canvas/WheelRoot/Hint
tap Canvas/WheelRoot/SpinButton
wait 1.5
screenshot "$out/wheel-spinning.png"
wait 6
screenshot "$out/wheel-rest.png"
expect active Canvas/NextButton
expect inactive Canvas/WheelRoot/Hint
expect inactive Canvas/ButtonReset
tap Canvas/NextButton
# Two seconds of transition, then the scene loads.
await active Canvas/Doll
frames 2
expect sprite Canvas/ItemMenu/Strip/Item3 "Sprites/PREZENTARE ELEMENTE/L1-Btn-School/B-L1-coafura3"
tap Canvas/ItemMenu/Strip/Item3
frames 2
tap Canvas/Preview
frames 2
expect sprite Canvas/Doll/Hair "Sprites/DRESSUP/L1-school/E-L1-coafura3"
tap Canvas/Tabs/Tab2
frames 2
tap Canvas/ItemWheel/SpinButton
frames 2
expect active Canvas/Blocker
wait 7
expect inactive Canvas/Blocker
expect inactive Canvas/ItemWheel/Hint
expect active Canvas/Preview/Item
tap Canvas/Preview
frames 2
expect enabled Canvas/Doll/Lower Image true
wait 3
screenshot "$out/dressed.png"
tap Canvas/SaveGirls
frames 2
quit
SCRIPT
play "$out/spin-and-dress.txt"

for shot in wheel-spinning wheel-rest dressed; do test -s "$out/$shot.png" || { echo "wheel: no $shot.png"; exit 1; }; done
"$DRESSUP_BIN" --compare "$out/wheel-spinning.png" "$out/wheel-rest.png" --tolerance 0 >/dev/null 2>&1 &&
    { echo "wheel: the disc did not move between the two shots"; exit 1; }

# Girl 0 wears hair 3 and the dress the item wheel chose; the other three are blank.
saved="$data/SavesCharacter.json"
grep -Eq '^\{"Poze":\[\{"IDP":\[0,3,[1-9][0-9]*,0,0,0,0,0,0,0\]\}(,\{"IDP":\[0,0,0,0,0,0,0,0,0,0\]\}){3}\]\}$' "$saved" ||
    { echo "wheel: unexpected roster file: $(cat "$saved")"; exit 1; }

cat >"$out/restart.txt" <<SCRIPT
frames 2
expect active Canvas/ButtonReset
expect sprite Canvas/Character/Hair "Sprites/DRESSUP/L1-school/E-L1-coafura3"
expect enabled Canvas/Character/Lower Image true
screenshot "$out/restored.png"
tap Canvas/Labels/Label2
wait 2
expect inactive Canvas/ButtonReset
expect sprite Canvas/Character/Hair "Sprites/DRESSUP/L3-rock/coafura0"
tap Canvas/Labels/Label0
wait 2
expect active Canvas/ButtonReset
tap Canvas/ButtonReset
frames 2
tap Canvas/ResetAsk/Yes
frames 2
expect inactive Canvas/ButtonReset
expect sprite Canvas/Character/Hair "Sprites/DRESSUP/L1-school/coafura0"
quit
SCRIPT
play "$out/restart.txt"

# The reset was saved: the next start finds Amelia blank again.
grep -Eq '^\{"Poze":\[(\{"IDP":\[0,0,0,0,0,0,0,0,0,0\]\},){3}\{"IDP":\[0,0,0,0,0,0,0,0,0,0\]\}\]\}$' "$saved" ||
    { echo "wheel: reset not saved: $(cat "$saved")"; exit 1; }
cat >"$out/after-reset.txt" <<SCRIPT
frames 2
expect inactive Canvas/ButtonReset
expect sprite Canvas/Character/Hair "Sprites/DRESSUP/L1-school/coafura0"
quit
SCRIPT
play "$out/after-reset.txt"
echo "wheel: ok"
