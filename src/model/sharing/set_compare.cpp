// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/sharing/set_compare.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "model/text/labels.h"
#include "model/text/messages.h"
#include "model/layout/state_image.h"
#include "model/files/path_text.h"
#include "model/text/text_codec.h"

namespace vyr {

namespace {

namespace g = compare_group;

// The wide parameter takes ints, bytes and unsigned 32-bit values alike, and a byte prints as a
// number, not as a character.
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

// Two lower-case digits per byte with no separator, so 0A FF becomes 0aff; an empty run gives an
// empty string.
std::string HexRun(std::span<const std::uint8_t> bytes)
{
    std::string hex;
    for (const std::uint8_t b : bytes) {
        // Two digits and the terminating zero that snprintf adds.
        char pair[3];
        std::snprintf(pair, sizeof pair, "%02x", b);
        hex += pair;
    }
    return hex;
}

// Names and texts are Latin-1, paths UTF-8 where they are: the rules of text_codec.
std::string AsText(std::span<const std::uint8_t> bytes)
{
    // Copies every byte, zeros included, and converts nothing; the caller cuts the text first and
    // picks the character set afterwards.
    return std::string(bytes.begin(), bytes.end());
}

std::string Team(int t)
{
    return "team " + Num(t);
}

// Seats 2t - 1 and 2t are the 1st and 2nd driver of team t, as the names dialog shows them.
std::string SeatName(int seat)
{
    if (seat > 2 * TeamCount)
        return "seat " + Num(seat);
    // Rounding up pairs the seats: 5 and 6 both give team 3, the odd one as 1st driver and the
    // even one as 2nd. Seats beyond two per team were handled above, since they belong to no team.
    return Team((seat + 1) / 2) + " " + (seat % 2 == 1 ? "1st" : "2nd") + " driver";
}

std::string OnOff(std::uint32_t value)
{
    // A value other than 0 or 1 stays a number, so a change from 1 to 2 reads as on and 2 rather
    // than as the same word twice.
    return value == 0 ? "off" : value == 1 ? "on" : Num(value);
}

// The entry is the index within the options field, stored explicitly because the labelled entries
// have gaps between them.
struct OptionLabel {
    int entry;
    const char* label;
};

// The standard options as the options dialog labels them.
constexpr OptionLabel OptionLabels[] = {
    {1, "Quickrace grid position"},
    {2, "Quickrace track"},
    {5, "Quickrace length"},
    {6, "Number of turns in Multiplayer Mode"},
    {8, "Opposition standard"},
    {10, "Opposition spread"},
    {12, "Race length"},
    {14, "Qualifying length"},
    {16, "Practice length"},
    // The game reads "Show distance in" from two bytes of the saved state,
    // which entries 18 and 19 read too; the window shows them as that option.
    {18, "Show distance in, 1st byte"},
    {19, "Show distance in, 2nd byte"},
    {20, "Player cars only"},
    {22, "Pitstop strategy"},
    {23, "Decide pitstop strategy at race start"},
    {24, "Car realism failures"},
    {25, "Menu delay time"},
    {27, "Mouse speed in menus"},
    {30, "Use BIOS for palette"},
    {31, "Fade speed"},
    {32, "Show distance in"},
    {35, "Date format"},
    {36, "Use hard disk swap file"},
    {37, "Disable joystick control in menus"},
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
    {51, "Dial number"},
    {91, "Init string"},
    {133, "Printer type"},
    {134, "Send at end of line"},
    {135, "Printer port"},
    {136, "Send form feed after print"},
};

std::string OptionName(int entry)
{
    const auto* found = std::find_if(std::begin(OptionLabels), std::end(OptionLabels),
                                     [entry](const OptionLabel& o) { return o.entry == entry; });
    if (found != std::end(OptionLabels))
        return found->label;
    // Entries without a label still need a name, so entry 3 reads as Standard option 3.
    return "Standard option " + Num(entry);
}

// The order matters: PlaceOf picks the part by the remainder of the colour index divided by 3.
constexpr const char* CockpitParts[] = {"Cockpit", "Mirrors", "Front wing"};
// Indexed by the outer index less one. ValueText depends on the same order, treating the first two
// tables as power and the third as car failure.
constexpr const char* PerfTables[] = {"Power in practices and race", "Power in qualifying", "Car failure"};
constexpr const char* DamageNames[] = {"Hiting wall", "Hiting car", "Car damage value 3"};

// Where a numeric or text element belongs and what a player calls it.
struct Place {
    const char* group;
    // Kept as a message, not a finished string, because CompareRow stores both its English text
    // and the message itself in the difference.
    msg::Text label;
};

// Gives the group and label for element k of a row. The label is built from the field's own index,
// which row.Index derives from k, and not from k itself. Fields with no label of their own leave
// the switch and get their machine name under the other bytes.
Place PlaceOf(const FieldRow& row, std::size_t k)
{
    const int i = row.Index(k);
    switch (row.id) {
    case FieldId::CarSeat: return {g::Names, {VYR_TR_NOOP("Messages", "Seat of car %1"), {msg::Number(i)}}};
    case FieldId::DriverName: return {g::Names, {VYR_TR_NOOP("Messages", "Driver %1 name"), {msg::Number(i)}}};
    case FieldId::TeamName: return {g::Names, {VYR_TR_NOOP("Messages", "Team %1 name"), {msg::Number(i)}}};
    case FieldId::EngineName: return {g::Names, {VYR_TR_NOOP("Messages", "Team %1 engine name"), {msg::Number(i)}}};
    case FieldId::GameOptions: return {g::Options, OptionName(i)};
    // Colours run three to a team, counted from 1: index 5 gives 4 % 3 = 1, the mirrors, and 4 / 3
    // + 1 = 2, team 2.
    case FieldId::CockpitColour:
        return {g::Cockpit, std::string(CockpitParts[(i - 1) % 3]) + " colour, " + Team((i - 1) / 3 + 1)};
    case FieldId::SpeedLimit: return {g::SpeedAndDamage, "Pit lane speed limit"};
    case FieldId::NoSpeedLimit: return {g::SpeedAndDamage, "No speed limit"};
    case FieldId::DamageValues: return {g::SpeedAndDamage, DamageNames[i - 1]};
    case FieldId::SaveRecords: return {g::SpeedAndDamage, "Save records when racing less than 100% race length"};
    // Tracks count from 1 but the name array from 0, so index 1 reads its first name.
    case FieldId::RaceLaps:
        return {g::RaceLaps,
                {VYR_TR_NOOP("Messages", "Race laps, %1"), {msg::Name(TrackNames[static_cast<std::size_t>(i - 1)])}}};
    case FieldId::PitOrder: return {g::PitOrder, {VYR_TR_NOOP("Messages", "Pit lane position %1"), {msg::Number(i)}}};
    // The level is the outer index and counts from 1, hence the shift; the aid index already
    // counts from 0 and is used as it is.
    case FieldId::DrivingAids:
        return {g::DrivingAids,
                {VYR_TR_NOOP("Messages", "Driving aids, %1: %2"),
                 {msg::Nested(msg::Word("Driving aids", LevelNames[static_cast<std::size_t>(row.OuterIndex(k) - 1)])),
                  msg::Nested(msg::Word("Driving aids", AidNames[static_cast<std::size_t>(i)]))}}};
    case FieldId::TeamPerf: return {g::Performance, std::string(PerfTables[row.OuterIndex(k) - 1]) + ", " + Team(i)};
    // Each car has two neighbouring values, the odd index for qualifying and the even one for
    // practices and race: 5 and 6 both belong to car 3.
    case FieldId::CarPerfA:
        return {g::Performance, std::string(i % 2 == 0 ? "Grip in practices and race" : "Grip in qualifying") +
                                    ", car " + Num((i + 1) / 2)};
    // Paired by car in the same way, but here the odd index is the value that is shown: 3 is the
    // random grip of car 2, and 4 its second value.
    case FieldId::CarPerfB:
        return {g::Performance, std::string(i % 2 == 1 ? "Random grip" : "Second random value (not shown)") + ", car " +
                                    Num((i + 1) / 2)};
    case FieldId::Description: return {g::Description, "Description"};
    case FieldId::BitmapName: return {g::Bitmaps, "Team " + Num(i) + " bitmap"};
    // Only the first slot has a meaning to the player; the others are listed by number among the
    // other bytes.
    case FieldId::PathSlot:
        if (i == 1)
            return {g::GameFolder, "Game folder"};
        return {g::OtherBytes, "Path slot " + Num(i)};
    case FieldId::SlotBytes:
    case FieldId::StateImage:
    case FieldId::None: break;
    }
    return {g::OtherBytes, ElementName(row, k)};
}

// The label tables cover their fields' bounds.
static_assert(std::size(DamageNames) == field_rows::Damages);
// These checks keep the array lookups in PlaceOf within bounds. If a field gains elements, the
// build stops until its labels are extended too.
static_assert(TrackNames.size() == field_rows::Tracks);
static_assert(LevelNames.size() == field_rows::Levels && AidNames.size() == field_rows::Aids);
static_assert(std::size(PerfTables) == field_rows::PerfTables);
static_assert(std::size(CockpitParts) * TeamCount == field_rows::Colours);

// A number as the editor shows it.
std::string ValueText(const FieldRow& row, std::size_t k, std::uint32_t value)
{
    switch (row.id) {
    // Outer indices 1 and 2 are the two power tables.
    case FieldId::TeamPerf:
        // Power is kept shifted; car failure as it is.
        return row.OuterIndex(k) <= 2 ? Num(ShownPower(static_cast<std::uint16_t>(value))) : Num(value);
    case FieldId::NoSpeedLimit:
    case FieldId::SaveRecords:
    case FieldId::DrivingAids: return OnOff(value);
    case FieldId::SpeedLimit: {
        // The game keeps the limit as mph x 324 + 392 in 16 bits.
        const int mph = static_cast<std::uint16_t>(value - 392) / 324;
        // The mph is not clamped, so a word of 0 reads as 201 mph. The word follows in brackets
        // because different words can share an mph: 716 and 717 both give 1.
        return Num(mph) + " mph (" + Num(value) + ")";
    }
    default: return Num(value);
    }
}

// A text as the editor shows it; when the shown texts agree, the bytes behind them tell the two apart.
void TextTexts(const FieldRow& row, std::span<const std::uint8_t> a, std::span<const std::uint8_t> b,
               std::string& before, std::string& after)
{
    // Cuts a field into the text that is shown and the bytes behind it. A short text starts with
    // its length byte, which belongs to neither part; other texts end at their first zero, which
    // is also left out of both.
    auto split = [&](std::span<const std::uint8_t> bytes, std::span<const std::uint8_t>& text,
                     std::span<const std::uint8_t>& rest) {
        if (row.kind == FieldKind::ShortText) {
            // The stored length byte can claim more than the field holds; limiting it keeps both
            // subspans inside the field.
            const std::size_t length = std::min<std::size_t>(bytes[0], ShortString::MaxLength);
            text = bytes.subspan(1, length);
            rest = bytes.subspan(1 + length);
        } else {
            const auto nul = std::find(bytes.begin(), bytes.end(), 0);
            const auto length = static_cast<std::size_t>(nul - bytes.begin());
            text = bytes.subspan(0, length);
            // Without a zero the text fills the field and length + 1 would point past its end; the
            // minimum turns that into an empty rest.
            rest = bytes.subspan(std::min(bytes.size(), length + 1));
        }
    };
    std::span<const std::uint8_t> textA, restA, textB, restB;
    split(a, textA, restA);
    split(b, textB, restB);
    // Among the text kinds, the short text is the one that holds paths, so the kind also decides
    // which conversion to UTF-8 applies.
    const bool path = row.kind == FieldKind::ShortText;
    before = path ? PathAsUtf8(AsText(textA)) : Latin1AsUtf8(AsText(textA));
    after = path ? PathAsUtf8(AsText(textB)) : Latin1AsUtf8(AsText(textB));
    if (before != after)
        return;
    // Shown texts can agree although the length bytes differ, for instance when both exceed the
    // maximum and are cut to the same length.
    if (path && a[0] != b[0]) {
        before += " (length byte " + Num(a[0]) + ")";
        after += " (length byte " + Num(b[0]) + ")";
        return;
    }
    // Trailing zeros are what an untouched field holds; the rest tells the two apart.
    auto hidden = [](std::span<const std::uint8_t> rest) {
        // Cuts zeros from the end only, so 41 00 42 00 keeps its inner zero and prints as 410042.
        // Two different rests of equal length stay different after this.
        while (!rest.empty() && rest.back() == 0)
            rest = rest.first(rest.size() - 1);
        return rest.empty() ? std::string(" (nothing after it)") : " (bytes after it: " + HexRun(rest) + ")";
    };
    before += hidden(restA);
    after += hidden(restB);
}

// Appends one entry per differing element, or up to two for a slot, in element order. Both sets
// are read through the same row, so the values compared always belong to the same field.
void CompareRow(const FieldRow& row, const EditSet& a, const EditSet& b, std::vector<FieldDifference>& out)
{
    for (std::size_t k = 0; k < row.count; ++k) {
        switch (row.kind) {
        case FieldKind::Slot: {
            // One slot byte, two fields of the names dialog.
            const int seat = row.Index(k);
            // Number and flag are compared separately, so a seat where both changed gives two
            // entries with their own keys.
            if (a.SlotCarNumber[seat] != b.SlotCarNumber[seat])
                out.push_back({g::Names, "Car number, " + SeatName(seat), "SlotCarNumber[" + Num(seat) + "]",
                               Num(a.SlotCarNumber[seat]), Num(b.SlotCarNumber[seat])});
            if (a.SlotFlag[seat] != b.SlotFlag[seat])
                out.push_back({g::Names, "Select driver, " + SeatName(seat), "SlotFlag[" + Num(seat) + "]",
                               OnOff(a.SlotFlag[seat]), OnOff(b.SlotFlag[seat])});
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
            // Compares the whole field, including bytes after the end of the text, which is why
            // TextTexts has to cope with texts that look the same.
            if (!std::equal(ba.begin(), ba.end(), bb.begin(), bb.end())) {
                Place place = PlaceOf(row, k);
                // The two values start empty and are filled in by TextTexts on the next step.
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
std::string CopyOf(std::size_t imageOffset)
{
    // The row's range excludes its End, so neighbouring rows do not both match. The name comes
    // from the first entry of the row, whichever of its bytes was asked for.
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
        // The offset passed in counts from the start of the file, while the image's rows count
        // from the start of the image, so it is shifted before any of them is consulted.
        const std::size_t at = o - image;
        std::string label = "Saved-state byte " + Num(static_cast<long long>(at));
        // The saved state has a checksum row of its own, distinct from the file checksum that
        // CompareSets stops short of. It is tested before the copy role, so its bytes get their
        // own label.
        const FieldRow& checksum = RowOfKind(StateImageFields, FieldKind::Checksum);
        if (at >= checksum.offset && at < checksum.End())
            label = "Saved-state checksum byte " + Num(static_cast<long long>(at));
        else if (EditorFileByteRole(o) == ByteRole::Copy)
            label += " (second copy of " + CopyOf(at) + ")";
        return {g::OtherBytes, label, "StateImage[" + Num(static_cast<long long>(at)) + "]", Hex(va), Hex(vb)};
    }
    // Outside the image, both label and key use the offset within the file, unlike the
    // image-relative number above.
    return {g::OtherBytes, "Reserved byte " + Num(static_cast<long long>(o)),
            "Reserved[" + Num(static_cast<long long>(o)) + "]", Hex(va), Hex(vb)};
}

}  // namespace

// Compares in two passes: first the decoded fields, then the raw bytes that no field accounts for.
// The result therefore lists field differences in table order, followed by byte differences by
// rising offset. Equal inputs give an empty list.
std::vector<FieldDifference> CompareSets(const EditorFileBytes& a, const EditorFileBytes& b)
{
    EditSet setA, setB;
    DecodeEditorFile(a, setA);
    DecodeEditorFile(b, setB);

    std::vector<FieldDifference> out;
    for (const auto& row : EditorFileFields) {
        // The image's rows are walked at the place where the image stands in the file. Copy rows
        // are skipped, as their option is already compared through its main row and would be
        // listed twice.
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
    // Packing the decoded set shows what its fields would write, which serves as the reference for
    // the copy bytes below.
    const StateImageBytes packedB = PackedStateImage(setB);
    const std::size_t image = RowOfKind(EditorFileFields, FieldKind::Image).offset;
    // Ends before the file's checksum, so a difference in the checksum alone is not listed.
    for (std::size_t o = 0; o < EditorChecksumOffset; ++o) {
        if (a[o] == b[o])
            continue;
        const ByteRole role = EditorFileByteRole(o);
        // Both sides must match their own packed image to be skipped. If an option changed from 1
        // to 2 and its copy followed, the field pass has said so; if either copy strayed, the byte
        // is listed. Subtracting the image offset relies on copy bytes lying inside the image.
        if (role == ByteRole::Copy && a[o] == packedA[o - image] && b[o] == packedB[o - image])
            continue;
        // Differing bytes of other roles are passed over here, leaving fields to the first pass.
        if (role == ByteRole::Free || role == ByteRole::Copy)
            out.push_back(ByteDifference(o, a[o], b[o]));
    }
    return out;
}

std::vector<FieldDifference> CompareSets(const EditSet& a, const EditSet& b)
{
    // Goes through the file form so that both overloads share one set of comparison rules, at the
    // cost of encoding and then decoding each set.
    return CompareSets(EncodeEditorFile(a), EncodeEditorFile(b));
}

std::string DescribeDifference(const FieldDifference& difference)
{
    // An empty text shows as an empty box in the editor; in a line it needs a word.
    const auto shown = [](const std::string& value) { return value.empty() ? std::string(msg::EmptyValue) : value; };
    // The word for an empty value is put in only here; the difference itself keeps the empty
    // string for callers that show the values in another way.
    return difference.label + ": " + shown(difference.before) + " \u2192 " + shown(difference.after);
}

}  // namespace vyr
