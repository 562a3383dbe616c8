#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# apt_deb_src_test.sh SCRIPT: gives scripts/apt-deb-src a machine of its own
# (an apt configuration naming made-up source lists, through APT_CONFIG) and
# checks the deb-src lists it writes from them.
source "$(dirname "${BASH_SOURCE[0]}")/script_test.sh"
script=$1

etc=$scratch/etc
mkdir -p "$etc/sources.list.d"
cat >"$scratch/apt.conf" <<CONF
Dir::Etc::sourcelist "$etc/sources.list";
Dir::Etc::sourceparts "$etc/sources.list.d";
CONF
export APT_CONFIG=$scratch/apt.conf
# The made-up lists below write their scheme as web://, so that no line of this
# file reads as a source list of its own; it becomes http:// once written.

cat >"$etc/sources.list" <<'LIST'
# a comment
deb web://mirror.example.org/debian bookworm main contrib
  deb [signed-by=/usr/share/keyrings/example.gpg arch=amd64] web://proxy.example.net:3142/debian bookworm-updates main
deb-src web://mirror.example.org/debian bookworm non-free
#deb web://commented.example.org/debian bookworm main
debian-is-not-a-type web://nothing.example.org/ bookworm main
LIST
cat >"$etc/sources.list.d/extra.list" <<'LIST'
deb web://extra.example.org/debian bookworm main
LIST
cat >"$etc/sources.list.d/debian.sources" <<'LIST'
Types: deb
# a comment inside
URIs: web://deb.example.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

types: deb deb-src
uris: web://both.example.org/debian
suites: bookworm
components: main
signed-by:
 -----BEGIN PGP PUBLIC KEY BLOCK-----
 .
 mQINBF
 -----END PGP PUBLIC KEY BLOCK-----

Types: deb
URIs: web://disabled.example.org/debian
Suites: bookworm
Components: main
Enabled: no

Types: rpm-is-no-type
URIs: web://other.example.org/
Suites: x
Components: y
LIST
# apt reads none of these: the wrong ending, a name with a character it refuses.
echo "deb web://ignored.example.org/debian bookworm main" >"$etc/sources.list.d/old.list.disabled"
echo "deb web://ignored.example.org/debian bookworm main" >"$etc/sources.list.d/back~up.list"

find "$etc" -type f -exec sed -i 's|web://|http://|g' {} +
"$script" "$scratch/out"

expected_lines='deb-src web://mirror.example.org/debian bookworm main contrib
deb-src [signed-by=/usr/share/keyrings/example.gpg arch=amd64] web://proxy.example.net:3142/debian bookworm-updates main
deb-src web://mirror.example.org/debian bookworm non-free
deb-src web://extra.example.org/debian bookworm main'
[ "$(sed 's|http://|web://|g' "$scratch/out/sources.list")" = "$expected_lines" ] ||
  fail "one-line sources: $(cat "$scratch/out/sources.list")"

expected_parts='Types: deb-src
URIs: web://deb.example.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb-src
uris: web://both.example.org/debian
suites: bookworm
components: main
signed-by:
 -----BEGIN PGP PUBLIC KEY BLOCK-----
 .
 mQINBF
 -----END PGP PUBLIC KEY BLOCK-----'
[ "$(sed 's|http://|web://|g' "$scratch/out/parts/machine.sources")" = "$expected_parts" ] ||
  fail "deb822 sources: $(cat "$scratch/out/parts/machine.sources")"

# apt itself reads both back as the source archives they name.
mkdir -p "$scratch/lists"
uris=$(apt-get -o Dir::Etc::sourcelist="$scratch/out/sources.list" \
               -o Dir::Etc::sourceparts="$scratch/out/parts" \
               -o Dir::State::Lists="$scratch/lists" -o Debug::NoLocking=1 \
               update --print-uris 2>&1 | grep -o "'[^']*Sources[^']*'" | sort -u || true)
for want in "http://mirror.example.org/debian/dists/bookworm/main/source/Sources" \
            "http://proxy.example.net:3142/debian/dists/bookworm-updates/main/source/Sources" \
            "http://deb.example.org/debian/dists/bookworm-updates/main/source/Sources" \
            "http://both.example.org/debian/dists/bookworm/main/source/Sources"; do
  grep -q "$want" <<<"$uris" || fail "apt does not read $want from the lists: $uris"
done
grep -q "disabled.example.org\|ignored.example.org" <<<"$uris" && fail "apt reads a source the machine leaves out: $uris"

# A machine with no deb entry at all is refused, not given empty lists.
: >"$etc/sources.list"
rm -f "$etc/sources.list.d/"*
if "$script" "$scratch/empty" 2>/dev/null; then fail "no deb entry and no failure"; fi
echo "apt_deb_src: ok"
