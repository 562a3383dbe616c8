// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Options": the game's standard options, the bytes GameOptions[1..136].
//
// Every option row of the three pages is one entry of OptionRows(): the
// control, the byte it edits and how the byte is encoded. The dialog builds
// its controls from that table, and the encodings live in ShownOf/StoredOf
// only, so the window and the rules below cannot disagree.

#include <cstdint>
#include <string>
#include <vector>

#include "model/edit_set.h"
#include "widgets/form_dialog.h"

class Prompter;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QScrollBar;
class QTabWidget;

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

struct OptionRow {
    int tab;              // 0 "Driving", 1 "Advanced, Music", 2 "Link, Printer, Failures"
    const char* group;    // caption of the group box holding the row
    const char* control;  // the list, check box or scroll bar; the edit of a text row
    const char* edit;     // the edit paired with a scroll bar, else nullptr
    const char* label;    // caption beside the control, may be empty
    const char* unit;     // text after a paired edit, may be empty
    int byte;             // GameOptions entry; the first one of a text run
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

// The rows in the order the dialog shows them, page by page.
const std::vector<OptionRow>& OptionRows();

// What a control shows for a byte: the item index (-1 for none) of a list,
// 1/0 for a check box, the number of a paired edit, the bit mask of Bits.
int ShownOf(const OptionRow& row, std::uint8_t byte);
// The byte a control stores. `old` is what the byte held before; a two-item
// list without a selection keeps it. An index list without a selection (or
// an index beyond a byte) throws vyr::RangeError.
std::uint8_t StoredOf(const OptionRow& row, int shown, std::uint8_t old);

// A text row shows the characters before the first NUL of its run, at most
// the edit's limit, so a run without a NUL never reads past itself. It stores
// at most the limit and a NUL; the bytes after the NUL stay.
void StoreTextRow(const OptionRow& row, const std::string& text, vyr::EditSet& set);

// The dialog's state as plain values, one per row of OptionRows(): `number`
// as ShownOf gives it (for a paired row the bar's position), `text` for text rows.
struct OptionValue {
    int number = 0;
    std::string text;
};
using OptionsState = std::vector<OptionValue>;

OptionsState OptionsStateOf(const vyr::EditSet& set);
// OK: checks every index list first (RangeError, nothing stored), then stores
// every row and clears Saved, changed or not.
void StoreOptions(const OptionsState& state, vyr::EditSet& set);

}  // namespace options

class TOptionsDlg : public TFormDialog {
    Q_OBJECT

public:
    TOptionsDlg(vyr::EditSet& set, Prompter& prompter, QWidget* parent = nullptr);

    void FormShow() override;
    void OKBtnClick();

private:
    // One set of widgets per row of OptionRows(); unused pointers stay null.
    struct RowWidgets {
        QComboBox* list = nullptr;
        QCheckBox* check = nullptr;
        QScrollBar* bar = nullptr;
        QLineEdit* edit = nullptr;  // paired edit or text edit
        std::vector<QCheckBox*> bits;
    };

    QWidget* BuildGroup(const char* group, int tab, QWidget* parent);
    void Change(int row);  // a paired edit changed: move its bar
    void SBScroll();       // a user scrolled a bar: rewrite every paired edit
    options::OptionsState GatherState() const;

    vyr::EditSet& set_;
    Prompter& prompter_;
    QTabWidget* notebook_ = nullptr;
    std::vector<RowWidgets> rows_;
};
