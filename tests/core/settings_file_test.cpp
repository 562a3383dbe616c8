// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdlib>

#include "model/settings_file.h"
#include "support/core/test_util.h"

using namespace vyr;

TEST(SettingsFile, WritesTheLiteralKeysAndKeepsOtherContent)
{
    TempDir dir;
    const std::string path = dir.File("zazir.ini");
    WriteText(path, "[Window]\nLeft=10\n\n[configuration]\nlastfile=old\nOther=kept\n");
    WriteSettings(path, {"C:\\Games\\set one.vye", "C:\\VYR\\"});
    const std::string text = ReadText(path);
    EXPECT_NE(text.find("Left=10"), std::string::npos) << text;
    EXPECT_NE(text.find("Other=kept"), std::string::npos) << text;
    EXPECT_NE(text.find("Vyr path=C:\\VYR\\"), std::string::npos) << text;
    EXPECT_NE(text.find("=C:\\Games\\set one.vye"), std::string::npos) << text;
    EXPECT_EQ(text.find("old"), std::string::npos) << text;

    const Settings back = ReadSettings(path);
    EXPECT_EQ(back.LastFile, "C:\\Games\\set one.vye");
    EXPECT_EQ(back.VyrPath, "C:\\VYR\\");
}

// A value is written as it stands, so one with a line break in it would
// start lines of its own: a stray line, or a section and key that the next
// start reads. Such a path is not remembered; every other value is kept.
TEST(SettingsFile, APathWithALineBreakIsNotRemembered)
{
    const struct {
        const char* title;
        std::string path;
    } cases[] = {
        {"newline", "/sets/s\nstray"},
        {"carriage return", "/sets/s\rstray"},
        {"a forged section", "/sets/s\n[Configuration]\nVyr path=/x/\n"},
        {"a forged key", "/sets/s\r\nVyr path=/x/"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        TempDir dir;
        const std::string path = dir.File("zazir.ini");
        WriteText(path, "[Other]\nKeep=1\n");
        WriteSettings(path, {c.path, "/games/vyr/", {"/sets/a.vye", c.path, "/sets/b.vye"}});
        const Settings back = ReadSettings(path);
        EXPECT_EQ(back.LastFile, "");
        EXPECT_EQ(back.VyrPath, "/games/vyr/");
        EXPECT_EQ(back.Recent, (std::vector<std::string>{"/sets/a.vye", "/sets/b.vye"}));
        const std::string text = ReadText(path);
        EXPECT_EQ(text.find("stray"), std::string::npos) << text;
        EXPECT_EQ(text.find("/x/"), std::string::npos) << text;
        EXPECT_NE(text.find("Keep=1"), std::string::npos) << text;

        // The game folder by the same rule.
        WriteSettings(path, {"/sets/a.vye", c.path});
        EXPECT_EQ(ReadSettings(path).VyrPath, "");
        EXPECT_EQ(ReadSettings(path).LastFile, "/sets/a.vye");
    }
}

TEST(SettingsFile, ReadsKeysWithoutRegardToCase)
{
    const Settings s = ParseSettings("[CONFIGURATION]\nLASTFILE=/a/b.vye\nvyr PATH=/games/\n");
    EXPECT_EQ(s.LastFile, "/a/b.vye");
    EXPECT_EQ(s.VyrPath, "/games/");
}

TEST(SettingsFile, MissingFileOrKeysGiveEmptyValues)
{
    TempDir dir;
    const Settings none = ReadSettings(dir.File("none.ini"));
    EXPECT_TRUE(none.LastFile.empty());
    EXPECT_TRUE(none.VyrPath.empty());
    const Settings garbage = ParseSettings(std::string("\x01\x02[[[=\n\xff", 8));
    EXPECT_TRUE(garbage.LastFile.empty());
}

TEST(SettingsFile, CreatesTheConfigFolder)
{
    TempDir dir;
    const std::string path = dir.File("deep/er/zazir.ini");
    WriteSettings(path, {"", ""});
    const std::string text = ReadText(path);
    EXPECT_NE(text.find("[Configuration]"), std::string::npos);
    EXPECT_NE(text.find("LastFile="), std::string::npos);
}

TEST(SettingsFile, KeepsTheTableSeparatorInASectionOfItsOwn)
{
    TempDir dir;
    const std::string path = dir.File("zazir.ini");
    WriteText(path, "[Tables]\nOther=kept\n");
    Settings settings{"a.vye", "/games/vyr/"};
    settings.TableSeparator = "semicolon";
    WriteSettings(path, settings);
    const std::string text = ReadText(path);
    EXPECT_NE(text.find("[Tables]"), std::string::npos) << text;
    EXPECT_NE(text.find("Separator=semicolon"), std::string::npos) << text;
    EXPECT_NE(text.find("Other=kept"), std::string::npos) << text;
    EXPECT_EQ(ReadSettings(path).TableSeparator, "semicolon");

    // Not chosen yet: nothing is written, and an older choice stays.
    settings.TableSeparator.clear();
    WriteSettings(path, settings);
    EXPECT_EQ(ReadSettings(path).TableSeparator, "semicolon");
    EXPECT_EQ(ParseSettings("[Configuration]\nLastFile=a\n").TableSeparator, "");
}
