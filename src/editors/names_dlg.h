#pragma once
// "Team and driver names": team and engine names, car numbers, driver names
// and the "Select driver" marks of the 14 teams.

#include <array>
#include <string>

#include "model/edit_set.h"
#include "model/names_rules.h"
#include "widgets/form_dialog.h"

class Prompter;
class QCheckBox;
class QLabel;
class QLineEdit;
class QTabWidget;

// The rules live in vyr_core, where vyr-set and the tables use them too.
using vyr::CarNumberLimit;
using vyr::DriverNameLimit;
using vyr::IsCarNumber;
using vyr::NamesDiffer;
using vyr::NamesRow;
using vyr::NamesRows;
using vyr::SeatDriverName;
using vyr::StoreNames;
using vyr::TeamNameLimit;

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

    vyr::EditSet& set_;
    Prompter& prompter_;

    QTabWidget* notebook_ = nullptr;
    std::array<QLineEdit*, vyr::TeamCount> teamNameEdits_{};
    std::array<QLineEdit*, vyr::TeamCount> engineNameEdits_{};
    std::array<QLabel*, vyr::TeamCount> driverRowLabels_{};
    std::array<std::array<QCheckBox*, 2>, vyr::TeamCount> selectDriverBoxes_{};
    std::array<std::array<QLineEdit*, 2>, vyr::TeamCount> carNumberEdits_{};
    std::array<std::array<QLineEdit*, 2>, vyr::TeamCount> driverNameEdits_{};
};
