// SPDX-License-Identifier: GPL-3.0-or-later
// Putting the game's files back from their backups: both files, a missing or
// odd backup, another build of the executable, and every file operation of a
// restore failing in turn with the game's file left as it was.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "exchange/restore.h"
#include "support/core/game_folder.h"
#include "model/text/errors.h"
#include "model/files/file_io.h"
#include "support/core/test_util.h"

using namespace vyr;

namespace {

struct RestoreFolder {
    TempDir dir;
    std::string gamePath = dir.File("");
    std::string File(const char* name) const { return dir.File(name); }
};

// The game's file as the first export left it, and the file now, changed in
// two places far apart (two runs of a restore in place).
std::vector<std::uint8_t> Changed(std::vector<std::uint8_t> bytes)
{
    bytes[10] ^= 0xFF;
    bytes[bytes.size() - 20] ^= 0x5A;
    return bytes;
}

unsigned ModeOf(const std::string& path)
{
    struct stat st {};
    ::stat(path.c_str(), &st);
    return st.st_mode & 07777;
}

// Runs `restore` with a fault at its k-th file operation for k = 1, 2, ...
// until it completes; `check` looks at the folder after every failed run.
int RunWithEveryFault(const std::function<void()>& restore, const std::function<void()>& check)
{
    int injected = 0;
    for (int k = 1; k < 100; ++k) {
        int step = 0;
        SetFaultInjector([&](FileOp op) { return ++step == k ? (op == FileOp::Write ? ENOSPC : EIO) : 0; });
        try {
            restore();
            SetFaultInjector(nullptr);
            return injected;
        } catch (const IoError&) {
            SetFaultInjector(nullptr);
            ++injected;
            check();
        }
    }
    SetFaultInjector(nullptr);
    ADD_FAILURE() << "the restore never completed";
    return injected;
}

}  // namespace

TEST(Restore, ListsBothBackupsWithSizeAndDate)
{
    RestoreFolder f;
    auto backups = ListBackups(f.gamePath);
    ASSERT_EQ(backups.size(), 2u);
    EXPECT_FALSE(backups[0].present);
    EXPECT_FALSE(backups[1].present);
    EXPECT_EQ(backups[0].backupPath, f.File("qelstate.sav.bak"));
    EXPECT_EQ(backups[1].path, f.File("vyr.exe"));

    WriteAllBytes(f.File("qelstate.sav.bak"), SyntheticStateFile());
    std::filesystem::create_directory(f.File("vyr.exe.bak"));
    const std::time_t before = std::time(nullptr);
    backups = ListBackups(f.gamePath);
    EXPECT_TRUE(backups[0].present && backups[0].regular);
    EXPECT_EQ(backups[0].size, StateImageSize);
    EXPECT_LE(std::abs(backups[0].modified - before), 5);
    EXPECT_TRUE(backups[1].present);
    EXPECT_FALSE(backups[1].regular);
}

TEST(Restore, PutsEitherFileBackAndKeepsTheBackup)
{
    for (const GameFile file : {GameFile::StateFile, GameFile::Executable}) {
        SCOPED_TRACE(file == GameFile::StateFile ? "qelstate.sav" : "vyr.exe");
        RestoreFolder f;
        const bool state = file == GameFile::StateFile;
        const std::string game = f.File(state ? "qelstate.sav" : "vyr.exe");
        const std::string backup = game + ".bak";
        const auto original = state ? SyntheticStateFile() : SyntheticExecutable();
        WriteAllBytes(backup, original);
        WriteAllBytes(game, Changed(original));
        ::chmod(game.c_str(), 0750);

        const RestoreResult result = RestoreGameFile(f.gamePath, file);
        EXPECT_EQ(result.outcome, RestoreOutcome::Restored);
        EXPECT_EQ(ReadAllBytes(game), original);
        EXPECT_EQ(ReadAllBytes(backup), original);
        if (HasPermissionBits) {
            EXPECT_EQ(ModeOf(game), 0750u);
        }
        EXPECT_EQ(MessageFor(result), game + " was put back from " + backup + ". The backup is kept.");
        EXPECT_EQ(f.dir.Entries().size(), 2u);  // no temporary file left

        // Again: nothing left to write.
        EXPECT_EQ(RestoreGameFile(f.gamePath, file).outcome, RestoreOutcome::AlreadySame);
        EXPECT_EQ(ReadAllBytes(game), original);
    }
}

TEST(Restore, AMissingGameFileIsMadeFromItsBackup)
{
    for (const char* name : {"qelstate.sav", "vyr.exe"}) {
        RestoreFolder f;
        const std::string backup = f.File(name) + std::string(".bak");
        WriteAllBytes(backup, {1, 2, 3, 4, 5});
        ::chmod(backup.c_str(), 0640);
        const GameFile file = std::string(name) == "vyr.exe" ? GameFile::Executable : GameFile::StateFile;
        EXPECT_EQ(RestoreGameFile(f.gamePath, file).outcome, RestoreOutcome::Restored) << name;
        EXPECT_EQ(ReadAllBytes(f.File(name)), (std::vector<std::uint8_t>{1, 2, 3, 4, 5})) << name;
    }
}

TEST(Restore, RefusesAMissingOrOddBackupAndAnotherBuild)
{
    RestoreFolder f;
    const auto sav = Changed(SyntheticStateFile());
    WriteAllBytes(f.File("qelstate.sav"), sav);
    RestoreResult result = RestoreGameFile(f.gamePath, GameFile::StateFile);
    EXPECT_EQ(result.outcome, RestoreOutcome::NoBackup);
    EXPECT_EQ(MessageFor(result), "There is no backup " + f.File("qelstate.sav.bak") + ", so nothing was restored.");
    EXPECT_EQ(ReadAllBytes(f.File("qelstate.sav")), sav);

    std::filesystem::create_directory(f.File("qelstate.sav.bak"));
    EXPECT_EQ(RestoreGameFile(f.gamePath, GameFile::StateFile).outcome, RestoreOutcome::NotAFile);
    EXPECT_EQ(ReadAllBytes(f.File("qelstate.sav")), sav);

    // A backup one byte longer than the executable is of another build.
    auto exe = SyntheticExecutable();
    WriteAllBytes(f.File("vyr.exe"), exe);
    exe.push_back(0);
    WriteAllBytes(f.File("vyr.exe.bak"), exe);
    exe.pop_back();
    result = RestoreGameFile(f.gamePath, GameFile::Executable);
    EXPECT_EQ(result.outcome, RestoreOutcome::SizeMismatch);
    EXPECT_EQ(result.currentSize, exe.size());
    EXPECT_NE(MessageFor(result).find("not the same build"), std::string::npos);
    EXPECT_EQ(ReadAllBytes(f.File("vyr.exe")), exe);
}

TEST(Restore, AFailedRestoreLeavesTheGameFileAsItWas)
{
    for (const GameFile file : {GameFile::StateFile, GameFile::Executable}) {
        const bool state = file == GameFile::StateFile;
        SCOPED_TRACE(state ? "qelstate.sav" : "vyr.exe");
        RestoreFolder f;
        const std::string game = f.File(state ? "qelstate.sav" : "vyr.exe");
        const auto original = state ? SyntheticStateFile() : SyntheticExecutable();
        const auto current = Changed(original);
        WriteAllBytes(game + ".bak", original);
        WriteAllBytes(game, current);

        const int faults = RunWithEveryFault([&] { RestoreGameFile(f.gamePath, file); },
                                             [&] {
                                                 EXPECT_EQ(ReadAllBytes(game), current);
                                                 EXPECT_EQ(ReadAllBytes(game + ".bak"), original);
                                                 EXPECT_EQ(f.dir.Entries().size(), 2u);
                                             });
        // Reading the backup, then replacing (open, write, sync, close,
        // rename) or patching two runs in place (open, read, write, write, close).
        EXPECT_GE(faults, 5);
        EXPECT_EQ(ReadAllBytes(game), original);
    }
}
