// Every write that replaces a file, run with a fault at its k-th file
// operation for k = 1, 2, ... until it completes: after each failed run the
// old file is byte for byte what it was, no temporary file is left, and the
// error carries the text of the injected fault.

#include <gtest/gtest.h>

#include <functional>

#include "exchange/exe_exchange.h"
#include "exchange/sav_exchange.h"
#include "game_folder.h"
#include "model/defaults.h"
#include "model/editor_file.h"
#include "model/errors.h"
#include "model/file_io.h"
#include "model/settings_file.h"
#include "test_util.h"

using namespace vyr;

namespace {

// The errno each kind of operation fails with, and the text the player sees.
struct Fault {
    int error;
    const char* text;
};

Fault FaultFor(FileOp op)
{
    switch (op) {
    case FileOp::Open: return {EACCES, "File access denied"};
    case FileOp::Write: return {ENOSPC, "Disk full"};
    case FileOp::Sync: return {EIO, "I/O error 5"};
    case FileOp::Rename: return {EROFS, "File access denied"};
    case FileOp::Link: return {EPERM, "File access denied"};
    case FileOp::Close: return {EDQUOT, "Disk full"};
    case FileOp::Read: return {EIO, "I/O error 5"};
    }
    return {EIO, "I/O error 5"};
}

// Runs `operation` with a fault at each step in turn; `check` looks at the
// folder after every failed run. Returns the number of faults injected.
int RunWithEveryFault(const std::function<void()>& operation, const std::function<void()>& check)
{
    int injected = 0;
    for (int k = 1; k < 100; ++k) {
        int step = 0;
        FileOp failedOp = FileOp::Open;
        bool fired = false;
        SetFaultInjector([&](FileOp op) {
            if (++step != k)
                return 0;
            fired = true;
            failedOp = op;
            return FaultFor(op).error;
        });
        try {
            operation();
            SetFaultInjector(nullptr);
            EXPECT_FALSE(fired) << "a fault at step " << k << " was swallowed";
            return injected;
        } catch (const IoError& e) {
            SetFaultInjector(nullptr);
            EXPECT_TRUE(fired);
            EXPECT_STREQ(e.what(), FaultFor(failedOp).text) << "step " << k;
            ++injected;
            check();
        }
    }
    ADD_FAILURE() << "the operation never completed";
    return injected;
}

}  // namespace

TEST(WriteFaults, EditorFileSave)
{
    TempDir dir;
    const std::string file = dir.File("season.vye");
    EditSet set;
    SetDefaults(set);
    SaveEditorFile(set, file);
    const auto old = ReadAllBytes(file);
    set.SpeedLimit = 4321;

    const int injected = RunWithEveryFault([&] { SaveEditorFile(set, file); },
                                           [&] {
                                               EXPECT_EQ(ReadAllBytes(file), old);
                                               EXPECT_EQ(dir.Entries(), std::vector<std::string>{"season.vye"});
                                           });
    EXPECT_GE(injected, 4);  // open, write, sync, close, rename
    EditSet back;
    ASSERT_EQ(LoadEditorFile(back, file), LoadOutcome::Loaded);
    EXPECT_EQ(back.SpeedLimit, 4321);
}

TEST(WriteFaults, SettingsFile)
{
    TempDir dir;
    const std::string file = dir.File("zazir.ini");
    WriteText(file, "[Other]\nKeep=1\n[Configuration]\nLastFile=/old.vye\n");
    const std::string old = ReadText(file);

    const int injected = RunWithEveryFault([&] { WriteSettings(file, {"/new.vye", "/games/"}); },
                                           [&] {
                                               EXPECT_EQ(ReadText(file), old);
                                               EXPECT_EQ(dir.Entries(), std::vector<std::string>{"zazir.ini"});
                                           });
    EXPECT_GE(injected, 4);
    EXPECT_EQ(ReadSettings(file).LastFile, "/new.vye");
}

TEST(WriteFaults, CopyMadeOnce)
{
    TempDir dir;
    const std::string file = dir.File("qelstate.sav.bak");
    const std::vector<std::uint8_t> bytes(100, 7);
    const int injected = RunWithEveryFault([&] { CreateFileOnce(file, bytes); },
                                           [&] { EXPECT_TRUE(dir.Entries().empty()); });
    EXPECT_GE(injected, 4);
    EXPECT_EQ(ReadAllBytes(file), bytes);
}

TEST(WriteFaults, SavedStateExport)
{
    GameFolder game;
    const std::string file = game.File("qelstate.sav");
    const auto old = SyntheticStateFile();
    WriteAllBytes(file, old);
    StoreText(game.set.TeamName[1], "Changed");

    const int injected = RunWithEveryFault([&] { ExportStateFile(game.set); },
                                           [&] {
                                               EXPECT_EQ(ReadAllBytes(file), old);
                                               // Only the game's file and, once made whole, its backup.
                                               for (const auto& name : game.dir.Entries())
                                                   EXPECT_TRUE(name == "qelstate.sav" || name == "qelstate.sav.bak")
                                                       << name;
                                               if (FileExists(file + ".bak")) {
                                                   EXPECT_EQ(ReadAllBytes(file + ".bak"), old);
                                               }
                                           });
    EXPECT_GE(injected, 8);  // the backup's steps and the replacement's
    EXPECT_EQ(ReadAllBytes(file + ".bak"), old);
    EXPECT_NE(ReadAllBytes(file), old);
}

TEST(WriteFaults, ExecutablePatch)
{
    GameFolder game;
    const std::string file = game.File("vyr.exe");
    const auto old = SyntheticExecutable();
    WriteAllBytes(file, old);
    SetOddExeValues(game.set);

    const int injected = RunWithEveryFault([&] { ExportExecutable(game.set); },
                                           [&] {
                                               EXPECT_EQ(ReadAllBytes(file), old);
                                               for (const auto& name : game.dir.Entries())
                                                   EXPECT_TRUE(name == "vyr.exe" || name == "vyr.exe.bak") << name;
                                           });
    EXPECT_GE(injected, 8);
    EXPECT_EQ(ReadAllBytes(file + ".bak"), old);
    EditSet back;
    back.GamePath().Assign(game.set.GamePath().Str());
    ASSERT_EQ(ImportExecutable(back).outcome, ExeOutcome::Done);
    EXPECT_TRUE(SameExeSettings(back, game.set));
}
