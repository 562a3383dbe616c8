// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "model/sections/bitmaps_section.h"
#include "model/layout/defaults.h"
#include "model/sections/set_rules.h"

using namespace vyr;

namespace {

// Checks how bitmap names travel from an EditSet into a BitmapsSection and back. The two storing
// tests start from DefaultSet with Saved on, read a section with FromSet, change its Names and
// call Store on the same set, then look at both the stored names and Saved. The later tests show
// that Check raises nothing against odd names, and that the last character of a name decides
// whether it names a file.
EditSet DefaultSet()
{
    EditSet set;
    SetDefaults(set);
    set.Saved = true;
    return set;
}

}  // namespace

TEST(BitmapsSection, StoreClearsSavedOnlyWhenANameChangesLetterCaseIncluded)
{
    struct Case {
        const char* name;
        const char* stored;
        const char* typed;
        bool saved;
    };
    const Case cases[] = {
        {"unchanged", "/pics/car.bmp", "/pics/car.bmp", true},
        {"emptied", "/pics/car.bmp", "", false},
        {"letter case only", "/pics/car.bmp", "/pics/Car.bmp", false},
        {"new name", "", "/pics/car.bmp", false},
    };
    for (const Case& c : cases) {
        EditSet set = DefaultSet();
        set.BitmapName[9].Assign(c.stored);
        BitmapsSection section = BitmapsSection::FromSet(set);
        // The stored name must reach the section unaltered before it is replaced, or the
        // "unchanged" case would prove nothing about Store.
        EXPECT_EQ(section.Names[9], c.stored) << c.name;
        section.Names[9] = c.typed;
        section.Store(set);
        EXPECT_EQ(set.Saved, c.saved) << c.name;
        EXPECT_EQ(set.BitmapName[9].Str(), c.typed) << c.name;
    }
}

TEST(BitmapsSection, StoresNamesCutTo79AndKeepsTheEntriesOfNoTeam)
{
    EditSet set = DefaultSet();
    // Entries 15..20 belong to no team: whatever they hold, even bytes
    // behind their length, comes back untouched.
    for (int t = 15; t <= 20; ++t) {
        // The fill gives each entry its own value, 165 for entry 15 up to 220 for entry 20. The
        // length byte is then overwritten: 15 to 19 leave filler behind a short name, and the 255
        // of entry 20 claims more than the 79 characters a name can keep.
        set.BitmapName[t].bytes.fill(static_cast<std::uint8_t>(t * 11));
        set.BitmapName[t].bytes[0] = static_cast<std::uint8_t>(t == 20 ? 255 : t);
    }
    // Copied once the odd bytes are in place, because whole entries, not just their text, are
    // compared with it below.
    const EditSet before = set;
    BitmapsSection section = BitmapsSection::FromSet(set);
    // 1 + 99 + 4 = 104 characters, so the cut to 79 keeps the slash and 78 letters and loses the
    // extension.
    const std::string longName = "/" + std::string(99, 'a') + ".bmp";
    section.Names[1] = longName;
    section.Names[14] = "/Home/Player/PACIFICA.bmp";
    section.Store(set);

    EXPECT_FALSE(set.Saved);
    EXPECT_EQ(set.BitmapName[1].Str(), longName.substr(0, 79));
    EXPECT_EQ(set.BitmapName[1].bytes[0], 79);
    EXPECT_EQ(set.BitmapName[14].Str(), "/Home/Player/PACIFICA.bmp");
    for (int t = 2; t <= 13; ++t)
        EXPECT_TRUE(set.BitmapName[t] == before.BitmapName[t]) << t;
    for (int t = 15; t <= 20; ++t)
        EXPECT_TRUE(set.BitmapName[t] == before.BitmapName[t]) << t;

    // Storing again what is now stored is no change, although the 79
    // characters differ from what was typed before.
    set.Saved = true;
    BitmapsSection::FromSet(set).Store(set);
    EXPECT_TRUE(set.Saved);
}

TEST(BitmapsSection, NoNameIsRefusedSoTheSetCheckListsNone)
{
    EditSet set = DefaultSet();
    // The longest name an entry keeps, a relative one and one that is not UTF-8: none may produce
    // a finding, here or in the check of the whole set.
    set.BitmapName[1].Assign(std::string(79, 'x'));
    set.BitmapName[2].Assign("relative name with blanks.BMP");
    set.BitmapName[3].Assign(std::string("\xff\xfe/not utf-8.bmp"));
    const CheckOutcome outcome = BitmapsSection::FromSet(set).Check();
    EXPECT_FALSE(outcome.Refused());
    EXPECT_TRUE(outcome.findings.empty());
    EXPECT_TRUE(CheckSetRules(set).empty());
}

// The converter reads a name as Windows does, on both systems: a name ending
// with either separator is a folder, so the team is given no bitmap.
TEST(BitmapsSection, ANameEndingWithASeparatorNamesNoBitmapFile)
{
    const struct {
        const char* name;
        bool file;
    } cases[] = {
        {"", false},
        {"ferrari.bmp", true},
        {"/home/p/bitmaps/ferrari.bmp", true},
        {"C:\\bitmaps\\ferrari.bmp", true},
        {"/home/p/bitmaps/", false},
        {"C:\\bitmaps\\", false},
        {"back\\slash\\", false},
        {"/", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NamesABitmapFile(c.name), c.file) << '"' << c.name << '"';
}
