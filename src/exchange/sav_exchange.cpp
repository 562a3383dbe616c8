// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/sav_exchange.h"

#include <algorithm>

#include "exchange/game_files.h"
#include "model/files/file_io.h"
#include "model/layout/checksum.h"
#include "model/layout/state_image.h"
#include "model/text/messages.h"

namespace vyr {

std::string StateFilePath(const EditSet& set)
{
    return set.GamePath().Str() + StateFileName;
}

std::string StateBackupPath(const EditSet& set)
{
    return set.GamePath().Str() + StateBackupName;
}

bool StateFileAccepted(const StateImageBytes& image)
{
    // Zeros sum to zero: a zero-filled file is the remains of a crash, never
    // a state the game wrote, and the export refuses to write one.
    return !AllZero(image.data(), image.size()) && StateImageChecksumHolds(image);
}

SavImportOutcome ImportStateFile(EditSet& set)
{
    const std::string path = StateFilePath(set);
    // The set's image changes only after the whole read has succeeded and
    // its checksum holds, so neither a short file nor a bad one leaves a
    // half-replaced image behind.
    StateImageBytes image;
    if (!ReadFileStartIfPresent(path, image))
        return SavImportOutcome::Missing;

    SavImportOutcome outcome = SavImportOutcome::BadChecksum;
    if (StateFileAccepted(image)) {
        set.StateImage = image;
        UnpackStateImage(set);
        outcome = SavImportOutcome::Imported;
    }
    set.Saved = false;
    return outcome;
}

void ExportStateFile(EditSet& set)
{
    PackStateImage(set);
    RenewStateImageChecksum(set.StateImage);

    const std::string path = StateFilePath(set);
    RefuseAllZero(set.StateImage, path);
    // The editor's built-in image is not the game's own factory file, so the
    // player's file is kept once before anything replaces it.
    if (FileExists(path)) {
        // A file that may not be replaced gets no backup either: a refusal changes nothing.
        RequireReplaceable(path);
        KeepBackupOnce(path, StateBackupPath(set));
    }
    ReplaceFile(path, set.StateImage);
}

msg::Text MessageFor(SavImportOutcome outcome)
{
    switch (outcome) {
    case SavImportOutcome::Imported: return {};
    case SavImportOutcome::Missing: return msg::SavDontExist;
    case SavImportOutcome::BadChecksum: return msg::SavError;
    }
    return {};
}

}  // namespace vyr
