// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every settings dialog, built the way the main window builds it, for tests
// and fuzzers that run them all on one set.

#include <QDialog>
#include <functional>
#include <memory>
#include <vector>

#include "model/layout/edit_set.h"
#include "widgets/prompter.h"

// The groups of fields a dialog may change.
enum EditorGroup : unsigned {
    NamesGroup = 1,    // names, car numbers, seats, flags
    CarPerfGroup = 2,  // CarPerfA, CarPerfB
    TeamPerfGroup = 4,
    OptionsGroup = 8,       // GameOptions
    SpeedDamageGroup = 16,  // SpeedLimit, NoSpeedLimit, DamageValues, SaveRecords
    LapsGroup = 32,
    PitGroup = 64,
    AidsGroup = 128,
    ColoursGroup = 256,
    BitmapsGroup = 512,
};

struct EditorEntry {
    const char* name;
    const char* button;  // the main window's button that opens it
    unsigned owned;      // EditorGroup bits
    std::function<std::unique_ptr<QDialog>(vyr::EditSet&, Prompter&)> make;
};

const std::vector<EditorEntry>& AllEditors();

// Shows the dialog, presses its OK button and closes it.
void ShowAndConfirm(QDialog& dialog);

// Shows every page of the window's tab widgets once, as a player who looks at
// each tab (a click on it, or the current page set while the window is not
// shown), then goes back to the page that was shown: a dialog that builds a
// page's controls on first use has them all then.
void ShowEveryPage(QWidget& window);
