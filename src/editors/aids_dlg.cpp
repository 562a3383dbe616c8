// SPDX-License-Identifier: GPL-3.0-or-later
#include "editors/aids_dlg.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/labels.h"
#include "widgets/command.h"
#include "widgets/dialog_buttons.h"
#include "widgets/prompter.h"
#include "widgets/window_place.h"

namespace {

static_assert(vyr::LevelNames.size() == LevelCount && vyr::AidNames.size() == AidCount);

// The level captions are Label1 .. Label5, the aid captions Label8 .. Label14.
constexpr int FirstAidLabel = 8;

// A box shows its byte as the game and "Export to vyr.exe" read it: 0 is off,
// anything else on (a 2 from a damaged file included).
void ApplyAid(std::uint8_t value, bool& check)
{
    check = value != 0;
}

}  // namespace

void ApplyAids(const vyr::Table<vyr::Table<std::uint8_t, 0, 6>, 1, 5>& values, AidsChecks& checks)
{
    for (int level = 1; level <= LevelCount; ++level)
        for (int aid = 0; aid < AidCount; ++aid)
            ApplyAid(values[level][aid], checks[level - 1][aid]);
}

void ApplyAids(const std::array<std::array<std::uint8_t, AidCount>, LevelCount>& values, AidsChecks& checks)
{
    for (int level = 0; level < LevelCount; ++level)
        for (int aid = 0; aid < AidCount; ++aid)
            ApplyAid(values[level][aid], checks[level][aid]);
}

void StoreDrivingAids(const AidsChecks& checks, vyr::EditSet& set)
{
    for (int level = 1; level <= LevelCount; ++level)
        for (int aid = 0; aid < AidCount; ++aid) {
            const std::uint8_t stored = set.DrivingAids[level][aid];
            const bool checked = checks[level - 1][aid];
            // A change of what the byte means is a change; a 2 stored back as 1 is not.
            if ((stored != 0) != checked)
                set.Saved = false;
        }
    for (int level = 1; level <= LevelCount; ++level)
        for (int aid = 0; aid < AidCount; ++aid)
            set.DrivingAids[level][aid] = checks[level - 1][aid] ? 1 : 0;
}

TAidsDlg::TAidsDlg(vyr::EditSet& set, Prompter& prompter, QWidget* parent)
    : TFormDialog(parent), set_(set), prompter_(prompter)
{
    setObjectName(QStringLiteral("AidsDlg"));
    setWindowTitle(QStringLiteral("Driving Aids"));
    CenterOnScreenWhenShown(this);
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);
    QFont regular = bold;
    regular.setBold(false);

    auto* frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("GroupBox1"));
    auto* grid = new QGridLayout(frame);
    grid->setContentsMargins(12, 10, 12, 12);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(10);
    grid->setColumnMinimumWidth(0, 85);
    for (int level = 1; level <= LevelCount; ++level) {
        auto* label = new QLabel(QString::fromLatin1(vyr::LevelNames[level - 1]), frame);
        label->setObjectName(QStringLiteral("Label%1").arg(level));
        label->setFont(regular);
        grid->addWidget(label, 0, level, Qt::AlignHCenter | Qt::AlignBottom);
        grid->setColumnMinimumWidth(level, 52);
    }
    for (int aid = 0; aid < AidCount; ++aid) {
        auto* label = new QLabel(QString::fromLatin1(vyr::AidNames[aid]), frame);
        label->setObjectName(QStringLiteral("Label%1").arg(FirstAidLabel + aid));
        label->setFont(regular);
        grid->addWidget(label, aid + 1, 0, Qt::AlignRight | Qt::AlignVCenter);
    }
    for (int level = 1; level <= LevelCount; ++level)
        for (int aid = 0; aid < AidCount; ++aid) {
            auto* box = new QCheckBox(frame);
            box->setObjectName(QStringLiteral("CheckBox%1").arg(AidCount * (level - 1) + aid + 1));
            box->setAccessibleName(QStringLiteral("%1, %2").arg(QLatin1String(vyr::AidNames[aid]),
                                                                QLatin1String(vyr::LevelNames[level - 1])));
            grid->addWidget(box, aid + 1, level, Qt::AlignCenter);
            aidBoxes_[level - 1][aid] = box;
        }

    // Built level by level, read aid by aid: Tab follows the rows.
    for (int aid = 0; aid < AidCount; ++aid)
        for (int level = 1; level <= LevelCount; ++level)
            if (aid > 0 || level > 1)
                setTabOrder(level > 1 ? aidBoxes_[level - 2][aid] : aidBoxes_[LevelCount - 1][aid - 1],
                            aidBoxes_[level - 1][aid]);

    auto* original = new QPushButton(QStringLiteral("Original"), this);
    original->setObjectName(QStringLiteral("OrigBtn"));
    original->setToolTip(QStringLiteral("Click here for original VYR values."));
    original->setAccessibleDescription(original->toolTip());
    original->setAutoDefault(false);
    const auto [ok, cancel] = MakeOkCancel(this, &TAidsDlg::OKBtnClick);
    for (QPushButton* button : {original, ok, cancel})
        button->setMinimumSize(77, 27);

    connect(original, &QPushButton::clicked, this, &TAidsDlg::OrigBtnClick);

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(15, 0, 0, 0);
    buttons->addWidget(original);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addSpacing(12);
    buttons->addWidget(cancel);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(5, 5, 5, 8);
    column->setSpacing(9);
    column->addWidget(frame);
    column->addLayout(buttons);
    setFixedSize(sizeHint().expandedTo(QSize(376, 300)));
    ok->setFocus();
}

AidsChecks TAidsDlg::Checks() const
{
    AidsChecks checks{};
    for (int level = 0; level < LevelCount; ++level)
        for (int aid = 0; aid < AidCount; ++aid)
            checks[level][aid] = aidBoxes_[level][aid]->isChecked();
    return checks;
}

void TAidsDlg::ShowChecks(const AidsChecks& checks)
{
    for (int level = 0; level < LevelCount; ++level)
        for (int aid = 0; aid < AidCount; ++aid)
            aidBoxes_[level][aid]->setChecked(checks[level][aid]);
}

void TAidsDlg::FormShow()
{
    AidsChecks checks = Checks();
    ApplyAids(set_.DrivingAids, checks);
    ShowChecks(checks);
}

void TAidsDlg::OrigBtnClick()
{
    AidsChecks checks = Checks();
    ApplyAids(OrigDrivingAids, checks);
    ShowChecks(checks);
}

void TAidsDlg::OKBtnClick()
{
    RunCommand(prompter_, [this] {
        StoreDrivingAids(Checks(), set_);
        accept();
    });
}
