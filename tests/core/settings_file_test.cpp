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
