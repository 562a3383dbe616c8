// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The base of every editor dialog: what they all share.
// - Its look, set once by the constructor: object name, title, where it
//   opens (centred on the screen, or where the window system puts it) and
//   its font (the platform's, or bold where the dialog was drawn bold).
// - Filling its controls from the set each time it opens. The window
//   system's own show (the window restored after a minimise) is no new
//   opening: refilling then would throw away what the player has typed.
// - The modal dialogs it opens (the cockpit colours' picker) run through
//   the main window's runner, handed down when the main window builds it,
//   so a test that drives the main window drives them too.
// - OK as check-then-store: the values gathered from the controls form the
//   group's section (model/*_section.h); what the check refuses is shown in
//   the window's words and the dialog stays open, anything else is stored
//   and the dialog closes. It runs inside the command the main window
//   records as one step of the history.

#include <QDialog>
#include <QShowEvent>
#include <QString>
#include <functional>
#include <utility>

#include "model/layout/edit_set.h"
#include "model/sections/section.h"
#include "widgets/command.h"
#include "widgets/prompter.h"
#include "widgets/text.h"

// Shows a modal dialog and returns its result; tests replace it to act on the dialog.
using DialogRunner = std::function<int(QDialog&)>;

// A dialog's title: its own tr() text, or a Latin-1 text shown as it stands.
struct DialogTitle {
    DialogTitle(const char* latin1) : text(QString::fromLatin1(latin1)) {}
    DialogTitle(QString translated) : text(std::move(translated)) {}
    QString text;
};

// Given by name, as every dialog does: {.objectName = "AidsDlg", .title =
// tr("Driving Aids"), .centred = true, .bold = true}.
struct DialogLook {
    const char* objectName;
    DialogTitle title;
    bool centred = false;  // in the middle of the screen the first time it opens
    bool bold = false;     // the dialog's font bold, as it was drawn
    // Centred again at every opening, not only the first: a dialog kept for
    // the run that stands for a moment over another (the colour picker).
    bool centredEachTime = false;
};

class TFormDialog : public QDialog {
    Q_OBJECT

public:
    using QDialog::QDialog;
    TFormDialog(const DialogLook& look, QWidget* parent);

    // Fills every control from the set.
    virtual void FormShow() = 0;

    void SetDialogRunner(DialogRunner runner) { runDialog_ = std::move(runner); }

protected:
    // Runs a dialog this one opens, modally: by the runner handed down, else exec().
    int RunDialog(QDialog& dialog) { return runDialog_ ? runDialog_(dialog) : dialog.exec(); }

    // An opening fills the controls, then places the dialog as its look
    // says, so a dialog that sizes itself to what it shows (long names) is
    // centred at the size it opens with.
    void showEvent(QShowEvent* event) override;

    // OK: `gather()` makes the section from the controls (a text that is not
    // a number throws ConvertError there, which RunCommand shows); a refused
    // check shows its message and keeps the dialog open; otherwise the
    // section is stored and the dialog accepted.
    template <typename Gather>
    void StoreChecked(Prompter& prompter, vyr::EditSet& set, Gather gather)
    {
        RunCommand(prompter, [&] {
            const auto section = gather();
            const vyr::CheckOutcome outcome = section.Check();
            if (outcome.Refused()) {
                if (outcome.information)
                    prompter.ShowInformation(ShownText(outcome.message));
                else
                    prompter.ShowError(ShownText(outcome.message));
                return;
            }
            section.Store(set);
            accept();
        });
    }

private:
    DialogRunner runDialog_;
    bool centred_ = false;
    bool centredEachTime_ = false;
    bool placed_ = false;
};
