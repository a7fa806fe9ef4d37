#!/bin/bash
# The sample scene in a real window under a virtual X server draws the same picture as headless.
set -euo pipefail
out="$DRESSUP_OUT/window-sample"
rm -rf "$out" && mkdir -p "$out/window" "$out/headless"
script="$DRESSUP_SRC/tests/play/sample.txt"
(cd "$out/headless" && timeout -k 5 120 "$DRESSUP_BIN" --headless --deterministic --window 1600x900 --scene Sample --data-dir "$out/headless/data" --script "$script")
# The window is larger than the canvas on purpose: screenshots are of the window, canvas scaled in, both ways.
(cd "$out/window" && SDL_AUDIODRIVER=dummy timeout -k 5 180 xvfb-run -a -s "-screen 0 1920x1080x24" \
  "$DRESSUP_BIN" --deterministic --window 1600x900 --scene Sample --data-dir "$out/headless/data" --script "$script")
"$DRESSUP_BIN" --compare "$out/headless/sample.png" "$out/window/sample.png" --tolerance 1.0
"$DRESSUP_BIN" --compare "$out/headless/sample-open.png" "$out/window/sample-open.png" --tolerance 1.0
