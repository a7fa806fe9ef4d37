#!/bin/bash
# The window opens as the last launch left it: its size, and full screen; --window overrides that, and a
# damaged record is logged and gives the default window. The window cannot be made smaller than its minimum.
set -euo pipefail
out="$DRESSUP_OUT/window-geometry"
rm -rf "$out" && mkdir -p "$out"
# run NAME [flags]: a real window under a virtual X server (no window manager), the script NAME.txt, one data folder.
run() {
    local name="$1"
    shift
    (cd "$out" && SDL_AUDIODRIVER=dummy timeout -k 5 120 xvfb-run -a -s "-screen 0 1920x1080x24" \
        "$DRESSUP_BIN" --deterministic --scene Sample --data-dir "$out/data" --script "$out/$name.txt" "$@") \
        >"$out/$name.log" 2>&1 || { cat "$out/$name.log"; echo "geometry: $name failed"; exit 1; }
}
size() {  # size PNG: "WxH" from the PNG header
    od -An -tu1 -j16 -N8 "$1" | awk '{print ($1*16777216+$2*65536+$3*256+$4) "x" ($5*16777216+$6*65536+$7*256+$8)}'
}
need() {  # need WHAT GOT WANTED
    [ "$2" = "$3" ] || { echo "geometry: $1 is $2, not $3"; cat "$out/data/window.json" 2>/dev/null; exit 1; }
}
printf 'frames 3\nscreenshot "%s"\n' "$out/first.png" >"$out/first.txt"
run first --window 1100x620
need "the first window" "$(size "$out/first.png")" 1100x620
grep -q '"width":1100,"height":620,"fullscreen":false' "$out/data/window.json" || { cat "$out/data/window.json"; exit 1; }

# The second launch, given nothing, opens at that size, then goes to full screen.
printf 'frames 3\nscreenshot "%s"\nkey fullscreen\nframes 3\n' "$out/second.png" >"$out/second.txt"
run second
need "the restored window" "$(size "$out/second.png")" 1100x620
grep -q '"width":1100,"height":620,"fullscreen":true' "$out/data/window.json" || { cat "$out/data/window.json"; exit 1; }

# The third opens in full screen, and back out of it at the size kept.
printf 'frames 3\nscreenshot "%s"\nkey fullscreen\nframes 3\nscreenshot "%s"\n' "$out/third-full.png" \
    "$out/third-back.png" >"$out/third.txt"
run third
need "the restored full screen" "$(size "$out/third-full.png")" 1920x1080
need "the window out of full screen" "$(size "$out/third-back.png")" 1100x620

# A damaged record: said in the log, the default window, and the next record written whole.
printf '{"width": "wide"' >"$out/data/window.json"
printf 'frames 3\nscreenshot "%s"\n' "$out/damaged.png" >"$out/damaged.txt"
run damaged
need "the window after a damaged record" "$(size "$out/damaged.png")" 1280x720
grep -q "window size not restored: " "$out/data/log.txt" || { echo "geometry: the damaged record was not logged"; exit 1; }
grep -q '"width":1280,"height":720' "$out/data/window.json" || { cat "$out/data/window.json"; exit 1; }
echo "geometry: ok ($out)"
