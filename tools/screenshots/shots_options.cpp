// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTabWidget>
#include <string_view>

#include "editors/options2_dlg.h"
#include "editors/options_dlg.h"
#include "registry.h"

namespace {

// One shot per page of the standard options; the link page shows a dial number.
std::unique_ptr<QWidget> OptionsPage(ShotContext& c, int page)
{
    // The section is a working copy: TakeText changes only that, and Store has to write it back
    // before the dialog is built on the set.
    vyr::OptionsSection section = vyr::OptionsSection::FromSet(c.set);
    for (const auto& row : vyr::options::OptionRows())
        if (std::string_view(row.control) == "DialEB")
            section.TakeText(row, "0161 496 0732");
    section.Store(c.set);
    auto dialog = std::make_unique<TOptionsDlg>(c.set, c.prompter);
    // findChild goes by type and object name, so a new name for the tab widget must be followed
    // here. Pages count from 0.
    dialog->findChild<QTabWidget*>(QStringLiteral("TabbedNotebook1"))->setCurrentIndex(page);
    return dialog;
}

}  // namespace

REGISTER_SHOT("options_driving", [](ShotContext& c) { return OptionsPage(c, 0); });
REGISTER_SHOT("options_advanced_music", [](ShotContext& c) { return OptionsPage(c, 1); });
REGISTER_SHOT("options_link_printer_failures", [](ShotContext& c) { return OptionsPage(c, 2); });
REGISTER_SHOT("options2_dialog", [](ShotContext& c) -> std::unique_ptr<QWidget> {
    return std::make_unique<TOptions2Dlg>(c.set, c.prompter);
});
