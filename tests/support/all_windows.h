// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every window of the program, built on a sample set, for the suites that
// look at them all (the keyboard and accessibility rules, the translations).

#include <QString>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "model/layout/edit_set.h"
#include "support/fake_prompter.h"

class TConfigDlg;

// What a window is built on: the sample set, a scripted prompter, a
// folder of its own and an undo stack.
struct Context {
    vyr::EditSet set;
    FakePrompter prompter;
    QTemporaryDir scratch;
    QUndoStack stack;
    Context();
};

struct WindowEntry {
    QString name;
    std::function<std::unique_ptr<QWidget>(Context&)> make;
};

// Every window of the program: the editors as the main window builds them,
// and the windows the shell and the bitmap dialog open.
std::vector<WindowEntry> AllWindows();

// The configuration dialog on its own, as the main window builds it, with a
// play command and a language of its own that live for the whole run.
std::unique_ptr<TConfigDlg> LoneConfigDlg(vyr::EditSet& set);
