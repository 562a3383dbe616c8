// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdlib>

#include "model/files/file_io.h"
#include "model/files/settings_file.h"
#include "model/text/text_codec.h"
#include "support/core/test_util.h"

using namespace vyr;

TEST(SettingsFile, WritesTheLiteralKeysAndKeepsOtherContent)
{
    TempDir dir;
    const std::string path = dir.File("zazir.ini");
    // Section and key are in lower case here, so the write has to match them without regard to
    // case and replace the line; a second key beside the first would leave "old" in the text.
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

        // And Play's own command: a forged line must not reach the next start.
        WriteSettings(path, {"/sets/a.vye", "/games/vyr/", {}, "my-launcher " + c.path});
        EXPECT_EQ(ReadSettings(path).PlayCommand, "");
        EXPECT_EQ(ReadText(path).find("stray"), std::string::npos);
    }
}

// Play's own command has a section of its own, which a file without a
// command does not get; the game's [Configuration] stays as it was.
TEST(SettingsFile, PlayCommandLivesInItsOwnSection)
{
    TempDir dir;
    const std::string path = dir.File("zazir.ini");
    WriteText(path, "[Configuration]\nLastFile=a\nVyr path=/g/\n");
    WriteSettings(path, {"a", "/g/"});
    EXPECT_EQ(ReadText(path).find("[Play]"), std::string::npos) << ReadText(path);

    const std::string command = "lutris \"lutris:rungame/vyr\" --dir=%GAME%";
    WriteSettings(path, {"a", "/g/", {}, command});
    const std::string text = ReadText(path);
    EXPECT_NE(text.find("[Play]"), std::string::npos) << text;
    EXPECT_NE(text.find("Command=" + command), std::string::npos) << text;
    EXPECT_EQ(ReadSettings(path).PlayCommand, command);
    EXPECT_EQ(ReadSettings(path).VyrPath, "/g/");

    // Emptied in Configure: the key goes, and with it the section.
    WriteSettings(path, {"a", "/g/"});
    EXPECT_EQ(ReadText(path).find("[Play]"), std::string::npos) << ReadText(path);
    EXPECT_EQ(ReadSettings(path).PlayCommand, "");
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
    // Control bytes, unclosed brackets, an equals sign without a proper key and a byte that is not
    // UTF-8 must parse to empty values without throwing.
    const Settings garbage = ParseSettings(std::string("\x01\x02[[[=\n\xff", 8));
    EXPECT_TRUE(garbage.LastFile.empty());
}

TEST(SettingsFile, CreatesTheConfigFolder)
{
    TempDir dir;
    const std::string path = dir.File("deep/er/zazir.ini");
    // Neither deep nor deep/er exists yet, so the write has to create both levels. Empty values
    // still get their key line.
    WriteSettings(path, {"", ""});
    const std::string text = ReadText(path);
    EXPECT_NE(text.find("[Configuration]"), std::string::npos);
    EXPECT_NE(text.find("LastFile="), std::string::npos);
}

// Sections are parted by one blank line, as the game's tools and Windows'
// own INI files have them.
TEST(SettingsFile, SectionsArePartedByOneBlankLine)
{
    const auto lines = [](std::initializer_list<const char*> list) {
        std::string text;
        for (const char* line : list)
            text += std::string(line) + SettingsLineEnd;
        return text;
    };
    const std::string old = "[Configuration]\nLastFile=/x.vye\nVyr path=/g/\n\n[Tools]\nColour=1\n";
    EXPECT_EQ(UpdateSettingsText(old, {"/a.vye", "/g/", {"/a.vye", "/b.vye"}}),
              lines({"[Configuration]", "LastFile=/a.vye", "Vyr path=/g/", "", "[Tools]", "Colour=1", "", "[Recent]",
                     "File1=/a.vye", "File2=/b.vye"}));
    EXPECT_EQ(UpdateSettingsText("", {"/a.vye", "/g/", {}}),
              lines({"[Configuration]", "LastFile=/a.vye", "Vyr path=/g/"}));
}

// On Windows the game's other tools read [Configuration] in the ANSI code
// page: a path is written there in code page 1252 where all of it fits, in
// UTF-8 where not, and a path read from the file and not changed keeps the
// bytes it was read from. Read, a path of code page 1252 is held as UTF-8.
TEST(SettingsFile, ConfigurationPathsInTheFormTheGamesToolsRead)
{
    const std::string cafeUtf8 = "C:\\Spiele\\Caf\xC3\xA9 \xE2\x82\xAC\\saison \xC3\xA9t\xC3\xA9.vye";
    const std::string cafeAnsi = "C:\\Spiele\\Caf\xE9 \x80\\saison \xE9t\xE9.vye";
    const std::string lodz = "C:\\\xC5\x81\xC3\xB3\x64\xC5\xBA \xE6\x97\xA5\xE6\x9C\xAC\\sezon.vye";
    const std::string gameUtf8 = "C:\\Jeux\\V\xC3\xBDR\\";
    const std::string gameAnsi = "C:\\Jeux\\V\xFDR\\";
    const struct {
        const char* title;
        IniPaths paths;
        std::string old;  // [Configuration]'s two lines in the file before
        Settings settings;
        std::string lastFile, vyrPath;  // the bytes written
    } cases[] = {
        {"chosen, all in code page 1252", IniPaths::CodePage1252, "", {cafeUtf8, gameUtf8}, cafeAnsi, gameAnsi},
        {"chosen, beyond code page 1252", IniPaths::CodePage1252, "", {lodz, "C:\\VYR\\"}, lodz, "C:\\VYR\\"},
        {"read from an ANSI file, unchanged",
         IniPaths::CodePage1252,
         "LastFile=" + cafeAnsi + "\nVyr path=" + gameAnsi + "\n",
         {cafeUtf8, gameUtf8},
         cafeAnsi,
         gameAnsi},
        {"read as UTF-8 from an older file, unchanged",
         IniPaths::CodePage1252,
         "LastFile=" + cafeUtf8 + "\nVyr path=" + gameUtf8 + "\n",
         {cafeUtf8, gameUtf8},
         cafeUtf8,
         gameUtf8},
        {"changed after an ANSI file",
         IniPaths::CodePage1252,
         "LastFile=" + cafeAnsi + "\nVyr path=" + gameAnsi + "\n",
         {lodz, gameUtf8},
         lodz,
         gameAnsi},
        {"bytes that are not UTF-8, from a set",
         IniPaths::CodePage1252,
         "",
         {"C:\\a\x81\xFF.vye", gameAnsi},
         "C:\\a\x81\xFF.vye",
         gameAnsi},
        {"names as bytes (Linux)", IniPaths::Bytes, "", {cafeUtf8, gameAnsi}, cafeUtf8, gameAnsi},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        Settings settings = c.settings;
        settings.Recent = {c.settings.LastFile};
        const std::string text = UpdateSettingsText("[Configuration]\n" + c.old, settings, c.paths);
        const std::string end = SettingsLineEnd;
        EXPECT_NE(text.find(end + "LastFile=" + c.lastFile + end), std::string::npos) << text;
        EXPECT_NE(text.find(end + "Vyr path=" + c.vyrPath + end), std::string::npos) << text;
        // The editor's own list stays as the program holds the name.
        EXPECT_NE(text.find("[Recent]" + end + "File1=" + c.settings.LastFile + end), std::string::npos) << text;
        const Settings back = ParseSettings(text, c.paths);
        const auto held = [&](const std::string& bytes) {
            return c.paths == IniPaths::CodePage1252 ? SystemPathText(bytes) : bytes;
        };
        EXPECT_EQ(back.LastFile, held(c.lastFile));
        EXPECT_EQ(back.Recent, std::vector<std::string>{held(c.settings.LastFile)});
    }
    // An ANSI file's paths are held as the UTF-8 of their characters.
    const Settings ansi = ParseSettings("[Configuration]\nLastFile=" + cafeAnsi + "\nVyr path=" + gameAnsi +
                                            "\n[Recent]\nFile1=" + cafeAnsi + "\n",
                                        IniPaths::CodePage1252);
    EXPECT_EQ(ansi.LastFile, cafeUtf8);
    EXPECT_EQ(ansi.VyrPath, gameUtf8);
    EXPECT_EQ(ansi.Recent, std::vector<std::string>{cafeUtf8});
}

// The form the system's own names take: code page 1252 on Windows, where
// names reach the system so, the bytes as they are on Linux.
TEST(SettingsFile, WrittenInTheSystemsForm)
{
    TempDir dir;
    const std::string path = dir.File("zazir.ini");
    const std::string chosen = "C:\\Spiele\\Caf\xC3\xA9\\saison \xC3\xA9t\xC3\xA9.vye";
    WriteSettings(path, {chosen, "C:\\VYR\\"});
    const std::string written = NamesAreCodePage1252() ? "C:\\Spiele\\Caf\xE9\\saison \xE9t\xE9.vye" : chosen;
    const std::string text = ReadText(path);
    EXPECT_NE(text.find("LastFile=" + written + SettingsLineEnd), std::string::npos) << text;
    EXPECT_EQ(ReadSettings(path).LastFile, chosen);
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

// The language the windows speak is the editor's own, beside the game's
// [Configuration]; the system's language, the default, writes no section.
TEST(SettingsFile, KeepsTheLanguageInASectionOfItsOwn)
{
    TempDir dir;
    const std::string path = dir.File("zazir.ini");
    WriteText(path, "[Configuration]\nLastFile=a.vye\n[Language]\nOther=kept\n");
    Settings settings{"a.vye", "/games/vyr/"};
    settings.Language = "de";
    WriteSettings(path, settings);
    std::string text = ReadText(path);
    const std::string end = SettingsLineEnd;
    EXPECT_NE(text.find("[Language]" + end), std::string::npos) << text;
    EXPECT_NE(text.find(end + "Code=de" + end), std::string::npos) << text;
    EXPECT_NE(text.find("Other=kept"), std::string::npos) << text;
    EXPECT_EQ(
        text.find("[Configuration]" + end + "LastFile=a.vye" + end + "Vyr path=/games/vyr/" + end + end + "[Language]"),
        0U)
        << text;
    EXPECT_EQ(ReadSettings(path).Language, "de");

    // Back to the system's language: the key goes.
    settings.Language.clear();
    WriteSettings(path, settings);
    text = ReadText(path);
    EXPECT_EQ(text.find("Code="), std::string::npos) << text;
    EXPECT_EQ(ReadSettings(path).Language, "");
    EXPECT_EQ(ParseSettings("[Configuration]\nLastFile=a\n").Language, "");
    EXPECT_EQ(ParseSettings("[language]\ncode=fr\n").Language, "fr");
}
