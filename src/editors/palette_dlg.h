// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Cockpit colors": the picker of the 14 colours a cockpit part can take
// (model/sections/cockpit_section.h). By keyboard: the arrows move between choices,
// Space marks one (a click), Enter takes it and closes (a double-click).
// Built with the cockpit colours dialog and reused for every pick.

#include <cstdint>

#include "model/sections/cockpit_section.h"
#include "model/layout/edit_set.h"
#include "model/layout/table.h"
#include "widgets/form_dialog.h"

class PaletteImage;

inline constexpr int ChoiceSize = 24;

// The picture that shows choice n (1..14): the first two of the top row are
// Image2 and Image1, the others are numbered as the choices.
int ChoiceImageNumber(int choice);

// Choice picture of colour v: a one-pixel outer ring of entry 1 when marked,
// else of `background`, a ring of `background`, and the inside in entry v + 14.
// On a dark background the mark is white (entry 31), so that it stays in sight.
void DrawChoice(QImage& picture, std::uint8_t colour, bool marked, std::uint8_t background);

// What a screen reader says for choice n: its place, its colour, and whether it is the picked one.
QString ChoiceAccessibleName(int choice, bool marked);

class TPaletteDlg : public TFormDialog {
    Q_OBJECT

public:
    explicit TPaletteDlg(vyr::EditSet& set, QWidget* parent = nullptr);

    // Starts a pick from `colour` and shows the picker modally by `run`;
    // afterwards the set's PickedColour holds the result, whichever way the
    // picker was closed.
    void PickColour(std::uint8_t colour, const DialogRunner& run);
    std::uint8_t PickerStartColour() const { return startColour_; }

    // Draws the choices, the picked colour marked, and puts the keyboard on it.
    void FormShow() override;
    void Image2Click(int choice);
    void Image2DblClick(int choice);

    // Every way of closing other than OK or a double-click (Cancel, Escape,
    // the window's close button) gives back the colour the pick started from.
    void done(int result) override;

private:
    void DrawChoices();

    vyr::EditSet& set_;
    std::uint8_t startColour_ = 0;
    vyr::Table<PaletteImage*, 1, vyr::ChoiceCount> choices_;
};
