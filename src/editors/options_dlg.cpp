// SPDX-License-Identifier: GPL-3.0-or-later
#include "editors/options_dlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QValidator>
#include <QVBoxLayout>
#include <algorithm>
#include <string_view>

#include "model/errors.h"
#include "widgets/command.h"
#include "widgets/dialog_buttons.h"
#include "widgets/prompter.h"
#include "widgets/text.h"

namespace options {

using enum Encoding;

const char* const TabTitles[TabCount] = {"Driving", "Advanced, Music", "Link, Printer, Failures"};

const std::vector<OptionRow>& OptionRows()
{
    // clang-format off
    static const std::vector<OptionRow> rows = {
        // Driving
        {.tab = 0, .group = "Quickrace", .control = "TrackCB", .edit = nullptr, .label = "Track", .unit = "",
         .byte = 2, .encoding = Index,
         .items = {"Brasil", "Pacific", "San Marino", "Monte Carlo", "Spain", "Canada", "France", "Great Britain",
                   "Germany", "Hungary", "Belguim", "Italy", "Portugal", "Europe", "Japan", "Australia"}},
        {.tab = 0, .group = "Quickrace", .control = "ScrollBar7", .edit = "Edit7", .label = "Grid position",
         .unit = "", .byte = 1, .encoding = Position, .minimum = 1, .maximum = 26, .pageStep = 10, .maxLength = 2},
        {.tab = 0, .group = "Quickrace", .control = "ScrollBar8", .edit = "Edit8", .label = "Length", .unit = "%",
         .byte = 5, .encoding = Position, .minimum = 1, .maximum = 100, .pageStep = 10, .maxLength = 3},
        {.tab = 0, .group = "Race", .control = "ScrollBar10", .edit = "Edit10", .label = "Practice", .unit = "min.",
         .byte = 16, .encoding = Position, .minimum = 1, .maximum = 90, .pageStep = 10, .maxLength = 2},
        {.tab = 0, .group = "Race", .control = "ScrollBar11", .edit = "Edit11", .label = "Qualifying",
         .unit = "min.", .byte = 14, .encoding = Position, .minimum = 1, .maximum = 60, .pageStep = 10,
         .maxLength = 2},
        {.tab = 0, .group = "Race", .control = "ScrollBar12", .edit = "Edit12", .label = "Race ", .unit = "%",
         .byte = 12, .encoding = Position, .minimum = 1, .maximum = 100, .pageStep = 10, .maxLength = 3},
        {.tab = 0, .group = "Pitstop strategy", .control = "PitstopCB", .edit = nullptr, .label = "", .unit = "",
         .byte = 22, .encoding = ZeroFF, .items = {"Use car setup", "Automatic"}},
        {.tab = 0, .group = "Pitstop strategy", .control = "PistaopAtStartCB", .edit = nullptr,
         .label = "Decide pitstop strategy at race start", .unit = "", .byte = 23, .encoding = Check},
        {.tab = 0, .group = "General options", .control = "ScrollBar6", .edit = "Edit2",
         .label = "Number of turns in Multiplayer Mode", .unit = "", .byte = 6, .encoding = Position,
         .minimum = 1, .maximum = 50, .pageStep = 10, .maxLength = 2},
        {.tab = 0, .group = "General options", .control = "ComboBox9", .edit = nullptr,
         .label = "Opposition standard", .unit = "", .byte = 8, .encoding = Index,
         .items = {"Rookie", "Amateur", "Semi Pro", "Pro", "Ace"}},
        {.tab = 0, .group = "General options", .control = "ComboBox10", .edit = nullptr,
         .label = "Opposition spread", .unit = "", .byte = 10, .encoding = Index,
         .items = {"All the same", "1994 levels", "Random"}},
        {.tab = 0, .group = "General options", .control = "ComboBox11", .edit = nullptr,
         .label = "Player cars only\n(when more than one player)", .unit = "", .byte = 20, .encoding = ZeroFF,
         .items = {"No", "Yes"}},

        // Advanced, Music
        {.tab = 1, .group = "Advanced", .control = "ShowDistCB", .edit = nullptr, .label = "Show distance in",
         .unit = "", .byte = 32, .encoding = FFZero, .items = {"Kilometers", "Miles"}},
        {.tab = 1, .group = "Advanced", .control = "DateFormatCB", .edit = nullptr, .label = "Date format",
         .unit = "", .byte = 35, .encoding = Index,
         .items = {"October 10th 1996", "10th October 1996", "1996 October 10th"}},
        {.tab = 1, .group = "Advanced", .control = "SwapCB", .edit = nullptr, .label = "Use hard disk swap file",
         .unit = "", .byte = 36, .encoding = ZeroFF, .items = {"No", "Yes"}},
        {.tab = 1, .group = "Advanced", .control = "BiosCB", .edit = nullptr, .label = "Use BIOS for palette",
         .unit = "", .byte = 30, .encoding = ZeroFF, .items = {"No", "Yes"}},
        {.tab = 1, .group = "Advanced", .control = "MouseCB", .edit = nullptr, .label = "Mouse speed in menus",
         .unit = "", .byte = 27, .encoding = Index, .items = {"High", "Medium", "Low"}},
        {.tab = 1, .group = "Advanced", .control = "JoyCB", .edit = nullptr,
         .label = "Disable  joystick control in menus", .unit = "", .byte = 37, .encoding = ZeroFF,
         .items = {"No", "Yes"}},
        {.tab = 1, .group = "Advanced", .control = "MenuDelaySB", .edit = "MenuDelayEB", .label = "Menu delay time",
         .unit = "1/10 sec.", .byte = 25, .encoding = Position, .minimum = 0, .maximum = 20, .pageStep = 5,
         .maxLength = 2},
        {.tab = 1, .group = "Advanced", .control = "FadeSpeedSB", .edit = "FadeSpeedEB",
         .label = "Fade speed (1 slowest ... 255 fastest)", .unit = "", .byte = 31, .encoding = Fade,
         .minimum = 1, .maximum = 255, .pageStep = 10, .maxLength = 3},
        {.tab = 1, .group = "Music", .control = "Music1SB", .edit = "Music1EB", .label = "Music volume", .unit = "",
         .byte = 39, .encoding = Position, .minimum = 0, .maximum = 100, .pageStep = 10, .maxLength = 3},
        {.tab = 1, .group = "Music", .control = "ScrollBar1", .edit = "Edit3", .label = "Background music",
         .unit = "", .byte = 40, .encoding = Position, .minimum = 0, .maximum = 100, .pageStep = 10,
         .maxLength = 3},
        {.tab = 1, .group = "Music", .control = "ScrollBar2", .edit = "Edit4", .label = "Car engine volume",
         .unit = "", .byte = 41, .encoding = Position, .minimum = 0, .maximum = 100, .pageStep = 10,
         .maxLength = 3},
        {.tab = 1, .group = "Music", .control = "ScrollBar3", .edit = "Edit5", .label = "Car skid volume",
         .unit = "", .byte = 42, .encoding = Position, .minimum = 0, .maximum = 100, .pageStep = 10,
         .maxLength = 3},
        {.tab = 1, .group = "Music", .control = "ScrollBar4", .edit = "Edit6", .label = "Sound effect volume",
         .unit = "", .byte = 43, .encoding = Position, .minimum = 0, .maximum = 100, .pageStep = 10,
         .maxLength = 3},

        // Link, Printer, Failures
        {.tab = 2, .group = "Link", .control = "CommPortCB", .edit = nullptr, .label = "Comm port", .unit = "",
         .byte = 45, .encoding = Index, .items = {"Port 1", "Port 2", "Port 3", "Port 4"}},
        {.tab = 2, .group = "Link", .control = "ComboBox1", .edit = nullptr, .label = "Baud rate", .unit = "",
         .byte = 46, .encoding = Index, .items = {"2400", "4800", "9600", "19200", "38400", "57600"}},
        {.tab = 2, .group = "Link", .control = "ComboBox2", .edit = nullptr, .label = "Link type", .unit = "",
         .byte = 47, .encoding = ZeroFF, .items = {"Modem", "Direct"}},
        {.tab = 2, .group = "Link", .control = "ComboBox3", .edit = nullptr, .label = "Modem Link", .unit = "",
         .byte = 48, .encoding = ZeroFF, .items = {"Wait for call", "Dial"}},
        {.tab = 2, .group = "Link", .control = "ComboBox4", .edit = nullptr, .label = "Dial using", .unit = "",
         .byte = 49, .encoding = ZeroFF, .items = {"Tone", "Pulse"}},
        {.tab = 2, .group = "Link", .control = "ComboBox5", .edit = nullptr, .label = "Direct link", .unit = "",
         .byte = 50, .encoding = ZeroFF, .items = {"Lead", "Follow"}},
        {.tab = 2, .group = "Link", .control = "DialEB", .edit = nullptr, .label = "Dail number", .unit = "",
         .byte = 51, .encoding = Text, .maxLength = 39, .runLength = 40},
        {.tab = 2, .group = "Link", .control = "InitEB", .edit = nullptr, .label = "Init string", .unit = "",
         .byte = 91, .encoding = Text, .maxLength = 40, .runLength = 41},
        {.tab = 2, .group = "Printer", .control = "Printer1CB", .edit = nullptr, .label = "Printer type",
         .unit = "", .byte = 133, .encoding = Index, .items = {"Other", "IBM"}},
        {.tab = 2, .group = "Printer", .control = "Printer2CB", .edit = nullptr, .label = "Printer port",
         .unit = "", .byte = 135, .encoding = Index, .items = {"LPT1", "LPT2", "LPT3", "File"}},
        {.tab = 2, .group = "Printer", .control = "Printer3CB", .edit = nullptr, .label = "Send at end of line",
         .unit = "", .byte = 134, .encoding = ZeroFF, .items = {"CR+LF", "LF"}},
        {.tab = 2, .group = "Printer", .control = "Printer4CB", .edit = nullptr,
         .label = "Send form feed after print", .unit = "", .byte = 136, .encoding = ZeroFF,
         .items = {"No", "Yes"}},
        // Boxes CheckBox1..CheckBox8 for bits 0..7.
        {.tab = 2, .group = "Car realism", .control = "CheckBox", .edit = nullptr, .label = "", .unit = "",
         .byte = 24, .encoding = Bits,
         .items = {"Suspension Failure", "Loose Wheel", "Puncture", "Engine Failure", "Transmission Failure",
                   "Oil or Water Leaks", "Throttle or Brake Problems", "Electrical Problems"}},
    };
    // clang-format on
    return rows;
}

namespace {

int ItemCount(const OptionRow& row)
{
    return static_cast<int>(row.items.size());
}

std::uint8_t AsByte(int value)
{
    if (value < 0 || value > 255)
        throw vyr::RangeError();
    return static_cast<std::uint8_t>(value);
}

}  // namespace

int ShownOf(const OptionRow& row, std::uint8_t byte)
{
    switch (row.encoding) {
    case Index: return byte < ItemCount(row) ? byte : -1;
    case ZeroFF: return byte == 0 ? 0 : byte == 255 ? 1 : -1;
    case FFZero: return byte == 255 ? 0 : byte == 0 ? 1 : -1;
    case Check: return byte == 255 ? 1 : 0;
    case Position: return byte;
    case Fade: return byte == 0 ? 255 : byte;
    case Bits: return byte;
    case Text: break;
    }
    return 0;
}

std::uint8_t StoredOf(const OptionRow& row, int shown, std::uint8_t old)
{
    switch (row.encoding) {
    case Index: return AsByte(shown);
    case ZeroFF: return shown == 0 ? 0 : shown == 1 ? 255 : old;
    case FFZero: return shown == 0 ? 255 : shown == 1 ? 0 : old;
    case Check: return shown ? 255 : 0;
    case Position: return AsByte(shown);
    case Fade: return shown == 255 ? 0 : AsByte(shown);
    case Bits: return AsByte(shown);
    case Text: break;
    }
    return old;
}

namespace {

using OptionBytes = decltype(vyr::EditSet::GameOptions);

std::string TextOfRun(const OptionRow& row, const OptionBytes& bytes)
{
    std::string text;
    for (int k = 0; k < row.maxLength && k < row.runLength; ++k) {
        const std::uint8_t b = bytes[row.byte + k];
        if (b == 0)
            break;
        text += static_cast<char>(b);
    }
    return text;
}

void StoreRun(const OptionRow& row, const std::string& text, OptionBytes& bytes)
{
    const int n = std::min({static_cast<int>(text.size()), row.maxLength, row.runLength - 1});
    for (int k = 0; k < n; ++k)
        bytes[row.byte + k] = static_cast<std::uint8_t>(text[static_cast<std::size_t>(k)]);
    bytes[row.byte + n] = 0;
}

}  // namespace

void StoreTextRow(const OptionRow& row, const std::string& text, vyr::EditSet& set)
{
    StoreRun(row, text, set.GameOptions);
}

OptionsState OptionsStateOf(const vyr::EditSet& set)
{
    const auto& rows = OptionRows();
    OptionsState state(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].encoding == Text)
            state[i].text = TextOfRun(rows[i], set.GameOptions);
        else
            state[i].number = ShownOf(rows[i], set.GameOptions[rows[i].byte]);
    }
    return state;
}

void StoreOptions(const OptionsState& state, vyr::EditSet& set)
{
    const auto& rows = OptionRows();
    if (state.size() != rows.size())
        throw vyr::RangeError();
    // Everything goes into a copy first: a list without a selection stops OK
    // before a single byte of the set has changed.
    OptionBytes bytes = set.GameOptions;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const OptionRow& row = rows[i];
        if (row.encoding == Text)
            StoreRun(row, state[i].text, bytes);
        else
            bytes[row.byte] = StoredOf(row, state[i].number, bytes[row.byte]);
    }
    set.GameOptions = bytes;
    set.Saved = false;
}

}  // namespace options

namespace {

using options::Encoding;
using options::OptionRow;

// The character limit of a number edit. Unlike QLineEdit's maxLength it
// holds only for typing: a byte of 200 from a damaged file still shows as
// "200" in a two-character edit, with the bar at the end of its range.
class LengthLimit : public QValidator {
public:
    LengthLimit(int maxLength, QObject* parent) : QValidator(parent), maxLength_(maxLength) {}
    State validate(QString& input, int&) const override { return input.size() > maxLength_ ? Invalid : Acceptable; }

private:
    int maxLength_;
};

// Room for `chars` digits and the frame, whatever the font.
int EditWidth(const QLineEdit* edit, int chars)
{
    return edit->fontMetrics().horizontalAdvance(QString(chars + 1, QLatin1Char('0'))) + 14;
}

// A long caption beside a scroll bar takes two lines rather than the bar's room.
void WrapLongLabel(QLabel* label)
{
    constexpr int MaxWidth = 170;
    if (label->fontMetrics().horizontalAdvance(label->text()) > MaxWidth) {
        label->setWordWrap(true);
        label->setFixedWidth(MaxWidth);
    }
}

struct GroupPlace {
    int tab;
    const char* group;
    int row;
    int column;
    int rowSpan;
};

const GroupPlace GroupPlaces[] = {
    // Listed row by row: the order they are built in is the Tab order.
    {0, "Quickrace", 0, 0, 1},   {0, "Pitstop strategy", 0, 1, 1},
    {0, "Race", 1, 0, 1},        {0, "General options", 1, 1, 1},
    {1, "Advanced", 0, 0, 1},    {1, "Music", 0, 1, 1},
    {2, "Link", 0, 0, 2},        {2, "Printer", 0, 1, 1},
    {2, "Car realism", 1, 1, 1},
};

// Groups stacked in one column of a page share the widths of their caption
// and unit columns, so their bars and edits line up from box to box.
void AlignStackedGroups(const std::vector<QGridLayout*>& grids)
{
    for (const int column : {0, 3}) {
        int widest = 0;
        for (QGridLayout* grid : grids) {
            for (int i = 0; i < grid->count(); ++i) {
                int row = 0, col = 0, rowSpan = 0, colSpan = 0;
                grid->getItemPosition(i, &row, &col, &rowSpan, &colSpan);
                if (col == column && colSpan == 1)
                    widest = std::max(widest, grid->itemAt(i)->sizeHint().width());
            }
        }
        for (QGridLayout* grid : grids)
            grid->setColumnMinimumWidth(column, widest);
    }
}

}  // namespace

TOptionsDlg::TOptionsDlg(vyr::EditSet& set, Prompter& prompter, QWidget* parent)
    : TFormDialog(parent), set_(set), prompter_(prompter)
{
    setObjectName(QStringLiteral("OptionsDlg"));
    setWindowTitle(QStringLiteral("Options"));
    rows_.resize(options::OptionRows().size());

    notebook_ = new QTabWidget(this);
    notebook_->setObjectName(QStringLiteral("TabbedNotebook1"));
    for (int tab = 0; tab < options::TabCount; ++tab) {
        auto* page = new QWidget(notebook_);
        auto* grid = new QGridLayout(page);
        std::vector<QGridLayout*> columns[2];
        for (const GroupPlace& place : GroupPlaces) {
            if (place.tab != tab)
                continue;
            QWidget* group = BuildGroup(place.group, tab, page);
            grid->addWidget(group, place.row, place.column, place.rowSpan, 1);
            columns[place.column].push_back(static_cast<QGridLayout*>(group->layout()));
        }
        for (const auto& stacked : columns)
            AlignStackedGroups(stacked);
        grid->setRowStretch(2, 1);
        notebook_->addTab(page, QLatin1String(options::TabTitles[tab]));
    }
    // A fresh dialog for each use, so it opens on "Driving".
    notebook_->setCurrentIndex(0);

    const auto [ok, cancel] = MakeOkCancel(this, &TOptionsDlg::OKBtnClick);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* column = new QVBoxLayout(this);
    column->addWidget(notebook_);
    column->addLayout(buttons);
    setFixedSize(sizeHint().expandedTo(QSize(557, 379)));
}

QWidget* TOptionsDlg::BuildGroup(const char* group, int tab, QWidget* parent)
{
    auto* box = new QGroupBox(QLatin1String(group), parent);
    auto* grid = new QGridLayout(box);
    grid->setColumnStretch(1, 1);
    const auto& rows = options::OptionRows();
    int line = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const OptionRow& row = rows[i];
        if (row.tab != tab || std::string_view(row.group) != group)
            continue;
        RowWidgets& w = rows_[i];
        const QString name = QLatin1String(row.control);
        QLabel* label = nullptr;
        if (*row.label && row.encoding != Encoding::Check)
            label = new QLabel(QLatin1String(row.label), box);
        // What a screen reader says: the row's caption on one line, or the group's for a row without one.
        const QString spoken = QString::fromLatin1(*row.label ? row.label : group).simplified();

        switch (row.encoding) {
        case Encoding::Index:
        case Encoding::ZeroFF:
        case Encoding::FFZero: {
            w.list = new QComboBox(box);
            w.list->setObjectName(name);
            for (const char* item : row.items)
                w.list->addItem(QLatin1String(item));
            w.list->setMaxVisibleItems(16);
            w.list->setAccessibleName(spoken);
            if (label) {
                label->setBuddy(w.list);
                grid->addWidget(label, line, 0);
                grid->addWidget(w.list, line, 1, 1, 3);
            } else {
                grid->addWidget(w.list, line, 0, 1, 4);
            }
            break;
        }
        case Encoding::Check:
            w.check = new QCheckBox(QLatin1String(row.label), box);
            w.check->setObjectName(name);
            grid->addWidget(w.check, line, 0, 1, 4);
            break;
        case Encoding::Position:
        case Encoding::Fade: {
            w.bar = new QScrollBar(Qt::Horizontal, box);
            w.bar->setObjectName(name);
            w.bar->setRange(row.minimum, row.maximum);
            w.bar->setSingleStep(1);
            w.bar->setPageStep(row.pageStep);
            w.bar->setMinimumWidth(100);
            w.bar->setAccessibleName(spoken + QStringLiteral(" scale"));
            w.edit = new QLineEdit(box);
            w.edit->setObjectName(QLatin1String(row.edit));
            w.edit->setValidator(new LengthLimit(row.maxLength, w.edit));
            // Every number edit as wide as the widest, so the columns line up.
            w.edit->setFixedWidth(EditWidth(w.edit, 3));
            w.edit->setAccessibleName(*row.unit ? spoken + QStringLiteral(" in ") + QLatin1String(row.unit).trimmed()
                                                : spoken);
            WrapLongLabel(label);
            label->setBuddy(w.edit);
            grid->addWidget(label, line, 0);
            grid->addWidget(w.bar, line, 1);
            grid->addWidget(w.edit, line, 2);
            if (*row.unit)
                grid->addWidget(new QLabel(QLatin1String(row.unit), box), line, 3);
            const int index = static_cast<int>(i);
            connect(w.edit, &QLineEdit::textChanged, this, [this, index] { Change(index); });
            // Every move of a bar rewrites the edits, whatever moved it: mouse,
            // wheel, keys, page clicks or the bar's own menu ("Scroll here"
            // sets the value without an action). A scroll action that leaves
            // the bar where it was (already at its end) still snaps the edits.
            // A bar moved by its edit leaves the typed text alone: Change
            // moves it with its signals blocked.
            connect(w.bar, &QScrollBar::actionTriggered, this, &TOptionsDlg::SBScroll);
            connect(w.bar, &QScrollBar::valueChanged, this, &TOptionsDlg::SBScroll);
            break;
        }
        case Encoding::Text:
            w.edit = new QLineEdit(box);
            w.edit->setObjectName(name);
            w.edit->setMaxLength(row.maxLength);
            w.edit->setAccessibleName(spoken);
            w.edit->setValidator(new Latin1Validator(w.edit));  // the dial number and init string are Latin-1
            label->setBuddy(w.edit);
            grid->addWidget(label, line, 0);
            grid->addWidget(w.edit, line, 1, 1, 3);
            break;
        case Encoding::Bits: {
            auto* boxes = new QGridLayout;
            constexpr int PerColumn = 4;
            for (std::size_t bit = 0; bit < row.items.size(); ++bit) {
                auto* check = new QCheckBox(QLatin1String(row.items[bit]), box);
                check->setObjectName(name + QString::number(bit + 1));
                boxes->addWidget(check, static_cast<int>(bit) % PerColumn, static_cast<int>(bit) / PerColumn);
                w.bits.push_back(check);
            }
            grid->addLayout(boxes, line, 0, 1, 4);
            // Tab reads the boxes row by row, as they stand, not column by column as they are built.
            for (int r = 0, previous = -1; r < PerColumn; ++r)
                for (std::size_t bit = static_cast<std::size_t>(r); bit < w.bits.size(); bit += PerColumn) {
                    if (previous >= 0)
                        setTabOrder(w.bits[static_cast<std::size_t>(previous)], w.bits[bit]);
                    previous = static_cast<int>(bit);
                }
            break;
        }
        }
        ++line;
    }
    grid->setRowStretch(line, 1);
    return box;
}

void TOptionsDlg::FormShow()
{
    const auto& rows = options::OptionRows();
    const options::OptionsState state = options::OptionsStateOf(set_);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        RowWidgets& w = rows_[i];
        const int shown = state[i].number;
        switch (rows[i].encoding) {
        case Encoding::Index:
        case Encoding::ZeroFF:
        case Encoding::FFZero: w.list->setCurrentIndex(shown); break;
        case Encoding::Check: w.check->setChecked(shown != 0); break;
        case Encoding::Position:
        case Encoding::Fade: {
            // The bar follows the edit exactly once, whether or not the text changed.
            const QSignalBlocker blocker(w.edit);
            w.edit->setText(QString::number(shown));
            Change(static_cast<int>(i));
            break;
        }
        case Encoding::Text: w.edit->setText(FromBytes(state[i].text)); break;
        case Encoding::Bits:
            for (std::size_t bit = 0; bit < w.bits.size(); ++bit)
                w.bits[bit]->setChecked((shown >> bit) & 1);
            break;
        }
    }
}

void TOptionsDlg::Change(int row)
{
    RunCommand(prompter_, [&] {
        const RowWidgets& w = rows_.at(static_cast<std::size_t>(row));
        const QString text = w.edit->text();
        if (text.isEmpty())
            return;
        const int value = vyr::StrToInt(ToBytes(text));
        const QSignalBlocker quiet(w.bar);
        w.bar->setValue(value);
    });
}

void TOptionsDlg::SBScroll()
{
    // Inside a bar's action the bar has not yet taken its new value, but its
    // slider position is already the one the player chose; after a change of
    // value the two agree.
    for (const RowWidgets& w : rows_)
        if (w.bar)
            w.edit->setText(QString::number(w.bar->sliderPosition()));
}

options::OptionsState TOptionsDlg::GatherState() const
{
    const auto& rows = options::OptionRows();
    options::OptionsState state(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const RowWidgets& w = rows_[i];
        switch (rows[i].encoding) {
        case Encoding::Index:
        case Encoding::ZeroFF:
        case Encoding::FFZero: state[i].number = w.list->currentIndex(); break;
        case Encoding::Check: state[i].number = w.check->isChecked() ? 1 : 0; break;
        case Encoding::Position:
        case Encoding::Fade: state[i].number = w.bar->value(); break;
        case Encoding::Text: state[i].text = ToLatin1Text(w.edit->text()); break;
        case Encoding::Bits:
            for (std::size_t bit = 0; bit < w.bits.size(); ++bit)
                if (w.bits[bit]->isChecked())
                    state[i].number |= 1 << bit;
            break;
        }
    }
    return state;
}

void TOptionsDlg::OKBtnClick()
{
    if (RunCommand(prompter_, [this] { options::StoreOptions(GatherState(), set_); }))
        accept();
}
