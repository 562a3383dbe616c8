// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Driving Aids": which of the game's seven driving aids are enabled at each
// of its five difficulty levels.

#include <array>
#include <cstdint>

#include "model/defaults.h"
#include "model/edit_set.h"
#include "widgets/form_dialog.h"

class Prompter;
class QCheckBox;

inline constexpr int LevelCount = 5;  // Rookie .. Ace
inline constexpr int AidCount = 7;    // aid 0 .. 6

// The game's original grid, level 1 (Rookie) first, aid 0 first.
inline const std::array<std::array<std::uint8_t, AidCount>, LevelCount>& OrigDrivingAids = vyr::DefaultDrivingAids;

// The check marks of the grid, [level - 1][aid].
using AidsChecks = std::array<std::array<bool, AidCount>, LevelCount>;

// Sets the marks from stored values as the game and the export read them:
// 0 clears a box, any other value (1, or a damaged file's 2) checks it.
void ApplyAids(const vyr::Table<vyr::Table<std::uint8_t, 0, 6>, 1, 5>& values, AidsChecks& checks);
void ApplyAids(const std::array<std::array<std::uint8_t, AidCount>, LevelCount>& values, AidsChecks& checks);

// OK: clears Saved when a box disagrees with how its stored value shows (a 2
// stored back as 1 is no change), then stores 1 for every checked box and 0
// for every clear one.
void StoreDrivingAids(const AidsChecks& checks, vyr::EditSet& set);

class TAidsDlg : public TFormDialog {
    Q_OBJECT

public:
    TAidsDlg(vyr::EditSet& set, Prompter& prompter, QWidget* parent = nullptr);

    void FormShow() override;
    void OrigBtnClick();
    void OKBtnClick();

private:
    AidsChecks Checks() const;
    void ShowChecks(const AidsChecks& checks);

    vyr::EditSet& set_;
    Prompter& prompter_;
    // aidBoxes_ n = 7 * (L - 1) + a + 1 is aidBoxes_[L - 1][a].
    std::array<std::array<QCheckBox*, AidCount>, LevelCount> aidBoxes_{};
};
