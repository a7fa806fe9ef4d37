#!/usr/bin/env bash
# The binary answers --help and --version, rejects a bad flag, and plays 48 headless frames.
set -euo pipefail
out="$DRESSUP_OUT/boot"
rm -rf "$out" && mkdir -p "$out"
"$DRESSUP_BIN" --help | grep -q -- "--deterministic"
"$DRESSUP_BIN" --version | grep -q "^dressup "
if "$DRESSUP_BIN" --frames nope 2>"$out/err.txt"; then echo "bad flag accepted"; exit 1; fi
grep -q "frames" "$out/err.txt"
timeout -k 5 60 "$DRESSUP_BIN" --headless --deterministic --frames 48 --scene Sample --data-dir "$out/data"
echo "boot: ok"
