#!/usr/bin/env bash
# Paused (what minimising or hiding the window does), the game draws no frame and the music holds: the samples
# played into SDL's disk audio driver fall to silence for the pause and the music comes back after it, and the
# count of frames drawn is the same at the pause and at the resume. A full-screen ad holds the music the same way.
# The runs keep real time, as a player's does.
set -euo pipefail
out="$DRESSUP_OUT/pause"
rm -rf "$out" && mkdir -p "$out/data"
printf '{"int":{"Age":20},"float":{"MusicVolume":1.0}}' >"$out/data/Preferences.json"
printf 'frames 2\nwait 1\npause on\nwait 2\npause off\nwait 1\n' >"$out/pause.txt"
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$out/data/audio.raw" timeout -k 5 60 "$DRESSUP_BIN" --headless \
    --script "$out/pause.txt" --data-dir "$out/data" >"$out/pause.log" 2>&1 || { cat "$out/pause.log"; echo "pause: the run failed"; exit 1; }
test -s "$out/data/audio.raw" || { echo "pause: no audio written (is the disk driver there?)"; exit 1; }

# silence FILE: the longest silence between the first and the last sound (seconds), and the sound before and after it.
silence() {
    od -An -t d2 -v -w2 "$1" |
    awk '{v = $1 < 0 ? -$1 : $1; a[NR] = v; if (v > 8) {if (!first) first = NR; end = NR}}
         END {best = 0; run = 0
              for (i = first; i <= end; i++) {if (a[i] <= 8) {run++; if (run > best) {best = run; at = i}} else run = 0}
              printf "%.2f %.2f %.2f\n", best / 88200, (at - best - first) / 88200, (end - at) / 88200}'
}
read -r gap before after < <(silence "$out/data/audio.raw")
echo "pause: silence of $gap s between $before s and $after s of music"
awk -v g="$gap" 'BEGIN {exit !(g >= 1.5 && g <= 3.0)}' || { echo "pause: the music did not hold for the pause"; exit 1; }
awk -v b="$before" -v a="$after" 'BEGIN {exit !(b >= 0.5 && a >= 0.5)}' || { echo "pause: no music around the pause"; exit 1; }

paused=$(sed -n 's/^I Paused: nothing is drawn until the game resumes (\([0-9]*\) frames drawn)$/\1/p' "$out/data/log.txt")
resumed=$(sed -n 's/^I Resumed after \([0-9]*\) frames paused (\([0-9]*\) frames drawn)$/\1 \2/p' "$out/data/log.txt")
test -n "$paused" -a -n "$resumed" || { echo "pause: no pause and resume logged"; cat "$out/data/log.txt"; exit 1; }
read -r idle drawn <<<"$resumed"
test "$drawn" = "$paused" || { echo "pause: $((drawn - paused)) frames drawn while paused"; exit 1; }
test "$idle" -ge 10 || { echo "pause: only $idle frames paused"; exit 1; }

# Under a full-screen ad the music holds too, and goes on once the ad is closed.
mkdir -p "$out/ad"
printf '{"int":{"Age":20},"float":{"MusicVolume":1.0}}' >"$out/ad/Preferences.json"
cat >"$out/ad.txt" <<'SCRIPT'
frames 2
wait 1
press "Play"
await logged "Showing interstitial ad" 1
wait 2
close-ad
wait 1.5
SCRIPT
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$out/ad/audio.raw" timeout -k 5 60 "$DRESSUP_BIN" --headless \
    --script "$out/ad.txt" --data-dir "$out/ad" >"$out/ad.log" 2>&1 || { cat "$out/ad.log"; echo "pause: the ad run failed"; exit 1; }
read -r gap before after < <(silence "$out/ad/audio.raw")
echo "pause: under the ad a silence of $gap s between $before s and $after s of music"
awk -v g="$gap" -v b="$before" -v a="$after" 'BEGIN {exit !(g >= 1.5 && g <= 3.5 && b >= 0.5 && a >= 0.5)}' ||
    { echo "pause: the music did not hold under the full-screen ad"; exit 1; }
echo "pause: ok ($paused frames drawn at the pause and at the resume, $idle passes paused)"
