// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Compare with game files": what the two imports would make of the game
// folder, beside the set as an export would write it, so the differences are
// exactly what an export would change in the game. Both imports run on a
// copy; the set is not touched. Nothing here shows anything: the window words
// each file's finding.

#include <optional>
#include <string>
#include <vector>

#include "model/layout/edit_set.h"
#include "model/text/message.h"
#include "model/sharing/set_compare.h"

namespace vyr {

// What became of one of the game's files.
struct GameFileFinding {
    enum class Kind {
        Read,        // taken into the game's side
        Missing,     // not in the game folder
        Refused,     // there, but not taken: `message` is the import's own (a bad checksum, a short vyr.exe)
        Unreadable,  // could not be read: `message` is the IoError's
    };
    Kind kind = Kind::Missing;
    msg::Text message;

    bool Read() const { return kind == Kind::Read; }
};

struct GameComparison {
    GameFileFinding stateFile;   // qelstate.sav
    GameFileFinding executable;  // vyr.exe
    // The set as the imports of the files read leave it; none when neither was
    // read, and then there is nothing to compare with.
    std::optional<EditSet> game;
    // From the game's side to the set as exported, in CompareSets' order.
    std::vector<FieldDifference> differences;
};

// The set's image as an export writes it: the fields packed in, the checksum renewed.
EditorFileBytes EncodeAsExported(const EditSet& set);

GameComparison CompareWithGameFiles(const EditSet& set);

}  // namespace vyr
