// SPDX-License-Identifier: GPL-3.0-or-later
// The cockpit colours dialog and its picker, driven like a player drives them.

#include <QAccessible>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QTest>
#include <QtTest/qtestspontaneevent.h>
#include <deque>
#include <functional>

#include "editors/cockpit_dlg.h"
#include "editors/palette_dlg.h"
#include "editors/palette_image.h"
#include "model/layout/defaults.h"
#include "model/layout/game_palette.h"
#include "support/fake_prompter.h"
#include "support/find.h"
#include "support/sample_set.h"

namespace {

using PickerAction = std::function<void(TPaletteDlg&)>;

// Finds the button by its object name and sends it a real mouse click, so the picker closes
// through its own button handling instead of a direct call to accept() or reject().
void ClickPicker(TPaletteDlg& picker, const char* button)
{
    QTest::mouseClick(Find<QPushButton>(picker, QLatin1String(button)), Qt::LeftButton);
}

// Takes a choice number, not a picture number. ChoiceImageNumber maps one to the other, because
// the picture names do not run in screen order: Image2 stands to the left of Image1.
PaletteImage* ChoiceOf(TPaletteDlg& picker, int n)
{
    return Find<PaletteImage>(picker, QStringLiteral("Image%1").arg(ChoiceImageNumber(n)));
}

// The two long-lived dialogs, wired as at start-up. Each opening of the
// picker runs the next queued action on it instead of a modal loop.
struct Rig {
    // The order of these members matters. The dialogs take references to the set and the prompter,
    // so those are built first and destroyed last. The picker is a child of the cockpit dialog and
    // must stay declared after it: it is then destroyed first and leaves its parent's child list,
    // where the reverse order would have the parent delete a member object.
    vyr::EditSet set;
    FakePrompter prompter;
    TCockpitDlg cockpit{set, prompter};
    TPaletteDlg picker{set, &cockpit};
    std::deque<PickerAction> actions;
    std::vector<std::uint8_t> openedWith;  // PickerStartColour of every opening
    // Counts openings that found no action queued. Tests that queue an exact number of actions
    // compare this with 0 at the end.
    int unexpectedPicks = 0;
    // Set when an action returned with the picker still open. The runner then closes it itself, so
    // a test of closing must check this flag to know that the action did the closing.
    bool leftOpen = false;

    explicit Rig(bool sample = false)
    {
        if (sample)
            MakeSampleSet(set);
        else
            vyr::SetDefaults(set);
        // Saved starts true, after the set is filled, so that a test can tell a stored change,
        // which clears it, from a dialog that left the set as it was.
        set.Saved = true;
        cockpit.SetPaletteDialog(&picker);
        // The runner the main window hands down: the cockpit dialog opens the picker by it.
        cockpit.SetDialogRunner([this](QDialog& dialog) {
            dialog.show();
            // Recorded before the action runs, so this is the colour the picker opened with and
            // not one picked afterwards.
            openedWith.push_back(picker.PickerStartColour());
            if (actions.empty()) {
                ++unexpectedPicks;
                dialog.reject();
            } else {
                // The action is moved out and its slot removed before it runs, so it may queue
                // further actions without touching the function being executed.
                PickerAction act = std::move(actions.front());
                actions.pop_front();
                act(picker);
            }
            if (dialog.isVisible()) {
                leftOpen = true;
                dialog.reject();
            }
            // Stands in for what exec() would return, so the cockpit dialog sees Accepted or
            // Rejected just as after a modal run.
            return dialog.result();
        });
    }

    // The picker is a child of the cockpit dialog and names its pictures
    // Image1..Image14 too, so every look-up starts at the dialog's own frame.
    QGroupBox* Frame() { return Find<QGroupBox>(cockpit, QStringLiteral("GroupBox1"), Qt::FindDirectChildrenOnly); }
    // Labels 1 to 14 carry the team names, 15 to 17 the captions of the three swatch columns.
    QLabel* Label(int n) { return Find<QLabel>(*Frame(), QStringLiteral("Label%1").arg(n)); }
    PaletteImage* Swatch(int team, int part)
    {
        return Find<PaletteImage>(*Frame(), QStringLiteral("Image%1").arg(SwatchNumber(team, part)));
    }
    PaletteImage* Choice(int n) { return ChoiceOf(picker, n); }
    void ClickSwatch(int team, int part) { QTest::mouseClick(Swatch(team, part), Qt::LeftButton); }
    void ClickCockpit(const char* button)
    {
        QTest::mouseClick(Find<QPushButton>(cockpit, QLatin1String(button), Qt::FindDirectChildrenOnly),
                          Qt::LeftButton);
    }
    // Choices that carry the dark outer ring.
    QList<int> Marked()
    {
        // Reads the corner pixel of each choice, where a marked one has entry 1 and the others the
        // background. The picker must have been shown before this is called, as its pictures are
        // not there until then.
        QList<int> marked;
        for (int n = 1; n <= vyr::ChoiceCount; ++n)
            if (Choice(n)->Picture().pixelIndex(0, 0) == 1)
                marked.push_back(n);
        return marked;
    }
    // The colour a swatch shows: the entry of its first stripe.
    int Shown(int team, int part) { return Swatch(team, part)->Picture().pixelIndex(1, 1); }
};

// Entries of a swatch along its middle row, one per stripe.
QList<int> Stripes(const QImage& swatch)
{
    // A stripe is 3 pixels wide and followed by a 1-pixel separator, so stripe k covers x from
    // 4k-3 to 4k-1 and 4k-2 is its middle: x = 2 for the first, 54 for the fourteenth. Row 8 lies
    // well inside the 16-pixel height, clear of the frame.
    QList<int> entries;
    for (int k = 1; k <= 14; ++k)
        entries.push_back(swatch.pixelIndex(4 * k - 2, 8));
    return entries;
}

// Builds the entries a swatch should show, one up from the other: Run(67, 14) is 67 to 80. It does
// not stop at 255, so callers near the top of the palette pass a smaller count.
QList<int> Run(int first, int count)
{
    QList<int> entries;
    for (int i = 0; i < count; ++i)
        entries.push_back(first + i);
    return entries;
}

}  // namespace

// Each test builds its own Rig, so no set or dialog state passes from one to the next. The usual
// path is to change the set, show the cockpit dialog, queue picker actions, click swatches, and
// then compare the swatches, the working colours and the set. A QCOMPARE that fails inside a
// queued action marks the test failed but returns from that action alone; the runner then closes
// the picker and the test body goes on.
class CockpitDlgTest : public QObject {
    Q_OBJECT

private slots:
    void showingTurns146And147Into148()
    {
        Rig rig;
        // Colours are stored three to a team, at (team - 1) * 3 + part, so 1 to 3 are team 1's and
        // 37 to 39 team 13's. 147 must change, while 145 and 149 lie just outside the replaced
        // pair and 148 and must stay.
        rig.set.CockpitColour[1] = 147;
        rig.set.CockpitColour[2] = 145;
        rig.set.CockpitColour[3] = 149;
        rig.cockpit.show();
        // Team 13's cockpit and front wing are 146 in the defaults.
        QCOMPARE(rig.set.CockpitColour[37], 148);
        QCOMPARE(rig.set.CockpitColour[38], 1);
        QCOMPARE(rig.set.CockpitColour[39], 148);
        QCOMPARE(rig.set.CockpitColour[1], 148);
        QCOMPARE(rig.set.CockpitColour[2], 145);
        QCOMPARE(rig.set.CockpitColour[3], 149);
        QCOMPARE(rig.Shown(13, 1), 148);
        QCOMPARE(rig.Shown(13, 3), 148);
        // The replacement is written to the set itself when the dialog shows, yet it does not
        // count as an edit by the player.
        QVERIFY(rig.set.Saved);

        rig.ClickCockpit("CancelBtn");
        QCOMPARE(rig.cockpit.result(), int(QDialog::Rejected));
        // Cancel drops the picks but does not bring 146 back: the replacement was made in the set,
        // not in the dialog's working colours.
        QCOMPARE(rig.set.CockpitColour[37], 148);
        QCOMPARE(rig.set.CockpitColour[39], 148);
        QVERIFY(rig.set.Saved);
    }

    void swatchShowsFourteenStripesOnGround()
    {
        Rig rig;
        rig.cockpit.show();
        // Team 9's mirrors are 67, a colour the picker does not offer.
        const QImage& swatch = rig.Swatch(9, 2)->Picture();
        // The width is 14 stripes of 4 pixels each with their separator, plus the left frame
        // column: 14 * 4 + 1 = 57.
        QCOMPARE(swatch.size(), QSize(57, 16));
        QCOMPARE(swatch.format(), QImage::Format_Indexed8);
        QCOMPARE(Stripes(swatch), Run(67, 14));
        struct Point {
            int x, y, entry;
        };
        // Both ends of a stripe are sampled, not just its middle, so a stripe drawn a pixel too
        // narrow or shifted sideways is caught. The last stripe, x from 53 to 55, must show 67 +
        // 13 = 80.
        const Point points[] = {
            {1, 1, 67}, {3, 14, 67}, {5, 1, 68}, {55, 1, 80}, {53, 14, 80},               // stripe corners
            {0, 0, 1},  {0, 8, 1},   {56, 8, 1}, {56, 15, 1}, {20, 0, 1},   {20, 15, 1},  // frame
            {4, 8, 1},  {52, 8, 1},                                                       // separators
        };
        for (const Point& p : points)
            QVERIFY2(swatch.pixelIndex(p.x, p.y) == p.entry, qPrintable(QStringLiteral("(%1,%2)").arg(p.x).arg(p.y)));
    }

    void swatchOfColourNearTheTop_data()
    {
        QTest::addColumn<int>("colour");
        QTest::addColumn<int>("shown");  // stripes that show an entry
        // The palette ends at 255, so a swatch has 256 - colour entries to show, at most 14. 242
        // still fills all stripes, since 242 + 13 = 255; 243 is the first to run short, and 255
        // has just itself.
        QTest::newRow("242") << 242 << 14;
        QTest::newRow("243") << 243 << 13;
        QTest::newRow("250") << 250 << 6;
        QTest::newRow("255") << 255 << 1;
    }

    void swatchOfColourNearTheTop()
    {
        QFETCH(int, colour);
        QFETCH(int, shown);
        Rig rig;
        rig.set.CockpitColour[vyr::ColourIndex(4, 3)] = static_cast<std::uint8_t>(colour);
        rig.cockpit.show();
        QList<int> expected = Run(colour, shown);
        // Stripes past the end of the palette take entry 1, the same as the frame. They must not
        // wrap round to entry 0 and on.
        while (expected.size() < 14)
            expected.push_back(1);
        QCOMPARE(Stripes(rig.Swatch(4, 3)->Picture()), expected);

        // Not a choice: the picker opens unmarked, and its OK keeps the colour.
        rig.actions.push_back([&](TPaletteDlg& p) {
            QVERIFY(rig.Marked().isEmpty());
            ClickPicker(p, "OKBtn");
        });
        rig.ClickSwatch(4, 3);
        QCOMPARE(rig.openedWith, std::vector<std::uint8_t>{static_cast<std::uint8_t>(colour)});
        rig.ClickCockpit("OKBtn");
        QCOMPARE(rig.set.CockpitColour[vyr::ColourIndex(4, 3)], colour);
        // Storing the colour that was already there is no change, so OK leaves the set saved.
        QVERIFY(rig.set.Saved);
    }

    void choicePictures()
    {
        Rig rig;
        // The picker is shown here without the cockpit dialog's help, so the test itself sets the
        // colour it is to mark.
        rig.set.PickedColour = 144;
        rig.picker.show();
        // The background entry is taken from the picture instead of being fixed here. What the
        // test requires is that it differs from the mark and is the same in all choices.
        const int background = rig.Choice(1)->Picture().pixelIndex(1, 1);
        QVERIFY(background != 1);  // the mark must stand out
        for (int n = 1; n <= vyr::ChoiceCount; ++n) {
            const QImage& choice = rig.Choice(n)->Picture();
            QCOMPARE(choice.size(), QSize(24, 24));
            QCOMPARE(choice.format(), QImage::Format_Indexed8);
            const int ring = n == 10 ? 1 : background;  // choice 10 is 144
            // A choice is painted 14 entries above the colour it stands for. For choice 10 that is
            // 144 + 14 = 158, so a pixel of the picture must not be read as the colour it picks.
            const int inside = vyr::ChoiceColour(n) + 14;
            // The 24-pixel picture is layered from the outside in: the ring at 0 and 23 that
            // carries the mark, a ring at 1 and 22 that stays background even when marked, and the
            // colour from 2 to 21.
            QCOMPARE(choice.pixelIndex(0, 0), ring);
            QCOMPARE(choice.pixelIndex(23, 12), ring);
            QCOMPARE(choice.pixelIndex(12, 23), ring);
            QCOMPARE(choice.pixelIndex(1, 1), background);
            QCOMPARE(choice.pixelIndex(22, 10), background);
            QCOMPARE(choice.pixelIndex(2, 2), inside);
            QCOMPARE(choice.pixelIndex(12, 12), inside);
            QCOMPARE(choice.pixelIndex(21, 21), inside);
        }
        QCOMPARE(rig.Choice(10)->Picture().pixelIndex(2, 2), 158);
        QCOMPARE(rig.Marked(), QList<int>{10});
    }

    void picturesCarryTheGamePalette()
    {
        Rig rig;
        rig.cockpit.show();
        rig.picker.show();
        const QImage& swatch = rig.Swatch(1, 1)->Picture();
        const QImage& choice = rig.Choice(14)->Picture();
        // One picture from each dialog is enough to see that both use the same table. Pixels hold
        // the game's palette numbers directly, so the table needs all 256 entries in the game's
        // order.
        for (const QImage* picture : {&swatch, &choice}) {
            QCOMPARE(picture->colorCount(), 256);
            QCOMPARE(picture->color(1), qRgb(0x13, 0x13, 0x13));
            QCOMPARE(picture->color(67), qRgb(0x6B, 0x1B, 0x1B));
            QCOMPARE(picture->color(158), qRgb(0x6F, 0x73, 0xBF));
            QCOMPARE(picture->color(232), qRgb(0x9B, 0xC3, 0x67));
            QCOMPARE(picture->color(255), qRgb(0xFF, 0xFF, 0xFF));
        }
        // Team 1's cockpit is 16: light greys from 8B8B8B on.
        QCOMPARE(swatch.pixel(1, 1), qRgb(0x8B, 0x8B, 0x8B));
    }

    void picturesWaitForTheFirstShow()
    {
        // Neither dialog is shown here. Construction alone must leave the pictures unset, which is
        // also why the other tests show a dialog before they read a pixel.
        Rig rig;
        for (int team = 1; team <= 14; ++team)
            for (int part = 1; part <= 3; ++part)
                QVERIFY(!rig.Swatch(team, part)->HasPicture());
        for (int n = 1; n <= vyr::ChoiceCount; ++n)
            QVERIFY(!rig.Choice(n)->HasPicture());
    }

    void unofferedColourKeptByPickerOk()
    {
        Rig rig;
        rig.cockpit.show();
        rig.actions.push_back([&](TPaletteDlg& p) {
            QVERIFY(rig.Marked().isEmpty());
            ClickPicker(p, "OKBtn");
            QCOMPARE(p.result(), int(QDialog::Accepted));
        });
        rig.ClickSwatch(9, 2);
        QCOMPARE(rig.openedWith, std::vector<std::uint8_t>{67});
        // The picker's OK without a click hands back the colour it started with, even though none
        // of its choices stands for 67.
        QCOMPARE(rig.set.PickedColour, 67);
        QCOMPARE(Stripes(rig.Swatch(9, 2)->Picture()), Run(67, 14));
        rig.ClickCockpit("OKBtn");
        QCOMPARE(rig.cockpit.result(), int(QDialog::Accepted));
        // Index 26 is team 9's mirrors: (9 - 1) * 3 + 2.
        QCOMPARE(rig.set.CockpitColour[26], 67);
        QVERIFY(rig.set.Saved);
    }

    void closingThePickerOtherwiseRestores_data()
    {
        QTest::addColumn<int>("way");
        QTest::newRow("Cancel") << 0;
        QTest::newRow("Escape") << 1;
        QTest::newRow("window close") << 2;
    }

    void closingThePickerOtherwiseRestores()
    {
        QFETCH(int, way);
        Rig rig;
        rig.cockpit.show();
        rig.actions.push_back([&](TPaletteDlg& p) {
            QCOMPARE(rig.Marked(), QList<int>{10});  // team 1's mirrors are 144
            QTest::mouseClick(ChoiceOf(p, 5), Qt::LeftButton);
            // A click writes the picked colour to the set at once, while the picker is still open.
            // Leaving by any way but OK therefore has to put the old colour back, here 144.
            QCOMPARE(rig.set.PickedColour, 48);
            QCOMPARE(rig.Marked(), QList<int>{5});
            if (way == 0)
                ClickPicker(p, "CancelBtn");
            else if (way == 1)
                QTest::keyClick(&p, Qt::Key_Escape);
            else
                p.close();
            QCOMPARE(p.result(), int(QDialog::Rejected));
        });
        rig.ClickSwatch(1, 2);
        // Needed beside the result check: a dialog's result is Rejected from the start, so that
        // alone would not show that the close took place.
        QVERIFY(!rig.leftOpen);
        QCOMPARE(rig.set.PickedColour, 144);
        QCOMPARE(rig.cockpit.WorkColour()[2], 144);
        QCOMPARE(Stripes(rig.Swatch(1, 2)->Picture()), Run(144, 14));
    }

    void doubleClickPicksAndCloses()
    {
        Rig rig;
        rig.cockpit.show();
        rig.actions.push_back([&](TPaletteDlg& p) {
            // A double-click arrives after the click that starts it.
            QTest::mouseClick(ChoiceOf(p, 14), Qt::LeftButton);
            QTest::mouseDClick(ChoiceOf(p, 14), Qt::LeftButton);
            // The double-click must close the picker by itself, with no OK; checked here, before
            // the runner could close it.
            QVERIFY(!p.isVisible());
            QCOMPARE(p.result(), int(QDialog::Accepted));
        });
        rig.ClickSwatch(9, 2);
        QVERIFY(!rig.leftOpen);
        QCOMPARE(rig.set.PickedColour, 218);
        QCOMPARE(Stripes(rig.Swatch(9, 2)->Picture()), Run(218, 14));
        QCOMPARE(rig.set.CockpitColour[26], 67);  // only the cockpit dialog's OK stores
    }

    void picksThenCancelOrOk_data()
    {
        QTest::addColumn<bool>("ok");
        QTest::newRow("Cancel") << false;
        QTest::newRow("OK") << true;
    }

    void picksThenCancelOrOk()
    {
        QFETCH(bool, ok);
        Rig rig;
        rig.cockpit.show();
        // Copied after show(), because showing already turns team 13's 146 into 148 in the set. A
        // copy made earlier would differ from the set at 37 and 39 even after Cancel.
        const vyr::CockpitColours before = rig.set.CockpitColour;
        // Actions are used up in the order they were queued, so this one answers the click on team
        // 7's swatch and the next one that on team 14's. Between them they cover both ways to
        // accept a pick.
        rig.actions.push_back([](TPaletteDlg& p) {
            QTest::mouseClick(ChoiceOf(p, 3), Qt::LeftButton);
            ClickPicker(p, "OKBtn");
        });
        rig.actions.push_back([](TPaletteDlg& p) {
            QTest::mouseClick(ChoiceOf(p, 12), Qt::LeftButton);
            QTest::mouseDClick(ChoiceOf(p, 12), Qt::LeftButton);
        });
        rig.ClickSwatch(7, 1);   // 218 -> 16
        rig.ClickSwatch(14, 3);  // 8 -> 198
        QCOMPARE(rig.Shown(7, 1), 16);
        QCOMPARE(rig.Shown(14, 3), 198);

        rig.ClickCockpit(ok ? "OKBtn" : "CancelBtn");
        QCOMPARE(rig.cockpit.result(), int(ok ? QDialog::Accepted : QDialog::Rejected));
        QVERIFY(!rig.cockpit.isVisible());
        vyr::CockpitColours expected = before;
        if (ok) {
            expected[vyr::ColourIndex(7, 1)] = 16;
            expected[vyr::ColourIndex(14, 3)] = 198;
        }
        // The whole table is compared, so a pick stored under a wrong index fails as well as one
        // that is missing.
        QCOMPARE(rig.set.CockpitColour, expected);
        QCOMPARE(rig.set.Saved, !ok);

        // Reopening starts again from the set.
        rig.cockpit.show();
        QCOMPARE(rig.Shown(7, 1), ok ? 16 : 218);
        QCOMPARE(rig.Shown(14, 3), ok ? 198 : 8);
        QCOMPARE(rig.unexpectedPicks, 0);
    }

    void restoringTheWindowKeepsThePicks()
    {
        Rig rig;
        rig.cockpit.show();
        rig.actions.push_back([](TPaletteDlg& p) { QTest::mouseDClick(ChoiceOf(p, 14), Qt::LeftButton); });
        rig.ClickSwatch(9, 2);
        QCOMPARE(rig.Shown(9, 2), 218);

        // The show the window system sends when the window comes back from
        // being minimised.
        QShowEvent restored;
        // The spontaneous flag is what tells a show sent by the window system from one caused by
        // show(). Without it the event would pass for an opening, which loads the colours from the
        // set again, and the pick of 218 would be lost.
        QSpontaneKeyEvent::setSpontaneous(&restored);
        // event() is protected in QWidget but public in QObject, hence the cast. The call is
        // virtual, so it still reaches the dialog's own handling.
        static_cast<QObject&>(rig.cockpit).event(&restored);
        QCOMPARE(rig.cockpit.WorkColour()[26], 218);
        QCOMPARE(rig.Shown(9, 2), 218);

        rig.ClickCockpit("OKBtn");
        QCOMPARE(rig.set.CockpitColour[26], 218);
    }

    // The picker fills itself when it opens, not when the window system shows
    // it again (a restore after a minimise): the keyboard stays where the
    // player moved it. Each opening finds it in the middle of the screen again.
    void pickerFillsAndCentresOnOpeningOnly()
    {
        Rig rig;
        rig.cockpit.show();
        // Filled in by the action and compared outside it. It stays null if a check in the action
        // fails first, so the comparison below then fails too.
        QWidget* focusAfterRestore = nullptr;
        rig.actions.push_back([&](TPaletteDlg& p) {
            QCOMPARE(p.focusWidget(), rig.Choice(10));  // team 1's mirrors are 144
            QTest::keyClick(rig.Choice(10), Qt::Key_Right);
            QCOMPARE(p.focusWidget(), rig.Choice(11));
            QShowEvent restored;
            QSpontaneKeyEvent::setSpontaneous(&restored);
            static_cast<QObject&>(p).event(&restored);
            focusAfterRestore = p.focusWidget();
            // Moves the picker off centre, so that the second opening can find it in the middle
            // only by centring it afresh.
            p.move(0, 0);
            ClickPicker(p, "CancelBtn");
        });
        QPoint centreAtReopening;
        rig.actions.push_back([&](TPaletteDlg& p) {
            // Taken while the picker is open; the frame geometry is used because it is the window
            // with its border that should be centred.
            centreAtReopening = p.frameGeometry().center();
            ClickPicker(p, "CancelBtn");
        });
        rig.ClickSwatch(1, 2);
        QCOMPARE(focusAfterRestore, rig.Choice(11));
        rig.ClickSwatch(1, 2);
        QCOMPARE(centreAtReopening, rig.picker.screen()->availableGeometry().center());
        QCOMPARE(rig.unexpectedPicks, 0);
    }

    void reopeningMarksTheLastPick()
    {
        Rig rig;
        rig.cockpit.show();
        rig.actions.push_back([](TPaletteDlg& p) {
            // Two clicks in one opening: the later one counts, so OK gives choice 7, colour 84,
            // and no trace of choice 2.
            QTest::mouseClick(ChoiceOf(p, 2), Qt::LeftButton);
            QTest::mouseClick(ChoiceOf(p, 7), Qt::LeftButton);
            ClickPicker(p, "OKBtn");
        });
        QList<int> marked;
        rig.actions.push_back([&](TPaletteDlg& p) {
            marked = rig.Marked();
            ClickPicker(p, "CancelBtn");
        });
        rig.ClickSwatch(9, 2);
        QCOMPARE(rig.Shown(9, 2), 84);
        rig.ClickSwatch(9, 2);
        QCOMPARE(marked, QList<int>{7});
        // The second opening starts from 84, the dialog's working colour, although the set still
        // holds 67 because the cockpit dialog's OK was not pressed.
        QCOMPARE(rig.openedWith, (std::vector<std::uint8_t>{67, 84}));
        QCOMPARE(rig.Shown(9, 2), 84);
    }

    // The grid of swatches is one Tab stop: Tab goes on to OK at once, and
    // comes back to the swatch that had the focus; the arrow keys move inside.
    void theSwatchGridIsOneTabStop()
    {
        Rig rig;
        rig.cockpit.FormShow();
        rig.cockpit.show();
        QApplication::setActiveWindow(&rig.cockpit);
        // QApplication::focusWidget() reports a widget only in the active window, so the focus
        // checks below have to wait for activation.
        QVERIFY(QTest::qWaitForWindowActive(&rig.cockpit));
        auto* ok = Find<QPushButton>(rig.cockpit, QStringLiteral("OKBtn"), Qt::FindDirectChildrenOnly);
        auto* cancel = Find<QPushButton>(rig.cockpit, QStringLiteral("CancelBtn"), Qt::FindDirectChildrenOnly);
        rig.Swatch(1, 1)->setFocus();
        // Down goes to the next team in the same column and Right to the next part of the same
        // team: (1,1), then (2,1), then (2,2). Ending away from the first swatch matters, as Tab
        // could otherwise return to the grid's start and still pass.
        QTest::keyClick(rig.Swatch(1, 1), Qt::Key_Down);
        QTest::keyClick(rig.Swatch(2, 1), Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget(), rig.Swatch(2, 2));
        QTest::keyClick(rig.Swatch(2, 2), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), ok);
        QTest::keyClick(ok, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), cancel);
        QTest::keyClick(cancel, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), rig.Swatch(2, 2));
        // Backwards the grid is one stop too: from its middle, Backtab leaves at once and wraps
        // round to Cancel.
        QTest::keyClick(rig.Swatch(2, 2), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), cancel);
    }

    void swatchFindsItsTeamAndPart()
    {
        Rig rig;
        // Every swatch gets a colour of its own, 101 to 142, so the colour the picker opens with
        // tells which swatch was clicked. The range ends below 146 and 147, which showing the
        // dialog would replace.
        for (int i = 1; i <= 42; ++i)
            rig.set.CockpitColour[i] = static_cast<std::uint8_t>(100 + i);
        rig.cockpit.show();
        const int cases[][2] = {{1, 1}, {1, 2}, {1, 3}, {2, 1}, {9, 2}, {13, 3}, {14, 1}, {14, 3}};
        for (const auto& c : cases) {
            const int team = c[0];
            const int part = c[1];
            // The record grows with each opening, so it is emptied to compare one click at a time.
            rig.openedWith.clear();
            rig.actions.push_back([](TPaletteDlg& p) { QTest::mouseDClick(ChoiceOf(p, 1), Qt::LeftButton); });
            rig.ClickSwatch(team, part);
            // For team 9, part 2 the index is 26, so the picker has to open with 126.
            QCOMPARE(rig.openedWith,
                     std::vector<std::uint8_t>{static_cast<std::uint8_t>(100 + vyr::ColourIndex(team, part))});
            QCOMPARE(rig.Shown(team, part), 1);
        }
        rig.ClickCockpit("OKBtn");
        // The clicked swatches must now hold 1 and all the others their first value, which shows
        // that no pick spilled into a neighbour.
        for (int i = 1; i <= 42; ++i) {
            bool picked = false;
            for (const auto& c : cases)
                picked = picked || vyr::ColourIndex(c[0], c[1]) == i;
            QCOMPARE(rig.set.CockpitColour[i], picked ? 1 : 100 + i);
        }
    }

    void windowsAsTheGameShowsThem()
    {
        Rig rig(true);
        // A name that fills its field has no terminator, so the label must stop at the field's
        // length: 'A' to 'M' are its 13 bytes.
        for (std::size_t i = 0; i < rig.set.TeamName[5].size(); ++i)  // no NUL: all 13 bytes
            rig.set.TeamName[5][i] = static_cast<std::uint8_t>('A' + i);
        rig.cockpit.show();
        QCOMPARE(rig.cockpit.windowTitle(), QStringLiteral("Cockpit Colors"));
        QCOMPARE(rig.Label(1)->text(), QStringLiteral("Halcyon"));
        QCOMPARE(rig.Label(14)->text(), QStringLiteral("Pacifica"));
        QCOMPARE(rig.Label(5)->text(), QStringLiteral("ABCDEFGHIJKLM"));
        QCOMPARE(rig.Label(15)->text(), QStringLiteral("Cockpit"));
        QCOMPARE(rig.Label(16)->text(), QStringLiteral("Mirrors"));
        QCOMPARE(rig.Label(17)->text(), QStringLiteral("Front wing"));
        // Counted from the frame, 14 teams by 3 parts. A search from the dialog would also find
        // the pictures of the picker, which is its child.
        QCOMPARE(rig.Frame()->findChildren<PaletteImage*>().size(), 42);
        QVERIFY(Find<QPushButton>(rig.cockpit, QStringLiteral("OKBtn"), Qt::FindDirectChildrenOnly)->isDefault());
        QCOMPARE(Find<QPushButton>(rig.cockpit, QStringLiteral("CancelBtn"), Qt::FindDirectChildrenOnly)->text(),
                 QStringLiteral("Cancel"));
        QVERIFY(rig.cockpit.width() >= 431 && rig.cockpit.height() >= 364);

        // Swatch columns line up under their captions, rows in team order.
        for (int part = 1; part <= 3; ++part) {
            const QWidget* caption = rig.Label(14 + part);
            for (int team = 1; team <= 14; ++team) {
                const QWidget* swatch = rig.Swatch(team, part);
                // geometry() is relative to the parent widget, so this holds as long as swatches
                // and captions share one. The 2 pixels allow for rounding in the layout.
                QVERIFY(qAbs(swatch->geometry().center().x() - caption->geometry().center().x()) <= 2);
                if (team > 1)
                    QVERIFY(swatch->y() > rig.Swatch(team - 1, part)->y());
            }
        }

        rig.picker.show();
        QCOMPARE(rig.picker.windowTitle(), QStringLiteral("Cockpit colors"));
        // A screen reader tells the picker from the window it opens over.
        QCOMPARE(QAccessible::queryAccessibleInterface(&rig.picker)->text(QAccessible::Name),
                 QStringLiteral("Cockpit colour picker"));
        QCOMPARE(QAccessible::queryAccessibleInterface(&rig.cockpit)->text(QAccessible::Name),
                 QStringLiteral("Cockpit Colors"));
        QCOMPARE(rig.picker.size(), QSize(306, 170));
        QVERIFY(Find<QPushButton>(rig.picker, QStringLiteral("OKBtn"))->isDefault());
        // Top row left to right: Image2, Image1, Image3 ... Image7; bottom row Image8 ... Image14.
        const QStringList order{QStringLiteral("Image2"), QStringLiteral("Image1"), QStringLiteral("Image3"),
                                QStringLiteral("Image4"), QStringLiteral("Image5"), QStringLiteral("Image6"),
                                QStringLiteral("Image7")};
        for (int column = 0; column < 7; ++column) {
            const auto* top = Find<PaletteImage>(rig.picker, order[column]);
            // The bottom row is in plain number order, so column 0 to 6 gives Image8 to Image14;
            // the top row needs the list above for its swapped first two.
            const auto* bottom = Find<PaletteImage>(rig.picker, QStringLiteral("Image%1").arg(8 + column));
            // The pictures stand at their places; the focus mark takes a margin around them.
            QCOMPARE(top->pos() + top->PictureRect().topLeft(), QPoint(15 + 40 * column, 20));
            QCOMPARE(bottom->pos() + bottom->PictureRect().topLeft(), QPoint(15 + 40 * column, 60));
        }
    }
};

// Makes the main() that creates the application and runs the slots. The moc file is included after
// it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(CockpitDlgTest)
#include "cockpit_dlg_test.moc"
