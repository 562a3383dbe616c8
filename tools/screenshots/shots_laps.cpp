// SPDX-License-Identifier: GPL-3.0-or-later
#include "editors/aids_dlg.h"
#include "editors/pit_line_dlg.h"
#include "editors/race_laps_dlg.h"
#include "registry.h"

// The three makers here change nothing in the set, so the dialogs show the defaults and the
// filled-in names just as the context hands them over.
REGISTER_SHOT("race_laps_dialog", [](ShotContext& c) -> std::unique_ptr<QWidget> {
    return std::make_unique<TRaceLapsDlg>(c.set, c.prompter);
});
REGISTER_SHOT("pit_line_dialog", [](ShotContext& c) -> std::unique_ptr<QWidget> {
    return std::make_unique<TPitLineDlg>(c.set, c.prompter);
});
REGISTER_SHOT("aids_dialog",
              [](ShotContext& c) -> std::unique_ptr<QWidget> { return std::make_unique<TAidsDlg>(c.set, c.prompter); });
