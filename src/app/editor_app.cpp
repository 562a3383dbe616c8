// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/editor_app.h"

#include <QCoreApplication>
#include <QApplication>
#include <QCommandLineParser>
#include <QFile>
#include <QIcon>
#include <QLocale>
#include <QTimer>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/first_paint.h"
#include "model/layout/edit_set.h"
#include "model/files/file_io.h"
#include "model/files/settings_file.h"
#include "shell/main_form.h"
#include "widgets/accessibility.h"
#include "widgets/desktop.h"
#include "widgets/languages.h"
#include "widgets/png_icon.h"
#include "widgets/prompter.h"

namespace {

// The editor's languages by their codes: "en, de or fr".
QString LanguageCodes()
{
    QStringList codes;
    for (const EditorLanguage& language : EditorLanguages())
        codes << language.code;
    const QString last = codes.takeLast();
    return QCoreApplication::translate("EditorCommandLine", "%1 or %2").arg(codes.join(QStringLiteral(", ")), last);
}

QString LanguageHelp()
{
    return QCoreApplication::translate("EditorCommandLine",
                                       "Show the windows in LANG for this run: %1 (in place of the configuration's "
                                       "choice).")
        .arg(LanguageCodes());
}

struct CommandLine {
    QCommandLineParser parser;
    QCommandLineOption help =
        QCommandLineOption({QStringLiteral("h"), QStringLiteral("help")},
                           QCoreApplication::translate("EditorCommandLine", "Show the options and end."));
    // -V as well, as vyr-set takes it.
    QCommandLineOption version =
        QCommandLineOption({QStringLiteral("v"), QStringLiteral("V"), QStringLiteral("version")},
                           QCoreApplication::translate("EditorCommandLine", "Show the version and end."));

    QCommandLineOption language = QCommandLineOption(QStringLiteral("lang"), LanguageHelp(), QStringLiteral("LANG"));

    CommandLine()
    {
        parser.setApplicationDescription(
            QCoreApplication::translate("EditorCommandLine", "Edits the settings of the racing game VYR."));
        parser.addOption(help);
        parser.addOption(version);
        parser.addOption(language);
        parser.addPositionalArgument(
            QStringLiteral("FILE"),
            QCoreApplication::translate("EditorCommandLine", "A .vye set file to open in place of the last one."),
            QStringLiteral("[FILE]"));
    }
};

QStringList Arguments(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromUtf8(argv[i]);
    return arguments;
}

// The bytes of the argument that reads as `name`: a file name is kept as the
// command line gave it, whatever its character set (the arguments are read
// as UTF-8, Qt's file names on Linux and vyr::ProgramArguments' on Windows).
std::string RawArgument(int argc, char** argv, const QString& name)
{
    for (int i = argc - 1; i > 0; --i)
        if (QString::fromUtf8(argv[i]) == name)
            return argv[i];
    return name.toUtf8().toStdString();
}

}  // namespace

EditorArguments ParseEditorArguments(int argc, char** argv, bool strict)
{
    CommandLine commandLine;
    QCommandLineParser& parser = commandLine.parser;
    const bool parsed = parser.parse(Arguments(argc, argv));
    EditorArguments result;
    if (parser.isSet(commandLine.help)) {
        // Without an application object the parser cannot know the program's name.
        QString text = parser.helpText();
        text.replace(QStringLiteral("<executable_name>"), QStringLiteral("vyr-editor"));
        result.action = EditorArguments::Action::Help;
        result.text = text.toStdString();
        return result;
    }
    if (parser.isSet(commandLine.version)) {
        result.action = EditorArguments::Action::Version;
        result.text = "vyr-editor " VYR_VERSION "\n";
        return result;
    }
    if (!strict)
        return result;
    const QStringList files = parser.positionalArguments();
    if (!parsed || files.size() > 1) {
        result.action = EditorArguments::Action::Error;
        const QString reason =
            parsed ? QCoreApplication::translate("EditorCommandLine", "give at most one FILE") : parser.errorText();
        result.text = QStringLiteral("vyr-editor: %1\n%2\n")
                          .arg(reason, QCoreApplication::translate("EditorCommandLine", "Try 'vyr-editor --help'."))
                          .toStdString();
        return result;
    }
    if (parser.isSet(commandLine.language)) {
        const QString language = parser.value(commandLine.language);
        if (!IsEditorLanguage(language)) {
            result.action = EditorArguments::Action::Error;
            const QString reason = QCoreApplication::translate("EditorCommandLine", "no language '%1': choose %2")
                                       .arg(language, LanguageCodes());
            result.text = QStringLiteral("vyr-editor: %1\n%2\n")
                              .arg(reason, QCoreApplication::translate("EditorCommandLine", "Try 'vyr-editor --help'."))
                              .toStdString();
            return result;
        }
        result.language = language.toStdString();
    }
    if (!files.isEmpty())
        result.file = RawArgument(argc, argv, files.front());
    return result;
}

int RunEditor(int argc, char** argv, const EditorRunOptions& options)
{
    // The arguments as the file layer takes names (on Windows from the wide
    // command line); the application keeps pointers into them for the run.
    std::vector<std::string> words = vyr::ProgramArguments(argc, argv);
    std::vector<char*> pointers;
    pointers.reserve(words.size() + 1);
    for (std::string& word : words)
        pointers.push_back(word.data());
    pointers.push_back(nullptr);
    argc = static_cast<int>(words.size());
    argv = pointers.data();

    QApplication::setApplicationName(QStringLiteral("VYR Editor"));
    QApplication::setApplicationVersion(QStringLiteral(VYR_VERSION));

    // --help and --version answer before the window system is needed, so
    // they work in a terminal without a display.
    const EditorArguments early = ParseEditorArguments(argc, argv, false);
    if (early.action != EditorArguments::Action::Run) {
        desktop::WriteForStarter(early.text, false);
        return 0;
    }

    Q_INIT_RESOURCE(resources);
    QApplication app(argc, argv);
    desktop::UseWindowFont();
    InstallAccessibleInterfaces();
    QApplication::setWindowIcon(PngIcon(QStringLiteral(":/icons/vyr-editor")));
    QApplication::setDesktopFileName(QStringLiteral("io.github.vyr_editor.VyrEditor"));

    // Qt has taken its own options out of argv; what is left is ours.
    const EditorArguments arguments = ParseEditorArguments(argc, argv, true);
    if (arguments.action == EditorArguments::Action::Error) {
        desktop::WriteForStarter(arguments.text, true);
        return 1;
    }
    const std::string& startFile = arguments.file;
    desktop::HoldRunningMark();

    const std::string settingsPath = vyr::SettingsFilePath();
    // The windows speak --lang's language, else the configuration's, else
    // the system's; vyr_en first, Qt's own, then the editor's.
    const std::string chosenLanguage =
        arguments.language.empty() ? vyr::ReadSettings(settingsPath).Language : arguments.language;
    UseLanguage(ChooseLanguage(QString::fromStdString(chosenLanguage), QLocale::system().uiLanguages()),
                desktop::QtTranslationsFolder());

    static vyr::EditSet set;
    QtPrompter prompter;
    // The first start, before there is a zazir.ini, is when the player has
    // not yet said where the game is.
    const bool firstStart = !vyr::FileExists(settingsPath);
    TMainForm mainForm(set, prompter, settingsPath, startFile);
    prompter.SetParent(&mainForm);
    if (options.quitAfterFirstPaint) {
        QuitAfterFirstPaint(mainForm);
    } else {
        mainForm.PrepareEditorsAfterFirstPaint();
        // A timed run that ends once the editors are prepared looks for no game.
        if (firstStart && !options.quitAfterPreparing)
            QTimer::singleShot(0, &mainForm, [&mainForm] { mainForm.OfferToFindTheGame(); });
    }
    // The preparation takes one editor a turn of the event loop; a look each
    // millisecond ends the run within one of its end.
    QTimer preparedWatch;
    if (options.quitAfterPreparing) {
        QObject::connect(&preparedWatch, &QTimer::timeout, &mainForm, [&mainForm] {
            if (mainForm.EditorsPrepared())
                std::_Exit(0);
        });
        preparedWatch.start(1);
    }
    mainForm.show();
    return app.exec();
}
