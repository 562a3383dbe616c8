// SPDX-License-Identifier: GPL-3.0-or-later
#include "editors/cockpit_dlg.h"
#include "editors/palette_dlg.h"
#include "editors/palette_image.h"
#include "registry.h"

// The focus on the mirrors of the third team, where an active window shows its mark.
REGISTER_SHOT("cockpit_dialog", [](ShotContext& c) -> std::unique_ptr<QWidget> {
    auto dialog = std::make_unique<TCockpitDlg>(c.set, c.prompter);
    dialog->findChild<PaletteImage*>(QStringLiteral("Image17"))->setFocus();
    return dialog;
});

// The picker as it looks after the player clicked the dark blue choice.
REGISTER_SHOT("palette_dialog", [](ShotContext& c) -> std::unique_ptr<QWidget> {
    auto picker = std::make_unique<TPaletteDlg>(c.set);
    c.set.PickedColour = 144;
    return picker;
});
