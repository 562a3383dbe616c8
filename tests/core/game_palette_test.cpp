// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "model/layout/game_palette.h"

using namespace vyr;

TEST(GamePalette, HoldsTheGameColoursInEveryRun)
{
    struct Case {
        int entry;
        PaletteEntry colour;
    };
    // First, a middle and the last entry of each run, and the odd entries around them.
    const Case cases[] = {
        {0, 0x3F837F},   {1, 0x131313},   {10, 0x5B5B5B},  {20, 0xA7A7A7},  {31, 0xFFFFFF},   // greys
        {32, 0x4B0F0B},  {40, 0xA32327},  {47, 0xF34F5F},                                     // reds
        {48, 0x8B8F07},  {56, 0xCBBB07},  {63, 0xFFD707},                                     // yellows
        {64, 0x530F0F},  {75, 0xA75353},  {83, 0xE3A3A3},                                     // dull reds
        {84, 0x534F3B},  {95, 0x939373},  {103, 0xC3C39F},                                    // beiges
        {104, 0x3F6F2F}, {113, 0x67935F}, {123, 0xABB7AB},                                    // greens
        {124, 0x5B7BB3}, {135, 0x97A7DF}, {143, 0xCBD3FB},                                    // light blues
        {144, 0x0F1353}, {148, 0x232773}, {150, 0x2F337F}, {163, 0xA3A7E3},                   // dark blues
        {164, 0x2F3B17}, {170, 0x676B37}, {182, 0xA7A38B}, {186, 0x87877F}, {193, 0x9F9F9F},  // between
        {194, 0x1F3B13}, {200, 0x375F2F}, {213, 0x97A397},                                    // greens
        {214, 0x534307}, {222, 0x7B8323}, {232, 0x9BC367}, {233, 0xA3C76F},                   // olives
        {234, 0x132793}, {239, 0x5F6733}, {240, 0x07CB00}, {242, 0xFF3F00}, {245, 0xC73300},
        {246, 0xA300A3}, {254, 0xA300A3}, {255, 0xFFFFFF},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GamePalette[static_cast<std::size_t>(c.entry)], c.colour) << "entry " << c.entry;
}

TEST(GamePalette, RunsGrowLighterFromDarkToLight)
{
    // A row typed in the wrong place breaks the runs the swatches rely on.
    const int runs[][2] = {{1, 31},    {32, 47},   {48, 63},   {64, 83},   {84, 103},
                           {104, 123}, {124, 143}, {144, 163}, {194, 213}, {214, 233}};
    for (const auto& run : runs) {
        for (int i = run[0]; i < run[1]; ++i) {
            const PaletteEntry a = GamePalette[static_cast<std::size_t>(i)];
            const PaletteEntry b = GamePalette[static_cast<std::size_t>(i) + 1];
            EXPECT_LT(RedOf(a) + GreenOf(a) + BlueOf(a), RedOf(b) + GreenOf(b) + BlueOf(b)) << "entries " << i;
        }
    }
}

TEST(GamePalette, NearestEntry)
{
    EXPECT_EQ(NearestPaletteEntry(0xEF, 0xEF, 0xEF), 29);  // exact
    EXPECT_EQ(NearestPaletteEntry(0xF1, 0xF0, 0xEE), 29);  // close to it
    EXPECT_EQ(NearestPaletteEntry(0xFF, 0xFF, 0xFF), 31);  // 31 and 255 tie: the lower wins
    EXPECT_EQ(NearestPaletteEntry(0xA3, 0x00, 0xA3), 246);
    EXPECT_EQ(NearestPaletteEntry(0x00, 0x00, 0x00), 1);
    EXPECT_EQ(NearestPaletteEntry(0x35, 0x35, 0x35), 5);  // a dark desktop theme
}
