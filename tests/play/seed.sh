#!/usr/bin/env bash
# Every launch is a new game: launches without --seed log different seeds drawn from entropy, the character wheel
# spun with those seeds stops on different girls, and the same --seed gives identical screenshots.
set -euo pipefail
out="$DRESSUP_OUT/seed"
rm -rf "$out" && mkdir -p "$out"

# The seed a launch without --seed logs.
launch_seed() {
    local data="$out/launch-$1"
    timeout -k 5 60 "$DRESSUP_BIN" --headless --scene Sample --frames 2 --data-dir "$data" >"$data.log" 2>&1 ||
        { cat "$data.log"; echo "seed: launch $1 failed"; exit 1; }
    sed -nE 's/^I random seed ([0-9]+) \(from entropy; --seed \1 repeats its random draws\)$/\1/p' "$data/log.txt"
}

# Spins the character wheel with a seed, goes on to dress-up and saves a look: slot 9 of the look is the girl.
cat >"$out/spin.txt" <<'SCRIPT'
frames 2
tap Canvas/WheelRoot/SpinButton
wait 7
expect active Canvas/NextButton
screenshot wheel.png
tap Canvas/NextButton
# Two seconds of transition, then the scene loads.
await active Canvas/SaveLook
frames 2
# A blank outfit cannot be saved: hair 1 first.
tap Canvas/ItemMenu/Strip/Item1
frames 3
tap Canvas/Preview
frames 2
tap Canvas/SaveLook
frames 2
quit
SCRIPT
spin_girl() {
    local seed="$1" dir="$out/spin-$2"
    mkdir -p "$dir"
    (cd "$dir" && timeout -k 5 120 "$DRESSUP_BIN" --headless --deterministic --seed "$seed" --scene Wheel \
        --data-dir "$dir/data" --script "$out/spin.txt") >"$dir.log" 2>&1 || { cat "$dir.log"; echo "seed: spin $2 failed"; exit 1; }
    grep -q "^I random seed $seed (from --seed;" "$dir/data/log.txt" || { echo "seed: spin $2 did not log seed $seed"; exit 1; }
    sed -nE 's/^\{"Poze":\[\{"IDP":\[0,1,0,0,0,0,0,0,0,([0-3])\]\}\]\}$/\1/p' "$dir/data/Saves.json"
}

first=$(launch_seed 1)
second=$(launch_seed 2)
[ -n "$first" ] && [ -n "$second" ] || { echo "seed: a launch logged no entropy seed"; exit 1; }
[ "$first" != "$second" ] || { echo "seed: two launches logged the same seed $first"; exit 1; }

girls=("$(spin_girl "$first" 1)")
[[ "${girls[0]}" =~ ^[0-3]$ ]] || { echo "seed: the first spin saved no look"; exit 1; }
seeds=("$second")
for k in 3 4 5 6 7; do seeds+=("$(launch_seed "$k")"); done
different=""
for k in "${!seeds[@]}"; do
    girl=$(spin_girl "${seeds[$k]}" $((k + 2)))
    girls+=("$girl")
    [ "$girl" != "${girls[0]}" ] && { different=yes; break; }
done
[ -n "$different" ] || { echo "seed: every seed stopped on girl ${girls[0]}: ${seeds[*]}"; exit 1; }

# The first seed again: the same stop, the same picture.
again=$(spin_girl "$first" again)
[ "$again" == "${girls[0]}" ] || { echo "seed: --seed $first stopped on $again, before on ${girls[0]}"; exit 1; }
"$DRESSUP_BIN" --compare "$out/spin-1/wheel.png" "$out/spin-again/wheel.png" --tolerance 0 >/dev/null ||
    { echo "seed: the same --seed gave different screenshots"; exit 1; }
echo "seed: ok (girls ${girls[*]})"
