#!/usr/bin/env bash
# The browser build's screenshots of a play script beside the desktop build's of the same script: each
# within the compare tolerance. Skipped (77) where the desktop's run is not there (scripts/test makes it).
#   compare.sh DESKTOP_BIN DESKTOP_OUT WEB_OUT SCRIPT SHOT...
set -euo pipefail
bin="$1" desktop="$2/$4" web="$3/$4"
shift 4
if [ ! -x "$bin" ] || [ ! -d "$desktop" ]; then
    echo "compare: no desktop run of this script at $desktop; skipped"
    exit 77
fi
for shot in "$@"; do
    printf '%s: ' "$shot"
    "$bin" --compare "$desktop/$shot.png" "$web/$shot.png" || { echo "compare: $shot differs"; exit 1; }
done
