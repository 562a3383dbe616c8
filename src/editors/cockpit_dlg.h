// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Cockpit Colors": the cockpit, mirrors and front-wing colours of the 14
// teams as striped swatches; a click on one (or Space or Enter on the focused
// one, the arrow keys moving between them) picks its colour in TPaletteDlg.
// Built once and reused for every opening. The rules are the cockpit
// colours section's (model/sections/cockpit_section.h).

#include <cstdint>

#include "model/sections/cockpit_section.h"
#include "model/layout/edit_set.h"
#include "model/layout/table.h"
#include "widgets/form_dialog.h"

class PaletteImage;
class Prompter;
class QImage;
class QLabel;
class TPaletteDlg;

inline constexpr int SwatchCount = vyr::TeamCount * vyr::CockpitParts;
inline constexpr int SwatchWidth = 57;
inline constexpr int SwatchHeight = 16;

// The swatch picture (Image1..Image42) of team t and part j: one column per part.
constexpr int SwatchNumber(int team, int part)
{
    return vyr::TeamCount * (part - 1) + team;
}

// The swatch of colour c on palette entry 1: 14 stripes of 3 pixels showing
// entries c to c + 13, one pixel of ground between and around them. Stripes
// that would need an entry above 255 stay ground.
void DrawSwatch(QImage& picture, int colour);

// What a screen reader says for a swatch: "Cockpit colour of <team>, <part>: <colour>".
QString SwatchAccessibleName(const QString& teamName, int part, int colour);

class TCockpitDlg : public TFormDialog {
    Q_OBJECT

public:
    TCockpitDlg(vyr::EditSet& set, Prompter& prompter, QWidget* parent = nullptr);

    // The picker is created after this dialog; until it is given, swatch clicks do nothing.
    void SetPaletteDialog(TPaletteDlg* picker) { picker_ = picker; }

    // Turns 146 and 147 into 148 in the set, takes the working copy, sets the
    // row captions and draws every swatch.
    void FormShow() override;
    // A swatch of team t, part j: its colour picked again in the picker.
    void Image1Click(int team, int part);
    void OKBtnClick();

    const vyr::CockpitColours& WorkColour() const { return work_.Colour; }

private:
    using Swatches = vyr::Table<PaletteImage*, 1, vyr::CockpitParts>;

    void BuildWindow();
    void FitToContents();
    void ShowSection(const vyr::CockpitSection& section);
    vyr::CockpitSection GatherSection() const;
    void DrawSwatchOf(int team, int part);

    vyr::EditSet& set_;
    Prompter& prompter_;
    TPaletteDlg* picker_ = nullptr;
    vyr::CockpitSection work_;                           // WorkColour
    vyr::Table<QLabel*, 1, vyr::TeamCount> teamLabels_;  // Label1 .. Label14
    vyr::Table<Swatches, 1, vyr::TeamCount> swatches_;   // Image1 .. Image42
};
