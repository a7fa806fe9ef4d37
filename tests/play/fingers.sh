#!/usr/bin/env bash
# Targets for small fingers: the words under or beside a button press it, the words of a consent row tick its box,
# the whole item wheel spins when tapped, and the hundred years of the age gate sit in rows a finger can hit.
set -euo pipefail
out="$DRESSUP_OUT/fingers"
rm -rf "$out" && mkdir -p "$out"

play() {  # play NAME [flags...]
    local name="$1"
    shift
    (cd "$out" && timeout -k 5 120 "$DRESSUP_BIN" --headless --deterministic --today 2026-03-14 --data-dir "$out/data-$name" \
        --script "$out/$name.txt" "$@") >"$out/$name.log" 2>&1 || { cat "$out/$name.log"; echo "fingers: $name failed"; exit 1; }
}

# The year list: a tap on a row's middle chooses it; "Settings" under its button opens the settings; the words of
# the second consent row tick the second box.
cat >"$out/menu.txt" <<'SCRIPT'
frames 2
choose AgeGate/AgePanel/Year "2006"
expect value AgeGate/AgePanel/Year 21
choose AgeGate/AgePanel/Month "March"
choose AgeGate/AgePanel/Day "14"
tap AgeGate/AgePanel/Ok
wait 1
tap Canvas/Background/Buttons/ButtonSettings/Label
frames 2
expect active Canvas/Settings/Main
tap Canvas/Settings/Main/AdChoices
frames 2
expect value Canvas/Settings/Consent/NoConsent 0
tap Canvas/Settings/Consent/NoConsentLabel
frames 2
expect value Canvas/Settings/Consent/NoConsent 1
expect value Canvas/Settings/Consent/YesConsent 0
tap Canvas/Settings/Consent/YesConsentLabel
frames 2
expect value Canvas/Settings/Consent/YesConsent 1
SCRIPT
play menu

# On the dress-up screen: "More items" turns the page, the disc's rim spins the item wheel, so does its hint once
# the wheel stops, and "Save look" and "Album" press their buttons.
cat >"$out/dressup.txt" <<'SCRIPT'
frames 3
expect interactable Canvas/ItemMenu/Prev false
tap Canvas/ItemMenu/Label
wait 1
expect interactable Canvas/ItemMenu/Prev true
tap 1238 165
frames 2
expect active Canvas/Blocker
wait 7
expect inactive Canvas/Blocker
tap Canvas/Preview
frames 3
tap Canvas/SaveLookLabel
await dialog "Look Saved!" "Your style has been saved to My Looks."
press "Ok"
frames 2
tap Canvas/AlbumLabel
frames 2
expect active Canvas/AlbumPanel
tap Canvas/AlbumPanel/Close
frames 2
wait 21
expect active Canvas/ItemWheel/Hint
tap Canvas/ItemWheel/Hint
frames 2
expect active Canvas/Blocker
SCRIPT
play dressup --scene DressUp
grep -q '"Poze":\[{"IDP"' "$out/data-dressup/Saves.json" || { echo "fingers: Save look's words saved nothing"; exit 1; }

# On the wheel: "Spin!" spins.
cat >"$out/wheel.txt" <<'SCRIPT'
frames 2
tap Canvas/WheelRoot/SpinLabel
frames 4
expect inactive Canvas/NextButton
await active Canvas/NextButton
SCRIPT
play wheel --scene Wheel
echo "fingers: ok"
