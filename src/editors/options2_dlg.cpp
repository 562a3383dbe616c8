// SPDX-License-Identifier: GPL-3.0-or-later
#include "editors/options2_dlg.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

#include "model/errors.h"
#include "widgets/command.h"
#include "widgets/dialog_buttons.h"
#include "widgets/prompter.h"
#include "widgets/text.h"

namespace options2 {

int MphOf(std::uint16_t speedLimit)
{
    return static_cast<std::uint16_t>(speedLimit - 392) / 324;
}

int KphOf(int mph)
{
    return mph * 16 / 10;
}

std::uint16_t SpeedLimitOf(int mph)
{
    return static_cast<std::uint16_t>(mph * 324 + 392);
}

void StoreOptions2(const Options2Values& values, vyr::EditSet& set)
{
    const std::uint16_t speedLimit = SpeedLimitOf(values.speedMph);
    const std::uint8_t noSpeedLimit = values.noSpeedLimit ? 1 : 0;
    const auto wall = static_cast<std::uint16_t>(values.hittingWall);
    const auto car = static_cast<std::uint16_t>(values.hittingCar);
    const std::uint8_t saveRecords = values.saveRecords ? 1 : 0;
    if (speedLimit != set.SpeedLimit || noSpeedLimit != set.NoSpeedLimit || wall != set.DamageValues[1] ||
        car != set.DamageValues[2] || saveRecords != set.SaveRecords)
        set.Saved = false;
    set.SpeedLimit = speedLimit;
    set.NoSpeedLimit = noSpeedLimit;
    set.DamageValues[1] = wall;
    set.DamageValues[2] = car;
    set.DamageValues[3] = car >> 1;
    set.SaveRecords = saveRecords;
}

}  // namespace options2

namespace {

struct PairRow {
    const char* bar;
    const char* edit;
    int minimum;
    int maximum;
    int pageStep;
    int maxLength;
};

const PairRow PairRows[] = {
    {"ScrollBar1", "Edit1", options2::MinMph, options2::MaxMph, 10, 3},
    {"ScrollBar4", "Edit2", options2::MinDamage, options2::MaxDamage, 100, 5},
    {"ScrollBar5", "Edit3", options2::MinDamage, options2::MaxDamage, 100, 5},
};

QString KphText(int mph)
{
    return QStringLiteral("= %1 kph").arg(options2::KphOf(mph));
}

}  // namespace

TOptions2Dlg::TOptions2Dlg(vyr::EditSet& set, Prompter& prompter, QWidget* parent)
    : TFormDialog(parent), set_(set), prompter_(prompter)
{
    setObjectName(QStringLiteral("Options2Dlg"));
    setWindowTitle(QStringLiteral("Aditional Options"));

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
        edits_[p]->setFixedWidth(
            edits_[p]->fontMetrics().horizontalAdvance(QString(row.maxLength + 1, QLatin1Char('0'))) + 14);
        connect(bars_[p], &QScrollBar::valueChanged, this, &TOptions2Dlg::ScrollBarChange);
        connect(edits_[p], &QLineEdit::textChanged, this, [this, p] { EditChange(p); });
    }

    auto* speedBox = new QGroupBox(QStringLiteral("Speed limit"), this);
    speedBox->setObjectName(QStringLiteral("GroupBox1"));
    speedLabel_ = new QLabel(QStringLiteral("Speed limit in mph"), speedBox);
    speedLabel_->setObjectName(QStringLiteral("Label1"));
    speedLabel_->setBuddy(edits_[Speed]);
    kphLabel_ = new QLabel(speedBox);
    kphLabel_->setObjectName(QStringLiteral("Label2"));
    // Wide enough for the largest speed, so the row does not shift while scrolling.
    kphLabel_->setMinimumWidth(kphLabel_->fontMetrics().horizontalAdvance(KphText(888)));
    noSpeedLimitBox_ = new QCheckBox(QStringLiteral("No speed limit"), speedBox);
    noSpeedLimitBox_->setObjectName(QStringLiteral("CheckBox1"));
    auto* speedGrid = new QGridLayout(speedBox);
    speedGrid->addWidget(speedLabel_, 0, 0, 1, 3);
    speedGrid->addWidget(bars_[Speed], 1, 0);
    speedGrid->addWidget(edits_[Speed], 1, 1);
    speedGrid->addWidget(kphLabel_, 1, 2);
    speedGrid->addWidget(noSpeedLimitBox_, 2, 0, 1, 3);
    speedGrid->setColumnStretch(0, 1);

    auto* damageBox = new QGroupBox(QStringLiteral("Car damage"), this);
    damageBox->setObjectName(QStringLiteral("GroupBox2"));
    auto* damageGrid = new QGridLayout(damageBox);
    const char* const damageLabels[][2] = {{"Label3", "Hiting wall"}, {"Label4", "Hiting car"}};
    for (int d = 0; d < 2; ++d) {
        auto* label = new QLabel(QLatin1String(damageLabels[d][1]), damageBox);
        label->setObjectName(QLatin1String(damageLabels[d][0]));
        label->setBuddy(edits_[Wall + d]);
        damageGrid->addWidget(label, 2 * d, 0, 1, 2);
        damageGrid->addWidget(bars_[Wall + d], 2 * d + 1, 0);
        damageGrid->addWidget(edits_[Wall + d], 2 * d + 1, 1);
    }
    damageGrid->setColumnStretch(0, 1);

    // The edits are named by their labels; the bars beside them after the same words.
    bars_[Speed]->setAccessibleName(speedLabel_->text() + QStringLiteral(" scale"));
    for (int d = 0; d < 2; ++d)
        bars_[Wall + d]->setAccessibleName(QLatin1String(damageLabels[d][1]) + QStringLiteral(" scale"));

    auto* recordsBox = new QGroupBox(QStringLiteral("Records"), this);
    recordsBox->setObjectName(QStringLiteral("GroupBox3"));
    saveRecordsBox_ = new QCheckBox(QStringLiteral("Save records when racing less than 100% race length"), recordsBox);
    saveRecordsBox_->setObjectName(QStringLiteral("CheckBox2"));
    auto* recordsRow = new QVBoxLayout(recordsBox);
    recordsRow->addWidget(saveRecordsBox_);

    // Only "No speed limit" enables or disables the speed controls; the
    // records box changes nothing else in the window.
    connect(noSpeedLimitBox_, &QCheckBox::toggled, this, &TOptions2Dlg::CheckBox1Click);

    auto* orig = new QPushButton(QStringLiteral("Original"), this);
    orig->setObjectName(QStringLiteral("OrigBtn"));
    orig->setAutoDefault(false);
    const auto [ok, cancel] = MakeOkCancel(this, &TOptions2Dlg::OKBtnClick);
    connect(orig, &QPushButton::clicked, this, &TOptions2Dlg::OrigBtnClick);
    // The edits are built before their boxes; "No speed limit" is read right after the speed.
    setTabOrder(edits_[Speed], noSpeedLimitBox_);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(orig);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* column = new QVBoxLayout(this);
    column->addWidget(speedBox);
    column->addWidget(damageBox);
    column->addWidget(recordsBox);
    column->addLayout(buttons);
    setFixedSize(sizeHint());

    // Centred on the screen rather than on the main window.
    if (const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void TOptions2Dlg::FormShow()
{
    // Damage values outside the bars' range (possible after an executable
    // import) show as the nearest value the bar can hold; OK stores that.
    const auto clampDamage = [](std::uint16_t value) {
        return std::clamp<int>(value, options2::MinDamage, options2::MaxDamage);
    };
    edits_[Speed]->setText(QString::number(options2::MphOf(set_.SpeedLimit)));
    // A wrapped-round 202 has settled on the bar's 201 by now.
    ShowKph(bars_[Speed]->value());
    noSpeedLimitBox_->setChecked(set_.NoSpeedLimit != 0);
    CheckBox1Click();
    edits_[Wall]->setText(QString::number(clampDamage(set_.DamageValues[1])));
    edits_[Car]->setText(QString::number(clampDamage(set_.DamageValues[2])));
    saveRecordsBox_->setChecked(set_.SaveRecords != 0);
}

void TOptions2Dlg::ShowKph(int mph)
{
    kphLabel_->setText(KphText(mph));
}

void TOptions2Dlg::ScrollBarChange()
{
    for (int p = 0; p < PairCount; ++p)
        edits_[p]->setText(QString::number(bars_[p]->value()));
}

void TOptions2Dlg::EditChange(int pair)
{
    RunCommand(prompter_, [this, pair] {
        const QString text = edits_[pair]->text();
        if (text.isEmpty())
            return;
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

void TOptions2Dlg::OrigBtnClick()
{
    const options2::Options2Values& orig = options2::OrigOptions2;
    edits_[Speed]->setText(QString::number(orig.speedMph));
    ShowKph(orig.speedMph);
    noSpeedLimitBox_->setChecked(orig.noSpeedLimit);
    CheckBox1Click();
    edits_[Wall]->setText(QString::number(orig.hittingWall));
    edits_[Car]->setText(QString::number(orig.hittingCar));
    saveRecordsBox_->setChecked(orig.saveRecords);
}

void TOptions2Dlg::OKBtnClick()
{
    const options2::Options2Values values{bars_[Speed]->value(), noSpeedLimitBox_->isChecked(), bars_[Wall]->value(),
                                          bars_[Car]->value(), saveRecordsBox_->isChecked()};
    if (RunCommand(prompter_, [&] { options2::StoreOptions2(values, set_); }))
        accept();
}
