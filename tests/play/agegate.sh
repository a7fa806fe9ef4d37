#!/usr/bin/env bash
# The start-up road on a fresh data folder: the age panel asks once, its answer is stored with the ads switches and
# the consent, the ads manager initialises and the test banner comes up at the bottom; a second launch asks nothing.
# Cancel makes the requests child-directed and non-personalised; incomplete dates give their notices; a birthday
# on 29 February counts on 28 February; the click of Cancel is heard whole.
set -euo pipefail
out="$DRESSUP_OUT/agegate"
rm -rf "$out" && mkdir -p "$out"

play() {
    local name="$1" data="$2"
    shift 2
    (cd "$out" && timeout -k 5 120 "$DRESSUP_BIN" --headless --deterministic --data-dir "$data" \
        --script "$out/$name.txt" "$@") >"$out/$name.log" 2>&1 || { cat "$out/$name.log"; echo "agegate: $name failed"; exit 1; }
}
prefs() { cat "$1/Preferences.json"; }
need() {  # need FILE PATTERN WHAT
    grep -Eq -- "$2" "$1" || { echo "agegate: $3"; cat "$1"; exit 1; }
}

# --- An adult's first launch, on 14 March 2026: born 14 March 2006 is 20 today.
cat >"$out/adult.txt" <<SCRIPT
frames 2
expect active AgeGate/AgePanel
expect banner hidden
expect logged "Requesting banner ad..." 0
expect options AgeGate/AgePanel/Year 101
expect option AgeGate/AgePanel/Year 0 "Year"
expect option AgeGate/AgePanel/Year 1 "2026"
expect option AgeGate/AgePanel/Year 100 "1927"
expect options AgeGate/AgePanel/Month 13
expect option AgeGate/AgePanel/Month 1 "January"
expect option AgeGate/AgePanel/Month 2 "February"
expect option AgeGate/AgePanel/Month 12 "December"
expect options AgeGate/AgePanel/Day 32
screenshot "$out/adult-gate.png"
# The back key is ignored while the gate asks.
key back
frames 2
expect inactive Canvas/Background/MenuClose/ExitPanel
expect active AgeGate/AgePanel
tap AgeGate/AgePanel/Year
frames 1
screenshot "$out/adult-years.png"
tap AgeGate/AgePanel/Year
frames 1
choose AgeGate/AgePanel/Year "2006"
choose AgeGate/AgePanel/Month "March"
expect options AgeGate/AgePanel/Day 32
choose AgeGate/AgePanel/Day "14"
expect text AgeGate/AgePanel/Day "14"
press "OK"
frames 2
expect absent AgeGate
expect logged "AdMob initializing..." 1
expect logged "Internet Reachability: " 1
expect logged "AdsOn: True" 1
expect logged "AdMob initialized" 1
expect logged "Requesting banner ad..." 1
expect logged "Requesting interstitial ad..." 1
await banner visible
await logged "Loaded interstitial ad" 1
expect logged "Loaded banner ad" 1
wait 1
screenshot "$out/adult-banner.png"
# Afterwards the back key opens the exit panel's place and hides the banner.
key back
frames 2
expect active Canvas/Background/MenuClose/ExitPanel
expect banner hidden
screenshot "$out/adult-exit.png"
press "No"
frames 2
expect inactive Canvas/Background/MenuClose/ExitPanel
focus gained
frames 1
expect banner visible
focus lost
frames 1
expect banner hidden
screenshot "$out/adult-nofocus.png"
focus gained
frames 1
expect banner visible
quit
SCRIPT
play adult "$out/adult" --today 2026-03-14
need "$out/adult/Preferences.json" '"Age":20' "adult: Age 20 not stored"
need "$out/adult/Preferences.json" '"AdsOn":1' "adult: AdsOn 1 not stored"
need "$out/adult/Preferences.json" '"AdConsent":1' "adult: AdConsent 1 not stored"
log="$out/adult/log.txt"
need "$log" '^I AdMob initializing\.\.\.$' "adult: no initialisation line"
need "$log" '^I Internet Reachability: (True|False)$' "adult: no reachability line"
need "$log" '^I Test ad request: banner ca-app-pub-3940256099942544/6300978111 child-directed false max_ad_content_rating=G$' \
    "adult: the banner request is not the adult's"
need "$log" '^I Test ad request: interstitial ca-app-pub-3940256099942544/1033173712 child-directed false max_ad_content_rating=G$' \
    "adult: the interstitial request is not the adult's"

# --- The second launch with the same folder never shows the panel; the banner comes up by itself.
cat >"$out/again.txt" <<SCRIPT
frames 1
expect absent AgeGate
expect logged "AdMob initializing..." 1
await banner visible
screenshot "$out/again-banner.png"
quit
SCRIPT
play again "$out/adult" --today 2026-03-14
test "$(grep -c '^I Test ad request: banner' "$log")" -eq 2 || { echo "agegate: second launch did not request one banner"; exit 1; }

# --- Cancel: age 0, no consent, and every later request is child-directed and non-personalised.
cat >"$out/cancel.txt" <<SCRIPT
frames 2
press "Cancel"
frames 2
expect absent AgeGate
await banner visible
quit
SCRIPT
play cancel "$out/cancel" --today 2026-03-14
need "$out/cancel/Preferences.json" '"Age":0' "cancel: Age 0 not stored"
need "$out/cancel/Preferences.json" '"AdConsent":0' "cancel: AdConsent 0 not stored"
need "$out/cancel/log.txt" '^I Test ad request: banner .* child-directed true max_ad_content_rating=G npa=1$' \
    "cancel: the banner request is not child-directed and non-personalised"
need "$out/cancel/log.txt" '^I Test ad request: interstitial .* child-directed true max_ad_content_rating=G npa=1$' \
    "cancel: the interstitial request is not child-directed and non-personalised"
if grep -q 'child-directed false' "$out/cancel/log.txt"; then echo "cancel: a request was not child-directed"; exit 1; fi

# --- Incomplete dates give their notices; 29 February 2012 is 13 on 28 February 2025.
cat >"$out/dates.txt" <<SCRIPT
frames 2
press "OK"
frames 2
expect inactive AgeGate/AgePanel
expect active AgeGate/Notice
expect text AgeGate/Notice/Message "Select a year, month and day"
screenshot "$out/dates-notice.png"
press "Try again"
frames 2
expect active AgeGate/AgePanel
choose AgeGate/AgePanel/Year "2012"
choose AgeGate/AgePanel/Day "5"
press "OK"
frames 2
expect text AgeGate/Notice/Message "Select a month"
press "Try again"
frames 2
choose AgeGate/AgePanel/Month "February"
expect text AgeGate/AgePanel/Day "Day"
expect options AgeGate/AgePanel/Day 30
press "OK"
frames 2
expect text AgeGate/Notice/Message "Select a day"
press "Try again"
frames 2
choose AgeGate/AgePanel/Year "Year"
press "OK"
frames 2
expect text AgeGate/Notice/Message "Select a year and day"
press "Try again"
frames 2
expect logged "Requesting banner ad..." 0
choose AgeGate/AgePanel/Year "2012"
choose AgeGate/AgePanel/Day "29"
press "OK"
frames 2
expect absent AgeGate
expect logged "Requesting banner ad..." 1
quit
SCRIPT
play dates "$out/dates" --today 2025-02-28
need "$out/dates/Preferences.json" '"Age":13' "dates: 29 February 2012 is not 13 on 28 February 2025"
need "$out/dates/Preferences.json" '"AdConsent":1' "dates: a 13-year-old lost the consent"
need "$out/dates/log.txt" '^I Test ad request: banner .* child-directed false max_ad_content_rating=G$' \
    "dates: a 13-year-old's request is child-directed"

# The click of Cancel (and OK), which takes the gate away in the frame of the tap, is heard whole: the samples played
# into SDL's disk audio driver, with the music at 0, span the click's 0.06 s (44100 Hz, two channels: 5292 samples).
mkdir -p "$out/click"
printf '{"int":{},"float":{"MusicVolume":0}}' >"$out/click/Preferences.json"
printf 'frames 3\nawait active AgeGate/AgePanel/Cancel\ntap AgeGate/AgePanel/Cancel\nwait 1\n' >"$out/click.txt"
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$out/click/audio.raw" timeout -k 5 60 "$DRESSUP_BIN" --headless \
    --script "$out/click.txt" --data-dir "$out/click" >"$out/click.log" 2>&1 || { cat "$out/click.log"; echo "agegate: click failed"; exit 1; }
heard=$(od -An -t d2 -v -w2 "$out/click/audio.raw" | awk '$1 != 0 {if (!first) first = NR; end = NR} END {print first ? end - first + 1 : 0}')
[ "$heard" -ge 5200 ] || { echo "agegate: the click of Cancel was cut after $heard samples"; exit 1; }

for shot in adult-gate adult-years adult-banner adult-exit adult-nofocus again-banner dates-notice; do
    test -s "$out/$shot.png" || { echo "agegate: no $shot.png"; exit 1; }
done
echo "agegate: ok"
