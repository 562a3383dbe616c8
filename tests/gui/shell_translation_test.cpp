// SPDX-License-Identifier: GPL-3.0-or-later
// The main window and its own windows say every text of theirs through a
// translation in the window's own context: a translator that marks each text
// with its context shows whose each text is. A text left out of the
// translation, or translated in the base class's context (a class that calls
// tr() without Q_OBJECT), shows unmarked or with the wrong mark.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTranslator>
#include <QTreeWidget>
#include <QUndoStack>
#include <memory>

#include "model/layout/defaults.h"
#include "shell/about_box.h"
#include "shell/compare_window.h"
#include "shell/config_dlg.h"
#include "shell/find_game_dlg.h"
#include "shell/history_window.h"
#include "shell/main_form.h"
#include "shell/restore_dlg.h"
#include "shell/set_history.h"
#include "support/core/test_util.h"
#include "support/fake_prompter.h"
#include "support/find.h"

namespace {

// "[TMainForm]&File": every text, the plural ones too, marked with its context.
class MarkingTranslator final : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char* /*disambiguation*/, int /*n*/) const override
    {
        return Mark(QString::fromLatin1(context)) + QString::fromUtf8(source);
    }
    bool isEmpty() const override { return false; }

    static QString Mark(const QString& context) { return QStringLiteral("[%1]").arg(context); }
};

// Every text of `window` a player reads, each with where it was found; the
// objects named in `skipped` (names, numbers, what the core says) left out.
QList<std::pair<QString, QString>> ShownTexts(QWidget* window, const QStringList& skipped = {})
{
    QList<std::pair<QString, QString>> texts;
    const auto add = [&](const QString& where, const QString& text) {
        if (!text.isEmpty())
            texts.append({where, text});
    };
    add(QStringLiteral("window title"), window->windowTitle());
    const auto name = [](const QObject* o) {
        return o->objectName() + QLatin1Char(' ') + QLatin1String(o->metaObject()->className());
    };
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (skipped.contains(w->objectName()))
            continue;
        add(name(w) + QStringLiteral(" tooltip"), w->toolTip());
        add(name(w) + QStringLiteral(" accessible name"), w->accessibleName());
        add(name(w) + QStringLiteral(" accessible description"), w->accessibleDescription());
        if (auto* label = qobject_cast<QLabel*>(w))
            add(name(w), label->text());
        if (auto* button = qobject_cast<QAbstractButton*>(w))
            add(name(w), button->text());
        if (auto* edit = qobject_cast<QLineEdit*>(w))
            add(name(w) + QStringLiteral(" placeholder"), edit->placeholderText());
        if (auto* tree = qobject_cast<QTreeWidget*>(w))
            for (int c = 0; c < tree->columnCount(); ++c)
                add(name(w) + QStringLiteral(" column %1").arg(c), tree->headerItem()->text(c));
    }
    return texts;
}

// The actions of `menu` and its submenus, but not those of the menus named
// in `skipped`.
void AddMenuTexts(QList<std::pair<QString, QString>>& texts, const QList<QAction*>& actions, const QStringList& skipped)
{
    for (QAction* action : actions) {
        if (action->isSeparator())
            continue;
        texts.append({action->objectName() + QStringLiteral(" menu item"), action->text()});
        if (QMenu* sub = action->menu(); sub && !skipped.contains(sub->objectName()))
            AddMenuTexts(texts, sub->actions(), skipped);
    }
}

// Every text starts with the mark of one of `contexts`.
void ExpectMarked(const QList<std::pair<QString, QString>>& texts, const QStringList& contexts)
{
    QVERIFY(!texts.isEmpty());
    QStringList unmarked;
    for (const auto& [where, text] : texts) {
        const bool marked = std::any_of(contexts.begin(), contexts.end(), [&, &text = text](const QString& c) {
            return text.startsWith(MarkingTranslator::Mark(c));
        });
        if (!marked)
            unmarked << where + QStringLiteral(": ") + text;
    }
    QVERIFY2(unmarked.isEmpty(), qPrintable(unmarked.join(QLatin1Char('\n'))));
}

const QString Buttons = QStringLiteral("Buttons");

}  // namespace

class ShellTranslationTest : public QObject {
    Q_OBJECT

    MarkingTranslator translator_;
    TempDir dir_;
    FakePrompter prompter_;
    vyr::EditSet set_;

private slots:
    void initTestCase()
    {
        QVERIFY(QCoreApplication::installTranslator(&translator_));
        vyr::SetDefaults(set_);
        set_.GamePath().Assign(dir_.File(""));
    }
    void cleanupTestCase() { QCoreApplication::removeTranslator(&translator_); }

    void theMainWindowsTextsAreItsOwn()
    {
        TMainForm form(set_, prompter_, dir_.File("zazir.ini"));
        // The caption is the program's name; the file label shows the file.
        auto texts = ShownTexts(&form, {QStringLiteral("FNameEB"), QStringLiteral("Memo1")});
        texts.removeIf([](const auto& t) { return t.first == QStringLiteral("window title"); });
        QCOMPARE(form.windowTitle(), QStringLiteral("VYR Editor"));
        // The tables' own names are the core's.
        AddMenuTexts(texts, form.menuBar()->actions(),
                     {QStringLiteral("ExportTable1"), QStringLiteral("ImportTable1")});
        ExpectMarked(texts, {QStringLiteral("TMainForm")});
        // The editors' buttons, and the file label's name for a screen reader.
        QCOMPARE(Find<QAbstractButton>(form, "RaceLaps1")->text(),
                 QStringLiteral("[TMainForm]Number of laps in 100% races"));
        QVERIFY(Find<QLabel>(form, "FNameEB")->accessibleName().startsWith(QStringLiteral("[TMainForm]File")));
    }

    void theUndoStepsAreNamedInTheHistorysContext()
    {
        TMainForm form(set_, prompter_, dir_.File("zazir.ini"));
        form.History().Record(SetHistory::StepName(step_name::RaceLaps), [this] { set_.RaceLaps[3] = 70; });
        QCOMPARE(form.History().Stack().undoText(), QStringLiteral("[SetHistory]Race laps"));
        QCOMPARE(Find<QAction>(form, "Undo1")->text(), QStringLiteral("[TMainForm]&Undo [SetHistory]Race laps"));
        form.History().Stack().undo();
    }

    void theShellsWindowsTextsAreTheirOwn_data()
    {
        QTest::addColumn<QString>("context");
        QTest::newRow("about") << QStringLiteral("TAboutBox");
        QTest::newRow("configuration") << QStringLiteral("TConfigDlg");
        QTest::newRow("find the game") << QStringLiteral("TFindGameDlg");
        QTest::newRow("history") << QStringLiteral("THistoryWindow");
        QTest::newRow("restore") << QStringLiteral("TRestoreDlg");
        QTest::newRow("compare with the game") << QStringLiteral("TCompareWindow");
    }
    void theShellsWindowsTextsAreTheirOwn()
    {
        QFETCH(QString, context);
        QUndoStack stack;
        std::string command;
        std::unique_ptr<QWidget> window;
        QStringList skipped;
        if (context == QStringLiteral("TAboutBox")) {
            window = std::make_unique<TAboutBox>();
            skipped << QStringLiteral("ProductName");  // the program's name and version
        } else if (context == QStringLiteral("TConfigDlg")) {
            auto dialog = std::make_unique<TConfigDlg>(set_);
            dialog->SetPlayCommand(&command);
            dialog->FormShow();
            window = std::move(dialog);
            // The folder typed; OK and Cancel are the shared row's, which its own suite checks.
            skipped << QStringLiteral("VyrPathEB") << QStringLiteral("OKBtn") << QStringLiteral("CancelBtn");
        } else if (context == QStringLiteral("TFindGameDlg")) {
            auto dialog = std::make_unique<TFindGameDlg>(std::vector<vyr::SearchPlace>{}, TFindGameDlg::Times{});
            dialog->Search();
            window = std::move(dialog);
        } else if (context == QStringLiteral("THistoryWindow")) {
            window = std::make_unique<THistoryWindow>(stack);
            QCOMPARE(Find<QListWidget>(*window, "HistoryView")->item(0)->text(),
                     QStringLiteral("[THistoryWindow][THistoryWindow]Start (last saved)"));
        } else if (context == QStringLiteral("TRestoreDlg")) {
            window = std::make_unique<TRestoreDlg>(set_.GamePath().Str(), prompter_);
            skipped << QStringLiteral("BackupList");  // its rows name the files
        } else {
            auto compare = std::make_unique<TCompareWindow>();
            compare->CompareWithGameFiles(set_);  // an empty folder: two notes and a summary
            window = std::move(compare);
        }
        ExpectMarked(ShownTexts(window.get(), skipped), {context, Buttons});
        // The shared buttons are the shared context's.
        if (auto* close = window->findChild<QAbstractButton*>(QStringLiteral("CloseBtn")))
            QCOMPARE(close->text(), QStringLiteral("[Buttons]Close"));
    }
};

QTEST_MAIN(ShellTranslationTest)
#include "shell_translation_test.moc"
