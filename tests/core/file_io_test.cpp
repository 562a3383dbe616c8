// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>

#include "model/text/errors.h"
#include "model/files/file_io.h"
#include "support/core/test_util.h"

using namespace vyr;

namespace {

// The two contents differ in length as well as in bytes, so a tail of one left behind the other
// would also fail the comparison.
const std::vector<std::uint8_t> OldBytes{'o', 'l', 'd'};
const std::vector<std::uint8_t> NewBytes{'n', 'e', 'w', '!'};

// An operation to fail, the errno it fails with and the message the IoError must then carry.
struct FaultCase {
    FileOp op;
    int error;
    const char* text;
};

}  // namespace

TEST(ReplaceFile, EveryInjectedFaultLeavesTheOldFileAndNoLeftovers)
{
    // One fault for each step of a save, from opening to renaming. Different errnos may share a
    // message: ENOSPC and EDQUOT both read as a full disk, EACCES and EROFS as denied access.
    const FaultCase cases[] = {{FileOp::Open, EACCES, "File access denied"},
                               {FileOp::Write, ENOSPC, "Disk full"},
                               {FileOp::Sync, EIO, "I/O error 5"},
                               {FileOp::Close, EDQUOT, "Disk full"},
                               {FileOp::Rename, EROFS, "File access denied"}};
    for (const auto& c : cases) {
        TempDir dir;
        const std::string path = dir.File("set.vye");
        WriteAllBytes(path, OldBytes);
        // A nonzero result makes the operation fail with that errno; 0 lets it go ahead. The
        // lambda refers to the loop's c, so it must be taken out again before the next case.
        SetFaultInjector([&](FileOp op) { return op == c.op ? c.error : 0; });
        try {
            ReplaceFile(path, NewBytes);
            ADD_FAILURE() << "no error for op " << static_cast<int>(c.op);
        } catch (const IoError& e) {
            EXPECT_STREQ(e.what(), c.text);
        }
        SetFaultInjector(nullptr);
        EXPECT_EQ(ReadAllBytes(path), OldBytes);
        // The folder holds nothing but the target, so the temporary file is gone even when the
        // rename itself failed.
        EXPECT_EQ(dir.Entries(), std::vector<std::string>{"set.vye"});
    }
}

TEST(ReplaceFile, ReplacesAndKeepsPermissionBits)
{
    TempDir dir;
    const std::string path = dir.File("f");
    WriteAllBytes(path, OldBytes);
    ::chmod(path.c_str(), 0604);
    // The mode 0604 set just before is one that the usual umask of 022 would not give a new file
    // (that would be 0644), so it can only have been carried over from the old file.
    ReplaceFile(path, NewBytes);
    EXPECT_EQ(ReadAllBytes(path), NewBytes);
    struct stat st {};
    ::stat(path.c_str(), &st);
    if (HasPermissionBits) {
        EXPECT_EQ(st.st_mode & 0777, 0604u);
    }
    EXPECT_EQ(dir.Entries().size(), 1u);
}

TEST(CreateFileOnce, NeverReplacesAnExistingFile)
{
    TempDir dir;
    const std::string path = dir.File("qelstate.sav.bak");
    EXPECT_TRUE(CreateFileOnce(path, OldBytes));
    // An existing file is reported by false, not by an exception, and keeps its bytes.
    EXPECT_FALSE(CreateFileOnce(path, NewBytes));
    EXPECT_EQ(ReadAllBytes(path), OldBytes);
    EXPECT_EQ(dir.Entries().size(), 1u);

    // Another program makes the file after the look for it and before the
    // new one takes its name: that file stays, the new one goes.
    const std::string raced = dir.File("vyr.exe.bak");
    // The injector serves as a hook here: it fails nothing, but runs in the middle of
    // CreateFileOnce, when the new bytes are written and not yet under their final name. The
    // FileExists test makes it act once.
    SetFaultInjector([&](FileOp op) {
        if (op == FileOp::Sync && !FileExists(raced))
            WriteAllBytes(raced, OldBytes);
        return 0;
    });
    const bool created = CreateFileOnce(raced, NewBytes);
    SetFaultInjector(nullptr);
    EXPECT_FALSE(created);
    EXPECT_EQ(ReadAllBytes(raced), OldBytes);
    // The order of a folder's entries is not fixed, so they are sorted before the comparison.
    std::vector<std::string> entries = dir.Entries();
    std::sort(entries.begin(), entries.end());
    EXPECT_EQ(entries, (std::vector<std::string>{"qelstate.sav.bak", "vyr.exe.bak"}));
}

// A save killed before its rename leaves its temporary file; the next run of
// the program often has the same process id (under Wine nearly always), and
// its saves still tell that leftover from a temporary file of their own.
TEST(ReplaceFile, LeftoversOfAnEarlierRunWithThisProcessIdAreRemoved)
{
    TempDir dir;
    const std::string path = dir.File("set.vye");
    WriteAllBytes(path, OldBytes);
    const std::string self = std::to_string(OwnProcessId());
    // Two shapes of temporary name, both with this process's id: for id 42, set.vye.tmp42-7 and
    // set.vye.tmp42-123-4. The id alone therefore cannot show that a file belongs to the running
    // save.
    const std::vector<std::string> leftovers{"set.vye.tmp" + self + "-7", "set.vye.tmp" + self + "-123-4"};
    // Same id and ending but another target: saving set.vye must leave it alone.
    const std::string otherTarget = "other.vye.tmp" + self + "-123-4";
    for (const std::string& name : leftovers)
        WriteAllBytes(dir.File(name), OldBytes);
    WriteAllBytes(dir.File(otherTarget), OldBytes);

    // A second save while the first one's temporary file is there keeps it:
    // it is this run's own.
    bool inner = false;
    std::vector<std::string> duringInner;
    SetFaultInjector([&](FileOp op) {
        // The flag is set before the nested save because that save reaches Sync too and calls this
        // hook again; otherwise the saves would nest without end.
        if (op == FileOp::Sync && !inner) {
            inner = true;
            ReplaceFile(path, OldBytes);
            // By now the nested save has renamed its own temporary file to set.vye, while the
            // outer one's still waits for its rename.
            duringInner = dir.Entries();
        }
        return 0;
    });
    ReplaceFile(path, NewBytes);
    SetFaultInjector(nullptr);
    // If the hook never ran, the list below would be empty and prove nothing.
    ASSERT_TRUE(inner);
    ASSERT_EQ(duringInner.size(), 3u) << "the outer save's file, set.vye and the other target's";
    EXPECT_EQ(std::count(duringInner.begin(), duringInner.end(), otherTarget), 1);
    EXPECT_EQ(std::count(duringInner.begin(), duringInner.end(), "set.vye"), 1);
    // The outer save renames last, so its bytes replace those of the nested one.
    EXPECT_EQ(ReadAllBytes(path), NewBytes);
    std::vector<std::string> left = dir.Entries();
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{otherTarget, "set.vye"}));
}

TEST(ReadFileStart, ShortAndMissingFiles)
{
    TempDir dir;
    WriteAllBytes(dir.File("three"), OldBytes);
    EXPECT_EQ(ReadFileStart(dir.File("three"), 2), (std::vector<std::uint8_t>{'o', 'l'}));
    try {
        // Asking for 4 bytes of a 3-byte file throws; it does not return the 3 that are there.
        ReadFileStart(dir.File("three"), 4);
        ADD_FAILURE();
    } catch (const IoError& e) {
        EXPECT_STREQ(e.what(), "Read beyond end of file");
    }
    try {
        ReadFileStart(dir.File("none"), 1);
        ADD_FAILURE();
    } catch (const IoError& e) {
        EXPECT_STREQ(e.what(), "File not found");
    }
    try {
        // Here the folder is missing too, which changes the message from "File not found" to "Path
        // not found".
        ReadFileStart(dir.File("nodir/none"), 1);
        ADD_FAILURE();
    } catch (const IoError& e) {
        EXPECT_STREQ(e.what(), "Path not found");
    }
}

// The folder of a missing file is looked for by its own name, whatever its
// script: on Windows a name put through the ANSI code page is another
// folder, and a file missing from a folder that is there read as "Path not found".
TEST(FileError, AMissingFileIsToldFromAMissingFolderInAnyScript)
{
    const struct {
        const char* folder;
        bool made;
        const char* text;
    } cases[] = {
        {"Caf\xC3\xA9 M\xC3\xBCller", true, "File not found"},
        {"\xC5\x81\xC3\xB3\x64\xC5\xBA \xE6\x97\xA5\xE6\x9C\xAC", true, "File not found"},
        {"Caf\xC3\xA9 M\xC3\xBCller", false, "Path not found"},
        {"plain", true, "File not found"},
    };
    for (const auto& c : cases) {
        // A fresh folder for each case: the first and third use the same name, and the third needs
        // it not to exist.
        TempDir dir;
        const std::string folder = dir.File(c.folder);
        if (c.made)
            MakeFolders(folder);
        const std::string path = folder + PathSeparator() + "saison \xC3\xA9t\xC3\xA9.vye";
        try {
            ReadFileStart(path, 1);
            ADD_FAILURE() << path;
        } catch (const IoError& e) {
            EXPECT_STREQ(e.what(), c.text) << path;
            // The error gives back the path byte for byte as it was passed in.
            EXPECT_EQ(e.Path(), path);
        }
    }
}

TEST(PatchFile, WritesInPlaceWithoutTruncating)
{
    TempDir dir;
    const std::string path = dir.File("vyr.exe");
    WriteAllBytes(path, std::vector<std::uint8_t>(10, 0xAA));
    {
        // The inner block ends the file object's life before the file is read again by name.
        PatchFile file(path);
        EXPECT_EQ(file.Size(), 10u);
        const std::uint8_t two[] = {1, 2};
        file.WriteAt(4, two);
        std::uint8_t back[2];
        file.ReadAt(4, back);
        EXPECT_EQ(back[0], 1);
        // Two bytes from offset 9 would end at 11 in a file of 10, so the read throws although one
        // byte is there.
        EXPECT_THROW(file.ReadAt(9, back), IoError);
        file.Close();
    }
    const auto bytes = ReadAllBytes(path);
    // Fatal, because the lines below index into the bytes. The unchanged size also shows that
    // opening did not truncate the file.
    ASSERT_EQ(bytes.size(), 10u);
    EXPECT_EQ(bytes[3], 0xAA);
    EXPECT_EQ(bytes[4], 1);
    EXPECT_EQ(bytes[5], 2);
    EXPECT_EQ(bytes[6], 0xAA);
}

TEST(FileNamePart, TextAfterTheLastSeparator)
{
    EXPECT_EQ(FileNamePart("/home/p/Season.vye"), "Season.vye");
    EXPECT_EQ(FileNamePart("Season.vye"), "Season.vye");
    // A path that ends in a separator has an empty file name.
    EXPECT_EQ(FileNamePart("/home/p/"), "");
    EXPECT_EQ(FolderPart("/home/p/Season.vye"), "/home/p");
    // The separator is dropped from the folder except at the root, where nothing would be left; a
    // bare name has an empty folder.
    EXPECT_EQ(FolderPart("/x"), "/");
    EXPECT_EQ(FolderPart("x"), "");
}
