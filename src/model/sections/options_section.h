// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Standard options: the game's own options, the bytes GameOptions[1..136].
//
// Every option row of the window's three pages is one entry of OptionRows():
// the control, the byte it edits and how the byte is encoded. The window
// builds its controls from that table, and the encodings live in the
// section's Shown/Take only, so the window and the rules cannot disagree.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/layout/edit_set.h"
#include "model/layout/table.h"
#include "model/sections/section.h"
#include "model/text/message.h"

namespace vyr {

namespace options {

// How a control maps to its byte.
enum class Encoding {
    Index,     // byte = 0-based index of the selected item
    ZeroFF,    // first item 0, second item 255; any other byte: no selection, kept by OK
    FFZero,    // first item 255, second item 0; otherwise as ZeroFF
    Check,     // unchecked 0, checked 255; any other byte shows unchecked
    Position,  // byte = scroll bar position
    Fade,      // as Position, but byte 0 shows as 255 and position 255 is stored as 0
    Text,      // NUL-ended characters within a fixed run of bytes
    Bits,      // bit i = check box i + 1
};

// A group box of the window and the page it is on, the one place that says
// so: a row names its group, and is on the group's page.
struct OptionGroup {
    const char* caption;
    int tab;  // 0 "Driving", 1 "Advanced, Music", 2 "Link, Printer, Failures"
};
namespace groups {
inline constexpr OptionGroup Quickrace{VYR_TR_WORD("Options", "Quickrace"), 0};
inline constexpr OptionGroup PitstopStrategy{VYR_TR_WORD("Options", "Pitstop strategy"), 0};
inline constexpr OptionGroup Race{VYR_TR_WORD("Options", "Race"), 0};
inline constexpr OptionGroup GeneralOptions{VYR_TR_WORD("Options", "General options"), 0};
inline constexpr OptionGroup Advanced{VYR_TR_WORD("Options", "Advanced"), 1};
inline constexpr OptionGroup Music{VYR_TR_WORD("Options", "Music"), 1};
inline constexpr OptionGroup Link{VYR_TR_WORD("Options", "Link"), 2};
inline constexpr OptionGroup Printer{VYR_TR_WORD("Options", "Printer"), 2};
inline constexpr OptionGroup CarRealism{VYR_TR_WORD("Options", "Car realism"), 2};
}  // namespace groups

struct OptionRow {
    const OptionGroup* group;  // the group box holding the row
    const char* control;       // the list, check box or scroll bar; the edit of a text row
    const char* edit;          // the edit paired with a scroll bar, else nullptr
    const char* label;         // caption beside the control, may be empty
    const char* unit;          // text after a paired edit, may be empty
    int byte;                  // GameOptions entry; the first one of a text run
    Encoding encoding;
    std::vector<const char*> items = {};  // list items; for Bits the box captions, bit 0 first
    int minimum = 0;                      // scroll bar range and page step
    int maximum = 0;
    int pageStep = 0;
    int maxLength = 0;  // characters the edit accepts
    int runLength = 0;  // bytes of a text run, NUL included
};

inline constexpr int TabCount = 3;
extern const char* const TabTitles[TabCount];

// The rows in the order the window shows them, page by page.
const std::vector<OptionRow>& OptionRows();

// The row's caption on one line ("Player cars only (when more than one
// player)"), or its group's for a row without one ("Pitstop strategy").
std::string CaptionOf(const OptionRow& row);
// A caption put on one line: line breaks and runs of blanks become one blank.
std::string OneLine(std::string_view text);
// A caption, unit, group, page title or list word of the rows, as a message
// to show in the player's language (context "Options").
inline msg::Text Word(const char* text)
{
    return msg::Word("Options", text);
}

}  // namespace options

using OptionBytes = decltype(EditSet::GameOptions);

struct OptionsSection {
    // GameOptions as OK would store them, entry by entry; an index list
    // without a selection holds -1 at its entry.
    Table<int, OptionBytes::Low, OptionBytes::High> Bytes;

    static OptionsSection FromSet(const EditSet& set);

    // What a row's control shows: the item index (-1 for none) of a list,
    // 1/0 for a check box, the number of a paired edit (a fade of 0 shows
    // 255), the bit mask of the failure boxes.
    int Shown(const options::OptionRow& row) const;
    // A text row: the characters before the first NUL of its run, at most the
    // edit's limit, so a run without a NUL never reads past itself.
    std::string Text(const options::OptionRow& row) const;

    // What a row's control holds at OK, as Shown gives it; a two-item list
    // without a selection keeps its byte.
    void Take(const options::OptionRow& row, int shown);
    // At most the edit's limit, then a NUL; the bytes after the NUL stay.
    void TakeText(const options::OptionRow& row, const std::string& text);

    // Every value a control can hold: an index list's item (refused with
    // "Range check error", as OK refuses a list without a selection); a bar's
    // range, a check box's 0 or 255, a fade speed other than 255, a text that
    // ends within its edit's limit (refused quietly: the window takes such a
    // value over in its own form). Two-item lists with another byte are kept
    // by OK and pass.
    CheckOutcome Check() const;
    // Stores the bytes of every row, and no other entry (a byte that two
    // fields share in the image stays as the set has it); clears Saved,
    // changed or not. Values the check refuses, quietly or not, throw
    // RangeError, and nothing is stored.
    void Store(EditSet& set) const;
};

}  // namespace vyr
