// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Aditional Options": the pit lane speed limit, the switch that removes it,
// the car damage values and the record-saving switch (all executable-side).

#include <cstdint>

#include "model/edit_set.h"
#include "widgets/form_dialog.h"

class Prompter;
class QCheckBox;
class QLabel;
class QLineEdit;
class QScrollBar;

namespace options2 {

// The game keeps the speed limit as mph x 324 + 392 in 16 bits.
inline constexpr int MinMph = 1;
inline constexpr int MaxMph = 201;
inline constexpr int MinDamage = 1;
inline constexpr int MaxDamage = 32767;

// (SpeedLimit - 392) div 324 in unsigned 16 bits: a value below 392 wraps
// round and shows as 201 or 202.
int MphOf(std::uint16_t speedLimit);
int KphOf(int mph);  // mph x 16 div 10
std::uint16_t SpeedLimitOf(int mph);

// What the dialog's bars and check boxes hold when OK is pressed.
struct Options2Values {
    int speedMph = 0;
    bool noSpeedLimit = false;
    int hittingWall = 0;
    int hittingCar = 0;
    bool saveRecords = false;
};

// The game's own values, restored by "Original" (the defaults of New).
inline constexpr Options2Values OrigOptions2{50, false, 7424, 8192, false};

// Stores the five values, clearing Saved only when one of them differs;
// DamageValues[3] always becomes DamageValues[2] div 2.
void StoreOptions2(const Options2Values& values, vyr::EditSet& set);

}  // namespace options2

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
