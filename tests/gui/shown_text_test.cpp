// SPDX-License-Identifier: GPL-3.0-or-later
// The one display function for the core's messages: English as the core says
// it, a translation reaching a message (its plural form, its arguments, a
// message inside it) and each argument shown by its own rule.

#include <QCoreApplication>
#include <QLineEdit>
#include <QTest>
#include <QTranslator>
#include <cerrno>
#include <map>
#include <memory>
#include <utility>

#include "editors/race_laps_dlg.h"
#include "model/layout/defaults.h"
#include "model/text/errors.h"
#include "model/text/messages.h"
#include "support/click.h"
#include "support/fake_prompter.h"
#include "support/find.h"
#include "widgets/command.h"
#include "widgets/text.h"

namespace {

// A German translation of a few messages, as a .qm file would give them:
// a counted source has its singular and plural form.
class GermanMessages : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* /*disambiguation*/, int n) const override
    {
        const auto found = forms_.find({QByteArray(context), QByteArray(source)});
        if (found == forms_.end())
            return {};
        return n < 0 || n == 1 ? found->second.first : found->second.second;
    }

private:
    using Key = std::pair<QByteArray, QByteArray>;
    using Forms = std::pair<QString, QString>;
    const std::map<Key, Forms> forms_{
        {{"Messages", "vyrjam.exe started for %n team(s) in %1"},
         {QStringLiteral("vyrjam.exe für %n Team in %1 gestartet"),
          QStringLiteral("vyrjam.exe für %n Teams in %1 gestartet")}},
        {{"Messages", "%1 was not restored: %2. It is as it was; the backup is kept."},
         {QStringLiteral("%1 wurde nicht zurückgeholt: %2. Die Datei ist unverändert, die Sicherung bleibt."), {}}},
        {{"Messages", "it exited with status %1"}, {QStringLiteral("es endete mit dem Status %1"), {}}},
        {{"Messages", "File not found"}, {QStringLiteral("Datei nicht gefunden"), {}}},
        {{"Messages", "All values must be between 3-127"},
         {QStringLiteral("Alle Werte müssen zwischen 3 und 127 liegen"), {}}},
        // Arguments in another order than the English puts them.
        {{"Messages", "%1 is already in row %2."}, {QStringLiteral("In Zeile %2 steht schon %1."), {}}},
    };
};

}  // namespace

class ShownTextTest : public QObject {
    Q_OBJECT

    std::unique_ptr<GermanMessages> german_;

    void German()
    {
        german_ = std::make_unique<GermanMessages>();
        QVERIFY(QCoreApplication::installTranslator(german_.get()));
    }

private slots:
    void cleanup()
    {
        if (german_)
            QCoreApplication::removeTranslator(german_.get());
        german_.reset();
    }

    // Without a translation the window says what vyr-set says, the plural
    // "(s)" turned by the core's rule.
    void EnglishIsTheCoresEnglish_data()
    {
        QTest::addColumn<int>("teams");
        QTest::newRow("none") << 0;
        QTest::newRow("one") << 1;
        QTest::newRow("two") << 2;
    }
    void EnglishIsTheCoresEnglish()
    {
        QFETCH(int, teams);
        const vyr::msg::Text text = vyr::msg::ConverterStarted(static_cast<std::size_t>(teams), "/home/p/vyr/");
        QCOMPARE(ShownText(text), FromUtf8(text.English()));
        QCOMPARE(ShownText(text), QStringLiteral("vyrjam.exe started for %1 %2 in /home/p/vyr/")
                                      .arg(teams)
                                      .arg(teams == 1 ? QStringLiteral("team") : QStringLiteral("teams")));
        const vyr::msg::Text nested = vyr::msg::RestoreFailed("vyr.exe", vyr::msg::GameExited(3));
        QCOMPARE(ShownText(nested), FromUtf8(nested.English()));
    }

    // Each argument keeps its own rule: a path's bytes that are not UTF-8 are
    // shown as Latin-1 (or code page 1252) characters without the program's
    // own words around them turning too, a game name is Latin-1, a verbatim
    // text stands as it is.
    void ArgumentsKeepTheirRules()
    {
        const std::string path = "/home/p/\xE9t\xE9.vye";
        const QString shown = ShownText(vyr::msg::DontExist(path));
        QCOMPARE(shown, FromPath(path) + QStringLiteral(" don't exist."));
        QVERIFY(shown.contains(QChar(0xE9)));
        const vyr::msg::Text takeDone = vyr::msg::TakeDone("Race laps");
        QCOMPARE(ShownText(takeDone), QStringLiteral("Race laps: done (Edit \u203a Undo takes it back)"));
        const vyr::msg::Text name{VYR_TR_NOOP("Messages", "%1"), {vyr::msg::Name("Ren\xE9")}};
        QCOMPARE(ShownText(name), QStringLiteral("Ren\u00E9"));
        QCOMPARE(ShownText(vyr::msg::Text::Verbatim("50% of %1")), QStringLiteral("50% of %1"));
    }

    void GermanReachesTheMessage()
    {
        German();
        QCOMPARE(ShownText(vyr::msg::ConverterStarted(1, "/g/")),
                 QStringLiteral("vyrjam.exe für 1 Team in /g/ gestartet"));
        QCOMPARE(ShownText(vyr::msg::ConverterStarted(4, "/g/")),
                 QStringLiteral("vyrjam.exe für 4 Teams in /g/ gestartet"));
        QCOMPARE(ShownText(vyr::msg::RestoreFailed("vyr.exe", vyr::msg::GameExited(3))),
                 QStringLiteral("vyr.exe wurde nicht zurückgeholt: es endete mit dem Status 3. Die Datei ist "
                                "unverändert, die Sicherung bleibt."));
        QCOMPARE(ShownText(vyr::msg::RowTwice("Imola", 3)), QStringLiteral("In Zeile 3 steht schon Imola."));
        // An argument that holds a marker is not filled again.
        QCOMPARE(ShownText(vyr::msg::RowTwice("%2", 3)), QStringLiteral("In Zeile 3 steht schon %2."));
        // vyr-set's English and what() do not change with the window's language.
        QCOMPARE(vyr::msg::ConverterStarted(1, "/g/").English(), std::string("vyrjam.exe started for 1 team in /g/"));
    }

    // The windows' own routes: a command's error box and a dialog's refusal.
    void GermanReachesTheWindows()
    {
        German();
        FakePrompter prompter;
        QVERIFY(!RunCommand(prompter, [] { throw vyr::IoError::FromErrno(ENOENT); }));
        QCOMPARE(prompter.Messages(), QStringList{QStringLiteral("Datei nicht gefunden")});

        prompter.Clear();
        vyr::EditSet set;
        vyr::SetDefaults(set);
        TRaceLapsDlg dlg(set, prompter);
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        auto* laps = Find<QLineEdit>(dlg, "Edit3");
        laps->selectAll();
        QTest::keyClicks(laps, QStringLiteral("2"));
        Click(dlg, "OKBtn");
        QCOMPARE(prompter.Messages(), QStringList{QStringLiteral("Alle Werte müssen zwischen 3 und 127 liegen")});
    }
};

QTEST_MAIN(ShownTextTest)
#include "shown_text_test.moc"
