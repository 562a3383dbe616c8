// SPDX-License-Identifier: GPL-3.0-or-later
#include "editors/names_dlg.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "model/messages.h"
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

}  // namespace

// Every edit of one limit has the same font, frame and widest text, and
// measuring that text is most of what building an edit costs: each width is
// measured once a dialog.
QLineEdit* TNamesDlg::NewEdit(QWidget* parent, int number, int limit, const char* hint)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QStringLiteral("Edit%1").arg(number));
    edit->setMaxLength(limit);
    edit->setValidator(new Latin1Validator(edit));  // only what a name's bytes can hold
    if (hint)
        edit->setToolTip(QLatin1String(hint));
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
    : TFormDialog({.objectName = "NamesDlg", .title = "Team and driver names", .centredEachTime = true}, parent),
      set_(set),
      prompter_(prompter)
{
    notebook_ = new QTabWidget(this);
    notebook_->setObjectName(QStringLiteral("TabbedNotebook1"));
    notebook_->addTab(BuildTeamsPage(), QStringLiteral("Teams"));
    notebook_->addTab(BuildDriversPage(), QStringLiteral("Drivers"));

    const auto [ok, cancel] = MakeOkCancel(this, &TNamesDlg::OKBtnClick);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(6, 6, 6, 8);
    column->addWidget(notebook_);
    column->addLayout(buttons);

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
    } headers[] = {{"TeamNameHeader", "Team name", 1}, {"EngineNameHeader", "Engine", 2}};
    for (const auto& header : headers) {
        auto* caption = new QLabel(QLatin1String(header.caption), page);
        caption->setObjectName(QLatin1String(header.name));
        grid->addWidget(caption, 0, header.column, Qt::AlignLeft | Qt::AlignBottom);
    }
    for (int t = 1; t <= TeamCount; ++t) {
        auto* label = new QLabel(QStringLiteral("Team %1").arg(t), page);
        label->setObjectName(QStringLiteral("Label%1").arg(t));
        auto* team = NewEdit(page, 2 * t - 1, TeamNameLimit, nullptr);
        auto* engine = NewEdit(page, 2 * t, TeamNameLimit, nullptr);
        label->setBuddy(team);
        team->setAccessibleName(QStringLiteral("Team %1 name").arg(t));
        engine->setAccessibleName(QStringLiteral("Team %1 engine name").arg(t));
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

QWidget* TNamesDlg::BuildDriversPage()
{
    auto* page = new QWidget;
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(3);
    static const char* const NumberHints[2] = {"1st driver number", "2nd driver number"};
    static const char* const NameHints[2] = {"1st driver name", "2nd driver name"};
    for (int t = 1; t <= TeamCount; ++t) {
        const int row = t;
        auto* label = new QLabel(QStringLiteral("Team %1").arg(t), page);
        label->setObjectName(QStringLiteral("Label%1").arg(14 + t));
        label->setTextFormat(Qt::PlainText);  // a team name is shown as its bytes, never as markup
        driverRowLabels_[row] = label;
        grid->addWidget(label, t - 1, 0);
        for (int k = 0; k < 2; ++k) {
            auto* flag = new QCheckBox(page);
            flag->setObjectName(QStringLiteral("CheckBox%1").arg(vyr::SeatOf(t, k)));
            if (k == 0)
                flag->setToolTip(QStringLiteral("Select driver"));
            auto* number = NewEdit(page, 4 * t + 25 + 2 * k, CarNumberLimit, NumberHints[k]);
            number->setMaximumWidth(number->minimumWidth());
            auto* name = NewEdit(page, 4 * t + 26 + 2 * k, DriverNameLimit, NameHints[k]);
            static const char* const Drivers[2] = {"1st driver", "2nd driver"};
            flag->setAccessibleName(QStringLiteral("Team %1, %2 selected").arg(t).arg(QLatin1String(Drivers[k])));
            number->setAccessibleName(QStringLiteral("Team %1, %2").arg(t).arg(QLatin1String(NumberHints[k])));
            name->setAccessibleName(QStringLiteral("Team %1, %2").arg(t).arg(QLatin1String(NameHints[k])));
            // Both boxes say what they do; only the first carries the hint.
            flag->setAccessibleDescription(QStringLiteral("Select driver"));
            selectDriverBoxes_[row][k] = flag;
            carNumberEdits_[row][k] = number;
            driverNameEdits_[row][k] = name;
            const int first = 1 + 3 * k;
            grid->addWidget(flag, t - 1, first);
            grid->addWidget(number, t - 1, first + 1);
            grid->addWidget(name, t - 1, first + 2);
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

void TNamesDlg::FormShow()
{
    const vyr::NamesSection section = vyr::NamesSection::FromSet(set_);
    for (int t = section.Rows.Low; t <= section.Rows.High; ++t) {
        const vyr::NamesRow& row = section.Rows[t];
        const QString teamName = FromBytes(row.TeamName);
        ShowName(teamNameEdits_[t], teamName, TeamNameLimit);
        ShowName(engineNameEdits_[t], FromBytes(row.EngineName), TeamNameLimit);
        ShowRowName(driverRowLabels_[t], TeamRowName(teamName, t));
        for (int k = 0; k < 2; ++k) {
            ShowText(carNumberEdits_[t][k], QString::number(row.Number[k]), CarNumberLimit);
            ShowName(driverNameEdits_[t][k], FromBytes(row.Driver[k]), DriverNameLimit);
            selectDriverBoxes_[t][k]->setChecked(row.Flag[k]);
        }
    }
    FitToContents();  // long team names widen the label column
}

void TNamesDlg::OKBtnClick()
{
    StoreChecked(prompter_, set_, [this] {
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
    });
}
