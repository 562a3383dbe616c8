// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's toolbar and menu bar show the program's own glyphs from
// its resources, at both densities, whatever icon theme the desktop has.

#include <QDir>
#include <QIcon>
#include <QImage>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "model/layout/edit_set.h"
#include "shell/main_form.h"
#include "support/fake_prompter.h"

// The resources live in a static library: linked in, but not yet registered.
static void InitResources()
{
    Q_INIT_RESOURCE(resources);
}

namespace {

QImage Image(const QPixmap& pixmap)
{
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage Resource(const QString& name)
{
    return QImage(name).convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Checks that `icon` is the glyph NAME: NAME.png at 20 px and NAME@2x.png
// for a screen of twice the density.
void CheckGlyph(const QIcon& icon, const char* name)
{
    QVERIFY2(!icon.isNull(), name);
    const QString base = QStringLiteral(":/glyphs/") + QLatin1String(name);
    const QImage one = Resource(base + QStringLiteral(".png"));
    const QImage two = Resource(base + QStringLiteral("@2x.png"));
    QCOMPARE(one.size(), QSize(20, 20));
    QCOMPARE(two.size(), QSize(40, 40));
    QVERIFY2(Image(icon.pixmap(QSize(20, 20), 1.0)) == one, name);
    const QPixmap dense = icon.pixmap(QSize(20, 20), 2.0);
    QCOMPARE(dense.size(), QSize(40, 40));
    QVERIFY2(Image(dense) == two, name);
    // A button that cannot be used shows its glyph greyed.
    const QImage disabled = Image(icon.pixmap(QSize(20, 20), 1.0, QIcon::Disabled));
    QCOMPARE(disabled.size(), QSize(20, 20));
    QVERIFY2(disabled != one, name);
}

}  // namespace

class ToolbarGlyphsTest : public QObject {
    Q_OBJECT

    QTemporaryDir themes_;

private slots:
    void initTestCase()
    {
        InitResources();
        // An icon theme of plain red squares under every name the toolbar
        // could have asked a theme for: none of them may show.
        QVERIFY(themes_.isValid());
        QDir root(themes_.path());
        QVERIFY(root.mkpath(QStringLiteral("red/20x20")));
        QFile index(root.filePath(QStringLiteral("red/index.theme")));
        QVERIFY(index.open(QIODevice::WriteOnly));
        index.write("[Icon Theme]\nName=red\nDirectories=20x20\n\n[20x20]\nSize=20\nType=Fixed\n");
        index.close();
        QImage red(20, 20, QImage::Format_ARGB32);
        red.fill(Qt::red);
        for (const char* name : {"document-new", "document-open", "document-save", "preferences-system",
                                 "application-exit", "edit-undo", "edit-redo"})
            QVERIFY(red.save(root.filePath(QStringLiteral("red/20x20/%1.png").arg(QLatin1String(name)))));
        QIcon::setThemeSearchPaths({themes_.path()});
        QIcon::setThemeName(QStringLiteral("red"));
        QVERIFY(!QIcon::fromTheme(QStringLiteral("document-new")).isNull());  // the theme itself works
    }

    void toolbarButtonsShowTheirGlyphs()
    {
        vyr::EditSet set;
        FakePrompter prompter;
        TMainForm form(set, prompter, std::string());
        const char* const buttons[][2] = {{"SpeedButton1", "new"},  {"SpeedButton2", "open"},
                                          {"SpeedButton3", "save"}, {"SpeedButton19", "configure"},
                                          {"PlayButton", "play"},   {"SpeedButton4", "exit"}};
        for (const auto& [button, glyph] : buttons) {
            auto* tool = form.findChild<QToolButton*>(QLatin1String(button));
            QVERIFY2(tool, button);
            QCOMPARE(tool->iconSize(), QSize(20, 20));
            CheckGlyph(tool->icon(), glyph);
        }
    }

    void menuBarOverflowButtonShowsItsGlyph()
    {
        vyr::EditSet set;
        FakePrompter prompter;
        TMainForm form(set, prompter, std::string());
        auto* more = form.menuBar()->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
        QVERIFY(more);
        CheckGlyph(more->icon(), "more");
    }

    void everyGlyphHasBothDensities()
    {
        for (const char* glyph : {"new", "open", "save", "configure", "exit", "undo", "redo", "more"}) {
            const QString base = QStringLiteral(":/glyphs/") + QLatin1String(glyph);
            QCOMPARE(QImage(base + QStringLiteral(".png")).size(), QSize(20, 20));
            QCOMPARE(QImage(base + QStringLiteral("@2x.png")).size(), QSize(40, 40));
        }
    }
};

QTEST_MAIN(ToolbarGlyphsTest)
#include "toolbar_glyphs_test.moc"
