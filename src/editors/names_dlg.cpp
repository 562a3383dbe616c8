// SPDX-License-Identifier: GPL-3.0-or-later
#include "editors/names_dlg.h"

#include <QCoreApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayoutItem>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>
#include <vector>

#include "model/text/messages.h"
#include "widgets/command.h"
#include "widgets/dialog_buttons.h"
#include "widgets/row_name.h"
#include "widgets/prompter.h"
#include "widgets/text.h"

using vyr::CarNumberLimit;
using vyr::DriverNameLimit;
using vyr::TeamCount;
using vyr::TeamNameLimit;

namespace {

// A damaged set can hold a number above 99; its edit shows it whole rather
// than cut, and OK then refuses it.
void ShowText(QLineEdit* edit, const QString& text, int limit)
{
    edit->setMaxLength(std::max<int>(limit, static_cast<int>(text.size())));
    edit->setText(text);
}

// A name without its NUL (13 or 24 characters) shows as it will be stored,
// cut to the edit's limit: what the player sees is what OK stores, and OK
// sees the change and marks the set changed.
void ShowName(QLineEdit* edit, const QString& text, int limit)
{
    edit->setMaxLength(limit);
    edit->setText(text.left(limit));
}

// The width of an edit that shows `chars` of the widest letters whole: the
// longest name must never scroll its first letters out of sight.
int WidestTextWidth(const QLineEdit* edit, int chars, QLatin1StringView letters)
{
    const QFontMetrics metrics = edit->fontMetrics();
    int widest = 0;
    for (const char letter : letters)
        widest = std::max(widest, metrics.horizontalAdvance(QString(chars, QLatin1Char(letter))));
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.lineWidth = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit);
    // The edit keeps 2 pixels either side of its text, and room for the cursor.
    const QSize text(widest + 2 * 2 + 6, metrics.height());
    return edit->style()->sizeFromContents(QStyle::CT_LineEdit, &option, text, edit).width();
}

// A control not built yet, as its layout sees it: what a sample of the same
// control asks for (sizes, growth, kind), so the cells around it are laid out
// exactly as they will be around the control.
struct ControlSize {
    QSize hint, minimum, maximum;
    Qt::Orientations grows;
    QSizePolicy::ControlTypes types;

    explicit ControlSize(QWidget* sample)
    {
        const QWidgetItem item(sample);
        hint = item.sizeHint();
        minimum = item.minimumSize();
        maximum = item.maximumSize();
        grows = item.expandingDirections();
        types = item.controlTypes();
    }
};

class StandIn : public QLayoutItem {
public:
    explicit StandIn(const ControlSize& size) : size_(size) {}
    QSize sizeHint() const override { return size_.hint; }
    QSize minimumSize() const override { return size_.minimum; }
    QSize maximumSize() const override { return size_.maximum; }
    Qt::Orientations expandingDirections() const override { return size_.grows; }
    QSizePolicy::ControlTypes controlTypes() const override { return size_.types; }
    bool isEmpty() const override { return false; }
    void setGeometry(const QRect& rect) override { rect_ = rect; }
    QRect geometry() const override { return rect_; }

private:
    ControlSize size_;
    QRect rect_;
};

const char* const NumberHints[2] = {QT_TRANSLATE_NOOP("TNamesDlg", "1st driver number"),
                                    QT_TRANSLATE_NOOP("TNamesDlg", "2nd driver number")};
const char* const NameHints[2] = {QT_TRANSLATE_NOOP("TNamesDlg", "1st driver name"),
                                  QT_TRANSLATE_NOOP("TNamesDlg", "2nd driver name")};
const char* const Drivers[2] = {QT_TRANSLATE_NOOP("TNamesDlg", "1st driver"),
                                QT_TRANSLATE_NOOP("TNamesDlg", "2nd driver")};

// A check box stands in the middle of its column, under its heading, which
// is wider than the box; the edits fill theirs.
Qt::Alignment CellAlignment(int c)
{
    return c == 0 ? Qt::AlignCenter : Qt::Alignment();
}

// Where a seat's controls stand in the grid of the Drivers page: the check
// box, then the number, then the name.
int FirstColumn(int k)
{
    return 1 + 3 * k;
}

}  // namespace

// Every edit of one limit has the same font, frame and widest text, and
// measuring that text is most of what building an edit costs: each width is
// measured once a dialog.
QLineEdit* TNamesDlg::NewEdit(QWidget* parent, int number, int limit, const char* hint)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QStringLiteral("Edit%1").arg(number));
    edit->setMaxLength(limit);
    edit->setValidator(new NameValidator(edit));  // only what a name's bytes can hold, no control characters
    if (hint)
        edit->setToolTip(tr(hint));
    auto known = std::find_if(editWidths_.begin(), editWidths_.end(),
                              [limit](const std::pair<int, int>& w) { return w.first == limit; });
    if (known == editWidths_.end()) {
        // Names in the widest letters; car numbers in digits.
        const auto letters = limit > CarNumberLimit ? QLatin1StringView("WM") : QLatin1StringView("0");
        known = editWidths_.insert(editWidths_.end(), {limit, WidestTextWidth(edit, limit, letters)});
    }
    edit->setMinimumWidth(known->second);
    return edit;
}

TNamesDlg::TNamesDlg(vyr::EditSet& set, Prompter& prompter, QWidget* parent)
    : TFormDialog({.objectName = "NamesDlg", .title = tr("Team and driver names"), .centredEachTime = true}, parent),
      set_(set),
      prompter_(prompter)
{
    notebook_ = new QTabWidget(this);
    notebook_->setObjectName(QStringLiteral("TabbedNotebook1"));
    QWidget* teamsPage = BuildTeamsPage();
    notebook_->addTab(teamsPage, tr("Teams"));
    notebook_->addTab(BuildDriversPage(), tr("Drivers"));

    const auto [ok, cancel] = MakeOkCancel(this, &TNamesDlg::OKBtnClick);

    QHBoxLayout* buttons = OkCancelRow({ok, cancel});
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(6, 6, 6, 8);
    column->addWidget(notebook_);
    column->addLayout(buttons);

    // The page shown first is built; the Drivers page when it is chosen (a
    // click on its tab, Ctrl+Tab), or now for a screen reader, which reads
    // the controls of every page.
    lazyPages_ = new PagesOnFirstShow(notebook_, [this](int page) {
        if (notebook_->widget(page) == driversPage_)
            BuildDriverControls();
    });
    lazyPages_->MarkBuilt(notebook_->indexOf(teamsPage));
    lazyPages_->BuildAllForScreenReader();

    FitToContents();
}

void TNamesDlg::FitToContents()
{
    setFixedSize(QSize(516, 441).expandedTo(sizeHint()));
}

QWidget* TNamesDlg::BuildTeamsPage()
{
    auto* page = new QWidget;
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(3);
    // Each value column says what it holds.
    const struct {
        const char* name;
        const char* caption;
        int column;
    } headers[] = {{"TeamNameHeader", QT_TR_NOOP("Team name"), 1}, {"EngineNameHeader", QT_TR_NOOP("Engine"), 2}};
    for (const auto& header : headers) {
        auto* caption = new QLabel(tr(header.caption), page);
        caption->setObjectName(QLatin1String(header.name));
        grid->addWidget(caption, 0, header.column, Qt::AlignLeft | Qt::AlignBottom);
    }
    for (int t = 1; t <= TeamCount; ++t) {
        auto* label = new QLabel(tr("Team %1").arg(t), page);
        label->setObjectName(QStringLiteral("Label%1").arg(t));
        auto* team = NewEdit(page, 2 * t - 1, TeamNameLimit, nullptr);
        auto* engine = NewEdit(page, 2 * t, TeamNameLimit, nullptr);
        // No buddy: over AT-SPI a buddy label ("Team 1") takes the place of
        // the edit's own name, and the row would not say which of its two
        // edits this is.
        team->setAccessibleName(tr("Team %1 name").arg(t));
        engine->setAccessibleName(tr("Team %1 engine name").arg(t));
        teamNameEdits_[t] = team;
        engineNameEdits_[t] = engine;
        grid->addWidget(label, t, 0);
        grid->addWidget(team, t, 1);
        grid->addWidget(engine, t, 2);
    }
    // The rows start at the page's left margin, as on the Drivers page.
    auto* outer = new QHBoxLayout(page);
    outer->setContentsMargins(10, 12, 10, 12);
    outer->addLayout(grid);
    outer->addStretch();
    return page;
}

QCheckBox* TNamesDlg::NewSelectBox(QWidget* parent, int t, int k)
{
    auto* flag = new QCheckBox(parent);
    flag->setObjectName(QStringLiteral("CheckBox%1").arg(vyr::SeatOf(t, k)));
    if (k == 0)
        flag->setToolTip(tr("Select driver"));
    flag->setAccessibleName(tr("Team %1, %2 selected").arg(t).arg(tr(Drivers[k])));
    // Both boxes say what they do; only the first carries the hint.
    flag->setAccessibleDescription(tr("Select driver"));
    return flag;
}

QLineEdit* TNamesDlg::NewNumberEdit(QWidget* parent, int t, int k)
{
    auto* number = NewEdit(parent, 4 * t + 25 + 2 * k, CarNumberLimit, NumberHints[k]);
    number->setMaximumWidth(number->minimumWidth());
    number->setAccessibleName(tr("Team %1, %2").arg(t).arg(tr(NumberHints[k])));
    return number;
}

QLineEdit* TNamesDlg::NewDriverEdit(QWidget* parent, int t, int k)
{
    auto* name = NewEdit(parent, 4 * t + 26 + 2 * k, DriverNameLimit, NameHints[k]);
    name->setAccessibleName(tr("Team %1, %2").arg(t).arg(tr(NameHints[k])));
    return name;
}

// The page with its row labels; its check boxes and edits are stand-ins of
// their sizes until BuildDriverControls puts them in.
QWidget* TNamesDlg::BuildDriversPage()
{
    auto* page = new QWidget;
    driversPage_ = page;
    auto* grid = new QGridLayout;
    driversGrid_ = grid;
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(3);
    // One sample of each kind of control gives the sizes of all of its kind:
    // they differ in names and texts only.
    std::array<std::vector<ControlSize>, 2> sizes;
    for (int k = 0; k < 2; ++k) {
        const std::unique_ptr<QWidget> samples[3] = {std::unique_ptr<QWidget>(NewSelectBox(page, 1, k)),
                                                     std::unique_ptr<QWidget>(NewNumberEdit(page, 1, k)),
                                                     std::unique_ptr<QWidget>(NewDriverEdit(page, 1, k))};
        for (const auto& sample : samples)
            sizes[k].emplace_back(sample.get());
    }
    for (int t = 1; t <= TeamCount; ++t) {
        auto* label = new QLabel(tr("Team %1").arg(t), page);
        label->setObjectName(QStringLiteral("Label%1").arg(14 + t));
        label->setTextFormat(Qt::PlainText);  // a team name is shown as its bytes, never as markup
        driverRowLabels_[t] = label;
        grid->addWidget(label, t, 0);
        for (int k = 0; k < 2; ++k)
            for (int c = 0; c < 3; ++c) {
                auto* standIn = new StandIn(sizes[k][c]);
                standIn->setAlignment(CellAlignment(c));
                standIns_[t][3 * k + c] = standIn;
                grid->addItem(standIn, t, FirstColumn(k) + c);
            }
    }
    // Each column says what it holds, as on the Teams page; a column's
    // heading is the start of its controls' names ("Team 3, 1st driver
    // number").
    for (int k = 0; k < 2; ++k) {
        const QString headings[3] = {tr("Select"), tr("Number"), tr(Drivers[k])};
        for (int c = 0; c < 3; ++c) {
            auto* heading = new QLabel(headings[c], page);
            heading->setObjectName(QStringLiteral("DriverHeader%1").arg(3 * k + c + 1));
            if (c == 0)
                heading->setToolTip(tr("Select driver"));
            grid->addWidget(heading, 0, FirstColumn(k) + c, Qt::AlignLeft | Qt::AlignBottom);
        }
    }
    // Room for a team name of 12 of the widest letters.
    grid->setColumnMinimumWidth(0, std::max(fontMetrics().horizontalAdvance(QString(TeamNameLimit, QLatin1Char('W'))),
                                            fontMetrics().horizontalAdvance(QString(TeamNameLimit, QLatin1Char('M')))));
    grid->setColumnStretch(3, 1);
    grid->setColumnStretch(6, 1);
    auto* outer = new QVBoxLayout(page);
    outer->setContentsMargins(10, 12, 10, 12);
    outer->addLayout(grid);
    outer->addStretch();
    return page;
}

// The check boxes and edits of the Drivers page in place of their stand-ins,
// showing what FormShow filled in, in the Tab order they would have had from
// the start.
void TNamesDlg::BuildDriverControls()
{
    const bool shown = driversPage_->isVisible();
    // Chosen by keyboard from a control of the Teams page, the page itself
    // has the focus: it had no control to give it to yet.
    const bool focusOnPage = shown && window()->focusWidget() == driversPage_;
    std::vector<QWidget*> built;
    for (int t = 1; t <= TeamCount; ++t)
        for (int k = 0; k < 2; ++k) {
            auto* flag = NewSelectBox(driversPage_, t, k);
            auto* number = NewNumberEdit(driversPage_, t, k);
            auto* name = NewDriverEdit(driversPage_, t, k);
            selectDriverBoxes_[t][k] = flag;
            carNumberEdits_[t][k] = number;
            driverNameEdits_[t][k] = name;
            QWidget* const controls[3] = {flag, number, name};
            for (int c = 0; c < 3; ++c) {
                QLayoutItem*& standIn = standIns_[t][3 * k + c];
                driversGrid_->removeItem(standIn);
                delete standIn;
                standIn = nullptr;
                driversGrid_->addWidget(controls[c], t, FirstColumn(k) + c, CellAlignment(c));
                built.push_back(controls[c]);
            }
        }
    if (filled_)
        ShowDrivers();
    PutDriversInTabOrder();
    if (shown) {
        for (QWidget* control : built)
            control->show();
        driversGrid_->activate();
        if (focusOnPage)
            selectDriverBoxes_[1][0]->setFocus();
    }
}

// Seat by seat after the last control of the Teams page: OK and Cancel, made
// before these controls, follow them again as on a page built whole.
void TNamesDlg::PutDriversInTabOrder()
{
    QWidget* previous = engineNameEdits_[TeamCount];
    for (int t = 1; t <= TeamCount; ++t)
        for (int k = 0; k < 2; ++k)
            for (QWidget* control :
                 {static_cast<QWidget*>(selectDriverBoxes_[t][k]), static_cast<QWidget*>(carNumberEdits_[t][k]),
                  static_cast<QWidget*>(driverNameEdits_[t][k])}) {
                setTabOrder(previous, control);
                previous = control;
            }
}

void TNamesDlg::FormShow()
{
    ShowSection(vyr::NamesSection::FromSet(set_));
}

// The Drivers page shows it too once built, at once or later.
void TNamesDlg::ShowSection(const vyr::NamesSection& section)
{
    shown_ = section;
    filled_ = true;
    for (int t = shown_.Rows.Low; t <= shown_.Rows.High; ++t) {
        const vyr::NamesRow& row = shown_.Rows[t];
        const QString teamName = FromBytes(row.TeamName);
        ShowName(teamNameEdits_[t], teamName, TeamNameLimit);
        ShowName(engineNameEdits_[t], FromBytes(row.EngineName), TeamNameLimit);
        ShowRowName(driverRowLabels_[t], TeamRowName(teamName, t));
    }
    if (DriversBuilt())
        ShowDrivers();
    FitToContents();  // long team names widen the label column
}

bool TNamesDlg::DriversBuilt() const
{
    return lazyPages_->IsBuilt(notebook_->indexOf(driversPage_));
}

void TNamesDlg::ShowDrivers()
{
    for (int t = shown_.Rows.Low; t <= shown_.Rows.High; ++t) {
        const vyr::NamesRow& row = shown_.Rows[t];
        for (int k = 0; k < 2; ++k) {
            ShowText(carNumberEdits_[t][k], QString::number(row.Number[k]), CarNumberLimit);
            ShowName(driverNameEdits_[t][k], FromBytes(row.Driver[k]), DriverNameLimit);
            selectDriverBoxes_[t][k]->setChecked(row.Flag[k]);
        }
    }
}

void TNamesDlg::OKBtnClick()
{
    // OK reads and checks every control, also those of a page never shown:
    // they hold what FormShow filled in.
    lazyPages_->BuildAll();
    StoreChecked(prompter_, set_, [this] { return GatherSection(); });
}

vyr::NamesSection TNamesDlg::GatherSection() const
{
    vyr::NamesSection section;
    // The numbers first, in the order of the seats: the first that is not
    // 1..40 ends the reading, and the check refuses the lot.
    bool refused = false;
    for (int t = section.Rows.Low; t <= section.Rows.High && !refused; ++t)
        for (int k = 0; k < 2 && !refused; ++k) {
            section.Rows[t].Number[k] = vyr::StrToInt(ToBytes(carNumberEdits_[t][k]->text()));
            refused = !vyr::IsCarNumber(section.Rows[t].Number[k]);
        }
    for (int t = section.Rows.Low; t <= section.Rows.High; ++t) {
        vyr::NamesRow& row = section.Rows[t];
        row.TeamName = ToLatin1Text(teamNameEdits_[t]->text());
        row.EngineName = ToLatin1Text(engineNameEdits_[t]->text());
        for (int k = 0; k < 2; ++k) {
            row.Driver[k] = ToLatin1Text(driverNameEdits_[t][k]->text());
            row.Flag[k] = selectDriverBoxes_[t][k]->isChecked();
        }
    }
    return section;
}
