// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <numeric>

#include "model/layout/defaults.h"
#include "model/layout/state_image.h"

using namespace vyr;

namespace {

// An image whose every byte differs from its neighbours, so a misplaced copy shows.
StateImageBytes PatternImage()
{
    StateImageBytes image;
    // The i / 256 term keeps the pattern from repeating every 256 bytes, as i * 7 alone would, so
    // a copy misplaced by exactly 256 shows too: byte 0 is 0, byte 256 is 1.
    for (std::size_t i = 0; i < image.size(); ++i)
        image[i] = static_cast<std::uint8_t>((i * 7 + i / 256) & 0xFF);
    return image;
}

}  // namespace

TEST(StateImage, UnpackReadsEveryFieldFromItsPlace)
{
    EditSet set;
    set.StateImage = PatternImage();
    UnpackStateImage(set);
    const auto& img = set.StateImage;

    // Slot n has its byte at 14322 + n - 1, with the car number in the low seven bits and the flag
    // in the top one.
    EXPECT_EQ(set.SlotCarNumber[1], img[14322] & 0x7F);
    EXPECT_EQ(set.SlotFlag[40], (img[14361] & 0x80) ? 1 : 0);
    EXPECT_EQ(set.CarSeat[40], img[14461]);
    // The last byte of driver 40 and the first of team 1 are neighbours, so a wrong name length or
    // count shows at this border.
    EXPECT_EQ(set.DriverName[40][23], img[15421]);
    EXPECT_EQ(set.TeamName[1][0], img[15422]);
    EXPECT_EQ(set.EngineName[20][12], img[15941]);
    EXPECT_EQ(set.CockpitColour[42], img[14403]);

    // Runs of entries are checked at their first and last one, such as 51 to 90 at bytes 152 to
    // 191. Entries 18 and 32 both read byte 6476.
    const struct {
        int entry;
        int offset;
    } options[] = {{1, 643},  {5, 647},   {6, 6464}, {18, 6476}, {19, 6477}, {23, 6481}, {24, 390},  {25, 123},
                   {31, 129}, {32, 6476}, {33, 131}, {37, 135},  {39, 136},  {43, 140},  {45, 192},  {46, 193},
                   {47, 148}, {50, 151},  {51, 152}, {90, 191},  {91, 194},  {131, 234}, {133, 143}, {136, 146}};
    for (const auto& o : options)
        EXPECT_EQ(set.GameOptions[o.entry], img[o.offset]) << "entry " << o.entry;
    // Gaps are not touched.
    EXPECT_EQ(set.GameOptions[38], 0);
    EXPECT_EQ(set.GameOptions[44], 0);
    EXPECT_EQ(set.GameOptions[132], 0);
}

// Pack writes entry 32 to 6476 and again to 6477, over entry 19, and writes the 41 bytes from 194
// a second time from 258 on. So byte 298 ends up with what 234 held, and the other bytes have to
// come back as they were.
TEST(StateImage, RoundTripChangesOnlyTheSharedBytes)
{
    EditSet set;
    set.StateImage = PatternImage();
    const StateImageBytes before = set.StateImage;
    UnpackStateImage(set);
    PackStateImage(set);

    for (std::size_t i = 0; i < StateImageSize; ++i) {
        if (i == 6477)
            EXPECT_EQ(set.StateImage[i], before[6476]);
        else if (i >= 258 && i <= 298)
            EXPECT_EQ(set.StateImage[i], before[194 + (i - 258)]) << i;
        else
            EXPECT_EQ(set.StateImage[i], before[i]) << "byte " << i;
    }
}

TEST(StateImage, SlotByteSplitsIntoNumberAndFlag)
{
    const struct {
        std::uint8_t byte;
        int number;
        int flag;
    } cases[] = {{0x9B, 27, 1}, {0x1B, 27, 0}, {0x80, 0, 1}, {0x00, 0, 0}, {0xFF, 127, 1}};
    for (const auto& c : cases) {
        EditSet set;
        set.StateImage[14322 + 4] = c.byte;
        UnpackStateImage(set);
        EXPECT_EQ(set.SlotCarNumber[5], c.number);
        EXPECT_EQ(set.SlotFlag[5], c.flag);
        // Overwritten so that a Pack that left the byte alone would fail. 0x9B, for one, has to be
        // rebuilt from 0x80 for the flag and 27 for the number.
        set.StateImage[14322 + 4] = 0x55;
        PackStateImage(set);
        EXPECT_EQ(set.StateImage[14322 + 4], c.byte);
    }
}

// The flag is packed when it is not 0, not only when it is 1: a set holding
// another value (an older editor's 255, a damaged file's 2) keeps the mark.
TEST(StateImage, AnyFlagThatIsNotZeroPacksAsTheMark)
{
    // Merely shifting the flag up seven bits would turn 2 into 256, which a byte cannot hold, and
    // the mark would be lost.
    for (const std::uint8_t flag : {std::uint8_t{1}, std::uint8_t{2}, std::uint8_t{255}}) {
        EditSet set;
        set.SlotCarNumber[5] = 27;
        set.SlotFlag[5] = flag;
        PackStateImage(set);
        EXPECT_EQ(set.StateImage[14322 + 4], 0x9B) << int(flag);
    }
}

TEST(StateImage, PackWritesShowDistanceOverEntries18And19)
{
    EditSet set;
    // Entry 32 has to win over both, so 11 and 22 are lost; the order of the writes in Pack
    // matters here.
    set.GameOptions[18] = 11;
    set.GameOptions[19] = 22;
    set.GameOptions[32] = 255;
    PackStateImage(set);
    EXPECT_EQ(set.StateImage[6476], 255);
    EXPECT_EQ(set.StateImage[6477], 255);
}

TEST(StateImage, DialNumberOf39CharactersSurvives)
{
    EditSet set;
    const std::string dial(39, '7');
    // Entries 51 to 90 hold this text: 39 characters and a closing 0 in entry 90. The index check
    // covers entry 51 alone, so the size passed has to keep the write inside the run.
    StoreText(&set.GameOptions[51], 40, dial, 39);
    PackStateImage(set);
    EditSet back;
    back.StateImage = set.StateImage;
    UnpackStateImage(back);
    EXPECT_EQ(TextOf(&back.GameOptions[51], 40, 40), dial);
    EXPECT_EQ(back.GameOptions[90], 0);
}

TEST(StateImage, InitStringGoesToBothPlaces)
{
    EditSet set;
    // Entries 91 to 131 give 41 bytes, for 40 characters and a 0. Unpack takes them from 194, so
    // the copy at 258 does not come back into the entries.
    StoreText(&set.GameOptions[91], 41, "ATDT", 40);
    PackStateImage(set);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&set.StateImage[194]), 4), "ATDT");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&set.StateImage[258]), 4), "ATDT");
}

TEST(Table, RefusesIndexesOutsideItsBounds)
{
    // Both bounds of a Table belong to it: 1 to 40 has forty entries, 0 to 6 has seven.
    Table<std::uint8_t, 1, 40> table;
    EXPECT_NO_THROW(table[1]);
    EXPECT_NO_THROW(table[40]);
    EXPECT_THROW(table[0], RangeError);
    EXPECT_THROW(table[41], RangeError);
    Table<std::uint8_t, 0, 6> aids;
    EXPECT_NO_THROW(aids[0]);
    EXPECT_THROW(aids[7], RangeError);
    EXPECT_THROW(aids[-1], RangeError);
}
