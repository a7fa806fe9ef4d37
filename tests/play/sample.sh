#!/bin/bash
# Plays the sample scene headless twice and checks that both runs draw the same pictures.
set -euo pipefail
out="$DRESSUP_OUT/sample"
rm -rf "$out" && mkdir -p "$out/a" "$out/b"
script="$DRESSUP_SRC/tests/play/sample.txt"
for run in a b; do
  (cd "$out/$run" && timeout -k 5 120 "$DRESSUP_BIN" --headless --deterministic --scene Sample --data-dir "$out/$run/data" --script "$script")
done
for shot in sample.png sample-open.png; do
  test -s "$out/a/$shot"
  cmp "$out/a/$shot" "$out/b/$shot"
done
cp "$out/a/sample.png" "$out/a/sample-open.png" "$out/"
