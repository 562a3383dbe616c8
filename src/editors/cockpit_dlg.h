#pragma once
// "Cockpit Colors": the cockpit, mirrors and front-wing colours of the 14
// teams as striped swatches; a click on one (or Space or Enter on the focused
// one, the arrow keys moving between them) picks its colour in TPaletteDlg.
// Created once at start-up and reused for every opening.

#include <cstdint>

#include "model/edit_set.h"
#include "model/table.h"
#include "widgets/form_dialog.h"

class PaletteImage;
class Prompter;
class QImage;
class QLabel;
class TPaletteDlg;

using CockpitColours = decltype(vyr::EditSet::CockpitColour);

inline constexpr int CockpitParts = 3;  // 1 cockpit, 2 mirrors, 3 front wing
inline constexpr int SwatchCount = vyr::TeamCount * CockpitParts;
inline constexpr int SwatchWidth = 57;
inline constexpr int SwatchHeight = 16;

// The CockpitColour entry of team t (1..14) and part j (1..3).
constexpr int ColourIndex(int team, int part)
{
    return CockpitParts * (team - 1) + part;
}
// The swatch picture (Image1..Image42) of team t and part j: one column per part.
constexpr int SwatchNumber(int team, int part)
{
    return vyr::TeamCount * (part - 1) + team;
}
constexpr int SwatchTeam(int swatch)
{
    return (swatch - 1) % vyr::TeamCount + 1;
}
constexpr int SwatchPart(int swatch)
{
    return (swatch - 1) / vyr::TeamCount + 1;
}

// What opening the dialog does to the set: colours 146 and 147 become 148 in
// the set itself, leaving Saved as it was. The main window does it before the
// dialog's undo step begins, so the rewrite is part of opening, not a step.
void NormaliseCockpitColours(vyr::EditSet& set);
// Showing the dialog: normalises the set's colours and returns the working copy.
CockpitColours TakeWorkColours(vyr::EditSet& set);

// OK: stores the working copy; a changed colour clears Saved, so closing the
// program asks before the picks are lost.
void StoreWorkColours(vyr::EditSet& set, const CockpitColours& work);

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

    void FormShow() override;
    void Image1Click(int swatch);
    void OKBtnClick();

    const CockpitColours& WorkColour() const { return WorkColour_; }

private:
    void BuildWindow();
    void FitToContents();
    void DrawSwatchOf(int swatch);

    vyr::EditSet& set_;
    Prompter& prompter_;
    TPaletteDlg* picker_ = nullptr;
    CockpitColours WorkColour_;
    vyr::Table<QLabel*, 1, vyr::TeamCount> teamLabels_;
    vyr::Table<PaletteImage*, 1, SwatchCount> swatches_;
};
