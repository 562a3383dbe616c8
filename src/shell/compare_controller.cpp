// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/compare_controller.h"

#include "model/files/file_io.h"
#include "model/text/messages.h"
#include "shell/compare_window.h"
#include "shell/main_form_parts.h"
#include "shell/play_controller.h"
#include "widgets/command.h"
#include "widgets/text.h"

// Runs the comparisons as modal windows that live on the stack for one command. Each command ends
// typing, fills the window, then calls EnableTaking and runs it. That order matters: EnableTaking
// shows the take button only if the comparison has already found another side. What the player
// takes comes back through a callback into the history and the set.
TCompareController::TCompareController(const CommandContext& context, TPlayController& play)
    : context_(context), play_(play)
{
}

void TCompareController::CompareSet1Click()
{
    RunCommand(context_.prompter, [this] {
        context_.history.EndTyping();
        FileRequest request = main_form::SetFileRequest(context_.set);
        request.fileName.clear();
        const auto chosen = context_.prompter.PickOpenFile(request);
        if (!chosen)
            return;
        TCompareWindow window(context_.window);
        // The window has already shown the error for a missing or damaged file; one that is too
        // short throws instead.
        if (!window.CompareWithSetFile(context_.set, ToPath(*chosen), context_.prompter))
            return;
        EnableTaking(window);
        context_.RunDialog(window);
    });
}

void TCompareController::ImportChanged1Click()
{
    RunCommand(context_.prompter, [this] {
        context_.history.EndTyping();
        TCompareWindow window(context_.window);
        window.CompareWithGameFiles(context_.set);
        // Has to follow the comparison, which sets a title of its own.
        window.setWindowTitle(TCompareWindow::tr("What the Game Changed"));
        EnableTaking(window);
        play_.ChangesShown();
        context_.RunDialog(window);
    });
}

void TCompareController::CompareGame1Click()
{
    RunCommand(context_.prompter, [this] {
        context_.history.EndTyping();
        TCompareWindow window(context_.window);
        // Files that can't be read become notes in the window, so it opens even when neither was
        // found.
        window.CompareWithGameFiles(context_.set);
        EnableTaking(window);
        context_.RunDialog(window);
    });
}

void TCompareController::EnableTaking(TCompareWindow& window)
{
    window.EnableTaking(context_.set, context_.prompter, [this](const QString& stepName, const vyr::EditSet& taken) {
        // The window compares again as soon as this callback returns, through its pointer to this
        // same set, so the set is assigned in place.
        context_.history.Record(stepName, [&] { context_.set = taken; });
        context_.ShowSet();
        // Said by a screen reader too, as the exports' lines are.
        context_.Confirm(vyr::msg::TakeDone(Utf8Of(stepName)));
    });
}
