// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/sharing/set_compare.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "model/sections/options_section.h"
#include "model/text/labels.h"
#include "model/text/messages.h"
#include "model/layout/state_image.h"
#include "model/files/path_text.h"
#include "model/text/text_codec.h"

namespace vyr {

namespace {

namespace g = compare_group;

std::string Num(long long value)
{
    return std::to_string(value);
}

std::string Hex(std::uint8_t b)
{
    char text[8];
    std::snprintf(text, sizeof text, "0x%02X", b);
    return text;
}

std::string HexRun(std::span<const std::uint8_t> bytes)
{
    std::string hex;
    for (const std::uint8_t b : bytes) {
        char pair[3];
        std::snprintf(pair, sizeof pair, "%02x", b);
        hex += pair;
    }
    return hex;
}

// Names and texts are Latin-1, paths UTF-8 where they are: the rules of text_codec.
std::string AsText(std::span<const std::uint8_t> bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

// Seats 2t - 1 and 2t are the 1st and 2nd driver of team t, as the names dialog shows them.
msg::Text SeatName(int seat)
{
    if (seat > 2 * TeamCount)
        return {VYR_TR_NOOP("Messages", "seat %1"), {msg::Number(seat)}};
    const long long team = (seat + 1) / 2;
    if (seat % 2 == 1)
        return {VYR_TR_NOOP("Messages", "team %1 1st driver"), {msg::Number(team)}};
    return {VYR_TR_NOOP("Messages", "team %1 2nd driver"), {msg::Number(team)}};
}

std::string OnOff(std::uint32_t value)
{
    return value == 0 ? "off" : value == 1 ? "on" : Num(value);
}

struct OptionLabel {
    int entry;
    const char* label;
};

// The standard options as the options dialog labels them. A label that is
// its row's caption is shown as the caption is; the others are marked here.
constexpr OptionLabel OptionLabels[] = {
    {1, VYR_TR_WORD("Messages", "Quickrace grid position")},
    {2, VYR_TR_WORD("Messages", "Quickrace track")},
    {5, VYR_TR_WORD("Messages", "Quickrace length")},
    {6, "Number of turns in Multiplayer Mode"},
    {8, "Opposition standard"},
    {10, "Opposition spread"},
    {12, VYR_TR_WORD("Messages", "Race length")},
    {14, VYR_TR_WORD("Messages", "Qualifying length")},
    {16, VYR_TR_WORD("Messages", "Practice length")},
    // The game reads "Show distance in" from two bytes of the saved state,
    // which entries 18 and 19 read too; the window shows them as that option.
    {18, VYR_TR_WORD("Messages", "Show distance in, 1st byte")},
    {19, VYR_TR_WORD("Messages", "Show distance in, 2nd byte")},
    {20, VYR_TR_WORD("Messages", "Player cars only")},
    {22, "Pitstop strategy"},
    {23, "Decide pitstop strategy at race start"},
    {24, VYR_TR_WORD("Messages", "Car realism failures")},
    {25, "Menu delay time"},
    {27, "Mouse speed in menus"},
    {30, "Use BIOS for palette"},
    {31, VYR_TR_WORD("Messages", "Fade speed")},
    {32, "Show distance in"},
    {35, "Date format"},
    {36, "Use hard disk swap file"},
    {37, VYR_TR_WORD("Messages", "Disable joystick control in menus")},
    {39, "Music volume"},
    {40, "Background music"},
    {41, "Car engine volume"},
    {42, "Car skid volume"},
    {43, "Sound effect volume"},
    {45, "Comm port"},
    {46, "Baud rate"},
    {47, "Link type"},
    {48, "Modem Link"},
    {49, "Dial using"},
    {50, "Direct link"},
    {51, VYR_TR_WORD("Messages", "Dial number")},
    {91, "Init string"},
    {133, "Printer type"},
    {134, "Send at end of line"},
    {135, "Printer port"},
    {136, "Send form feed after print"},
};

msg::Text OptionName(int entry)
{
    const auto* found = std::find_if(std::begin(OptionLabels), std::end(OptionLabels),
                                     [entry](const OptionLabel& o) { return o.entry == entry; });
    if (found == std::end(OptionLabels))
        return {VYR_TR_NOOP("Messages", "Standard option %1"), {msg::Number(entry)}};
    for (const options::OptionRow& row : options::OptionRows()) {
        const char* caption = *row.label ? row.label : row.group->caption;
        if (row.byte == entry && std::string_view(caption) == found->label)
            return options::Word(caption);
    }
    return msg::Word("Messages", found->label);
}

const msg::Source CockpitParts[] = {
    VYR_TR_NOOP("Messages", "Cockpit colour, team %1"),
    VYR_TR_NOOP("Messages", "Mirrors colour, team %1"),
    VYR_TR_NOOP("Messages", "Front wing colour, team %1"),
};
const msg::Source PerfTables[] = {
    VYR_TR_NOOP("Messages", "Power in practices and race, team %1"),
    VYR_TR_NOOP("Messages", "Power in qualifying, team %1"),
    VYR_TR_NOOP("Messages", "Car failure, team %1"),
};
const msg::Source DamageNames[] = {
    VYR_TR_NOOP("Messages", "Hiting wall"),
    VYR_TR_NOOP("Messages", "Hiting car"),
    VYR_TR_NOOP("Messages", "Car damage value 3"),
};

// Where a numeric or text element belongs and what a player calls it.
struct Place {
    const char* group;
    msg::Text label;
};

Place PlaceOf(const FieldRow& row, std::size_t k)
{
    const int i = row.Index(k);
    switch (row.id) {
    case FieldId::CarSeat: return {g::Names, {VYR_TR_NOOP("Messages", "Seat of car %1"), {msg::Number(i)}}};
    case FieldId::DriverName: return {g::Names, {VYR_TR_NOOP("Messages", "Driver %1 name"), {msg::Number(i)}}};
    case FieldId::TeamName: return {g::Names, {VYR_TR_NOOP("Messages", "Team %1 name"), {msg::Number(i)}}};
    case FieldId::EngineName: return {g::Names, {VYR_TR_NOOP("Messages", "Team %1 engine name"), {msg::Number(i)}}};
    case FieldId::GameOptions: return {g::Options, OptionName(i)};
    case FieldId::CockpitColour: return {g::Cockpit, {CockpitParts[(i - 1) % 3], {msg::Number((i - 1) / 3 + 1)}}};
    case FieldId::SpeedLimit: return {g::SpeedAndDamage, VYR_TR_NOOP("Messages", "Pit lane speed limit")};
    case FieldId::NoSpeedLimit: return {g::SpeedAndDamage, VYR_TR_NOOP("Messages", "No speed limit")};
    case FieldId::DamageValues: return {g::SpeedAndDamage, DamageNames[i - 1]};
    case FieldId::SaveRecords:
        return {g::SpeedAndDamage, VYR_TR_NOOP("Messages", "Save records when racing less than 100% race length")};
    case FieldId::RaceLaps:
        return {g::RaceLaps,
                {VYR_TR_NOOP("Messages", "Race laps, %1"), {msg::Name(TrackNames[static_cast<std::size_t>(i - 1)])}}};
    case FieldId::PitOrder: return {g::PitOrder, {VYR_TR_NOOP("Messages", "Pit lane position %1"), {msg::Number(i)}}};
    case FieldId::DrivingAids:
        return {g::DrivingAids,
                {VYR_TR_NOOP("Messages", "Driving aids, %1: %2"),
                 {msg::Nested(msg::Word("Driving aids", LevelNames[static_cast<std::size_t>(row.OuterIndex(k) - 1)])),
                  msg::Nested(msg::Word("Driving aids", AidNames[static_cast<std::size_t>(i)]))}}};
    case FieldId::TeamPerf: return {g::Performance, {PerfTables[row.OuterIndex(k) - 1], {msg::Number(i)}}};
    case FieldId::CarPerfA:
        return {g::Performance,
                {i % 2 == 0 ? VYR_TR_NOOP("Messages", "Grip in practices and race, car %1")
                            : VYR_TR_NOOP("Messages", "Grip in qualifying, car %1"),
                 {msg::Number((i + 1) / 2)}}};
    case FieldId::CarPerfB:
        return {g::Performance,
                {i % 2 == 1 ? VYR_TR_NOOP("Messages", "Random grip, car %1")
                            : VYR_TR_NOOP("Messages", "Second random value (not shown), car %1"),
                 {msg::Number((i + 1) / 2)}}};
    case FieldId::Description: return {g::Description, VYR_TR_NOOP("Messages", "Description")};
    case FieldId::BitmapName: return {g::Bitmaps, {VYR_TR_NOOP("Messages", "Team %1 bitmap"), {msg::Number(i)}}};
    case FieldId::PathSlot:
        if (i == 1)
            return {g::GameFolder, VYR_TR_NOOP("Messages", "Game folder")};
        return {g::OtherBytes, {VYR_TR_NOOP("Messages", "Path slot %1"), {msg::Number(i)}}};
    case FieldId::SlotBytes:
    case FieldId::StateImage:
    case FieldId::None: break;
    }
    return {g::OtherBytes, ElementName(row, k)};
}

// The label tables cover their fields' bounds.
static_assert(std::size(DamageNames) == field_rows::Damages);
static_assert(TrackNames.size() == field_rows::Tracks);
static_assert(LevelNames.size() == field_rows::Levels && AidNames.size() == field_rows::Aids);
static_assert(std::size(PerfTables) == field_rows::PerfTables);
static_assert(std::size(CockpitParts) * TeamCount == field_rows::Colours);

// A number as the editor shows it.
std::string ValueText(const FieldRow& row, std::size_t k, std::uint32_t value)
{
    switch (row.id) {
    case FieldId::TeamPerf:
        // Power is kept shifted; car failure as it is.
        return row.OuterIndex(k) <= 2 ? Num(ShownPower(static_cast<std::uint16_t>(value))) : Num(value);
    case FieldId::NoSpeedLimit:
    case FieldId::SaveRecords:
    case FieldId::DrivingAids: return OnOff(value);
    case FieldId::SpeedLimit: {
        // The game keeps the limit as mph x 324 + 392 in 16 bits.
        const int mph = static_cast<std::uint16_t>(value - 392) / 324;
        return Num(mph) + " mph (" + Num(value) + ")";
    }
    default: return Num(value);
    }
}

// A text as the editor shows it; when the shown texts agree, the bytes behind them tell the two apart.
void TextTexts(const FieldRow& row, std::span<const std::uint8_t> a, std::span<const std::uint8_t> b,
               std::string& before, std::string& after)
{
    auto split = [&](std::span<const std::uint8_t> bytes, std::span<const std::uint8_t>& text,
                     std::span<const std::uint8_t>& rest) {
        if (row.kind == FieldKind::ShortText) {
            const std::size_t length = std::min<std::size_t>(bytes[0], ShortString::MaxLength);
            text = bytes.subspan(1, length);
            rest = bytes.subspan(1 + length);
        } else {
            const auto nul = std::find(bytes.begin(), bytes.end(), 0);
            const auto length = static_cast<std::size_t>(nul - bytes.begin());
            text = bytes.subspan(0, length);
            rest = bytes.subspan(std::min(bytes.size(), length + 1));
        }
    };
    std::span<const std::uint8_t> textA, restA, textB, restB;
    split(a, textA, restA);
    split(b, textB, restB);
    const bool path = row.kind == FieldKind::ShortText;
    before = path ? PathAsUtf8(AsText(textA)) : Latin1AsUtf8(AsText(textA));
    after = path ? PathAsUtf8(AsText(textB)) : Latin1AsUtf8(AsText(textB));
    if (before != after)
        return;
    if (path && a[0] != b[0]) {
        before += " (length byte " + Num(a[0]) + ")";
        after += " (length byte " + Num(b[0]) + ")";
        return;
    }
    // Trailing zeros are what an untouched field holds; the rest tells the two apart.
    auto hidden = [](std::span<const std::uint8_t> rest) {
        while (!rest.empty() && rest.back() == 0)
            rest = rest.first(rest.size() - 1);
        return rest.empty() ? std::string(" (nothing after it)") : " (bytes after it: " + HexRun(rest) + ")";
    };
    before += hidden(restA);
    after += hidden(restB);
}

void CompareRow(const FieldRow& row, const EditSet& a, const EditSet& b, std::vector<FieldDifference>& out)
{
    for (std::size_t k = 0; k < row.count; ++k) {
        switch (row.kind) {
        case FieldKind::Slot: {
            // One slot byte, two fields of the names dialog.
            const int seat = row.Index(k);
            if (a.SlotCarNumber[seat] != b.SlotCarNumber[seat]) {
                const msg::Text label(VYR_TR_NOOP("Messages", "Car number, %1"), {msg::Nested(SeatName(seat))});
                out.push_back({g::Names, label.English(), "SlotCarNumber[" + Num(seat) + "]",
                               Num(a.SlotCarNumber[seat]), Num(b.SlotCarNumber[seat]), label});
            }
            if (a.SlotFlag[seat] != b.SlotFlag[seat]) {
                const msg::Text label(VYR_TR_NOOP("Messages", "Select driver, %1"), {msg::Nested(SeatName(seat))});
                out.push_back({g::Names, label.English(), "SlotFlag[" + Num(seat) + "]", OnOff(a.SlotFlag[seat]),
                               OnOff(b.SlotFlag[seat]), label});
            }
            break;
        }
        case FieldKind::Byte:
        case FieldKind::Word: {
            const std::uint32_t va = ElementValue(a, row, k);
            const std::uint32_t vb = ElementValue(b, row, k);
            if (va != vb) {
                Place place = PlaceOf(row, k);
                out.push_back({place.group, place.label.English(), ElementName(row, k), ValueText(row, k, va),
                               ValueText(row, k, vb), place.label});
            }
            break;
        }
        case FieldKind::Text:
        case FieldKind::ShortText: {
            const auto ba = ElementBytes(a, row, k);
            const auto bb = ElementBytes(b, row, k);
            if (!std::equal(ba.begin(), ba.end(), bb.begin(), bb.end())) {
                Place place = PlaceOf(row, k);
                FieldDifference d{place.group, place.label.English(), ElementName(row, k), {}, {}, place.label};
                TextTexts(row, ba, bb, d.before, d.after);
                out.push_back(std::move(d));
            }
            break;
        }
        case FieldKind::Image:
        case FieldKind::Reserved:
        case FieldKind::Checksum: break;  // by the image's rows and by the bytes pass
        }
    }
}

// What a copy row of the image repeats, for its label.
msg::Text CopyOf(std::size_t imageOffset)
{
    for (const auto& row : StateImageFields)
        if (row.copy && imageOffset >= row.offset && imageOffset < row.End())
            return OptionName(row.first);
    return {};
}

// A byte no field gives back, or a copy that disagrees with its field.
FieldDifference ByteDifference(std::size_t o, std::uint8_t va, std::uint8_t vb)
{
    const std::size_t image = RowOfKind(EditorFileFields, FieldKind::Image).offset;
    const std::size_t imageEnd = RowOfKind(EditorFileFields, FieldKind::Image).End();
    if (o >= image && o < imageEnd) {
        const std::size_t at = o - image;
        const auto byte = msg::Number(static_cast<long long>(at));
        msg::Text label(VYR_TR_NOOP("Messages", "Saved-state byte %1"), {byte});
        const FieldRow& checksum = RowOfKind(StateImageFields, FieldKind::Checksum);
        if (at >= checksum.offset && at < checksum.End())
            label = msg::Text(VYR_TR_NOOP("Messages", "Saved-state checksum byte %1"), {byte});
        else if (EditorFileByteRole(o) == ByteRole::Copy)
            label = msg::Text(VYR_TR_NOOP("Messages", "Saved-state byte %1 (second copy of %2)"),
                              {byte, msg::Nested(CopyOf(at))});
        return {g::OtherBytes, label.English(), "StateImage[" + Num(static_cast<long long>(at)) + "]",
                Hex(va),       Hex(vb),         label};
    }
    const msg::Text label(VYR_TR_NOOP("Messages", "Reserved byte %1"), {msg::Number(static_cast<long long>(o))});
    return {g::OtherBytes, label.English(), "Reserved[" + Num(static_cast<long long>(o)) + "]",
            Hex(va),       Hex(vb),         label};
}

}  // namespace

std::vector<FieldDifference> CompareSets(const EditorFileBytes& a, const EditorFileBytes& b)
{
    EditSet setA, setB;
    DecodeEditorFile(a, setA);
    DecodeEditorFile(b, setB);

    std::vector<FieldDifference> out;
    for (const auto& row : EditorFileFields) {
        if (row.kind == FieldKind::Image) {
            for (const auto& imageRow : StateImageFields)
                if (!imageRow.copy)
                    CompareRow(imageRow, setA, setB, out);
            continue;
        }
        CompareRow(row, setA, setB, out);
    }

    // A copy byte counts only where it disagrees with what its field would
    // write: when both agree, the field's own difference says it all.
    const StateImageBytes packedA = PackedStateImage(setA);
    const StateImageBytes packedB = PackedStateImage(setB);
    const std::size_t image = RowOfKind(EditorFileFields, FieldKind::Image).offset;
    for (std::size_t o = 0; o < EditorChecksumOffset; ++o) {
        if (a[o] == b[o])
            continue;
        const ByteRole role = EditorFileByteRole(o);
        if (role == ByteRole::Copy && a[o] == packedA[o - image] && b[o] == packedB[o - image])
            continue;
        if (role == ByteRole::Free || role == ByteRole::Copy)
            out.push_back(ByteDifference(o, a[o], b[o]));
    }
    return out;
}

std::vector<FieldDifference> CompareSets(const EditSet& a, const EditSet& b)
{
    return CompareSets(EncodeEditorFile(a), EncodeEditorFile(b));
}

std::string DescribeDifference(const FieldDifference& difference)
{
    // An empty text shows as an empty box in the editor; in a line it needs a word.
    const auto shown = [](const std::string& value) { return value.empty() ? std::string(msg::EmptyValue) : value; };
    return difference.label + ": " + shown(difference.before) + " \u2192 " + shown(difference.after);
}

}  // namespace vyr
