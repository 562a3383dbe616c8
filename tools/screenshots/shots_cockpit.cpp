// SPDX-License-Identifier: GPL-3.0-or-later
#include "editors/cockpit_dlg.h"
#include "editors/palette_dlg.h"
#include "editors/palette_image.h"
#include "registry.h"
#include "support/sample_set.h"

// The focus on the mirrors of the third team, where an active window shows its mark.
REGISTER_SHOT("cockpit_dialog", [](ShotContext& c) -> std::unique_ptr<QWidget> {
    auto dialog = std::make_unique<TCockpitDlg>(c.set, c.prompter);
    dialog->findChild<PaletteImage*>(QStringLiteral("Image17"))->setFocus();
    return dialog;
});

// Team names of the greatest length in wide letters: the name column shows them whole.
REGISTER_SHOT("cockpit_dialog_long", [](ShotContext& c) -> std::unique_ptr<QWidget> {
    MakeLongNameSampleSet(c.set);
    return std::make_unique<TCockpitDlg>(c.set, c.prompter);
});

// The picker as it looks after the player clicked the dark blue choice.
REGISTER_SHOT("palette_dialog", [](ShotContext& c) -> std::unique_ptr<QWidget> {
    auto picker = std::make_unique<TPaletteDlg>(c.set);
    c.set.PickedColour = 144;
    return picker;
});
