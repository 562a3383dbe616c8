// SPDX-License-Identifier: GPL-3.0-or-later
#include "editors/aids_dlg.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/text/labels.h"
#include "widgets/dialog_buttons.h"
#include "widgets/prompter.h"

namespace {

using vyr::AidCount;
using vyr::LevelCount;

// The level captions are Label1 .. Label5, the aid captions Label8 .. Label14.
constexpr int FirstAidLabel = 8;

}  // namespace

// Builds the widgets and their order but sets no ticks; FormShow fills the boxes from the set.
TAidsDlg::TAidsDlg(vyr::EditSet& set, Prompter& prompter, QWidget* parent)
    : TFormDialog({.objectName = "AidsDlg", .title = tr("Driving Aids"), .centred = true, .bold = true}, parent),
      set_(set),
      prompter_(prompter)
{
    // The form asks for a bold font, so the captions get a copy of it with bold turned off.
    QFont regular = font();
    regular.setBold(false);

    auto* frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("GroupBox1"));
    auto* grid = new QGridLayout(frame);
    grid->setContentsMargins(12, 10, 12, 12);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(10);
    grid->setColumnMinimumWidth(0, 85);
    // Levels count from 1 and serve directly as grid columns, leaving column 0 for the aid
    // captions. Aids count from 0, so their rows are aid + 1, below the level captions in row 0.
    for (int level = aidBoxes_.Low; level <= aidBoxes_.High; ++level) {
        auto* label = new QLabel(ShownText(vyr::AidsWord(vyr::LevelName(level))), frame);
        label->setObjectName(QStringLiteral("Label%1").arg(level));
        label->setFont(regular);
        grid->addWidget(label, 0, level, Qt::AlignHCenter | Qt::AlignBottom);
        grid->setColumnMinimumWidth(level, 52);
    }
    for (int aid = 0; aid < AidCount; ++aid) {
        auto* label = new QLabel(ShownText(vyr::AidsWord(vyr::AidName(aid))), frame);
        label->setObjectName(QStringLiteral("Label%1").arg(FirstAidLabel + aid));
        label->setFont(regular);
        grid->addWidget(label, aid + 1, 0, Qt::AlignRight | Qt::AlignVCenter);
    }
    // The nesting of these loops decides the object names. Level 2, aid 3 comes after the 7 boxes
    // of level 1 and 3 of its own, so it is CheckBox11. Swapping the loops would rename the boxes.
    int number = 1;  // CheckBox1 .. CheckBox35, level by level
    for (int level = aidBoxes_.Low; level <= aidBoxes_.High; ++level)
        for (int aid = aidBoxes_[level].Low; aid <= aidBoxes_[level].High; ++aid) {
            auto* box = new QCheckBox(frame);
            box->setObjectName(QStringLiteral("CheckBox%1").arg(number++));
            //: A driving aid's check box: the aid, then the level.
            box->setAccessibleName(tr("%1, %2").arg(ShownText(vyr::AidsWord(vyr::AidName(aid))),
                                                    ShownText(vyr::AidsWord(vyr::LevelName(level)))));
            grid->addWidget(box, aid + 1, level, Qt::AlignCenter);
            // The table only points to the box; the frame, as its Qt parent, deletes it.
            aidBoxes_[level][aid] = box;
        }

    // Built level by level, read aid by aid: Tab follows the rows.
    QCheckBox* previous = nullptr;
    // The aid is the outer loop here, so Tab goes from CheckBox1 to CheckBox8, the same aid at the
    // next level.
    for (int aid = 0; aid < AidCount; ++aid)
        for (int level = aidBoxes_.Low; level <= aidBoxes_.High; ++level) {
            // The very first box has no predecessor to be linked to.
            if (previous)
                setTabOrder(previous, aidBoxes_[level][aid]);
            previous = aidBoxes_[level][aid];
        }

    auto* original = new QPushButton(tr("Original"), this);
    original->setObjectName(QStringLiteral("OrigBtn"));
    original->setToolTip(tr("Click here for original VYR values."));
    original->setAccessibleDescription(original->toolTip());
    // Otherwise Enter could press this button while it has the focus and replace all the ticks.
    original->setAutoDefault(false);
    const auto [ok, cancel] = MakeOkCancel(this, &TAidsDlg::OKBtnClick);
    for (QPushButton* button : {original, ok, cancel})
        button->setMinimumSize(77, 27);

    connect(original, &QPushButton::clicked, this, &TAidsDlg::OrigBtnClick);

    QHBoxLayout* buttons = OkCancelRow({ok, cancel}, {.left = {original}, .gap = 12, .margins = QMargins(15, 0, 0, 0)});
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(5, 5, 5, 8);
    column->setSpacing(9);
    column->addWidget(frame);
    column->addLayout(buttons);
    // The size follows the layout, so longer translated captions widen the dialog, but it is never
    // below 376 by 300, and the user cannot resize it.
    setFixedSize(sizeHint().expandedTo(QSize(376, 300)));
    ok->setFocus();
}

// The reverse of ShowSection: reads every box into a new section and leaves the set untouched.
vyr::AidsSection TAidsDlg::GatherSection() const
{
    vyr::AidsSection section;
    for (int level = aidBoxes_.Low; level <= aidBoxes_.High; ++level)
        for (int aid = aidBoxes_[level].Low; aid <= aidBoxes_[level].High; ++aid)
            section.Enable(level, aid, aidBoxes_[level][aid]->isChecked());
    return section;
}

// Sets every box, ticked or not, so nothing of the earlier display remains.
void TAidsDlg::ShowSection(const vyr::AidsSection& section)
{
    for (int level = aidBoxes_.Low; level <= aidBoxes_.High; ++level)
        for (int aid = aidBoxes_[level].Low; aid <= aidBoxes_[level].High; ++aid)
            aidBoxes_[level][aid]->setChecked(section.Enabled(level, aid));
}

void TAidsDlg::FormShow()
{
    // Reads the set anew at each call, so ticks that were not stored are replaced.
    ShowSection(vyr::AidsSection::FromSet(set_));
}

void TAidsDlg::OrigBtnClick()
{
    // Changes the boxes only; the set keeps its values unless OK is pressed afterwards.
    ShowSection(vyr::AidsSection::Original());
}

void TAidsDlg::OKBtnClick()
{
    // Passes a function instead of a finished section, so the boxes are read when StoreChecked
    // calls it. The lambda captures this, so it must not be kept beyond the dialog's life.
    StoreChecked(prompter_, set_, [this] { return GatherSection(); });
}
