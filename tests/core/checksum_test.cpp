// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "model/layout/checksum.h"
#include "model/layout/defaults.h"
#include "model/layout/state_image.h"

using namespace vyr;

// Pins the two 16-bit words of BlockChecksum with a hand-checkable block, an overflowing one and
// an empty one, then checks the state image that carries such a checksum. For "abc" the byte sum
// is 97 + 98 + 99 = 0x0126, and the other word runs 97, 97 * 8 + 98 = 874, 874 * 8 + 99 = 7091 =
// 0x1BB3. Bytes() puts the low byte of each word first.
TEST(BlockChecksum, AbcGivesTheKnownWords)
{
    const std::uint8_t abc[] = {0x61, 0x62, 0x63};
    const Checksum sum = BlockChecksum(abc, 3);
    EXPECT_EQ(sum.ByteSum, 0x0126);
    EXPECT_EQ(sum.RotateAdd, 0x1BB3);
    EXPECT_EQ(sum.Bytes(), (std::array<std::uint8_t, 4>{0x26, 0x01, 0xB3, 0x1B}));
}

TEST(BlockChecksum, WordsWrapAt16Bits)
{
    // 300 bytes of 0xFF overflow the byte sum; the rotation must stay within 16 bits.
    std::vector<std::uint8_t> block(300, 0xFF);
    std::uint16_t s = 0, r = 0;
    for (auto b : block) {
        s = static_cast<std::uint16_t>(s + b);
        // A rotation left by 3: the division by 8192 brings the top three bits back at the bottom.
        r = static_cast<std::uint16_t>((((r * 8) % 65536) | (r / 8192)) + b);
    }
    const Checksum sum = BlockChecksum(block.data(), block.size());
    EXPECT_EQ(sum.ByteSum, s);
    EXPECT_EQ(sum.RotateAdd, r);
    EXPECT_EQ(sum.ByteSum, static_cast<std::uint16_t>(300 * 255));
}

TEST(BlockChecksum, EmptyBlockIsZero)
{
    EXPECT_EQ(BlockChecksum(nullptr, 0), (Checksum{0, 0}));
}

TEST(BlockChecksum, DefaultImageCarriesItsOwn)
{
    const auto& image = DefaultStateImage();
    EXPECT_TRUE(StateImageChecksumHolds(image));
    // The sum covers only the bytes before StateChecksumOffset, since its own four bytes are
    // stored from there on.
    const auto bytes = BlockChecksum(image.data(), StateChecksumOffset).Bytes();
    EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), image.begin() + StateChecksumOffset));
}

TEST(BlockChecksum, AnySingleChangedByteIsNoticed)
{
    StateImageBytes image = DefaultStateImage();
    for (std::size_t at :
         {std::size_t{0}, std::size_t{6476}, StateChecksumOffset - 1, StateChecksumOffset, StateImageSize - 1}) {
        StateImageBytes changed = image;
        // Flipping the lowest bit moves a byte by exactly 1, so the byte sum of a changed data
        // byte cannot come out the same.
        changed[at] ^= 0x01;
        EXPECT_FALSE(StateImageChecksumHolds(changed)) << "byte " << at;
    }
}
