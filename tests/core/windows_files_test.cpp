// SPDX-License-Identifier: GPL-3.0-or-later
// The file layer on Windows: what it does with Windows' own means where
// Linux has FIFOs, devices and permission bits (those cases are in
// unusual_files_test.cpp and run on Linux only).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "model/files/file_io.h"
#include "model/files/wide_paths_win.h"
#include "support/core/test_util.h"

using namespace vyr;

namespace {

// The two contents differ in every byte and in length, so a replacement that kept part of the old
// file would show.
const std::vector<std::uint8_t> OldBytes{1, 2, 3, 4};
const std::vector<std::uint8_t> NewBytes{9, 8, 7};

std::string Win(const TempDir& dir, const std::string& name)
{
    return dir.Path() + "\\" + name;
}

// A path that cannot be looked up gives INVALID_FILE_ATTRIBUTES, which has all bits set, so a test
// for a single bit means something only once the file is known to exist.
DWORD AttributesOf(const std::string& path)
{
    return ::GetFileAttributesW(win::SystemPath(path).c_str());
}

void MakeReadOnly(const std::string& path)
{
    ::SetFileAttributesW(win::SystemPath(path).c_str(), FILE_ATTRIBUTE_READONLY);
}

// FILE_ATTRIBUTE_NORMAL stands for no other attribute, so setting it clears the read-only bit that
// MakeReadOnly set.
void MakeWritable(const std::string& path)
{
    ::SetFileAttributesW(win::SystemPath(path).c_str(), FILE_ATTRIBUTE_NORMAL);
}

}  // namespace

TEST(WindowsFiles, DeviceNamesAreRefusedInAnyFolderAndWithAnyEnding)
{
    TempDir dir;
    // The names vary in case, in ending and, in the last one, by a space before the dot; none of
    // these turns a device name into a file name.
    for (const char* name : {"CON", "nul", "Aux.sav", "PRN.vye", "COM1", "com9.txt", "LPT1.vye", "NUL .vye"}) {
        const std::string path = Win(dir, name);
        EXPECT_THROW(ReadFileStart(path, 4), NotRegularFileError) << name;
        EXPECT_THROW(ReadWholeFile(path, 100), NotRegularFileError) << name;
        EXPECT_THROW(ReplaceFile(path, NewBytes), NotRegularFileError) << name;
        EXPECT_THROW(PatchFile file(path), NotRegularFileError) << name;
        EXPECT_THROW(CreateFileOnce(path, NewBytes), NotRegularFileError) << name;
        EXPECT_FALSE(StatusOf(path).regular) << name;
    }
    // No refused call may leave anything behind, neither a file of that name nor a temporary one.
    EXPECT_TRUE(dir.Entries().empty());
    // Names that only begin like a device are files.
    for (const char* name : {"CONSOLE.vye", "COM10.vye", "nul_set.vye", "LPT.vye"}) {
        // A longer word, a second digit, an underscore after the name or a missing digit each make
        // an ordinary name, so the bytes must come back from a real file.
        ReplaceFile(Win(dir, name), NewBytes);
        EXPECT_EQ(ReadFileStart(Win(dir, name), 3), NewBytes) << name;
    }
}

TEST(WindowsFiles, AFolderIsNoFile)
{
    TempDir dir;
    std::filesystem::create_directory(dir.Path() + "\\sets.vye");
    // The exception is caught by hand because its text matters too: it names the file without its
    // folder and says what the path is instead. FAIL() leaves the test if nothing is thrown.
    try {
        ReadFileStart(Win(dir, "sets.vye"), 4);
        FAIL() << "a folder was read";
    } catch (const NotRegularFileError& e) {
        EXPECT_EQ(std::string(e.what()), "sets.vye is not a regular file (it is a folder).");
    }
    EXPECT_THROW(ReplaceFile(Win(dir, "sets.vye"), NewBytes), NotRegularFileError);
    EXPECT_TRUE(StatusOf(Win(dir, "sets.vye")).folder);
}

TEST(WindowsFiles, TheReadOnlyAttributeIsWriteProtection)
{
    TempDir dir;
    const std::string path = Win(dir, "qelstate.sav");
    ReplaceFile(path, OldBytes);
    MakeReadOnly(path);
    try {
        ReplaceFile(path, NewBytes);
        FAIL() << "a read-only file was replaced";
    } catch (const IoError& e) {
        EXPECT_EQ(std::string(e.what()), "File access denied");
    }
    EXPECT_THROW(RequireReplaceable(path), IoError);
    EXPECT_THROW(PatchFile file(path), IoError);
    // Only opening for writing is refused. The same file, still read-only, opens with
    // Access::ReadOnly and gives its old bytes.
    PatchFile reading(path, PatchFile::Access::ReadOnly);
    std::vector<std::uint8_t> got(4);
    reading.ReadAt(0, got);
    reading.Close();
    EXPECT_EQ(got, OldBytes);
    // The read-only attribute is reported as permission bits: read for all, write for none.
    EXPECT_EQ(StatusOf(path).mode, 0444u);
    MakeWritable(path);
    EXPECT_EQ(ReadFileStart(path, 4), OldBytes);
    // A single entry shows that the refused calls left no temporary file next to the original.
    EXPECT_EQ(dir.Entries().size(), 1u);
}

TEST(WindowsFiles, AReplaceLeavesNoTemporaryAndAKeptCopyKeepsReadOnly)
{
    TempDir dir;
    const std::string path = Win(dir, "vyr.exe");
    ReplaceFile(path, OldBytes);
    // The first call creates the file and this one replaces it, so both ways are covered before
    // the folder is listed.
    ReplaceFile(path, NewBytes);
    EXPECT_EQ(ReadWholeFile(path, 100), NewBytes);
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"vyr.exe"});

    // The backup of a read-only original is read-only too, and made once.
    EXPECT_TRUE(CreateFileOnce(Win(dir, "vyr.exe.bak"), OldBytes, 0444));
    EXPECT_NE(AttributesOf(Win(dir, "vyr.exe.bak")) & FILE_ATTRIBUTE_READONLY, 0u);
    // The second call reports false and must leave the first content alone, even though it brings
    // other bytes and no mode.
    EXPECT_FALSE(CreateFileOnce(Win(dir, "vyr.exe.bak"), NewBytes));
    EXPECT_EQ(ReadFileStart(Win(dir, "vyr.exe.bak"), 4), OldBytes);
    MakeWritable(Win(dir, "vyr.exe.bak"));
}

TEST(WindowsFiles, LongPathsWork)
{
    TempDir dir;
    std::string folder = dir.Path();
    // Each round adds 39 characters, so a start of 40 ends at 313 after seven rounds. Each folder
    // name stays short; only the whole path passes the classic limit of 260.
    while (folder.size() < 300)
        folder += "\\a folder with a long name for the sets";
    MakeFolders(folder);
    const std::string path = folder + "\\My set.vye";
    ASSERT_GT(path.size(), 260u);
    ReplaceFile(path, OldBytes);
    ReplaceFile(path, NewBytes);
    EXPECT_EQ(ReadWholeFile(path, 100), NewBytes);
    EXPECT_EQ(RegularFileSize(path), 3u);
    EXPECT_TRUE(CreateFileOnce(path + ".bak", OldBytes));
    PatchFile file(path + ".bak");
    // Offsets count from 0: writing 9, 8, 7 at 1 over 1, 2, 3, 4 keeps the first byte and gives 1,
    // 9, 8, 7.
    file.WriteAt(1, NewBytes);
    file.Close();
    EXPECT_EQ(ReadFileStart(path + ".bak", 4), (std::vector<std::uint8_t>{1, 9, 8, 7}));

    // The C++ library cannot remove what is this deep; the system's wide calls can.
    ::DeleteFileW(win::SystemPath(path).c_str());
    ::DeleteFileW(win::SystemPath(path + ".bak").c_str());
    // RemoveDirectoryW takes only empty folders, so the files go first and then the folders from
    // the deepest up. The loop ends when f is no longer than the temporary folder's own path.
    for (std::string f = folder; f.size() > dir.Path().size(); f = FolderPart(f))
        ::RemoveDirectoryW(win::SystemPath(f).c_str());
}

TEST(WindowsFiles, LeftoversOfAGoneSaveAreRemovedAndALiveOnesKept)
{
    TempDir dir;
    const std::string path = Win(dir, "set.vye");
    ReplaceFile(path, OldBytes);
    // Another target's stays; this run's own are told from an earlier run's
    // of the same id in file_io_test.cpp.
    for (const std::string& name : {std::string("set.vye.tmp999999996-1"), std::string("other.vye.tmp999999996-1")})
        ReplaceFile(Win(dir, name), OldBytes);
    // This replacement clears the leftover named after its own target, set.vye, and must not touch
    // the one that belongs to other.vye.
    ReplaceFile(path, NewBytes);
    std::vector<std::string> left = dir.Entries();
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"other.vye.tmp999999996-1", "set.vye"}));
}

TEST(WindowsFiles, SeparatorsAndFolders)
{
    EXPECT_EQ(FileNamePart("C:\\Games\\VYR\\qelstate.sav"), "qelstate.sav");
    EXPECT_EQ(FileNamePart("C:/Games/VYR/vyr.exe"), "vyr.exe");
    EXPECT_EQ(FolderPart("C:\\Games\\VYR\\vyr.exe"), "C:\\Games\\VYR");
    // At the root the separator stays, because "C:" alone would mean the current folder of that
    // drive.
    EXPECT_EQ(FolderPart("C:\\vyr.exe"), "C:\\");
    EXPECT_TRUE(EndsWithSeparator("C:\\Games\\"));
    EXPECT_TRUE(EndsWithSeparator("C:/Games/"));
    EXPECT_FALSE(EndsWithSeparator("C:\\Games"));
    EXPECT_EQ(PathSeparator(), '\\');
}

TEST(WindowsFiles, PathBytesOfCodePage1252AndOfUtf8NameTheSameFile)
{
    TempDir dir;
    // The game's tools wrote "Spél" in code page 1252; the editor on Linux writes UTF-8.
    ReplaceFile(dir.Path() + "\\Sp\xE9l.vye", NewBytes);
    // The byte E9 followed by "l" is not valid UTF-8, so it can only be read as code page 1252,
    // where it is é. C3 A9 is the same letter in UTF-8, and the single entry below shows that both
    // spellings reach one file.
    EXPECT_EQ(ReadFileStart(dir.Path() + "\\Sp\xC3\xA9l.vye", 3), NewBytes);
    EXPECT_EQ(dir.Entries().size(), 1u);
}
