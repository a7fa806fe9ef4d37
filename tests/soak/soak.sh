#!/usr/bin/env bash
# Soak: the game plays random taps, drags, keys, focus and pause changes and scene changes for
# SOAK_SECONDS (180) from SOAK_SEED (17). When the play quits the game (its exit panel), the next run
# starts with the next script; the last run is ended by SIGTERM. The seed is printed: runs are
# deterministic, so SOAK_SEED=N plays the same scripts again and a failure replays.
# It fails on a sanitizer report, an error line in the log, an exit other than 0, or, in a run of two
# minutes or more, resident memory in its last minute more than SOAK_GROWTH_MB (64) above its first.
set -euo pipefail
seconds="${SOAK_SECONDS:-180}"
seed="${SOAK_SEED:-17}"
growth_mb="${SOAK_GROWTH_MB:-64}"
out="$DRESSUP_OUT/soak"
rm -rf "$out" && mkdir -p "$out/data" "$out/pictures"

# Every scene of the build list, whatever it holds.
read -r -a scenes <<<"$(tr -d '{}[]" \n\r\t' <"$DRESSUP_SRC/content/scenes/build.json" | sed 's/^scenes://' | tr ',' ' ')"
test "${#scenes[@]}" -gt 0 || { echo "soak: no scenes in the build list"; exit 1; }

# One run's script: far more than the time allows; the run is stopped by the clock or by the game.
make_script() {
    RANDOM="$1"
    echo "frames 2"
    for ((i = 0; i < ${SOAK_STEPS:-60000}; ++i)); do
        r=$((RANDOM % 100))
        if ((r < 40)); then
            echo "tap $((RANDOM % 1280)) $((RANDOM % 720))"
        elif ((r < 55)); then
            echo "drag $((RANDOM % 1280)) $((RANDOM % 720)) $((RANDOM % 801 - 400)) $((RANDOM % 601 - 300)) $((2 + RANDOM % 12))"
        elif ((r < 57)); then
            # Any of these keys opens the exit panel, where a later tap may quit the game.
            keys=(back home menu)
            echo "key ${keys[RANDOM % 3]}"
        elif ((r < 61)); then
            echo "focus lost"
            echo "frames $((1 + RANDOM % 24))"
            echo "focus gained"
        elif ((r < 63)); then
            echo "pause on"
            echo "frames $((1 + RANDOM % 24))"
            echo "pause off"
        elif ((r < 67)); then
            echo "scene ${scenes[RANDOM % ${#scenes[@]}]}"
        elif ((r < 68 && RANDOM % 5 == 0)); then
            echo "screenshot shot-$((i % 8)).png"
        else
            echo "frames $((1 + RANDOM % 30))"
        fi
    done
}

fail() { tail -n 40 "$1"; echo "soak: FAILED (seed $seed, run $run): $2"; exit 1; }

# The sanitizer's quarantine of freed blocks is held small, so that resident memory follows what the
# game holds rather than what the sanitizer keeps back.
export ASAN_OPTIONS="${ASAN_OPTIONS:-}:quarantine_size_mb=16"
echo "soak: seed $seed, ${seconds} s, scenes ${scenes[*]}"
start=$(date +%s)
run=0
longest=0
while (( $(date +%s) - start < seconds )); do
    dir="$out/run-$run"
    mkdir -p "$dir"
    make_script $((seed * 1000 + run)) >"$dir/soak.txt"
    (cd "$dir" && exec "$DRESSUP_BIN" --headless --deterministic --seed "$((seed * 1000 + run))" \
        --scene "${scenes[$((run % ${#scenes[@]}))]}" --data-dir "$out/data" --pictures-dir "$out/pictures" \
        --script "$dir/soak.txt") >"$dir/game.log" 2>&1 &
    pid=$!
    runStart=$(date +%s)
    samples="$dir/memory.txt"
    : >"$samples"
    while kill -0 "$pid" 2>/dev/null; do
        now=$(( $(date +%s) - runStart ))
        kb=$(awk '/^VmRSS:/ {print $2}' "/proc/$pid/status" 2>/dev/null || echo 0)
        echo "$now $kb" >>"$samples"
        (( $(date +%s) - start >= seconds )) && break
        sleep 2
    done
    # A run started just before the end is given time to start up: SIGTERM before SDL has taken it over
    # would end the game by the signal's default action instead of its own clean quit.
    for _ in $(seq 50); do
        kill -0 "$pid" 2>/dev/null && ! grep -q "^video: renderer" "$dir/game.log" 2>/dev/null || break
        sleep 0.2
    done
    kill -0 "$pid" 2>/dev/null && kill -TERM "$pid"
    status=0
    wait "$pid" || status=$?
    length=$(( $(date +%s) - runStart ))
    grep -E "ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:|WARNING: ThreadSanitizer" "$dir/game.log" >/dev/null &&
        fail "$dir/game.log" "a sanitizer report, see $dir/game.log"
    test "$status" -eq 0 || fail "$dir/game.log" "the game ended with status $status"
    echo "soak: run $run, ${length} s"
    if ((length >= 120)); then
        # The highest resident size in the first and in the last minute of this run.
        first_kb=$(awk '$1 <= 60 && $2 > m {m = $2} END {print m + 0}' "$samples")
        last_kb=$(awk -v t="$((length - 60))" '$1 >= t && $2 > m {m = $2} END {print m + 0}' "$samples")
        echo "soak: run $run memory ${first_kb} kB in its first minute, ${last_kb} kB in its last"
        ((last_kb <= first_kb + growth_mb * 1024)) || fail "$dir/game.log" "memory grew by $(( (last_kb - first_kb) / 1024 )) MB"
    fi
    ((length > longest)) && longest=$length
    run=$((run + 1))
done
if cat "$out/data"/log.txt* 2>/dev/null | grep -q "^E "; then
    cat "$out/data"/log.txt* | grep "^E " | head -n 10
    fail /dev/null "error lines in the log"
fi
((longest >= 120)) || echo "soak: no run lasted two minutes (longest ${longest} s): memory not compared"
echo "soak: ok, $run runs in $(( $(date +%s) - start )) s"
