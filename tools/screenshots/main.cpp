// make screenshots: every window of the editor rendered to docs/screenshots/.

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>

#include "model/defaults.h"
#include "registry.h"
#include "support/sample_set.h"

std::vector<Shot>& Shots()
{
    static std::vector<Shot> shots;
    return shots;
}

int main(int argc, char** argv)
{
    Q_INIT_RESOURCE(resources);
    QApplication app(argc, argv);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/vyr-editor.png")));
    const QString outDir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs/screenshots");
    QDir().mkpath(outDir);
    QTemporaryDir scratch;
    qputenv("XDG_CONFIG_HOME", scratch.path().toLocal8Bit());

    int failures = 0;
    for (const auto& shot : Shots()) {
        vyr::EditSet set;
        MakeSampleSet(set);
        FakePrompter prompter;
        ShotContext context{set, prompter, scratch.path().toStdString()};
        std::unique_ptr<QWidget> widget = shot.make(context);
        widget->show();
        QTest::qWait(50);
        const QString file = outDir + QLatin1Char('/') + QString::fromStdString(shot.name) + QStringLiteral(".png");
        if (!widget->grab().save(file)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            ++failures;
        } else {
            std::printf("%s\n", qPrintable(file));
        }
    }
    return failures == 0 ? 0 : 1;
}
