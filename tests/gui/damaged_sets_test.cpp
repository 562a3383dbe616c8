// SPDX-License-Identifier: GPL-3.0-or-later
// Sets whose checksums hold but whose values are absurd, as a damaged or
// hostile file can carry them, opened in every editor and confirmed with OK:
// no crash, and every value the dialog does not edit stays as it was.

#include <QLabel>
#include <QTest>
#include <functional>
#include <memory>

#include "model/layout/defaults.h"
#include "model/layout/editor_file.h"
#include "support/editors.h"
#include "support/fake_prompter.h"

using vyr::EditSet;

namespace {

// Runs each row of a damage table against each editor and checks that OK leaves the fields outside
// the editor's own groups alone. A row's function spoils a default set, the set goes through the
// editor file format and back, and a copy is taken before the dialog is built on it. After the
// confirm, this function compares the two sets group by group, with the `owned` bit mask saying
// which groups may differ. A second test puts tags in the team names and looks at the labels each
// editor shows.
void ExpectSameExcept(const EditSet& before, const EditSet& after, unsigned owned, const char* where)
{
    // A group counts when its bit is missing from `owned`: with owned == LapsGroup, a changed
    // RaceLaps passes. QFAIL returns from this lambda alone, so the later groups are still
    // compared and the caller goes on.
    auto same = [&](unsigned group, bool equal, const char* field) {
        if (!(owned & group) && !equal)
            QFAIL(qPrintable(QStringLiteral("%1 changed %2").arg(QLatin1String(where), QLatin1String(field))));
    };
    same(NamesGroup,
         before.TeamName == after.TeamName && before.EngineName == after.EngineName &&
             before.DriverName == after.DriverName && before.SlotCarNumber == after.SlotCarNumber &&
             before.SlotFlag == after.SlotFlag && before.CarSeat == after.CarSeat,
         "names");
    same(CarPerfGroup, before.CarPerfA == after.CarPerfA && before.CarPerfB == after.CarPerfB, "CarPerf");
    same(TeamPerfGroup, before.TeamPerf == after.TeamPerf, "TeamPerf");
    same(OptionsGroup, before.GameOptions == after.GameOptions, "GameOptions");
    same(SpeedDamageGroup,
         before.SpeedLimit == after.SpeedLimit && before.NoSpeedLimit == after.NoSpeedLimit &&
             before.DamageValues == after.DamageValues && before.SaveRecords == after.SaveRecords,
         "speed and damage");
    same(LapsGroup, before.RaceLaps == after.RaceLaps, "RaceLaps");
    same(PitGroup, before.PitOrder == after.PitOrder, "PitOrder");
    same(AidsGroup, before.DrivingAids == after.DrivingAids, "DrivingAids");
    same(ColoursGroup, before.CockpitColour == after.CockpitColour, "CockpitColour");
    same(BitmapsGroup, before.BitmapName == after.BitmapName, "BitmapName");
    // Never an editor's: the image, the description, the game folder, the file name.
    same(0u, before.StateImage == after.StateImage, "StateImage");
    // Group 0 shares no bit with any mask, so owned & 0 is 0 and the comparison counts for every
    // editor.
    same(0u, before.Description == after.Description, "Description");
    same(0u, before.PathSlot == after.PathSlot, "PathSlot");
    same(0u, before.CurrentFileName == after.CurrentFileName, "CurrentFileName");
}

struct Damage {
    const char* name;
    std::function<void(EditSet&)> apply;
};

const std::vector<Damage>& Damages()
{
    // Built on the first call and kept, so the index in a test row finds the same entry when the
    // row runs.
    static const std::vector<Damage> damages = {
        {"car numbers 0, 41, 99, 127",
         [](EditSet& s) {
             s.SlotCarNumber[1] = 0;
             s.SlotCarNumber[2] = 41;
             s.SlotCarNumber[3] = 99;
             s.SlotCarNumber[4] = 127;
             s.CarSeat[40] = 255;
         }},
        {"duplicate car numbers",
         [](EditSet& s) {
             for (int seat = 1; seat <= 28; ++seat)
                 s.SlotCarNumber[seat] = 7;
         }},
        {"pit positions naming teams 0, 15, 200, 255",
         [](EditSet& s) {
             // 0 and 15 lie just outside the teams 1 to 14, 200 and 255 far outside.
             s.PitOrder[1] = 0;
             s.PitOrder[2] = 15;
             s.PitOrder[3] = 200;
             s.PitOrder[14] = 255;
         }},
        {"colours 146, 243, 255",
         [](EditSet& s) {
             s.CockpitColour[1] = 146;
             s.CockpitColour[2] = 243;
             s.CockpitColour[3] = 255;
             s.CockpitColour[42] = 250;
         }},
        {"short strings with length 80 and 255",
         [](EditSet& s) {
             s.BitmapName[1].bytes.fill('b');
             // The length byte is set after the fill, which covers byte 0 too: the other way round
             // the length would be 'b', that is 98, and not 80.
             s.BitmapName[1].bytes[0] = 80;
             s.BitmapName[14].bytes.fill('c');
             s.BitmapName[14].bytes[0] = 255;
             s.PathSlot[1].bytes.fill('p');
             s.PathSlot[1].bytes[0] = 255;
         }},
        {"names and texts without NUL",
         [](EditSet& s) {
             for (int t = 1; t <= 20; ++t) {
                 s.TeamName[t].fill('T');
                 s.EngineName[t].fill('E');
             }
             // A run of 0xE9 bytes is not valid UTF-8 either, since that byte opens a sequence and
             // cannot follow itself.
             for (int n = 1; n <= 40; ++n)
                 s.DriverName[n].fill(0xE9);
             // Entries 51 to 131 get a letter here; the last row of the table leaves the same 81
             // entries out and fills the others.
             for (int e = 51; e <= 131; ++e)
                 s.GameOptions[e] = 'Z';
             s.Description.fill('d');
         }},
        {"power words 0 and 65535",
         [](EditSet& s) {
             for (int t = 1; t <= 20; ++t) {
                 s.TeamPerf[1][t] = 0;
                 s.TeamPerf[2][t] = 65535;
                 s.TeamPerf[3][t] = 65535;
             }
             for (int i = 1; i <= 80; ++i)
                 s.CarPerfA[i] = i % 2 ? 0 : 65535;
         }},
        {"damage values 0 and 65535, odd switches",
         [](EditSet& s) {
             s.DamageValues[1] = 0;
             s.DamageValues[2] = 65535;
             s.DamageValues[3] = 65535;
             s.SpeedLimit = 0;
             s.NoSpeedLimit = 7;
             s.SaveRecords = 200;
         }},
        {"options beyond their lists, laps and aids out of range",
         [](EditSet& s) {
             for (int e = 1; e <= 136; ++e)
                 if (e < 51 || e > 131)
                     s.GameOptions[e] = 200;
             for (int t = 1; t <= 16; ++t)
                 s.RaceLaps[t] = static_cast<std::uint8_t>(t % 2 ? 0 : 255);
             s.DrivingAids[1][0] = 2;
             s.DrivingAids[5][6] = 255;
         }},
    };
    return damages;
}

// The set a file with these values gives: saved with a sound checksum, then loaded.
EditSet LoadedDamagedSet(const Damage& damage)
{
    EditSet set;
    vyr::SetDefaults(set);
    // Has to follow SetDefaults, which would otherwise write over the damage.
    damage.apply(set);
    const auto bytes = vyr::EncodeEditorFile(set);
    EditSet loaded;
    vyr::DecodeEditorFile(bytes, loaded);
    loaded.Saved = true;
    return loaded;
}

}  // namespace

class DamagedSetsTest : public QObject {
    Q_OBJECT

private slots:
    void everyEditorSurvivesEveryDamage_data()
    {
        QTest::addColumn<int>("damage");
        QTest::addColumn<int>("editor");
        // Nine damages times the number of editors; a row carries two indices, which the test
        // looks up again in the same lists.
        for (std::size_t d = 0; d < Damages().size(); ++d)
            for (std::size_t e = 0; e < AllEditors().size(); ++e)
                QTest::newRow(qPrintable(QStringLiteral("%1 / %2").arg(QLatin1String(Damages()[d].name),
                                                                       QLatin1String(AllEditors()[e].name))))
                    << int(d) << int(e);
    }

    void everyEditorSurvivesEveryDamage()
    {
        QFETCH(int, damage);
        QFETCH(int, editor);
        EditSet set = LoadedDamagedSet(Damages()[damage]);
        // Copied before the dialog exists, so a change made while it is built or shown counts as
        // well as one made by OK.
        const EditSet before = set;
        FakePrompter prompter;
        const EditorEntry& e = AllEditors()[editor];
        auto dialog = e.make(set, prompter);
        ShowAndConfirm(*dialog);
        // For the cockpit dialog this leaves out CockpitColour as a whole, so the loop below
        // checks it entry by entry. In the colours row, entry 1 with 146 is skipped, while 243,
        // 255 and 250 in entries 2, 3 and 42 must come back unchanged.
        ExpectSameExcept(before, set, e.owned, e.name);
        // The cockpit dialog turns 146 and 147 into 148, and nothing else on its own.
        if (e.owned == ColoursGroup)
            for (int c = 1; c <= 42; ++c)
                if (before.CockpitColour[c] != 146 && before.CockpitColour[c] != 147)
                    QCOMPARE(set.CockpitColour[c], before.CockpitColour[c]);
    }

    // A name that looks like markup is shown as its bytes in every editor.
    void namesAreNeverMarkup_data()
    {
        QTest::addColumn<int>("editor");
        for (std::size_t e = 0; e < AllEditors().size(); ++e)
            QTest::newRow(AllEditors()[e].name) << int(e);
    }

    void namesAreNeverMarkup()
    {
        QFETCH(int, editor);
        EditSet set;
        vyr::SetDefaults(set);
        for (int t = 1; t <= 14; ++t)
            vyr::StoreText(set.TeamName[t], "<b>X</b>");
        FakePrompter prompter;
        auto dialog = AllEditors()[editor].make(set, prompter);
        dialog->show();
        // QLabel's default AutoText format would take the tags for rich text, yet text() still
        // returns them, so the search finds such a label either way. An editor without a label
        // that shows a team name passes.
        for (const QLabel* label : dialog->findChildren<QLabel*>())
            if (label->text().contains(QStringLiteral("<b>X")))
                QCOMPARE(label->textFormat(), Qt::PlainText);
    }
};

QTEST_MAIN(DamagedSetsTest)
#include "damaged_sets_test.moc"
