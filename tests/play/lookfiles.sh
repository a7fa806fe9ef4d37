#!/usr/bin/env bash
# A look exported and brought back, played on the dress-up screen: Export writes the girl alone as a PNG with an
# alpha channel, cropped to her, and her look file of the same name beside it in the pictures folder; that file
# dropped onto the window later dresses her again. A damaged file, a 50 MB file and a look with item 9999 each
# bring the "Not a Look" notice and change nothing: not the doll, not the characters file.
set -euo pipefail
out="$DRESSUP_OUT/lookfiles"
rm -rf "$out" && mkdir -p "$out/data" "$out/pictures"
printf '{"int":{"Age":20},"float":{}}' >"$out/data/Preferences.json"

play() {  # play NAME: runs $out/NAME.txt on the data folder $out/data and the pictures folder $out/pictures
    (cd "$out" && timeout -k 5 120 "$DRESSUP_BIN" --headless --deterministic --seed 5 --scene DressUp \
        --data-dir "$out/data" --pictures-dir "$out/pictures" --script "$out/$1.txt") >"$out/$1.log" 2>&1 ||
        { cat "$out/$1.log"; echo "lookfiles: $1 failed"; exit 1; }
}

# --- Lydia in a surprise look, exported; the roster saved so the file can be compared.
cat >"$out/export.txt" <<'SCRIPT'
frames 3
tap Canvas/Selector/NextGirl
frames 2
tap Canvas/Selector/NextGirl
frames 2
tap Canvas/LookTools/Surprise
frames 3
tap Canvas/SaveGirls
frames 3
tap Canvas/LookTools/Export
frames 3
await dialog "Look Exported!" "Your look has been saved to the Gallery with its look file."
screenshot exported.png
press "Ok"
frames 2
quit
SCRIPT
play export
shopt -s nullglob
pngs=("$out"/pictures/*/*.png)
[ "${#pngs[@]}" -eq 1 ] || { ls -R "$out/pictures"; echo "lookfiles: expected one exported picture"; exit 1; }
png="${pngs[0]}"
json="${png%.png}.json"
[ -f "$json" ] || { echo "lookfiles: no look file beside $png"; exit 1; }
saved=$(cat "$out/data/SavesCharacter.json")
look=$(cat "$json")
# The look file is Lydia's record (slot 9 names her) as the characters file holds it.
python3 - "$png" "$look" "$saved" <<'PY'
import json, struct, sys, zlib
png, look, saved = sys.argv[1], json.loads(sys.argv[2]), json.loads(sys.argv[3])
assert look["IDP"][9] == 2, look
assert look["IDP"][:9] == saved["Poze"][2]["IDP"][:9], (look, saved)
data = open(png, "rb").read()
assert data[:8] == b"\x89PNG\r\n\x1a\n"
pos, chunks = 8, {}
idat = b""
while pos < len(data):
    n, kind = struct.unpack(">I4s", data[pos:pos + 8])
    body = data[pos + 8:pos + 8 + n]
    if kind == b"IHDR": w, h, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
    if kind == b"IDAT": idat += body
    pos += 12 + n
assert depth == 8 and colour == 6 and interlace == 0, ("RGBA, 8 bits", depth, colour)
assert 0 < w < 400 and 0 < h < 800, ("cropped inside the 400 x 800 doll", w, h)
raw, stride, rows, prev = zlib.decompress(idat), w * 4, [], bytearray(w * 4)
for y in range(h):
    f, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
    for i in range(stride):
        a = line[i - 4] if i >= 4 else 0
        b = prev[i]
        c = prev[i - 4] if i >= 4 else 0
        if f == 1: line[i] = (line[i] + a) & 255
        elif f == 2: line[i] = (line[i] + b) & 255
        elif f == 3: line[i] = (line[i] + (a + b) // 2) & 255
        elif f == 4:
            p = a + b - c
            pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
            line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
    rows.append(line)
    prev = line
alpha = lambda x, y: rows[y][x * 4 + 3]
assert any(alpha(x, 0) for x in range(w)) and any(alpha(x, h - 1) for x in range(w)), "cropped at the top and bottom"
assert any(alpha(0, y) for y in range(h)) and any(alpha(w - 1, y) for y in range(h)), "cropped at the sides"
assert alpha(0, 0) == 0 and alpha(w - 1, 0) == 0, "the ground around her is transparent"
clear = sum(1 for y in range(h) for x in range(w) if alpha(x, y) == 0)
assert 0 < clear < w * h, clear
PY

# --- Brought back: Amelia first, Lydia reset; the look file dropped dresses Lydia again and switches to her.
cp "$json" "$out/look.json"
printf '{"IDP":[0,3,0,4,0,0,0,0,0,2]}x' >"$out/damaged.json"
truncate -s 50M "$out/huge.json"
printf '{"IDP":[0,9999,0,4,2,0,0,0,0,2]}' >"$out/unknown-item.json"
cat >"$out/back.txt" <<'SCRIPT'
frames 3
tap Canvas/Selector/NextGirl
frames 2
tap Canvas/Selector/NextGirl
frames 2
tap Canvas/ResetButton
frames 2
tap Canvas/SaveGirls
frames 3
tap Canvas/Selector/NextGirl
frames 2
tap Canvas/Selector/NextGirl
frames 2
expect sprite Canvas/Selector/Plate "Sprites/butoane&co/AmeliaLS"
drop damaged.json
frames 2
await dialog "Not a Look" "That file is not a look from this game, so nothing has changed."
screenshot refused.png
press "Ok"
frames 2
drop huge.json
frames 2
await dialog "Not a Look" "That file is not a look from this game, so nothing has changed."
press "Ok"
frames 2
drop unknown-item.json
frames 2
await dialog "Not a Look" "That file is not a look from this game, so nothing has changed."
press "Ok"
frames 2
expect logged "\"damaged.json\" not brought back: it is not JSON" 1
expect logged "\"huge.json\" not brought back: " 1
expect logged "\"unknown-item.json\" not brought back: slot 1 holds item 9999, which does not exist" 1
expect sprite Canvas/Selector/Plate "Sprites/butoane&co/AmeliaLS"
expect sprite Canvas/Doll/Hair "Sprites/DRESSUP/L1-school/coafura0"
expect interactable Canvas/LookTools/Undo false
frames 5
quit
SCRIPT
play back
blank='{"IDP":[0,0,0,0,0,0,0,0,0,0]}'
after=$(cat "$out/data/SavesCharacter.json")
[ "$after" == "{\"Poze\":[$blank,$blank,$blank,$blank]}" ] || { echo "lookfiles: a refused file changed the roster: $after"; exit 1; }

cat >"$out/wear.txt" <<'SCRIPT'
frames 3
drop look.json
frames 3
expect sprite Canvas/Selector/Plate "Sprites/butoane&co/LydiaLS"
expect sprite Canvas/Background "Sprites/Backgrounds/bg-rock"
expect dialogs 0
expect interactable Canvas/LookTools/Undo true
screenshot brought-back.png
frames 5
quit
SCRIPT
play wear
python3 - "$(cat "$out/data/SavesCharacter.json")" "$look" <<'PY'
import json, sys
roster, look = json.loads(sys.argv[1]), json.loads(sys.argv[2])
assert roster["Poze"][2]["IDP"] == look["IDP"], (roster, look)
PY
echo "lookfiles: ok"
