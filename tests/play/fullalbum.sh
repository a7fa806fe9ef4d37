#!/usr/bin/env bash
# A full album asks before a save drops its oldest look: No keeps the album as it was and shows no "Look Saved!";
# Yes drops the oldest, keeps the new look last and says "Look Saved!".
set -euo pipefail
out="$DRESSUP_OUT/fullalbum"
rm -rf "$out" && mkdir -p "$out/data"
blank='{"IDP":[0,0,0,0,0,0,0,0,0,0]}'
looks=""
for n in 1 2 3 4 5 6 7 8 9 10 11; do looks+="${looks:+,}{\"IDP\":[0,$n,0,0,0,0,0,0,0,0]}"; done
album="{\"Poze\":[$looks]}"
printf '%s' "$album" >"$out/data/Saves.json"
printf '{"Poze":[{"IDP":[0,0,0,0,0,0,5,0,0,0]},%s,%s,%s]}' "$blank" "$blank" "$blank" >"$out/data/SavesCharacter.json"
cat >"$out/full.txt" <<'SCRIPT'
frames 3
tap Canvas/SaveLook
frames 2
expect active Canvas/AlbumFullAsk
expect text Canvas/AlbumFullAsk/Question "The oldest look will make room"
screenshot full-asks.png
tap Canvas/AlbumFullAsk/No
frames 3
expect inactive Canvas/AlbumFullAsk
expect dialogs 0
tap Canvas/SaveLookLabel
frames 2
tap Canvas/AlbumFullAsk/Yes
await dialog "Look Saved!" "Your style has been saved to My Looks."
expect inactive Canvas/AlbumFullAsk
SCRIPT
(cd "$out" && timeout -k 5 120 "$DRESSUP_BIN" --headless --deterministic --scene DressUp --data-dir "$out/data" \
    --script "$out/full.txt") >"$out/full.log" 2>&1 || { cat "$out/full.log"; echo "fullalbum: the run failed"; exit 1; }
want="{\"Poze\":[${looks#*\},},{\"IDP\":[0,0,0,0,0,0,5,0,0,0]}]}"
[ "$(cat "$out/data/Saves.json")" == "$want" ] || { echo "fullalbum: the album holds $(cat "$out/data/Saves.json")"; exit 1; }
grep -q "the album is full; asking before the oldest look makes room" "$out/data/log.txt" || { echo "fullalbum: not asked"; exit 1; }
echo "fullalbum: ok"
