// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTabWidget>

#include "editors/names_dlg.h"
#include "editors/perform_dlg.h"
#include "registry.h"
#include "support/sample_set.h"

namespace {

// `longNames`: the set whose every name has its greatest length in wide
// letters, so a name edit or label too narrow for it shows the cut.
template <typename Dialog>
ShotMaker OnPage(int page, bool longNames = false)
{
    return [page, longNames](ShotContext& c) -> std::unique_ptr<QWidget> {
        if (longNames)
            MakeLongNameSampleSet(c.set);
        auto dialog = std::make_unique<Dialog>(c.set, c.prompter);
        dialog->template findChild<QTabWidget*>(QStringLiteral("TabbedNotebook1"))->setCurrentIndex(page);
        return dialog;
    };
}

}  // namespace

REGISTER_SHOT("names_teams", OnPage<TNamesDlg>(0));
REGISTER_SHOT("names_drivers", OnPage<TNamesDlg>(1));
REGISTER_SHOT("perform_engine", OnPage<TPerformDlg>(vyr::EnginePage));
REGISTER_SHOT("perform_driver1", OnPage<TPerformDlg>(vyr::FirstDriverPage));
REGISTER_SHOT("perform_driver2", OnPage<TPerformDlg>(vyr::SecondDriverPage));
REGISTER_SHOT("names_teams_long", OnPage<TNamesDlg>(0, true));
REGISTER_SHOT("names_drivers_long", OnPage<TNamesDlg>(1, true));
REGISTER_SHOT("perform_engine_long", OnPage<TPerformDlg>(vyr::EnginePage, true));
REGISTER_SHOT("perform_driver1_long", OnPage<TPerformDlg>(vyr::FirstDriverPage, true));
REGISTER_SHOT("perform_driver2_long", OnPage<TPerformDlg>(vyr::SecondDriverPage, true));
