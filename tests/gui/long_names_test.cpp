// SPDX-License-Identifier: GPL-3.0-or-later
// Names of the greatest length in the widest letters, in every window that
// shows them: each window opens from the main window as the player opens it
// (a click on its button, a menu by keyboard), and no label, list entry or
// column shows a name cut or lies outside its window, in every language the
// editor ships.

#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <functional>

#include "model/layout/editor_file.h"
#include "shell/main_form.h"
#include "support/cut_texts.h"
#include "support/editors.h"
#include "support/fake_prompter.h"
#include "support/find.h"
#include "widgets/languages.h"
#include "support/sample_set.h"
#include "support/test_languages.h"

// The main window on a set of its own, its settings in a folder of its own.
struct MainWindow {
    vyr::EditSet set;
    FakePrompter prompter;
    QTemporaryDir folder;
    TMainForm form{set, prompter, folder.filePath(QStringLiteral("zazir.ini")).toStdString()};
};

class LongNamesTest : public QObject {
    Q_OBJECT

    QStringList cut;

    void Look(QWidget& window, const QString& where)
    {
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const auto pages = window.findChildren<QTabWidget*>();
        if (pages.isEmpty()) {
            for (const QString& text : CutTexts(&window))
                cut << where + QStringLiteral(": ") + text;
            return;
        }
        for (int page = 0; page < pages.front()->count(); ++page) {
            pages.front()->setCurrentIndex(page);
            QCoreApplication::processEvents();
            for (const QString& text : CutTexts(&window))
                cut << where + QStringLiteral(", page %1: ").arg(page + 1) + text;
        }
    }

    // Every cut text found is named in a warning; the test fails on any.
    void NothingCut()
    {
        for (const QString& text : cut)
            qWarning("%s", qPrintable(text));
        QVERIFY2(cut.isEmpty(), "see the warnings above");
    }

    // The dialog closed by its Cancel button, as the player closes it.
    static int Cancelled(QDialog& dialog)
    {
        QTest::mouseClick(Find<QPushButton>(dialog, "CancelBtn"), Qt::LeftButton);
        return dialog.result();
    }

private slots:
    void init() { cut.clear(); }

    void everyEditorShowsLongNamesWhole_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("button");
        for (const EditorLanguage& language : EditorLanguages())
            for (const EditorEntry& editor : AllEditors())
                QTest::newRow(qPrintable(LanguageRowName(language.code, QString::fromLatin1(editor.name))))
                    << language.code << QString::fromLatin1(editor.button);
    }
    void everyEditorShowsLongNamesWhole()
    {
        QFETCH(QString, language);
        QFETCH(QString, button);
        const LanguageScope speaking(language);
        MainWindow main;
        MakeLongNameSampleSet(main.set);
        int runs = 0;
        main.form.SetDialogRunner([&](QDialog& dialog) {
            ++runs;
            Look(dialog, button);
            return Cancelled(dialog);
        });
        QTest::mouseClick(Find<QPushButton>(main.form, button), Qt::LeftButton);
        QCOMPARE(runs, 1);
        NothingCut();
    }

    // The cockpit colours dialog lives for the whole run: opened with short
    // names, then again after the names grew, it shows the long ones whole.
    void cockpitColoursShowNamesThatGrewWhole_data() { AddLanguageRows(); }
    void cockpitColoursShowNamesThatGrewWhole()
    {
        QFETCH(QString, language);
        const LanguageScope speaking(language);
        MainWindow main;
        MakeSampleSet(main.set);
        int runs = 0;
        main.form.SetDialogRunner([&](QDialog& dialog) {
            ++runs;
            if (runs == 2)
                Look(dialog, QStringLiteral("Cockpit1 again"));
            else
                dialog.show();
            return Cancelled(dialog);
        });
        QTest::mouseClick(Find<QPushButton>(main.form, "Cockpit1"), Qt::LeftButton);
        MakeLongNameSampleSet(main.set);
        QTest::mouseClick(Find<QPushButton>(main.form, "Cockpit1"), Qt::LeftButton);
        QCOMPARE(runs, 2);
        NothingCut();
    }

    // File › Compare with set file, by keyboard, with every name differing.
    void compareShowsBothValueColumnsWhole_data() { AddLanguageRows(); }
    void compareShowsBothValueColumnsWhole()
    {
        QFETCH(QString, language);
        const LanguageScope speaking(language);
        MainWindow main;
        // The other set holds names of the same length in the other wide letter.
        vyr::EditSet other;
        MakeLongNameSampleSet(other);
        for (auto& name : other.TeamName)
            std::replace(name.begin(), name.end(), 'W', 'M');
        for (auto& name : other.DriverName)
            std::replace(name.begin(), name.end(), 'W', 'M');
        const std::string otherFile = main.folder.filePath(QStringLiteral("other.vye")).toStdString();
        vyr::SaveEditorFile(other, otherFile);

        MakeLongNameSampleSet(main.set);
        main.form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main.form));
        main.prompter.files.push_back(QString::fromStdString(otherFile));
        int runs = 0;
        main.form.SetDialogRunner([&](QDialog& dialog) {
            ++runs;
            Look(dialog, QStringLiteral("compare"));
            dialog.reject();
            return dialog.result();
        });
        QMenu* fileMenu = Find<QMenu>(main.form, "FileMenu");
        fileMenu->popup(main.form.mapToGlobal(QPoint(0, 0)));
        QVERIFY(QTest::qWaitForWindowExposed(fileMenu));
        PressMnemonic(fileMenu, Find<QAction>(main.form, "CompareSet1")->text());  // &Compare with set file...
        QTRY_COMPARE_WITH_TIMEOUT(runs, 1, 5000);
        NothingCut();
    }
};

QTEST_MAIN(LongNamesTest)
#include "long_names_test.moc"
