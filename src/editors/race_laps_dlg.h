#pragma once
// "Number of laps for 100% races": the laps of a full-length race on each of
// the 16 tracks, with the game's original counts and a percentage tool.

#include <array>
#include <cstdint>
#include <string>

#include "model/defaults.h"
#include "model/edit_set.h"
#include "widgets/form_dialog.h"

class Prompter;
class QLineEdit;

inline constexpr int TrackCount = 16;
inline constexpr int MinRaceLaps = 3;
inline constexpr int MaxRaceLaps = 127;

// The game's original lap counts, track 1 first.
inline const std::array<std::uint8_t, TrackCount>& OrigRaceLaps = vyr::DefaultRaceLaps;

// The texts of the 16 lap edits, track 1 first.
using LapTexts = std::array<std::string, TrackCount>;

// One lap count scaled by a percentage: the product in 32-bit signed integers,
// the quotient truncated toward zero (UncappedLaps), then capped to 127 and
// raised to 3 (CappedLaps).
int UncappedLaps(int percent, int laps);
int CappedLaps(int laps);
int ScaledLaps(int percent, int laps);

// "Calculate": scales every text, then caps every one. An empty percentage
// leaves the texts alone. A text that is not a whole number throws
// ConvertError; the texts before it keep their scaled, not yet capped values.
void CalculateLaps(const std::string& percentText, LapTexts& laps);

enum class LapsOutcome { Stored, OutOfRange };

// OK: converts all 16 texts in order (ConvertError on the first that is not a
// number) and refuses the lot when one lies outside 3..127; only then clears
// Saved when a value differs and stores them.
LapsOutcome StoreRaceLaps(const LapTexts& laps, vyr::EditSet& set);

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
