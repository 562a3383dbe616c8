// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/game_compare.h"

#include <algorithm>

#include "exchange/exe_exchange.h"
#include "exchange/sav_exchange.h"
#include "model/layout/checksum.h"
#include "model/text/errors.h"

namespace vyr {

namespace {

// Runs one import on the game's side and says what became of its file.
template <typename Import>
GameFileFinding Take(Import import)
{
    // Only IoError becomes a finding; any other exception leaves the comparison altogether.
    try {
        return import();
    } catch (const IoError& e) {
        return {GameFileFinding::Kind::Unreadable, e.Message()};
    }
}

}  // namespace

EditorFileBytes EncodeAsExported(const EditSet& set)
{
    EditorFileBytes bytes = EncodeEditorFile(set);
    // The image leads the file; its checksum is renewed there, then the file's.
    StateImageBytes image;
    std::copy_n(bytes.begin(), image.size(), image.begin());
    RenewStateImageChecksum(image);
    std::copy(image.begin(), image.end(), bytes.begin());
    // Stored last, since putting the image back can change bytes after EncodeEditorFile has
    // finished with them.
    StoreChecksum(bytes.data(), EditorChecksumOffset);
    return bytes;
}

GameComparison CompareWithGameFiles(const EditSet& set)
{
    GameComparison comparison;
    // Starting from a copy means that whatever neither import sets stays equal to the set and
    // shows no difference.
    EditSet game = set;
    comparison.stateFile = Take([&]() -> GameFileFinding {
        const SavImportOutcome outcome = ImportStateFile(game);
        switch (outcome) {
        case SavImportOutcome::Imported: return {GameFileFinding::Kind::Read, {}};
        case SavImportOutcome::Missing: return {GameFileFinding::Kind::Missing, {}};
        case SavImportOutcome::BadChecksum: break;
        }
        return {GameFileFinding::Kind::Refused, MessageFor(outcome)};
    });
    // Works on the same copy, on top of the state import. If vyr.exe is missing, too short or
    // unreadable, this step changes nothing in the copy and so adds no differences.
    comparison.executable = Take([&]() -> GameFileFinding {
        const ExeResult result = ImportExecutable(game);
        switch (result.outcome) {
        case ExeOutcome::Done: return {GameFileFinding::Kind::Read, {}};
        case ExeOutcome::Missing: return {GameFileFinding::Kind::Missing, {}};
        case ExeOutcome::TooShort: break;
        }
        return {GameFileFinding::Kind::Refused, MessageFor(result)};
    });
    // One file read is enough to go on; with neither, game stays empty and so does differences.
    if (!comparison.stateFile.Read() && !comparison.executable.Read())
        return comparison;
    // Must run before the move below, which leaves the local game unfit to encode.
    comparison.differences = CompareSets(EncodeEditorFile(game), EncodeAsExported(set));
    comparison.game = std::move(game);
    return comparison;
}

}  // namespace vyr
