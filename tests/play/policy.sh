#!/usr/bin/env bash
# The privacy policy page of the settings panel, for a player over and one under the age limit: the text is longer
# than its box, so it shows a scroll bar; the mouse wheel brings its end into the box, where a tap on the last link opens
# nothing and a press held for the grown-up check opens its address (through a stand-in opener), and a drag brings the
# top back exactly as it first showed; a text that cannot be read leaves the panel working.
set -euo pipefail
out="$DRESSUP_OUT/policy"
rm -rf "$out" && mkdir -p "$out/bin"

# A stand-in browser opener first in PATH: it writes its arguments, one a line, to a log.
cat >"$out/bin/xdg-open" <<'OPENER'
#!/bin/sh
for a in "$@"; do printf '%s\n' "$a"; done >> "$OPENER_LOG"
OPENER
chmod +x "$out/bin/xdg-open"
export PATH="$out/bin:$PATH"

# read NAME AGE LINK_X WORDS: opens the policy, wheels to its end, taps the last link (at LINK_X on the box's last
# line), drags back to the top.
read_policy() {
    local name="$1" age="$2" link_x="$3" words="$4"
    mkdir -p "$out/$name"
    printf '{"int":{"Age":%s},"float":{}}' "$age" >"$out/$name/Preferences.json"
    cat >"$out/$name.txt" <<SCRIPT
frames 3
tap Canvas/Background/Buttons/ButtonSettings
frames 2
tap Canvas/Settings/Main/PolicyButton
frames 2
expect contains Canvas/Settings/Policy/Text "$words"
screenshot $name-top.png
wheel Canvas/Settings/Policy/Text -3
frames 1
screenshot $name-wheeled.png
wheel Canvas/Settings/Policy/Text -100
frames 1
screenshot $name-end.png
# The box's last line (canvas rows 174 to 200 from the bottom) holds the text's last link: a tap opens nothing,
# a press held for the grown-up check does.
tap $link_x 187
frames 2
expect logged "Links leave the game only for grown-ups" 1
drag $link_x 187 0 0 50
frames 2
drag Canvas/Settings/Policy/Text 0 -3000 10
frames 1
screenshot $name-top-again.png
quit
SCRIPT
    (cd "$out" && OPENER_LOG="$out/$name/opened.txt" timeout -k 5 120 "$DRESSUP_BIN" --headless --deterministic \
        --data-dir "$out/$name" --script "$out/$name.txt") >"$out/$name.log" 2>&1 ||
        { cat "$out/$name.log"; echo "policy: $name failed"; exit 1; }
    test "$(cat "$out/$name/opened.txt" 2>/dev/null)" = "https://stylewheel.example.com/privacy.html" ||
        { echo "policy: $name: the last link did not open the policy page"; cat "$out/$name/opened.txt"; exit 1; }
    "$DRESSUP_BIN" --compare "$out/$name-top.png" "$out/$name-top-again.png" --tolerance 0.5 >/dev/null ||
        { echo "policy: $name: the drag did not bring the top back"; exit 1; }
    for shot in wheeled end; do
        "$DRESSUP_BIN" --compare "$out/$name-top.png" "$out/$name-$shot.png" --tolerance 0.5 >/dev/null 2>&1 &&
            { echo "policy: $name: the wheel did not move the text ($shot)"; exit 1; }
    done
    return 0
}

read_policy overage 20 760 "To reset your advertising identifier"
read_policy underage 10 830 "Because you told us you are under the age limit"

# A pack whose policy text cannot be read (over the size a text may have): the panel opens all the same, without the
# banner over it, its page shows no text, and back closes it before it opens the exit panel.
mkdir -p "$out/pack/text/Privacy Policy" "$out/missing"
head -c $((1024 * 1024 + 1)) /dev/zero | tr '\0' 'x' >"$out/pack/text/Privacy Policy/Overage.txt"
printf '{"int":{"Age":20},"float":{}}' >"$out/missing/Preferences.json"
cat >"$out/missing.txt" <<'SCRIPT'
frames 2
await banner visible
tap Canvas/Background/Buttons/ButtonSettings
frames 2
expect active Canvas/Settings
expect banner hidden
tap Canvas/Settings/Main/PolicyButton
frames 2
expect text Canvas/Settings/Policy/Text ""
screenshot missing-policy.png
key back
frames 1
expect inactive Canvas/Settings
expect banner visible
expect inactive Canvas/Background/MenuClose/ExitPanel
key back
frames 1
expect active Canvas/Background/MenuClose/ExitPanel
quit
SCRIPT
(cd "$out" && timeout -k 5 120 "$DRESSUP_BIN" --headless --deterministic --data-dir "$out/missing" --content "$out/pack" \
    --script "$out/missing.txt") >"$out/missing.log" 2>&1 || { cat "$out/missing.log"; echo "policy: missing failed"; exit 1; }
grep -qF 'text "Privacy Policy/Overage"' "$out/missing/log.txt" ||
    { cat "$out/missing/log.txt"; echo "policy: the missing text was not logged"; exit 1; }
echo "policy: ok ($out)"
