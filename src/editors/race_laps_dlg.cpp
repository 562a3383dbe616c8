// SPDX-License-Identifier: GPL-3.0-or-later
#include "editors/race_laps_dlg.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "model/text/errors.h"
#include "model/text/labels.h"
#include "model/text/messages.h"
#include "widgets/command.h"
#include "widgets/dialog_buttons.h"
#include "widgets/prompter.h"
#include "widgets/text.h"

namespace {

// Edits the number of laps of each track in text fields, with a tool that multiplies them all by a
// percentage and a button for the original values. FormShow fills the fields from the EditSet, and
// from then on their texts are the only copy of the pending values. Calculate works on the raw
// texts, whereas OK first turns them into a RaceLapsSection and passes that through StoreChecked.
constexpr int LapsEditLength = 3;
// Sets both the grid places and the step of the tab order, so the two stay in agreement.
constexpr int TracksPerColumn = 8;

}  // namespace

TRaceLapsDlg::TRaceLapsDlg(vyr::EditSet& set, Prompter& prompter, QWidget* parent)
    : TFormDialog({.objectName = "RaceLapsDlg", .title = tr("Number of laps for 100% races"), .centred = true}, parent),
      set_(set),
      prompter_(prompter)
{
    auto* tracks = new QGroupBox(this);
    tracks->setObjectName(QStringLiteral("GroupBox1"));
    auto* grid = new QGridLayout(tracks);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(6);
    // The space the buttons below leave over goes between the two columns.
    grid->setColumnMinimumWidth(2, 24);
    grid->setColumnStretch(2, 1);
    // Room for one digit more than LapsEditLength, plus some pixels for the field's own edges.
    const int editWidth = fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 12;
    for (int i = lapEdits_.Low; i <= lapEdits_.High; ++i) {
        auto* label = new QLabel(QString::fromLatin1(vyr::TrackName(i)), tracks);
        label->setObjectName(QStringLiteral("Label%1").arg(i));
        auto* edit = new QLineEdit(tracks);
        edit->setObjectName(QStringLiteral("Edit%1").arg(i));
        edit->setMaxLength(LapsEditLength);
        edit->setToolTip(tr("Number of laps for 100% race."));
        edit->setFixedWidth(editWidth);
        label->setBuddy(edit);
        edit->setAccessibleName(tr("Laps in %1").arg(label->text()));
        edit->setAccessibleDescription(edit->toolTip());
        lapEdits_[i] = edit;
        // Tracks 1 to 8 on the left, 9 to 16 on the right.
        const int row = (i - 1) % TracksPerColumn;
        // The integer division has to come before the multiplication: track 9 gives 8 / 8 * 3 = 3,
        // so its label is in column 3 and its field in column 4, in row 0.
        const int column = (i - 1) / TracksPerColumn * 3;
        grid->addWidget(label, row, column, Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(edit, row, column + 1);
    }

    // Tab reads the tracks row by row, as they stand: 1, 9, 2, 10, ...
    QLineEdit* previous = nullptr;
    for (int row = 1; row <= TracksPerColumn; ++row)
        for (int track = row; track <= lapEdits_.High; track += TracksPerColumn) {
            // setTabOrder links one pair at a time, so each field is tied to the one before it;
            // the first has none.
            if (previous)
                setTabOrder(previous, lapEdits_[track]);
            previous = lapEdits_[track];
        }

    auto* percentage = new QGroupBox(this);
    percentage->setObjectName(QStringLiteral("GroupBox2"));
    percentEdit_ = new QLineEdit(percentage);
    percentEdit_->setObjectName(QStringLiteral("Edit17"));
    percentEdit_->setMaxLength(LapsEditLength);
    percentEdit_->setToolTip(tr("Percentage for multiplying laps."));
    percentEdit_->setAccessibleName(tr("Percentage of laps"));
    percentEdit_->setAccessibleDescription(percentEdit_->toolTip());
    percentEdit_->setFixedWidth(editWidth);
    auto* percentSign = new QLabel(QStringLiteral("%"), percentage);
    percentSign->setObjectName(QStringLiteral("Label17"));
    auto* calculate = new QPushButton(tr("Calculate"), percentage);
    calculate->setObjectName(QStringLiteral("BitBtn1"));
    calculate->setToolTip(tr("Click for multiplying values."));
    calculate->setAccessibleDescription(calculate->toolTip());
    // Keeps Enter from pressing Calculate in place of the dialog's default button.
    calculate->setAutoDefault(false);
    auto* tool = new QHBoxLayout(percentage);
    tool->addWidget(percentEdit_);
    tool->addWidget(percentSign);
    tool->addSpacing(8);
    tool->addWidget(calculate);

    auto* original = new QPushButton(tr("Original"), this);
    original->setObjectName(QStringLiteral("OrigBtn"));
    original->setToolTip(tr("Click for original VYR values."));
    original->setAccessibleDescription(original->toolTip());
    original->setAutoDefault(false);
    const auto [ok, cancel] = MakeOkCancel(this, &TRaceLapsDlg::OKBtnClick);

    connect(calculate, &QPushButton::clicked, this, &TRaceLapsDlg::BitBtn1Click);
    connect(original, &QPushButton::clicked, this, &TRaceLapsDlg::OrigBtnClick);

    QHBoxLayout* buttons =
        OkCancelRow({ok, cancel}, {.left = {percentage}, .right = {original}, .alignment = Qt::AlignBottom});
    auto* column = new QVBoxLayout(this);
    column->addWidget(tracks);
    column->addLayout(buttons);
    // Comes last, because the size hint counts only what the layouts already hold.
    setFixedSize(sizeHint());
}

vyr::LapTexts TRaceLapsDlg::GatherLaps() const
{
    vyr::LapTexts laps;
    // The texts are taken as typed, empty or not a number included; judging them is left to
    // FromTexts and CalculateLaps.
    for (int t = lapEdits_.Low; t <= lapEdits_.High; ++t)
        laps[t] = ToBytes(lapEdits_[t]->text());
    return laps;
}

vyr::RaceLapsSection TRaceLapsDlg::GatherSection() const
{
    return vyr::RaceLapsSection::FromTexts(GatherLaps());
}

void TRaceLapsDlg::ShowLaps(const vyr::LapTexts& laps)
{
    // A product not yet capped can be longer than an edit takes; it shows whole.
    for (int t = lapEdits_.Low; t <= lapEdits_.High; ++t) {
        const QString text = FromBytes(laps[t]);
        // The limit must be raised before setText, which cuts a text to it. A product of "1500"
        // raises it to 4; a later "70" through here brings it back to 3.
        lapEdits_[t]->setMaxLength(std::max<int>(LapsEditLength, static_cast<int>(text.size())));
        lapEdits_[t]->setText(text);
    }
}

void TRaceLapsDlg::ShowSection(const vyr::RaceLapsSection& section)
{
    for (int t = lapEdits_.Low; t <= lapEdits_.High; ++t)
        lapEdits_[t]->setText(QString::number(section.Laps[t]));
}

void TRaceLapsDlg::FormShow()
{
    // Discards whatever the fields held from an earlier showing.
    ShowSection(vyr::RaceLapsSection::FromSet(set_));
}

void TRaceLapsDlg::OrigBtnClick()
{
    // Fills the fields only; the set is unchanged until OK.
    ShowSection(vyr::RaceLapsSection::Original());
}

void TRaceLapsDlg::BitBtn1Click()
{
    RunCommand(prompter_, [this] {
        // The calculation runs on a copy, so the fields change only through ShowLaps.
        vyr::LapTexts laps = GatherLaps();
        try {
            // Changes laps in place and can throw part of the way through, with some tracks
            // multiplied and the rest as typed.
            vyr::CalculateLaps(ToBytes(percentEdit_->text()), laps);
        } catch (...) {
            ShowLaps(laps);  // the edits already recalculated keep their values
            // Passes the same exception on to RunCommand, which was given the prompter.
            throw;
        }
        ShowLaps(laps);
    });
}

void TRaceLapsDlg::OKBtnClick()
{
    // The fields are read and converted inside the callback, so an exception from a bad text is
    // raised within StoreChecked and not before it.
    StoreChecked(prompter_, set_, [this] { return GatherSection(); });
}
