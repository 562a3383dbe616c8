// SPDX-License-Identifier: GPL-3.0-or-later
// The field tables against the layouts written out by hand: every row's
// place, and every element's place derived from its row.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "model/layout/edit_set.h"
#include "model/layout/editor_file.h"
#include "model/layout/field_table.h"

using namespace vyr;

namespace {

// One row of a layout as typed out by hand. Byte order, first entry and the copy flag have no
// column here, so the tests check those in loops of their own.
struct Expected {
    const char* name;
    FieldKind kind;
    std::size_t offset;
    std::size_t width;
    std::size_t count;
};

// Compares the rows in table order, so a row that moves within the table fails even if its offset
// is right.
void ExpectRows(std::span<const FieldRow> rows, std::initializer_list<Expected> expected)
{
    // Fatal, because a longer hand-written list would make rows[i] run past the span. It leaves
    // only this helper; the calling test goes on.
    ASSERT_EQ(rows.size(), expected.size());
    std::size_t i = 0;
    for (const auto& e : expected) {
        // The index moves on here, so "row N" in a failure message counts from 1.
        const FieldRow& row = rows[i++];
        EXPECT_EQ(row.name, e.name) << "row " << i;
        EXPECT_EQ(row.kind, e.kind) << e.name;
        EXPECT_EQ(row.offset, e.offset) << e.name;
        EXPECT_EQ(row.width, e.width) << e.name;
        EXPECT_EQ(row.count, e.count) << e.name;
    }
}

// The file offset of a table entry, found through the row's own index mapping.
std::size_t OffsetOf(FieldId id, int outer, int index)
{
    // Tries each element of the row until its outer and inner index both match. Single-level rows
    // answer to outer 1. With RaceLaps, index 3 is element 2, so the result is 17795 + 2 * 1 =
    // 17797.
    for (const auto& row : EditorFileFields)
        if (row.id == id)
            for (std::size_t k = 0; k < row.count; ++k)
                if (row.OuterIndex(k) == outer && row.Index(k) == index)
                    return row.offset + k * row.width;
    // ADD_FAILURE does not leave the function, so a value must still be returned; the 0 then fails
    // the caller's comparison too, unless the expected offset is 0.
    ADD_FAILURE() << "no element " << outer << "/" << index;
    return 0;
}

}  // namespace

TEST(FieldTable, EditorFileRowsSitWhereTheLayoutSays)
{
    using K = FieldKind;
    // Each row starts where the one before ends: BitmapName covers 20 * 80 = 1600 bytes from
    // 15946, so PathSlot begins at 17546. The one exception is TeamPerf: its 60 words from 17872
    // end at byte 17991, which is also the first byte of CarPerfA.
    ExpectRows(EditorFileFields, {
                                     {"StateImage", K::Image, 0, 15946, 1},
                                     {"BitmapName", K::ShortText, 15946, 80, 20},
                                     {"PathSlot", K::ShortText, 17546, 80, 3},
                                     {"SpeedLimit", K::Word, 17786, 2, 1},
                                     {"NoSpeedLimit", K::Byte, 17788, 1, 1},
                                     {"DamageValues", K::Word, 17789, 2, 3},
                                     {"RaceLaps", K::Byte, 17795, 1, 16},
                                     {"Reserved", K::Reserved, 17811, 1, 4},
                                     {"PitOrder", K::Byte, 17815, 1, 20},
                                     {"DrivingAids", K::Byte, 17835, 1, 35},
                                     {"SaveRecords", K::Byte, 17870, 1, 1},
                                     {"Reserved", K::Reserved, 17871, 1, 1},
                                     {"TeamPerf", K::Word, 17872, 2, 60},
                                     {"CarPerfA", K::Word, 17991, 2, 80},
                                     {"CarPerfB", K::Word, 18151, 2, 80},
                                     {"Description", K::Text, 18311, 256, 1},
                                     {"Reserved", K::Reserved, 18567, 1, 6006},
                                     {"Checksum", K::Checksum, 24573, 4, 1},
                                 });
    // The checksum closes the file: 24573 + 4 = 24577.
    EXPECT_EQ(EditorFileSize, 24577u);
    EXPECT_EQ(EditorChecksumOffset, 24573u);
    // The expected rows carry no byte order, so it is checked here: words in the editor's file
    // have their high byte first.
    for (const auto& row : EditorFileFields) {
        if (row.kind == FieldKind::Word) {
            EXPECT_EQ(row.order, ByteOrder::BigEndian) << row.name;
        }
    }
}

TEST(FieldTable, StateImageRowsSitWhereTheMapSays)
{
    using K = FieldKind;
    // The GameOptions rows follow the numbering of the entries, not the order of the bytes. Some
    // overlap: the 18 bytes from 6464 reach 6481 and so take in 6476 and 6477, which also have
    // rows of their own further down. The order of these rows therefore matters when writing.
    ExpectRows(StateImageFields, {
                                     {"SlotBytes", K::Slot, 14322, 1, 40},   {"CarSeat", K::Byte, 14422, 1, 40},
                                     {"DriverName", K::Text, 14462, 24, 40}, {"TeamName", K::Text, 15422, 13, 20},
                                     {"EngineName", K::Text, 15682, 13, 20}, {"GameOptions", K::Byte, 643, 1, 5},
                                     {"GameOptions", K::Byte, 6464, 1, 18},  {"GameOptions", K::Byte, 390, 1, 1},
                                     {"GameOptions", K::Byte, 123, 1, 7},    {"GameOptions", K::Byte, 6476, 1, 1},
                                     {"GameOptions", K::Byte, 6477, 1, 1},   {"GameOptions", K::Byte, 131, 1, 5},
                                     {"GameOptions", K::Byte, 136, 1, 5},    {"GameOptions", K::Byte, 192, 1, 2},
                                     {"GameOptions", K::Byte, 148, 1, 4},    {"GameOptions", K::Text, 152, 40, 1},
                                     {"GameOptions", K::Text, 194, 41, 1},   {"GameOptions", K::Text, 258, 41, 1},
                                     {"GameOptions", K::Byte, 143, 1, 4},    {"CockpitColour", K::Byte, 14362, 1, 42},
                                     {"Checksum", K::Checksum, 15942, 4, 1},
                                 });
    EXPECT_EQ(StateImageSize, 15946u);
    EXPECT_EQ(StateChecksumOffset, 15942u);
    // The first entry of each GameOptions run, and which rows are second copies.
    std::vector<int> firsts;
    std::vector<std::size_t> copies;
    for (const auto& row : StateImageFields) {
        if (row.id == FieldId::GameOptions)
            firsts.push_back(row.first);
        if (row.copy)
            copies.push_back(row.offset);
    }
    // A run of single bytes covers as many entries as its count, so 1 with 5 bytes is followed by
    // 6, and 6 with 18 bytes by 24. A text counts one entry per character: 51 with 40 characters
    // is followed by 91. 32 and 91 come twice because each is stored in two places.
    EXPECT_EQ(firsts, (std::vector<int>{1, 6, 24, 25, 32, 32, 33, 39, 45, 47, 51, 91, 91, 133}));
    // Byte 6477 repeats entry 32 from 6476, and the text at 258 repeats the one at 194.
    EXPECT_EQ(copies, (std::vector<std::size_t>{6477, 258}));
}

TEST(FieldTable, EveryElementSitsAtItsDocumentedOffset)
{
    // Entry by entry, the formulas of the layout table.
    for (int t = 1; t <= 20; ++t)
        EXPECT_EQ(OffsetOf(FieldId::BitmapName, 1, t), 15946u + 80 * (t - 1));
    // These indexes start at 1, so the first element adds nothing to the row's offset and the
    // third PathSlot is at 17546 + 160 = 17706.
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(OffsetOf(FieldId::PathSlot, 1, k), 17546u + 80 * (k - 1));
        EXPECT_EQ(OffsetOf(FieldId::DamageValues, 1, k), 17789u + 2 * (k - 1));
    }
    for (int t = 1; t <= 16; ++t)
        EXPECT_EQ(OffsetOf(FieldId::RaceLaps, 1, t), 17795u + (t - 1));
    for (int p = 1; p <= 20; ++p)
        EXPECT_EQ(OffsetOf(FieldId::PitOrder, 1, p), 17815u + (p - 1));
    // The outer index starts at 1 but the inner one at 0. Five levels of seven bytes make the 35
    // of the row; the last, [5][6], is at 17835 + 28 + 6 = 17869.
    for (int level = 1; level <= 5; ++level)
        for (int j = 0; j <= 6; ++j)
            EXPECT_EQ(OffsetOf(FieldId::DrivingAids, level, j), 17835u + 7 * (level - 1) + j);
    // The base 17870 lies one word before the row because m starts at 1: the first word is at
    // 17872 and the last at 17870 + 80 + 40 = 17990.
    for (int l = 1; l <= 3; ++l)
        for (int m = 1; m <= 20; ++m)
            EXPECT_EQ(OffsetOf(FieldId::TeamPerf, l, m), 17870u + 40 * (l - 1) + 2 * m) << l << "/" << m;
    for (int i = 1; i <= 80; ++i) {
        EXPECT_EQ(OffsetOf(FieldId::CarPerfA, 1, i), 17991u + 2 * (i - 1));
        EXPECT_EQ(OffsetOf(FieldId::CarPerfB, 1, i), 18151u + 2 * (i - 1));
    }
    // Fields with a single element answer to index 0, not 1.
    EXPECT_EQ(OffsetOf(FieldId::SpeedLimit, 1, 0), 17786u);
    EXPECT_EQ(OffsetOf(FieldId::SaveRecords, 1, 0), 17870u);
    EXPECT_EQ(OffsetOf(FieldId::Description, 1, 0), 18311u);
}

TEST(FieldTable, ByteRolesFollowTheRows)
{
    // Mostly the bytes on either side of a border. Inside the state image the role comes from the
    // image's own rows, so byte 0 is Free although the StateImage row covers it. The image's
    // checksum at 15942 is Free as well; only the four bytes from 24573 count as Checksum. Byte
    // 6477 is a Copy even though the longer run from 6464 covers it too.
    const struct {
        std::size_t offset;
        ByteRole role;
    } cases[] = {
        {0, ByteRole::Free},     {122, ByteRole::Free},    {123, ByteRole::Field},      {130, ByteRole::Free},
        {6476, ByteRole::Field}, {6477, ByteRole::Copy},   {258, ByteRole::Copy},       {298, ByteRole::Copy},
        {299, ByteRole::Free},   {14322, ByteRole::Field}, {14404, ByteRole::Free},     {15941, ByteRole::Field},
        {15942, ByteRole::Free}, {15945, ByteRole::Free},  {15946, ByteRole::Field},    {17810, ByteRole::Field},
        {17811, ByteRole::Free}, {17814, ByteRole::Free},  {17815, ByteRole::Field},    {17870, ByteRole::Field},
        {17871, ByteRole::Free}, {17872, ByteRole::Field}, {17991, ByteRole::Field},    {18566, ByteRole::Field},
        {18567, ByteRole::Free}, {24572, ByteRole::Free},  {24573, ByteRole::Checksum}, {24576, ByteRole::Checksum},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EditorFileByteRole(c.offset), c.role) << "byte " << c.offset;
}

TEST(FieldTable, ElementNamesAreTheDumpsNames)
{
    // Element 34 is 4 * 7 + 6, hence level 5, index 6.
    const auto& aids = RowOf(EditorFileFields, FieldId::DrivingAids);
    EXPECT_EQ(ElementName(aids, 0), "DrivingAids[1][0]");
    EXPECT_EQ(ElementName(aids, 34), "DrivingAids[5][6]");
    // Element 59 is 2 * 20 + 19; both indexes start at 1 here, which gives [3][20].
    const auto& perf = RowOf(EditorFileFields, FieldId::TeamPerf);
    EXPECT_EQ(ElementName(perf, 59), "TeamPerf[3][20]");
    EXPECT_EQ(ElementName(RowOf(EditorFileFields, FieldId::SpeedLimit), 0), "SpeedLimit");
    EXPECT_EQ(ElementName(RowOf(EditorFileFields, FieldId::RaceLaps), 2), "RaceLaps[3]");
    // A text among the options is named by the entries it spans: 51 + 40 - 1 = 90 and 91 + 41 - 1
    // = 131. The copy at 258 is left out.
    std::vector<std::string> options;
    for (const auto& row : StateImageFields)
        if (row.id == FieldId::GameOptions && row.kind == FieldKind::Text && !row.copy)
            options.push_back(ElementName(row, 0));
    EXPECT_EQ(options, (std::vector<std::string>{"GameOptions[51-90]", "GameOptions[91-131]"}));
}

namespace {

// Every element of every row, moved one at a time through its member the way
// a row describes it: what WriteFields and ReadFields must do in their runs.
void WriteElementwise(std::span<const FieldRow> rows, const EditSet& set, std::span<std::uint8_t> bytes)
{
    // Rows are taken in table order and later ones overwrite earlier ones. Byte 17991 therefore
    // ends up as the first byte of CarPerfA, not the last of TeamPerf.
    for (const auto& row : rows)
        for (std::size_t k = 0; k < row.count; ++k) {
            std::uint8_t* at = bytes.data() + row.offset + k * row.width;
            switch (row.kind) {
            case FieldKind::Byte:
            case FieldKind::Slot: *at = static_cast<std::uint8_t>(ElementValue(set, row, k)); break;
            case FieldKind::Word: {
                const std::uint32_t word = ElementValue(set, row, k);
                const bool big = row.order == ByteOrder::BigEndian;
                // The cast keeps the low eight bits: 0x1234 becomes 0x12, 0x34 in big-endian order
                // and 0x34, 0x12 otherwise.
                at[0] = static_cast<std::uint8_t>(big ? word >> 8 : word);
                at[1] = static_cast<std::uint8_t>(big ? word : word >> 8);
                break;
            }
            case FieldKind::Text:
            case FieldKind::Image:
            case FieldKind::ShortText: {
                const auto field = ElementBytes(set, row, k);
                std::copy(field.begin(), field.end(), at);
                // The first byte of a short string is its length, and 80 bytes leave room for 79
                // characters. A length of 200 is written as 79; the characters stay as they are.
                // Plain Text is not limited.
                if (row.kind == FieldKind::ShortText)
                    at[0] = std::min<std::uint8_t>(at[0], 79);
                break;
            }
            case FieldKind::Reserved: *at = 0; break;
            // The checksum bytes stay untouched, so the comparison also shows if WriteFields
            // changes them.
            case FieldKind::Checksum: break;
            }
        }
}

// A linear congruential generator, so a seed gives the same bytes on each run. Unsigned arithmetic
// wraps by definition. The byte comes from bits 16 to 23, since the lowest bits of such a
// generator repeat after few steps; seed 1 yields 198 first.
std::vector<std::uint8_t> Noise(std::size_t size, unsigned seed)
{
    std::vector<std::uint8_t> bytes(size);
    for (auto& b : bytes) {
        seed = seed * 1103515245u + 12345u;
        b = static_cast<std::uint8_t>(seed >> 16);
    }
    return bytes;
}

// A set whose every field holds bytes of noise, put in element by element.
EditSet NoisySet(unsigned seed)
{
    EditSet set;
    for (const auto layout : {StateImageFields, EditorFileFields})
        for (const auto& row : layout) {
            // A copy row stands for entries already filled through their first row, and writing
            // takes nothing from the set for Reserved and Checksum rows.
            if (row.copy || row.kind == FieldKind::Reserved || row.kind == FieldKind::Checksum)
                continue;
            // A new seed for each row gives the rows different noise, so values swapped between
            // two rows show up.
            const auto noise = Noise(row.width * row.count, seed++);
            for (std::size_t k = 0; k < row.count; ++k) {
                const std::uint8_t* from = noise.data() + k * row.width;
                if (row.kind == FieldKind::Byte || row.kind == FieldKind::Slot)
                    SetElementValue(set, row, k, from[0]);
                else if (row.kind == FieldKind::Word)
                    SetElementValue(set, row, k, from[0] * 256u + from[1]);
                else {
                    // The bytes are filled in place within the set. The length byte of a short
                    // string is noise as well and may exceed 79, which puts the limit in
                    // WriteFields to the test.
                    const auto field = ElementBytes(set, row, k);
                    std::copy_n(from, field.size(), field.begin());
                }
            }
        }
    return set;
}

}  // namespace

TEST(FieldTable, WritingAndReadingInRunsMovesEveryElementAsItsRowSays)
{
    for (const auto layout : {StateImageFields, EditorFileFields}) {
        const std::size_t size = LayoutSize(layout);
        for (unsigned seed : {1u, 77u, 4096u}) {
            // Writing: bytes no row covers keep what they held, later rows win where rows share a byte.
            const EditSet set = NoisySet(seed);
            // Both buffers start from the same noise, not zeros, so a stray write into a gap
            // between rows makes them differ.
            auto written = Noise(size, seed + 1000);
            auto expected = written;
            WriteFields(layout, set, written);
            WriteElementwise(layout, set, expected);
            EXPECT_EQ(written, expected) << "layout of " << size << " bytes, seed " << seed;

            // Reading: every element read back holds the bytes at its place, a short string's length at most 79.
            const auto file = Noise(size, seed + 2000);
            EditSet read;
            ReadFields(layout, file, read);
            for (const auto& row : layout) {
                // In a file of noise a copy seldom agrees with its first place. The checks on the
                // first rows demand that place's value: entry 32 must come from byte 6476, not
                // 6477.
                if (row.copy || row.kind == FieldKind::Reserved || row.kind == FieldKind::Checksum)
                    continue;
                for (std::size_t k = 0; k < row.count; ++k) {
                    const std::uint8_t* at = file.data() + row.offset + k * row.width;
                    const std::string where = ElementName(row, k);
                    switch (row.kind) {
                    case FieldKind::Byte:
                    case FieldKind::Slot: EXPECT_EQ(ElementValue(read, row, k), at[0]) << where; break;
                    case FieldKind::Word: {
                        const bool big = row.order == ByteOrder::BigEndian;
                        // Bytes 0x12, 0x34 must read as 0x1234 in big-endian order and as 0x3412
                        // otherwise.
                        EXPECT_EQ(ElementValue(read, row, k), big ? at[0] * 256u + at[1] : at[1] * 256u + at[0])
                            << where;
                        break;
                    }
                    // Text, Image and ShortText arrive here; Reserved and Checksum rows were
                    // skipped above.
                    default: {
                        const auto field = ElementBytes(read, row, k);
                        std::vector<std::uint8_t> want(at, at + row.width);
                        if (row.kind == FieldKind::ShortText)
                            want[0] = std::min<std::uint8_t>(want[0], 79);
                        EXPECT_EQ(std::vector<std::uint8_t>(field.begin(), field.end()), want) << where;
                    }
                    }
                }
            }
        }
    }
}
