#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# open_by_hand_test.sh DIALOG_BENCH: one opening run by hand, as a developer
# runs it to look at one dialog, with no XDG_CONFIG_HOME: it must open and time
# the dialog in a settings folder of its own, write nothing into the home
# folder's settings and leave no temporary folder behind.
set -euo pipefail
bench=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
mkdir -p "$scratch/home" "$scratch/tmp" "$scratch/run"
chmod 700 "$scratch/run"
out=$(env -u XDG_CONFIG_HOME HOME="$scratch/home" TMPDIR="$scratch/tmp" XDG_RUNTIME_DIR="$scratch/run" \
      QT_QPA_PLATFORM=offscreen "$bench" --open 0) || fail "dialog_bench --open 0 failed: $out"
printf '%s\n' "$out" | grep -q $'^empty QDialog\t[0-9.]*\t[0-9.]*$' || fail "no timing line: $out"
[ -z "$(ls -A "$scratch/tmp")" ] || fail "left behind: $(ls -A "$scratch/tmp")"
[ ! -e "$scratch/home/.config/zazir.ini" ] || fail "wrote the home folder's settings"
echo "open_by_hand: ok"
