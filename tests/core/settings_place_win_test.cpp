// SPDX-License-Identifier: GPL-3.0-or-later
// Where zazir.ini lives on Windows.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "model/files/settings_file.h"

using namespace vyr;

TEST(SettingsFilePath, LivesInTheRoamingApplicationDataFolder)
{
    const char* old = std::getenv("APPDATA");
    const std::string saved = old ? old : "";
    ::_putenv_s("APPDATA", "C:\\Users\\Player\\AppData\\Roaming");
    EXPECT_EQ(SettingsFilePath(), "C:\\Users\\Player\\AppData\\Roaming\\VYR Editor\\zazir.ini");
    // Without the variable the known folder is asked, which names the same place.
    ::_putenv_s("APPDATA", "");
    const std::string known = SettingsFilePath();
    EXPECT_NE(known.find("\\VYR Editor\\zazir.ini"), std::string::npos) << known;
    EXPECT_NE(known.rfind("\\VYR Editor\\zazir.ini"), 0u) << known;
    ::_putenv_s("APPDATA", saved.c_str());
}
