// SPDX-License-Identifier: GPL-3.0-or-later
// vyr-set restore: the listing, both files, and a missing backup, through the
// command's function and once through the real binary.

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sstream>

#include "cli/commands.h"
#include "cli/restore_command.h"
#include "model/files/file_io.h"
#include "support/core/game_folder.h"
#include "support/core/test_util.h"

using namespace vyr::cli;

// Puts a game folder's files back from their .bak copies and checks what is on disk and what is
// reported. Each test fills its own temporary folder. The two flags after the folder choose the
// saved state and the executable; with neither, the backups are only listed. Most tests call
// Restore and read its stream or the Failure it throws, while one goes through the shell.
TEST(RestoreCommand, WithoutAChoiceListsTheBackups)
{
    TempDir dir;
    // Only one of the two backups is made, so the listing has to show both a size and "none".
    WriteAllBytes(dir.File("qelstate.sav.bak"), SyntheticStateFile());
    std::ostringstream out;
    EXPECT_EQ(Restore({dir.Path(), false, false}, out), ExitOk);
    const std::string text = out.str();
    EXPECT_NE(text.find(dir.File("qelstate.sav.bak") + ": 15946 bytes, "), std::string::npos) << text;
    EXPECT_NE(text.find(dir.File("vyr.exe.bak") + ": none"), std::string::npos) << text;
    EXPECT_FALSE(std::filesystem::exists(dir.File("qelstate.sav")));
}

TEST(RestoreCommand, RestoresWhatIsAskedAndNamesWhatCannotBe)
{
    TempDir dir;
    const auto sav = SyntheticStateFile();
    WriteAllBytes(dir.File("qelstate.sav.bak"), sav);
    // Contents unlike the backup, so a restore that did nothing is noticed.
    WriteAllBytes(dir.File("qelstate.sav"), {1, 2, 3});
    std::ostringstream out;
    try {
        Restore({dir.File(""), true, true}, out);
        // Reached only when Restore did not throw; it records the failure and lets the checks
        // below run.
        ADD_FAILURE() << "the missing vyr.exe.bak went unreported";
    } catch (const Failure& e) {
        EXPECT_EQ(std::string(e.what()),
                  "There is no backup " + dir.File("vyr.exe.bak") + ", so nothing was restored.");
    }
    // The saved-state file was restored before the other one failed.
    EXPECT_EQ(ReadAllBytes(dir.File("qelstate.sav")), sav);
    // The line on the first file stays in the stream although the call ended in an exception.
    EXPECT_NE(out.str().find("was put back from"), std::string::npos);
}

TEST(RestoreCommand, TheBinaryKnowsTheCommand)
{
    TempDir dir;
    const auto exe = SyntheticExecutable();
    WriteAllBytes(dir.File("vyr.exe.bak"), exe);
    auto patched = exe;
    // The index is not range-checked, so the synthetic executable needs at least 596956 bytes.
    patched[596955] = 0x90;
    WriteAllBytes(dir.File("vyr.exe"), patched);
#ifdef _WIN32
    // cmd.exe quotes with double quotes and takes the whole line in one more pair.
    const std::string q = "\"";
    const std::string command = q + q + VYR_SET_BINARY + q + " restore " + q + dir.Path() + q + " --exe > " + q +
                                dir.File("out.txt") + q + " 2>&1" + q;
#else
    const std::string command =
        std::string(VYR_SET_BINARY) + " restore '" + dir.Path() + "' --exe > '" + dir.File("out.txt") + "' 2>&1";
#endif
    EXPECT_EQ(std::system(command.c_str()), 0) << ReadText(dir.File("out.txt"));
    EXPECT_EQ(ReadAllBytes(dir.File("vyr.exe")), exe);
    // A restore copies the backup and must not use it up.
    EXPECT_EQ(ReadAllBytes(dir.File("vyr.exe.bak")), exe);
}

// A failed write names the file, with the system's reason beside the editor's words.
TEST(RestoreCommand, AFailedRestoreGivesTheSystemsReason)
{
    TempDir dir;
    WriteAllBytes(dir.File("qelstate.sav.bak"), SyntheticStateFile());
    WriteAllBytes(dir.File("qelstate.sav"), {1, 2, 3});
    // Zero lets an operation go ahead, so only writes fail and the backup can still be read.
    vyr::SetFaultInjector([](vyr::FileOp op) { return op == vyr::FileOp::Write ? EROFS : 0; });
    std::ostringstream out;
    try {
        Restore({dir.File(""), true, false}, out);
        ADD_FAILURE() << "the failed restore went unreported";
    } catch (const Failure& e) {
        EXPECT_EQ(std::string(e.what()),
                  dir.File("qelstate.sav") + ": File access denied (" + std::strerror(EROFS) + ")");
    }
    // The injector outlives this test's scope, so it is cleared before later tests write files.
    vyr::SetFaultInjector(nullptr);
    EXPECT_EQ(ReadAllBytes(dir.File("qelstate.sav")), (std::vector<std::uint8_t>{1, 2, 3}));
}
