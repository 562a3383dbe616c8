// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Team and driver names": team and engine names, car numbers, driver names
// and the "Select driver" marks of the 14 teams.

#include <array>
#include <string>

#include "model/edit_set.h"
#include "widgets/form_dialog.h"

class Prompter;
class QCheckBox;
class QLabel;
class QLineEdit;
class QTabWidget;

// Edit limits of the dialog; texts taken over from a set are cut to them when stored.
inline constexpr int TeamNameLimit = 12;
inline constexpr int DriverNameLimit = 23;
inline constexpr int CarNumberLimit = 2;

// One team as the dialog holds it, the car numbers already converted.
// Index 0 is the team's first car (seat 2t - 1), index 1 its second (seat 2t).
struct NamesRow {
    std::string TeamName;
    std::string EngineName;
    std::array<int, 2> Number{};
    std::array<std::string, 2> Driver;
    std::array<bool, 2> Flag{};
};
using NamesRows = std::array<NamesRow, vyr::TeamCount>;  // team t at [t - 1]

inline bool IsCarNumber(int n)
{
    return n >= 1 && n <= vyr::MaxCarNumber;
}

// The driver name a seat shows: the name of its car number, or empty when the
// seat holds no usable number (a damaged file).
std::string SeatDriverName(const vyr::EditSet& set, int seat);

// True when any row differs from what the set holds (texts compared exactly).
bool NamesDiffer(const vyr::EditSet& set, const NamesRows& rows);

// Stores the rows: keeps each seat's performance values under its old number,
// clears every name, number and mark, stores the rows, resets the values of
// every car number and puts the kept ones back under the seats' new numbers.
// Every number must be 1..40; otherwise throws RangeError and changes nothing.
// Leaves Saved alone.
void StoreNames(vyr::EditSet& set, const NamesRows& rows);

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
