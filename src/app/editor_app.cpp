#include "app/editor_app.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFile>
#include <QIcon>
#include <cstdio>
#include <string>

#include "app/first_paint.h"
#include "editors/cockpit_dlg.h"
#include "editors/palette_dlg.h"
#include "model/edit_set.h"
#include "model/settings_file.h"
#include "shell/main_form.h"
#include "widgets/prompter.h"

namespace {

struct CommandLine {
    QCommandLineParser parser;
    QCommandLineOption help = QCommandLineOption({QStringLiteral("h"), QStringLiteral("help")},
                                                 QStringLiteral("Show the options and end."));
    QCommandLineOption version = QCommandLineOption({QStringLiteral("v"), QStringLiteral("version")},
                                                    QStringLiteral("Show the version and end."));

    CommandLine()
    {
        parser.setApplicationDescription(QStringLiteral("Edits the settings of the racing game VYR."));
        parser.addOption(help);
        parser.addOption(version);
        parser.addPositionalArgument(QStringLiteral("FILE"),
                                     QStringLiteral("A .vye set file to open in place of the last one."),
                                     QStringLiteral("[FILE]"));
    }
};

QStringList Arguments(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QFile::decodeName(argv[i]);
    return arguments;
}

// The bytes of the argument that reads as `name`: a file name is kept as the
// command line gave it, whatever its character set.
std::string RawArgument(int argc, char** argv, const QString& name)
{
    for (int i = argc - 1; i > 0; --i)
        if (QFile::decodeName(argv[i]) == name)
            return argv[i];
    return QFile::encodeName(name).toStdString();
}

}  // namespace

int RunEditor(int argc, char** argv, const EditorRunOptions& options)
{
    QApplication::setApplicationName(QStringLiteral("VYR Editor"));
    QApplication::setApplicationVersion(QStringLiteral(VYR_VERSION));

    // --help and --version answer before the window system is needed, so
    // they work in a terminal without a display.
    {
        CommandLine early;
        early.parser.parse(Arguments(argc, argv));
        if (early.parser.isSet(early.help)) {
            // Without an application object the parser cannot know the program's name.
            QString text = early.parser.helpText();
            text.replace(QStringLiteral("<executable_name>"), QStringLiteral("vyr-editor"));
            std::fputs(qPrintable(text), stdout);
            return 0;
        }
        if (early.parser.isSet(early.version)) {
            std::printf("vyr-editor %s\n", qPrintable(QApplication::applicationVersion()));
            return 0;
        }
    }

    Q_INIT_RESOURCE(resources);
    QApplication app(argc, argv);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/vyr-editor.png")));
    QApplication::setDesktopFileName(QStringLiteral("io.github.vyr_editor.VyrEditor"));

    // Qt has taken its own options out of argv; what is left is ours.
    CommandLine commandLine;
    commandLine.parser.process(app);  // unknown options: a message and status 1
    const QStringList files = commandLine.parser.positionalArguments();
    if (files.size() > 1) {
        std::fputs("vyr-editor: give at most one FILE\n", stderr);
        return 1;
    }
    const std::string startFile = files.isEmpty() ? std::string() : RawArgument(argc, argv, files.front());

    static vyr::EditSet set;
    QtPrompter prompter;
    TMainForm mainForm(set, prompter, vyr::SettingsFilePath(), startFile);
    prompter.SetParent(&mainForm);
    // The cockpit colours dialog and its picker live for the whole run.
    TCockpitDlg cockpitDlg(set, prompter, &mainForm);
    TPaletteDlg paletteDlg(set, &cockpitDlg);
    cockpitDlg.SetPaletteDialog(&paletteDlg);
    mainForm.SetCockpitDialog(&cockpitDlg);
    if (options.quitAfterFirstPaint)
        QuitAfterFirstPaint(mainForm);
    mainForm.show();
    return app.exec();
}
