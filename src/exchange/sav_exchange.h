// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Moving the saved-state image between the set and the game's qelstate.sav.
//
// The file is always GamePath + "qelstate.sav". Nothing here shows anything:
// MessageFor() gives the text for an outcome that needs one, and I/O
// failures throw IoError, whose text is the message.

#include <string>

#include "model/layout/edit_set.h"
#include "model/layout/state_image.h"
#include "model/text/message.h"

namespace vyr {

inline constexpr char StateFileName[] = "qelstate.sav";
// The game's file as it was before the editor first replaced it.
inline constexpr char StateBackupName[] = "qelstate.sav.bak";

// GamePath followed directly by the file name.
std::string StateFilePath(const EditSet& set);
std::string StateBackupPath(const EditSet& set);

enum class SavImportOutcome {
    Imported,     // StateImage = the file's first 15946 bytes, fields unpacked, Saved false
    Missing,      // no such file: nothing changed, Saved included
    BadChecksum,  // checksum wrong or all zeros: StateImage and fields as before, Saved false
};

// The first 15946 bytes of a file are a state the import takes: the
// checksum holds and they are not all zeros.
bool StateFileAccepted(const StateImageBytes& image);

// Reads the file's first 15946 bytes into a buffer and takes them only when
// their checksum holds; bytes beyond them are ignored. Throws IoError (a
// shorter file is "Read beyond end of file") with nothing changed, Saved included.
SavImportOutcome ImportStateFile(EditSet& set);

// Packs the fields into the StateImage, renews its checksum and replaces the
// game's file with it atomically (temporary file, fsync, rename). Before the
// first replacement of an existing file, that file is copied whole to
// qelstate.sav.bak; an existing backup is never overwritten. Saved is not
// touched. Throws IoError; the game's file is then byte for byte as it was
// (the packed image and its checksum stay in memory, as after any export).
// An image of nothing but zeros is refused with ZeroFileError before anything is written.
void ExportStateFile(EditSet& set);

// The error text for Missing and BadChecksum; empty for Imported.
msg::Text MessageFor(SavImportOutcome outcome);

}  // namespace vyr
