#!/usr/bin/env bash
# Soak: the game plays random taps, drags, keys, focus and pause changes and scene changes for
# SOAK_SECONDS (180) from SOAK_SEED (17), then quits on SIGTERM. The seed is printed: the same seed
# plays the same script again (runs are deterministic), so a failure replays with SOAK_SEED=N.
# It fails on a sanitizer report, an error line in the log, an exit other than 0, a script that ends
# early, or resident memory in the last minute more than SOAK_GROWTH_MB (64) above the first minute's.
set -euo pipefail
seconds="${SOAK_SECONDS:-180}"
seed="${SOAK_SEED:-17}"
growth_mb="${SOAK_GROWTH_MB:-64}"
out="$DRESSUP_OUT/soak"
rm -rf "$out" && mkdir -p "$out/data" "$out/pictures" "$out/run"

# Every scene of the build list, whatever it holds.
read -r -a scenes <<<"$(tr -d '{}[]" \n\r\t' <"$DRESSUP_SRC/content/scenes/build.json" | sed 's/^scenes://' | tr ',' ' ')"
test "${#scenes[@]}" -gt 0 || { echo "soak: no scenes in the build list"; exit 1; }

# The script: far more than the time allows; the run is stopped by the clock.
RANDOM="$seed"
{
    echo "frames 2"
    for ((i = 0; i < ${SOAK_STEPS:-60000}; ++i)); do
        r=$((RANDOM % 100))
        if ((r < 40)); then
            echo "tap $((RANDOM % 1280)) $((RANDOM % 720))"
        elif ((r < 55)); then
            echo "drag $((RANDOM % 1280)) $((RANDOM % 720)) $((RANDOM % 801 - 400)) $((RANDOM % 601 - 300)) $((2 + RANDOM % 12))"
        elif ((r < 63)); then
            keys=(back home menu)
            echo "key ${keys[RANDOM % 3]}"
        elif ((r < 67)); then
            echo "focus lost"
            echo "frames $((1 + RANDOM % 24))"
            echo "focus gained"
        elif ((r < 69)); then
            echo "pause on"
            echo "frames $((1 + RANDOM % 24))"
            echo "pause off"
        elif ((r < 73)); then
            echo "scene ${scenes[RANDOM % ${#scenes[@]}]}"
        elif ((r < 74 && RANDOM % 5 == 0)); then
            echo "screenshot shot-$((i % 8)).png"
        else
            echo "frames $((1 + RANDOM % 30))"
        fi
    done
} >"$out/soak.txt"
echo "soak: seed $seed, $(wc -l <"$out/soak.txt") commands, ${seconds} s, scenes ${scenes[*]}"

# The sanitizer's quarantine of freed blocks is held small, so that resident memory follows what the
# game holds rather than what the sanitizer keeps back.
export ASAN_OPTIONS="${ASAN_OPTIONS:-}:quarantine_size_mb=16"
(cd "$out/run" && exec "$DRESSUP_BIN" --headless --deterministic --seed "$seed" --scene "${scenes[0]}" \
    --data-dir "$out/data" --pictures-dir "$out/pictures" --script "$out/soak.txt") >"$out/game.log" 2>&1 &
pid=$!
start=$(date +%s)
first_kb=0
last_kb=0
samples="$out/memory.txt"
: >"$samples"
while kill -0 "$pid" 2>/dev/null; do
    now=$(( $(date +%s) - start ))
    kb=$(awk '/^VmRSS:/ {print $2}' "/proc/$pid/status" 2>/dev/null || echo 0)
    echo "$now $kb" >>"$samples"
    ((now >= seconds)) && break
    sleep 2
done
ended_early=0
if kill -0 "$pid" 2>/dev/null; then kill -TERM "$pid"; else ended_early=1; fi
status=0
wait "$pid" || status=$?
elapsed=$(( $(date +%s) - start ))

fail() { tail -n 40 "$out/game.log"; echo "soak: FAILED (seed $seed): $1"; exit 1; }
grep -E "ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:|WARNING: ThreadSanitizer" "$out/game.log" >/dev/null &&
    fail "a sanitizer report, see $out/game.log"
test "$status" -eq 0 || fail "the game ended with status $status"
test "$ended_early" -eq 0 || fail "the game stopped after ${elapsed} s, before the ${seconds} s were up"
if cat "$out/data"/log.txt* 2>/dev/null | grep -q "^E "; then
    cat "$out/data"/log.txt* | grep "^E " | head -n 10
    fail "error lines in the log"
fi
if ((seconds >= 120)); then
    # The highest resident size in the first and in the last minute.
    first_kb=$(awk '$1 <= 60 && $2 > m {m = $2} END {print m + 0}' "$samples")
    last_kb=$(awk -v t="$((elapsed - 60))" '$1 >= t && $2 > m {m = $2} END {print m + 0}' "$samples")
    echo "soak: memory ${first_kb} kB in the first minute, ${last_kb} kB in the last"
    ((last_kb <= first_kb + growth_mb * 1024)) || fail "memory grew by $(( (last_kb - first_kb) / 1024 )) MB"
fi
echo "soak: ok, ${elapsed} s, $(wc -l <"$samples") samples"
