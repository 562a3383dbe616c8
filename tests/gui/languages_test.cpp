// SPDX-License-Identifier: GPL-3.0-or-later
// The windows' language: which one the editor runs in, the translations it
// installs for it and their order, the ones it carries, and the choice in the
// configuration dialog, kept in zazir.ini for the next start.

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "model/layout/edit_set.h"
#include "model/files/file_io.h"
#include "model/files/settings_file.h"
#include "shell/config_dlg.h"
#include "shell/main_form.h"
#include "support/core/test_util.h"
#include "support/fake_prompter.h"
#include "support/find.h"
#include "widgets/desktop.h"
#include "widgets/languages.h"

namespace {

// Qt takes n = -1 as "no count". With n at 0 or above it picks the plural form for that number and
// puts the number in place of %n. Where no installed translation has the entry, the source text
// itself comes back, and several checks below rely on that.
QString Translate(const char* context, const char* text, int n = -1)
{
    return QCoreApplication::translate(context, text, nullptr, n);
}

// The test's own translations (tests/gui/i18n), embedded as :/fixture_i18n.
const QString Fixtures = QStringLiteral(":/fixture_i18n");

}  // namespace

// The installed translations belong to the whole process, not to a window or a test, so each test
// here sets the language it needs and cleanup() puts English back. The tests go from the list of
// languages, through the choice among them and the installing, to the dialog that stores the
// choice.
class LanguagesTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this after every test function and every data row, also when a failed check
    // left the function early, so a German or French left over cannot spoil the next test.
    void cleanup() { UseLanguage(QStringLiteral("en"), desktop::QtTranslationsFolder()); }

    void theLanguagesAreEnglishFirstThenTheShippedOnes()
    {
        QStringList codes;
        QStringList names;
        for (const EditorLanguage& language : EditorLanguages()) {
            codes << language.code;
            names << language.name;
        }
        // The parentheses around the list are needed: without them the preprocessor would take its
        // commas as separators between the macro's arguments.
        QCOMPARE(codes, (QStringList{QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("fr")}));
        QCOMPARE(names, (QStringList{QStringLiteral("English"), QStringLiteral("Deutsch"),
                                     QString::fromUtf8("Fran\xc3\xa7"
                                                       "ais")}));
        // Each is built into the program.
        for (const QString& code : codes)
            QVERIFY2(QFile::exists(QStringLiteral(":/i18n/vyr_%1.qm").arg(code)), qPrintable(code));
        QVERIFY(IsEditorLanguage(QStringLiteral("de")));
        QVERIFY(!IsEditorLanguage(QStringLiteral("es")));
        // The empty code is no language. In the rows below an empty choice leaves the decision to
        // the system's list.
        QVERIFY(!IsEditorLanguage(QString()));
    }

    void theLanguageIsTheChoiceElseTheSystemsElseEnglish_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QStringList>("system");
        QTest::addColumn<QString>("used");
        // Regions are part of these codes, so a match has to be made on the language part: fr-CH
        // gives fr, and being first in the list it wins over de-CH and en-US.
        const QStringList swiss{QStringLiteral("fr-CH"), QStringLiteral("de-CH"), QStringLiteral("en-US")};
        QTest::newRow("system's first") << QString() << swiss << QStringLiteral("fr");
        // The order of the system's list counts more than an exact match: pt-BR is passed over,
        // de-AT gives de, and the plain fr after it is not reached.
        QTest::newRow("first that we ship")
            << QString() << QStringList{QStringLiteral("pt-BR"), QStringLiteral("de-AT"), QStringLiteral("fr")}
            << QStringLiteral("de");
        QTest::newRow("with underscore") << QString() << QStringList{QStringLiteral("de_DE")} << QStringLiteral("de");
        // English takes part in the search like the other languages. en-GB ends it at once, so the
        // de behind it is not used although it is shipped.
        QTest::newRow("English before ours")
            << QString() << QStringList{QStringLiteral("en-GB"), QStringLiteral("de")} << QStringLiteral("en");
        QTest::newRow("none we ship") << QString() << QStringList{QStringLiteral("ja"), QStringLiteral("pt-PT")}
                                      << QStringLiteral("en");
        QTest::newRow("no system languages") << QString() << QStringList{} << QStringLiteral("en");
        QTest::newRow("the choice wins") << QStringLiteral("de") << swiss << QStringLiteral("de");
        QTest::newRow("English chosen") << QStringLiteral("en") << swiss << QStringLiteral("en");
        // An unknown code, such as one typed into the settings file, is treated like no choice:
        // the result is fr from the system's list, not English.
        QTest::newRow("unknown choice: the system's") << QStringLiteral("xx") << swiss << QStringLiteral("fr");
    }

    void theLanguageIsTheChoiceElseTheSystemsElseEnglish()
    {
        QFETCH(QString, chosen);
        QFETCH(QStringList, system);
        QFETCH(QString, used);
        QCOMPARE(ChooseLanguage(chosen, system), used);
    }

    // vyr_en first, then Qt's own, then the editor's: the editor's word wins
    // over Qt's, and English fills what a language lacks.
    void translationsAreInstalledInOrder()
    {
        // The second argument is the folder for Qt's translations and the third the one for the
        // editor's. Qt asks the translation installed last first, so a lookup here goes to vyr_de,
        // then qtbase_de, then vyr_en. The fixture texts name the file they come from, which shows
        // who answered.
        UseLanguage(QStringLiteral("de"), Fixtures, Fixtures);
        QCOMPARE(LanguageInUse(), QStringLiteral("de"));
        QCOMPARE(Translate("Fixture", "In both"), QStringLiteral("In beiden (vyr_de)"));
        QCOMPARE(Translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen (qtbase_de)"));
        QCOMPARE(Translate("Fixture", "Only in English"), QStringLiteral("Only in English (vyr_en)"));
        QCOMPARE(Translate("Fixture", "%n team(s)", 1), QStringLiteral("1 Team"));
        QCOMPARE(Translate("Fixture", "%n team(s)", 4), QStringLiteral("4 Teams"));

        // Another language takes the first one's place whole.
        UseLanguage(QStringLiteral("en"), Fixtures, Fixtures);
        QCOMPARE(LanguageInUse(), QStringLiteral("en"));
        QCOMPARE(Translate("Fixture", "In both"), QStringLiteral("In both"));
        QCOMPARE(Translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
        // English needs a translation file too, for its plurals: without one the source text would
        // give "1 team(s)". Zero takes the plural form, "0 teams".
        QCOMPARE(Translate("Fixture", "%n team(s)", 1), QStringLiteral("1 team"));
        QCOMPARE(Translate("Fixture", "%n team(s)", 2), QStringLiteral("2 teams"));
        QCOMPARE(Translate("Fixture", "%n team(s)", 0), QStringLiteral("0 teams"));

        // A language without a Qt translation of its own still gets the editor's.
        UseLanguage(QStringLiteral("de"), QDir::tempPath() + QStringLiteral("/no such folder"), Fixtures);
        QCOMPARE(Translate("Fixture", "In both"), QStringLiteral("In beiden (vyr_de)"));
        QCOMPARE(Translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
    }

    // Qt's standard buttons speak the language from the translations the
    // system has (Linux) or the program carries beside it (Windows).
    void qtsOwnTextsComeFromQtsTranslations()
    {
        const QString folder = desktop::QtTranslationsFolder();
        // Checked first, so that a system without Qt's translation files fails with the folder
        // named and not with a puzzling wrong word further down.
        for (const QString& code : {QStringLiteral("de"), QStringLiteral("fr")})
            QVERIFY2(QFile::exists(folder + QStringLiteral("/qtbase_%1.qm").arg(code)), qPrintable(folder));
        UseLanguage(QStringLiteral("de"), folder);
        QCOMPARE(Translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
        UseLanguage(QStringLiteral("fr"), folder);
        QCOMPARE(Translate("QPlatformTheme", "Cancel"), QStringLiteral("Annuler"));
        UseLanguage(QStringLiteral("en"), folder);
        QCOMPARE(Translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
    }

    // Configure shows the choice kept in zazir.ini; the player picks another
    // by keyboard, and the close writes it for the next start.
    void theChoiceIsKeptForTheNextStart()
    {
        QTemporaryDir dir;
        const std::string ini = QDir::toNativeSeparators(dir.filePath(QStringLiteral("zazir.ini"))).toStdString();
        // The settings file is written before the form that gets its path is made, so French is
        // already the stored choice when the form starts.
        WriteText(ini, std::string("[Language]") + vyr::SettingsLineEnd + "Code=fr" + vyr::SettingsLineEnd);
        vyr::EditSet set;
        FakePrompter prompter;
        TMainForm form(set, prompter, ini);
        QStringList shown;
        // The runner stands in for the dialog's modal loop and returns its result. Giving up with
        // Rejected leaves the stored fr alone, so the check for Code=de at the end then fails. The
        // int casts give all the returns one type, which the lambda needs.
        form.SetDialogRunner([&](QDialog& dialog) {
            auto* config = qobject_cast<TConfigDlg*>(&dialog);
            if (!config)
                return int(QDialog::Rejected);
            config->show();
            auto* box = Find<QComboBox>(*config, "LanguageCB");
            for (int i = 0; i < box->count(); ++i)
                shown << box->itemText(i);
            // The current choice goes in behind the entries, so the list compared below has four
            // entries and then "Français" a second time.
            shown << box->currentText();
            // Reached with its label's mnemonic, moved with the arrow keys.
            QApplication::setActiveWindow(config);
            QTest::keyClick(config, Qt::Key_L, Qt::AltModifier);
            // The arrow key is sent once the box has the focus, which shows that the mnemonic led
            // there.
            if (!QTest::qWaitFor([box] { return box->hasFocus(); }, 2000))
                return int(QDialog::Rejected);
            // The entries are System, English, Deutsch, Français, so one step up from index 3
            // lands on index 2, Deutsch.
            QTest::keyClick(box, Qt::Key_Up);
            QTest::keyClick(config, Qt::Key_Return);
            return config->result();
        });
        form.Configure1Click();
        QCOMPARE(shown, (QStringList{QStringLiteral("System"), QStringLiteral("English"), QStringLiteral("Deutsch"),
                                     QString::fromUtf8("Fran\xc3\xa7"
                                                       "ais"),
                                     QString::fromUtf8("Fran\xc3\xa7"
                                                       "ais")}));
        form.FormClose();
        // The line end is part of the text searched for, so a longer code that merely begins with
        // de would not pass.
        QVERIFY2(ReadText(ini).find(std::string("Code=de") + vyr::SettingsLineEnd) != std::string::npos,
                 ReadText(ini).c_str());
    }

    void theDialogSaysWhenTheChoiceTakesEffect()
    {
        vyr::EditSet set;
        std::string language = "xx";
        TConfigDlg dialog(set);
        // The dialog gets a pointer to the caller's string and writes the choice back through it,
        // so the string has to outlive the dialog.
        dialog.SetLanguage(&language);
        dialog.show();
        auto* box = Find<QComboBox>(dialog, "LanguageCB");
        QVERIFY(box->isVisible());
        // A choice the editor no longer has shows as the system's.
        QCOMPARE(box->currentText(), QStringLiteral("System"));
        bool said = false;
        for (const QLabel* label : dialog.findChildren<QLabel*>())
            said = said || (label->isVisible() && label->text() == QStringLiteral("(from the next start)"));
        QVERIFY(said);
        // The entry is found by the language code it carries as data, so this does not depend on
        // the order or wording of the entries.
        box->setCurrentIndex(box->findData(QStringLiteral("en")));
        QTest::mouseClick(Find<QPushButton>(dialog, "OKBtn"), Qt::LeftButton);
        QCOMPARE(language, std::string("en"));

        std::string cancelled = "de";
        TConfigDlg again(set);
        again.SetLanguage(&cancelled);
        again.show();
        QCOMPARE(Find<QComboBox>(again, "LanguageCB")->currentText(), QStringLiteral("Deutsch"));
        // Index 0 is System. Moving there before Cancel makes sure there is a change to throw
        // away: had it been written, cancelled would no longer be "de".
        Find<QComboBox>(again, "LanguageCB")->setCurrentIndex(0);
        QTest::mouseClick(Find<QPushButton>(again, "CancelBtn"), Qt::LeftButton);
        QCOMPARE(cancelled, std::string("de"));

        // Without a language to keep (a dialog made alone) there is no row.
        TConfigDlg alone(set);
        // The dialog must be shown first, because in a hidden window no child counts as visible
        // and the check below would pass whatever the dialog did.
        alone.show();
        QVERIFY(!Find<QComboBox>(alone, "LanguageCB")->isVisible());
    }
};

QTEST_MAIN(LanguagesTest)
#include "languages_test.moc"
