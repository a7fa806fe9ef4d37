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

# After an interstitial the next screen shows at once, and the frames it takes to load show no logo.
cat >"$out/ad.txt" <<'SCRIPT'
frames 2
await logged "Loaded interstitial ad" 1
press "Play"
frames 24
screenshot logo.png
await logged "Showing interstitial ad" 1
frames 2
close-ad
screenshot after-ad.png
await active Canvas/WheelRoot/SpinButton
frames 1
expect inactive FadeIn
SCRIPT
play ad --ads fill
# Only the emblem in the middle differs (the banner is under the same strip in both).
read -r differing box < <("$DRESSUP_BIN" --compare "$out/logo.png" "$out/after-ad.png" --tolerance 255 | sed -n 's/^\([0-9]*\) pixels differ,* *\(within \)*/\1 /p')
[ "${differing:-0}" -gt 0 ] || { echo "fade: the logo shows after the ad"; exit 1; }
read -r x0 y0 x1 y1 <<<"$box"
[ "$x0" -ge 120 ] && [ "$x1" -le 200 ] && [ "$y0" -ge 50 ] && [ "$y1" -le 130 ] ||
    { echo "fade: after the ad the screen differs outside the emblem ($box)"; exit 1; }
echo "fade: ok"
