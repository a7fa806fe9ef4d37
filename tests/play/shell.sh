#!/usr/bin/env bash
# The shell as a player meets it: a tap toward the wheel past the click counter shows the test interstitial after
# 48 frames and the wheel loads once it is closed; without an ad the wheel loads at frame 48, and a transition that
# wants no ad at frame 12; consent withdrawn is stored and the next request is non-personalised; an underage player
# reads the underage policy and cannot touch the consent; back opens the exit panel and Yes quits with 0 and the
# preferences written; the rate panel stores "RateApp" and opens the store page (through a stand-in opener); a
# cooled-down button tapped twice clicks once.
set -euo pipefail
out="$DRESSUP_OUT/shell"
rm -rf "$out" && mkdir -p "$out/bin"

# A stand-in browser opener first in PATH: it writes its arguments, one a line, to a log.
cat >"$out/bin/xdg-open" <<'OPENER'
#!/bin/sh
for a in "$@"; do printf '%s\n' "$a"; done >> "$OPENER_LOG"
OPENER
chmod +x "$out/bin/xdg-open"
export PATH="$out/bin:$PATH"

play() {  # play NAME DATA [flags]: the script $out/NAME.txt with that data folder; status 0 expected
    local name="$1" data="$2"
    shift 2
    mkdir -p "$data"
    (cd "$out" && OPENER_LOG="$data/opened.txt" timeout -k 5 120 "$DRESSUP_BIN" --headless --deterministic \
        --data-dir "$data" --script "$out/$name.txt" "$@") >"$out/$name.log" 2>&1 ||
        { cat "$out/$name.log"; echo "shell: $name failed"; exit 1; }
}
adult() { mkdir -p "$1" && printf '{"int":{"Age":%s},"float":{}}' "${2:-20}" >"$1/Preferences.json"; }
need() {  # need FILE PATTERN WHAT
    grep -Eq -- "$2" "$1" || { echo "shell: $3"; cat "$1"; exit 1; }
}
# The line numbers of the log lines, in the order given, must rise.
in_order() {
    local file="$1" last=0 n
    shift
    for pattern in "$@"; do
        n=$(grep -n -m1 -F -- "$pattern" <(tail -n +"$((last + 1))" "$file") | cut -d: -f1) ||
            { echo "shell: \"$pattern\" not logged after line $last"; cat "$file"; exit 1; }
        last=$((last + n))
    done
}

# --- After the age gate, Play with the counter past 4: the interstitial after 48 frames, the wheel after it.
cat >"$out/interstitial.txt" <<'SCRIPT'
frames 2
choose AgeGate/AgePanel/Year "2000"
choose AgeGate/AgePanel/Month "May"
choose AgeGate/AgePanel/Day "3"
press "OK"
frames 2
await logged "Loaded interstitial ad" 1
tap Canvas/Background/PlayButton
# The age gate's OK clicked once, Play once.
expect played "Audio/click" 2 1
expect active Tranzition
frames 47
expect logged "Showing interstitial ad" 0
frames 1
expect logged "Showing interstitial ad" 1
frames 2
screenshot interstitial-shown.png
frames 30
expect logged "Loading scene" 0
close-ad
await logged "Ad closed" 1
expect logged "Loading scene" 0
frames 1
expect logged "Loading scene" 0
frames 1
expect logged "Loading scene \"Wheel\"" 1
await active Canvas/WheelRoot
expect absent Canvas/Background/PlayButton
quit
SCRIPT
play interstitial "$out/interstitial" --today 2026-03-14
in_order "$out/interstitial/log.txt" "Showing interstitial ad" "Closed interstitial ad" "Ad closed" \
    "Requesting interstitial ad..." 'Loading scene "Wheel"'
test "$(grep -c '^I Requesting interstitial ad...$' "$out/interstitial/log.txt")" -eq 2 ||
    { echo "shell: the next interstitial was not asked for after the close"; exit 1; }

# --- No ad to show: the wheel loads at frame 48. A transition that wants no ad loads at frame 12.
cat >"$out/nofill.txt" <<'SCRIPT'
frames 2
await logged "Failed to load interstitial ad" 1
tap Canvas/Background/PlayButton
frames 20
# The screenshot takes a frame of its own: 47 after the tap.
screenshot tranzition.png
frames 26
expect logged "Loading scene" 0
expect logged "No interstitial ad to show" 0
frames 1
expect logged "No interstitial ad to show" 1
expect logged "Loading scene \"Wheel\"" 1
await active Canvas/WheelRoot
quit
SCRIPT
adult "$out/nofill"
play nofill "$out/nofill" --ads nofill
cat >"$out/noad.txt" <<'SCRIPT'
frames 3
tap Canvas/Back
expect active Tranzition
frames 11
expect logged "Loading scene" 0
frames 1
expect logged "Loading scene \"Wheel\"" 1
expect logged "No interstitial ad to show" 0
expect logged "Showing interstitial ad" 0
await active Canvas/WheelRoot
quit
SCRIPT
play noad "$out/noad" --scene DressUp

# --- Consent withdrawn: "AdConsent" 0 and the next interstitial request carries npa=1.
cat >"$out/consent.txt" <<'SCRIPT'
frames 2
await logged "Loaded interstitial ad" 1
tap Canvas/Background/Buttons/ButtonSettings
frames 2
expect banner hidden
tap Canvas/Settings/Main/AdChoices
frames 2
expect value Canvas/Settings/Consent/YesConsent 1
expect value Canvas/Settings/Consent/NoConsent 0
expect interactable Canvas/Settings/Consent/Withdraw true
screenshot consent-given.png
# Tapping the choice that is on changes nothing.
tap Canvas/Settings/Consent/YesConsent
frames 1
expect value Canvas/Settings/Consent/YesConsent 1
expect value Canvas/Settings/Consent/NoConsent 0
tap Canvas/Settings/Consent/Withdraw
frames 2
screenshot consent-withdraw.png
tap Canvas/Settings/Withdraw/Confirm
frames 2
expect active Canvas/Settings/Consent
expect value Canvas/Settings/Consent/YesConsent 0
expect value Canvas/Settings/Consent/NoConsent 1
expect interactable Canvas/Settings/Consent/Withdraw false
tap Canvas/Settings/Consent/Back
frames 2
tap Canvas/Settings/Main/Close
frames 2
expect inactive Canvas/Settings
await banner visible
tap Canvas/Background/PlayButton
await logged "Showing interstitial ad" 1
frames 2
close-ad
await logged "Loading scene \"Wheel\"" 1
quit
SCRIPT
adult "$out/consent"
play consent "$out/consent"
need "$out/consent/Preferences.json" '"AdConsent":0' "consent: the withdrawal was not stored"
log="$out/consent/log.txt"
test "$(grep -c '^I Test ad request: interstitial .* max_ad_content_rating=G$' "$log")" -eq 1 ||
    { echo "shell: the first interstitial request was not personalised"; cat "$log"; exit 1; }
in_order "$log" "Ad closed" "Test ad request: interstitial ca-app-pub-3940256099942544/1033173712 child-directed false max_ad_content_rating=G npa=1"

# --- An underage player: the underage policy, and no consent control can be used.
cat >"$out/underage.txt" <<'SCRIPT'
frames 2
tap Canvas/Background/Buttons/ButtonSettings
frames 2
expect interactable Canvas/Settings/Main/AdChoices false
tap Canvas/Settings/Main/AdChoices
frames 2
expect active Canvas/Settings/Main
expect inactive Canvas/Settings/Consent
tap Canvas/Settings/Main/PolicyButton
frames 2
expect contains Canvas/Settings/Policy/Text "Because you told us you are under the age limit"
screenshot underage-policy.png
expect value Canvas/Settings/Consent/YesConsent 0
expect value Canvas/Settings/Consent/NoConsent 1
expect interactable Canvas/Settings/Consent/YesConsent false
expect interactable Canvas/Settings/Consent/NoConsent false
expect interactable Canvas/Settings/Consent/Withdraw false
quit
SCRIPT
adult "$out/underage" 10
play underage "$out/underage"
need "$out/underage/Preferences.json" '"AdConsent":0' "underage: a consent other than 0 was stored"

# --- Back opens the exit panel and hides the banner; No brings the banner back; Yes quits with 0, prefs written.
cat >"$out/exit.txt" <<'SCRIPT'
frames 2
await banner visible
key back
frames 1
expect active Canvas/Background/MenuClose/ExitPanel
expect banner hidden
screenshot exit-panel.png
tap Canvas/Background/MenuClose/ExitPanel/No
frames 1
expect inactive Canvas/Background/MenuClose/ExitPanel
expect banner visible
tap Canvas/Background/Buttons/ButtonSettings
frames 2
tap 710 390
frames 1
tap Canvas/Settings/Main/Close
frames 2
key back
frames 1
tap Canvas/Background/MenuClose/ExitPanel/Yes
frames 5
# Yes ends the game at the end of its frame: a script that gets here has failed.
expect logged "the game quit on Yes" 1
SCRIPT
adult "$out/exit"
play exit "$out/exit"
need "$out/exit/Preferences.json" '"SoundVolume":0\.[34]' "exit: the sound volume moved before quitting was not written"

# --- The rate panel stores "RateApp" 1 and opens the store page once Yes is held for the grown-up check; two
# quick taps on More games click once and open nothing (its label says how), a hold opens the developer page.
cat >"$out/rate.txt" <<'SCRIPT'
frames 2
tap Canvas/Background/Buttons/RateButton
frames 2
expect active Canvas/Rate
expect text Canvas/Rate/Question "Do you like the game?"
screenshot rate-panel.png
drag Canvas/Rate/Yes 0 0 50
frames 2
expect inactive Canvas/Rate
expect logged "Quit" 0
wait 0.5
tap Canvas/Background/Buttons/MoreGames
frames 1
tap Canvas/Background/Buttons/MoreGames
frames 8
expect played "Audio/click" 3 1
expect text Canvas/Background/Buttons/MoreGames/Label "Grown-ups: hold 2 s"
expect logged "Links leave the game only for grown-ups" 1
wait 3
expect text Canvas/Background/Buttons/MoreGames/Label "More games"
drag Canvas/Background/Buttons/MoreGames 0 0 50
frames 8
quit
SCRIPT
adult "$out/rate"
play rate "$out/rate"
# A player under the age limit is not asked for five stars: the panel speaks to a grown-up.
cat >"$out/young-rate.txt" <<'SCRIPT'
frames 2
tap Canvas/Background/Buttons/RateButton
frames 2
expect active Canvas/Rate
expect text Canvas/Rate/Question "Is a grown-up with you?"
expect text Canvas/Rate/Sub "Rating the game on the store is for grown-ups."
screenshot young-rate-panel.png
quit
SCRIPT
adult "$out/young-rate" 8
play young-rate "$out/young-rate"
need "$out/rate/Preferences.json" '"RateApp":1' "rate: RateApp 1 was not stored"
test "$(cat "$out/rate/opened.txt")" = "$(printf '%s\n' \
    'https://apps.example.com/store/apps/details?id=com.stylewheel.dressup' \
    'https://apps.example.com/store/apps/developer?id=Style+Wheel+Studio')" ||
    { echo "shell: the opened addresses are not the store page and one developer page"; cat "$out/rate/opened.txt"; exit 1; }

for shot in interstitial-shown tranzition consent-given consent-withdraw underage-policy exit-panel rate-panel; do
    test -s "$out/$shot.png" || { echo "shell: no $shot.png"; exit 1; }
done
echo "shell: ok"
