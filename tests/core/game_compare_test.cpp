// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "exchange/exe_exchange.h"
#include "exchange/game_compare.h"
#include "exchange/sav_exchange.h"
#include "model/text/errors.h"
#include "model/files/file_io.h"
#include "model/layout/state_image.h"
#include "support/core/game_folder.h"
#include "support/core/test_util.h"

using namespace vyr;
using Kind = GameFileFinding::Kind;

namespace {

// A game folder holding both files, and a set that differs from them in a
// name (the image's side) and in the laps of one track (the executable's).
struct GameAndSet {
    GameFolder game;

    GameAndSet()
    {
        WriteAllBytes(game.File(StateFileName), SyntheticStateFile());
        WriteAllBytes(game.File("vyr.exe"), SyntheticExecutable());
        StoreText(game.set.TeamName[3], "Brume");
        game.set.RaceLaps[3] = 90;
    }
    EditSet& Set() { return game.set; }
};

const FieldDifference* Find(const std::vector<FieldDifference>& differences, const std::string& key)
{
    const auto at =
        std::find_if(differences.begin(), differences.end(), [&](const FieldDifference& d) { return d.key == key; });
    return at == differences.end() ? nullptr : &*at;
}

}  // namespace

TEST(GameCompare, ListsWhatAnExportWouldChangeAndNothingAfterIt)
{
    GameAndSet g;
    const EditSet before = g.Set();

    const GameComparison comparison = CompareWithGameFiles(g.Set());

    EXPECT_EQ(comparison.stateFile.kind, Kind::Read);
    EXPECT_EQ(comparison.executable.kind, Kind::Read);
    ASSERT_TRUE(comparison.game.has_value());
    EXPECT_TRUE(g.Set() == before);
    // The game's side is what the two imports make of the folder.
    EditSet imported = before;
    ASSERT_EQ(ImportStateFile(imported), SavImportOutcome::Imported);
    ASSERT_EQ(ImportExecutable(imported).outcome, ExeOutcome::Done);
    EXPECT_TRUE(*comparison.game == imported);
    // From the game's values to the set's.
    const FieldDifference* laps = Find(comparison.differences, "RaceLaps[3]");
    ASSERT_NE(laps, nullptr);
    EXPECT_EQ(laps->before, std::to_string(imported.RaceLaps[3]));
    EXPECT_EQ(laps->after, "90");
    const FieldDifference* name = Find(comparison.differences, "TeamName[3]");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->after, "Brume");

    // Once exported, the game holds the set: nothing is left to list, the
    // saved state's checksum included.
    EditSet exported = before;
    ExportStateFile(exported);
    ASSERT_EQ(ExportExecutable(exported).outcome, ExeOutcome::Done);
    const GameComparison after = CompareWithGameFiles(before);
    for (const FieldDifference& d : after.differences)
        ADD_FAILURE() << d.key << ": " << d.before << " -> " << d.after;
    EXPECT_TRUE(after.game.has_value());
}

TEST(GameCompare, SaysWhatBecameOfEachFile)
{
    struct Case {
        const char* name;
        bool stateFile;    // qelstate.sav is written
        bool badChecksum;  // ... with a checksum that fails
        bool stateFolder;  // a folder of that name is there instead
        bool executable;   // vyr.exe is written
        bool shortExe;     // ... too short for the patch table
        Kind stateKind;
        Kind exeKind;
    };
    const Case cases[] = {
        {"nothing there", false, false, false, false, false, Kind::Missing, Kind::Missing},
        {"only vyr.exe", false, false, false, true, false, Kind::Missing, Kind::Read},
        {"only qelstate.sav", true, false, false, false, false, Kind::Read, Kind::Missing},
        {"a bad checksum", true, true, false, true, false, Kind::Refused, Kind::Read},
        {"a short vyr.exe", true, false, false, true, true, Kind::Read, Kind::Refused},
        {"a folder for qelstate.sav", false, false, true, true, false, Kind::Unreadable, Kind::Read},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameFolder game;
        game.set.RaceLaps[3] = 90;
        if (c.stateFile) {
            auto bytes = SyntheticStateFile();
            if (c.badChecksum)
                bytes.back() ^= 0xFF;
            WriteAllBytes(game.File(StateFileName), bytes);
        }
        if (c.stateFolder)
            std::filesystem::create_directory(game.File(StateFileName));
        if (c.executable)
            WriteAllBytes(game.File("vyr.exe"), SyntheticExecutable(c.shortExe ? 1000 : 1954115 + 333));

        const GameComparison comparison = CompareWithGameFiles(game.set);

        EXPECT_EQ(comparison.stateFile.kind, c.stateKind);
        EXPECT_EQ(comparison.executable.kind, c.exeKind);
        // The refusal is the import's own word for it; an unreadable file the file layer's.
        if (c.badChecksum) {
            EXPECT_EQ(comparison.stateFile.message, MessageFor(SavImportOutcome::BadChecksum));
            EXPECT_STREQ(comparison.stateFile.message.Context(), MessageFor(SavImportOutcome::BadChecksum).Context());
        }
        if (c.shortExe) {
            EditSet probe = game.set;
            EXPECT_EQ(comparison.executable.message, MessageFor(ImportExecutable(probe)));
        }
        if (c.stateFolder) {
            EditSet probe = game.set;
            try {
                ImportStateFile(probe);
                ADD_FAILURE() << "a folder was imported";
            } catch (const IoError& e) {
                // The file layer's message itself, which a window translates, not its English.
                EXPECT_EQ(comparison.stateFile.message, e.Message());
                EXPECT_STREQ(comparison.stateFile.message.Context(), e.Message().Context());
                EXPECT_EQ(comparison.stateFile.message.SourceText(), e.Message().SourceText());
            }
        }
        const bool anyRead = c.stateKind == Kind::Read || c.exeKind == Kind::Read;
        EXPECT_EQ(comparison.game.has_value(), anyRead);
        if (!anyRead) {
            EXPECT_TRUE(comparison.differences.empty());
        }
        // The laps are the executable's: they differ only where vyr.exe was read.
        EXPECT_EQ(std::any_of(comparison.differences.begin(), comparison.differences.end(),
                              [](const FieldDifference& d) { return d.key == "RaceLaps[3]"; }),
                  c.exeKind == Kind::Read);
    }
}

TEST(GameCompare, AsExportedIsTheImageAnExportWrites)
{
    GameFolder game;
    StoreText(game.set.TeamName[3], "Brume");
    const EditorFileBytes bytes = EncodeAsExported(game.set);
    EditSet exported = game.set;
    ExportStateFile(exported);
    const auto written = ReadAllBytes(game.File(StateFileName));
    ASSERT_EQ(written.size(), StateImageSize);
    EXPECT_TRUE(std::equal(written.begin(), written.end(), bytes.begin()));
    EXPECT_TRUE(EditorFileChecksumHolds(bytes));
}
