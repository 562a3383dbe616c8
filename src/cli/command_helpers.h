// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What several of vyr-set's commands do alike: read a set file, write a
// result, name a file in an error, print changes as diff does.

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/read_input.h"
#include "cli/set_json.h"
#include "model/layout/edit_set.h"
#include "model/layout/editor_file.h"
#include "model/text/errors.h"
#include "model/sharing/set_compare.h"
#include "model/sections/set_rules.h"

namespace vyr::cli {

// The longest file the tool reads whole: the game's executable is under 2 MB.
inline constexpr std::uint64_t FileBound = 8ull << 20;

// A file error names the file: the terminal has no dialog that says which one.
template <typename Fn>
auto OnFile(const std::string& path, Fn fn)
{
    try {
        return fn();
    } catch (const IoError& e) {
        throw Failure(FileErrorText(path, e));
    }
}

template <typename Bytes>
Bytes Block(const std::vector<std::uint8_t>& data)
{
    Bytes bytes;
    std::copy_n(data.begin(), bytes.size(), bytes.begin());
    return bytes;
}

std::string SetFileError(const std::string& path);

// The first 24577 bytes of a set file, its checksum checked. With
// --force or --ignore-checksum a set whose checksum fails is taken all the
// same, and stderr says so.
EditorFileBytes ReadSetFile(const std::string& path, const Invocation& run);

// A file the command makes: "-" is the standard output; an existing file is
// replaced only with --force.
void WriteResult(const Invocation& run, const std::string& path, const std::string& what,
                 std::span<const std::uint8_t> bytes, bool binary);

// The folder as the set keeps it: ending with its separator, at most 79 characters.
std::string GamePathFor(const std::string& folder);

// The machine forms name files by the path rule, and never stop on a text
// that is not UTF-8: a message that quotes such a name gets U+FFFD in its place.
std::string JsonLine(const Json& doc, int indent = -1);

// The entries of diff --json, and of every command that prints its changes in diff's form.
Json DifferencesJson(const std::vector<FieldDifference>& entries);

// The values of a set that the windows would refuse or the game mishandles.
std::vector<Finding> RuleFindings(const EditorFileBytes& bytes);

// The changed entries as diff prints them, or as diff --json does. Printed
// once the write is over, so that "written" says what happened.
void PrintChanges(const Invocation& run, const std::vector<FieldDifference>& entries, const std::string& set,
                  const std::string& from, bool written);

// The set a command made from `before`: to -o OUT (replaced only with
// --force), or to SET itself, atomically, where its bytes changed. A SET that
// would get back the bytes it holds is left alone. Returns whether a file was
// written; a failed write throws, before anything is reported.
bool WriteChangedSet(const Invocation& run, const std::string& setPath, const EditSet& before, EditSet& set);

// -o OUT naming a file the command reads would put the result in that file's
// place, under any name or link, as dump and load refuse it.
void RefuseOutputOver(const Invocation& run, const std::string& input, const std::string& what);

void RequireRewritableOrOutput(const Invocation& run, const std::string& setPath);

// The arguments and flags several commands share.
struct SharedUses {
    Argument set{"SET", "a .vye set file, or - for the standard input"};
    Argument gameDir{"GAMEDIR", "the game folder, which holds vyr.exe and qelstate.sav"};
    FlagUse quiet{Flag::Quiet, "print nothing but errors"};
    FlagUse ignore{Flag::IgnoreChecksum, "take a set whose checksum fails, saying so on stderr"};
};

}  // namespace vyr::cli
