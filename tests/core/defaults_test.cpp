// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "model/layout/defaults.h"
#include "model/layout/state_image.h"

using namespace vyr;

// Checks what SetDefaults installs, what it clears and what it leaves alone, and how its fields
// relate to the state image. This first test dirties a set beforehand: the game path and option 38
// must survive, while the current file name and the bitmap name must go. Later tests follow the
// image through UnpackStateImage and PackStateImage, and pass SetDefaults an altered image to
// separate fields read from it from fields set regardless of it.
TEST(SetDefaults, InstallsTheDocumentedValues)
{
    EditSet set;
    set.GamePath().Assign("/games/vyr/");
    set.CurrentFileName = "/tmp/old.vye";
    set.BitmapName[3].Assign("/pics/team3.bmp");
    set.GameOptions[38] = 99;
    SetDefaults(set);

    EXPECT_EQ(set.TeamPerf[1][1], 33597);
    EXPECT_EQ(set.TeamPerf[1][1], 0x833D);
    // Goes through StoredPower, while the entries of table 1 above are given as stored numbers:
    // 820 is kept as 33637.
    EXPECT_EQ(set.TeamPerf[2][11], StoredPower(820));
    EXPECT_EQ(set.TeamPerf[3][1], 2048);
    EXPECT_EQ(set.TeamPerf[3][20], 0);
    EXPECT_EQ(set.CarPerfA[1], 31731);
    EXPECT_EQ(set.CarPerfA[2], 31731);
    EXPECT_EQ(set.CarPerfB[13], 1557);  // car 7
    EXPECT_EQ(set.CarPerfB[14], 0);
    // The second entry of car 40, the last in the table.
    EXPECT_EQ(set.CarPerfB[80], 16384);
    EXPECT_EQ(set.SpeedLimit, 16592);
    EXPECT_EQ(set.DamageValues[1], 7424);
    EXPECT_EQ(set.DamageValues[3], 4096);
    EXPECT_EQ(set.RaceLaps[2], 83);
    EXPECT_EQ(set.PitOrder[12], 2);
    EXPECT_EQ(set.DrivingAids[5][6], 1);
    EXPECT_EQ(set.DrivingAids[4][2], 0);
    EXPECT_EQ(TextOf(set.Description), "[no description]");
    EXPECT_TRUE(set.Saved);
    EXPECT_TRUE(set.CurrentFileName.empty());

    // Both were set before the call and come back unchanged, unlike the file name and bitmap name
    // set beside them.
    EXPECT_EQ(set.GamePath().Str(), "/games/vyr/");
    EXPECT_EQ(set.GameOptions[38], 99);
    for (int t = 1; t <= 20; ++t) {
        EXPECT_TRUE(set.BitmapName[t].Empty());
        for (auto b : set.TeamName[t])
            EXPECT_EQ(b, 0);
        for (auto b : set.EngineName[t])
            EXPECT_EQ(b, 0);
    }
    for (int n = 1; n <= 40; ++n) {
        EXPECT_EQ(set.SlotFlag[n], 0);
        for (auto b : set.DriverName[n])
            EXPECT_EQ(b, 0);
    }
}

TEST(SetDefaults, TeamNineHasItsMirrorColour)
{
    EditSet set;
    SetDefaults(set);
    EXPECT_EQ(set.CockpitColour[25], 148);
    EXPECT_EQ(set.CockpitColour[26], 67);
    EXPECT_EQ(set.CockpitColour[27], 148);
    EXPECT_EQ(set.CockpitColour[37], 146);  // team 13
}

TEST(SetDefaults, FactorySeatsHoldTheFactoryNumbers)
{
    EditSet set;
    SetDefaults(set);
    const int numbers[28] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 14, 15,
                             19, 20, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34};
    for (int seat = 1; seat <= 28; ++seat) {
        // Seats count from 1 in SlotCarNumber but from 0 in CarSeat: seat 13 holds car 14, so
        // CarSeat[14] is 12.
        const int n = numbers[seat - 1];
        EXPECT_EQ(set.SlotCarNumber[seat], n);
        EXPECT_EQ(set.CarSeat[n], seat - 1);
    }
    for (int seat = 29; seat <= 40; ++seat)
        EXPECT_EQ(set.SlotCarNumber[seat], 0);
    // An unseated number also reads 0, the same as car 1 in the first seat, so CarSeat alone
    // cannot tell whether a car has a seat.
    for (int free : {13, 16, 17, 18, 21, 22, 35, 40})
        EXPECT_EQ(set.CarSeat[free], 0);
}

TEST(SetDefaults, FactoryOptionsAreTheGameDefaults)
{
    EditSet set;
    SetDefaults(set);
    EXPECT_EQ(set.GameOptions[2], 11);    // Italy
    EXPECT_EQ(set.GameOptions[1], 6);     // grid
    EXPECT_EQ(set.GameOptions[22], 255);  // automatic pit stops
    EXPECT_EQ(set.GameOptions[36], 255);  // swap file
    EXPECT_EQ(set.GameOptions[39], 80);   // music
    EXPECT_EQ(set.GameOptions[46], 2);    // 9600 baud
    EXPECT_EQ(TextOf(&set.GameOptions[91], 41, 41), "ATZ&K0&M0^M");
    EXPECT_EQ(TextOf(&set.GameOptions[51], 40, 40), "");
    EXPECT_EQ(set.StateImage[6476], set.StateImage[6477]);
    // The 41 bytes from 194 must equal the 41 bytes from 258.
    EXPECT_TRUE(std::equal(set.StateImage.begin() + 194, set.StateImage.begin() + 235, set.StateImage.begin() + 258));
}

TEST(SetDefaults, PackAfterDefaultsClearsEveryName)
{
    EditSet set;
    SetDefaults(set);
    // Packing is what carries the emptied name fields into the image; SetDefaults by itself only
    // empties the fields.
    PackStateImage(set);
    for (int i = 14462; i <= 15941; ++i)
        ASSERT_EQ(set.StateImage[i], 0) << "byte " << i;
}

TEST(DefaultStateImage, PackingItsOwnFieldsReproducesIt)
{
    EditSet set;
    set.StateImage = DefaultStateImage();
    // Unpacking must come first, so that packing writes back the image's own values. The
    // comparison covers every byte, the checksum included.
    UnpackStateImage(set);
    PackStateImage(set);
    EXPECT_EQ(set.StateImage, DefaultStateImage());
}

// An image whose every byte differs from the factory image's: what the image
// holds in the names, slot flags and colours must not survive.
TEST(SetDefaults, NamesFlagsAndColoursWhateverTheImageHolds)
{
    StateImageBytes image = DefaultStateImage();
    // The mask is at least 0x81, so no byte stays as it was, and it varies with the position: 0x81
    // at byte 0, 0x83 at byte 2.
    for (std::size_t i = 0; i < image.size(); ++i)
        image[i] = static_cast<std::uint8_t>(image[i] ^ (0x80 | (i % 0x7F) | 1));
    EditSet set;
    SetDefaults(set, image);

    // The image itself is kept whole, altered names included; only the separate fields are reset.
    EXPECT_EQ(set.StateImage, image);
    for (int c = 1; c <= 42; ++c)
        EXPECT_EQ(set.CockpitColour[c], DefaultCockpitColour[c - 1]) << "colour " << c;
    for (int n = 1; n <= 40; ++n) {
        EXPECT_EQ(set.SlotFlag[n], 0) << "slot " << n;
        for (auto b : set.DriverName[n])
            EXPECT_EQ(b, 0) << "driver " << n;
    }
    for (int t = 1; t <= 20; ++t) {
        for (auto b : set.TeamName[t])
            EXPECT_EQ(b, 0) << "team " << t;
        for (auto b : set.EngineName[t])
            EXPECT_EQ(b, 0) << "engine " << t;
    }
    // The rest of the image is taken as it stands.
    EditSet factory;
    // Without these two differences the test would also pass if SetDefaults ignored the image it
    // was given.
    SetDefaults(factory);
    EXPECT_NE(set.GameOptions, factory.GameOptions);
    EXPECT_NE(set.SlotCarNumber, factory.SlotCarNumber);
}
