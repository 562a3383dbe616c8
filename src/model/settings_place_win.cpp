// Where the settings file lives on Windows: %APPDATA%\VYR Editor\zazir.ini,
// the user's roaming application data folder, in a folder of the editor's own.
#include <shlobj.h>
#include <windows.h>

#include <string>

#include "model/settings_file.h"
#include "model/win_paths.h"

namespace vyr {

std::string SettingsFilePath()
{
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
