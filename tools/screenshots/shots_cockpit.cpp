#include "editors/cockpit_dlg.h"
#include "editors/palette_dlg.h"
#include "registry.h"

REGISTER_SHOT("cockpit_dialog", [](ShotContext& c) -> std::unique_ptr<QWidget> {
    return std::make_unique<TCockpitDlg>(c.set, c.prompter);
});

// The picker as it looks after the player clicked the dark blue choice.
REGISTER_SHOT("palette_dialog", [](ShotContext& c) -> std::unique_ptr<QWidget> {
    auto picker = std::make_unique<TPaletteDlg>(c.set);
    c.set.PickedColour = 144;
    return picker;
});
