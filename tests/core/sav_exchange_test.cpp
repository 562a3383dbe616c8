// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>

#include "exchange/sav_exchange.h"
#include "support/core/game_folder.h"
#include "model/text/errors.h"
#include "model/files/file_io.h"
#include "model/layout/state_image.h"
#include "support/core/test_util.h"

using namespace vyr;

namespace {

// A set as a player has it after some editing: names, options, an editor
// file, executable values, a description.
void EditLikeAPlayer(EditSet& set)
{
    StoreText(set.TeamName[3], "Brume");
    StoreText(set.EngineName[3], "Okada");
    StoreText(set.DriverName[7], "Milo Sarka");
    set.SlotFlag[2] = 1;
    set.SlotCarNumber[5] = 33;
    set.CarSeat[33] = 4;
    set.GameOptions[1] = 3;
    set.GameOptions[25] = 200;
    set.GameOptions[133] = 9;
    StoreText(set.Description, "A season");
    set.CockpitColour[40] = 250;
    set.BitmapName[2].Assign("/pics/tessaro.bmp");
    set.CurrentFileName = "/sets/season.vye";
    // These values belong to the executable, not to qelstate.sav. The import tests compare them to
    // see that reading the state file leaves them alone.
    SetOddExeValues(set);
}

// Copies the image, so the result can be compared with a file's bytes and also serves as a
// snapshot that later changes to the set do not reach.
std::vector<std::uint8_t> ImageBytes(const EditSet& set)
{
    return {set.StateImage.begin(), set.StateImage.end()};
}

}  // namespace

TEST(SavImport, TakesTheFileAndRefreshesOnlyTheUnpackedFields)
{
    GameFolder game;
    EditLikeAPlayer(game.set);
    // Set to true so that the import has something to clear; the last check of this test looks for
    // that.
    game.set.Saved = true;
    const EditSet before = game.set;
    const auto file = SyntheticStateFile();
    WriteAllBytes(game.File("qelstate.sav"), file);

    EXPECT_EQ(ImportStateFile(game.set), SavImportOutcome::Imported);

    EXPECT_EQ(ImageBytes(game.set), file);
    // The expected set is built without the import: the set as it was, the file's bytes laid over
    // its image, then one unpack. A field that unpacking does not touch must therefore keep the
    // player's value.
    EditSet expected = before;
    std::copy(file.begin(), file.end(), expected.StateImage.begin());
    UnpackStateImage(expected);
    EXPECT_TRUE(SameUnpackedFields(game.set, expected));
    EXPECT_TRUE(SameExeSettings(game.set, before));
    EXPECT_TRUE(SameEditorOnlyFields(game.set, before));
    EXPECT_FALSE(game.set.Saved);
}

TEST(SavImport, LongerFileIsReadUpToTheImage)
{
    GameFolder game;
    auto file = SyntheticStateFile();
    // Kept before the 500 extra bytes go on, since the import must take exactly this much and
    // ignore the rest.
    const auto image = file;
    file.insert(file.end(), 500, 0xEE);
    WriteAllBytes(game.File("qelstate.sav"), file);

    EXPECT_EQ(ImportStateFile(game.set), SavImportOutcome::Imported);
    EXPECT_EQ(ImageBytes(game.set), image);
}

TEST(SavImport, MissingFileChangesNothing)
{
    GameFolder game;
    // With Saved true beforehand, a missing file that wrongly marked the set as changed would show
    // up.
    game.set.Saved = true;
    const auto image = ImageBytes(game.set);

    const auto outcome = ImportStateFile(game.set);

    EXPECT_EQ(outcome, SavImportOutcome::Missing);
    EXPECT_EQ(MessageFor(outcome), "Qelstate.sav don't exist.\r\nCheck VYR path in File/Config.");
    EXPECT_TRUE(game.set.Saved);
    EXPECT_EQ(ImageBytes(game.set), image);
}

TEST(SavImport, AnySingleChangedByteOfAnExportIsRefused)
{
    GameFolder game;
    EditLikeAPlayer(game.set);
    // An export supplies a file whose checksum holds, so the one flipped bit below is the sole
    // reason for a refusal.
    ExportStateFile(game.set);
    const auto exported = ReadAllBytes(game.File("qelstate.sav"));

    // Bytes of no field, of every unpacked group, and each checksum byte.
    for (const std::size_t at :
         {0u, 130u, 390u, 643u, 6476u, 14322u, 14403u, 15421u, 15941u, 15942u, 15943u, 15944u, 15945u}) {
        SCOPED_TRACE(at);
        auto damaged = exported;
        // Flipping the lowest bit changes the byte whatever its value, which storing a fixed value
        // would not guarantee.
        damaged[at] ^= 0x01;
        WriteAllBytes(game.File("qelstate.sav"), damaged);

        EditSet set = game.set;
        // The set is made to differ from the file in a field and in the image. If the import
        // copied or unpacked anything before it refused the file, the comparisons with the
        // snapshot would fail.
        StoreText(set.TeamName[1], "Not from the file");
        set.StateImage[100] = 0x5A;  // an image that differs from the file's
        set.Saved = true;
        const EditSet before = set;

        const auto outcome = ImportStateFile(set);

        EXPECT_EQ(outcome, SavImportOutcome::BadChecksum);
        EXPECT_EQ(MessageFor(outcome), "Error in qelstate.sav file!");
        EXPECT_EQ(ImageBytes(set), ImageBytes(before));
        EXPECT_TRUE(SameUnpackedFields(set, before));
        EXPECT_TRUE(SameExeSettings(set, before));
        EXPECT_TRUE(SameEditorOnlyFields(set, before));
        // A bad checksum clears Saved although nothing else in the set changes. A missing, short
        // or unreadable file leaves Saved as it was.
        EXPECT_FALSE(set.Saved);
    }
}

TEST(SavImport, ShortOrUnreadableFileChangesNothing)
{
    GameFolder game;
    game.set.Saved = true;
    const EditSet before = game.set;
    auto shortFile = SyntheticStateFile();
    // One byte less than the image is already too short; there is no partial import.
    shortFile.pop_back();
    WriteAllBytes(game.File("qelstate.sav"), shortFile);
    try {
        ImportStateFile(game.set);
        ADD_FAILURE() << "a short file imported";
    } catch (const IoError& e) {
        EXPECT_STREQ(e.what(), "Read beyond end of file");
    }
    EXPECT_EQ(ImageBytes(game.set), ImageBytes(before));
    EXPECT_TRUE(SameUnpackedFields(game.set, before));
    EXPECT_TRUE(game.set.Saved);

    WriteAllBytes(game.File("qelstate.sav"), SyntheticStateFile());
    // The injector returns an error number to fail an operation and 0 to let it run, so here the
    // file opens and its reading fails.
    SetFaultInjector([](FileOp op) { return op == FileOp::Read ? EIO : 0; });
    EXPECT_THROW(ImportStateFile(game.set), IoError);
    // The injector stays in force until it is cleared, and would otherwise fail the reads of later
    // tests too.
    SetFaultInjector(nullptr);
    EXPECT_EQ(ImageBytes(game.set), ImageBytes(before));
    EXPECT_TRUE(game.set.Saved);
}

TEST(SavExport, WritesThePackedImageWithItsChecksumAndRoundTrips)
{
    GameFolder game;
    EditLikeAPlayer(game.set);
    game.set.Saved = false;

    ExportStateFile(game.set);

    const auto written = ReadAllBytes(game.File("qelstate.sav"));
    // Exporting packs the fields into the set's own StateImage, checksum included, so the file and
    // the image in memory agree afterwards.
    EXPECT_EQ(written, ImageBytes(game.set));
    EXPECT_TRUE(ChecksumHolds(written.data(), StateChecksumOffset));
    EXPECT_FALSE(game.set.Saved);
    EXPECT_EQ(TextOf(game.set.TeamName[3]), "Brume");

    // Back into a set with other content: the fields come back as unpack
    // reads what pack wrote.
    EditSet expected = game.set;
    UnpackStateImage(expected);
    GameFolder other;
    // The second set is pointed at the first one's folder to read the file just exported. Its own
    // folder stays unused.
    other.set.GamePath() = game.set.GamePath();
    EXPECT_EQ(ImportStateFile(other.set), SavImportOutcome::Imported);
    EXPECT_TRUE(SameUnpackedFields(other.set, expected));
    EXPECT_EQ(TextOf(other.set.DriverName[7]), "Milo Sarka");
    EXPECT_EQ(other.set.SlotFlag[2], 1);
    EXPECT_EQ(other.set.GameOptions[25], 200);
}

TEST(SavExport, TwoExportsGiveIdenticalFilesAndSavedIsUntouched)
{
    GameFolder game;
    EditLikeAPlayer(game.set);
    game.set.Saved = true;
    ExportStateFile(game.set);
    const auto first = ReadAllBytes(game.File("qelstate.sav"));
    // The second export packs over the image the first one left. Equal bytes show that the result
    // does not depend on what the image held before.
    ExportStateFile(game.set);
    EXPECT_EQ(ReadAllBytes(game.File("qelstate.sav")), first);
    EXPECT_TRUE(game.set.Saved);
}

TEST(SavExport, KeepsThePlayersFileOnceAndNeverOverwritesTheBackup)
{
    GameFolder game;
    // A first export into a folder without the file has nothing to keep.
    ExportStateFile(game.set);
    EXPECT_FALSE(FileExists(game.File("qelstate.sav.bak")));

    auto players = SyntheticStateFile();
    // One byte longer than the image, so a backup made from the image's length instead of the
    // whole file would be caught.
    players.push_back(0x42);  // kept whole, whatever its length
    WriteAllBytes(game.File("qelstate.sav"), players);
    ExportStateFile(game.set);
    EXPECT_EQ(ReadAllBytes(game.File("qelstate.sav.bak")), players);
    EXPECT_EQ(ReadAllBytes(game.File("qelstate.sav")), ImageBytes(game.set));

    // A changed name makes the second export differ from the first. The backup must still hold the
    // player's file and not the first export.
    StoreText(game.set.TeamName[1], "Halcyon");
    ExportStateFile(game.set);
    EXPECT_EQ(ReadAllBytes(game.File("qelstate.sav.bak")), players);
    EXPECT_EQ(ReadAllBytes(game.File("qelstate.sav")), ImageBytes(game.set));
    auto entries = game.dir.Entries();
    std::sort(entries.begin(), entries.end());
    // The exact list of names also shows that no temporary file stays behind.
    EXPECT_EQ(entries, (std::vector<std::string>{"qelstate.sav", "qelstate.sav.bak"}));
}

TEST(SavExport, FailedWriteLeavesTheOldFileAndNoTemporaryFile)
{
    // Each row gives the operation to fail, the error it reports and the message text expected.
    // Several errors share a text: ENOSPC and EDQUOT both read as a full disk, EACCES and EROFS as
    // denied access. EIO has no wording of its own and shows its number.
    const struct {
        FileOp op;
        int error;
        const char* text;
    } faults[] = {{FileOp::Open, EACCES, "File access denied"},
                  {FileOp::Write, ENOSPC, "Disk full"},
                  {FileOp::Sync, EIO, "I/O error 5"},
                  {FileOp::Close, EDQUOT, "Disk full"},
                  {FileOp::Rename, EROFS, "File access denied"},
                  {FileOp::Link, EROFS, "File access denied"}};
    for (const bool backupThere : {false, true}) {
        for (const auto& fault : faults) {
            SCOPED_TRACE(std::to_string(static_cast<int>(fault.op)) + (backupThere ? " with backup" : ""));
            GameFolder game;
            const auto old = SyntheticStateFile();
            WriteAllBytes(game.File("qelstate.sav"), old);
            // Three bytes unlike the state file, so that a backup written over would be noticed.
            if (backupThere)
                WriteAllBytes(game.File("qelstate.sav.bak"), {1, 2, 3});
            EditLikeAPlayer(game.set);

            // Fails every call of the chosen kind, not just the first, so the export stops at the
            // first such operation it reaches.
            SetFaultInjector([&](FileOp op) { return op == fault.op ? fault.error : 0; });
            bool failed = false;
            try {
                ExportStateFile(game.set);
            } catch (const IoError& e) {
                failed = true;
                // Without a backup the first fault hits the making of it, and the message names
                // it; but for the open, whose first call reads the player's file.
                const std::string expected =
                    backupThere || fault.op == FileOp::Rename || fault.op == FileOp::Open
                        ? std::string(fault.text)
                        : "The backup qelstate.sav.bak could not be made: " + std::string(fault.text);
                EXPECT_EQ(e.what(), expected);
            }
            SetFaultInjector(nullptr);

            // Rename is not used for a new backup, nor Link once there is one.
            const bool faultReached = !(fault.op == FileOp::Link && backupThere);
            // Of the twelve runs, eleven must fail. The one with a failing Link and a backup
            // already there must succeed, since no link is made then.
            EXPECT_EQ(failed, faultReached);
            // The export went through here and replaced the file, so the checks for an untouched
            // folder do not apply.
            if (!faultReached)
                continue;
            EXPECT_EQ(ReadAllBytes(game.File("qelstate.sav")), old);
            auto entries = game.dir.Entries();
            std::sort(entries.begin(), entries.end());
            // Asked of the folder, because a fault can strike before or after the new backup is
            // made: a failing Rename comes after it.
            const bool backupMade = FileExists(game.File("qelstate.sav.bak"));
            EXPECT_EQ(entries, (backupMade ? std::vector<std::string>{"qelstate.sav", "qelstate.sav.bak"}
                                           : std::vector<std::string>{"qelstate.sav"}));
            if (backupMade) {
                // A backup that was there keeps its three bytes, and one made during the failed
                // export holds the player's whole file.
                EXPECT_EQ(ReadAllBytes(game.File("qelstate.sav.bak")),
                          (backupThere ? std::vector<std::uint8_t>{1, 2, 3} : old));
            }
        }
    }
}
