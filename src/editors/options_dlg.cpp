// SPDX-License-Identifier: GPL-3.0-or-later
#include "editors/options_dlg.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTabWidget>
#include <QValidator>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>

#include "model/text/errors.h"
#include "widgets/command.h"
#include "widgets/dialog_buttons.h"
#include "widgets/prompter.h"
#include "widgets/text.h"

namespace {

using vyr::options::Encoding;
using vyr::options::OptionRow;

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

// Where each group box stands on its page.
struct GroupPlace {
    const vyr::options::OptionGroup& group;
    int row;
    int column;
    int rowSpan;
};

namespace groups = vyr::options::groups;
const GroupPlace GroupPlaces[] = {
    // Listed row by row: the order they are built in is the Tab order.
    {groups::Quickrace, 0, 0, 1},      {groups::PitstopStrategy, 0, 1, 1}, {groups::Race, 1, 0, 1},
    {groups::GeneralOptions, 1, 1, 1}, {groups::Advanced, 0, 0, 1},        {groups::Music, 0, 1, 1},
    {groups::Link, 0, 0, 2},           {groups::Printer, 0, 1, 1},         {groups::CarRealism, 1, 1, 1},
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

// What a screen reader says: the row's caption on one line, or the group's for a row without one.
QString SpokenName(const OptionRow& row)
{
    return FromUtf8(
        vyr::options::OneLine(Utf8Of(ShownText(vyr::options::Word(*row.label ? row.label : row.group->caption)))));
}

// What the notebook asks of a page to size itself.
struct PageSize {
    QSize hint, minimum;
};

// A tab page; until its controls are built it has the sizes it had when built.
class OptionsPage : public QWidget {
public:
    using QWidget::QWidget;
    std::optional<PageSize> standIn;
    QSize sizeHint() const override { return standIn ? standIn->hint : QWidget::sizeHint(); }
    QSize minimumSizeHint() const override { return standIn ? standIn->minimum : QWidget::minimumSizeHint(); }
};

// The sizes of the pages as they were built last in this run, and what those
// sizes depend on: the style, the font, a style sheet, the screen and the
// pages' words in the language shown.
// The style by identity: a style made later at the address of a deleted one
// is another style, and a pointer that a deleted style leaves is null.
struct SizeKey {
    QPointer<const QStyle> style;
    QString rest;
    bool operator==(const SizeKey& other) const { return style && style == other.style && rest == other.rest; }
};

struct PageSizes {
    SizeKey key;
    std::array<PageSize, vyr::options::TabCount> pages;
};

PageSizes& LastBuilt()
{
    static PageSizes sizes;
    return sizes;
}

QString ShownWords()
{
    QStringList words;
    for (const OptionRow& row : vyr::options::OptionRows()) {
        for (const char* word : {row.group->caption, row.label, row.unit})
            if (word && *word)
                words << ShownText(vyr::options::Word(word));
        for (const char* item : row.items)
            words << ShownText(vyr::options::Word(item));
    }
    return words.join(QLatin1Char('\n'));
}

SizeKey SizeKeyOf(const QWidget* dialog)
{
    const QStyle* style = dialog->style();
    const QScreen* screen = dialog->screen();
    QStringList parts = {style->name(), dialog->font().key(), qApp->styleSheet(), ShownWords()};
    if (screen)
        parts << QString::number(screen->logicalDotsPerInch()) << QString::number(screen->devicePixelRatio());
    return {style, parts.join(QLatin1Char('|'))};
}

}  // namespace

TOptionsDlg::TOptionsDlg(vyr::EditSet& set, Prompter& prompter, QWidget* parent)
    : TFormDialog({.objectName = "OptionsDlg", .title = tr("Options")}, parent), set_(set), prompter_(prompter)
{
    rows_.resize(vyr::options::OptionRows().size());

    notebook_ = new QTabWidget(this);
    notebook_->setObjectName(QStringLiteral("TabbedNotebook1"));
    const SizeKey sizeKey = SizeKeyOf(this);
    const bool sizesKnown = LastBuilt().key == sizeKey;
    std::vector<int> builtWhole;
    for (int tab = 0; tab < vyr::options::TabCount; ++tab) {
        auto* page = new OptionsPage(notebook_);
        pages_[tab] = page;
        // "Driving" is shown first; the others are built when needed, once
        // their sizes are known.
        if (tab == 0 || !sizesKnown) {
            BuildPage(tab);
            builtWhole.push_back(tab);
        } else {
            page->standIn = LastBuilt().pages[tab];
        }
        notebook_->addTab(page, ShownText(vyr::options::Word(vyr::options::TabTitles[tab])));
    }
    // A fresh dialog for each use, so it opens on "Driving".
    notebook_->setCurrentIndex(0);
    lazyPages_ = new PagesOnFirstShow(notebook_, [this](int tab) { BuildControls(tab); });
    for (const int tab : builtWhole)
        lazyPages_->MarkBuilt(tab);

    const auto [ok, cancel] = MakeOkCancel(this, &TOptionsDlg::OKBtnClick);

    QHBoxLayout* buttons = OkCancelRow({ok, cancel});
    auto* column = new QVBoxLayout(this);
    column->addWidget(notebook_);
    column->addLayout(buttons);
    setFixedSize(sizeHint().expandedTo(QSize(557, 379)));
    if (!sizesKnown) {
        LastBuilt().key = sizeKey;
        for (int tab = 0; tab < vyr::options::TabCount; ++tab)
            LastBuilt().pages[tab] = {pages_[tab]->sizeHint(), pages_[tab]->minimumSizeHint()};
    }
    lazyPages_->BuildAllForScreenReader();
}

void TOptionsDlg::BuildPage(int tab)
{
    QWidget* page = pages_[tab];
    auto* grid = new QGridLayout(page);
    std::vector<QGridLayout*> columns[2];
    for (const GroupPlace& place : GroupPlaces) {
        if (place.group.tab != tab)
            continue;
        QGroupBox* group = BuildGroup(place.group, page);
        grid->addWidget(group, place.row, place.column, place.rowSpan, 1);
        columns[place.column].push_back(static_cast<QGridLayout*>(group->layout()));
    }
    for (const auto& stacked : columns)
        AlignStackedGroups(stacked);
    grid->setRowStretch(2, 1);
}

// A page's controls, built after the dialog: filled as FormShow filled the
// rest, in the Tab order they would have had from the start.
void TOptionsDlg::BuildControls(int tab)
{
    auto* page = static_cast<OptionsPage*>(pages_[tab]);
    const bool shown = page->isVisible();
    // Chosen by keyboard from a control of another page, the page itself has
    // the focus: it had no control to give it to yet.
    const bool focusOnPage = shown && window()->focusWidget() == page;
    BuildPage(tab);
    page->standIn.reset();
    const auto& rows = vyr::options::OptionRows();
    if (filled_)
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (rows[i].group->tab != tab)
                continue;
            ShowRow(i, shown_);
            if (scrolled_ && rows_[i].bar)
                rows_[i].edit->setText(QString::number(rows_[i].bar->sliderPosition()));
        }
    PutInTabOrder(tab);
    if (shown) {
        for (QWidget* child : page->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            child->show();
        page->layout()->activate();
    }
    if (focusOnPage)
        for (QWidget* w = page->nextInFocusChain(); w != page; w = w->nextInFocusChain())
            if (page->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled()) {
                w->setFocus();
                break;
            }
}

// The focusable controls of the page, in their own order, after those of
// the pages before it that are built: as if every page had been built at once.
void TOptionsDlg::PutInTabOrder(int tab)
{
    std::vector<QWidget*> chain;
    for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain())
        if (w->focusPolicy() != Qt::NoFocus)
            chain.push_back(w);
    QWidget* previous = nullptr;
    for (QWidget* w : chain)
        for (int before = 0; before < tab; ++before)
            if (lazyPages_->IsBuilt(before) && pages_[before]->isAncestorOf(w))
                previous = w;
    if (!previous)
        return;
    for (QWidget* w : chain)
        if (pages_[tab]->isAncestorOf(w)) {
            setTabOrder(previous, w);
            previous = w;
        }
}

QGroupBox* TOptionsDlg::BuildGroup(const vyr::options::OptionGroup& group, QWidget* page)
{
    auto* box = new QGroupBox(ShownText(vyr::options::Word(group.caption)), page);
    auto* grid = new QGridLayout(box);
    grid->setColumnStretch(1, 1);
    const auto& rows = vyr::options::OptionRows();
    int line = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const OptionRow& row = rows[i];
        if (row.group != &group)
            continue;
        QLabel* label = nullptr;
        if (*row.label && row.encoding != Encoding::Check)
            label = new QLabel(ShownText(vyr::options::Word(row.label)), box);
        const RowPlace place{box, grid, line++};
        switch (row.encoding) {
        case Encoding::Index:
        case Encoding::ZeroFF:
        case Encoding::FFZero: BuildList(i, label, place); break;
        case Encoding::Check: BuildCheck(i, place); break;
        case Encoding::Position:
        case Encoding::Fade: BuildPair(i, label, place); break;
        case Encoding::Text: BuildText(i, label, place); break;
        case Encoding::Bits: BuildBits(i, place); break;
        }
    }
    grid->setRowStretch(line, 1);
    return box;
}

void TOptionsDlg::BuildList(std::size_t i, QLabel* label, const RowPlace& place)
{
    const OptionRow& row = vyr::options::OptionRows()[i];
    QComboBox*& list = rows_[i].list;
    list = new QComboBox(place.box);
    list->setObjectName(QLatin1String(row.control));
    for (const char* item : row.items)
        list->addItem(ShownText(vyr::options::Word(item)));
    list->setMaxVisibleItems(16);
    list->setAccessibleName(SpokenName(row));
    if (label) {
        label->setBuddy(list);
        place.grid->addWidget(label, place.line, 0);
        place.grid->addWidget(list, place.line, 1, 1, 3);
    } else {
        place.grid->addWidget(list, place.line, 0, 1, 4);
    }
}

void TOptionsDlg::BuildCheck(std::size_t i, const RowPlace& place)
{
    const OptionRow& row = vyr::options::OptionRows()[i];
    QCheckBox*& check = rows_[i].check;
    check = new QCheckBox(ShownText(vyr::options::Word(row.label)), place.box);
    check->setObjectName(QLatin1String(row.control));
    place.grid->addWidget(check, place.line, 0, 1, 4);
}

void TOptionsDlg::BuildPair(std::size_t i, QLabel* label, const RowPlace& place)
{
    const OptionRow& row = vyr::options::OptionRows()[i];
    RowWidgets& w = rows_[i];
    const QString spoken = SpokenName(row);
    w.bar = new QScrollBar(Qt::Horizontal, place.box);
    w.bar->setObjectName(QLatin1String(row.control));
    w.bar->setRange(row.minimum, row.maximum);
    w.bar->setSingleStep(1);
    w.bar->setPageStep(row.pageStep);
    w.bar->setMinimumWidth(100);
    w.bar->setAccessibleName(tr("%1 scale").arg(spoken));
    w.edit = new QLineEdit(place.box);
    w.edit->setObjectName(QLatin1String(row.edit));
    w.edit->setValidator(new LengthLimit(row.maxLength, w.edit));
    // Every number edit as wide as the widest, so the columns line up.
    w.edit->setFixedWidth(EditWidth(w.edit, 3));
    //: An edit's name for a screen reader: what it holds, in its unit ("Race length in %").
    w.edit->setAccessibleName(*row.unit ? tr("%1 in %2").arg(spoken, ShownText(vyr::options::Word(row.unit)).trimmed())
                                        : spoken);
    WrapLongLabel(label);
    label->setBuddy(w.edit);
    place.grid->addWidget(label, place.line, 0);
    place.grid->addWidget(w.bar, place.line, 1);
    place.grid->addWidget(w.edit, place.line, 2);
    if (*row.unit)
        place.grid->addWidget(new QLabel(ShownText(vyr::options::Word(row.unit)), place.box), place.line, 3);
    const int index = static_cast<int>(i);
    connect(w.edit, &QLineEdit::textChanged, this, [this, index] { Change(index); });
    // Every move of a bar rewrites the edits, whatever moved it: mouse,
    // wheel, keys, page clicks or the bar's own menu ("Scroll here" sets the
    // value without an action). A scroll action that leaves the bar where it
    // was (already at its end) still snaps the edits. A bar moved by its edit
    // leaves the typed text alone: Change moves it with its signals blocked.
    connect(w.bar, &QScrollBar::actionTriggered, this, &TOptionsDlg::SBScroll);
    connect(w.bar, &QScrollBar::valueChanged, this, &TOptionsDlg::SBScroll);
}

void TOptionsDlg::BuildText(std::size_t i, QLabel* label, const RowPlace& place)
{
    const OptionRow& row = vyr::options::OptionRows()[i];
    QLineEdit*& edit = rows_[i].edit;
    edit = new QLineEdit(place.box);
    edit->setObjectName(QLatin1String(row.control));
    edit->setMaxLength(row.maxLength);
    edit->setAccessibleName(SpokenName(row));
    edit->setValidator(new Latin1Validator(edit));  // the dial number and init string are Latin-1
    label->setBuddy(edit);
    place.grid->addWidget(label, place.line, 0);
    place.grid->addWidget(edit, place.line, 1, 1, 3);
}

void TOptionsDlg::BuildBits(std::size_t i, const RowPlace& place)
{
    const OptionRow& row = vyr::options::OptionRows()[i];
    std::vector<QCheckBox*>& bits = rows_[i].bits;
    auto* boxes = new QGridLayout;
    constexpr int PerColumn = 4;
    for (std::size_t bit = 0; bit < row.items.size(); ++bit) {
        auto* check = new QCheckBox(ShownText(vyr::options::Word(row.items[bit])), place.box);
        check->setObjectName(QLatin1String(row.control) + QString::number(bit + 1));
        boxes->addWidget(check, static_cast<int>(bit) % PerColumn, static_cast<int>(bit) / PerColumn);
        bits.push_back(check);
    }
    place.grid->addLayout(boxes, place.line, 0, 1, 4);
    // Tab reads the boxes row by row, as they stand, not column by column as they are built.
    for (int r = 0, previous = -1; r < PerColumn; ++r)
        for (std::size_t bit = static_cast<std::size_t>(r); bit < bits.size(); bit += PerColumn) {
            if (previous >= 0)
                setTabOrder(bits[static_cast<std::size_t>(previous)], bits[bit]);
            previous = static_cast<int>(bit);
        }
}

void TOptionsDlg::FormShow()
{
    ShowSection(vyr::OptionsSection::FromSet(set_));
}

// The controls of the pages built; a page built later shows the same.
void TOptionsDlg::ShowSection(const vyr::OptionsSection& section)
{
    shown_ = section;
    filled_ = true;
    scrolled_ = false;
    const auto& rows = vyr::options::OptionRows();
    for (std::size_t i = 0; i < rows_.size(); ++i)
        if (lazyPages_->IsBuilt(rows[i].group->tab))
            ShowRow(i, shown_);
}

void TOptionsDlg::ShowRow(std::size_t i, const vyr::OptionsSection& section)
{
    const OptionRow& row = vyr::options::OptionRows()[i];
    RowWidgets& w = rows_[i];
    switch (row.encoding) {
    case Encoding::Index:
    case Encoding::ZeroFF:
    case Encoding::FFZero: w.list->setCurrentIndex(section.Shown(row)); break;
    case Encoding::Check: w.check->setChecked(section.Shown(row) != 0); break;
    case Encoding::Position:
    case Encoding::Fade: {
        // The bar follows the edit exactly once, whether or not the text changed.
        const QSignalBlocker blocker(w.edit);
        w.edit->setText(QString::number(section.Shown(row)));
        Change(static_cast<int>(i));
        break;
    }
    case Encoding::Text: w.edit->setText(FromBytes(section.Text(row))); break;
    case Encoding::Bits:
        for (std::size_t bit = 0; bit < w.bits.size(); ++bit)
            w.bits[bit]->setChecked((section.Shown(row) >> bit) & 1);
        break;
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
    // value the two agree. The edits of a page not built yet get their bars'
    // positions when it is built.
    scrolled_ = true;
    for (const RowWidgets& w : rows_)
        if (w.bar)
            w.edit->setText(QString::number(w.bar->sliderPosition()));
}

vyr::OptionsSection TOptionsDlg::GatherSection() const
{
    const auto& rows = vyr::options::OptionRows();
    vyr::OptionsSection section = vyr::OptionsSection::FromSet(set_);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const OptionRow& row = rows[i];
        const RowWidgets& w = rows_[i];
        switch (row.encoding) {
        case Encoding::Index:
        case Encoding::ZeroFF:
        case Encoding::FFZero: section.Take(row, w.list->currentIndex()); break;
        case Encoding::Check: section.Take(row, w.check->isChecked() ? 1 : 0); break;
        case Encoding::Position:
        case Encoding::Fade: section.Take(row, w.bar->value()); break;
        case Encoding::Text: section.TakeText(row, ToLatin1Text(w.edit->text())); break;
        case Encoding::Bits: {
            int mask = 0;
            for (std::size_t bit = 0; bit < w.bits.size(); ++bit)
                if (w.bits[bit]->isChecked())
                    mask |= 1 << bit;
            section.Take(row, mask);
            break;
        }
        }
    }
    return section;
}

void TOptionsDlg::OKBtnClick()
{
    // OK reads and checks every control, also those of pages never shown:
    // they hold what FormShow filled in.
    lazyPages_->BuildAll();
    StoreChecked(prompter_, set_, [this] { return GatherSection(); });
}
