#!/usr/bin/env bash
# The desktop ads road: with --ads fail both ads fail, wait their retry time (6 seconds, 144 frames at 24 frames a
# second) and ask again; with --ads fill an interstitial shown from a scene button covers the screen as a labelled
# test ad, its close button ends it, and the next one is requested two frames later.
set -euo pipefail
out="$DRESSUP_OUT/ads"
rm -rf "$out" && mkdir -p "$out"

play() {
    local name="$1" data="$2"
    shift 2
    mkdir -p "$data"
    test -e "$data/Preferences.json" || printf '{"int":{"Age":20},"float":{}}' >"$data/Preferences.json"
    (cd "$out" && timeout -k 5 120 "$DRESSUP_BIN" --headless --deterministic --data-dir "$data" \
        --script "$out/$name.txt" "$@") >"$out/$name.log" 2>&1 || { cat "$out/$name.log"; echo "ads: $name failed"; exit 1; }
}

# --- Failing loads: the stored age skips the gate, so the ads are requested in the first frame.
cat >"$out/fail.txt" <<'SCRIPT'
frames 1
expect logged "Requesting banner ad..." 1
await logged "Timing out banner..." 1
expect logged "Failed to load banner ad: Network error (test ads are set to fail)" 1
frames 143
expect logged "Finish timeout for banner" 0
expect logged "Requesting banner ad..." 1
frames 2
expect logged "Finish timeout for banner" 1
expect logged "Requesting banner ad..." 2
expect banner hidden
screenshot fail.png
quit
SCRIPT
play fail "$out/fail" --ads fail
# The interstitial's failure may come in another frame than the banner's: its own run counts from it.
cat >"$out/fail-interstitial.txt" <<'SCRIPT'
frames 1
expect logged "Requesting interstitial ad..." 1
await logged "Timing out interstitial ad..." 1
expect logged "Failed to load interstitial ad (Network error (test ads are set to fail))" 1
frames 143
expect logged "Finish timeout for interstitial ad" 0
expect logged "Requesting interstitial ad..." 1
frames 2
expect logged "Finish timeout for interstitial ad" 1
expect logged "Requesting interstitial ad..." 2
quit
SCRIPT
play fail-interstitial "$out/fail" --ads fail
test "$(grep -c '^I Test ad request: banner' "$out/fail/log.txt")" -ge 2 || { echo "ads: no second banner request recorded"; exit 1; }

# --- A scene of the pack shows the interstitial from a button.
mkdir -p "$out/pack/scenes"
cat >"$out/pack/scenes/AdsLab.json" <<'SCENE'
{ "objects": [
  { "name": "Managers", "components": [
      { "type": "GeneralManager" },
      { "type": "AdMob", "dontDestroyOnLoad": true, "initializeOnStart": true,
        "banner": "Managers:AdBanner", "interstital": "Managers:AdInterstitial" },
      { "type": "AdBanner", "blackTex": "Sprites/UI/banner-backdrop" },
      { "type": "AdInterstitial" } ] },
  { "name": "Canvas", "position": [640, 360], "size": [1280, 720],
    "components": [ { "type": "Image", "sprite": "Sprites/Backgrounds/bg-menu", "hitTarget": false } ],
    "children": [
      { "name": "ShowAd", "size": [300, 90], "components": [
          { "type": "Image", "sprite": "Sprites/UI/btn-wide" },
          { "type": "Button", "onClick": [ { "target": "Managers", "component": "AdInterstitial", "op": "Show" } ] } ],
        "children": [ { "name": "Label", "size": [280, 70],
          "components": [ { "type": "Text", "text": "Show ad", "fontSize": 36, "alignment": "Center" } ] } ] } ] } ] }
SCENE
cat >"$out/show.txt" <<'SCRIPT'
frames 1
await logged "Loaded interstitial ad" 1
# Nobody asked to show the banner here (the age gate does in the game), so it loads hidden.
expect banner hidden
press "Show ad"
frames 2
expect logged "Showing interstitial ad" 1
await logged "Showing interstitial ad" 1
frames 2
screenshot interstitial.png
close-ad
await logged "Closed interstitial ad" 1
# The frame step sees the close, and the next ad is asked for two frames later.
await logged "Ad closed" 1
expect logged "Requesting interstitial ad..." 1
frames 1
expect logged "Requesting interstitial ad..." 1
frames 1
expect logged "Requesting interstitial ad..." 2
screenshot closed.png
quit
SCRIPT
play show "$out/show" --ads fill --content "$out/pack" --scene AdsLab
echo "ads: ok"
