#!/usr/bin/env bash
# A 120-byte scene in a content pack that would expand to a billion objects: one clear scene error, and the
# game plays its frames and quits normally in a few megabytes.
set -euo pipefail
out="$DRESSUP_OUT/bounds"
rm -rf "$out" && mkdir -p "$out/pack/scenes"
printf '%s' '{"objects":[{"name":"a","repeat":1000,"children":[{"name":"b","repeat":1000,"children":[{"name":"c","repeat":1000}]}]}]}' \
    >"$out/pack/scenes/Sample.json"
test "$(wc -c <"$out/pack/scenes/Sample.json")" -eq 120
"$DRESSUP_BIN" --headless --deterministic --frames 48 --scene Sample --content "$out/pack" --data-dir "$out/data" \
    >"$out/run.log" 2>&1 &
pid=$!
# The scene is built before the first frame; the high-water mark is read until the game ends.
rss_kb=0
for _ in $(seq 1200); do
    kb=$(awk '/^VmHWM:/ {print $2}' "/proc/$pid/status" 2>/dev/null || true)
    [ -n "$kb" ] && rss_kb="$kb"
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.05
done
kill -0 "$pid" 2>/dev/null && { kill -KILL "$pid"; echo "bounds: the game did not finish 48 frames in a minute"; exit 1; }
status=0
wait "$pid" || status=$?
test "$status" -eq 0 || { cat "$out/run.log"; echo "bounds: the run ended with status $status"; exit 1; }
grep -q "^E scene \"Sample\" loaded with errors:" "$out/data/log.txt" || { cat "$out/data/log.txt"; echo "bounds: no scene error"; exit 1; }
grep -q "a .repeat: the file expands to more than 10000 objects" "$out/data/log.txt" ||
    { cat "$out/data/log.txt"; echo "bounds: the error does not name the bound"; exit 1; }
echo "bounds: peak memory ${rss_kb} kB"
# Sanitizer builds start larger; the unbounded file took gigabytes.
test "$rss_kb" -lt 600000 || { echo "bounds: the run took ${rss_kb} kB"; exit 1; }
echo "bounds: ok"
