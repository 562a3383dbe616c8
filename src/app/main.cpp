// VYR Editor: one set of the game's settings, edited in dialogs, kept in .vye
// files and moved into and out of the game's own files.

#include <QApplication>
#include <QIcon>

#include "editors/cockpit_dlg.h"
#include "editors/palette_dlg.h"
#include "model/edit_set.h"
#include "model/settings_file.h"
#include "shell/main_form.h"
#include "shell/prompter.h"

int main(int argc, char** argv)
{
    Q_INIT_RESOURCE(resources);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("VYR Editor"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/vyr-editor.png")));

    static vyr::EditSet set;
    QtPrompter prompter;
    TMainForm mainForm(set, prompter, vyr::SettingsFilePath());
    prompter.SetParent(&mainForm);
    // The cockpit colours dialog and its picker live for the whole run.
    TCockpitDlg cockpitDlg(set, prompter, &mainForm);
    TPaletteDlg paletteDlg(set, &cockpitDlg);
    cockpitDlg.SetPaletteDialog(&paletteDlg);
    mainForm.SetCockpitDialog(&cockpitDlg);
    mainForm.show();
    return app.exec();
}
