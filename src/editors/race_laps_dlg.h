#pragma once
// "Number of laps for 100% races": the laps of a full-length race on each of
// the 16 tracks, with the game's original counts and a percentage tool.

#include <array>
#include <cstdint>
#include <string>

#include "model/defaults.h"
#include "model/edit_set.h"
#include "model/race_laps_rules.h"
#include "widgets/form_dialog.h"

class Prompter;
class QLineEdit;

// The game's original lap counts, track 1 first.
inline const std::array<std::uint8_t, vyr::TrackCount>& OrigRaceLaps = vyr::DefaultRaceLaps;

// The rules live in vyr_core, where vyr-set and the tables use them too.
using vyr::CalculateLaps;
using vyr::LapsOutcome;
using vyr::LapTexts;
using vyr::MaxRaceLaps;
using vyr::MinRaceLaps;
using vyr::ScaledLaps;
using vyr::StoreRaceLaps;
using vyr::TrackCount;

class TRaceLapsDlg : public TFormDialog {
    Q_OBJECT

public:
    TRaceLapsDlg(vyr::EditSet& set, Prompter& prompter, QWidget* parent = nullptr);

    void FormShow() override;
    void OrigBtnClick();
    void BitBtn1Click();
    void OKBtnClick();

private:
    LapTexts GatherLaps() const;
    void ShowLaps(const LapTexts& laps);

    vyr::EditSet& set_;
    Prompter& prompter_;
    std::array<QLineEdit*, TrackCount> lapEdits_{};  // Edit1 .. Edit16
    QLineEdit* percentEdit_ = nullptr;
};
