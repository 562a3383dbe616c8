#include "editors/perform_dlg.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <climits>
#include <vector>

#include "model/defaults.h"
#include "widgets/command.h"
#include "widgets/dialog_buttons.h"
#include "widgets/row_name.h"
#include "widgets/prompter.h"
#include "widgets/text.h"

using vyr::TeamCount;

namespace {

// The car numbers the factory season gives seats 1..28. The original driver
// values belong to these seats; they are the default values of those numbers.
constexpr std::array<int, vyr::SeatCount> FactorySeatCar{1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 14, 15,
                                                         19, 20, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34};

const vyr::DefaultCarPerf& FactorySeatPerf(int seat)
{
    return vyr::DefaultCarPerfTable[static_cast<std::size_t>(FactorySeatCar[static_cast<std::size_t>(seat - 1)] - 1)];
}

}  // namespace

const vyr::Table<vyr::Table<std::uint16_t, 1, 14>, 1, 3> OrigTeamPerf = [] {
    vyr::Table<vyr::Table<std::uint16_t, 1, 14>, 1, 3> table;
    for (int i = 1; i <= 3; ++i)
        for (int t = 1; t <= TeamCount; ++t)
            table[i][t] = vyr::DefaultTeamPerf[static_cast<std::size_t>(i - 1)][static_cast<std::size_t>(t - 1)];
    return table;
}();

const vyr::Table<std::uint16_t, 1, 56> OrigDriverGrip = [] {
    vyr::Table<std::uint16_t, 1, 56> table;
    for (int t = 1; t <= TeamCount; ++t)
        for (int driver = 0; driver < 2; ++driver) {
            const std::uint16_t grip = FactorySeatPerf(2 * t - 1 + driver).A;
            table[4 * (t - 1) + 2 * driver + 1] = grip;  // practices and race
            table[4 * (t - 1) + 2 * driver + 2] = grip;  // qualifying
        }
    return table;
}();

const vyr::Table<std::uint16_t, 1, 28> OrigRandomGrip = [] {
    vyr::Table<std::uint16_t, 1, 28> table;
    for (int seat = 1; seat <= vyr::SeatCount; ++seat)
        table[seat] = FactorySeatPerf(seat).BOdd;
    return table;
}();

namespace {

std::string Decimal(long long value)
{
    return std::to_string(value);
}

}  // namespace

void PutOriginalEngine(PerformCells& cells)
{
    for (int t = 1; t <= TeamCount; ++t) {
        cells.Cell(EnginePage, RaceColumn, t) = Decimal(OrigTeamPerf[1][t]);
        cells.Cell(EnginePage, QualifyingColumn, t) = Decimal(OrigTeamPerf[2][t]);
        cells.Cell(EnginePage, ThirdColumn, t) = Decimal(OrigTeamPerf[3][t]);
    }
}

void PutOriginalDrivers(PerformCells& cells)
{
    for (int t = 1; t <= TeamCount; ++t) {
        const int b = 4 * (t - 1);
        for (int driver = 0; driver < 2; ++driver) {
            const int page = FirstDriverPage + driver;
            if (!cells.HasValues(page, t))
                continue;
            cells.Cell(page, RaceColumn, t) = Decimal(OrigDriverGrip[b + 2 * driver + 1]);
            cells.Cell(page, QualifyingColumn, t) = Decimal(OrigDriverGrip[b + 2 * driver + 2]);
            cells.Cell(page, ThirdColumn, t) = Decimal(OrigRandomGrip[2 * t - 1 + driver]);
        }
    }
}

namespace {

struct ColumnInfo {
    const char* header1;
    const char* header2;
    const char* hint;
    int limit;
};

// Headers as shown: the form kept "Practices && Race" so that one ampersand shows.
const ColumnInfo Columns[3][3] = {
    {{"Power in", "Practices & Race", "Team power in practices and races.", 4},
     {"Power in", "Qualifying", "Team power in qualifying.", 4},
     {"", "Car Failure", "Car failure probability.", 5}},
    {{"Grip in", "Practices & Race", "Driver grip in practices and race.", 5},
     {"Grip in", "Qualifying", "Driver grip in qualifying.", 5},
     {"", "Random Grip", "Random range of grip.", 5}},
    {{"Grip in", "Practices & Race", "Driver grip in practices and race.", 5},
     {"Grip in", "Qualifying", "Driver grip in qualifying.", 5},
     {"", "Random Grip", "Random range of grip.", 5}},
};

// First cell and first row label of each page.
constexpr int FirstEdit[3] = {1, 43, 86};
constexpr int FirstLabel[3] = {1, 15, 40};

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
    {EnginePage, {"Power1Btn", "Power +", "Increase power to all teams."}, &TPerformDlg::Power1BtnClick, +1},
    {EnginePage, {"Power2Btn", "Power -", "Decrease power to all teams."}, &TPerformDlg::Power1BtnClick, -1},
    {EnginePage, {"Fail1Btn", "Failure +", "Increase failure probability to all teams."}, &TPerformDlg::Fail1BtnClick, +1},
    {EnginePage, {"Fail2Btn", "Failure -", "Decrease failure probability to all teams."}, &TPerformDlg::Fail1BtnClick, -1},
    {FirstDriverPage, {"Grip1Btn", "Grip +", "Increase grip to all drivers."}, &TPerformDlg::Grip1BtnClick, +1},
    {FirstDriverPage, {"Grip2Btn", "Grip -", "Decrease grip to all drivers."}, &TPerformDlg::Grip1BtnClick, -1},
    {FirstDriverPage, {"Rnd1Btn", "Rnd Grip +", "Increase random grip to all drivers."}, &TPerformDlg::Rnd1BtnClick, +1},
    {FirstDriverPage, {"Rnd2Btn", "Rnd Grip -", "Decrease random grip to all drivers."}, &TPerformDlg::Rnd1BtnClick, -1},
    {SecondDriverPage, {"Grip3Btn", "Grip +", "Increase grip to all drivers."}, &TPerformDlg::Grip1BtnClick, +1},
    {SecondDriverPage, {"Grip4Btn", "Grip -", "Decrease grip to all drivers."}, &TPerformDlg::Grip1BtnClick, -1},
    {SecondDriverPage, {"Rnd3Btn", "Rnd Grip +", "Increase random grip to all drivers."}, &TPerformDlg::Rnd1BtnClick, +1},
    {SecondDriverPage, {"Rnd4Btn", "Rnd Grip -", "Decrease random grip to all drivers."}, &TPerformDlg::Rnd1BtnClick, -1},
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
    {"ValueEB", "Step of power and failure", nullptr},
    {"Value2EB", "Step of 1st driver grip", &TPerformDlg::Value2EBChange},
    {"Value3EB", "Step of 2nd driver grip", &TPerformDlg::Value3EBChange},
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
    auto* button = new QPushButton(QLatin1String(info.caption), parent);
    button->setObjectName(QLatin1String(info.name));
    button->setToolTip(QLatin1String(info.hint));
    button->setAccessibleDescription(button->toolTip());
    return button;
}

QLineEdit* NewStepBox(QWidget* parent, const char* name, const char* spoken)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(QLatin1String(name));
    box->setToolTip(QStringLiteral("Increase and decrease value."));
    box->setAccessibleName(QLatin1String(spoken));
    box->setAccessibleDescription(box->toolTip());
    return box;
}

// "Team 3 power in qualifying", "Team 14, 1st driver grip": a row is a team's.
QString CellAccessibleName(int page, int column, int row)
{
    static const char* const EngineCells[3] = {"power in practices and race", "power in qualifying", "car failure"};
    static const char* const DriverCells[3] = {"grip", "grip in qualifying", "random grip"};
    if (page == EnginePage)
        return QStringLiteral("Team %1 %2").arg(row).arg(QLatin1String(EngineCells[column]));
    return QStringLiteral("Team %1, %2 driver %3")
        .arg(row)
        .arg(QLatin1String(page == FirstDriverPage ? "1st" : "2nd"), QLatin1String(DriverCells[column]));
}

}  // namespace

TPerformDlg::TPerformDlg(vyr::EditSet& set, Prompter& prompter, QWidget* parent)
    : TFormDialog(parent), set_(set), prompter_(prompter)
{
    setObjectName(QStringLiteral("PerformDlg"));
    setWindowTitle(QStringLiteral("Teams and drivers performance"));

    auto* notebook = new QTabWidget(this);
    notebook->setObjectName(QStringLiteral("TabbedNotebook1"));
    notebook->addTab(BuildPage(EnginePage), QStringLiteral("Engine"));
    notebook->addTab(BuildPage(FirstDriverPage), QStringLiteral("1st Driver"));
    notebook->addTab(BuildPage(SecondDriverPage), QStringLiteral("2nd Driver"));

    // OK and Cancel lie over the notebook, below each page's buttons, so they
    // stay in the same place on every page.
    auto* closers = new QWidget(this);
    const auto [ok, cancel] = MakeOkCancel(this, &TPerformDlg::OKBtnClick, closers);
    auto* closerColumn = new QVBoxLayout(closers);
    closerColumn->setContentsMargins(0, 0, 0, 0);
    closerColumn->addWidget(ok);
    closerColumn->addWidget(cancel);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(6, 6, 6, 6);
    grid->addWidget(notebook, 0, 0);
    grid->addWidget(closers, 0, 0, Qt::AlignRight | Qt::AlignBottom);
    closers->raise();

    // One width for every button and step box, so the columns of the three
    // pages and OK and Cancel line up.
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

    notebook_ = notebook;
    closers_ = closers;
    FitToContents();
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

QWidget* TPerformDlg::BuildPage(int page)
{
    auto* widget = new QWidget;
    auto* group = new QGroupBox(widget);
    auto* grid = new QGridLayout(group);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(3);
    for (int column = 0; column < 3; ++column) {
        const ColumnInfo& info = Columns[page][column];
        QString header = QLatin1String(info.header2);
        if (*info.header1)
            header.prepend(QLatin1String(info.header1) + QLatin1Char('\n'));
        auto* label = new QLabel(header, group);
        label->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        grid->addWidget(label, 0, column + 1);
        // The column is as wide as its header, whatever the font: the edits
        // centre under it and the header is never clipped.
        grid->setColumnMinimumWidth(column + 1, label->sizeHint().width());
    }
    // Room for the longest name of the widest letters: 12 for a team, 23 for
    // a driver, so no name loses its first letters.
    const int nameLength = page == EnginePage ? 12 : 23;
    const QFontMetrics metrics = group->fontMetrics();
    grid->setColumnMinimumWidth(0, std::max(metrics.horizontalAdvance(QString(nameLength, QLatin1Char('W'))),
                                            metrics.horizontalAdvance(QString(nameLength, QLatin1Char('M')))));
    for (int t = 1; t <= TeamCount; ++t) {
        auto* label = new QLabel(group);
        label->setObjectName(QStringLiteral("Label%1").arg(FirstLabel[page] + t - 1));
        label->setTextFormat(Qt::PlainText);  // names are shown as their bytes, never as markup
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        rowLabels_[static_cast<std::size_t>(page)][static_cast<std::size_t>(t - 1)] = label;
        grid->addWidget(label, t, 0);
        for (int column = 0; column < 3; ++column) {
            const ColumnInfo& info = Columns[page][column];
            auto* edit = new QLineEdit(group);
            edit->setObjectName(QStringLiteral("Edit%1").arg(FirstEdit[page] + 14 * column + t - 1));
            edit->setMaxLength(info.limit);
            edit->setToolTip(QLatin1String(info.hint));
            edit->setAccessibleName(CellAccessibleName(page, column, t));
            edit->setAccessibleDescription(edit->toolTip());
            edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 16);
            cells_[static_cast<std::size_t>(page)][static_cast<std::size_t>(column)][static_cast<std::size_t>(t - 1)] =
                edit;
            grid->addWidget(edit, t, column + 1, Qt::AlignHCenter);
        }
    }
    grid->setColumnStretch(0, 1);

    auto* buttons = new QVBoxLayout;
    buttons->setSpacing(6);
    if (page != EnginePage) {
        auto* title = new QLabel(QStringLiteral("For all drivers"), widget);
        title->setObjectName(QStringLiteral("ForAllDrivers"));
        QFont bold = title->font();
        bold.setBold(true);
        title->setFont(bold);
        buttons->addWidget(title);
    }
    int onPage = 0;
    for (const StepButton& row : StepButtons) {
        if (row.page != page)
            continue;
        if (onPage++ == 2) {
            const StepBox& info = StepBoxes[page];
            QLineEdit* stepBox = NewStepBox(widget, info.name, info.spoken);
            stepBoxes_[static_cast<std::size_t>(page)] = stepBox;
            // The box between the buttons says what it is for.
            auto* caption = new QLabel(QStringLiteral("&Step:"), widget);
            caption->setObjectName(QStringLiteral("StepLabel%1").arg(page + 1));
            caption->setBuddy(stepBox);
            buttons->addSpacing(4);
            buttons->addWidget(caption);
            if (info.mirror)
                connect(stepBox, &QLineEdit::textChanged, this, info.mirror);
            buttons->addWidget(stepBox);
        }
        auto* button = NewButton(widget, row.info);
        connect(button, &QPushButton::clicked, this, [this, &row] { (this->*row.handler)(row.sign); });
        buttons->addWidget(button);
    }
    buttons->addSpacing(12);
    const char* origName = page == EnginePage ? "Orig1Btn" : page == FirstDriverPage ? "Orig2Btn" : "Orig3Btn";
    QPushButton* orig = NewButton(widget, {origName, "Original", "Original VYR values."});
    connect(orig, &QPushButton::clicked, this,
            page == EnginePage ? &TPerformDlg::Orig1BtnClick : &TPerformDlg::Orig2BtnClick);
    buttons->addWidget(orig);
    orig->setIcon(QIcon::fromTheme(QStringLiteral("document-revert"),
                                   QApplication::style()->standardIcon(QStyle::SP_BrowserReload)));
    buttons->addStretch();
    // Room for OK and Cancel, which lie over this corner.
    const int closersHeight = 2 * QPushButton(QStringLiteral("OK")).sizeHint().height() + buttons->spacing();
    buttons->addSpacing(closersHeight + 12);

    auto* row = new QHBoxLayout(widget);
    row->setContentsMargins(PageMargins);
    row->setSpacing(8);
    row->addWidget(group, 1);
    row->addLayout(buttons);
    return widget;
}

void TPerformDlg::FormShow()
{
    const PerformCells cells = PerformFromSet(set_);
    noCar_ = cells.NoCar;
    for (int t = 1; t <= TeamCount; ++t) {
        const auto row = static_cast<std::size_t>(t - 1);
        ShowRowName(rowLabels_[EnginePage][row], TeamRowName(FromBytes(vyr::TextOf(set_.TeamName[t])), t));
        for (int driver = 0; driver < 2; ++driver) {
            const int n = DriverCar(set_, t, driver);
            QLabel* label =
                rowLabels_[static_cast<std::size_t>(FirstDriverPage) + static_cast<std::size_t>(driver)][row];
            if (n == 0)
                ShowRowName(label, {});
            else
                ShowRowName(label, DriverRowName(FromBytes(vyr::TextOf(set_.DriverName[n])), n));
            for (int column = 0; column < 3; ++column)
                cells_[static_cast<std::size_t>(FirstDriverPage) + static_cast<std::size_t>(driver)]
                      [static_cast<std::size_t>(column)][row]
                          ->setEnabled(n != 0);
        }
    }
    Scatter(cells);
    FitToContents();  // long names widen the label column
}

PerformCells TPerformDlg::Gather() const
{
    PerformCells cells;
    cells.NoCar = noCar_;
    for (int page = 0; page < 3; ++page)
        for (int column = 0; column < 3; ++column)
            for (int t = 1; t <= TeamCount; ++t)
                cells.Cell(page, column, t) =
                    ToBytes(cells_[static_cast<std::size_t>(page)][static_cast<std::size_t>(column)]
                                  [static_cast<std::size_t>(t - 1)]
                                      ->text());
    return cells;
}

void TPerformDlg::Scatter(const PerformCells& cells)
{
    for (int page = 0; page < 3; ++page)
        for (int column = 0; column < 3; ++column)
            for (int t = 1; t <= TeamCount; ++t)
                ShowText(cells_[static_cast<std::size_t>(page)][static_cast<std::size_t>(column)]
                               [static_cast<std::size_t>(t - 1)],
                         FromBytes(cells.Cell(page, column, t)), Columns[page][column].limit);
}

void TPerformDlg::Step(StepGroup group, int sign, const QLineEdit* stepBox)
{
    RunCommand(prompter_, [&] {
        PerformCells cells = Gather();
        try {
            StepCells(cells, group, sign, ToBytes(stepBox->text()));
        } catch (...) {
            Scatter(cells);  // the cells before the bad one keep their new texts
            throw;
        }
        Scatter(cells);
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
        PerformCells cells = Gather();
        PutOriginalEngine(cells);
        Scatter(cells);
    });
}

void TPerformDlg::Orig2BtnClick()
{
    RunCommand(prompter_, [this] {
        PerformCells cells = Gather();
        PutOriginalDrivers(cells);
        Scatter(cells);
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
    RunCommand(prompter_, [this] {
        ApplyPerform(set_, Gather());
        accept();
    });
}
