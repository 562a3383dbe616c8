// SPDX-License-Identifier: GPL-3.0-or-later
// The editor is a window program on Windows: it opens no console of its own,
// yet --help and --version answer where they were asked, in the console of
// cmd or PowerShell that started it, or through the pipe or file its output
// was redirected to; and while it runs it holds the installer's mark. Each
// case starts the real vyr-editor.exe beside this test.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

namespace {

std::wstring EditorProgram()
{
    std::wstring self(MAX_PATH, L'\0');
    const DWORD n = ::GetModuleFileNameW(nullptr, self.data(), static_cast<DWORD>(self.size()));
    self.resize(n);
    return self.substr(0, self.find_last_of(L"\\/") + 1) + L"vyr-editor.exe";
}

// Starts the editor with `arguments`; its exit code, or -1 when it did not
// start or end within a minute.
int RunEditor(const std::wstring& arguments, STARTUPINFOW& startup, bool inheritHandles, DWORD flags = 0)
{
    std::wstring line = L"\"" + EditorProgram() + L"\" " + arguments;
    PROCESS_INFORMATION process{};
    if (!::CreateProcessW(nullptr, line.data(), nullptr, nullptr, inheritHandles, flags, nullptr, nullptr, &startup,
                          &process))
        return -1;
    ::CloseHandle(process.hThread);
    DWORD code = static_cast<DWORD>(-1);
    if (::WaitForSingleObject(process.hProcess, 60000) == WAIT_OBJECT_0)
        ::GetExitCodeProcess(process.hProcess, &code);
    else
        ::TerminateProcess(process.hProcess, 1);
    ::CloseHandle(process.hProcess);
    return static_cast<int>(code);
}

// The text of the console's screen buffer, lines joined by "\n" with their
// trailing blanks taken off.
std::string ConsoleText()
{
    HANDLE screen = ::CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                  OPEN_EXISTING, 0, nullptr);
    CONSOLE_SCREEN_BUFFER_INFO info{};
    std::string text;
    if (screen == INVALID_HANDLE_VALUE || !::GetConsoleScreenBufferInfo(screen, &info))
        return text;
    const SHORT width = info.dwSize.X;
    for (SHORT row = 0; row <= info.dwCursorPosition.Y; ++row) {
        std::wstring line(static_cast<std::size_t>(width), L' ');
        DWORD read = 0;
        ::ReadConsoleOutputCharacterW(screen, line.data(), static_cast<DWORD>(width), COORD{0, row}, &read);
        line.resize(read);
        while (!line.empty() && line.back() == L' ')
            line.pop_back();
        for (const wchar_t c : line)
            text += c < 0x80 ? static_cast<char>(c) : '?';
        text += '\n';
    }
    ::CloseHandle(screen);
    return text;
}

}  // namespace

// Output redirected by the starter (a pipe here, as a script reading it has)
// goes there, not to a console.
TEST(EditorConsole, VersionGoesThroughARedirectedOutput)
{
    SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE readEnd = nullptr, writeEnd = nullptr;
    ASSERT_TRUE(::CreatePipe(&readEnd, &writeEnd, &inherit, 0));
    ::SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = ::GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = writeEnd;
    startup.hStdError = writeEnd;
    const int code = RunEditor(L"--version", startup, true);
    ::CloseHandle(writeEnd);
    std::string output;
    char buffer[256];
    DWORD n = 0;
    while (::ReadFile(readEnd, buffer, sizeof(buffer), &n, nullptr) && n > 0)
        output.append(buffer, n);
    ::CloseHandle(readEnd);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(output, "vyr-editor " VYR_VERSION "\n");
}

// Started from a console with nothing redirected, as cmd starts a program
// typed at its prompt: a window program gets no console of its own (which
// DETACHED_PROCESS makes sure of under Wine too, which would otherwise share
// the starter's), and the answer appears in the starter's console all the same.
TEST(EditorConsole, HelpAndVersionAppearInTheStartersConsole)
{
    // A console of this test's own, so what appears in it is the editor's.
    ::FreeConsole();
    ASSERT_TRUE(::AllocConsole());
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    EXPECT_EQ(RunEditor(L"--version", startup, false, DETACHED_PROCESS), 0);
    EXPECT_EQ(RunEditor(L"--help", startup, false, DETACHED_PROCESS), 0);
    const std::string text = ConsoleText();
    EXPECT_NE(text.find("vyr-editor " VYR_VERSION "\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Usage: vyr-editor [options] [FILE]"), std::string::npos) << text;
    ::FreeConsole();
}

// While the editor runs it holds the mark the installer and the uninstaller
// look for before they touch its files; it goes with the program.
TEST(EditorConsole, ARunningEditorHoldsTheMarkTheInstallerLooksFor)
{
    const auto markHeld = [] {
        HANDLE mark = ::OpenMutexW(SYNCHRONIZE, FALSE, L"Local\\VyrEditor.Running");
        if (mark == nullptr)
            return false;
        ::CloseHandle(mark);
        return true;
    };
    ASSERT_FALSE(markHeld());
    // Settings of its own, in a folder of this test's (zazir.ini under %APPDATA%).
    wchar_t temp[MAX_PATH];
    ASSERT_GT(::GetTempPathW(MAX_PATH, temp), 0u);
    const std::wstring appData = std::wstring(temp) + L"vyr-mark-test-" + std::to_wstring(::GetCurrentProcessId());
    ASSERT_TRUE(::CreateDirectoryW(appData.c_str(), nullptr));
    ::SetEnvironmentVariableW(L"APPDATA", appData.c_str());

    std::wstring line = L"\"" + EditorProgram() + L"\" -platform offscreen";
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process{};
    ASSERT_TRUE(::CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, DETACHED_PROCESS, nullptr, nullptr,
                                 &startup, &process));
    ::CloseHandle(process.hThread);
    bool held = false;
    for (int waited = 0; waited < 600 && !held; ++waited) {
        held = markHeld();
        if (!held && ::WaitForSingleObject(process.hProcess, 100) == WAIT_OBJECT_0)
            break;  // ended before it marked
    }
    ::TerminateProcess(process.hProcess, 0);
    ::WaitForSingleObject(process.hProcess, 30000);
    ::CloseHandle(process.hProcess);
    EXPECT_TRUE(held);
    EXPECT_FALSE(markHeld());
    std::wstring settings = appData + L"\\VYR Editor";
    ::RemoveDirectoryW(settings.c_str());
    ::RemoveDirectoryW(appData.c_str());
}
