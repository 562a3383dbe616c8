// SPDX-License-Identifier: GPL-3.0-or-later
// Where the game usually is on Windows: the fixed drives' roots, the program
// folders and the user's own folder.
#include "exchange/game_finder.h"
#include "model/files/wide_paths_win.h"

namespace vyr {

namespace {

std::string Variable(const wchar_t* name)
{
    wchar_t value[32768];
    const DWORD n = ::GetEnvironmentVariableW(name, value, sizeof value / sizeof value[0]);
    if (n == 0 || n >= sizeof value / sizeof value[0])
        return {};
    return win::Utf8(std::wstring(value, n));
}

}  // namespace

std::vector<SearchPlace> UsualGamePlaces()
{
    std::vector<SearchPlace> places;
    for (const wchar_t* name : {L"ProgramFiles", L"ProgramFiles(x86)"})
        if (std::string folder = Variable(name); !folder.empty())
            places.push_back({folder, 3});
    if (std::string profile = Variable(L"USERPROFILE"); !profile.empty())
        places.push_back({profile, 4});
    // Fixed drives only: a floppy or a network drive could keep the search
    // waiting on its first look.
    const DWORD drives = ::GetLogicalDrives();
    for (int d = 0; d < 26; ++d) {
        if (!(drives & (1UL << d)))
            continue;
        const std::wstring root = {wchar_t(L'A' + d), L':', L'\\'};
        if (::GetDriveTypeW(root.c_str()) == DRIVE_FIXED)
            places.push_back({win::Utf8(root), 2});
    }
    return places;
}

}  // namespace vyr
