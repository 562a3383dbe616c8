// SPDX-License-Identifier: GPL-3.0-or-later
#include "editors/options2_dlg.h"

#include <QCoreApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "model/text/errors.h"
#include "widgets/command.h"
#include "widgets/dialog_buttons.h"
#include "widgets/prompter.h"
#include "widgets/text.h"

namespace {

// Edits the speed limit, two car damage values and the records option of the set through scroll
// bars paired with edits. FormShow loads a section into the controls; each edit's change moves its
// bar, and a bar's move writes the positions back into the edits. This exchange ends because Qt
// sends no change signal when a bar's value or an edit's text stays the same. The bars hold the
// values that count: GatherSection reads them, not the edits, when OK stores the section.
struct PairRow {
    const char* bar;
    const char* edit;
    int minimum;
    int maximum;
    int pageStep;
    int maxLength;
};

// Row p sets up bars_[p] and edits_[p], so the rows must stand in the order of the Speed, Wall and
// Car indices. A row out of order would give a pair another pair's range and length.
const PairRow PairRows[] = {
    {"ScrollBar1", "Edit1", vyr::MinMph, vyr::MaxMph, 10, 3},
    {"ScrollBar4", "Edit2", vyr::MinDamage, vyr::MaxDamage, 100, 5},
    {"ScrollBar5", "Edit3", vyr::MinDamage, vyr::MaxDamage, 100, 5},
};

// Used both for the label's text and for measuring its width, so the two keep the same form. As a
// free function it has no tr() and names the dialog's translation context itself.
QString KphText(int mph)
{
    return QCoreApplication::translate("TOptions2Dlg", "= %1 kph").arg(vyr::KphOf(mph));
}

}  // namespace

TOptions2Dlg::TOptions2Dlg(vyr::EditSet& set, Prompter& prompter, QWidget* parent)
    : TFormDialog({.objectName = "Options2Dlg", .title = tr("Aditional Options"), .centred = true}, parent),
      set_(set),
      prompter_(prompter)
{
    for (int p = 0; p < PairCount; ++p) {
        const PairRow& row = PairRows[p];
        bars_[p] = new QScrollBar(Qt::Horizontal, this);
        bars_[p]->setObjectName(QLatin1String(row.bar));
        bars_[p]->setRange(row.minimum, row.maximum);
        bars_[p]->setSingleStep(1);
        bars_[p]->setPageStep(row.pageStep);
        bars_[p]->setMinimumWidth(180);
        edits_[p] = new QLineEdit(this);
        edits_[p]->setObjectName(QLatin1String(row.edit));
        edits_[p]->setMaxLength(row.maxLength);
        // Room for one digit more than the edit accepts: with a maxLength of 3, four zeros are
        // measured and 14 pixels added.
        edits_[p]->setFixedWidth(
            edits_[p]->fontMetrics().horizontalAdvance(QString(row.maxLength + 1, QLatin1Char('0'))) + 14);
        // Connected only after setRange, which can itself move the value and send valueChanged.
        // ScrollBarChange goes through all the pairs, and the later ones do not exist yet during
        // this loop.
        connect(bars_[p], &QScrollBar::valueChanged, this, &TOptions2Dlg::ScrollBarChange);
        connect(edits_[p], &QLineEdit::textChanged, this, [this, p] { EditChange(p); });
    }

    auto* speedBox = new QGroupBox(tr("Speed limit"), this);
    speedBox->setObjectName(QStringLiteral("GroupBox1"));
    speedLabel_ = new QLabel(tr("Speed limit in mph"), speedBox);
    speedLabel_->setObjectName(QStringLiteral("Label1"));
    speedLabel_->setBuddy(edits_[Speed]);
    kphLabel_ = new QLabel(speedBox);
    kphLabel_->setObjectName(QStringLiteral("Label2"));
    // Wide enough for the largest speed, so the row does not shift while scrolling.
    kphLabel_->setMinimumWidth(kphLabel_->fontMetrics().horizontalAdvance(KphText(888)));
    noSpeedLimitBox_ = new QCheckBox(tr("No speed limit"), speedBox);
    noSpeedLimitBox_->setObjectName(QStringLiteral("CheckBox1"));
    auto* speedGrid = new QGridLayout(speedBox);
    speedGrid->addWidget(speedLabel_, 0, 0, 1, 3);
    speedGrid->addWidget(bars_[Speed], 1, 0);
    speedGrid->addWidget(edits_[Speed], 1, 1);
    speedGrid->addWidget(kphLabel_, 1, 2);
    speedGrid->addWidget(noSpeedLimitBox_, 2, 0, 1, 3);
    speedGrid->setColumnStretch(0, 1);

    auto* damageBox = new QGroupBox(tr("Car damage"), this);
    damageBox->setObjectName(QStringLiteral("GroupBox2"));
    auto* damageGrid = new QGridLayout(damageBox);
    const char* const damageLabels[][2] = {{"Label3", QT_TR_NOOP("Hiting wall")}, {"Label4", QT_TR_NOOP("Hiting car")}};
    // Each damage pair takes two grid rows, the label above its bar and edit: d = 0 uses rows 0
    // and 1, d = 1 uses rows 2 and 3. Wall + d must therefore reach the car pair at d = 1.
    for (int d = 0; d < 2; ++d) {
        auto* label = new QLabel(tr(damageLabels[d][1]), damageBox);
        label->setObjectName(QLatin1String(damageLabels[d][0]));
        label->setBuddy(edits_[Wall + d]);
        damageGrid->addWidget(label, 2 * d, 0, 1, 2);
        damageGrid->addWidget(bars_[Wall + d], 2 * d + 1, 0);
        damageGrid->addWidget(edits_[Wall + d], 2 * d + 1, 1);
    }
    damageGrid->setColumnStretch(0, 1);

    // The edits are named by their labels; the bars beside them after the same words.
    bars_[Speed]->setAccessibleName(tr("%1 scale").arg(speedLabel_->text()));
    for (int d = 0; d < 2; ++d)
        bars_[Wall + d]->setAccessibleName(tr("%1 scale").arg(tr(damageLabels[d][1])));

    auto* recordsBox = new QGroupBox(tr("Records"), this);
    recordsBox->setObjectName(QStringLiteral("GroupBox3"));
    saveRecordsBox_ = new QCheckBox(tr("Save records when racing less than 100% race length"), recordsBox);
    saveRecordsBox_->setObjectName(QStringLiteral("CheckBox2"));
    auto* recordsRow = new QVBoxLayout(recordsBox);
    recordsRow->addWidget(saveRecordsBox_);

    // Only "No speed limit" enables or disables the speed controls; the
    // records box changes nothing else in the window.
    connect(noSpeedLimitBox_, &QCheckBox::toggled, this, &TOptions2Dlg::CheckBox1Click);

    auto* orig = new QPushButton(tr("Original"), this);
    orig->setObjectName(QStringLiteral("OrigBtn"));
    // Keeps this button from becoming the dialog's default on taking the focus, so that Enter does
    // not bring back the original values.
    orig->setAutoDefault(false);
    const auto [ok, cancel] = MakeOkCancel(this, &TOptions2Dlg::OKBtnClick);
    connect(orig, &QPushButton::clicked, this, &TOptions2Dlg::OrigBtnClick);
    // The edits are built before their boxes; "No speed limit" is read right after the speed.
    setTabOrder(edits_[Speed], noSpeedLimitBox_);

    QHBoxLayout* buttons = OkCancelRow({ok, cancel}, {.left = {orig}});
    auto* column = new QVBoxLayout(this);
    column->addWidget(speedBox);
    column->addWidget(damageBox);
    column->addWidget(recordsBox);
    column->addLayout(buttons);
    setFixedSize(sizeHint());
}

void TOptions2Dlg::FormShow()
{
    ShowSection(vyr::SpeedSection::FromSet(set_));
}

void TOptions2Dlg::ShowSection(const vyr::SpeedSection& section)
{
    // Setting the text is enough to move the bar, through EditChange. If the bar moves,
    // ScrollBarChange also rewrites the damage edits from their old positions, so their own values
    // are set afterwards, from the section.
    edits_[Speed]->setText(QString::number(section.ShownMph()));
    ShowKph(bars_[Speed]->value());
    noSpeedLimitBox_->setChecked(section.ShownNoSpeedLimit());
    // Called directly because setChecked sends toggled only when the state changes; the speed
    // controls must match the box in either case.
    CheckBox1Click();
    edits_[Wall]->setText(QString::number(section.ShownDamage(1)));
    edits_[Car]->setText(QString::number(section.ShownDamage(2)));
    saveRecordsBox_->setChecked(section.ShownSaveRecords());
}

void TOptions2Dlg::ShowKph(int mph)
{
    kphLabel_->setText(KphText(mph));
}

// Writes every edit, whichever bar moved. An edit of another pair that was left empty gets its
// bar's number back here.
void TOptions2Dlg::ScrollBarChange()
{
    for (int p = 0; p < PairCount; ++p)
        edits_[p]->setText(QString::number(bars_[p]->value()));
}

void TOptions2Dlg::EditChange(int pair)
{
    RunCommand(prompter_, [this, pair] {
        const QString text = edits_[pair]->text();
        // An edit emptied on the way to a new number is no error: the bar keeps its last position,
        // and OK would store that.
        if (text.isEmpty())
            return;
        // A text of 40000 throws below before the bar is touched, so the position stays as it was.
        // Smaller numbers outside the bar's range pass the check and are brought to its nearest
        // end by setValue.
        const int value = vyr::StrToInt(ToBytes(text));
        // The position is a 16-bit number.
        if (value < -32768 || value > 32767)
            throw vyr::RangeError();
        QScrollBar* bar = bars_[pair];
        bar->setValue(value);
        // A number beyond a bar that already sat at that end does not move
        // it; the edit still settles on the bar's position.
        if (bar->value() != value)
            ScrollBarChange();
        // The edit is read again rather than using value, since ScrollBarChange may have replaced
        // the typed number with the bar's position.
        if (pair == Speed)
            ShowKph(vyr::StrToInt(ToBytes(edits_[Speed]->text())));
    });
}

void TOptions2Dlg::CheckBox1Click()
{
    const bool enabled = !noSpeedLimitBox_->isChecked();
    speedLabel_->setEnabled(enabled);
    kphLabel_->setEnabled(enabled);
    bars_[Speed]->setEnabled(enabled);
    edits_[Speed]->setEnabled(enabled);
}

// Fills the controls only; the set keeps its values until OK.
void TOptions2Dlg::OrigBtnClick()
{
    ShowSection(vyr::SpeedSection::Original());
}

vyr::SpeedSection TOptions2Dlg::GatherSection() const
{
    // Bar positions always lie within the ranges set from PairRows, whatever an edit shows. The
    // speed is passed on even when "No speed limit" is checked and its bar is disabled.
    return vyr::SpeedSection::FromControls(bars_[Speed]->value(), noSpeedLimitBox_->isChecked(), bars_[Wall]->value(),
                                           bars_[Car]->value(), saveRecordsBox_->isChecked());
}

void TOptions2Dlg::OKBtnClick()
{
    StoreChecked(prompter_, set_, [this] { return GatherSection(); });
}
