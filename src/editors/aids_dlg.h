// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Driving Aids": which of the game's seven driving aids are enabled at each
// of its five difficulty levels. The rules are the aids section's
// (model/sections/aids_section.h).

#include "model/sections/aids_section.h"
#include "model/layout/edit_set.h"
#include "model/layout/table.h"
#include "widgets/form_dialog.h"

class Prompter;
class QCheckBox;

class TAidsDlg : public TFormDialog {
    Q_OBJECT

public:
    TAidsDlg(vyr::EditSet& set, Prompter& prompter, QWidget* parent = nullptr);

    void FormShow() override;
    void OrigBtnClick();
    void OKBtnClick();

private:
    vyr::AidsSection GatherSection() const;
    void ShowSection(const vyr::AidsSection& section);

    vyr::EditSet& set_;
    Prompter& prompter_;
    // The box of level L and aid a: CheckBox n = 7 * (L - 1) + a + 1.
    vyr::Table<vyr::Table<QCheckBox*, 0, vyr::AidCount - 1>, 1, vyr::LevelCount> aidBoxes_{};
};
