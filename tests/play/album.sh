#!/usr/bin/env bash
# The album on the dress-up screen, played from the menu with the test banner: it opens on the newest look on the
# cover of its girl's style, pages both ways with wrap, and deletes through the native dialog ("No" leaves the file
# byte for byte); nothing shows the banner over the open album; the last delete leaves the empty album, closes the panel, disables the button and shows the
# banner. A look saved while the scene is open is in the album and survives a later delete; "Look Saved!" follows
# a save, and a data folder that keeps nothing gets its own notice instead.
set -euo pipefail
out="$DRESSUP_OUT/album"
rm -rf "$out" && mkdir -p "$out"

# play NAME [flags...]: runs $out/NAME.txt with its own data folder $out/NAME (made by the caller).
play() {
    local name="$1"
    shift
    (cd "$out" && timeout -k 5 120 "$DRESSUP_BIN" --headless --deterministic --data-dir "$out/$name" \
        --script "$out/$name.txt" "$@") >"$out/$name.log" 2>&1 || { cat "$out/$name.log"; echo "album: $name failed"; exit 1; }
}
# fresh NAME ALBUM: a data folder whose stored age skips the gate, with ALBUM as "Saves.json" (none when empty).
fresh() {
    mkdir -p "$out/$1"
    printf '{"int":{"Age":20},"float":{}}' >"$out/$1/Preferences.json"
    if [ -n "$2" ]; then printf '%s' "$2" >"$out/$1/Saves.json"; fi
}
# check NAME TEXT: the album file holds exactly TEXT.
check() {
    local have
    have=$(cat "$out/$1/Saves.json")
    [ "$have" == "$2" ] || { echo "album: $1: Saves.json holds $have, expected $2"; exit 1; }
    [ "$(wc -c <"$out/$1/Saves.json")" -eq "${#2}" ] || { echo "album: $1: bytes after the text"; exit 1; }
}
# looks N: an album of N looks; look k wears hair k + 1 and was worn by girl k % 4.
looks() {
    local s='{"Poze":[' k
    for ((k = 0; k < $1; ++k)); do
        [ "$k" -gt 0 ] && s+=','
        s+="{\"IDP\":[0,$((k + 1)),0,0,0,0,0,0,0,$((k % 4))]}"
    done
    printf '%s]}' "$s"
}
hair() {  # hair K: the cover's hair layer for look K of `looks`
    local styles=(L1-school L2-classy L3-rock L4-retro) s
    s=${styles[$(($1 % 4))]}
    printf 'Sprites/DRESSUP/%s/E-%s-coafura%s' "$s" "${s%%-*}" "$(($1 + 1))"
}
road='frames 2
await banner visible
await logged "Loaded interstitial ad" 1
press "Play"
await logged "Showing interstitial ad" 1
frames 2
close-ad
await active Canvas/WheelRoot/SpinButton
tap Canvas/WheelRoot/SpinButton
await active Canvas/NextButton
tap Canvas/NextButton
await active Canvas/RevisteBut
frames 2'

# --- Three looks: newest first on its own cover, next and previous wrap.
fresh three "$(looks 3)"
cat >"$out/three.txt" <<SCRIPT
$road
expect interactable Canvas/RevisteBut true
expect banner visible
expect inactive Canvas/AlbumPanel
tap Canvas/RevisteBut
frames 2
expect active Canvas/AlbumPanel
expect banner hidden
expect logged "2" 1
expect sprite Canvas/AlbumPanel/Cover "Sprites/Revista/revista-rock"
expect sprite Canvas/AlbumPanel/Cover/Girl/Body "Sprites/DRESSUP/L3-rock/body"
expect sprite Canvas/AlbumPanel/Cover/Girl/Hair "$(hair 2)"
expect active Canvas/AlbumPanel/Cover/revista-rock
expect inactive Canvas/AlbumPanel/Cover/revista-school
expect text Canvas/AlbumPanel/Cover/revista-rock/Line4 "Leather weather"
expect interactable Canvas/AlbumPanel/Next true
expect interactable Canvas/AlbumPanel/Prev true
screenshot three-newest.png
tap Canvas/AlbumPanel/Next
frames 1
expect logged "1" 1
expect sprite Canvas/AlbumPanel/Cover "Sprites/Revista/revista-classy"
expect sprite Canvas/AlbumPanel/Cover/Girl/Hair "$(hair 1)"
expect active Canvas/AlbumPanel/Cover/revista-classy
expect inactive Canvas/AlbumPanel/Cover/revista-rock
expect text Canvas/AlbumPanel/Cover/revista-classy/Line5 "The perfect pump"
tap Canvas/AlbumPanel/Next
frames 1
expect logged "0" 1
expect sprite Canvas/AlbumPanel/Cover/Girl/Hair "$(hair 0)"
screenshot three-oldest.png
tap Canvas/AlbumPanel/Next
frames 1
expect logged "2" 2
expect sprite Canvas/AlbumPanel/Cover/Girl/Hair "$(hair 2)"
tap Canvas/AlbumPanel/Prev
frames 1
expect logged "0" 2
expect sprite Canvas/AlbumPanel/Cover "Sprites/Revista/revista-school"
tap Canvas/AlbumPanel/Close
frames 2
expect inactive Canvas/AlbumPanel
expect banner visible
quit
SCRIPT
play three
check three "$(looks 3)"

# --- Five looks, look 1 on show: "No" leaves the file as it was and the banner away while the album is open (a
# regained focus too); "Delete" leaves four and shows look 2, which took the deleted look's place.
open_at_one='tap Canvas/RevisteBut
frames 2
tap Canvas/AlbumPanel/Next
tap Canvas/AlbumPanel/Next
tap Canvas/AlbumPanel/Next
frames 1
expect logged "1" 1
expect sprite Canvas/AlbumPanel/Cover/Girl/Hair "'"$(hair 1)"'"
tap Canvas/AlbumPanel/Delete
frames 3
await dialog "" "Are you sure you want to delete this look from the album?"
frames 1'
fresh five-no "$(looks 5)"
cat >"$out/five-no.txt" <<SCRIPT
$road
$open_at_one
screenshot delete-dialog.png
press "No"
frames 2
expect dialogs 0
expect banner hidden
expect active Canvas/AlbumPanel
expect sprite Canvas/AlbumPanel/Cover/Girl/Hair "$(hair 1)"
focus lost
focus gained
frames 2
expect banner hidden
tap Canvas/AlbumPanel/Close
frames 2
expect banner visible
quit
SCRIPT
play five-no
cmp -s "$out/five-no/Saves.json" <(looks 5) || { echo "album: \"No\" changed the album file"; exit 1; }

# --- The first dialog of a run answered in the very frame it appears: "No" is not lost.
fresh first-frame "$(looks 2)"
cat >"$out/first-frame.txt" <<SCRIPT
$road
tap Canvas/RevisteBut
frames 2
tap Canvas/AlbumPanel/Delete
await dialog "" "Are you sure you want to delete this look from the album?"
press "No"
frames 2
expect dialogs 0
expect banner hidden
expect active Canvas/AlbumPanel
quit
SCRIPT
play first-frame
cmp -s "$out/first-frame/Saves.json" <(looks 2) || { echo "album: \"No\" changed the album file"; exit 1; }
fresh five "$(looks 5)"
cat >"$out/five.txt" <<SCRIPT
$road
$open_at_one
press "Delete"
expect dialogs 0
await logged "1" 2
expect sprite Canvas/AlbumPanel/Cover/Girl/Hair "$(hair 2)"
expect active Canvas/AlbumPanel
expect banner hidden
screenshot five-after-delete.png
quit
SCRIPT
play five
check five '{"Poze":[{"IDP":[0,1,0,0,0,0,0,0,0,0]},{"IDP":[0,3,0,0,0,0,0,0,0,2]},{"IDP":[0,4,0,0,0,0,0,0,0,3]},{"IDP":[0,5,0,0,0,0,0,0,0,0]}]}'

# --- The last look: the empty album, the panel closed, the button disabled, the banner back.
fresh last "$(looks 1)"
cat >"$out/last.txt" <<SCRIPT
$road
tap Canvas/RevisteBut
frames 2
expect interactable Canvas/AlbumPanel/Next false
expect interactable Canvas/AlbumPanel/Prev false
expect banner hidden
tap Canvas/AlbumPanel/Delete
await dialog "" "Are you sure you want to delete this look from the album?"
frames 1
press "Delete"
await inactive Canvas/AlbumPanel
expect interactable Canvas/RevisteBut false
expect banner visible
screenshot last-deleted.png
quit
SCRIPT
play last
check last '{"Poze":[]}'

# --- A look saved with the scene open ("Look Saved!" first) is in the album and survives a delete. The scene
# alone, so the girl is Amelia (0) whatever the wheel would choose.
fresh saved "$(looks 3)"
cat >"$out/saved.txt" <<'SCRIPT'
frames 3
expect interactable Canvas/RevisteBut true
tap Canvas/ItemMenu/Strip/Item5
frames 3
tap Canvas/Preview
frames 2
tap Canvas/SaveLook
frames 3
await dialog "Look Saved!" "Your style has been saved to My Looks."
frames 1
screenshot look-saved.png
press "Ok"
frames 2
expect dialogs 0
tap Canvas/RevisteBut
frames 2
expect logged "3" 1
expect sprite Canvas/AlbumPanel/Cover/Girl/Hair "Sprites/DRESSUP/L1-school/E-L1-coafura5"
tap Canvas/AlbumPanel/Next
frames 1
tap Canvas/AlbumPanel/Delete
await dialog "" "Are you sure you want to delete this look from the album?"
frames 1
press "Delete"
await logged "2" 2
expect sprite Canvas/AlbumPanel/Cover/Girl/Hair "Sprites/DRESSUP/L1-school/E-L1-coafura5"
quit
SCRIPT
play saved --scene DressUp
check saved '{"Poze":[{"IDP":[0,1,0,0,0,0,0,0,0,0]},{"IDP":[0,2,0,0,0,0,0,0,0,1]},{"IDP":[0,5,0,0,0,0,0,0,0,0]}]}'

# --- Ten good looks and one record the reader refuses: the album opens on ten, and a save keeps eleven (the old
# file kept aside).
bad_album="$(looks 10 | sed 's/]}$/,{"IDP":[0,"x"]}]}/')"
fresh salvage "$bad_album"
cat >"$out/salvage.txt" <<'SCRIPT'
frames 3
expect interactable Canvas/RevisteBut true
tap Canvas/RevisteBut
frames 2
expect logged "9" 1
tap Canvas/AlbumPanel/Close
frames 2
# A blank outfit cannot be saved: the button is greyed out and the tap keeps nothing.
expect interactable Canvas/SaveLook false
tap Canvas/SaveLook
frames 3
expect dialogs 0
tap Canvas/ItemMenu/Strip/Item1
frames 3
tap Canvas/Preview
frames 2
expect interactable Canvas/SaveLook true
tap Canvas/SaveLook
await dialog "Look Saved!" "Your style has been saved to My Looks."
quit
SCRIPT
play salvage --scene DressUp
cmp -s "$out/salvage/Saves.json.damaged-1" <(printf '%s' "$bad_album") || { echo "album: the damaged album was not kept aside"; exit 1; }
[ "$(grep -o '"IDP"' "$out/salvage/Saves.json" | wc -l)" -eq 11 ] ||
    { echo "album: the save after the bad record kept $(cat "$out/salvage/Saves.json")"; exit 1; }

# --- A data folder that keeps nothing: no "Look Saved!", a notice of its own, and no album file.
mkdir -p "$out/readonly"
cat >"$out/readonly.txt" <<'SCRIPT'
frames 3
tap Canvas/ItemMenu/Strip/Item1
frames 3
tap Canvas/Preview
frames 2
tap Canvas/SaveLook
frames 3
await dialog "Look Not Saved" "Your style could not be saved to My Looks."
frames 1
screenshot look-not-saved.png
press "Ok"
frames 2
expect dialogs 0
expect interactable Canvas/RevisteBut false
quit
SCRIPT
# A folder this user cannot write into: the made one without write permission, or (for root, who writes
# anywhere) a kernel folder that takes no new files.
chmod a-w "$out/readonly"
readonly_dir="$out/readonly"
if touch "$readonly_dir/probe" 2>/dev/null; then
    rm -f "$readonly_dir/probe"
    readonly_dir=/sys/kernel
fi
if [ -d "$readonly_dir" ] && ! touch "$readonly_dir/probe" 2>/dev/null; then
    (cd "$out" && timeout -k 5 120 "$DRESSUP_BIN" --headless --deterministic --scene DressUp --data-dir "$readonly_dir" \
        --script "$out/readonly.txt") >"$out/readonly.log" 2>&1 || { cat "$out/readonly.log"; echo "album: readonly failed"; exit 1; }
    test ! -e "$readonly_dir/Saves.json" || { echo "album: a look was written into a read-only folder"; exit 1; }
    grep -q "^could not write $readonly_dir/Saves.json" "$out/readonly.log" ||
        { echo "album: the failed save was not logged"; exit 1; }
    test -s "$out/look-not-saved.png" || { echo "album: no look-not-saved.png"; exit 1; }
else
    echo "album: no folder here refuses writes; the read-only case is skipped"
fi
chmod u+w "$out/readonly"

for shot in three-newest three-oldest delete-dialog five-after-delete last-deleted look-saved; do
    test -s "$out/$shot.png" || { echo "album: no $shot.png"; exit 1; }
done
echo "album: ok ($out)"
