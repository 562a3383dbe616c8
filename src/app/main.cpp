// VYR Editor: one set of the game's settings, edited in dialogs, kept in .vye
// files and moved into and out of the game's own files.

#include <QApplication>
#include <QIcon>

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
    mainForm.show();
    return app.exec();
}
