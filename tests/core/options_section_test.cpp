// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>

#include "model/layout/defaults.h"
#include "model/text/errors.h"
#include "model/text/messages.h"
#include "model/sections/options_section.h"
#include "model/sections/set_rules.h"
#include "support/core/option_rows.h"
#include "support/core/sets.h"

using namespace vyr;
using options::OptionRow;

// What a control shows for a byte, and what OK stores back from that.
TEST(OptionsSection, EveryEncodingShowsAndStoresItsByte)
{
    struct Case {
        const char* name;
        const char* control;
        int byte;
        int shown;
        int storedBack;
    };
    const Case cases[] = {
        {"index: Italy", "TrackCB", 11, 11, 11},
        {"index: last item", "TrackCB", 15, 15, 15},
        {"0/255: first item", "PitstopCB", 0, 0, 0},
        {"0/255: second item", "PitstopCB", 255, 1, 255},
        {"0/255: odd byte, no selection, kept", "PitstopCB", 7, -1, 7},
        {"255/0: Kilometers", "ShowDistCB", 255, 0, 255},
        {"255/0: Miles", "ShowDistCB", 0, 1, 0},
        {"255/0: odd byte kept", "ShowDistCB", 1, -1, 1},
        {"check: 255", "PistaopAtStartCB", 255, 1, 255},
        {"check: 0", "PistaopAtStartCB", 0, 0, 0},
        {"check: 7 shows unchecked, stores 0", "PistaopAtStartCB", 7, 0, 0},
        {"position", "ScrollBar7", 6, 6, 6},
        {"fade 0 shows 255", "FadeSpeedSB", 0, 255, 0},
        {"fade 255 stored as 0", "FadeSpeedSB", 255, 255, 0},
        {"fade 1", "FadeSpeedSB", 1, 1, 1},
        {"bits", "CheckBox", 0xA5, 0xA5, 0xA5},
    };
    for (const Case& c : cases) {
        const OptionRow& row = RowOf(c.control);
        EditSet set = Defaults();
        set.GameOptions[row.byte] = static_cast<std::uint8_t>(c.byte);
        OptionsSection section = OptionsSection::FromSet(set);
        EXPECT_EQ(section.Shown(row), c.shown) << c.name;
        section.Take(row, c.shown);
        EXPECT_EQ(section.Bytes[row.byte], c.storedBack) << c.name;
    }
}

// The values no control can hold, each named as the window names it; a
// list without a selection stops OK in the platform's words.
TEST(OptionsSection, RefusesWhatNoControlCanHold)
{
    EditSet set = Defaults();
    set.GameOptions[1] = 40;   // grid position
    set.GameOptions[2] = 16;   // track
    set.GameOptions[12] = 0;   // race length
    set.GameOptions[20] = 7;   // a two-item list: kept by OK, not refused
    set.GameOptions[23] = 7;   // the check box
    set.GameOptions[25] = 21;  // menu delay
    set.GameOptions[31] = 255;
    set.GameOptions[46] = 6;  // baud rate
    for (int e = 51; e <= 90; ++e)
        set.GameOptions[e] = 'd';
    const CheckOutcome outcome = OptionsSection::FromSet(set).Check();
    EXPECT_EQ(outcome.message, msg::RangeCheck);  // the lists' refusal; the others are quiet
    EXPECT_FALSE(outcome.information);
    const std::vector<std::string> want = {
        "Standard options, Track: 16 (must be 0-15)",
        "Standard options, Grid position: 40 (must be 1-26)",
        "Standard options, Race: 0 (must be 1-100)",
        "Standard options, Decide pitstop strategy at race start: 7 (must be 0 or 255)",
        "Standard options, Menu delay time: 21 (must be 0-20)",
        "Standard options, Fade speed (1 slowest ... 255 fastest): 255 (must be 0-254 (255 is stored as 0))",
        "Standard options, Baud rate: 6 (must be 0-5)",
        "Standard options, Dail number: no NUL in its first 40 bytes (must be at most 39 characters)",
    };
    EXPECT_EQ(FindingTexts(outcome), want);

    OptionsSection picked = OptionsSection::FromSet(Defaults());
    picked.Take(RowOf("TrackCB"), -1);
    EXPECT_EQ(FindingTexts(picked.Check()),
              std::vector<std::string>{"Standard options, Track: no selection (must pick an item)"});
}

// What the window takes over in its own form is refused without its words.
TEST(OptionsSection, ValuesTheWindowTakesOverAreRefusedQuietly)
{
    EditSet set = Defaults();
    set.GameOptions[1] = 40;
    const CheckOutcome outcome = OptionsSection::FromSet(set).Check();
    EXPECT_FALSE(outcome.Refused());
    ASSERT_EQ(outcome.findings.size(), 1u);
    EXPECT_EQ(outcome.findings[0].kind, Finding::Kind::Refused);
    EXPECT_THROW(OptionsSection::FromSet(set).Store(set), RangeError);
    EXPECT_EQ(set.GameOptions[1], 40);
}

// The ranges as the options window gives them, written out here so that a
// wrong bound in the table turns this red: each edge is stored as it is,
// and one step past the edge is refused (the window takes over a value out
// of its range, so the refusal may come without words).
TEST(OptionsSection, TheEdgesOfEveryRangeAreStored)
{
    struct Range {
        const char* what;
        int byte;
        int lowest;
        int highest;
    };
    const Range ranges[] = {
        {"grid position", 1, 1, 26},   {"quickrace length", 5, 1, 100}, {"practice", 16, 1, 90},
        {"qualifying", 14, 1, 60},     {"race length", 12, 1, 100},     {"multiplayer turns", 6, 1, 50},
        {"menu delay", 25, 0, 20},     {"music volume", 39, 0, 100},    {"background music", 40, 0, 100},
        {"engine volume", 41, 0, 100}, {"skid volume", 42, 0, 100},     {"sound effects", 43, 0, 100},
    };
    EditSet set = Defaults();
    for (const Range& range : ranges)
        set.GameOptions[range.byte] = static_cast<std::uint8_t>(range.highest);
    set.GameOptions[2] = 15;
    set.GameOptions[31] = 254;
    for (int e = 91; e <= 130; ++e)
        set.GameOptions[e] = 'i';
    set.GameOptions[131] = 0;
    EXPECT_TRUE(FindingTexts(OptionsSection::FromSet(set).Check()).empty());
    EditSet stored = Defaults();
    OptionsSection::FromSet(set).Store(stored);
    EXPECT_TRUE(stored.GameOptions == set.GameOptions);

    for (const Range& range : ranges)
        set.GameOptions[range.byte] = static_cast<std::uint8_t>(range.lowest);
    EXPECT_TRUE(FindingTexts(OptionsSection::FromSet(set).Check()).empty());
    OptionsSection::FromSet(set).Store(stored);
    EXPECT_TRUE(stored.GameOptions == set.GameOptions);

    const auto refused = [](const EditSet& odd) { return OptionsSection::FromSet(odd).Check().AnyRefused(); };
    for (const Range& range : ranges) {
        EditSet past = set;
        past.GameOptions[range.byte] = static_cast<std::uint8_t>(range.highest + 1);
        EXPECT_TRUE(refused(past)) << range.what << " above " << range.highest;
        if (range.lowest > 0) {
            past.GameOptions[range.byte] = static_cast<std::uint8_t>(range.lowest - 1);
            EXPECT_TRUE(refused(past)) << range.what << " below " << range.lowest;
        }
    }
}

TEST(OptionsSection, StoreRefusesBeforeChangingAByte)
{
    EditSet set = Defaults();
    OptionsSection section = OptionsSection::FromSet(set);
    section.Take(RowOf("ScrollBar8"), 50);  // the length, before the track in the set
    section.Take(RowOf("TrackCB"), -1);
    const auto before = set.GameOptions;
    EXPECT_THROW(section.Store(set), RangeError);
    EXPECT_TRUE(set.GameOptions == before);
    EXPECT_TRUE(set.Saved);
}

// Every entry the window leaves alone keeps its byte, the ones two fields
// share in the image among them; OK clears Saved, changed or not.
TEST(OptionsSection, StoreWritesOnlyTheRowsBytesAndAlwaysClearsSaved)
{
    const int unused[] = {3, 4, 7, 9, 11, 13, 15, 17, 18, 19, 21, 26, 28, 29, 33, 34, 38, 44, 132};
    EditSet set = Defaults();
    for (int e : unused)
        set.GameOptions[e] = static_cast<std::uint8_t>(e ^ 0x5A);
    OptionsSection section = OptionsSection::FromSet(Defaults());
    for (int e : unused)
        section.Bytes[e] = 0x77;
    section.Store(set);
    EXPECT_FALSE(set.Saved);
    for (int e : unused)
        EXPECT_EQ(set.GameOptions[e], e ^ 0x5A) << "entry " << e;

    EditSet same = Defaults();
    OptionsSection::FromSet(same).Store(same);
    EXPECT_TRUE(same.GameOptions == Defaults().GameOptions);
    EXPECT_FALSE(same.Saved);
}

// The check refuses a byte exactly when the window, shown that byte and
// closed with OK, would store another: every byte the window can store
// passes and goes back as it was.
TEST(OptionsSection, RefusesExactlyWhatTheWindowWouldNotStoreBack)
{
    for (const OptionRow& row : options::OptionRows()) {
        if (row.encoding == options::Encoding::Text)
            continue;
        for (int byte = 0; byte <= 255; ++byte) {
            EditSet set = Defaults();
            set.GameOptions[row.byte] = static_cast<std::uint8_t>(byte);
            const OptionsSection shown = OptionsSection::FromSet(set);
            OptionsSection window = shown;
            int held = shown.Shown(row);
            if (row.encoding == options::Encoding::Position || row.encoding == options::Encoding::Fade)
                held = std::clamp(held, row.minimum, row.maximum);  // the bar holds no more
            window.Take(row, held);
            const bool storedBack = window.Bytes[row.byte] == byte;
            EXPECT_EQ(shown.Check().findings.empty(), storedBack) << row.control << " " << byte;
            if (storedBack) {
                EditSet stored = set;
                shown.Store(stored);
                EXPECT_TRUE(stored.GameOptions == set.GameOptions) << row.control << " " << byte;
            }
        }
    }
}

TEST(OptionsSection, TextRowsEndWithANulAndKeepWhatFollows)
{
    const OptionRow& dial = RowOf("DialEB");
    const OptionRow& init = RowOf("InitEB");
    EditSet set = Defaults();
    for (int e = 51; e <= 131; ++e)
        set.GameOptions[e] = 'z';
    set.GameOptions[54] = 0;
    set.GameOptions[94] = 0;
    set.GameOptions[132] = 0xAA;
    OptionsSection section = OptionsSection::FromSet(set);
    EXPECT_EQ(section.Text(dial), "zzz");
    section.TakeText(dial, std::string(45, '7'));  // more than the edit takes
    section.TakeText(init, "AT");
    section.Store(set);
    for (int e = 51; e <= 89; ++e)
        EXPECT_EQ(set.GameOptions[e], '7') << e;
    EXPECT_EQ(set.GameOptions[90], 0);
    EXPECT_EQ(set.GameOptions[93], 0);
    EXPECT_EQ(set.GameOptions[94], 0);  // the old NUL, behind the new one
    EXPECT_EQ(set.GameOptions[95], 'z');
    EXPECT_EQ(set.GameOptions[132], 0xAA);

    // A run without a NUL (an imported file) shows at most the edit's limit.
    for (int e = 91; e <= 131; ++e)
        set.GameOptions[e] = 'i';
    EXPECT_EQ(OptionsSection::FromSet(set).Text(init), std::string(40, 'i'));
}

TEST(OptionsSection, CaptionsAreTheWindowsOnOneLine)
{
    EXPECT_EQ(options::CaptionOf(RowOf("ComboBox11")), "Player cars only (when more than one player)");
    EXPECT_EQ(options::CaptionOf(RowOf("ScrollBar12")), "Race");
    EXPECT_EQ(options::CaptionOf(RowOf("PitstopCB")), "Pitstop strategy");
    EXPECT_EQ(options::CaptionOf(RowOf("JoyCB")), "Disable joystick control in menus");
}

TEST(OptionsSection, IsPartOfTheSetCheck)
{
    EditSet set = Defaults();
    EXPECT_TRUE(CheckSetRules(set).empty());
    set.GameOptions[1] = 40;
    const std::vector<CheckOutcome> outcomes = CheckSetRules(set);
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_TRUE(AnyRefused(outcomes));
    EXPECT_EQ(FindingTexts(outcomes[0]),
              std::vector<std::string>{"Standard options, Grid position: 40 (must be 1-26)"});
}
