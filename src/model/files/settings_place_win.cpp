// SPDX-License-Identifier: GPL-3.0-or-later
// Where the settings file lives on Windows: %APPDATA%\VYR Editor\zazir.ini,
// the user's roaming application data folder, in a folder of the editor's own.
// Portable mode: where a file portable.txt stands beside the program, the
// settings file is zazir.ini beside the program, so the editor and its
// settings travel together (on a USB stick, next to the game).
#include <shlobj.h>
#include <windows.h>

#include <string>

#include "model/files/settings_file.h"
#include "model/files/wide_paths_win.h"

namespace vyr {

namespace {

// The folder of the running program, with its trailing backslash; empty if
// the system cannot say.
std::wstring ProgramFolder()
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD n = ::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (n == 0)
            return {};
        if (n < path.size()) {
            path.resize(n);
            break;
        }
        path.resize(path.size() * 2);  // cut off: a long path
    }
    const auto slash = path.find_last_of(L"\\/");
    return slash == std::wstring::npos ? std::wstring() : path.substr(0, slash + 1);
}

bool IsRegularFile(const std::wstring& path)
{
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

}  // namespace

std::string SettingsFilePath()
{
    const std::wstring program = ProgramFolder();
    if (!program.empty() && IsRegularFile(win::SystemPath(win::Utf8(program + L"portable.txt"))))
        return win::Utf8(program + L"zazir.ini");

    // The variable first, as every Windows program that names the folder
    // %APPDATA% finds it; the known folder where it is not set.
    std::string folder;
    const DWORD n = ::GetEnvironmentVariableW(L"APPDATA", nullptr, 0);
    if (n > 1) {
        std::wstring value(n, L'\0');
        value.resize(::GetEnvironmentVariableW(L"APPDATA", value.data(), n));
        folder = win::Utf8(value);
    }
    if (folder.empty()) {
        PWSTR known = nullptr;
        if (::SHGetKnownFolderPath(FOLDERID_RoamingAppData, KF_FLAG_DEFAULT, nullptr, &known) == S_OK)
            folder = win::Utf8(known);
        ::CoTaskMemFree(known);
    }
    return folder + "\\VYR Editor\\zazir.ini";
}

}  // namespace vyr
