// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What kind of file a path holds, by the rule the loaders themselves follow,
// so that a verdict about a file never contradicts what loading it does.

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace vyr {

enum class FileKind {
    SetFile,     // what LoadEditorFile reads: its first 24577 bytes
    StateFile,   // what the state import reads: its first 15946 bytes
    Executable,  // what the executable exchange reads: every place of the patch table
};

// The kind of a file by what has been read of it: its path, its whole
// length, and at least its first min(size, 24577) bytes. Only the name part
// of `path` counts. Nothing for a file no loader would take. The rule, in order:
//  - a name ending in ".vye": a set file, sound or damaged (shorter than
//    24577 bytes is damaged, as the set load refuses it);
//  - the name qelstate.sav: a state file; the name vyr.exe: a game executable,
//    shorter than its loaders read or not;
//  - another name shorter than 15946 bytes: nothing;
//  - at least 24577 bytes whose first 24577 a set load accepts: a set file;
//  - at least 15946 bytes whose first 15946 the state import accepts: a state file;
//  - at least as long as the patch table needs: a game executable;
//  - at least 24577 bytes: a damaged set file; at least 15946: a damaged state file.
// Names are matched without regard to case. Bytes past the block a loader
// reads are ignored by it, and so by this rule.
std::optional<FileKind> KindOfContent(const std::string& path, std::uint64_t size, std::span<const std::uint8_t> head);

// How many bytes the loader of that kind needs: a file shorter than that is
// refused by it ("Read beyond end of file", or as too short a vyr.exe).
std::uint64_t LoaderReads(FileKind kind);

}  // namespace vyr
