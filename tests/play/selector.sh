#!/usr/bin/env bash
# The name-plate arrows step through the four girls both ways and never reach a fifth plate; on every plate the
# doll, the item grid and the preview serve the girl it names.
set -euo pipefail
out="$DRESSUP_OUT/selector"
rm -rf "$out" && mkdir -p "$out"

names=(Amelia Elle Lydia Mia)
styles=(L1-school L2-classy L3-rock L4-retro)
buttons=(L1-Btn-School L2-Btn-Classy L3-Btn-Rock L4-Btn-Retro)

# On girl g: hair g+1 from the grid goes on her, in her own style.
dress() {
    local g=$1 n=$(($1 + 1)) p=${styles[$1]%%-*}
    cat <<SCRIPT
expect sprite Canvas/Selector/Plate "Sprites/butoane&co/${names[$g]}LS"
expect sprite Canvas/ItemMenu/Strip/Item$n "Sprites/PREZENTARE ELEMENTE/${buttons[$g]}/B-$p-coafura$n"
tap Canvas/ItemMenu/Strip/Item$n
frames 3
expect sprite Canvas/Preview/Item "Sprites/PREZENTARE ELEMENTE/${buttons[$g]}/B-$p-coafura$n"
tap Canvas/Preview
frames 2
expect sprite Canvas/Doll/Hair "Sprites/DRESSUP/${styles[$g]}/E-$p-coafura$n"
SCRIPT
}

{
    echo "frames 3"
    dress 0
    # Forward round: Elle, Lydia, Mia, then Amelia again (once "Violet", with nothing answering).
    for g in 1 2 3; do
        echo "tap Canvas/Selector/NextGirl"
        echo "frames 2"
        dress "$g"
        echo "screenshot \"$out/plate-$g.png\""
    done
    echo "tap Canvas/Selector/NextGirl"
    echo "frames 2"
    echo "expect sprite Canvas/Selector/Plate \"Sprites/butoane&co/AmeliaLS\""
    echo "expect sprite Canvas/Doll/Hair \"Sprites/DRESSUP/L1-school/E-L1-coafura1\""
    # Backward from Amelia: Mia (once "Violet"), Lydia, Elle, Amelia.
    for g in 3 2 1 0; do
        echo "tap Canvas/Selector/PrevGirl"
        echo "frames 2"
        echo "expect sprite Canvas/Selector/Plate \"Sprites/butoane&co/${names[$g]}LS\""
        echo "expect sprite Canvas/Doll/Hair \"Sprites/DRESSUP/${styles[$g]}/E-${styles[$g]%%-*}-coafura$((g + 1))\""
    done
    echo "tap Canvas/SaveGirls"
    echo "frames 2"
} >"$out/round.txt"

(cd "$out" && timeout -k 5 120 "$DRESSUP_BIN" --headless --deterministic --scene DressUp --data-dir "$out/data" \
    --script "$out/round.txt") >"$out/round.log" 2>&1 || { cat "$out/round.log"; echo "selector: the round failed"; exit 1; }

# Each girl kept the hair she was given.
want='{"Poze":[{"IDP":[0,1,0,0,0,0,0,0,0,0]},{"IDP":[0,2,0,0,0,0,0,0,0,0]},{"IDP":[0,3,0,0,0,0,0,0,0,0]},{"IDP":[0,4,0,0,0,0,0,0,0,0]}]}'
have=$(cat "$out/data/SavesCharacter.json")
[ "$have" == "$want" ] || { echo "selector: the roster holds $have, expected $want"; exit 1; }
if grep -q "no roster record\|VioletLS" "$out/data/log.txt"; then
    echo "selector: a fifth girl was reached:"; cat "$out/data/log.txt"; exit 1
fi
echo "selector: ok"
