// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Team and driver names": team and engine names, car numbers, driver names
// and the "Select driver" marks of the 14 teams. The rules are the names
// section's (model/names_section.h).

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "model/edit_set.h"
#include "model/names_section.h"
#include "model/table.h"
#include "widgets/form_dialog.h"

class Prompter;
class QCheckBox;
class QLabel;
class QLineEdit;
class QTabWidget;

class TNamesDlg : public TFormDialog {
    Q_OBJECT

public:
    TNamesDlg(vyr::EditSet& set, Prompter& prompter, QWidget* parent = nullptr);

    void FormShow() override;
    void OKBtnClick();

private:
    QWidget* BuildTeamsPage();
    QWidget* BuildDriversPage();
    void FitToContents();
    QLineEdit* NewEdit(QWidget* parent, int number, int limit, const char* hint);

    vyr::EditSet& set_;
    Prompter& prompter_;
    std::vector<std::pair<int, int>> editWidths_;  // an edit's limit, and its width

    QTabWidget* notebook_ = nullptr;
    // Team t's controls at [t]; of a seat pair, [k] the 1st (0) or 2nd (1) driver's.
    vyr::Table<QLineEdit*, 1, vyr::TeamCount> teamNameEdits_;
    vyr::Table<QLineEdit*, 1, vyr::TeamCount> engineNameEdits_;
    vyr::Table<QLabel*, 1, vyr::TeamCount> driverRowLabels_;
    vyr::Table<std::array<QCheckBox*, 2>, 1, vyr::TeamCount> selectDriverBoxes_;
    vyr::Table<std::array<QLineEdit*, 2>, 1, vyr::TeamCount> carNumberEdits_;
    vyr::Table<std::array<QLineEdit*, 2>, 1, vyr::TeamCount> driverNameEdits_;
};
