#!/usr/bin/env bash
# Hostile or mistyped input has bounds: each bad flag or script count ends the run at once with a clear message and
# a non-zero status, a sprite whose PNG header claims 20000 x 20000 pixels is refused unread while the game plays on,
# and a pack's scene that does not parse gives way to the built-in one.
set -euo pipefail
out="$DRESSUP_OUT/hostile"
rm -rf "$out" && mkdir -p "$out/folder"
printf 'x' >"$out/a-file"

# refused STATUS MESSAGE ARGS...: the run ends with STATUS and says MESSAGE, and plays no frame.
refused() {
    local want="$1" message="$2" status=0
    shift 2
    timeout -k 5 30 "$DRESSUP_BIN" --headless --deterministic --data-dir "$out/data" "$@" >"$out/run.log" 2>&1 || status=$?
    [ "$status" -eq "$want" ] || { cat "$out/run.log"; echo "hostile: $* ended with $status, expected $want"; exit 1; }
    grep -qF -- "$message" "$out/run.log" || { cat "$out/run.log"; echo "hostile: $* did not say: $message"; exit 1; }
}

refused 1 'cannot read the script "'"$out"'/folder": it is a folder' --script "$out/folder"
refused 1 'cannot read the script "'"$out"'/none.txt": no such file' --script "$out/none.txt"
refused 2 'dressup: --data-dir "'"$out"'/a-file" is not a folder' --data-dir "$out/a-file"
refused 2 'dressup: --data-dir needs a name, got an empty one' --data-dir ""
refused 2 'dressup: --content "'"$out"'/nowhere" does not exist' --content "$out/nowhere"
refused 2 'dressup: --content "'"$out"'/a-file" is not a folder' --content "$out/a-file"
refused 2 'dressup: --scene "NoSuch": no such scene (the build list has ' --scene NoSuch

# Counts past their bounds, each in a script of its own.
while IFS='|' read -r line message; do
    printf 'frames 1\n%s\n' "$line" >"$out/count.txt"
    refused 1 "script line 2: $message" --scene Sample --script "$out/count.txt"
done <<'CASES'
frames 99999999999|frames takes a whole number from 1 to 86400
frames 86401|frames takes a whole number from 1 to 86400
wait 1e9|wait takes seconds from 0 to 3600
wait 1e400|wait takes seconds from 0 to 3600
drag Canvas/PlayButton 10 0 100000000|drag FRAMES is a whole number from 1 to 1440
drag Canvas/PlayButton 1e30 0|drag takes PATH DX DY [FRAMES], DX and DY each from -100000 to 100000
tap 1e300 5|tap takes PATH or X Y, each from -100000 to 100000
expect logged "x" 1e20|expect logged takes "TEXT" COUNT, COUNT from 0 to 1000000
expect options Canvas/Style 1e30|expect options takes PATH COUNT, COUNT from 0 to 1000000
expect option Canvas/Style 99999999999 "School"|expect option takes PATH INDEX "TEXT", INDEX from 0 to 1000000
await logged "x" 1e20|expect logged takes "TEXT" COUNT, COUNT from 0 to 1000000
CASES
head -c $((1024 * 1024 + 1)) /dev/zero | tr '\0' '#' >"$out/long.txt"
refused 1 "bytes, more than the 1048576 a script may have" --script "$out/long.txt"

# The largest counts are still accepted: checking one costs no frames.
printf 'frames 1\nwait 0\nquit\nframes 86400\nwait 3600\ndrag Canvas/PlayButton 100000 -100000 1440\n' >"$out/edge.txt"
timeout -k 5 30 "$DRESSUP_BIN" --headless --deterministic --scene Sample --data-dir "$out/data" --script "$out/edge.txt" \
    >"$out/edge.log" 2>&1 || { cat "$out/edge.log"; echo "hostile: the largest counts were refused"; exit 1; }

# A pack whose play button claims 20000 x 20000 pixels: refused by its header, the rest of the scene plays.
mkdir -p "$out/pack/Sprites/UI"
{
    printf '\x89PNG\r\n\x1a\n\x00\x00\x00\x0dIHDR\x00\x00\x4e\x20\x00\x00\x4e\x20\x08\x06\x00\x00\x00'
    head -c 4096 /dev/zero
} >"$out/pack/Sprites/UI/btn-play.png"
printf 'frames 3\ntap Canvas/PlayButton\nframes 2\nexpect text Canvas/Status "Play tapped"\nscreenshot "%s"\n' \
    "$out/huge.png" >"$out/huge.txt"
timeout -k 5 60 "$DRESSUP_BIN" --headless --deterministic --scene Sample --data-dir "$out/huge-data" \
    --content "$out/pack" --script "$out/huge.txt" >"$out/huge.log" 2>&1 ||
    { cat "$out/huge.log"; echo "hostile: the run with the huge sprite failed"; exit 1; }
grep -qF 'unreadable sprite "Sprites/UI/btn-play": its header says 20000 x 20000 pixels, more than the 4096 x 4096 allowed' \
    "$out/huge-data/log.txt" || { cat "$out/huge-data/log.txt"; echo "hostile: the huge sprite was not refused by its header"; exit 1; }
[ "$(grep -c 'unreadable sprite' "$out/huge-data/log.txt")" -eq 1 ] || { echo "hostile: the refusal was logged more than once"; exit 1; }
test -s "$out/huge.png"

# A pack whose scene files do not parse (the menu cut short, the dress-up screen without objects): each is logged and
# the built-in scene plays, at the start and on a later scene change; back opens the menu's exit panel.
mkdir -p "$out/broken/scenes"
head -c 3000 "$DRESSUP_SRC/content/scenes/Menu.json" >"$out/broken/scenes/Menu.json"
printf '{"objects": 5}' >"$out/broken/scenes/DressUp.json"
mkdir -p "$out/broken-data"
printf '{"int":{"Age":20},"float":{}}' >"$out/broken-data/Preferences.json"
exit_panel=Canvas/Background/MenuClose/ExitPanel
cat >"$out/broken.txt" <<SCRIPT
frames 2
await banner visible
key back
frames 1
expect active $exit_panel
screenshot "$out/broken-menu.png"
tap $exit_panel/No
frames 1
expect inactive $exit_panel
scene DressUp
frames 3
expect active Canvas/RevisteBut
quit
SCRIPT
timeout -k 5 60 "$DRESSUP_BIN" --headless --deterministic --data-dir "$out/broken-data" --content "$out/broken" \
    --script "$out/broken.txt" >"$out/broken.log" 2>&1 || { cat "$out/broken.log"; echo "hostile: the broken pack's run failed"; exit 1; }
for scene in Menu DressUp; do
    grep -qF "scene file $out/broken/scenes/$scene.json cannot be played (" "$out/broken-data/log.txt" ||
        { cat "$out/broken-data/log.txt"; echo "hostile: the broken $scene.json was not logged"; exit 1; }
done
test -s "$out/broken-menu.png"
echo "hostile: ok"
