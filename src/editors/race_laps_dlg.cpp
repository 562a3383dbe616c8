#include "editors/race_laps_dlg.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/errors.h"
#include "model/labels.h"
#include "model/messages.h"
#include "widgets/command.h"
#include "widgets/dialog_buttons.h"
#include "widgets/prompter.h"
#include "widgets/text.h"
#include "widgets/window_place.h"

namespace {

static_assert(vyr::TrackNames.size() == TrackCount);

constexpr int LapsEditLength = 3;
constexpr int TracksPerColumn = 8;

}  // namespace

TRaceLapsDlg::TRaceLapsDlg(vyr::EditSet& set, Prompter& prompter, QWidget* parent)
    : TFormDialog(parent), set_(set), prompter_(prompter)
{
    setObjectName(QStringLiteral("RaceLapsDlg"));
    setWindowTitle(QStringLiteral("Number of laps for 100% races"));
    CenterOnScreenWhenShown(this);

    auto* tracks = new QGroupBox(this);
    tracks->setObjectName(QStringLiteral("GroupBox1"));
    auto* grid = new QGridLayout(tracks);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(6);
    // The space the buttons below leave over goes between the two columns.
    grid->setColumnMinimumWidth(2, 24);
    grid->setColumnStretch(2, 1);
    const int editWidth = fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 12;
    for (int i = 1; i <= TrackCount; ++i) {
        auto* label = new QLabel(QString::fromLatin1(vyr::TrackNames[i - 1]), tracks);
        label->setObjectName(QStringLiteral("Label%1").arg(i));
        auto* edit = new QLineEdit(tracks);
        edit->setObjectName(QStringLiteral("Edit%1").arg(i));
        edit->setMaxLength(LapsEditLength);
        edit->setToolTip(QStringLiteral("Number of laps for 100% race."));
        edit->setFixedWidth(editWidth);
        label->setBuddy(edit);
        edit->setAccessibleName(QStringLiteral("Laps in %1").arg(label->text()));
        edit->setAccessibleDescription(edit->toolTip());
        lapEdits_[i - 1] = edit;
        // Tracks 1 to 8 on the left, 9 to 16 on the right.
        const int row = (i - 1) % TracksPerColumn;
        const int column = (i - 1) / TracksPerColumn * 3;
        grid->addWidget(label, row, column, Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(edit, row, column + 1);
    }

    // Tab reads the tracks row by row, as they stand: 1, 9, 2, 10, ...
    QLineEdit* previous = nullptr;
    for (int row = 1; row <= TracksPerColumn; ++row)
        for (int track = row; track <= TrackCount; track += TracksPerColumn) {
            if (previous)
                setTabOrder(previous, lapEdits_[track - 1]);
            previous = lapEdits_[track - 1];
        }

    auto* percentage = new QGroupBox(this);
    percentage->setObjectName(QStringLiteral("GroupBox2"));
    percentEdit_ = new QLineEdit(percentage);
    percentEdit_->setObjectName(QStringLiteral("Edit17"));
    percentEdit_->setMaxLength(LapsEditLength);
    percentEdit_->setToolTip(QStringLiteral("Percentage for multiplying laps."));
    percentEdit_->setAccessibleName(QStringLiteral("Percentage of laps"));
    percentEdit_->setAccessibleDescription(percentEdit_->toolTip());
    percentEdit_->setFixedWidth(editWidth);
    auto* percentSign = new QLabel(QStringLiteral("%"), percentage);
    percentSign->setObjectName(QStringLiteral("Label17"));
    auto* calculate = new QPushButton(QStringLiteral("Calculate"), percentage);
    calculate->setObjectName(QStringLiteral("BitBtn1"));
    calculate->setToolTip(QStringLiteral("Click for multiplying values."));
    calculate->setAccessibleDescription(calculate->toolTip());
    calculate->setAutoDefault(false);
    auto* tool = new QHBoxLayout(percentage);
    tool->addWidget(percentEdit_);
    tool->addWidget(percentSign);
    tool->addSpacing(8);
    tool->addWidget(calculate);

    auto* original = new QPushButton(QStringLiteral("Original"), this);
    original->setObjectName(QStringLiteral("OrigBtn"));
    original->setToolTip(QStringLiteral("Click for original VYR values."));
    original->setAccessibleDescription(original->toolTip());
    original->setAutoDefault(false);
    const auto [ok, cancel] = MakeOkCancel(this, &TRaceLapsDlg::OKBtnClick);

    connect(calculate, &QPushButton::clicked, this, &TRaceLapsDlg::BitBtn1Click);
    connect(original, &QPushButton::clicked, this, &TRaceLapsDlg::OrigBtnClick);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(percentage);
    buttons->addStretch();
    buttons->addWidget(original, 0, Qt::AlignBottom);
    buttons->addWidget(ok, 0, Qt::AlignBottom);
    buttons->addWidget(cancel, 0, Qt::AlignBottom);
    auto* column = new QVBoxLayout(this);
    column->addWidget(tracks);
    column->addLayout(buttons);
    setFixedSize(sizeHint());
}

LapTexts TRaceLapsDlg::GatherLaps() const
{
    LapTexts laps;
    for (int i = 0; i < TrackCount; ++i)
        laps[i] = ToBytes(lapEdits_[i]->text());
    return laps;
}

void TRaceLapsDlg::ShowLaps(const LapTexts& laps)
{
    for (int i = 0; i < TrackCount; ++i)
        lapEdits_[i]->setText(FromBytes(laps[i]));
}

void TRaceLapsDlg::FormShow()
{
    for (int i = 1; i <= TrackCount; ++i)
        lapEdits_[i - 1]->setText(QString::number(set_.RaceLaps[i]));
}

void TRaceLapsDlg::OrigBtnClick()
{
    for (int i = 0; i < TrackCount; ++i)
        lapEdits_[i]->setText(QString::number(OrigRaceLaps[i]));
}

void TRaceLapsDlg::BitBtn1Click()
{
    RunCommand(prompter_, [this] {
        LapTexts laps = GatherLaps();
        try {
            CalculateLaps(ToBytes(percentEdit_->text()), laps);
        } catch (...) {
            ShowLaps(laps);  // the edits already recalculated keep their values
            throw;
        }
        ShowLaps(laps);
    });
}

void TRaceLapsDlg::OKBtnClick()
{
    RunCommand(prompter_, [this] {
        if (StoreRaceLaps(GatherLaps(), set_) == LapsOutcome::OutOfRange) {
            prompter_.ShowError(QString::fromLatin1(vyr::msg::RaceLapsRange));
            return;
        }
        accept();
    });
}
