#!/usr/bin/env bash
# The real binary honours its platform flags: a --content pack sprite replaces the built-in one, the log lands in
# --data-dir, and SIGTERM ends an endless run cleanly.
set -euo pipefail
out="$DRESSUP_OUT/flags"
rm -rf "$out" && mkdir -p "$out"
printf 'frames 2\nscreenshot shot.png\n' >"$out/shot.txt"

shoot() {
    local name="$1"
    shift
    mkdir -p "$out/$name"
    (cd "$out/$name" && timeout -k 5 60 "$DRESSUP_BIN" --headless --deterministic --scene Sample \
        --data-dir "$out/$name/data" --script "$out/shot.txt" "$@") >"$out/$name.log" 2>&1 ||
        { cat "$out/$name.log"; echo "flags: run $name failed"; exit 1; }
    test -s "$out/$name/shot.png"
}

shoot base
test -e "$out/base/data/log.txt" || { echo "flags: no log in --data-dir"; exit 1; }

# Any picture will do as a replacement, as long as it is not the play button: take the first screenshot.
mkdir -p "$out/pack/Sprites/UI" "$out/unused/Sprites/UI"
cp "$out/base/shot.png" "$out/pack/Sprites/UI/btn-play.png"
cp "$out/base/shot.png" "$out/unused/Sprites/UI/not-in-any-scene.png"
shoot pack --content "$out/pack"
shoot unused --content "$out/unused"

"$DRESSUP_BIN" --compare "$out/base/shot.png" "$out/unused/shot.png" --tolerance 0 >/dev/null ||
    { echo "flags: a pack of unused sprites changed the picture"; exit 1; }
if "$DRESSUP_BIN" --compare "$out/base/shot.png" "$out/pack/shot.png" --tolerance 0 >/dev/null; then
    echo "flags: the pack's btn-play did not replace the built-in one"
    exit 1
fi

# SDL turns SIGTERM into a quit event once the video system is up, announced by the renderer line.
"$DRESSUP_BIN" --headless --scene Sample --data-dir "$out/term" >"$out/term.log" 2>&1 &
pid=$!
for _ in $(seq 300); do
    grep -q "video: renderer" "$out/term.log" && break
    sleep 0.1
done
sleep 0.5
kill -TERM "$pid"
status=0
timeout -k 5 30 tail --pid="$pid" -f /dev/null || { kill -KILL "$pid"; echo "flags: SIGTERM did not end the run"; exit 1; }
wait "$pid" || status=$?
test "$status" -eq 0 || { cat "$out/term.log"; echo "flags: SIGTERM ended the run with status $status"; exit 1; }
echo "flags: ok"
