// SPDX-License-Identifier: GPL-3.0-or-later
// The recent set files in zazir.ini's [Recent] section, beside the
// [Configuration] the game's other tools read.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/files/settings_file.h"

using namespace vyr;

namespace {

// Numbers from 1, as the File1, File2 keys do, so Names(8) is the first eight entries of
// Names(10).
std::vector<std::string> Names(int count)
{
    std::vector<std::string> names;
    for (int i = 1; i <= count; ++i)
        names.push_back("/sets/s" + std::to_string(i) + ".vye");
    return names;
}

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to)
{
    // The search goes on behind the inserted text. Turning "\n" into "\r\n" would otherwise find
    // the newline just put in and never end. An empty from must not be passed, because it matches
    // at every position.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

}  // namespace

TEST(RecentFiles, WrittenInOrderAndReadBack)
{
    const std::string text = UpdateSettingsText("", {"/sets/a.vye", "/games/", {"/sets/a.vye", "/x/b & c.vye"}});
    std::string want = "[Configuration]\nLastFile=/sets/a.vye\nVyr path=/games/\n\n"
                       "[Recent]\nFile1=/sets/a.vye\nFile2=/x/b & c.vye\n";
    if (SettingsLineEnd != std::string("\n"))  // Windows' own INI files end their lines with CR LF
        want = ReplaceAll(want, "\n", SettingsLineEnd);
    EXPECT_EQ(text, want);
    EXPECT_EQ(ParseSettings(text).Recent, (std::vector<std::string>{"/sets/a.vye", "/x/b & c.vye"}));
}

TEST(RecentFiles, KeepsAtMostEight)
{
    const std::string text = UpdateSettingsText("", {"", "", Names(10)});
    const std::vector<std::string> eight = Names(8);
    EXPECT_EQ(ParseSettings(text).Recent, eight);
    // The parser drops a ninth name itself, so the raw text has to show that the writer left it
    // out.
    EXPECT_EQ(text.find("File9"), std::string::npos) << text;
    // A File9 written by hand is not read either.
    EXPECT_EQ(ParseSettings(text + "File9=/sets/s9.vye\n").Recent, eight);
}

TEST(RecentFiles, ReadingDropsEmptyAndRepeatedNamesAndIgnoresCase)
{
    // File2 is empty and File4 repeats File1, so five entries give three names, in the order they
    // first appear.
    const Settings s = ParseSettings("[recent]\nfile1=/a.vye\nFILE2=\nFile3=/b.vye\nFile4=/a.vye\nFile5=/c.vye\n");
    EXPECT_EQ(s.Recent, (std::vector<std::string>{"/a.vye", "/b.vye", "/c.vye"}));
    EXPECT_TRUE(ParseSettings("[Configuration]\nLastFile=/a.vye\n").Recent.empty());
}

TEST(RecentFiles, ReplacedWholeAndLeftOutWhenEmpty)
{
    const std::string old =
        "[Configuration]\nLastFile=/old.vye\nVyr path=/games/\n\n[Recent]\nFile1=/x.vye\nFile2=/y.vye\nFile7=/z.vye\n";
    // The new list is shorter than the old one. File2 and File7 must go along with File1, or the
    // old names would be read back next time.
    const std::string one = UpdateSettingsText(old, {"/old.vye", "/games/", {"/new.vye"}});
    EXPECT_EQ(ParseSettings(one).Recent, std::vector<std::string>{"/new.vye"});
    EXPECT_EQ(one.find("/z.vye"), std::string::npos) << one;

    const std::string none = UpdateSettingsText(old, {"/old.vye", "/games/", {}});
    EXPECT_EQ(none.find("[Recent]"), std::string::npos) << none;
    // Dropping the section must leave no blank line behind: the text has to equal an update of a
    // file that never had one.
    EXPECT_EQ(none,
              UpdateSettingsText("[Configuration]\nLastFile=/old.vye\nVyr path=/games/\n", {"/old.vye", "/games/"}));
}
