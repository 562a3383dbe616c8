// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Team and driver names": team and engine names, car numbers, driver names
// and the "Select driver" marks of the 14 teams. The rules are the names
// section's (model/sections/names_section.h).
// The "Drivers" page gets its check boxes and edits when it is first shown,
// when OK needs them, or at once when a screen reader is running; until then
// stand-ins of their sizes hold their places, so the page and the dialog have
// their sizes from the start. Once built, they stay.

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "model/layout/edit_set.h"
#include "model/sections/names_section.h"
#include "model/layout/table.h"
#include "widgets/form_dialog.h"
#include "widgets/pages_on_first_show.h"

class Prompter;
class QCheckBox;
class QGridLayout;
class QLabel;
class QLayoutItem;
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
    void BuildDriverControls();
    void PutDriversInTabOrder();
    void ShowSection(const vyr::NamesSection& section);
    vyr::NamesSection GatherSection() const;
    void ShowDrivers();
    void FitToContents();
    QLineEdit* NewEdit(QWidget* parent, int number, int limit, const char* hint);
    QCheckBox* NewSelectBox(QWidget* parent, int t, int k);
    QLineEdit* NewNumberEdit(QWidget* parent, int t, int k);
    QLineEdit* NewDriverEdit(QWidget* parent, int t, int k);

    vyr::EditSet& set_;
    Prompter& prompter_;
    std::vector<std::pair<int, int>> editWidths_;  // an edit's limit, and its width

    QTabWidget* notebook_ = nullptr;
    QWidget* driversPage_ = nullptr;
    QGridLayout* driversGrid_ = nullptr;
    PagesOnFirstShow* lazyPages_ = nullptr;
    bool DriversBuilt() const;
    // What FormShow filled in, for the controls built after it.
    vyr::NamesSection shown_;
    bool filled_ = false;
    // Until the Drivers page is built: the stand-ins of its controls, at
    // [t][3 k] the check box, [t][3 k + 1] the number, [t][3 k + 2] the name.
    vyr::Table<std::array<QLayoutItem*, 6>, 1, vyr::TeamCount> standIns_{};
    // Team t's controls at [t]; of a seat pair, [k] the 1st (0) or 2nd (1) driver's.
    vyr::Table<QLineEdit*, 1, vyr::TeamCount> teamNameEdits_;
    vyr::Table<QLineEdit*, 1, vyr::TeamCount> engineNameEdits_;
    vyr::Table<QLabel*, 1, vyr::TeamCount> driverRowLabels_;
    vyr::Table<std::array<QCheckBox*, 2>, 1, vyr::TeamCount> selectDriverBoxes_;
    vyr::Table<std::array<QLineEdit*, 2>, 1, vyr::TeamCount> carNumberEdits_;
    vyr::Table<std::array<QLineEdit*, 2>, 1, vyr::TeamCount> driverNameEdits_;
};
