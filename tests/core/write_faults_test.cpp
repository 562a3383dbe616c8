// SPDX-License-Identifier: GPL-3.0-or-later
// Every write that replaces a file, run with a fault at its k-th file
// operation for k = 1, 2, ... until it completes: after each failed run the
// old file is byte for byte what it was, no temporary file is left, and the
// error carries the text of the injected fault.

#include <gtest/gtest.h>

#include <functional>

#include "exchange/exe_exchange.h"
#include "exchange/sav_exchange.h"
#include "support/core/game_folder.h"
#include "model/layout/defaults.h"
#include "model/layout/editor_file.h"
#include "model/text/errors.h"
#include "model/files/file_io.h"
#include "model/files/settings_file.h"
#include "support/core/test_util.h"

using namespace vyr;

namespace {

// The errno each kind of operation fails with, and the text the player sees.
struct Fault {
    // The injector returns this errno to make the call fail; text is what the resulting IoError
    // must say.
    int error;
    const char* text;
};

// Different errno values share one text: EACCES, EROFS and EPERM all read "File access denied",
// ENOSPC and EDQUOT both read "Disk full". The table therefore also checks how errors are put into
// words, and a new FileOp needs its own row here.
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
    case FileOp::Access: return {EACCES, "File access denied"};
    }
    return {EIO, "I/O error 5"};
}

bool EndsWith(const std::string& text, const std::string& end)
{
    // The length is compared first because the subtraction is unsigned and would wrap around for a
    // text shorter than the ending.
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// How a step goes wrong: the call fails, or the k-th write is cut short (half
// of what it asked for) and the call after it fails.
enum class Mode { Fail, ShortThenFail };

// Runs `operation` with a fault at each step in turn; `check` looks at the
// folder after every failed run. Returns the number of faults injected. With
// ShortThenFail the steps counted are the write calls only.
int RunWithEveryFault(const std::function<void()>& operation, const std::function<void()>& check,
                      Mode mode = Mode::Fail)
{
    int injected = 0;
    // Each round starts the operation afresh and moves the fault one step further. The limit turns
    // an operation that fails every time into a test failure rather than an endless loop.
    for (int k = 1; k < 100; ++k) {
        // These start again in every round, since steps are counted from the beginning of the
        // operation. failedOp means something only once fired is true.
        int step = 0;
        FileOp failedOp = FileOp::Open;
        bool fired = false;
        bool cutNext = false;
        bool cut = false;
        // Returning 0 lets the call go ahead and an errno makes it fail. The hooks refer to this
        // round's local variables, so they must be taken out before the round ends.
        SetFaultInjector([&](FileOp op) {
            if (mode == Mode::ShortThenFail) {
                if (op != FileOp::Write)
                    return 0;
                // The write following the shortened one fails, and only that one; later writes,
                // such as those of a clean-up, go through.
                if (cut && !fired) {
                    fired = true;
                    failedOp = op;
                    return FaultFor(op).error;
                }
                // This only marks the k-th write. The limiter below does the cutting, which
                // depends on the injector being asked first for the same call.
                if (++step == k)
                    cutNext = true;
                return 0;
            }
            // Steps after the k-th succeed as well, so whatever the operation does to clean up
            // after the fault can do its work.
            if (++step != k)
                return 0;
            fired = true;
            failedOp = op;
            return FaultFor(op).error;
        });
        SetWriteLimiter([&](std::size_t requested) {
            if (!cutNext)
                return requested;
            cutNext = false;
            cut = true;
            // A request for one byte stays whole, because half of it would be 0 and the write
            // would make no progress.
            return requested > 1 ? requested / 2 : requested;
        });
        try {
            operation();
            SetFaultInjector(nullptr);
            SetWriteLimiter(nullptr);
            // Coming here without an exception has to mean that k lay beyond the last step. If the
            // fault did fire, the operation hid a failure and reported success.
            EXPECT_FALSE(fired) << "a fault at step " << k << " was swallowed";
            return injected;
        } catch (const IoError& e) {
            // The hooks go before anything is checked, since the check reads files and lists the
            // folder and must not meet a fault itself.
            SetFaultInjector(nullptr);
            SetWriteLimiter(nullptr);
            // An IoError without an injected fault is a real one, such as a folder that cannot be
            // written, and must not be counted.
            EXPECT_TRUE(fired) << "step " << k << ": " << e.what();
            if (mode == Mode::ShortThenFail) {
                EXPECT_TRUE(cut) << "step " << k;
            }
            // The fault's own text, or a sentence naming the file it was about
            // (the backup, the settings file) that carries it.
            const std::string text = e.what();
            const std::string fault = FaultFor(failedOp).text;
            // The fault's text must come at the very end, after a colon, so a sentence that names
            // the file but loses the cause does not pass.
            const bool named = (text.rfind("The backup ", 0) == 0 && EndsWith(text, ": " + fault)) ||
                               (text.rfind("The settings file ", 0) == 0 && EndsWith(text, ": " + fault));
            EXPECT_TRUE(text == fault || named) << "step " << k << ": " << text;
            ++injected;
            // The check runs after each failed round, before the next one could cover up damage by
            // writing the file again.
            check();
        }
    }
    ADD_FAILURE() << "the operation never completed";
    return injected;
}

constexpr Mode Modes[] = {Mode::Fail, Mode::ShortThenFail};

const char* NameOf(Mode mode)
{
    return mode == Mode::Fail ? "failing call" : "short write, then a failing call";
}

}  // namespace

TEST(WriteFaults, EditorFileSave)
{
    for (const Mode mode : Modes) {
        SCOPED_TRACE(NameOf(mode));
        TempDir dir;
        const std::string file = dir.File("season.vye");
        EditSet set;
        SetDefaults(set);
        SaveEditorFile(set, file);
        const auto old = ReadAllBytes(file);
        // The new content must differ from the old, or a file replaced too early would still
        // compare equal to it.
        set.SpeedLimit = 4321;

        const int injected = RunWithEveryFault([&] { SaveEditorFile(set, file); },
                                               [&] {
                                                   EXPECT_EQ(ReadAllBytes(file), old);
                                                   EXPECT_EQ(dir.Entries(), std::vector<std::string>{"season.vye"});
                                               },
                                               mode);
        // In the short-write mode only writes are counted, so a single one is enough there.
        EXPECT_GE(injected, mode == Mode::Fail ? 4 : 1);  // open, write, sync, close, rename
        EditSet back;
        // The last round ran without a fault, so by now the file holds the new value.
        ASSERT_EQ(LoadEditorFile(back, file), LoadOutcome::Loaded);
        EXPECT_EQ(back.SpeedLimit, 4321);
    }
}

TEST(WriteFaults, SettingsFile)
{
    for (const Mode mode : Modes) {
        SCOPED_TRACE(NameOf(mode));
        TempDir dir;
        const std::string file = dir.File("zazir.ini");
        // The file starts with a foreign section and an old value, and the check compares the
        // whole text, so a failed save may lose neither.
        WriteText(file, "[Other]\nKeep=1\n[Configuration]\nLastFile=/old.vye\n");
        const std::string old = ReadText(file);

        const int injected = RunWithEveryFault(
            [&] {
                WriteSettings(file, {"/new.vye", "/games/"});
            },
            [&] {
                EXPECT_EQ(ReadText(file), old);
                EXPECT_EQ(dir.Entries(), std::vector<std::string>{"zazir.ini"});
            },
            mode);
        EXPECT_GE(injected, mode == Mode::Fail ? 4 : 1);
        EXPECT_EQ(ReadSettings(file).LastFile, "/new.vye");
    }
}

TEST(WriteFaults, CopyMadeOnce)
{
    for (const Mode mode : Modes) {
        SCOPED_TRACE(NameOf(mode));
        TempDir dir;
        const std::string file = dir.File("qelstate.sav.bak");
        const std::vector<std::uint8_t> bytes(100, 7);
        // The file does not exist at the start, so after a fault the folder must be empty. A
        // partial file left behind would also stand in the way of the next round, as the copy is
        // made only once.
        const int injected =
            RunWithEveryFault([&] { CreateFileOnce(file, bytes); }, [&] { EXPECT_TRUE(dir.Entries().empty()); }, mode);
        EXPECT_GE(injected, mode == Mode::Fail ? 4 : 1);
        EXPECT_EQ(ReadAllBytes(file), bytes);
    }
}

TEST(WriteFaults, SavedStateExport)
{
    for (const Mode mode : Modes) {
        SCOPED_TRACE(NameOf(mode));
        GameFolder game;
        const std::string file = game.File("qelstate.sav");
        const auto old = SyntheticStateFile();
        WriteAllBytes(file, old);
        // The changed name makes the exported state differ from the file on disk, which the last
        // comparison of this test relies on.
        StoreText(game.set.TeamName[1], "Changed");

        const int injected = RunWithEveryFault([&] { ExportStateFile(game.set); },
                                               [&] {
                                                   EXPECT_EQ(ReadAllBytes(file), old);
                                                   // Only the game's file and, once made whole, its backup.
                                                   for (const auto& name : game.dir.Entries())
                                                       EXPECT_TRUE(name == "qelstate.sav" || name == "qelstate.sav.bak")
                                                           << name;
                                                   // Whether the backup exists depends on how far the
                                                   // round got before its fault. Once it is there it
                                                   // must be complete, because later rounds rely on it.
                                                   if (FileExists(file + ".bak")) {
                                                       EXPECT_EQ(ReadAllBytes(file + ".bak"), old);
                                                   }
                                               },
                                               mode);
        EXPECT_GE(injected, mode == Mode::Fail ? 8 : 2);  // the backup's steps and the replacement's
        // The backup still holds the bytes from before the first attempt, although the export was
        // started many times.
        EXPECT_EQ(ReadAllBytes(file + ".bak"), old);
        EXPECT_NE(ReadAllBytes(file), old);
    }
}

TEST(WriteFaults, ExecutablePatch)
{
    for (const Mode mode : Modes) {
        SCOPED_TRACE(NameOf(mode));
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
                                               },
                                               mode);
        EXPECT_GE(injected, mode == Mode::Fail ? 8 : 2);
        EXPECT_EQ(ReadAllBytes(file + ".bak"), old);
        // The patched program is read back into an empty set that shares only the game folder, so
        // settings that match must have come from the file.
        EditSet back;
        back.GamePath().Assign(game.set.GamePath().Str());
        ASSERT_EQ(ImportExecutable(back).outcome, ExeOutcome::Done);
        EXPECT_TRUE(SameExeSettings(back, game.set));
    }
}

// Every write call cut to half of what it asks for, none failing: each
// replacing write still completes with every byte, as the system allows.
TEST(WriteFaults, ShortWritesThatSucceedStillWriteEveryByte)
{
    GameFolder game;
    EditSet set;
    SetDefaults(set);
    set.SpeedLimit = 4321;
    const auto expectedSet = EncodeEditorFile(set);
    WriteAllBytes(game.File("qelstate.sav"), SyntheticStateFile());
    WriteAllBytes(game.File("vyr.exe"), SyntheticExecutable());
    SetOddExeValues(game.set);

    int calls = 0;
    SetWriteLimiter([&](std::size_t requested) {
        ++calls;
        // With half taken each time and the rest asked for again, 100 bytes go out as 50, 25, 12,
        // 6, 3, 2, 1 and 1, so even a small file needs several calls.
        return requested > 1 ? requested / 2 : requested;
    });
    SaveEditorFile(set, game.File("a.vye"));
    WriteSettings(game.File("zazir.ini"), {"/a.vye", "/games/"});
    ExportStateFile(game.set);
    ExportExecutable(game.set);
    // The limiter refers to calls, a local variable, and must not stay in place after this test.
    SetWriteLimiter(nullptr);

    // This shows that the limiter really was asked; without it the comparisons below would also
    // pass on plain full writes.
    EXPECT_GT(calls, 40);
    const auto savedSet = ReadAllBytes(game.File("a.vye"));
    // Given both ends of both ranges, std::equal also compares the lengths, so a file cut short
    // does not pass.
    EXPECT_TRUE(std::equal(savedSet.begin(), savedSet.end(), expectedSet.begin(), expectedSet.end()));
    EXPECT_EQ(ReadSettings(game.File("zazir.ini")).VyrPath, "/games/");
    EXPECT_EQ(ReadAllBytes(game.File("qelstate.sav.bak")), SyntheticStateFile());
    // The state file is compared with the image the set holds after the export, not with the old
    // file, because the export changes it.
    EXPECT_EQ(ReadAllBytes(game.File("qelstate.sav")),
              std::vector<std::uint8_t>(game.set.StateImage.begin(), game.set.StateImage.end()));
    EXPECT_EQ(ReadAllBytes(game.File("vyr.exe.bak")), SyntheticExecutable());
    EditSet back;
    back.GamePath().Assign(game.set.GamePath().Str());
    ASSERT_EQ(ImportExecutable(back).outcome, ExeOutcome::Done);
    EXPECT_TRUE(SameExeSettings(back, game.set));
}
