// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the main window lends the controllers of its commands (the game's
// files, the comparisons, the tables): the set, the prompter, the history,
// and the few things only the window does. A controller knows no more of the
// window than this, so none of them includes main_form.h.

#include <functional>
#include <string>

#include "model/layout/edit_set.h"
#include "model/text/message.h"
#include "shell/set_history.h"
#include "widgets/prompter.h"

class QDialog;
class QWidget;

struct CommandContext {
    vyr::EditSet& set;
    Prompter& prompter;
    SetHistory& history;
    // The main window: the parent of the dialogs a command opens.
    QWidget* window = nullptr;
    // Runs a modal dialog through the window's runner (tests act on it there).
    std::function<int(QDialog&)> runDialog;
    // The file label and the description from the set, after a command changed it.
    std::function<void()> showSet;
    // A line in the status bar that needs no click; `lasting`: until the next line.
    std::function<void(const vyr::msg::Text& text, bool lasting)> say;

    int RunDialog(QDialog& dialog) const { return runDialog(dialog); }
    void ShowSet() const { showSet(); }
    void Confirm(const vyr::msg::Text& text) const { say(text, false); }
};
