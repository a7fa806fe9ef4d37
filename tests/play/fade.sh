#!/usr/bin/env bash
# Scene changes fade rather than cut: the transition's picture fades in over the old screen and the new screen comes
# up from under it; a first scene shows at once, and so does the scene after an interstitial (the ad was the break).
set -euo pipefail
out="$DRESSUP_OUT/fade"
rm -rf "$out" && mkdir -p "$out/data"
printf '{"int":{"Age":20},"float":{}}' >"$out/data/Preferences.json"

play() {  # play NAME [flags...]
    local name="$1"
    shift
    (cd "$out" && timeout -k 5 120 "$DRESSUP_BIN" --headless --deterministic --data-dir "$out/data" --window 320x180 \
        --script "$out/$name.txt" "$@") >"$out/$name.log" 2>&1 || { cat "$out/$name.log"; echo "fade: $name failed"; exit 1; }
}

cat >"$out/plain.txt" <<'SCRIPT'
frames 1
expect inactive FadeIn
tap Canvas/Labels/Label1
wait 2
tap Canvas/NextButton
screenshot going-1.png
frames 12
screenshot going-full.png
await active Canvas/Doll
expect active FadeIn
screenshot coming-1.png
frames 3
expect active FadeIn
await inactive FadeIn
screenshot came.png
SCRIPT
play plain --scene Wheel --ads off
cmp() { "$DRESSUP_BIN" --compare "$out/$1.png" "$out/$2.png" --tolerance "$3" >/dev/null 2>&1; }
cmp going-1 going-full 4 && { echo "fade: the picture came at once, not fading in"; exit 1; }
cmp coming-1 came 4 && { echo "fade: the new screen came at once, not from under the picture"; exit 1; }

# After an interstitial the next screen shows at once.
cat >"$out/ad.txt" <<'SCRIPT'
frames 2
await logged "Loaded interstitial ad" 1
press "Play"
await logged "Showing interstitial ad" 1
frames 2
close-ad
await active Canvas/WheelRoot/SpinButton
frames 1
expect inactive FadeIn
SCRIPT
play ad --ads fill
echo "fade: ok"
