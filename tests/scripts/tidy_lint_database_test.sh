#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# tidy_lint_database_test.sh SCRIPT: the compile database scripts/tidy-cached
# gives clang-tidy is the build's without the precompiled headers (gcc's
# -include of cmake_pch.hxx with -Winvalid-pch, clang's -Xclang pairs), every
# other word of each command kept, and an entry without one left as written.
source "$(dirname "${BASH_SOURCE[0]}")/script_test.sh"
script=$1

# The script's lint_database over the build folder; prints the folder of the
# database it gives.
lint_database() {
  python3 - "$script" "$build" <<'PY'
import importlib.machinery, importlib.util, sys
sys.dont_write_bytecode = True
loader = importlib.machinery.SourceFileLoader("tidy_cached", sys.argv[1])
found = importlib.util.spec_from_loader("tidy_cached", loader)
module = importlib.util.module_from_spec(found)
loader.exec_module(module)
print(module.lint_database(sys.argv[2]))
PY
}

build=$scratch/build
mkdir -p "$build"
cat >"$build/compile_commands.json" <<JSON
[
 {"directory": "$build", "file": "$scratch/a.cpp",
  "command": "/usr/bin/c++ -DA=\\\\\"x\\\\\" -O2 -Winvalid-pch -include $build/src/CMakeFiles/t.dir/cmake_pch.hxx -o a.o -c $scratch/a.cpp"},
 {"directory": "$build", "file": "$scratch/b.cpp",
  "command": "/usr/bin/clang++ -O2 -Xclang -include-pch -Xclang $build/CMakeFiles/t.dir/cmake_pch.hxx.pch -Xclang -include -Xclang $build/CMakeFiles/t.dir/cmake_pch.hxx -o b.o -c $scratch/b.cpp"},
 {"directory": "$build", "file": "$scratch/c.cpp",
  "command": "/usr/bin/c++   -include   $scratch/own.h -O2 -o c.o -c $scratch/c.cpp"},
 {"directory": "$build", "file": "$scratch/d.cpp",
  "arguments": ["/usr/bin/c++", "-Winvalid-pch", "-include", "$build/x/cmake_pch.hxx", "-c", "$scratch/d.cpp"]}
]
JSON

folder=$(lint_database)
[ "$folder" = "$build/lint" ] || fail "the database is in $folder, not $build/lint"
written=$build/lint/compile_commands.json
[ -f "$written" ] || fail "no $written"

python3 - "$written" "$build" "$scratch" <<'PY' || fail "the database written is not the build's without its precompiled headers"
import json, shlex, sys
entries = json.load(open(sys.argv[1]))
build, scratch = sys.argv[2], sys.argv[3]
words = [shlex.split(e["command"]) if "command" in e else e["arguments"] for e in entries]
assert words[0] == ["/usr/bin/c++", '-DA="x"', "-O2", "-o", "a.o", "-c", scratch + "/a.cpp"], words[0]
assert words[1] == ["/usr/bin/clang++", "-O2", "-o", "b.o", "-c", scratch + "/b.cpp"], words[1]
# A header of the file's own given with -include stays, and the command is
# left as it was written.
assert entries[2]["command"] == "/usr/bin/c++   -include   %s/own.h -O2 -o c.o -c %s/c.cpp" % (scratch, scratch)
assert words[3] == ["/usr/bin/c++", "-c", scratch + "/d.cpp"], words[3]
PY

# Written again only when the build's database is newer.
touch -d '2000-01-01' "$build/compile_commands.json"
echo '[]' >"$written"
lint_database >/dev/null
[ "$(cat "$written")" = '[]' ] || fail "an up-to-date database was written again"
touch "$build/compile_commands.json"
sleep 0.01
touch "$build/compile_commands.json"
lint_database >/dev/null
[ "$(python3 -c 'import json,sys; print(len(json.load(open(sys.argv[1]))))' "$written")" = 4 ] ||
  fail "a database older than the build's was not written again"
echo "tidy_lint_database: ok"
