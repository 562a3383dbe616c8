// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Aditional Options": the pit lane speed limit, the switch that removes it,
// the car damage values and the record-saving switch (all executable-side).
// The units, ranges and rules are the speed and damage section's
// (model/sections/speed_section.h).

#include "model/layout/edit_set.h"
#include "model/sections/speed_section.h"
#include "widgets/form_dialog.h"

class Prompter;
class QCheckBox;
class QLabel;
class QLineEdit;
class QScrollBar;

class TOptions2Dlg : public TFormDialog {
    Q_OBJECT

public:
    TOptions2Dlg(vyr::EditSet& set, Prompter& prompter, QWidget* parent = nullptr);

    void FormShow() override;
    void OrigBtnClick();
    void OKBtnClick();

private:
    void ScrollBarChange();
    void EditChange(int pair);
    void CheckBox1Click();
    void ShowKph(int mph);
    void ShowSection(const vyr::SpeedSection& section);
    vyr::SpeedSection GatherSection() const;

    // The three bar and edit pairs, in this order.
    enum Pair { Speed, Wall, Car, PairCount };

    vyr::EditSet& set_;
    Prompter& prompter_;
    QScrollBar* bars_[PairCount] = {};
    QLineEdit* edits_[PairCount] = {};
    QLabel* speedLabel_ = nullptr;
    QLabel* kphLabel_ = nullptr;
    QCheckBox* noSpeedLimitBox_ = nullptr;
    QCheckBox* saveRecordsBox_ = nullptr;
};
