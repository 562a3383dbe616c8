// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What kind of file info and check were given, and their verdict on it.

#include <string>

#include "cli/read_input.h"
#include "cli/set_json.h"

namespace vyr::cli {

// The three kinds of file the tool tells apart.
enum class Kind { SetFile, StateFile, Executable };

// "set file", "saved-state file", "game executable".
const char* KindText(Kind kind);

// What a file is, by the rule the loaders follow (KindOfContent), so a
// verdict never contradicts a load. A file beyond the bound is judged by its
// length and the block a loader would read of it.
Kind KindOf(Input& input);

struct Verdict {
    bool holds;
    const char* checksum;  // "holds", "fails", "short", "none"
    std::string text;
    bool tooShort = false;  // shorter than its loader reads
};

// The checksum verdict on a file of that kind, as info and check print it.
Verdict VerdictOf(Kind kind, const Input& input);

// The object info --json and check --json print for the file.
Json FileJson(const Input& input, Kind kind, const Verdict& verdict);

}  // namespace vyr::cli
