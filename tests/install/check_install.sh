#!/usr/bin/env bash
# check_install.sh BUILD_DIR VERSION: installs BUILD_DIR into a scratch DESTDIR
# under the prefix /usr/local and checks what lands there.
set -euo pipefail
build=$1
version=$2
id=io.github.vyr_editor.VyrEditor
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

DESTDIR="$scratch/root" cmake --install "$build" --prefix /usr/local >/dev/null
root="$scratch/root/usr/local"
share="$root/share"

# The freedesktop tree.
for file in bin/vyr-editor bin/vyr-set \
            share/applications/$id.desktop \
            share/mime/packages/$id.xml \
            share/metainfo/$id.metainfo.xml \
            share/icons/hicolor/scalable/apps/$id.svg \
            share/man/man1/vyr-editor.1.gz \
            share/doc/vyr-editor/copyright share/doc/vyr-editor/changelog.gz; do
  [ -f "$root/$file" ] || fail "$file not installed"
done
for program in vyr-editor vyr-set; do
  [ -x "$root/bin/$program" ] || fail "bin/$program is not executable"
done
# Each PNG is the size its folder says (width and height from the IHDR chunk).
for size in 16 24 32 48 64 128 256; do
  png="$share/icons/hicolor/${size}x${size}/apps/$id.png"
  [ -f "$png" ] || fail "no ${size}px icon"
  [ "$(head -c 8 "$png" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "${size}px icon is no PNG"
  read -r width height < <(od -An -j16 -N8 -tu1 "$png" | awk '{print $3*256+$4, $7*256+$8}')
  [ "$width" = "$size" ] && [ "$height" = "$size" ] || fail "${size}px icon is ${width}x${height}"
done
# Nothing outside the prefix, nothing the tree should not hold.
[ "$(ls "$scratch/root")" = usr ] || fail "files outside /usr/local"
unexpected=$(cd "$root" && find . -type f | grep -v -E '^\./(bin|share/(applications|mime/packages|metainfo|icons/hicolor|man/man1|doc/vyr-editor|bash-completion/completions))/' || true)
[ -z "$unexpected" ] || fail "unexpected files: $unexpected"
# Manual pages and the changelog are compressed and readable.
for gz in "$share"/man/man1/*.gz "$share/doc/vyr-editor/changelog.gz"; do
  gzip -t "$gz" || fail "$gz is damaged"
done

# The validators: no error and no warning.
out=$(desktop-file-validate "$share/applications/$id.desktop" 2>&1) || fail "desktop entry: $out"
[ -z "$out" ] || fail "desktop entry: $out"
grep -qx 'Exec=vyr-editor %f' "$share/applications/$id.desktop" || fail "Exec line"
grep -qx 'MimeType=application/x-vyr-set;' "$share/applications/$id.desktop" || fail "MimeType line"
grep -qx "Icon=$id" "$share/applications/$id.desktop" || fail "Icon line"

out=$(appstreamcli validate --no-net --no-color "$share/metainfo/$id.metainfo.xml" 2>&1) || fail "metainfo: $out"
if grep -E '^[EW]:' <<<"$out"; then fail "metainfo: $out"; fi
grep -q '<screenshot' "$share/metainfo/$id.metainfo.xml" || fail "metainfo has no screenshot"
# The licence, in the words of the software centre and of Debian's copyright format.
grep -qx '  <project_license>GPL-3.0-or-later</project_license>' "$share/metainfo/$id.metainfo.xml" ||
  fail "metainfo names no project licence"
grep -qx 'License: GPL-3+' "$share/doc/vyr-editor/copyright" || fail "the copyright file names no licence"

xmllint --noout "$share/mime/packages/$id.xml" || fail "MIME type is not well-formed"
# update-mime-database reads the package file as the desktop will and builds
# the glob table from it; any complaint about the file fails the check.
mkdir "$scratch/data"
cp -r "$share/mime" "$scratch/data/mime"
out=$(XDG_DATA_DIRS="$scratch/data" update-mime-database "$scratch/data/mime" 2>&1) || fail "update-mime-database: $out"
[ -z "$out" ] || fail "update-mime-database: $out"
grep -qx '50:application/x-vyr-set:\*.vye' "$scratch/data/mime/globs2" ||
  fail "*.vye not in the glob table: $(cat "$scratch/data/mime/globs2")"
[ -f "$scratch/data/mime/application/x-vyr-set.xml" ] || fail "no type file for application/x-vyr-set"

# The installed programs run and name the project version.
[ "$(QT_QPA_PLATFORM=offscreen "$root/bin/vyr-editor" --version)" = "vyr-editor $version" ] ||
  fail "vyr-editor --version: $(QT_QPA_PLATFORM=offscreen "$root/bin/vyr-editor" --version 2>&1)"
QT_QPA_PLATFORM=offscreen "$root/bin/vyr-editor" --help | grep -q 'FILE' || fail "vyr-editor --help names no FILE"
"$root/bin/vyr-set" --version | grep -qF "$version" || fail "vyr-set --version"

# On X11 a dock groups a window with its launcher when the menu entry's
# StartupWMClass names the window's WM_CLASS: the editor's real window, on an
# X server of its own, must carry the name the entry gives.
wmclass=$(sed -n 's/^StartupWMClass=//p' "$share/applications/$id.desktop")
[ -n "$wmclass" ] || fail "the menu entry has no StartupWMClass"
cat > "$scratch/window-class.sh" <<'SH'
"$1" & editor=$!
for _ in $(seq 200); do
  for window in $(xwininfo -root -children | awk '/^ +0x/ {print $1}'); do
    xwininfo -id "$window" | grep -q 'Map State: IsViewable' || continue
    class=$(xprop -id "$window" WM_CLASS 2>/dev/null | sed -n 's/^WM_CLASS(STRING) = //p')
    if [ -n "$class" ]; then echo "$class"; kill "$editor"; exit 0; fi
  done
  sleep 0.1
done
kill "$editor"; exit 1
SH
mkdir "$scratch/home"
class=$(HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/home/.config" QT_QPA_PLATFORM=xcb \
        timeout 60 xvfb-run -a bash "$scratch/window-class.sh" "$root/bin/vyr-editor" 2>/dev/null) ||
  fail "vyr-editor showed no window on an X server"
[ "$class" = "\"$wmclass\", \"VYR Editor\"" ] || fail "WM_CLASS $class does not name StartupWMClass=$wmclass"
echo "install tree OK"
