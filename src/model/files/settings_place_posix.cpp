// SPDX-License-Identifier: GPL-3.0-or-later
// Where the settings file lives on Linux and other POSIX systems.
#include <cstdlib>
#include <string>

#include "model/files/settings_file.h"

namespace vyr {

std::string SettingsFilePath()
{
    const char* config = std::getenv("XDG_CONFIG_HOME");
    std::string folder;
    if (config && *config) {
        folder = config;
    } else {
        const char* home = std::getenv("HOME");
        folder = std::string(home ? home : "") + "/.config";
    }
    return folder + "/zazir.ini";
}

}  // namespace vyr
