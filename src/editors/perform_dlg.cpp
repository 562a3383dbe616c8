// SPDX-License-Identifier: GPL-3.0-or-later
#include "editors/perform_dlg.h"

#include <QCoreApplication>
#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpacerItem>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

#include "widgets/command.h"
#include "widgets/dialog_buttons.h"
#include "widgets/prompter.h"
#include "widgets/row_name.h"
#include "widgets/text.h"
#include "widgets/theme_icon.h"

using vyr::DriverPage;
using vyr::EnginePage;
using vyr::FirstDriverPage;
using vyr::PerformCells;
using vyr::QualifyingColumn;
using vyr::RaceColumn;
using vyr::SecondDriverPage;
using vyr::StepGroup;
using vyr::TeamCount;
using vyr::ThirdColumn;

namespace {

struct ColumnInfo {
    const char* header;  // a line break between its two lines
    const char* hint;
    int limit;
};

// Headers as shown: the form kept "Practices && Race" so that one ampersand shows.
// clang-format off
const ColumnInfo Columns[3][3] = {
    {{QT_TRANSLATE_NOOP("TPerformDlg", "Power in\nPractices & Race"), QT_TRANSLATE_NOOP("TPerformDlg", "Team power in practices and races."), 4},
     {QT_TRANSLATE_NOOP("TPerformDlg", "Power in\nQualifying"), QT_TRANSLATE_NOOP("TPerformDlg", "Team power in qualifying."), 4},
     {QT_TRANSLATE_NOOP("TPerformDlg", "Car Failure"), QT_TRANSLATE_NOOP("TPerformDlg", "Car failure probability."), 5}},
    {{QT_TRANSLATE_NOOP("TPerformDlg", "Grip in\nPractices & Race"), QT_TRANSLATE_NOOP("TPerformDlg", "Driver grip in practices and race."), 5},
     {QT_TRANSLATE_NOOP("TPerformDlg", "Grip in\nQualifying"), QT_TRANSLATE_NOOP("TPerformDlg", "Driver grip in qualifying."), 5},
     {QT_TRANSLATE_NOOP("TPerformDlg", "Random Grip"), QT_TRANSLATE_NOOP("TPerformDlg", "Random range of grip."), 5}},
    {{QT_TRANSLATE_NOOP("TPerformDlg", "Grip in\nPractices & Race"), QT_TRANSLATE_NOOP("TPerformDlg", "Driver grip in practices and race."), 5},
     {QT_TRANSLATE_NOOP("TPerformDlg", "Grip in\nQualifying"), QT_TRANSLATE_NOOP("TPerformDlg", "Driver grip in qualifying."), 5},
     {QT_TRANSLATE_NOOP("TPerformDlg", "Random Grip"), QT_TRANSLATE_NOOP("TPerformDlg", "Random range of grip."), 5}},
};
// clang-format on

// The numbers before each page's first cell and first row label: the cell of
// row t in column c is Edit(EditsBefore + 14 c + t), its label Label(LabelsBefore + t).
constexpr int EditsBefore[3] = {0, 42, 85};
constexpr int LabelsBefore[3] = {0, 14, 39};

struct ButtonInfo {
    const char* name;
    const char* caption;
    const char* hint;
};

// The step buttons, page by page in the order they stand: each row names its
// button, the handler of its group and the sign it steps with. A page's step
// box stands after its first pair.
struct StepButton {
    int page;
    ButtonInfo info;
    void (TPerformDlg::*handler)(int sign);
    int sign;
};

// clang-format off
const StepButton StepButtons[] = {
    {EnginePage, {"Power1Btn", QT_TRANSLATE_NOOP("TPerformDlg", "Power +"), QT_TRANSLATE_NOOP("TPerformDlg", "Increase power to all teams.")}, &TPerformDlg::Power1BtnClick, +1},
    {EnginePage, {"Power2Btn", QT_TRANSLATE_NOOP("TPerformDlg", "Power -"), QT_TRANSLATE_NOOP("TPerformDlg", "Decrease power to all teams.")}, &TPerformDlg::Power1BtnClick, -1},
    {EnginePage, {"Fail1Btn", QT_TRANSLATE_NOOP("TPerformDlg", "Failure +"), QT_TRANSLATE_NOOP("TPerformDlg", "Increase failure probability to all teams.")}, &TPerformDlg::Fail1BtnClick, +1},
    {EnginePage, {"Fail2Btn", QT_TRANSLATE_NOOP("TPerformDlg", "Failure -"), QT_TRANSLATE_NOOP("TPerformDlg", "Decrease failure probability to all teams.")}, &TPerformDlg::Fail1BtnClick, -1},
    {FirstDriverPage, {"Grip1Btn", QT_TRANSLATE_NOOP("TPerformDlg", "Grip +"), QT_TRANSLATE_NOOP("TPerformDlg", "Increase grip to all drivers.")}, &TPerformDlg::Grip1BtnClick, +1},
    {FirstDriverPage, {"Grip2Btn", QT_TRANSLATE_NOOP("TPerformDlg", "Grip -"), QT_TRANSLATE_NOOP("TPerformDlg", "Decrease grip to all drivers.")}, &TPerformDlg::Grip1BtnClick, -1},
    {FirstDriverPage, {"Rnd1Btn", QT_TRANSLATE_NOOP("TPerformDlg", "Rnd Grip +"), QT_TRANSLATE_NOOP("TPerformDlg", "Increase random grip to all drivers.")}, &TPerformDlg::Rnd1BtnClick, +1},
    {FirstDriverPage, {"Rnd2Btn", QT_TRANSLATE_NOOP("TPerformDlg", "Rnd Grip -"), QT_TRANSLATE_NOOP("TPerformDlg", "Decrease random grip to all drivers.")}, &TPerformDlg::Rnd1BtnClick, -1},
    {SecondDriverPage, {"Grip3Btn", QT_TRANSLATE_NOOP("TPerformDlg", "Grip +"), QT_TRANSLATE_NOOP("TPerformDlg", "Increase grip to all drivers.")}, &TPerformDlg::Grip1BtnClick, +1},
    {SecondDriverPage, {"Grip4Btn", QT_TRANSLATE_NOOP("TPerformDlg", "Grip -"), QT_TRANSLATE_NOOP("TPerformDlg", "Decrease grip to all drivers.")}, &TPerformDlg::Grip1BtnClick, -1},
    {SecondDriverPage, {"Rnd3Btn", QT_TRANSLATE_NOOP("TPerformDlg", "Rnd Grip +"), QT_TRANSLATE_NOOP("TPerformDlg", "Increase random grip to all drivers.")}, &TPerformDlg::Rnd1BtnClick, +1},
    {SecondDriverPage, {"Rnd4Btn", QT_TRANSLATE_NOOP("TPerformDlg", "Rnd Grip -"), QT_TRANSLATE_NOOP("TPerformDlg", "Decrease random grip to all drivers.")}, &TPerformDlg::Rnd1BtnClick, -1},
};
// clang-format on

// The step box of each page: its object name, what a screen reader says, and
// the handler that keeps the two driver boxes alike.
struct StepBox {
    const char* name;
    const char* spoken;
    void (TPerformDlg::*mirror)();
};

const StepBox StepBoxes[3] = {
    {"ValueEB", QT_TRANSLATE_NOOP("TPerformDlg", "Step of power and failure"), nullptr},
    {"Value2EB", QT_TRANSLATE_NOOP("TPerformDlg", "Step of 1st driver grip"), &TPerformDlg::Value2EBChange},
    {"Value3EB", QT_TRANSLATE_NOOP("TPerformDlg", "Step of 2nd driver grip"), &TPerformDlg::Value3EBChange},
};

// The "Original" button of each page and its handler.
const ButtonInfo OrigButtons[3] = {
    {"Orig1Btn", QT_TRANSLATE_NOOP("TPerformDlg", "Original"),
     QT_TRANSLATE_NOOP("TPerformDlg", "Original VYR values.")},
    {"Orig2Btn", QT_TRANSLATE_NOOP("TPerformDlg", "Original"),
     QT_TRANSLATE_NOOP("TPerformDlg", "Original VYR values.")},
    {"Orig3Btn", QT_TRANSLATE_NOOP("TPerformDlg", "Original"),
     QT_TRANSLATE_NOOP("TPerformDlg", "Original VYR values.")},
};

const QMargins PageMargins(6, 6, 8, 8);

// A damaged set can hold a number longer than the cell's limit (stored power
// 0 shows as 32719); the cell shows it whole rather than cut.
void ShowText(QLineEdit* edit, const QString& text, int limit)
{
    edit->setMaxLength(std::max<int>(limit, static_cast<int>(text.size())));
    if (edit->text() != text)
        edit->setText(text);
}

QPushButton* NewButton(QWidget* parent, const ButtonInfo& info)
{
    auto* button = new QPushButton(TPerformDlg::tr(info.caption), parent);
    button->setObjectName(QLatin1String(info.name));
    button->setToolTip(TPerformDlg::tr(info.hint));
    button->setAccessibleDescription(button->toolTip());
    return button;
}

// "Team 3 power in qualifying", "Team 14, 1st driver grip": a row is a team's.
QString CellAccessibleName(int page, int column, int row)
{
    static const char* const Cells[3][3] = {
        {QT_TRANSLATE_NOOP("TPerformDlg", "Team %1 power in practices and race"),
         QT_TRANSLATE_NOOP("TPerformDlg", "Team %1 power in qualifying"),
         QT_TRANSLATE_NOOP("TPerformDlg", "Team %1 car failure")},
        {QT_TRANSLATE_NOOP("TPerformDlg", "Team %1, 1st driver grip"),
         QT_TRANSLATE_NOOP("TPerformDlg", "Team %1, 1st driver grip in qualifying"),
         QT_TRANSLATE_NOOP("TPerformDlg", "Team %1, 1st driver random grip")},
        {QT_TRANSLATE_NOOP("TPerformDlg", "Team %1, 2nd driver grip"),
         QT_TRANSLATE_NOOP("TPerformDlg", "Team %1, 2nd driver grip in qualifying"),
         QT_TRANSLATE_NOOP("TPerformDlg", "Team %1, 2nd driver random grip")},
    };
    return TPerformDlg::tr(Cells[page][column]).arg(row);
}

}  // namespace

TPerformDlg::TPerformDlg(vyr::EditSet& set, Prompter& prompter, QWidget* parent)
    : TFormDialog({.objectName = "PerformDlg", .title = tr("Teams and drivers performance")}, parent),
      set_(set),
      prompter_(prompter)
{
    notebook_ = new QTabWidget(this);
    notebook_->setObjectName(QStringLiteral("TabbedNotebook1"));
    // The page shown first has its cells; the others get theirs when shown.
    lazyPages_ = new PagesOnFirstShow(notebook_, [this](int page) { BuildCells(page); });
    notebook_->addTab(BuildPage(EnginePage), tr("Engine"));
    notebook_->addTab(BuildPage(FirstDriverPage), tr("1st Driver"));
    notebook_->addTab(BuildPage(SecondDriverPage), tr("2nd Driver"));

    // OK and Cancel lie over the notebook, below each page's buttons, so they
    // stay in the same place on every page.
    closers_ = new QWidget(this);
    const auto [ok, cancel] = MakeOkCancel(this, &TPerformDlg::OKBtnClick, closers_);
    auto* closerColumn = new QVBoxLayout(closers_);
    closerColumn->setContentsMargins(0, 0, 0, 0);
    closerColumn->addWidget(ok);
    closerColumn->addWidget(cancel);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(6, 6, 6, 6);
    grid->addWidget(notebook_, 0, 0);
    grid->addWidget(closers_, 0, 0, Qt::AlignRight | Qt::AlignBottom);
    closers_->raise();

    LineUpSideColumns();
    FitToContents();
}

// One width for every button and step box, so the columns of the three pages
// and OK and Cancel line up.
void TPerformDlg::LineUpSideColumns()
{
    int sideWidth = 0;
    const auto buttons = findChildren<QPushButton*>();
    for (const QPushButton* button : buttons)
        sideWidth = std::max(sideWidth, button->sizeHint().width());
    for (const QLabel* title : findChildren<QLabel*>(QStringLiteral("ForAllDrivers")))
        sideWidth = std::max(sideWidth, title->sizeHint().width());
    for (QPushButton* button : buttons)
        button->setFixedWidth(sideWidth);
    for (QLineEdit* box : stepBoxes_)
        box->setFixedWidth(sideWidth);
}

void TPerformDlg::FitToContents()
{
    setFixedSize(QSize(508, 450).expandedTo(sizeHint()));
    layout()->activate();
    // Line OK and Cancel up with the page's own buttons: the page's margins
    // plus the notebook's frame.
    const QWidget* page = notebook_->currentWidget();
    const QPoint corner = page->mapTo(notebook_, QPoint(page->width(), page->height()));
    closers_->setContentsMargins(0, 0, notebook_->width() - corner.x() + PageMargins.right(),
                                 notebook_->height() - corner.y() + PageMargins.bottom());
}

// A page: the group of cells, and right of it the column of buttons.
QWidget* TPerformDlg::BuildPage(int page)
{
    auto* widget = new QWidget;
    pages_[page] = widget;
    auto* row = new QHBoxLayout(widget);
    row->setContentsMargins(PageMargins);
    row->setSpacing(8);
    row->addWidget(BuildCellGroup(page, widget), 1);
    row->addLayout(BuildButtonColumn(page, widget));
    return widget;
}

// The headers and the 14 rows of a row label and three cells.
QWidget* TPerformDlg::BuildCellGroup(int page, QWidget* parent)
{
    auto* group = new QGroupBox(parent);
    auto* grid = new QGridLayout(group);
    grids_[page] = grid;
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(3);
    AddColumnHeaders(grid, page);
    // Room for the longest name of the widest letters: 12 for a team, 23 for
    // a driver, so no name loses its first letters.
    const int nameLength = page == EnginePage ? 12 : 23;
    const QFontMetrics metrics = group->fontMetrics();
    grid->setColumnMinimumWidth(0, std::max(metrics.horizontalAdvance(QString(nameLength, QLatin1Char('W'))),
                                            metrics.horizontalAdvance(QString(nameLength, QLatin1Char('M')))));
    // The engine page is shown first and built whole.
    if (page == EnginePage)
        lazyPages_->MarkBuilt(page);
    for (int t = 1; t <= TeamCount; ++t)
        AddCellRow(grid, page, t);
    grid->setColumnStretch(0, 1);
    return group;
}

void TPerformDlg::AddColumnHeaders(QGridLayout* grid, int page)
{
    for (int column = RaceColumn; column <= ThirdColumn; ++column) {
        const ColumnInfo& info = Columns[page][column];
        auto* label = new QLabel(tr(info.header), grid->parentWidget());
        label->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        grid->addWidget(label, 0, column + 1);
        // The column is as wide as its header, whatever the font: the edits
        // centre under it and the header is never clipped.
        grid->setColumnMinimumWidth(column + 1, label->sizeHint().width());
    }
}

void TPerformDlg::AddCellRow(QGridLayout* grid, int page, int t)
{
    auto* label = new QLabel(grid->parentWidget());
    label->setObjectName(QStringLiteral("Label%1").arg(LabelsBefore[page] + t));
    label->setTextFormat(Qt::PlainText);  // names are shown as their bytes, never as markup
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    rowLabels_[page][t] = label;
    grid->addWidget(label, t, 0);
    for (int column = RaceColumn; column <= ThirdColumn; ++column) {
        if (lazyPages_->IsBuilt(page)) {
            grid->addWidget(NewCell(page, column, t), t, column + 1, Qt::AlignHCenter);
            continue;
        }
        // A stand-in of the cell's size: what the layout makes of a cell of
        // fixed width and height.
        auto* standIn = new QSpacerItem(cellSize_.width(), cellSize_.height(), QSizePolicy::Fixed, QSizePolicy::Fixed);
        standIns_[page][column][t] = standIn;
        grid->addItem(standIn, t, column + 1, 1, 1, Qt::AlignHCenter);
    }
}

QLineEdit* TPerformDlg::NewCell(int page, int column, int t)
{
    const ColumnInfo& info = Columns[page][column];
    auto* edit = new QLineEdit(grids_[page]->parentWidget());
    edit->setObjectName(QStringLiteral("Edit%1").arg(EditsBefore[page] + TeamCount * column + t));
    edit->setMaxLength(info.limit);
    edit->setToolTip(tr(info.hint));
    edit->setAccessibleName(CellAccessibleName(page, column, t));
    edit->setAccessibleDescription(edit->toolTip());
    edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 16);
    cells_[page][column][t] = edit;
    if (cellSize_.isEmpty())
        cellSize_ = QSize(edit->minimumWidth(), edit->sizeHint().height());
    return edit;
}

// A page's cells in place of their stand-ins, with the texts the page holds,
// in the tab order they would have had from the start.
void TPerformDlg::BuildCells(int page)
{
    QGridLayout* grid = grids_[page];
    const bool shown = pages_[page]->isVisible();
    for (int t = 1; t <= TeamCount; ++t)
        for (int column = RaceColumn; column <= ThirdColumn; ++column) {
            QSpacerItem* standIn = standIns_[page][column][t];
            grid->removeItem(standIn);
            delete standIn;
            standIns_[page][column][t] = nullptr;
            QLineEdit* edit = NewCell(page, column, t);
            ShowText(edit, FromBytes(texts_.Cell(page, column, t)), Columns[page][column].limit);
            edit->setEnabled(texts_.HasValues(page, t));
            grid->addWidget(edit, t, column + 1, Qt::AlignHCenter);
            if (shown)
                edit->show();
        }
    PutCellsInTabOrder();
    if (shown)
        grid->activate();
}

void TPerformDlg::BuildAllPages()
{
    lazyPages_->BuildAll();
}

// Page by page: the cells row by row, then the page's buttons and step box,
// and at the end OK and Cancel, as the dialog first made them.
void TPerformDlg::PutCellsInTabOrder()
{
    std::vector<QWidget*> order;
    for (int page = EnginePage; page <= SecondDriverPage; ++page) {
        if (lazyPages_->IsBuilt(page))
            for (int t = 1; t <= TeamCount; ++t)
                for (int column = RaceColumn; column <= ThirdColumn; ++column)
                    order.push_back(cells_[page][column][t]);
        for (QWidget* child : pages_[page]->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (child->focusPolicy() != Qt::NoFocus)
                order.push_back(child);
    }
    for (QWidget* closer : closers_->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        order.push_back(closer);
    for (std::size_t i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

// "For all drivers" on the driver pages, the step buttons with the step box
// after their first pair, and "Original".
QVBoxLayout* TPerformDlg::BuildButtonColumn(int page, QWidget* parent)
{
    auto* column = new QVBoxLayout;
    column->setSpacing(6);
    if (page != EnginePage) {
        auto* title = new QLabel(tr("For all drivers"), parent);
        title->setObjectName(QStringLiteral("ForAllDrivers"));
        QFont bold = title->font();
        bold.setBold(true);
        title->setFont(bold);
        column->addWidget(title);
    }
    int onPage = 0;
    for (const StepButton& row : StepButtons) {
        if (row.page != page)
            continue;
        if (onPage++ == 2)
            AddStepBox(column, page, parent);
        auto* button = NewButton(parent, row.info);
        connect(button, &QPushButton::clicked, this, [this, &row] { (this->*row.handler)(row.sign); });
        column->addWidget(button);
    }
    column->addSpacing(12);
    AddOriginalButton(column, page, parent);
    column->addStretch();
    // Room for OK and Cancel, which lie over this corner.
    const int closersHeight = 2 * QPushButton(DialogButtons::OkText()).sizeHint().height() + column->spacing();
    column->addSpacing(closersHeight + 12);
    return column;
}

// The step box, with a caption that says what it is for.
void TPerformDlg::AddStepBox(QVBoxLayout* column, int page, QWidget* parent)
{
    const StepBox& info = StepBoxes[page];
    auto* box = new QLineEdit(parent);
    box->setObjectName(QLatin1String(info.name));
    box->setToolTip(tr("Increase and decrease value."));
    box->setAccessibleName(tr(info.spoken));
    box->setAccessibleDescription(box->toolTip());
    stepBoxes_[page] = box;
    auto* caption = new QLabel(tr("&Step:"), parent);
    caption->setObjectName(QStringLiteral("StepLabel%1").arg(page + 1));
    caption->setBuddy(box);
    column->addSpacing(4);
    column->addWidget(caption);
    if (info.mirror)
        connect(box, &QLineEdit::textChanged, this, info.mirror);
    column->addWidget(box);
}

void TPerformDlg::AddOriginalButton(QVBoxLayout* column, int page, QWidget* parent)
{
    QPushButton* orig = NewButton(parent, OrigButtons[page]);
    connect(orig, &QPushButton::clicked, this,
            page == EnginePage ? &TPerformDlg::Orig1BtnClick : &TPerformDlg::Orig2BtnClick);
    column->addWidget(orig);
    orig->setIcon(ThemeIcon("document-revert", QStyle::SP_BrowserReload));
}

void TPerformDlg::FormShow()
{
    const PerformCells cells = vyr::PerformFromSet(set_);
    noCar_ = cells.NoCar;
    for (int t = 1; t <= TeamCount; ++t) {
        ShowRowName(rowLabels_[EnginePage][t], TeamRowName(FromBytes(vyr::TextOf(set_.TeamName[t])), t));
        for (int k = 0; k < 2; ++k) {
            const int page = DriverPage(k);
            const int n = vyr::DriverCar(set_, t, k);
            if (n == 0)
                ShowRowName(rowLabels_[page][t], {});
            else
                ShowRowName(rowLabels_[page][t], DriverRowName(FromBytes(vyr::TextOf(set_.DriverName[n])), n));
            for (int column = RaceColumn; column <= ThirdColumn && lazyPages_->IsBuilt(page); ++column)
                cells_[page][column][t]->setEnabled(n != 0);
        }
    }
    ShowSection(cells);
    FitToContents();  // long names widen the label column
}

PerformCells TPerformDlg::GatherSection() const
{
    PerformCells cells = texts_;
    cells.NoCar = noCar_;
    for (int page = EnginePage; page <= SecondDriverPage; ++page)
        for (int column = RaceColumn; column <= ThirdColumn && lazyPages_->IsBuilt(page); ++column)
            for (int t = 1; t <= TeamCount; ++t)
                cells.Cell(page, column, t) = ToBytes(cells_[page][column][t]->text());
    return cells;
}

void TPerformDlg::ShowSection(const PerformCells& cells)
{
    texts_ = cells;
    for (int page = EnginePage; page <= SecondDriverPage; ++page)
        for (int column = RaceColumn; column <= ThirdColumn && lazyPages_->IsBuilt(page); ++column)
            for (int t = 1; t <= TeamCount; ++t)
                ShowText(cells_[page][column][t], FromBytes(cells.Cell(page, column, t)), Columns[page][column].limit);
}

void TPerformDlg::Step(StepGroup group, int sign, const QLineEdit* stepBox)
{
    RunCommand(prompter_, [&] {
        PerformCells cells = GatherSection();
        try {
            vyr::StepCells(cells, group, sign, ToBytes(stepBox->text()));
        } catch (...) {
            ShowSection(cells);  // the cells before the bad one keep their new texts
            throw;
        }
        ShowSection(cells);
    });
}

// The driver steps read the 1st driver's box; the 2nd driver's box mirrors it.
void TPerformDlg::Power1BtnClick(int sign)
{
    Step(StepGroup::Power, sign, stepBoxes_[EnginePage]);
}
void TPerformDlg::Fail1BtnClick(int sign)
{
    Step(StepGroup::Failure, sign, stepBoxes_[EnginePage]);
}
void TPerformDlg::Grip1BtnClick(int sign)
{
    Step(StepGroup::Grip, sign, stepBoxes_[FirstDriverPage]);
}
void TPerformDlg::Rnd1BtnClick(int sign)
{
    Step(StepGroup::RandomGrip, sign, stepBoxes_[FirstDriverPage]);
}

void TPerformDlg::Orig1BtnClick()
{
    RunCommand(prompter_, [this] {
        PerformCells cells = GatherSection();
        vyr::PutOriginalEngine(cells);
        ShowSection(cells);
    });
}

void TPerformDlg::Orig2BtnClick()
{
    RunCommand(prompter_, [this] {
        PerformCells cells = GatherSection();
        vyr::PutOriginalDrivers(cells);
        ShowSection(cells);
    });
}

void TPerformDlg::Value2EBChange()
{
    QLineEdit* first = stepBoxes_[FirstDriverPage];
    QLineEdit* second = stepBoxes_[SecondDriverPage];
    if (second->text() != first->text())
        second->setText(first->text());
}

void TPerformDlg::Value3EBChange()
{
    QLineEdit* first = stepBoxes_[FirstDriverPage];
    QLineEdit* second = stepBoxes_[SecondDriverPage];
    if (first->text() != second->text())
        first->setText(second->text());
}

void TPerformDlg::OKBtnClick()
{
    StoreChecked(prompter_, set_, [this] { return vyr::PerformSection::FromCells(GatherSection()); });
}
