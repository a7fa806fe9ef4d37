#!/usr/bin/env bash
# Help without reading: on a first launch a hand points at the first tap of each step (the spin, then "Dress her!";
# a tab, an item, the preview) and leaves each step once it has been done; a later launch keeps them done.
set -euo pipefail
out="$DRESSUP_OUT/hand"
rm -rf "$out" && mkdir -p "$out/data"

play() {  # play NAME [flags...]
    local name="$1"
    shift
    (cd "$out" && timeout -k 5 120 "$DRESSUP_BIN" --headless --deterministic --data-dir "$out/data" \
        --script "$out/$name.txt" "$@") >"$out/$name.log" 2>&1 || { cat "$out/$name.log"; echo "hand: $name failed"; exit 1; }
}

cat >"$out/wheel.txt" <<'SCRIPT'
frames 3
expect enabled Canvas/Hand Image true
screenshot wheel-hand.png
tap Canvas/WheelRoot/SpinButton
frames 2
expect enabled Canvas/Hand Image false
await interactable Canvas/NextButton true
frames 2
expect enabled Canvas/Hand Image true
screenshot wheel-hand-next.png
SCRIPT
play wheel --scene Wheel
grep -q '"HintSpin":1' "$out/data/Preferences.json" || { echo "hand: the spin was not kept done"; exit 1; }

cat >"$out/dressup.txt" <<'SCRIPT'
frames 3
expect enabled Canvas/Hand Image true
screenshot dressup-hand.png
tap Canvas/Tabs/Tab2
frames 2
expect enabled Canvas/Hand Image true
tap Canvas/ItemMenu/Strip/Item1
frames 8
expect enabled Canvas/Hand Image true
screenshot dressup-hand-preview.png
tap Canvas/Preview
frames 2
expect enabled Canvas/Hand Image false
expect logged "first tap done: HintPreview" 1
SCRIPT
play dressup --scene DressUp

# A later launch: the steps done stay done.
cat >"$out/again.txt" <<'SCRIPT'
frames 3
expect enabled Canvas/Hand Image false
tap Canvas/ItemMenu/Strip/Item2
frames 8
expect enabled Canvas/Hand Image false
SCRIPT
play again --scene DressUp
cat >"$out/wheel-again.txt" <<'SCRIPT'
frames 3
expect enabled Canvas/Hand Image false
SCRIPT
play wheel-again --scene Wheel
echo "hand: ok"
