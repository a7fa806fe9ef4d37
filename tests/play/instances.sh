#!/usr/bin/env bash
# Two games on one data folder: the second says so and exits with 3, touching nothing of the first's;
# once the first is killed outright, the next game starts normally.
set -euo pipefail
out="$DRESSUP_OUT/instances"
rm -rf "$out" && mkdir -p "$out/data"
"$DRESSUP_BIN" --headless --scene Sample --data-dir "$out/data" >"$out/first.log" 2>&1 &
first=$!
trap 'kill -KILL "$first" 2>/dev/null || true' EXIT
# The log file opens once the first game holds the folder and has tidied it; a file put there earlier could be
# tidied by the first game itself on a busy machine.
for _ in $(seq 300); do
    [ -e "$out/data/log.txt" ] && break
    sleep 0.1
done
# A save of the first game in progress, as its atomic writer leaves it mid-write.
printf 'half a save' >"$out/data/.Saves.json.partial-AbC123"
status=0
timeout -k 5 60 "$DRESSUP_BIN" --headless --frames 24 --scene Sample --data-dir "$out/data" >"$out/second.log" 2>&1 || status=$?
test "$status" -eq 3 || { cat "$out/second.log"; echo "instances: the second game ended with $status, not 3"; exit 1; }
grep -q "dressup: the data folder $out/data is in use by another running game (process $first)" "$out/second.log" ||
    { cat "$out/second.log"; echo "instances: no clear message"; exit 1; }
test -e "$out/data/.Saves.json.partial-AbC123" || { echo "instances: the second game removed the first one's file"; exit 1; }
kill -0 "$first" || { cat "$out/first.log"; echo "instances: the first game stopped"; exit 1; }
# A hard kill releases the lock with the process.
kill -KILL "$first"
wait "$first" 2>/dev/null || true
timeout -k 5 60 "$DRESSUP_BIN" --headless --frames 24 --scene Sample --data-dir "$out/data" >"$out/third.log" 2>&1 ||
    { cat "$out/third.log"; echo "instances: the game after the killed one did not start"; exit 1; }
grep -q "Removed unfinished temporary file $out/data/.Saves.json.partial-AbC123" "$out/third.log" ||
    { cat "$out/third.log"; echo "instances: the next game did not tidy the killed one's file"; exit 1; }
echo "instances: ok"
