// SPDX-License-Identifier: GPL-3.0-or-later
// make screenshots: every window of the editor rendered to docs/screenshots/.
//
//   screenshots [--scale=N] [--dark] [--all] [--long-names] [--lang=LANG] [folder]
//
// --scale=N renders at N times the size (QT_SCALE_FACTOR), --dark in a dark
// palette; either renders only the windows that show the focus marks and
// colour rings (the main window, the cockpit colours, the picker, the pit
// lane), named with _200 (for --scale=2) or _dark, unless --all is given.
// --long-names renders every window on the set whose every name has its
// greatest length in wide letters, named with _longnames: no name may be cut.
// --lang=LANG renders the windows in that language (en, de, fr), with Qt's
// own translation of its standard texts, as the editor run with --lang would.

#include <QApplication>
#include <QDir>
#include <QPalette>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <iterator>
#include <optional>

#include "model/layout/defaults.h"
#include "registry.h"
#include "support/sample_set.h"
#include "widgets/desktop.h"
#include "widgets/languages.h"

std::vector<Shot>& Shots()
{
    static std::vector<Shot> shots;
    return shots;
}

namespace {

// The windows a scaled or dark rendering shows.
const char* const AccessShots[] = {"main_window", "cockpit_dialog", "palette_dialog", "pit_line_dialog"};

// The folder the shots keep their settings and game files in. Folder names
// show in some windows, so it has a fixed name where that is free; a folder
// of that name left by someone else is never used, and then a random one is.
class ScratchFolder {
public:
    ScratchFolder()
    {
        const QString fixed = QDir::temp().filePath(QStringLiteral("vyr-screenshots"));
        if (QDir().mkdir(fixed)) {  // fails where the name exists, whatever it is
            path_ = fixed;
        } else {
            random_.emplace();
            path_ = random_->path();
        }
    }
    ~ScratchFolder()
    {
        if (!random_)
            QDir(path_).removeRecursively();
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const QString& Path() const { return path_; }

private:
    QString path_;
    std::optional<QTemporaryDir> random_;
};

QPalette DarkPalette()
{
    QPalette dark;
    const QColor window(45, 45, 48), base(30, 30, 32), text(230, 230, 230), dim(130, 130, 130);
    dark.setColor(QPalette::Window, window);
    dark.setColor(QPalette::WindowText, text);
    dark.setColor(QPalette::Base, base);
    dark.setColor(QPalette::AlternateBase, window);
    dark.setColor(QPalette::ToolTipBase, base);
    dark.setColor(QPalette::ToolTipText, text);
    dark.setColor(QPalette::Text, text);
    dark.setColor(QPalette::Button, window);
    dark.setColor(QPalette::ButtonText, text);
    dark.setColor(QPalette::BrightText, Qt::white);
    dark.setColor(QPalette::Highlight, QColor(80, 140, 220));
    dark.setColor(QPalette::HighlightedText, Qt::black);
    dark.setColor(QPalette::Light, window.lighter(160));
    dark.setColor(QPalette::Midlight, window.lighter(130));
    dark.setColor(QPalette::Mid, window.darker(130));
    dark.setColor(QPalette::Dark, window.darker(160));
    dark.setColor(QPalette::Shadow, Qt::black);
    dark.setColor(QPalette::PlaceholderText, dim);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        dark.setColor(QPalette::Disabled, role, dim);
    return dark;
}

}  // namespace

int main(int argc, char** argv)
{
    Q_INIT_RESOURCE(resources);
    QString scale;
    bool dark = false;
    bool all = false;
    bool longNames = false;
    QString language = QStringLiteral("en");
    QString outDir = QStringLiteral("docs/screenshots");
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg.startsWith(QLatin1String("--scale=")))
            scale = arg.mid(8);
        else if (arg == QLatin1String("--dark"))
            dark = true;
        else if (arg == QLatin1String("--all"))
            all = true;
        else if (arg == QLatin1String("--long-names"))
            longNames = true;
        else if (arg.startsWith(QLatin1String("--lang=")))
            language = arg.mid(7);
        else
            outDir = arg;
    }
    bool scaleIsNumber = false;
    const double factor = scale.toDouble(&scaleIsNumber);
    if (!scale.isEmpty() && (!scaleIsNumber || factor < 0.5 || factor > 4)) {
        std::fprintf(stderr, "--scale takes a factor from 0.5 to 4\n");
        return 2;
    }
    if (!IsEditorLanguage(language)) {
        std::fprintf(stderr, "--lang takes one of the editor's languages (en, de, fr), not %s\n", qPrintable(language));
        return 2;
    }
    // Read when the application starts, so it is set before.
    if (!scale.isEmpty())
        qputenv("QT_SCALE_FACTOR", scale.toLatin1());
    QApplication app(argc, argv);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/vyr-editor.png")));
    UseLanguage(language, desktop::QtTranslationsFolder());
    if (dark) {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QApplication::setPalette(DarkPalette());
    }
    const bool variant = !scale.isEmpty() || dark;
    QString suffix;
    if (!scale.isEmpty())
        suffix += QStringLiteral("_%1").arg(qRound(factor * 100));
    if (dark)
        suffix += QStringLiteral("_dark");
    if (longNames)
        suffix += QStringLiteral("_longnames");
    QDir().mkpath(outDir);
    const ScratchFolder scratch;
    qputenv("XDG_CONFIG_HOME", scratch.Path().toLocal8Bit());

    int failures = 0;
    for (const auto& shot : Shots()) {
        if (variant && !all && std::none_of(std::begin(AccessShots), std::end(AccessShots), [&](const char* name) {
                return shot.name == name;
            }))
            continue;
        vyr::EditSet set;
        if (longNames)
            MakeLongNameSampleSet(set);
        else
            MakeSampleSet(set);
        FakePrompter prompter;
        ShotContext context{set, prompter, scratch.Path().toStdString()};
        std::unique_ptr<QWidget> widget = shot.make(context);
        widget->show();
        if (variant) {
            // Active, so that the focus marks show.
            QApplication::setActiveWindow(widget.get());
            if (!QTest::qWaitForWindowActive(widget.get()))
                std::fprintf(stderr, "%s: the window did not become active; its focus marks may be missing\n",
                             shot.name.c_str());
        }
        QTest::qWait(50);
        const QString file =
            outDir + QLatin1Char('/') + QString::fromStdString(shot.name) + suffix + QStringLiteral(".png");
        if (!widget->grab().save(file)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            ++failures;
        } else {
            std::printf("%s\n", qPrintable(file));
        }
    }
    return failures == 0 ? 0 : 1;
}
