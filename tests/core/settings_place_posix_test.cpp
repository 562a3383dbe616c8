// SPDX-License-Identifier: GPL-3.0-or-later
// Where zazir.ini lives on Linux.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "model/files/settings_file.h"

using namespace vyr;

// Takes the environment through three states, with the config home set, unset and empty, checks
// the path SettingsFilePath gives in each, then puts the old values back.
TEST(SettingsFilePath, FollowsTheConfigHome)
{
    const char* oldConfig = std::getenv("XDG_CONFIG_HOME");
    const char* oldHome = std::getenv("HOME");
    // Copied at once, since setenv and unsetenv may invalidate the pointers getenv returned.
    const std::string savedConfig = oldConfig ? oldConfig : "";
    const std::string savedHome = oldHome ? oldHome : "";
    ::setenv("XDG_CONFIG_HOME", "/tmp/cfg", 1);
    EXPECT_EQ(SettingsFilePath(), "/tmp/cfg/zazir.ini");
    ::unsetenv("XDG_CONFIG_HOME");
    ::setenv("HOME", "/home/player", 1);
    EXPECT_EQ(SettingsFilePath(), "/home/player/.config/zazir.ini");
    ::setenv("XDG_CONFIG_HOME", "", 1);
    EXPECT_EQ(SettingsFilePath(), "/home/player/.config/zazir.ini");  // empty counts as unset
    ::setenv("HOME", savedHome.c_str(), 1);
    // Empty and unset lead to the same path, so both are put back as unset.
    if (savedConfig.empty())
        ::unsetenv("XDG_CONFIG_HOME");
    else
        ::setenv("XDG_CONFIG_HOME", savedConfig.c_str(), 1);
}
