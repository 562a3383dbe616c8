// SPDX-License-Identifier: GPL-3.0-or-later
// "Number of laps for 100% races": editing, Original, the percentage tool and
// the OK checks, on a real set.

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "editors/race_laps_dlg.h"
#include "model/layout/defaults.h"
#include "support/fake_prompter.h"
#include "support/click.h"
#include "support/find.h"
#include "support/sample_set.h"

namespace {

// The list counts from 0 and the tracks from 1, so track 3's 61 laps stand at index 2. The numbers
// are written out here, so a change to the model's defaults makes these tests fail.
const QStringList DefaultLaps = {
    QStringLiteral("71"), QStringLiteral("83"), QStringLiteral("61"), QStringLiteral("78"),
    QStringLiteral("65"), QStringLiteral("69"), QStringLiteral("72"), QStringLiteral("60"),
    QStringLiteral("45"), QStringLiteral("77"), QStringLiteral("44"), QStringLiteral("53"),
    QStringLiteral("71"), QStringLiteral("69"), QStringLiteral("53"), QStringLiteral("81")};

// Turns numbers into the text the edits show, without padding, so 3 becomes "3" and not "003".
QStringList Laps(std::initializer_list<int> values)
{
    QStringList texts;
    for (int v : values)
        texts << QString::number(v);
    return texts;
}

// The default laps with track `track` showing `text`.
QStringList DefaultWith(int track, const QString& text)
{
    // Works on a copy, as the other rows still need the defaults unchanged.
    QStringList laps = DefaultLaps;
    // Track 4 is index 3. A track of 0 would index before the list, so callers pass 1 to 16.
    laps[track - 1] = text;
    return laps;
}

// "3=2": put "2" into Edit3.
void TypeEdits(QDialog& dlg, const QStringList& edits)
{
    // The edits are applied in list order, so a later entry for the same box replaces an earlier
    // one.
    for (const QString& edit : edits) {
        // The split is at the first equals sign: "12=-3" gives Edit12 the text "-3", and "1="
        // gives Edit1 an empty text.
        const qsizetype eq = edit.indexOf(QLatin1Char('='));
        auto* box = Find<QLineEdit>(dlg, QStringLiteral("Edit") + edit.left(eq));
        // QVERIFY leaves by a plain return, so a helper that uses it has to return void.
        QVERIFY(box);
        // The box's limit of 3 characters cuts what setText is given too, so a longer text in a
        // row would not arrive whole.
        box->setText(edit.mid(eq + 1));
    }
}

// Reads the raw texts in track order, so "ab" or an empty box comes back as it stands. The loop
// ends before Edit17, the percentage.
QStringList EditTexts(QDialog& dlg)
{
    QStringList texts;
    for (int i = 1; i <= vyr::TrackCount; ++i)
        texts << Find<QLineEdit>(dlg, QStringLiteral("Edit%1").arg(i))->text();
    return texts;
}

// RaceLaps counts from 1 and the result from 0, so element 2 is RaceLaps[3]. That makes the result
// comparable with DefaultLaps and EditTexts index by index.
QStringList StoredLaps(const vyr::EditSet& set)
{
    QStringList texts;
    for (int i = 1; i <= vyr::TrackCount; ++i)
        texts << QString::number(set.RaceLaps[i]);
    return texts;
}

}  // namespace

// A test prepares the set, calls Open, then works the boxes and buttons by their object names. Qt
// Test runs a slot once for each row of its _data partner, with init and cleanup around each run,
// so no row sees what another one did to the set.
class RaceLapsDlgTest : public QObject {
    Q_OBJECT

    vyr::EditSet set;
    FakePrompter prompter;
    // Declared after the set and the prompter it is built with, so it is destroyed before them.
    std::unique_ptr<TRaceLapsDlg> dlg;

    // Call this after changing the set: the tests expect the edits to show what the set held when
    // the dialog was built.
    void Open()
    {
        dlg = std::make_unique<TRaceLapsDlg>(set, prompter);
        dlg->show();
        // Positions and visibility are checked later, so the window has to be on screen before a
        // test goes on.
        QVERIFY(QTest::qWaitForWindowExposed(dlg.get()));
    }

private slots:
    // The tests below count on starting with the default laps, with Saved true and with no
    // recorded messages.
    void init()
    {
        vyr::SetDefaults(set);
        prompter.Clear();
    }
    // Runs after a failed check too, so a dialog that a broken row left open does not stay for the
    // next one.
    void cleanup() { dlg.reset(); }

    void ShowsTheSetsLapsWithTheirTracks()
    {
        // 3 and 127 are the two ends of the accepted range, and neither is a default, so the edits
        // can only have them from the set.
        set.RaceLaps[7] = 3;
        set.RaceLaps[16] = 127;
        Open();
        QStringList expected = DefaultLaps;
        expected[6] = QStringLiteral("3");
        expected[15] = QStringLiteral("127");
        QCOMPARE(EditTexts(*dlg), expected);
        QCOMPARE(dlg->windowTitle(), QStringLiteral("Number of laps for 100% races"));
        const QStringList tracks = {
            QStringLiteral("Interlagos"),  QStringLiteral("Aida"),        QStringLiteral("Imola"),
            QStringLiteral("Monte Carlo"), QStringLiteral("Barcelona"),   QStringLiteral("Montreal"),
            QStringLiteral("Magny-Cours"), QStringLiteral("Silverstone"), QStringLiteral("Hockenheim"),
            QStringLiteral("Hungaroring"), QStringLiteral("Spa"),         QStringLiteral("Monza"),
            QStringLiteral("Estoril"),     QStringLiteral("Jerez"),       QStringLiteral("Suzuka"),
            QStringLiteral("Adelaide")};
        for (int i = 1; i <= vyr::TrackCount; ++i) {
            auto* label = Find<QLabel>(*dlg, QStringLiteral("Label%1").arg(i));
            auto* edit = Find<QLineEdit>(*dlg, QStringLiteral("Edit%1").arg(i));
            QVERIFY(label && edit);
            QCOMPARE(label->text(), tracks[i - 1]);
            // The buddy ties each label to the box of its own track; a swapped pair would pass the
            // text checks but fail here.
            QCOMPARE(label->buddy(), edit);
            // Three characters hold the largest valid value, 127, and still let 128 to 999 be
            // typed, which the range check then has to catch.
            QCOMPARE(edit->maxLength(), 3);
            QCOMPARE(edit->toolTip(), QStringLiteral("Number of laps for 100% race."));
            // Tracks 1..8 on the left, 9..16 on the right, in order from the top.
            QCOMPARE(label->mapTo(dlg.get(), QPoint()).x() < dlg->width() / 2, i <= 8);
            // Tracks 1 and 9 head their columns. For 9 the label before it is number 8, at the
            // foot of the other column, so comparing heights would say nothing.
            if (i != 1 && i != 9) {
                auto* above = Find<QLabel>(*dlg, QStringLiteral("Label%1").arg(i - 1));
                QVERIFY(label->y() > above->y());
            }
        }
        // The percentage box follows the sixteen lap boxes in number and starts empty, which
        // Calculate treats as nothing to do.
        auto* percent = Find<QLineEdit>(*dlg, QStringLiteral("Edit17"));
        QVERIFY(percent);
        QVERIFY(percent->text().isEmpty());
        QCOMPARE(percent->maxLength(), 3);
        QCOMPARE(percent->toolTip(), QStringLiteral("Percentage for multiplying laps."));
        QCOMPARE(Find<QLabel>(*dlg, QStringLiteral("Label17"))->text(), QStringLiteral("%"));
        auto* calculate = Find<QPushButton>(*dlg, QStringLiteral("BitBtn1"));
        QCOMPARE(calculate->text(), QStringLiteral("Calculate"));
        QCOMPARE(calculate->toolTip(), QStringLiteral("Click for multiplying values."));
        auto* original = Find<QPushButton>(*dlg, QStringLiteral("OrigBtn"));
        QCOMPARE(original->text(), QStringLiteral("Original"));
        QCOMPARE(original->toolTip(), QStringLiteral("Click for original VYR values."));
        QVERIFY(Find<QPushButton>(*dlg, QStringLiteral("OKBtn"))->isDefault());
        QVERIFY(Find<QPushButton>(*dlg, QStringLiteral("CancelBtn")));
    }

    // The expected values follow from laps times percentage over 100, cut to a whole number and
    // then held to 3-127. At 50%, 71 gives 35.5 and so 35; at 200%, 61 gives 122 while 71 gives
    // 142 and so 127.
    void Calculate_data()
    {
        QTest::addColumn<QStringList>("edits");
        QTest::addColumn<QString>("percent");
        QTest::addColumn<QStringList>("expected");
        // With no percentage nothing is scaled or capped: the 2 stays although it is below 3, and
        // no message comes.
        QTest::newRow("empty percentage")
            << QStringList{QStringLiteral("1=2")} << QString() << DefaultWith(1, QStringLiteral("2"));
        // The products are 0, and the lower limit lifts them to 3.
        QTest::newRow("0%") << QStringList() << QStringLiteral("0")
                            << Laps({3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3});
        QTest::newRow("1%") << QStringList() << QStringLiteral("1")
                            << Laps({3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3});
        QTest::newRow("50%") << QStringList() << QStringLiteral("50")
                             << Laps({35, 41, 30, 39, 32, 34, 36, 30, 22, 38, 22, 26, 35, 34, 26, 40});
        // Scaling by 100 still runs the limits: 2 and -5 rise to 3, 128 and 999 drop to 127, and
        // "007" is rewritten as 7.
        QTest::newRow("100% mends the out-of-range")
            << QStringList{QStringLiteral("1=2"), QStringLiteral("2=128"), QStringLiteral("3=007"),
                           QStringLiteral("4=-5"), QStringLiteral("5=999")}
            << QStringLiteral("100") << Laps({3, 127, 7, 3, 127, 69, 72, 60, 45, 77, 44, 53, 71, 69, 53, 81});
        QTest::newRow("200%") << QStringList() << QStringLiteral("200")
                              << Laps({127, 127, 122, 127, 127, 127, 127, 120, 90, 127, 88, 106, 127, 127, 106, 127});
        // 999 times 999 is 998001, far beyond a byte, and a hundredth of it is 9980. The limit has
        // to work on the full product, since a wrapped value could land inside the range.
        QTest::newRow("999% of 999") << QStringList{QStringLiteral("16=999")} << QStringLiteral("999")
                                     << Laps({127, 127, 127, 127, 127, 127, 127, 127, 127, 127, 127, 127, 127, 127, 127,
                                              127});
    }
    void Calculate()
    {
        QFETCH(QStringList, edits);
        QFETCH(QString, percent);
        QFETCH(QStringList, expected);
        Open();
        TypeEdits(*dlg, edits);
        Find<QLineEdit>(*dlg, QStringLiteral("Edit17"))->setText(percent);
        Click(*dlg, "BitBtn1");
        QCOMPARE(EditTexts(*dlg), expected);
        QVERIFY(prompter.records.empty());
        QVERIFY(dlg->isVisible());
        // Calculate changes the boxes alone; the set keeps its laps and stays marked as saved
        // until OK.
        QCOMPARE(StoredLaps(set), DefaultLaps);
        QVERIFY(set.Saved);
    }

    // The percentage is converted first, so a bad one leaves the sixteen boxes untouched. After
    // that the laps are converted and rewritten one by one, and the first bad text ends the run.
    void CalculateStopsAtTextThatIsNoNumber_data()
    {
        QTest::addColumn<QStringList>("edits");
        QTest::addColumn<QString>("percent");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("percentage") << QStringList() << QStringLiteral("5x")
                                    << QStringLiteral("'5x' is not a valid integer value") << DefaultLaps;
        // A blank is not an empty box: it goes through the conversion and is refused, where an
        // empty percentage is passed over in silence.
        QTest::newRow("percentage of blanks") << QStringList() << QStringLiteral(" ")
                                              << QStringLiteral("' ' is not a valid integer value") << DefaultLaps;
        // The edits before the bad one are already recalculated; it and the rest stay.
        QTest::newRow("fifth lap edit") << QStringList{QStringLiteral("5=ab")} << QStringLiteral("50")
                                        << QStringLiteral("'ab' is not a valid integer value")
                                        << (Laps({35, 41, 30, 39}) + QStringList{QStringLiteral("ab")} +
                                            DefaultLaps.mid(5));
        // Capping comes once every edit is scaled: those before the bad one are not capped yet.
        QTest::newRow("fifth lap edit at 200%")
            << QStringList{QStringLiteral("5=ab")} << QStringLiteral("200")
            << QStringLiteral("'ab' is not a valid integer value")
            << (Laps({142, 166, 122, 156}) + QStringList{QStringLiteral("ab")} + DefaultLaps.mid(5));
        // 71 and 83 at 1% give 0 and 0. They stay at 0 because the run ends at the third box,
        // before the lower limit is applied.
        QTest::newRow("third lap edit at 1%") << QStringList{QStringLiteral("3=x")} << QStringLiteral("1")
                                              << QStringLiteral("'x' is not a valid integer value")
                                              << (Laps({0, 0}) + QStringList{QStringLiteral("x")} + DefaultLaps.mid(3));
        // An empty lap box is an error, unlike an empty percentage. Being the first box, it stops
        // the run before anything is rewritten.
        QTest::newRow("empty first lap edit")
            << QStringList{QStringLiteral("1=")} << QStringLiteral("50")
            << QStringLiteral("'' is not a valid integer value") << DefaultWith(1, QString());
    }
    void CalculateStopsAtTextThatIsNoNumber()
    {
        QFETCH(QStringList, edits);
        QFETCH(QString, percent);
        QFETCH(QString, message);
        QFETCH(QStringList, expected);
        Open();
        TypeEdits(*dlg, edits);
        Find<QLineEdit>(*dlg, QStringLiteral("Edit17"))->setText(percent);
        Click(*dlg, "BitBtn1");
        // Comparing the whole list also proves that the run ends at the first bad text, with one
        // message.
        QCOMPARE(prompter.Messages(), QStringList{message});
        QCOMPARE(prompter.Count(FakePrompter::Kind::Error), 1);
        QCOMPARE(EditTexts(*dlg), expected);
        QVERIFY(dlg->isVisible());
        QCOMPARE(StoredLaps(set), DefaultLaps);
    }

    // The saved column tells whether the set still counts as saved after OK, which holds only when
    // no stored number changed.
    void OkStoresValidLaps_data()
    {
        QTest::addColumn<QStringList>("edits");
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<bool>("saved");
        QTest::newRow("unchanged") << QStringList() << DefaultLaps << true;
        // "071" and "+83" convert to 71 and 83. The comparison is by number, so the different
        // spelling does not make the set unsaved.
        QTest::newRow("same value retyped")
            << QStringList{QStringLiteral("1=071"), QStringLiteral("2=+83")} << DefaultLaps << true;
        QTest::newRow("3 accepted") << QStringList{QStringLiteral("4=3")} << DefaultWith(4, QStringLiteral("3"))
                                    << false;
        QTest::newRow("127 accepted") << QStringList{QStringLiteral("16=127")} << DefaultWith(16, QStringLiteral("127"))
                                      << false;
    }
    void OkStoresValidLaps()
    {
        QFETCH(QStringList, edits);
        QFETCH(QStringList, stored);
        QFETCH(bool, saved);
        Open();
        TypeEdits(*dlg, edits);
        Click(*dlg, "OKBtn");
        QVERIFY(prompter.records.empty());
        QCOMPARE(dlg->result(), int(QDialog::Accepted));
        QVERIFY(!dlg->isVisible());
        QCOMPARE(StoredLaps(set), stored);
        QCOMPARE(set.Saved, saved);
    }

    void OkRefusesAndStoresNothing_data()
    {
        QTest::addColumn<QStringList>("edits");
        QTest::addColumn<QString>("message");
        const QString range = QStringLiteral("All values must be between 3-127");
        // The valid 50 for track 1 comes before the bad value. Track 1 must still hold 71
        // afterwards, so nothing may be stored until all the boxes have passed.
        QTest::newRow("2") << QStringList{QStringLiteral("1=50"), QStringLiteral("4=2")} << range;
        QTest::newRow("128") << QStringList{QStringLiteral("1=50"), QStringLiteral("9=128")} << range;
        QTest::newRow("negative") << QStringList{QStringLiteral("12=-3")} << range;
        QTest::newRow("not a number") << QStringList{QStringLiteral("1=50"), QStringLiteral("3=7a")}
                                      << QStringLiteral("'7a' is not a valid integer value");
        QTest::newRow("empty") << QStringList{QStringLiteral("2=")}
                               << QStringLiteral("'' is not a valid integer value");
        // Each edit is converted and checked in turn: the first fault is the one reported.
        QTest::newRow("range before a later non-number")
            << QStringList{QStringLiteral("2=2"), QStringLiteral("3=x")} << range;
        // Box 2 is reached first, so its text is reported and the 2 in box 3 is not looked at.
        QTest::newRow("non-number before a later range") << QStringList{QStringLiteral("2=x"), QStringLiteral("3=2")}
                                                         << QStringLiteral("'x' is not a valid integer value");
    }
    void OkRefusesAndStoresNothing()
    {
        QFETCH(QStringList, edits);
        QFETCH(QString, message);
        Open();
        TypeEdits(*dlg, edits);
        Click(*dlg, "OKBtn");
        QCOMPARE(prompter.Messages(), QStringList{message});
        QCOMPARE(prompter.Count(FakePrompter::Kind::Error), 1);
        QVERIFY(dlg->isVisible());
        // 0 is also what Rejected stands for, so the visibility check before this is what shows
        // that the dialog is still open.
        QCOMPARE(dlg->result(), 0);
        QCOMPARE(StoredLaps(set), DefaultLaps);
        QVERIFY(set.Saved);
    }

    void OriginalThenOk_data()
    {
        QTest::addColumn<int>("changedTrack");  // 0: the set holds the original laps
        QTest::addColumn<bool>("saved");
        QTest::newRow("default set") << 0 << true;
        QTest::newRow("track 3 changed") << 3 << false;
        QTest::newRow("track 16 changed") << 16 << false;
    }
    void OriginalThenOk()
    {
        QFETCH(int, changedTrack);
        QFETCH(bool, saved);
        // 10 differs from every default, so Original has something to put back in the chosen
        // track.
        if (changedTrack)
            set.RaceLaps[changedTrack] = 10;
        Open();
        Click(*dlg, "OrigBtn");
        QCOMPARE(EditTexts(*dlg), DefaultLaps);
        // Index 2 is track 3. Original has filled the boxes by now, but the set must still hold
        // the 10 until OK.
        QCOMPARE(StoredLaps(set)[2], changedTrack == 3 ? QStringLiteral("10") : QStringLiteral("61"));
        Click(*dlg, "OKBtn");
        QCOMPARE(dlg->result(), int(QDialog::Accepted));
        QCOMPARE(StoredLaps(set), DefaultLaps);
        // Stored laps that equal the old ones leave Saved true; one track going from 10 back to
        // its default clears it.
        QCOMPARE(set.Saved, saved);
    }

    void CancelStoresNothing_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("after Original") << QStringLiteral("OrigBtn");
        QTest::newRow("after Calculate") << QStringLiteral("BitBtn1");
    }
    void CancelStoresNothing()
    {
        QFETCH(QString, button);
        // The tracks get 11 to 26, all below the smallest default of 44, so Original changes each
        // box. At 300% they become 33 to 78, so Calculate does too.
        for (int i = 1; i <= vyr::TrackCount; ++i)
            set.RaceLaps[i] = static_cast<std::uint8_t>(10 + i);
        const QStringList before = StoredLaps(set);
        Open();
        Find<QLineEdit>(*dlg, QStringLiteral("Edit17"))->setText(QStringLiteral("300"));
        Click(*dlg, button.toLatin1().constData());
        // Makes sure the button did change the boxes; otherwise an unchanged set after Cancel
        // would prove nothing.
        QVERIFY(EditTexts(*dlg) != before);
        Click(*dlg, "CancelBtn");
        QCOMPARE(dlg->result(), int(QDialog::Rejected));
        QCOMPARE(StoredLaps(set), before);
        QVERIFY(set.Saved);
    }
};

QTEST_MAIN(RaceLapsDlgTest)
#include "race_laps_dlg_test.moc"
