// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Number of laps for 100% races": the laps of a full-length race on each of
// the 16 tracks, with the game's original counts and a percentage tool. The
// rules are the race laps section's (model/sections/race_laps_section.h).

#include <array>
#include <cstdint>
#include <string>

#include "model/layout/edit_set.h"
#include "model/sections/race_laps_section.h"
#include "model/layout/table.h"
#include "widgets/form_dialog.h"

class Prompter;
class QLineEdit;

class TRaceLapsDlg : public TFormDialog {
    Q_OBJECT

public:
    TRaceLapsDlg(vyr::EditSet& set, Prompter& prompter, QWidget* parent = nullptr);

    void FormShow() override;
    void OrigBtnClick();
    void BitBtn1Click();
    void OKBtnClick();

private:
    vyr::RaceLapsSection GatherSection() const;
    vyr::LapTexts GatherLaps() const;
    void ShowLaps(const vyr::LapTexts& laps);
    void ShowSection(const vyr::RaceLapsSection& section);

    vyr::EditSet& set_;
    Prompter& prompter_;
    vyr::Table<QLineEdit*, 1, vyr::TrackCount> lapEdits_;  // Edit1 .. Edit16
    QLineEdit* percentEdit_ = nullptr;
};
