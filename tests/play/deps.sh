#!/usr/bin/env bash
# scripts/install-deps on a machine with only the game's packages: a player's setup installs nothing and asks for
# no sudo; the tests' setup names each missing test package with its reason and installs only those, and
# the locale only the tests need is generated only for them.
set -euo pipefail
out="$DRESSUP_OUT/deps"
rm -rf "$out" && mkdir -p "$out/bin"
game="build-essential cmake ninja-build pkg-config libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
libcairo2-dev libfontconfig1-dev fonts-dejavu-core"
echo "$game" | tr ' ' '\n' | sed '/^$/d' >"$out/installed"
# Stand-ins for what the script asks the system; each records what it was asked to do.
cat >"$out/bin/dpkg-query" <<STUB
#!/usr/bin/env bash
grep -qx "\${@: -1}" "$out/installed" && printf 'install ok installed'
exit 0
STUB
cat >"$out/bin/sudo" <<STUB
#!/usr/bin/env bash
echo "sudo \$*" >>"$out/calls"
STUB
cat >"$out/bin/id" <<'STUB'
#!/usr/bin/env bash
echo 1000
STUB
cat >"$out/bin/locale" <<'STUB'
#!/usr/bin/env bash
echo C.utf8
STUB
chmod +x "$out/bin/"*
run() { PATH="$out/bin:$PATH" bash "$DRESSUP_SRC/scripts/install-deps" "$@"; }

: >"$out/calls"
run >"$out/player.log" 2>&1 || { cat "$out/player.log"; echo "deps: the player's setup failed"; exit 1; }
test ! -s "$out/calls" || { echo "deps: the player's setup ran:"; cat "$out/calls"; exit 1; }

: >"$out/calls"
run --tests >"$out/tests.log" 2>&1 || { cat "$out/tests.log"; echo "deps: the tests' setup failed"; exit 1; }
grep -q "^sudo apt-get install .* clang libclang-rt-14-dev libgtest-dev libgmock-dev xvfb xauth locales desktop-file-utils appstream openjdk-17-jdk-headless$" "$out/calls" ||
    { echo "deps: the test packages were not installed as expected:"; cat "$out/calls"; exit 1; }
if grep "^sudo apt-get install" "$out/calls" | grep -qw -e libsdl2-dev -e libbenchmark-dev; then
    echo "deps: installed what is there or what nothing uses:"; cat "$out/calls"; exit 1
fi
grep -q "the tests need libgtest-dev, for the unit tests" "$out/tests.log" || { cat "$out/tests.log"; echo "deps: no reason given"; exit 1; }
grep -q "the tests need openjdk-17-jdk-headless, for the Android platform's tests" "$out/tests.log" || { cat "$out/tests.log"; echo "deps: no reason for the JDK"; exit 1; }
if [ -f /etc/locale.gen ]; then
    grep -q "locale-gen" "$out/calls" || { echo "deps: the tests' locale was not generated"; cat "$out/calls"; exit 1; }
fi
echo "deps: ok ($out)"
