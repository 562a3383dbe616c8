// The field tables against the layouts written out by hand: every row's
// place, and every element's place derived from its row.

#include <gtest/gtest.h>

#include <functional>

#include "model/editor_file.h"
#include "model/field_table.h"

using namespace vyr;

namespace {

struct Expected {
    const char* name;
    FieldKind kind;
    std::size_t offset;
    std::size_t width;
    std::size_t count;
};

void ExpectRows(std::span<const FieldRow> rows, std::initializer_list<Expected> expected)
{
    ASSERT_EQ(rows.size(), expected.size());
    std::size_t i = 0;
    for (const auto& e : expected) {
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
    for (const auto& row : EditorFileFields)
        if (row.id == id)
            for (std::size_t k = 0; k < row.count; ++k)
                if (row.OuterIndex(k) == outer && row.Index(k) == index)
                    return row.offset + k * row.width;
    ADD_FAILURE() << "no element " << outer << "/" << index;
    return 0;
}

}  // namespace

TEST(FieldTable, EditorFileRowsSitWhereTheLayoutSays)
{
    using K = FieldKind;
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
    EXPECT_EQ(EditorFileSize, 24577u);
    EXPECT_EQ(EditorChecksumOffset, 24573u);
    for (const auto& row : EditorFileFields) {
        if (row.kind == FieldKind::Word) {
            EXPECT_EQ(row.order, ByteOrder::BigEndian) << row.name;
        }
    }
}

TEST(FieldTable, StateImageRowsSitWhereTheMapSays)
{
    using K = FieldKind;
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
    EXPECT_EQ(firsts, (std::vector<int>{1, 6, 24, 25, 32, 32, 33, 39, 45, 47, 51, 91, 91, 133}));
    EXPECT_EQ(copies, (std::vector<std::size_t>{6477, 258}));
}

TEST(FieldTable, EveryElementSitsAtItsDocumentedOffset)
{
    // Entry by entry, the formulas of the layout table.
    for (int t = 1; t <= 20; ++t)
        EXPECT_EQ(OffsetOf(FieldId::BitmapName, 1, t), 15946u + 80 * (t - 1));
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(OffsetOf(FieldId::PathSlot, 1, k), 17546u + 80 * (k - 1));
        EXPECT_EQ(OffsetOf(FieldId::DamageValues, 1, k), 17789u + 2 * (k - 1));
    }
    for (int t = 1; t <= 16; ++t)
        EXPECT_EQ(OffsetOf(FieldId::RaceLaps, 1, t), 17795u + (t - 1));
    for (int p = 1; p <= 20; ++p)
        EXPECT_EQ(OffsetOf(FieldId::PitOrder, 1, p), 17815u + (p - 1));
    for (int level = 1; level <= 5; ++level)
        for (int j = 0; j <= 6; ++j)
            EXPECT_EQ(OffsetOf(FieldId::DrivingAids, level, j), 17835u + 7 * (level - 1) + j);
    for (int l = 1; l <= 3; ++l)
        for (int m = 1; m <= 20; ++m)
            EXPECT_EQ(OffsetOf(FieldId::TeamPerf, l, m), 17870u + 40 * (l - 1) + 2 * m) << l << "/" << m;
    for (int i = 1; i <= 80; ++i) {
        EXPECT_EQ(OffsetOf(FieldId::CarPerfA, 1, i), 17991u + 2 * (i - 1));
        EXPECT_EQ(OffsetOf(FieldId::CarPerfB, 1, i), 18151u + 2 * (i - 1));
    }
    EXPECT_EQ(OffsetOf(FieldId::SpeedLimit, 1, 0), 17786u);
    EXPECT_EQ(OffsetOf(FieldId::SaveRecords, 1, 0), 17870u);
    EXPECT_EQ(OffsetOf(FieldId::Description, 1, 0), 18311u);
}

TEST(FieldTable, ByteRolesFollowTheRows)
{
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
    const auto& aids = RowOf(EditorFileFields, FieldId::DrivingAids);
    EXPECT_EQ(ElementName(aids, 0), "DrivingAids[1][0]");
    EXPECT_EQ(ElementName(aids, 34), "DrivingAids[5][6]");
    const auto& perf = RowOf(EditorFileFields, FieldId::TeamPerf);
    EXPECT_EQ(ElementName(perf, 59), "TeamPerf[3][20]");
    EXPECT_EQ(ElementName(RowOf(EditorFileFields, FieldId::SpeedLimit), 0), "SpeedLimit");
    EXPECT_EQ(ElementName(RowOf(EditorFileFields, FieldId::RaceLaps), 2), "RaceLaps[3]");
    std::vector<std::string> options;
    for (const auto& row : StateImageFields)
        if (row.id == FieldId::GameOptions && row.kind == FieldKind::Text && !row.copy)
            options.push_back(ElementName(row, 0));
    EXPECT_EQ(options, (std::vector<std::string>{"GameOptions[51-90]", "GameOptions[91-131]"}));
}
