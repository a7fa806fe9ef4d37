#!/usr/bin/env bash
# A photo killed while it was written leaves a hidden temporary file in the game's album of the pictures folder;
# the next start removes it (and says so in the log file), before any photo is taken, and leaves every other file
# there alone.
set -euo pipefail
out="$DRESSUP_OUT/leftovers"
rm -rf "$out" && mkdir -p "$out"
album="$out/pictures/Style Wheel Dress Up"
mkdir -p "$album" "$out/data"
printf 'half a picture' >"$album/.2026-03-14 09-05-27-48.png.partial-Xy12Zw"
printf 'a picture' >"$album/2026-03-14 09-05-27-47.png"
printf 'notes' >"$album/.notes"
(cd "$out" && timeout -k 5 120 "$DRESSUP_BIN" --headless --deterministic --scene DressUp --data-dir "$out/data" \
    --pictures-dir "$out/pictures" --frames 3) >"$out/play.log" 2>&1 || { cat "$out/play.log"; echo "leftovers: the run failed"; exit 1; }
fail() { echo "leftovers: $*"; cat "$out/play.log"; exit 1; }
test ! -e "$album/.2026-03-14 09-05-27-48.png.partial-Xy12Zw" || fail "the partial picture is still there"
[ "$(LC_ALL=C ls -A "$album" | tr '\n' '|')" == ".notes|2026-03-14 09-05-27-47.png|" ] || fail "the album holds $(ls -A "$album")"
grep -q "^I Removed unfinished temporary file $album/.2026-03-14 09-05-27-48.png.partial-Xy12Zw$" "$out/data/log.txt" ||
    fail "the removal is not in the log file"
echo "leftovers: ok"
