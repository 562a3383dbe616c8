#include "editors/names_dlg.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "model/messages.h"
#include "widgets/command.h"
#include "widgets/dialog_buttons.h"
#include "widgets/prompter.h"
#include "widgets/text.h"

using vyr::MaxCarNumber;
using vyr::SeatCount;
using vyr::TeamCount;

namespace {

constexpr int FreeCarPerfA = 32135;
constexpr int FreeCarPerfB = 938;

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

QLineEdit* NewEdit(QWidget* parent, int number, int limit, const char* hint)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QStringLiteral("Edit%1").arg(number));
    edit->setMaxLength(limit);
    edit->setValidator(new Latin1Validator(edit));  // only what a name's bytes can hold
    if (hint)
        edit->setToolTip(QLatin1String(hint));
    // Names in the widest letters; car numbers in digits.
    edit->setMinimumWidth(
        WidestTextWidth(edit, limit, limit > CarNumberLimit ? QLatin1StringView("WM") : QLatin1StringView("0")));
    return edit;
}

}  // namespace

std::string SeatDriverName(const vyr::EditSet& set, int seat)
{
    const int n = set.SlotCarNumber[seat];
    return IsCarNumber(n) ? vyr::TextOf(set.DriverName[n]) : std::string();
}

bool NamesDiffer(const vyr::EditSet& set, const NamesRows& rows)
{
    for (int t = 1; t <= TeamCount; ++t) {
        const NamesRow& row = rows[static_cast<std::size_t>(t - 1)];
        if (row.TeamName != vyr::TextOf(set.TeamName[t]) || row.EngineName != vyr::TextOf(set.EngineName[t]))
            return true;
        for (int k = 0; k < 2; ++k) {
            const int seat = 2 * t - 1 + k;
            if (row.Number[k] != set.SlotCarNumber[seat] || row.Driver[k] != SeatDriverName(set, seat) ||
                (row.Flag[k] ? 1 : 0) != set.SlotFlag[seat])
                return true;
        }
    }
    return false;
}

void StoreNames(vyr::EditSet& set, const NamesRows& rows)
{
    for (const NamesRow& row : rows)
        for (int n : row.Number)
            if (!IsCarNumber(n))
                throw vyr::RangeError();

    // The performance values belong to the seat, not to the number: keep them
    // under the old number, put them back under the new one. A seat whose old
    // number names no car has nothing to keep.
    struct Kept {
        bool held = false;
        std::uint16_t qualifyingGrip = 0, raceGrip = 0, randomGrip = 0;  // A[2n - 1], A[2n], B[2n - 1]
    };
    std::array<Kept, SeatCount> kept{};
    for (int s = 1; s <= SeatCount; ++s) {
        const int old = set.SlotCarNumber[s];
        if (IsCarNumber(old))
            kept[static_cast<std::size_t>(s - 1)] = {true, set.CarPerfA[2 * old - 1], set.CarPerfA[2 * old],
                                                     set.CarPerfB[2 * old - 1]};
    }

    set.CarSeat.Fill(0);
    set.SlotCarNumber.Fill(0);
    set.SlotFlag.Fill(0);
    set.DriverName.Fill(vyr::DriverNameText{});
    set.TeamName.Fill(vyr::TeamNameText{});
    set.EngineName.Fill(vyr::TeamNameText{});

    for (int t = 1; t <= TeamCount; ++t) {
        const NamesRow& row = rows[static_cast<std::size_t>(t - 1)];
        vyr::StoreText(set.TeamName[t], row.TeamName, TeamNameLimit);
        vyr::StoreText(set.EngineName[t], row.EngineName, TeamNameLimit);
        for (int k = 0; k < 2; ++k)
            set.SlotCarNumber[2 * t - 1 + k] = static_cast<std::uint8_t>(row.Number[k]);
        for (int k = 0; k < 2; ++k)
            vyr::StoreText(set.DriverName[row.Number[k]], row.Driver[k], DriverNameLimit);
        for (int k = 0; k < 2; ++k)
            set.CarSeat[row.Number[k]] = static_cast<std::uint8_t>(2 * t - 2 + k);
        for (int k = 0; k < 2; ++k)
            set.SlotFlag[2 * t - 1 + k] = row.Flag[k] ? 1 : 0;
    }

    set.CarPerfA.Fill(FreeCarPerfA);
    for (int n = 1; n <= MaxCarNumber; ++n)
        set.CarPerfB[2 * n - 1] = FreeCarPerfB;

    for (int s = 1; s <= SeatCount; ++s) {
        const Kept& k = kept[static_cast<std::size_t>(s - 1)];
        if (!k.held)
            continue;
        const int n = set.SlotCarNumber[s];
        set.CarPerfA[2 * n - 1] = k.qualifyingGrip;
        set.CarPerfA[2 * n] = k.raceGrip;
        set.CarPerfB[2 * n - 1] = k.randomGrip;
    }
}

TNamesDlg::TNamesDlg(vyr::EditSet& set, Prompter& prompter, QWidget* parent)
    : TFormDialog(parent), set_(set), prompter_(prompter)
{
    setObjectName(QStringLiteral("NamesDlg"));
    setWindowTitle(QStringLiteral("Team and driver names"));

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
    if (const QScreen* where = screen())
        move(where->availableGeometry().center() - rect().center());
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
        teamNameEdits_[static_cast<std::size_t>(t - 1)] = team;
        engineNameEdits_[static_cast<std::size_t>(t - 1)] = engine;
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
        const auto row = static_cast<std::size_t>(t - 1);
        auto* label = new QLabel(QStringLiteral("Team %1").arg(t), page);
        label->setObjectName(QStringLiteral("Label%1").arg(14 + t));
        label->setTextFormat(Qt::PlainText);  // a team name is shown as its bytes, never as markup
        driverRowLabels_[row] = label;
        grid->addWidget(label, t - 1, 0);
        for (int k = 0; k < 2; ++k) {
            auto* flag = new QCheckBox(page);
            flag->setObjectName(QStringLiteral("CheckBox%1").arg(2 * t - 1 + k));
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
    for (int t = 1; t <= TeamCount; ++t) {
        const auto row = static_cast<std::size_t>(t - 1);
        const QString teamName = FromBytes(vyr::TextOf(set_.TeamName[t]));
        ShowName(teamNameEdits_[row], teamName, TeamNameLimit);
        ShowName(engineNameEdits_[row], FromBytes(vyr::TextOf(set_.EngineName[t])), TeamNameLimit);
        driverRowLabels_[row]->setText(teamName);
        for (int k = 0; k < 2; ++k) {
            const int seat = 2 * t - 1 + k;
            ShowText(carNumberEdits_[row][k], QString::number(set_.SlotCarNumber[seat]), CarNumberLimit);
            ShowName(driverNameEdits_[row][k], FromBytes(SeatDriverName(set_, seat)), DriverNameLimit);
            selectDriverBoxes_[row][k]->setChecked(set_.SlotFlag[seat] == 1);
        }
    }
    FitToContents();  // long team names widen the label column
}

void TNamesDlg::OKBtnClick()
{
    RunCommand(prompter_, [this] {
        NamesRows rows;
        for (int t = 1; t <= TeamCount; ++t) {
            const auto row = static_cast<std::size_t>(t - 1);
            for (int k = 0; k < 2; ++k) {
                const int n = vyr::StrToInt(ToBytes(carNumberEdits_[row][k]->text()));
                if (!IsCarNumber(n)) {
                    prompter_.ShowInformation(QString::fromLatin1(vyr::msg::DriverNumbers));
                    return;
                }
                rows[row].Number[k] = n;
            }
        }
        for (int t = 1; t <= TeamCount; ++t) {
            const auto row = static_cast<std::size_t>(t - 1);
            rows[row].TeamName = ToLatin1Text(teamNameEdits_[row]->text());
            rows[row].EngineName = ToLatin1Text(engineNameEdits_[row]->text());
            for (int k = 0; k < 2; ++k) {
                rows[row].Driver[k] = ToLatin1Text(driverNameEdits_[row][k]->text());
                rows[row].Flag[k] = selectDriverBoxes_[row][k]->isChecked();
            }
        }
        if (NamesDiffer(set_, rows))
            set_.Saved = false;
        StoreNames(set_, rows);
        accept();
    });
}
