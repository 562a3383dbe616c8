// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The nine editors of the main window, one row each: the button that opens
// the editor, its caption, the dialog it shows and the name its undo step
// takes. The window builds its buttons and runs its editors from these rows.

#include <array>
#include <cstddef>

#include "model/layout/edit_set.h"

class Prompter;
class QDialog;
class QWidget;

enum class EditorId { Names, Performance, Options, SpeedDamage, RaceLaps, PitOrder, DrivingAids, Cockpit, Bitmaps };

struct EditorRow {
    EditorId id;
    const char* button;    // the button's object name
    const char* caption;   // the button's text in English, translated in TMainForm's context
    const char* stepName;  // the undo step's name in English ("Race laps"): SetHistory::StepName
    // Builds the editor on the set, a child of `parent`.
    QDialog* (*make)(vyr::EditSet& set, Prompter& prompter, QWidget* parent);
    // Built by its first opening and kept, with its state, for the rest of
    // the run; any other editor is built for each opening.
    bool keptForRun;
    // What opening the editor does to the set before it shows (null for
    // nothing): part of opening, outside the editor's undo step.
    void (*opening)(vyr::EditSet& set) = nullptr;
};

inline constexpr std::size_t EditorCount = 9;

const std::array<EditorRow, EditorCount>& EditorRows();
const EditorRow& EditorRowOf(EditorId id);
