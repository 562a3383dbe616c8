// SPDX-License-Identifier: GPL-3.0-or-later
// The real vyr-set.exe on Windows, started with CreateProcessW and its
// standard streams on files: binary set files through "-" in both directions,
// UTF-8 text, and the exit codes of Linux.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/commands.h"
#include "model/layout/editor_file.h"
#include "model/files/file_io.h"
#include "model/files/wide_paths_win.h"
#include "support/core/test_util.h"

using namespace vyr;

namespace {

struct Result {
    int status = -1;  // -1: it did not end within the limit and was stopped
    std::vector<std::uint8_t> out;
    std::string err;
};

HANDLE Inheritable(const std::string& path, DWORD access, DWORD disposition)
{
    SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    return ::CreateFileW(win::SystemPath(path).c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                         &inherit, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
}

// Runs vyr-set.exe in `folder` with `args`, the standard input from `input`
// (a file in the folder; the null device when empty).
Result RunVyrSet(const TempDir& folder, const std::vector<std::string>& args, const std::string& input = {})
{
    std::wstring commandLine = L"\"" + win::Wide(VYR_SET_BINARY) + L"\"";
    for (const std::string& a : args)
        commandLine += L" \"" + win::Wide(a) + L"\"";
    const std::string outFile = folder.Path() + "\\.stdout";
    const std::string errFile = folder.Path() + "\\.stderr";
    HANDLE in =
        Inheritable(input.empty() ? std::string("NUL") : folder.Path() + "\\" + input, GENERIC_READ, OPEN_EXISTING);
    HANDLE out = Inheritable(outFile, GENERIC_WRITE, CREATE_ALWAYS);
    HANDLE err = Inheritable(errFile, GENERIC_WRITE, CREATE_ALWAYS);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = in;
    startup.hStdOutput = out;
    startup.hStdError = err;
    PROCESS_INFORMATION process{};
    const std::wstring where = win::Wide(folder.Path());
    Result result;
    if (::CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE, CREATE_NO_WINDOW, nullptr, where.c_str(),
                         &startup, &process)) {
        if (::WaitForSingleObject(process.hProcess, 20000) == WAIT_OBJECT_0) {
            DWORD code = 0;
            ::GetExitCodeProcess(process.hProcess, &code);
            result.status = static_cast<int>(code);
        } else {
            ::TerminateProcess(process.hProcess, 1);
        }
        ::CloseHandle(process.hThread);
        ::CloseHandle(process.hProcess);
    }
    ::CloseHandle(in);
    ::CloseHandle(out);
    ::CloseHandle(err);
    result.out = ReadAllBytes(outFile);
    const auto errBytes = ReadAllBytes(errFile);
    result.err.assign(errBytes.begin(), errBytes.end());
    return result;
}

std::string Text(const std::vector<std::uint8_t>& bytes)
{
    return {bytes.begin(), bytes.end()};
}

}  // namespace

TEST(VyrSetWindows, ExitCodesAreThoseOfLinux)
{
    TempDir folder;
    const Result version = RunVyrSet(folder, {"--version"});
    EXPECT_EQ(version.status, cli::ExitOk);
    EXPECT_EQ(Text(version.out), "vyr-set " VYR_VERSION "\n");  // a line end of "\n", not "\r\n"
    const Result bogus = RunVyrSet(folder, {"bogus"});
    EXPECT_EQ(bogus.status, cli::ExitError);
    EXPECT_EQ(bogus.err, "vyr-set: 'bogus' is not a command; see 'vyr-set help'\n");
    ASSERT_EQ(RunVyrSet(folder, {"new", "good.vye"}).status, cli::ExitOk);
    std::vector<std::uint8_t> bad = ReadAllBytes(folder.Path() + "\\good.vye");
    bad[100] ^= 0xFF;
    ReplaceFile(folder.Path() + "\\bad.vye", bad);
    EXPECT_EQ(RunVyrSet(folder, {"check", "bad.vye"}).status, cli::ExitFailedCheck);
    EXPECT_EQ(RunVyrSet(folder, {"check", "missing.vye"}).status, cli::ExitError);

    // A set another program holds without sharing it: said as such, not as a matter of rights.
    {
        const HeldFile held(folder.Path() + "\\good.vye");
        ASSERT_TRUE(held.Held());
        const Result denied = RunVyrSet(folder, {"dump", "good.vye"});
        EXPECT_EQ(denied.status, cli::ExitError);
        EXPECT_EQ(denied.err, "vyr-set: good.vye: File access denied (another program holds the file open)\n");
    }
}

TEST(VyrSetWindows, SetFilesPassThroughTheStandardStreamsByteForByte)
{
    TempDir folder;
    // A set of the defaults holds bytes 0x0A, 0x0D and 0x1A, which a text-mode
    // stream would change or stop at.
    const std::vector<std::uint8_t> made = RunVyrSet(folder, {"new", "-"}).out;
    ASSERT_EQ(made.size(), EditorFileSize);
    EXPECT_EQ(RunVyrSet(folder, {"new", "file.vye"}).status, cli::ExitOk);
    EXPECT_EQ(ReadAllBytes(folder.Path() + "\\file.vye"), made);
    for (const std::uint8_t special : {0x0A, 0x0D, 0x1A}) {
        std::vector<std::uint8_t> set = made;
        set[600] = special;
        set[601] = 0x0A;
        // A file of its own each time: Wine lets go of an ended child's handles a little later.
        const std::string name = "odd" + std::to_string(special) + ".vye";
        ReplaceFile(folder.Path() + "\\" + name, set);
        const Result dumpedFile = RunVyrSet(folder, {"dump", name});
        const Result dumpedStream = RunVyrSet(folder, {"dump", "-"}, name);
        EXPECT_EQ(dumpedStream.status, dumpedFile.status) << int(special);
        EXPECT_EQ(dumpedStream.out, dumpedFile.out) << int(special);
    }
    // JSON in, a set out: the same bytes as the set it was dumped from.
    ReplaceFile(folder.Path() + "\\file.json", RunVyrSet(folder, {"dump", "file.vye"}).out);
    const Result loaded = RunVyrSet(folder, {"load", "-", "-"}, "file.json");
    EXPECT_EQ(loaded.status, cli::ExitOk) << loaded.err;
    EXPECT_EQ(loaded.out, made);
}

// A file name in any script, given on the command line, names that file:
// vyr-set reads the wide command line, not the ANSI code page's stand-in.
TEST(VyrSetWindows, NonAsciiFileNamesOnTheCommandLineReachTheirFiles)
{
    TempDir folder;
    for (const std::string name : {"\xC5\x81\xC3\xB3"
                                   "d\xC5\xBA \xE2\x82\xAC.vye",
                                   "\xCE\xA9\xE6\x97\xA5.vye"}) {
        const Result made = RunVyrSet(folder, {"new", name});
        EXPECT_EQ(made.status, cli::ExitOk) << made.err;
        // The name the system knows is the UTF-16 of those characters.
        EXPECT_NE(::GetFileAttributesW(win::SystemPath(folder.Path() + "\\" + name).c_str()), INVALID_FILE_ATTRIBUTES)
            << name;
        EXPECT_EQ(RunVyrSet(folder, {"check", name}).status, cli::ExitOk) << name;
    }
}
