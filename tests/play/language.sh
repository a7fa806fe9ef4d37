#!/usr/bin/env bash
# The player's language: a German desktop starts in German (age gate, months, menu), a choice in the settings
# speaks at once and is the language of the next launch; a C locale starts in English.
set -euo pipefail
out="$DRESSUP_OUT/language"
rm -rf "$out" && mkdir -p "$out"

play() {  # play NAME DATA LANG
    (cd "$out" && env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG="$3" timeout -k 5 120 "$DRESSUP_BIN" --headless \
        --deterministic --data-dir "$out/$2" --script "$out/$1.txt") >"$out/$1.log" 2>&1 ||
        { cat "$out/$1.log"; echo "language: $1 failed"; exit 1; }
}

cat >"$out/german.txt" <<'SCRIPT'
frames 2
expect text AgeGate/AgePanel/Question "Wann bist du geboren?"
expect option AgeGate/AgePanel/Year 0 "Jahr"
expect option AgeGate/AgePanel/Month 3 "März"
expect option AgeGate/AgePanel/Month 12 "Dezember"
press "OK"
frames 1
expect text AgeGate/Notice/Message "Wähle ein Jahr, einen Monat und einen Tag"
press "Nochmal"
frames 1
choose AgeGate/AgePanel/Year "2006"
choose AgeGate/AgePanel/Month "März"
choose AgeGate/AgePanel/Day "14"
press "OK"
frames 2
expect text Canvas/Background/PlayButton/Label "Spielen"
tap Canvas/Background/Buttons/ButtonSettings
frames 2
expect text Canvas/Settings/Main/Title "Einstellungen"
expect text Canvas/Settings/Main/Language "Deutsch"
choose Canvas/Settings/Main/Language "Français"
expect text Canvas/Settings/Main/Title "Réglages"
expect text Canvas/Settings/Main/LanguageLabel "Langue"
expect text Canvas/Background/PlayButton/Label "Jouer"
press "Fermer"
frames 2
expect text Canvas/Background/Buttons/ButtonSettings/Label "Réglages"
quit
SCRIPT
play german data de_DE.UTF-8
grep -q '"Language":2[,}]' "$out/data/Preferences.json" ||
    { cat "$out/data/Preferences.json"; echo "language: the choice was not stored"; exit 1; }

# The next launch, on the same German desktop: the player's choice wins.
cat >"$out/again.txt" <<'SCRIPT'
frames 2
expect text Canvas/Background/PlayButton/Label "Jouer"
key back
frames 2
expect contains Canvas/Background/MenuClose/ExitPanel/Question "Quitter le jeu"
quit
SCRIPT
play again data de_DE.UTF-8

cat >"$out/plain.txt" <<'SCRIPT'
frames 2
expect text AgeGate/AgePanel/Question "When were you born?"
expect option AgeGate/AgePanel/Month 3 "March"
quit
SCRIPT
play plain fresh C
echo "language: ok"
