#!/usr/bin/env bash
# The music is audible from the first scene on at the stored volume: the samples the game plays into SDL's disk
# audio driver are read back. A stored volume of 0.25 plays about a quarter as loud, 0 is silent, and a damaged
# value above 1 is clamped to full volume.
set -euo pipefail
out="$DRESSUP_OUT/music"
rm -rf "$out" && mkdir -p "$out"

# Mean absolute sample (16-bit signed) of the last N samples of the sound in a file, all of it without N. The
# device runs before the first frame and after the last, so the recording opens and may close with silence of a
# length that depends on the machine's load: the silence before the first sound and after the last is left out.
mean() {
    od -An -t d2 -v -w2 "$1" |
        awk -v last="${2:-0}" '{v = $1 < 0 ? -$1 : $1; a[NR] = v; if (v) {if (!first) first = NR; end = NR}}
             END {from = first; if (last && end - last + 1 > from) from = end - last + 1
                  for (i = from; first && i <= end; i++) {s += a[i]; n++}
                  printf "%d\n", n ? s / n : 0}'
}

# Seconds of sound between the first and the last non-zero sample (44100 Hz, two channels).
span() {
    od -An -t d2 -v -w2 "$1" |
        awk '$1 != 0 {if (!first) first = NR; end = NR} END {printf "%.1f\n", first ? (end - first + 1) / 88200 : 0}'
}

listen() {
    local name="$1" volume="$2"
    mkdir -p "$out/$name"
    printf '{"int":{"Age":20},"float":{"MusicVolume":%s}}' "$volume" >"$out/$name/Preferences.json"
    SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$out/$name/audio.raw" timeout -k 5 60 "$DRESSUP_BIN" --headless \
        --frames 96 --data-dir "$out/$name" >"$out/$name.log" 2>&1 || { cat "$out/$name.log"; echo "music: $name failed"; exit 1; }
    test -s "$out/$name/audio.raw" || { echo "music: $name wrote no audio (is the disk driver there?)"; exit 1; }
}

listen full 1.0
listen quarter 0.25
listen silent 0
listen damaged 3.0

full=$(mean "$out/full/audio.raw")
end=$(mean "$out/full/audio.raw" 4096)
played=$(span "$out/full/audio.raw")
quarter=$(mean "$out/quarter/audio.raw")
silent=$(mean "$out/silent/audio.raw")
damaged=$(mean "$out/damaged/audio.raw")
echo "music: mean level full $full (last 2048 sample pairs $end, $played s of sound), quarter $quarter, silent $silent, damaged $damaged"
test "$full" -gt 500 || { echo "music: the music is not audible"; exit 1; }
test "$end" -gt 100 || { echo "music: the music fades out before the run ends"; exit 1; }

test "$silent" -eq 0 || { echo "music: volume 0 is not silent"; exit 1; }
# A quarter of the volume: between 15 and 35 percent of the full level (the windows differ a little).
test $((quarter * 100)) -ge $((full * 15)) -a $((quarter * 100)) -le $((full * 35)) ||
    { echo "music: volume 0.25 plays at $quarter against $full"; exit 1; }
test $((damaged * 100)) -ge $((full * 70)) -a $((damaged * 100)) -le $((full * 140)) ||
    { echo "music: a stored volume of 3 is not clamped to full ($damaged against $full)"; exit 1; }
grep -q "MusicVolume 3.000000 clamped to 0..1" "$out/damaged/log.txt" || { echo "music: the clamp is not logged"; exit 1; }
echo "music: ok"
