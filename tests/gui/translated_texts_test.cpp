// SPDX-License-Identifier: GPL-3.0-or-later
// Every settings dialog asks for its own words in a translation: with a
// translator installed that marks whatever it is asked for, the dialog's
// title, buttons, captions, tooltips and screen-reader names come back
// marked, and each was asked for in the context of the dialog's own class
// (a class without Q_OBJECT would ask as "QDialog", and its translation
// would be lost).

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTabWidget>
#include <QTest>
#include <QTranslator>
#include <QTreeWidget>
#include <memory>

#include "bitmaps/bitmap_dlg.h"
#include "model/text/labels.h"
#include "model/sections/options_section.h"
#include "bitmaps/jam_progress_dlg.h"
#include "bitmaps/jam_running_dlg.h"
#include "support/editors.h"
#include "support/fake_prompter.h"
#include "support/sample_set.h"
#include "widgets/changes_dlg.h"

namespace {

const QChar Open(0x00AB);   // «
const QChar Close(0x00BB);  // »

// Answers every text with the text between marks, and notes in which
// context it was asked for.
class MarkingTranslator : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char* = nullptr, int = -1) const override
    {
        contexts.insert(QString::fromLatin1(context));
        return Open + QString::fromUtf8(source) + Close;
    }
    bool isEmpty() const override { return false; }

    mutable QSet<QString> contexts;
};

bool Marked(const QString& text)
{
    return text.contains(Open) && text.contains(Close);
}

// Words a window shows that are not its own: the game's track, level and
// aid names and the option rows' words come from the core, whose own
// translation marks carry them; a sign is no word.
bool NotTheWindows(const QString& text)
{
    static const QSet<QString> words = [] {
        QSet<QString> core{QStringLiteral("%")};
        const auto add = [&core](const char* word) {
            if (word && *word)
                core.insert(QString::fromLatin1(word).trimmed());
        };
        for (const auto& names :
             {std::vector<const char*>(vyr::TrackNames.begin(), vyr::TrackNames.end()),
              std::vector<const char*>(vyr::LevelNames.begin(), vyr::LevelNames.end()),
              std::vector<const char*>(vyr::AidNames.begin(), vyr::AidNames.end()),
              std::vector<const char*>(std::begin(vyr::options::TabTitles), std::end(vyr::options::TabTitles))})
            for (const char* name : names)
                add(name);
        for (const vyr::options::OptionRow& row : vyr::options::OptionRows()) {
            add(row.group->caption);
            add(row.label);
            add(row.unit);
            add(vyr::options::CaptionOf(row).c_str());
            for (const char* item : row.items)
                add(item);
        }
        return core;
    }();
    return words.contains(text.trimmed());
}

// The words of a window a player reads or hears, each with where it stands.
QStringList Words(const QWidget& window)
{
    QStringList words;
    const auto note = [&words](const QWidget* widget, const char* what, const QString& text) {
        if (!text.isEmpty() && !NotTheWindows(text))
            words << QStringLiteral("%1 %2 %3: %4")
                         .arg(QString::fromLatin1(widget->metaObject()->className()), widget->objectName(),
                              QString::fromLatin1(what), text);
    };
    note(&window, "title", window.windowTitle());
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        note(widget, "tooltip", widget->toolTip());
        note(widget, "name", widget->accessibleName());
        note(widget, "description", widget->accessibleDescription());
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            note(widget, "caption", label->text());
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            note(widget, "caption", button->text());
        if (const auto* group = qobject_cast<const QGroupBox*>(widget))
            note(widget, "caption", group->title());
        if (const auto* pages = qobject_cast<const QTabWidget*>(widget))
            for (int page = 0; page < pages->count(); ++page)
                note(widget, "tab", pages->tabText(page));
        if (const auto* tree = qobject_cast<const QTreeWidget*>(widget))
            for (int column = 0; column < tree->columnCount(); ++column)
                note(widget, "column", tree->headerItem()->text(column));
    }
    return words;
}

}  // namespace

class TranslatedTextsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<MarkingTranslator> translator;

    // Every word of the window is marked, and was asked for in `context`.
    void Check(QWidget& window, const QString& context)
    {
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        ShowEveryPage(window);
        QStringList unmarked;
        for (const QString& word : Words(window))
            if (!Marked(word))
                unmarked << word;
        QVERIFY2(unmarked.isEmpty(), qPrintable(unmarked.join(QLatin1Char('\n'))));
        QVERIFY2(translator->contexts.contains(context), qPrintable(context));
        for (const char* lost : {"QDialog", "TFormDialog", "QWidget", "QObject"})
            QVERIFY2(!translator->contexts.contains(QLatin1String(lost)), lost);
    }

private slots:
    void init()
    {
        translator = std::make_unique<MarkingTranslator>();
        QVERIFY(QCoreApplication::installTranslator(translator.get()));
    }
    void cleanup()
    {
        QCoreApplication::removeTranslator(translator.get());
        translator.reset();
    }

    void everyEditorAsksForItsWordsInItsOwnContext_data()
    {
        QTest::addColumn<int>("editor");
        for (std::size_t e = 0; e < AllEditors().size(); ++e)
            QTest::newRow(AllEditors()[e].name) << static_cast<int>(e);
    }
    void everyEditorAsksForItsWordsInItsOwnContext()
    {
        QFETCH(int, editor);
        vyr::EditSet set;  // no names: a row shows the window's own placeholder
        FakePrompter prompter;
        const auto dialog = AllEditors()[static_cast<std::size_t>(editor)].make(set, prompter);
        Check(*dialog, QString::fromLatin1(dialog->metaObject()->className()));
        // OK and Cancel are the words every dialog shares, in one context.
        QVERIFY(translator->contexts.contains(QStringLiteral("Buttons")));
        const auto* ok = dialog->findChild<QPushButton*>(QStringLiteral("OKBtn"));
        QVERIFY(ok);
        QCOMPARE(ok->text(), Open + QStringLiteral("OK") + Close);
    }

    void theBitmapWindowsAskForTheirWords()
    {
        FakePrompter prompter;
        TBitmapDlg viewer(prompter);
        Check(viewer, QStringLiteral("TBitmapDlg"));
        TJamProgressDlg progress;
        Check(progress, QStringLiteral("TJamProgressDlg"));
        TJamRunningDlg running;
        Check(running, QStringLiteral("TJamRunningDlg"));
    }

    void theChangesDialogAsksForItsWords()
    {
        // The question is the caller's, in the caller's words.
        TChangesDlg changes(Open + QStringLiteral("Import it?") + Close, {});
        Check(changes, QStringLiteral("TChangesDlg"));
    }
};

QTEST_MAIN(TranslatedTextsTest)
#include "translated_texts_test.moc"
