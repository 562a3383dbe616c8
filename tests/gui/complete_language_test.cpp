// SPDX-License-Identifier: GPL-3.0-or-later
// A language marked complete is spoken in every window: each text a window
// shows is one its translation gives, but for the names below. This catches
// a text never marked for translation, and a class whose texts are looked up
// in another context than lupdate recorded for them (a class without
// Q_OBJECT, whose tr() asks for its base class's context): its texts then
// stay English, silently.
//
// The test runs for each language translations/languages marks "complete";
// a language still "partial" is skipped. VYR_LIST_UNTRANSLATED=1 lists a
// partial language's English texts all the same, for its translators.

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "model/sections/options_section.h"
#include "model/text/labels.h"
#include "model/text/text_field.h"
#include "support/all_windows.h"
#include "support/shown_texts.h"
#include "support/test_languages.h"
#include "widgets/languages.h"

namespace {

QString Resource(const QString& name)
{
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("no resource %s", qPrintable(name));
    return QString::fromUtf8(file.readAll());
}

// What stays as it is in every language: the game's track names, the names
// of the set's teams, drivers and engines, the program's name, and the texts
// this test's windows are handed by the test itself (support/all_windows).
QStringList Kept(const Context& c)
{
    QStringList kept{QStringLiteral("VYR Editor"),
                     // Handed by the test, where the main window would hand its own words.
                     QStringLiteral("This set"), QStringLiteral("other.vye"), QStringLiteral("2 fields differ."),
                     QStringLiteral("Race laps from laps.csv changes 1 value of the set. Import it?"),
                     QStringLiteral("Race laps"), QStringLiteral("Lotus Gray")};
    for (const char* track : vyr::TrackNames)
        kept << QString::fromLatin1(track);
    // The game's own names in the standard options: its Grands Prix of the
    // quick race, the printer's ports and line ends.
    for (const vyr::options::OptionRow& row : vyr::options::OptionRows())
        if (qstrcmp(row.control, "TrackCB") == 0 || qstrcmp(row.control, "Printer3CB") == 0)
            for (const char* item : row.items)
                kept << QString::fromLatin1(item);
    kept << QStringLiteral("IBM") << QStringLiteral("LPT1") << QStringLiteral("LPT2") << QStringLiteral("LPT3");
    // Each language's name, as its speakers write it; the About box's product line.
    for (const EditorLanguage& language : EditorLanguages())
        kept << language.name;
    kept << QStringLiteral("VYR Editor v2.1");
    // The game's files as the restore window lists them.
    kept << QStringLiteral("qelstate.sav") << QStringLiteral("qelstate.sav.bak") << QStringLiteral("vyr.exe")
         << QStringLiteral("vyr.exe.bak");
    // The fields' names and keys of the comparisons the test makes, which the
    // field tables give in English to the windows and vyr-set alike.
    kept << QStringLiteral("Driver 14 name") << QStringLiteral("DriverName[14]") << QStringLiteral("Race laps, Imola")
         << QStringLiteral("RaceLaps[3]");
    for (int t = c.set.TeamName.Low; t <= c.set.TeamName.High; ++t)
        kept << QString::fromLatin1(vyr::TextOf(c.set.TeamName[t]).c_str())
             << QString::fromLatin1(vyr::TextOf(c.set.EngineName[t]).c_str());
    for (int d = c.set.DriverName.Low; d <= c.set.DriverName.High; ++d)
        kept << QString::fromLatin1(vyr::TextOf(c.set.DriverName[d]).c_str());
    return kept;
}

// A path shows as the player's files are named, in any language.
bool IsPath(const QString& text, const Context& c)
{
    return text.startsWith(QLatin1Char('/')) || text.contains(c.scratch.path()) ||
           text.contains(QDir::toNativeSeparators(c.scratch.path()));
}

}  // namespace

class CompleteLanguageTest : public QObject {
    Q_OBJECT

private slots:
    // The check itself, on a window of the test's own texts
    // (tests/gui/i18n): what a translation gave passes, English left in
    // sight is found, whatever kind of control shows it.
    void theCheckFindsEnglishLeftInAWindow()
    {
        UseLanguage(QStringLiteral("de"), QStringLiteral(":/fixture_i18n"), QStringLiteral(":/fixture_i18n"));
        QWidget window;
        window.setWindowTitle(QStringLiteral("Fixture window"));
        auto* column = new QVBoxLayout(&window);
        auto* bar = new QMenuBar(&window);
        bar->addMenu(QCoreApplication::translate("Fixture", "In both"))->addAction(QStringLiteral("&Open"));
        column->setMenuBar(bar);
        column->addWidget(new QLabel(QCoreApplication::translate("Fixture", "In both"), &window));
        // Asked in a context lupdate did not record: English.
        column->addWidget(new QPushButton(QCoreApplication::translate("TElsewhere", "In both"), &window));
        column->addWidget(new QLabel(QCoreApplication::translate("Fixture", "%n team(s)", nullptr, 3), &window));
        column->addWidget(new QLabel(QStringLiteral("Monza"), &window));
        column->addWidget(new QLabel(QStringLiteral("12 / 40"), &window));
        auto* hidden = new QLabel(QStringLiteral("Hidden English"), &window);
        hidden->hide();
        auto* edit = new QLineEdit(QStringLiteral("typed by the player"), &window);
        edit->setPlaceholderText(QStringLiteral("Placeholder English"));
        column->addWidget(edit);
        auto* list = new QComboBox(&window);
        // Only vyr_en has it: English.
        list->addItem(QCoreApplication::translate("Fixture", "Only in English"));
        column->addWidget(list);
        auto* tree = new QTreeWidget(&window);
        tree->setHeaderLabels({QCoreApplication::translate("Fixture", "In both"), QStringLiteral("Column English")});
        new QTreeWidgetItem(tree, {QStringLiteral("Monza"), QStringLiteral("4 Teams")});
        column->addWidget(tree);
        auto* tip = new QLabel(QStringLiteral("3"), &window);
        tip->setToolTip(QStringLiteral("Tip English"));
        column->addWidget(tip);
        window.show();

        const Translations translations = Translations::FromTs(Resource(QStringLiteral(":/fixture_ts/vyr_de.ts")));
        QCOMPARE(translations.Count(), 3);  // "In beiden (vyr_de)", "%n Team", "%n Teams"
        const QStringList shown = ShownTexts(&window);
        QVERIFY2(shown.contains(QStringLiteral("Open")), qPrintable(shown.join(QLatin1Char('|'))));
        QVERIFY(!shown.contains(QStringLiteral("typed by the player")));
        QStringList left = Untranslated(shown, translations, {QStringLiteral("Monza")});
        left.sort();
        QCOMPARE(left, (QStringList{QStringLiteral("Column English"), QStringLiteral("Fixture window"),
                                    QStringLiteral("In both"), QStringLiteral("Only in English (vyr_en)"),
                                    QStringLiteral("Open"), QStringLiteral("Placeholder English"),
                                    QStringLiteral("Tip English")}));
        UseLanguage(QStringLiteral("en"), QStringLiteral(":/fixture_i18n"), QStringLiteral(":/fixture_i18n"));
    }

    // lupdate writes a carriage return of a text as <byte value="xd"/>: the
    // entry keeps it, and the entries after it are read on.
    void aCarriageReturnInATranslationLeavesTheRestRead()
    {
        const Translations translations = Translations::FromTs(
            QStringLiteral("<TS version=\"2.1\" language=\"de\"><context><name>Messages</name>"
                           "<message><source>Gone.<byte value=\"xd\"/>\nLook.</source>"
                           "<translation>Weg.<byte value=\"xd\"/>\nSchau.</translation></message>"
                           "<message><source>After</source><translation>Danach</translation></message>"
                           "</context></TS>"));
        QCOMPARE(translations.Count(), 2);
        QVERIFY(translations.Gave(QStringLiteral("Weg.\r\nSchau.")));
        QVERIFY(!translations.Gave(QStringLiteral("Weg.\nSchau.")));
        QVERIFY(translations.Gave(QStringLiteral("Danach")));
    }

    void everyWindowSpeaksTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("complete");
        for (const EditorLanguage& language : EditorLanguages())
            if (language.code != QLatin1String("en"))
                QTest::newRow(qPrintable(language.code)) << language.code << language.complete;
    }
    void everyWindowSpeaksTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(bool, complete);
        const bool list = qEnvironmentVariableIntValue("VYR_LIST_UNTRANSLATED") != 0;
        if (!complete && !list)
            QSKIP("marked partial in translations/languages: its translators switch the test on there, "
                  "with \"complete\"");
        const LanguageScope speaking(language);
        const Translations translations =
            Translations::FromTs(Resource(QStringLiteral(":/ts/vyr_%1.ts").arg(language)));
        QStringList left;
        for (WindowEntry& entry : AllWindows()) {
            Context c;
            std::unique_ptr<QWidget> window = entry.make(c);
            window->show();
            QStringList shown = ShownTexts(window.get());
            // Each page of a window with pages, as the player turns to it.
            for (QTabWidget* pages : window->findChildren<QTabWidget*>())
                for (int page = 0; page < pages->count(); ++page) {
                    pages->setCurrentIndex(page);
                    shown << ShownTexts(window.get());
                }
            shown.removeDuplicates();
            shown.removeIf([&](const QString& text) { return IsPath(text, c); });
            for (const QString& text : Untranslated(shown, translations, Kept(c)))
                left << entry.name + QStringLiteral(": ") + text;
        }
        for (const QString& text : left)
            qWarning("%s", qPrintable(text));
        if (!complete)
            QSKIP(qPrintable(QStringLiteral("%1 texts still English in a partial language").arg(left.size())));
        QVERIFY2(left.isEmpty(), "English left in sight: see the warnings above");
    }
};

QTEST_MAIN(CompleteLanguageTest)
#include "complete_language_test.moc"
