#include "app/editor_app.h"

#include <QApplication>
#include <QIcon>

#include "app/first_paint.h"
#include "model/edit_set.h"
#include "model/settings_file.h"
#include "shell/main_form.h"
#include "widgets/prompter.h"

int RunEditor(int argc, char** argv, const EditorRunOptions& options)
{
    Q_INIT_RESOURCE(resources);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("VYR Editor"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/vyr-editor.png")));

    static vyr::EditSet set;
    QtPrompter prompter;
    TMainForm mainForm(set, prompter, vyr::SettingsFilePath());
    prompter.SetParent(&mainForm);
    if (options.quitAfterFirstPaint)
        QuitAfterFirstPaint(mainForm);
    mainForm.show();
    return app.exec();
}
