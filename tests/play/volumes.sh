#!/usr/bin/env bash
# The music slider of the settings panel: moved to 0.3 it stores "MusicVolume" 0.3 and the music the game plays
# into SDL's disk audio driver drops to about a third; after a restart the slider shows 0.3. The sound slider sets
# the volume of the next click.
set -euo pipefail
out="$DRESSUP_OUT/volumes"
rm -rf "$out" && mkdir -p "$out"

# Mean absolute sample (16-bit signed) of the last N samples of sound in a recording, leaving out the silence
# before the first sound and after the last (the device runs before the first frame and after the last).
mean() {
    od -An -t d2 -v -w2 "$1" |
        awk -v last="$2" '{v = $1 < 0 ? -$1 : $1; a[NR] = v; if (v) {if (!first) first = NR; end = NR}}
             END {from = first; if (end - last + 1 > from) from = end - last + 1
                  for (i = from; first && i <= end; i++) {s += a[i]; n++}
                  printf "%d\n", n ? s / n : 0}'
}
run() {  # run NAME DATA: the script $out/NAME.txt, recording the sound into DATA/audio.raw
    local name="$1" data="$2"
    SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$data/audio.raw" timeout -k 5 60 "$DRESSUP_BIN" --headless \
        --data-dir "$data" --script "$out/$name.txt" >"$out/$name.log" 2>&1 || { cat "$out/$name.log"; echo "volumes: $name failed"; exit 1; }
}
for d in full moved; do mkdir -p "$out/$d" && printf '{"int":{"Age":20},"float":{}}' >"$out/$d/Preferences.json"; done

# The settings panel open in both runs; in one the music slider goes to 0.3 at once. The runs are not deterministic,
# so `wait` is real time: the last half second of each recording is music at its final volume, however fast the
# frames before it were.
{
    echo "frames 2"
    echo "tap Canvas/Background/Buttons/ButtonSettings"
    echo "frames 2"
    echo "expect value Canvas/Settings/Main/MusicSlider 1"
    echo "wait 1.5"
} >"$out/full.txt"
{
    echo "frames 2"
    echo "tap Canvas/Background/Buttons/ButtonSettings"
    echo "frames 2"
    # The track spans x 550 to 950 at y 480: 0.3 of it is x 670.
    echo "tap 670 480"
    echo "expect value Canvas/Settings/Main/MusicSlider 0.3"
    echo "tap 750 390"
    echo "expect value Canvas/Settings/Main/SoundSlider 0.5"
    echo "tap Canvas/Settings/Main/Close"
    echo "expect played \"Audio/click\" 1 0.5"
    echo "wait 1.5"
} >"$out/moved.txt"
run full "$out/full"
run moved "$out/moved"
grep -Eq '"MusicVolume":0\.(3|30000001)[0-9]*[,}]' "$out/moved/Preferences.json" ||
    { echo "volumes: MusicVolume 0.3 not stored"; cat "$out/moved/Preferences.json"; exit 1; }
grep -Eq '"SoundVolume":0\.5[,}]' "$out/moved/Preferences.json" ||
    { echo "volumes: SoundVolume 0.5 not stored"; cat "$out/moved/Preferences.json"; exit 1; }
full=$(mean "$out/full/audio.raw" 44100)
moved=$(mean "$out/moved/audio.raw" 44100)
echo "volumes: mean level with the music at 1: $full, moved to 0.3: $moved"
test "$full" -gt 500 || { echo "volumes: the music is not audible"; exit 1; }
# About 0.3 of the full level (the two windows hear different bars of the song).
test $((moved * 100)) -ge $((full * 15)) -a $((moved * 100)) -le $((full * 45)) ||
    { echo "volumes: the music at 0.3 plays at $moved against $full"; exit 1; }

# After a restart the slider shows the stored 0.3.
cat >"$out/again.txt" <<'SCRIPT'
frames 2
tap Canvas/Background/Buttons/ButtonSettings
frames 2
expect value Canvas/Settings/Main/MusicSlider 0.3
expect value Canvas/Settings/Main/SoundSlider 0.5
tap Canvas/Settings/Main/Close
expect played "Audio/click" 2 0.5
SCRIPT
run again "$out/moved"
echo "volumes: ok"
