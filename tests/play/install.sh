#!/usr/bin/env bash
# `cmake --install` into an empty prefix (with a space in its path) gives a game that plays from there, and
# still plays once the prefix is moved: it finds its content beside its executable, not in the build tree. It is a
# player's game: no test ads. One version shows in --version, on the menu and in the metainfo. The desktop entry,
# the metainfo and the icons are installed and pass their validators.
# A binary with no content beside it says so and stops.
set -euo pipefail
out="$DRESSUP_OUT/install"
rm -rf "$out" && mkdir -p "$out"
build="$(cd "$(dirname "${DRESSUP_GAME:-$DRESSUP_BIN}")/.." && pwd)"
cmake --install "$build" --prefix "$out/first prefix" >"$out/install.log"
test -x "$out/first prefix/bin/dressup" || { echo "install: no bin/dressup"; cat "$out/install.log"; exit 1; }
test -f "$out/first prefix/share/dressup/content/settings.json" || { echo "install: no content"; exit 1; }
test -d "$out/first prefix/share/dressup/art/Sprites" || { echo "install: no art"; exit 1; }
# The desktop's share of it: the entry, the metainfo and the icon in each hicolor size, each passing its validator.
share="$out/first prefix/share"
id=com.stylewheel.dressup
for size in 16 22 24 32 48 64 128 256 512; do
    test -f "$share/icons/hicolor/${size}x$size/apps/$id.png" || { echo "install: no ${size}px icon"; exit 1; }
done
desktop-file-validate "$share/applications/$id.desktop" >"$out/desktop-file-validate.txt" 2>&1 ||
    { cat "$out/desktop-file-validate.txt"; echo "install: the desktop entry does not validate"; exit 1; }
grep -q "^Categories=.*Game;.*KidsGame;" "$share/applications/$id.desktop" || { echo "install: not a kids' game"; exit 1; }
appstreamcli validate-tree --no-net "$out/first prefix" >"$out/appstream.txt" 2>&1 ||
    { cat "$out/appstream.txt"; echo "install: the metainfo does not validate"; exit 1; }
mv "$out/first prefix" "$out/moved prefix"

# Under a sanitizer the game runs through the preload wrapper, which runs $DRESSUP_GAME.
play() {  # play BIN ARGS...: the installed binary, as the tests run the built one
    local bin="$1"
    shift
    if [ -n "${DRESSUP_GAME:-}" ]; then
        timeout -k 5 120 env DRESSUP_GAME="$bin" "$DRESSUP_BIN" "$@"
    else
        timeout -k 5 120 "$bin" "$@"
    fi
}
# One version for --version and the menu's label.
version="$(play "$out/moved prefix/bin/dressup" --version | sed -n 's/^dressup //p')"
test -n "$version" || { echo "install: no version"; exit 1; }
grep -q "<release version=\"$version\"" "$out/moved prefix/share/metainfo/$id.metainfo.xml" ||
    { echo "install: the metainfo's release is not $version"; exit 1; }
cat >"$out/menu.txt" <<SCRIPT
frames 2
expect option AgeGate/AgePanel/Month 3 "March"
choose AgeGate/AgePanel/Year "2006"
choose AgeGate/AgePanel/Month "March"
choose AgeGate/AgePanel/Day "14"
press "OK"
await text Canvas/Background/Version "V:$version"
screenshot menu.png
press "Play"
await active Canvas/WheelRoot
wait 1
expect banner hidden
expect logged "Loaded banner ad" 0
expect logged "Loaded interstitial ad" 0
expect logged "Showing interstitial ad" 0
SCRIPT
(cd "$out" && play "$out/moved prefix/bin/dressup" --headless \
    --deterministic --today 2026-03-14 --data-dir "$out/data" --script "$out/menu.txt") >"$out/menu.log" 2>&1 ||
    { cat "$out/menu.log"; echo "install: the moved install did not play"; exit 1; }
test -s "$out/menu.png" || { echo "install: no screenshot"; exit 1; }

mkdir -p "$out/lonely/bin"
cp "$out/moved prefix/bin/dressup" "$out/lonely/bin/"
if play "$out/lonely/bin/dressup" --headless --frames 2 --data-dir "$out/lonely-data" 2>"$out/lonely.err"; then
    echo "install: a binary without content played"; exit 1
fi
grep -q "the game's content is missing" "$out/lonely.err" || { cat "$out/lonely.err"; echo "install: no clear error"; exit 1; }
echo "install: ok ($out)"
