// SPDX-License-Identifier: GPL-3.0-or-later
// The one comparison of two sets: a change of each kind of field gives
// exactly one difference, named as a player knows the field.

#include <gtest/gtest.h>

#include <functional>

#include "model/layout/checksum.h"
#include "model/layout/defaults.h"
#include "model/sharing/set_compare.h"
#include "support/core/test_util.h"

using namespace vyr;

namespace {

// How a path's byte 0x80 shows: itself (U+0080) on Linux, where names are
// bytes; the euro sign of code page 1252, which Windows reads it as.
const char* const Byte80 = NamesAreBytes ? "\u0080" : "\u20ac";

// The common starting point of the comparisons of files. The game folder is given a fixed path,
// because the path cases expect "/games/vyr/" as their value before the change.
EditorFileBytes DefaultFile()
{
    EditSet set;
    SetDefaults(set);
    set.GamePath().Assign("/games/vyr/");
    return EncodeEditorFile(set);
}

// The default file with one change made to its set, or to its bytes.
EditorFileBytes Changed(const std::function<void(EditSet&)>& change)
{
    EditSet set;
    // The set is decoded from the default file and encoded again, so both sides of a comparison
    // have been through the file format and differ by the change alone.
    DecodeEditorFile(DefaultFile(), set);
    change(set);
    return EncodeEditorFile(set);
}

// Reaches bytes that no field of EditSet stands for, and copies in the image that a normal save
// would keep in step with their field. The offset counts from the start of the editor file.
EditorFileBytes ChangedByte(std::size_t offset, std::uint8_t value)
{
    auto file = DefaultFile();
    file[offset] = value;
    // The file's own checksum is stored again after the change. The cases still expect a single
    // difference, so this checksum is not reported as one.
    StoreChecksum(file.data(), EditorChecksumOffset);
    return file;
}

}  // namespace

TEST(SetCompare, OneChangedFieldOfEachKindGivesOneDifference)
{
    // The five texts of expected are the group, the label a player sees, the key with its index,
    // and the values before and after.
    struct Case {
        const char* what;
        EditorFileBytes changed;
        FieldDifference expected;
    };
    // Values are expected as the player reads them. A speed limit is stored as mph times 324 plus
    // 392, so 50 mph is 16592 and 60 mph is 60 * 324 + 392 = 19832. Driver slots count from 1 in
    // pairs: slot 3 is team 2's first driver and slot 4 its second.
    const Case cases[] = {
        {"byte",
         Changed([](EditSet& s) { s.RaceLaps[4] = 70; }),
         {"Number of laps in 100% races", "Race laps, Monte Carlo", "RaceLaps[4]", "78", "70"}},
        {"word",
         Changed([](EditSet& s) { s.DamageValues[1] = 7000; }),
         {"Speed Limit and Car Damage", "Hiting wall", "DamageValues[1]", "7424", "7000"}},
        {"speed limit",
         Changed([](EditSet& s) { s.SpeedLimit = 60 * 324 + 392; }),
         {"Speed Limit and Car Damage", "Pit lane speed limit", "SpeedLimit", "50 mph (16592)", "60 mph (19832)"}},
        {"switch",
         Changed([](EditSet& s) { s.NoSpeedLimit = 1; }),
         {"Speed Limit and Car Damage", "No speed limit", "NoSpeedLimit", "off", "on"}},
        {"table cell, power shown as the editor shows it",
         Changed([](EditSet& s) { s.TeamPerf[2][3] = StoredPower(770); }),
         {"Teams and Drivers Performance", "Power in qualifying, team 3", "TeamPerf[2][3]", "765", "770"}},
        {"table cell, driving aid",
         Changed([](EditSet& s) { s.DrivingAids[4][5] = 0; }),
         {"Driving Aids", "Driving aids, Pro: Best line", "DrivingAids[4][5]", "on", "off"}},
        {"driver grip",
         Changed([](EditSet& s) { s.CarPerfA[14] = 30000; }),
         {"Teams and Drivers Performance", "Grip in practices and race, car 7", "CarPerfA[14]", "31516", "30000"}},
        {"pit lane",
         Changed([](EditSet& s) { s.PitOrder[2] = 9; }),
         {"Pitlane Teams Order", "Pit lane position 2", "PitOrder[2]", "4", "9"}},
        {"cockpit colour",
         Changed([](EditSet& s) { s.CockpitColour[8] = 33; }),
         {"Cockpit Colors", "Mirrors colour, team 3", "CockpitColour[8]", "124", "33"}},
        {"name",
         Changed([](EditSet& s) { StoreText(s.DriverName[14], "Zef\xE9"); }),
         {"Names and Car Numbers", "Driver 14 name", "DriverName[14]", "", "Zef\u00e9"}},
        {"team name",
         Changed([](EditSet& s) { StoreText(s.TeamName[2], "Velloza"); }),
         {"Names and Car Numbers", "Team 2 name", "TeamName[2]", "", "Velloza"}},
        {"car number",
         Changed([](EditSet& s) { s.SlotCarNumber[3] = 33; }),
         {"Names and Car Numbers", "Car number, team 2 1st driver", "SlotCarNumber[3]", "3", "33"}},
        {"select driver",
         Changed([](EditSet& s) { s.SlotFlag[4] = 1; }),
         {"Names and Car Numbers", "Select driver, team 2 2nd driver", "SlotFlag[4]", "off", "on"}},
        {"standard option",
         Changed([](EditSet& s) { s.GameOptions[36] = 0; }),
         {"Standard VYR Options", "Use hard disk swap file", "GameOptions[36]", "255", "0"}},
        {"option text",
         Changed([](EditSet& s) { StoreText(&s.GameOptions[51], 40, "5551234", 39); }),
         {"Standard VYR Options", "Dial number", "GameOptions[51-90]", "", "5551234"}},
        {"path",
         Changed([](EditSet& s) { s.GamePath().Assign("/opt/vyr/"); }),
         {"Game folder", "Game folder", "PathSlot[1]", "/games/vyr/", "/opt/vyr/"}},
        {"bitmap",
         Changed([](EditSet& s) {
             // The literal is split because a hex escape takes in every hex digit that follows.
             // Unsplit, the "a" of "am" would become part of \xA9.
             s.BitmapName[3].Assign("/pics/t\xC3\xA9"
                                    "am.bmp");
         }),
         {"Bitmaps", "Team 3 bitmap", "BitmapName[3]", "", "/pics/t\u00e9am.bmp"}},
        {"description",
         Changed([](EditSet& s) { StoreText(s.Description, "Season 1996"); }),
         {"Description", "Description", "Description", "[no description]", "Season 1996"}},
        {"bytes after a text's NUL",
         Changed([](EditSet& s) { s.Description[18] = 0x41; }),
         {"Description", "Description", "Description", "[no description] (nothing after it)",
          "[no description] (bytes after it: 0041)"}},
        {"path the editor only carries",
         Changed([](EditSet& s) { s.PathSlot[2].Assign("spare"); }),
         {"Other bytes", "Path slot 2", "PathSlot[2]", "", "spare"}},
        {"path with a byte that is not UTF-8",
         Changed([](EditSet& s) { s.GamePath().Assign("/games/v\xFFr/"); }),
         {"Game folder", "Game folder", "PathSlot[1]", "/games/vyr/", "/games/v\u00ffr/"}},
        // Shaped like UTF-8 but not UTF-8: a surrogate (ED A0 80) and an
        // overlong slash (C0 AF). Shown byte by byte, never passed on as they
        // are; on Windows byte 0x80 shows as code page 1252's euro sign.
        {"path with a surrogate and an overlong form",
         Changed([](EditSet& s) { s.GamePath().Assign("/games/\xED\xA0\x80\xC0\xAF"); }),
         {"Game folder", "Game folder", "PathSlot[1]", "/games/vyr/",
          std::string("/games/\u00ed\u00a0") + Byte80 + "\u00c0\u00af"}},
        {"path with a surrogate alone",
         Changed([](EditSet& s) { s.GamePath().Assign("/games/\xED\xA0\x80/"); }),
         {"Game folder", "Game folder", "PathSlot[1]", "/games/vyr/",
          std::string("/games/\u00ed\u00a0") + Byte80 + "/"}},
        {"image checksum",
         ChangedByte(15942, 0x00),
         {"Other bytes", "Saved-state checksum byte 15942", "StateImage[15942]", "0xE5", "0x00"}},
        {"reserved byte",
         ChangedByte(18600, 0x55),
         {"Other bytes", "Reserved byte 18600", "Reserved[18600]", "0x00", "0x55"}},
        {"reserved byte between fields",
         ChangedByte(17871, 0x01),
         {"Other bytes", "Reserved byte 17871", "Reserved[17871]", "0x00", "0x01"}},
        {"image byte of no field",
         ChangedByte(5000, 0x07),
         {"Other bytes", "Saved-state byte 5000", "StateImage[5000]", "0x00", "0x07"}},
        {"image copy that disagrees with its field",
         ChangedByte(258, 0x09),
         {"Other bytes", "Saved-state byte 258 (second copy of Init string)", "StateImage[258]", "0x41", "0x09"}},
    };
    const auto base = DefaultFile();
    for (const auto& c : cases) {
        const auto differences = CompareSets(base, c.changed);
        // A wrong count is reported without ending the test, and the check after it skips the
        // case, so that differences[0] is never read from an empty list and the other cases still
        // run.
        EXPECT_EQ(differences.size(), 1u) << c.what;
        if (differences.size() != 1)
            continue;
        EXPECT_EQ(differences[0], c.expected) << c.what << ": " << DescribeDifference(differences[0]);
        // Turned round, before and after swap.
        const auto back = CompareSets(c.changed, base);
        // The comparison must find the same single difference from either side, with the two
        // values exchanged.
        EXPECT_EQ(back.size(), 1u) << c.what;
        if (back.size() != 1)
            continue;
        EXPECT_EQ(back[0].before, c.expected.after) << c.what;
        EXPECT_EQ(back[0].after, c.expected.before) << c.what;
    }
}

// "Show distance in" is written over the bytes entries 18 and 19 are read
// from, so a set that changes it reloads with those two changed as well.
TEST(SetCompare, SharedImageBytesShowInEveryFieldThatReadsThem)
{
    // Entries 18 and 19 are set to 0 by hand, the values they would reload with once entry 32 is
    // 255. One choice by the player thus gives three differences.
    const auto changed = Changed([](EditSet& s) {
        s.GameOptions[18] = 0;
        s.GameOptions[19] = 0;
        s.GameOptions[32] = 255;
    });
    std::vector<std::string> keys;
    std::vector<std::string> labels;
    for (const auto& d : CompareSets(DefaultFile(), changed)) {
        keys.push_back(d.key);
        labels.push_back(d.label);
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"GameOptions[18]", "GameOptions[19]", "GameOptions[32]"}));
    // Named by the option the window shows for those bytes.
    EXPECT_EQ(labels, (std::vector<std::string>{"Show distance in, 1st byte", "Show distance in, 2nd byte",
                                                "Show distance in"}));

    // A copy byte that disagrees with its field counts as the field's bytes do.
    const auto copy = ChangedByte(6477, 0x09);
    // The list is used again and must be emptied first. Byte 6477 is the one entry 19 is read
    // from, so changing it shows both the entry and the raw byte, while entries 18 and 32 stay out
    // of the list.
    keys.clear();
    for (const auto& d : CompareSets(DefaultFile(), copy))
        keys.push_back(d.key);
    EXPECT_EQ(keys, (std::vector<std::string>{"GameOptions[19]", "StateImage[6477]"}));
}

TEST(SetCompare, SameSetsHaveNoDifference)
{
    // One file compared with itself covers the overload for file bytes; the decoded set below
    // covers the one for sets in memory.
    const auto file = DefaultFile();
    EXPECT_TRUE(CompareSets(file, file).empty());
    // The same set saved twice is the same set, stale image checksum and all.
    EditSet set;
    DecodeEditorFile(file, set);
    EXPECT_TRUE(CompareSets(set, set).empty());
}

TEST(SetCompare, DifferencesComeInTheOrderOfTheFieldTables)
{
    // The changes are made in another order than the one expected, Description first and
    // EngineName fourth, so a list in order of editing would fail.
    auto changed = Changed([](EditSet& s) {
        StoreText(s.Description, "Late");
        s.RaceLaps[1] = 50;
        s.BitmapName[1].Assign("a.bmp");
        StoreText(s.EngineName[5], "V10");
        s.CockpitColour[1] = 2;
    });
    // These two bytes are changed without storing the file's checksum again, so the comparison
    // must work on a file whose checksum no longer matches. Byte 20000 is changed before byte 100
    // but has to be listed after it.
    changed[20000] = 1;
    changed[100] = 2;
    const auto differences = CompareSets(DefaultFile(), changed);
    std::vector<std::string> keys;
    keys.reserve(differences.size());
    for (const auto& d : differences)
        keys.push_back(d.key);
    // Named fields come first in table order, then the bytes that belong to no field: those of the
    // image, then the reserved ones.
    EXPECT_EQ(keys, (std::vector<std::string>{"EngineName[5]", "CockpitColour[1]", "BitmapName[1]", "RaceLaps[1]",
                                              "Description", "StateImage[100]", "Reserved[20000]"}));
}

TEST(SetCompare, ASetInMemoryComparesAsSavingWouldWriteIt)
{
    EditSet a;
    SetDefaults(a);
    // Copied from a, so the driver name is the sole difference. No file is encoded here; the
    // comparison takes the two sets directly.
    EditSet b = a;
    StoreText(b.DriverName[14], "Hill");
    const auto differences = CompareSets(a, b);
    // Ends the test on a wrong count, because the next line reads the first entry.
    ASSERT_EQ(differences.size(), 1u);
    // An empty value is spelt out as "(empty)" in the sentence, although the difference itself
    // carries an empty text.
    EXPECT_EQ(DescribeDifference(differences[0]), "Driver 14 name: (empty) \u2192 Hill");
}

TEST(SetCompare, DescriptionReadsLabelValueArrowValue)
{
    // Of the five texts, the sentence uses the label and the two values. The group and the key are
    // left out.
    EXPECT_EQ(DescribeDifference({"Number of laps in 100% races", "Race laps, Monte Carlo", "RaceLaps[4]", "78", "70"}),
              "Race laps, Monte Carlo: 78 \u2192 70");
}
