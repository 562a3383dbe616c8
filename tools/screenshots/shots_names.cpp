#include <QTabWidget>

#include "editors/names_dlg.h"
#include "editors/perform_dlg.h"
#include "registry.h"

namespace {

template <typename Dialog>
ShotMaker OnPage(int page)
{
    return [page](ShotContext& c) -> std::unique_ptr<QWidget> {
        auto dialog = std::make_unique<Dialog>(c.set, c.prompter);
        dialog->template findChild<QTabWidget*>(QStringLiteral("TabbedNotebook1"))->setCurrentIndex(page);
        return dialog;
    };
}

}  // namespace

REGISTER_SHOT("names_teams", OnPage<TNamesDlg>(0));
REGISTER_SHOT("names_drivers", OnPage<TNamesDlg>(1));
REGISTER_SHOT("perform_engine", OnPage<TPerformDlg>(EnginePage));
REGISTER_SHOT("perform_driver1", OnPage<TPerformDlg>(FirstDriverPage));
REGISTER_SHOT("perform_driver2", OnPage<TPerformDlg>(SecondDriverPage));
