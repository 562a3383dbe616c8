// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Cockpit colors": the picker of the 14 colours a cockpit part can take.
// By keyboard: the arrows move between choices, Space marks one (a click),
// Enter takes it and closes (a double-click).
// Created once at start-up and reused for every pick.

#include <QDialog>
#include <array>
#include <cstdint>
#include <functional>

#include "model/edit_set.h"
#include "model/table.h"

class PaletteImage;

// The colours the picker offers, left to right and top to bottom. Each starts
// a run of at least 15 shades, so v + 14 is a lighter shade of v.
inline constexpr std::array<std::uint8_t, 14> ColourChoices{1,   8,   16,  32,  48,  64,  84,
                                                            104, 124, 144, 148, 198, 214, 218};
inline constexpr int ChoiceCount = static_cast<int>(ColourChoices.size());
inline constexpr int ChoiceSize = 24;

// ColourChoices[n] for choice n = 1..14; RangeError for any other n.
std::uint8_t ChoiceColour(int choice);

// The picture that shows choice n (1..14): the first two of the top row are
// Image2 and Image1, the others are numbered as the choices.
int ChoiceImageNumber(int choice);

// Choice picture of colour v: a one-pixel outer ring of entry 1 when marked,
// else of `background`, a ring of `background`, and the inside in entry v + 14.
// On a dark background the mark is white (entry 31), so that it stays in sight.
void DrawChoice(QImage& picture, std::uint8_t colour, bool marked, std::uint8_t background);

// What a screen reader says for choice n: its place, its colour, and whether it is the picked one.
QString ChoiceAccessibleName(int choice, bool marked);

class TPaletteDlg : public QDialog {
    Q_OBJECT

public:
    // Shows the picker modally and returns its result; tests replace it to act on the picker.
    using DialogRunner = std::function<int(QDialog&)>;

    explicit TPaletteDlg(vyr::EditSet& set, QWidget* parent = nullptr);

    void SetDialogRunner(DialogRunner runner) { runDialog_ = std::move(runner); }

    // Starts a pick from `colour`; afterwards the set's PickedColour holds the
    // result, whichever way the picker was closed.
    void PickColour(std::uint8_t colour);
    std::uint8_t PickerStartColour() const { return startColour_; }

    void FormShow();
    void Image2Click(int choice);
    void Image2DblClick(int choice);

    // Every way of closing other than OK or a double-click (Cancel, Escape,
    // the window's close button) gives back the colour the pick started from.
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void DrawChoices();
    void CentreOnScreen();

    vyr::EditSet& set_;
    DialogRunner runDialog_;
    std::uint8_t startColour_ = 0;
    vyr::Table<PaletteImage*, 1, ChoiceCount> choices_;
};
