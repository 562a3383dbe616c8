// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/sections/options_section.h"

#include <algorithm>

#include "model/text/errors.h"
#include "model/text/messages.h"

namespace vyr {

namespace options {

using enum Encoding;

// Describes each standard option as a table row and uses that table to translate, check and store
// the option bytes. FromSet copies the bytes into a section of ints; Shown and Text turn them into
// what a control displays, and Take and TakeText turn a control's state back into bytes. None of
// these four reports a bad value: that is left to Check, which Store runs before it writes
// anything. Since the row's encoding picks the branch in Shown, Take and Check, a new encoding
// needs a case in all three. The titles here are indexed by OptionGroup::tab.
const char* const TabTitles[TabCount] = {VYR_TR_WORD("Options", "Driving"), VYR_TR_WORD("Options", "Advanced, Music"),
                                         VYR_TR_WORD("Options", "Link, Printer, Failures")};

// The table is built on the first call and then shared, so the returned reference stays valid for
// later callers. Text runs must not overlap other rows: the dial number takes bytes 51 to 90 (51 +
// 40 - 1), and the init string starts right after it at 91 and ends at 131. The order of the items
// is part of the stored format, because an item's position decides the byte written; reordering a
// list changes what existing bytes mean.
const std::vector<OptionRow>& OptionRows()
{
    // Captions, units and the game's option words are marked for translation
    // in the context "Options" (shown by Word()); the track names are the game's.
    // clang-format off
    static const std::vector<OptionRow> rows = {
        // Driving
        {.group = &groups::Quickrace, .control = "TrackCB", .edit = nullptr, .label = VYR_TR_WORD("Options", "Track"), .unit = "",
         .byte = 2, .encoding = Index,
         .items = {"Brasil", "Pacific", "San Marino", "Monte Carlo", "Spain", "Canada", "France", "Great Britain",
                   "Germany", "Hungary", "Belguim", "Italy", "Portugal", "Europe", "Japan", "Australia"}},
        {.group = &groups::Quickrace, .control = "ScrollBar7", .edit = "Edit7", .label = VYR_TR_WORD("Options", "Grid position"),
         .unit = "", .byte = 1, .encoding = Position, .minimum = 1, .maximum = 26, .pageStep = 10, .maxLength = 2},
        {.group = &groups::Quickrace, .control = "ScrollBar8", .edit = "Edit8", .label = VYR_TR_WORD("Options", "Length"), .unit = VYR_TR_WORD("Options", "%"),
         .byte = 5, .encoding = Position, .minimum = 1, .maximum = 100, .pageStep = 10, .maxLength = 3},
        {.group = &groups::Race, .control = "ScrollBar10", .edit = "Edit10", .label = VYR_TR_WORD("Options", "Practice"), .unit = VYR_TR_WORD("Options", "min."),
         .byte = 16, .encoding = Position, .minimum = 1, .maximum = 90, .pageStep = 10, .maxLength = 2},
        {.group = &groups::Race, .control = "ScrollBar11", .edit = "Edit11", .label = VYR_TR_WORD("Options", "Qualifying"),
         .unit = VYR_TR_WORD("Options", "min."), .byte = 14, .encoding = Position, .minimum = 1, .maximum = 60, .pageStep = 10,
         .maxLength = 2},
        {.group = &groups::Race, .control = "ScrollBar12", .edit = "Edit12", .label = VYR_TR_WORD("Options", "Race "), .unit = VYR_TR_WORD("Options", "%"),
         .byte = 12, .encoding = Position, .minimum = 1, .maximum = 100, .pageStep = 10, .maxLength = 3},
        {.group = &groups::PitstopStrategy, .control = "PitstopCB", .edit = nullptr, .label = "", .unit = "",
         .byte = 22, .encoding = ZeroFF, .items = {VYR_TR_WORD("Options", "Use car setup"), VYR_TR_WORD("Options", "Automatic")}},
        {.group = &groups::PitstopStrategy, .control = "PistaopAtStartCB", .edit = nullptr,
         .label = VYR_TR_WORD("Options", "Decide pitstop strategy at race start"), .unit = "", .byte = 23, .encoding = Check},
        {.group = &groups::GeneralOptions, .control = "ScrollBar6", .edit = "Edit2",
         .label = VYR_TR_WORD("Options", "Number of turns in Multiplayer Mode"), .unit = "", .byte = 6, .encoding = Position,
         .minimum = 1, .maximum = 50, .pageStep = 10, .maxLength = 2},
        {.group = &groups::GeneralOptions, .control = "ComboBox9", .edit = nullptr,
         .label = VYR_TR_WORD("Options", "Opposition standard"), .unit = "", .byte = 8, .encoding = Index,
         .items = {VYR_TR_WORD("Options", "Rookie"), VYR_TR_WORD("Options", "Amateur"), VYR_TR_WORD("Options", "Semi Pro"), VYR_TR_WORD("Options", "Pro"), VYR_TR_WORD("Options", "Ace")}},
        {.group = &groups::GeneralOptions, .control = "ComboBox10", .edit = nullptr,
         .label = VYR_TR_WORD("Options", "Opposition spread"), .unit = "", .byte = 10, .encoding = Index,
         .items = {VYR_TR_WORD("Options", "All the same"), VYR_TR_WORD("Options", "1994 levels"), VYR_TR_WORD("Options", "Random")}},
        {.group = &groups::GeneralOptions, .control = "ComboBox11", .edit = nullptr,
         .label = VYR_TR_WORD("Options", "Player cars only\n(when more than one player)"), .unit = "", .byte = 20, .encoding = ZeroFF,
         .items = {VYR_TR_WORD("Options", "No"), VYR_TR_WORD("Options", "Yes")}},

        // Advanced, Music
        {.group = &groups::Advanced, .control = "ShowDistCB", .edit = nullptr, .label = VYR_TR_WORD("Options", "Show distance in"),
         .unit = "", .byte = 32, .encoding = FFZero, .items = {VYR_TR_WORD("Options", "Kilometers"), VYR_TR_WORD("Options", "Miles")}},
        {.group = &groups::Advanced, .control = "DateFormatCB", .edit = nullptr, .label = VYR_TR_WORD("Options", "Date format"),
         .unit = "", .byte = 35, .encoding = Index,
         .items = {VYR_TR_WORD("Options", "October 10th 1996"), VYR_TR_WORD("Options", "10th October 1996"), VYR_TR_WORD("Options", "1996 October 10th")}},
        {.group = &groups::Advanced, .control = "SwapCB", .edit = nullptr, .label = VYR_TR_WORD("Options", "Use hard disk swap file"),
         .unit = "", .byte = 36, .encoding = ZeroFF, .items = {VYR_TR_WORD("Options", "No"), VYR_TR_WORD("Options", "Yes")}},
        {.group = &groups::Advanced, .control = "BiosCB", .edit = nullptr, .label = VYR_TR_WORD("Options", "Use BIOS for palette"),
         .unit = "", .byte = 30, .encoding = ZeroFF, .items = {VYR_TR_WORD("Options", "No"), VYR_TR_WORD("Options", "Yes")}},
        {.group = &groups::Advanced, .control = "MouseCB", .edit = nullptr, .label = VYR_TR_WORD("Options", "Mouse speed in menus"),
         .unit = "", .byte = 27, .encoding = Index, .items = {VYR_TR_WORD("Options", "High"), VYR_TR_WORD("Options", "Medium"), VYR_TR_WORD("Options", "Low")}},
        {.group = &groups::Advanced, .control = "JoyCB", .edit = nullptr,
         .label = VYR_TR_WORD("Options", "Disable  joystick control in menus"), .unit = "", .byte = 37, .encoding = ZeroFF,
         .items = {VYR_TR_WORD("Options", "No"), VYR_TR_WORD("Options", "Yes")}},
        {.group = &groups::Advanced, .control = "MenuDelaySB", .edit = "MenuDelayEB", .label = VYR_TR_WORD("Options", "Menu delay time"),
         .unit = VYR_TR_WORD("Options", "1/10 sec."), .byte = 25, .encoding = Position, .minimum = 0, .maximum = 20, .pageStep = 5,
         .maxLength = 2},
        {.group = &groups::Advanced, .control = "FadeSpeedSB", .edit = "FadeSpeedEB",
         .label = VYR_TR_WORD("Options", "Fade speed (1 slowest ... 255 fastest)"), .unit = "", .byte = 31, .encoding = Fade,
         .minimum = 1, .maximum = 255, .pageStep = 10, .maxLength = 3},
        {.group = &groups::Music, .control = "Music1SB", .edit = "Music1EB", .label = VYR_TR_WORD("Options", "Music volume"), .unit = "",
         .byte = 39, .encoding = Position, .minimum = 0, .maximum = 100, .pageStep = 10, .maxLength = 3},
        {.group = &groups::Music, .control = "ScrollBar1", .edit = "Edit3", .label = VYR_TR_WORD("Options", "Background music"),
         .unit = "", .byte = 40, .encoding = Position, .minimum = 0, .maximum = 100, .pageStep = 10,
         .maxLength = 3},
        {.group = &groups::Music, .control = "ScrollBar2", .edit = "Edit4", .label = VYR_TR_WORD("Options", "Car engine volume"),
         .unit = "", .byte = 41, .encoding = Position, .minimum = 0, .maximum = 100, .pageStep = 10,
         .maxLength = 3},
        {.group = &groups::Music, .control = "ScrollBar3", .edit = "Edit5", .label = VYR_TR_WORD("Options", "Car skid volume"),
         .unit = "", .byte = 42, .encoding = Position, .minimum = 0, .maximum = 100, .pageStep = 10,
         .maxLength = 3},
        {.group = &groups::Music, .control = "ScrollBar4", .edit = "Edit6", .label = VYR_TR_WORD("Options", "Sound effect volume"),
         .unit = "", .byte = 43, .encoding = Position, .minimum = 0, .maximum = 100, .pageStep = 10,
         .maxLength = 3},

        // Link, Printer, Failures
        {.group = &groups::Link, .control = "CommPortCB", .edit = nullptr, .label = VYR_TR_WORD("Options", "Comm port"), .unit = "",
         .byte = 45, .encoding = Index, .items = {VYR_TR_WORD("Options", "Port 1"), VYR_TR_WORD("Options", "Port 2"), VYR_TR_WORD("Options", "Port 3"), VYR_TR_WORD("Options", "Port 4")}},
        {.group = &groups::Link, .control = "ComboBox1", .edit = nullptr, .label = VYR_TR_WORD("Options", "Baud rate"), .unit = "",
         .byte = 46, .encoding = Index, .items = {"2400", "4800", "9600", "19200", "38400", "57600"}},
        {.group = &groups::Link, .control = "ComboBox2", .edit = nullptr, .label = VYR_TR_WORD("Options", "Link type"), .unit = "",
         .byte = 47, .encoding = ZeroFF, .items = {VYR_TR_WORD("Options", "Modem"), VYR_TR_WORD("Options", "Direct")}},
        {.group = &groups::Link, .control = "ComboBox3", .edit = nullptr, .label = VYR_TR_WORD("Options", "Modem Link"), .unit = "",
         .byte = 48, .encoding = ZeroFF, .items = {VYR_TR_WORD("Options", "Wait for call"), VYR_TR_WORD("Options", "Dial")}},
        {.group = &groups::Link, .control = "ComboBox4", .edit = nullptr, .label = VYR_TR_WORD("Options", "Dial using"), .unit = "",
         .byte = 49, .encoding = ZeroFF, .items = {VYR_TR_WORD("Options", "Tone"), VYR_TR_WORD("Options", "Pulse")}},
        {.group = &groups::Link, .control = "ComboBox5", .edit = nullptr, .label = VYR_TR_WORD("Options", "Direct link"), .unit = "",
         .byte = 50, .encoding = ZeroFF, .items = {VYR_TR_WORD("Options", "Lead"), VYR_TR_WORD("Options", "Follow")}},
        {.group = &groups::Link, .control = "DialEB", .edit = nullptr, .label = VYR_TR_WORD("Options", "Dail number"), .unit = "",
         .byte = 51, .encoding = Text, .maxLength = 39, .runLength = 40},
        {.group = &groups::Link, .control = "InitEB", .edit = nullptr, .label = VYR_TR_WORD("Options", "Init string"), .unit = "",
         .byte = 91, .encoding = Text, .maxLength = 40, .runLength = 41},
        {.group = &groups::Printer, .control = "Printer1CB", .edit = nullptr, .label = VYR_TR_WORD("Options", "Printer type"),
         .unit = "", .byte = 133, .encoding = Index, .items = {VYR_TR_WORD("Options", "Other"), "IBM"}},
        {.group = &groups::Printer, .control = "Printer2CB", .edit = nullptr, .label = VYR_TR_WORD("Options", "Printer port"),
         .unit = "", .byte = 135, .encoding = Index, .items = {"LPT1", "LPT2", "LPT3", VYR_TR_WORD("Options", "File")}},
        {.group = &groups::Printer, .control = "Printer3CB", .edit = nullptr, .label = VYR_TR_WORD("Options", "Send at end of line"),
         .unit = "", .byte = 134, .encoding = ZeroFF, .items = {"CR+LF", "LF"}},
        {.group = &groups::Printer, .control = "Printer4CB", .edit = nullptr,
         .label = VYR_TR_WORD("Options", "Send form feed after print"), .unit = "", .byte = 136, .encoding = ZeroFF,
         .items = {VYR_TR_WORD("Options", "No"), VYR_TR_WORD("Options", "Yes")}},
        // Boxes CheckBox1..CheckBox8 for bits 0..7.
        {.group = &groups::CarRealism, .control = "CheckBox", .edit = nullptr, .label = "", .unit = "",
         .byte = 24, .encoding = Bits,
         .items = {VYR_TR_WORD("Options", "Suspension Failure"), VYR_TR_WORD("Options", "Loose Wheel"), VYR_TR_WORD("Options", "Puncture"), VYR_TR_WORD("Options", "Engine Failure"), VYR_TR_WORD("Options", "Transmission Failure"),
                   VYR_TR_WORD("Options", "Oil or Water Leaks"), VYR_TR_WORD("Options", "Throttle or Brake Problems"), VYR_TR_WORD("Options", "Electrical Problems")}},
    };
    // clang-format on
    return rows;
}

std::string CaptionOf(const OptionRow& row)
{
    // Tests the first character, not the pointer, so a row without a caption needs an empty string
    // as its label; a null label would be dereferenced.
    return OneLine(*row.label ? row.label : row.group->caption);
}

std::string OneLine(std::string_view text)
{
    std::string caption;
    for (const char c : text) {
        // A blank is added only after a character that is not itself a blank, which drops leading
        // blanks and shrinks runs. "Disable  joystick" with two blanks comes out with one, and the
        // line break in "Player cars only\n(when" becomes a blank. Other white space, such as a
        // tab, is copied as it is.
        const bool space = c == ' ' || c == '\n';
        if (!space)
            caption += c;
        else if (!caption.empty() && caption.back() != ' ')
            caption += ' ';
    }
    // Runs have already been shrunk, so at most one blank can be left at the end; "Race " becomes
    // "Race".
    if (!caption.empty() && caption.back() == ' ')
        caption.pop_back();
    return caption;
}

}  // namespace options

using options::OptionRow;
using Encoding = options::Encoding;

namespace {

int ItemCount(const OptionRow& row)
{
    // The cast keeps comparisons with option values signed, so the -1 of an empty selection stays
    // below 0 instead of turning into a huge unsigned number.
    return static_cast<int>(row.items.size());
}

// The first byte after a text row's characters: where its NUL must lie at the latest.
int TextEnd(const OptionRow& row)
{
    // One byte of the run is reserved for the NUL, whatever the edit accepts. For the dial number
    // this is 51 + min(39, 40 - 1) = 90, the last byte of its run.
    return row.byte + std::min(row.maxLength, row.runLength - 1);
}

// The fade position that is stored as byte 0. Shown, Take and Check all use this constant, so the
// swap in one direction stays the reverse of the other.
constexpr int FadeKeptAsZero = 255;

Finding FindingOf(const OptionRow& row, const std::string& value, const std::string& rule)
{
    // The caption is put on one line first, so a label with a line break does not split the
    // message.
    return {"Standard options, " + options::CaptionOf(row), value, rule};
}

std::string RangeRule(int low, int high)
{
    return "must be " + std::to_string(low) + "-" + std::to_string(high);
}

}  // namespace

OptionsSection OptionsSection::FromSet(const EditSet& set)
{
    OptionsSection section;
    // Copies every entry, also those no row describes, and checks nothing: a damaged value is
    // carried along until Check sees it. The section holds ints because a list without a selection
    // needs -1, which a stored byte cannot express.
    for (int e = OptionBytes::Low; e <= OptionBytes::High; ++e)
        section.Bytes[e] = set.GameOptions[e];
    return section;
}

int OptionsSection::Shown(const OptionRow& row) const
{
    const int byte = Bytes[row.byte];
    switch (row.encoding) {
    // A byte past the end of the list gives no selection rather than a wrong item: the baud rate
    // list has six items, so 5 shows "57600" and 6 shows -1.
    case Encoding::Index: return byte >= 0 && byte < ItemCount(row) ? byte : -1;
    // Only 0 and 255 stand for an item. Any other byte gives -1, which Take recognises and leaves
    // alone, so showing such a list and taking it back does not alter the byte.
    case Encoding::ZeroFF: return byte == 0 ? 0 : byte == 255 ? 1 : -1;
    case Encoding::FFZero: return byte == 255 ? 0 : byte == 0 ? 1 : -1;
    // Unlike the two-item lists, a check box has no state for an odd byte. A byte of 7 shows as
    // unchecked, and taking that back through Take turns it into 0.
    case Encoding::Check: return byte == 255 ? 1 : 0;
    case Encoding::Position: return byte;
    // Bytes 0 and 255 both show as 255. Taking 255 back stores 0, so a loaded 255 does not survive
    // the round trip.
    case Encoding::Fade: return byte == 0 ? FadeKeptAsZero : byte;
    case Encoding::Bits: return byte;
    case Encoding::Text: break;
    }
    // Text rows end up here: their content comes from Text, and the 0 carries no meaning.
    return 0;
}

std::string OptionsSection::Text(const OptionRow& row) const
{
    std::string text;
    // Both limits apply, so reading stops at the edit's length or at the end of the run, whichever
    // comes first, even when no NUL turns up.
    for (int k = 0; k < row.maxLength && k < row.runLength; ++k) {
        const int b = Bytes[row.byte + k];
        if (b == 0)
            break;
        text += static_cast<char>(static_cast<std::uint8_t>(b));
    }
    return text;
}

void OptionsSection::Take(const OptionRow& row, int shown)
{
    // Bound by reference, so each case writes straight into the section. Only the row's first byte
    // is touched, which is why text needs TakeText.
    int& byte = Bytes[row.byte];
    switch (row.encoding) {
    case Encoding::Index:
    case Encoding::Position:
    // These are written unchecked. The -1 of an empty index list is stored on purpose, so that
    // Check can refuse it later.
    case Encoding::Bits: byte = shown; break;
    case Encoding::ZeroFF:
        // Anything else, above all the -1 that Shown gives for an unknown byte, leaves the entry
        // alone. A stored 7 shows as -1 and is still 7 afterwards.
        if (shown == 0 || shown == 1)
            byte = shown == 0 ? 0 : 255;
        break;
    case Encoding::FFZero:
        // The same guard as for ZeroFF with the two values exchanged: item 0 writes 255 and item 1
        // writes 0.
        if (shown == 0 || shown == 1)
            byte = shown == 0 ? 255 : 0;
        break;
    case Encoding::Check: byte = shown ? 255 : 0; break;
    case Encoding::Fade: byte = shown == FadeKeptAsZero ? 0 : shown; break;
    case Encoding::Text: break;
    }
}

void OptionsSection::TakeText(const OptionRow& row, const std::string& text)
{
    // Leaves room for the NUL inside the run. A dial number of 45 characters is cut to n = min(45,
    // 90 - 51) = 39, so its characters fill 51 to 89 and the NUL goes to 90, clear of the init
    // string at 91.
    const int n = std::min(static_cast<int>(text.size()), TextEnd(row) - row.byte);
    // The cast through uint8_t keeps characters above 127 positive; where char is signed they
    // would otherwise enter the int table as negative values.
    for (int k = 0; k < n; ++k)
        Bytes[row.byte + k] = static_cast<std::uint8_t>(text[static_cast<std::size_t>(k)]);
    // An empty text still writes its NUL at the first byte, which is enough to make Text return an
    // empty string, although older characters may follow it.
    Bytes[row.byte + n] = 0;
}

CheckOutcome OptionsSection::Check() const
{
    CheckOutcome outcome;
    for (const OptionRow& row : options::OptionRows()) {
        const int byte = Bytes[row.byte];
        const std::string value = std::to_string(byte);
        switch (row.encoding) {
        case Encoding::Index:
            // A negative entry means that nothing is selected, so it gets its own wording instead
            // of a range that would show -1 as a value.
            if (byte < 0)
                outcome.Refuse(msg::RangeCheck, FindingOf(row, "no selection", "must pick an item"));
            else if (byte >= ItemCount(row))
                outcome.Refuse(msg::RangeCheck, FindingOf(row, value, RangeRule(0, ItemCount(row) - 1)));
            break;
        case Encoding::Check:
            // Refused quietly because a check box can still display such a byte, as unchecked. The
            // byte passes once Take has rewritten it as 0 or 255.
            if (byte != 0 && byte != 255)
                outcome.RefuseQuietly(FindingOf(row, value, "must be 0 or 255"));
            break;
        case Encoding::Position:
            if (byte < row.minimum || byte > row.maximum)
                outcome.RefuseQuietly(FindingOf(row, value, RangeRule(row.minimum, row.maximum)));
            break;
        case Encoding::Fade:
            // 255 itself is out of range here, because Take turns that position into 0. It can
            // only come from a loaded set whose fade row has not been through Take, and the added
            // remark explains the limit of 254.
            if (byte < 0 || byte >= FadeKeptAsZero)
                outcome.RefuseQuietly(
                    FindingOf(row, value, RangeRule(0, FadeKeptAsZero - 1) + " (255 is stored as 0)"));
            break;
        case Encoding::Text: {
            // Collects the whole run, including the NUL and whatever follows it, rather than
            // calling Text, which cuts at the limit and would hide a run that does not end in
            // time.
            std::string run;
            for (int e = row.byte; e < row.byte + row.runLength; ++e)
                run += static_cast<char>(static_cast<std::uint8_t>(Bytes[e]));
            // The number of characters allowed before the NUL: 90 - 51 = 39 for the dial number,
            // and 131 - 91 = 40 for the init string.
            const auto limit = static_cast<std::size_t>(TextEnd(row) - row.byte);
            if (auto finding = UnendedText(FindingOf(row, {}, {}).field, run, limit))
                outcome.RefuseQuietly(std::move(*finding));
            break;
        }
        case Encoding::ZeroFF:
        case Encoding::FFZero:
        case Encoding::Bits:
            // An odd byte such as 7 passes, since a two-item list keeps it and the boxes can show
            // any mask. Only values that do not fit a byte are refused; the cast in Store would
            // otherwise wrap them, 256 becoming 0.
            if (byte < 0 || byte > 255)
                outcome.Refuse(msg::RangeCheck, FindingOf(row, value, RangeRule(0, 255)));
            break;
        }
    }
    return outcome;
}

void OptionsSection::Store(EditSet& set) const
{
    // Comes before the first write, so a refused section leaves the set exactly as it was. Quiet
    // refusals count as well here, in contrast to NamesSection::Store.
    RequireStorable(Check(), QuietRefusals::Refused);
    for (const OptionRow& row : options::OptionRows()) {
        // A text row covers its whole run, so the bytes behind the NUL are written too: 51 to 90
        // for the dial number. For any other row the first and last byte are the same.
        const int last = row.encoding == Encoding::Text ? row.byte + row.runLength - 1 : row.byte;
        // Goes by the rows and not by the full range of Bytes, so entries without a row, for
        // example 3, 4 and 7, keep what the set holds even if the section's copy is different.
        for (int e = row.byte; e <= last; ++e)
            set.GameOptions[e] = static_cast<std::uint8_t>(Bytes[e]);
    }
    // Set without comparing old and new bytes, so storing unchanged options also marks the set as
    // unsaved.
    set.Saved = false;
}

}  // namespace vyr
