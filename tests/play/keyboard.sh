#!/usr/bin/env bash
# Played with the keyboard: Tab shows a focus ring on Play, the arrows move it down to the row of small buttons and
# back, and Enter presses Play; on the dress-up screen Tab and the arrows reach a category tab and Enter opens it as
# a tap does. Enter with nothing focused presses nothing.
set -euo pipefail
out="$DRESSUP_OUT/keyboard"
rm -rf "$out" && mkdir -p "$out"
play() {  # play NAME: the script NAME.txt on its own data folder with a stored age
    mkdir -p "$out/$1"
    printf '{"int":{"Age":20},"float":{}}' >"$out/$1/Preferences.json"
    (cd "$out" && timeout -k 5 120 "$DRESSUP_BIN" --headless --deterministic --ads off --data-dir "$out/$1" \
        --script "$out/$1.txt") >"$out/$1.log" 2>&1 || { cat "$out/$1.log"; echo "keyboard: $1 failed"; exit 1; }
}
cat >"$out/menu.txt" <<'SCRIPT'
frames 2
key enter
frames 2
expect logged "Loading scene" 0
key tab
frames 1
screenshot menu-play.png
key down
frames 1
screenshot menu-down.png
key up
frames 1
key enter
await active Canvas/WheelRoot
SCRIPT
play menu
"$DRESSUP_BIN" --compare "$out/menu-play.png" "$out/menu-down.png" --tolerance 0.05 >/dev/null &&
    { echo "keyboard: the arrow did not move the ring"; exit 1; }

# The same tab pressed by keyboard and by a tap shows the same screen (but for the ring); the arrows pass the
# lock under the tab on their way, and up goes from it to its tab.
for how in keys tap; do
    {
        echo "frames 2"
        echo "scene DressUp"
        echo "await active Canvas/Doll"
        echo "frames 3"
        if [ "$how" = keys ]; then
            printf 'key tab\nframes 1\nkey right\nframes 1\nkey right\nframes 1\nkey right\nframes 1\nkey right\nframes 1\nkey up\nframes 1\n'
            echo "screenshot \"$out/dress-before.png\""
            echo "key enter"
        else
            echo "tap Canvas/Tabs/Tab2"
        fi
        echo "frames 3"
        echo "screenshot \"$out/dress-$how.png\""
    } >"$out/dress-$how.txt"
    play "dress-$how"
done
# The ring and the tab's own press animation differ a little; the other category's items a lot.
"$DRESSUP_BIN" --compare "$out/dress-before.png" "$out/dress-tap.png" --tolerance 2.0 >/dev/null &&
    { echo "keyboard: the tab shows the same screen pressed or not"; exit 1; }
"$DRESSUP_BIN" --compare "$out/dress-keys.png" "$out/dress-tap.png" --tolerance 2.0 ||
    { echo "keyboard: Enter on the focused tab did not open it as a tap does"; exit 1; }
echo "keyboard: ok ($out)"
