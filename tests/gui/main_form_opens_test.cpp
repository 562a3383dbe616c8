// SPDX-License-Identifier: GPL-3.0-or-later
// Every settings dialog opens from its button in the main window, on the
// window's own set, and is gone again when it closes: OK stores what the
// player changed and marks the set as changed, Cancel leaves both alone.

#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <functional>
#include <vector>

#include "editors/pit_line_dlg.h"
#include "model/layout/edit_set.h"
#include "model/layout/editor_file.h"
#include "shell/main_form.h"
#include "support/editors.h"
#include "support/fake_prompter.h"
#include "support/find.h"
#include "support/sample_set.h"
#include "widgets/text.h"

namespace {

void Type(QDialog& dialog, const char* edit, const QString& text)
{
    auto* line = Find<QLineEdit>(dialog, edit);
    line->selectAll();
    QTest::keyClicks(line, text);
}

// What the player does in a dialog, and how the set shows it after OK. A
// dialog without an action (the cockpit colours, whose change runs through
// a second dialog of its own) is closed with Cancel.
struct Opening {
    const char* button;
    const char* dialogClass;
    std::function<void(QDialog&)> act;
    std::function<bool(const vyr::EditSet& after, const vyr::EditSet& before)> stored;
};

const std::vector<Opening>& Openings()
{
    static const std::vector<Opening> openings = {
        {"Names1", "TNamesDlg",
         [](QDialog& d) {
             ShowEveryPage(d);  // the Drivers page is built when first shown
             auto* box = Find<QCheckBox>(d, "CheckBox1");
             box->setFocus();
             QTest::keyClick(box, Qt::Key_Space);
         },
         [](const vyr::EditSet& set, const vyr::EditSet& before) { return set.SlotFlag[1] != before.SlotFlag[1]; }},
        {"Performance1", "TPerformDlg", [](QDialog& d) { Type(d, "Edit1", QStringLiteral("700")); },
         [](const vyr::EditSet& set, const vyr::EditSet&) { return set.TeamPerf[1][1] == 700 + 32817; }},
        {"Options1", "TOptionsDlg", [](QDialog& d) { Find<QLineEdit>(d, "Edit12")->setText(QStringLiteral("100")); },
         [](const vyr::EditSet& set, const vyr::EditSet&) { return set.GameOptions[12] == 100; }},
        {"Options2", "TOptions2Dlg", [](QDialog& d) { Type(d, "Edit1", QStringLiteral("100")); },
         [](const vyr::EditSet& set, const vyr::EditSet&) { return set.SpeedLimit == 32792; }},
        {"RaceLaps1", "TRaceLapsDlg", [](QDialog& d) { Type(d, "Edit11", QStringLiteral("50")); },
         [](const vyr::EditSet& set, const vyr::EditSet&) { return set.RaceLaps[11] == 50; }},
        {"PitOrder1", "TPitLineDlg",
         [](QDialog& d) {
             Find<TPitLineLB>(d, "PitLineLB")->Select(1);
             QTest::mouseClick(Find<QToolButton>(d, "Up"), Qt::LeftButton);
         },
         [](const vyr::EditSet& set, const vyr::EditSet&) { return set.PitOrder[1] == 4 && set.PitOrder[2] == 1; }},
        {"DrivAids1", "TAidsDlg",
         // Ace column, first aid: CheckBox29.
         [](QDialog& d) { QTest::mouseClick(Find<QCheckBox>(d, "CheckBox29"), Qt::LeftButton); },
         [](const vyr::EditSet& set, const vyr::EditSet& before) {
             return set.DrivingAids[5][0] != before.DrivingAids[5][0];
         }},
        {"Cockpit1", "TCockpitDlg", nullptr, nullptr},
        {"bmpjam1", "TJamsDlg",
         [](QDialog& d) { Find<QLineEdit>(d, "Edit6")->setText(QStringLiteral("/pics/lotus.bmp")); },
         [](const vyr::EditSet& set, const vyr::EditSet&) {
             return FromBytes(set.BitmapName[6].Str()) == QStringLiteral("/pics/lotus.bmp");
         }},
    };
    return openings;
}

}  // namespace

class MainFormOpensTest : public QObject {
    Q_OBJECT

private slots:
    void theButtonOpensItsDialog_data()
    {
        QTest::addColumn<QString>("button");
        for (const EditorEntry& editor : AllEditors())
            QTest::newRow(editor.name) << QString::fromLatin1(editor.button);
    }

    void theButtonOpensItsDialog()
    {
        QFETCH(QString, button);
        const auto row = std::find_if(Openings().begin(), Openings().end(),
                                      [&](const Opening& o) { return button == QLatin1String(o.button); });
        if (row == Openings().end())
            QFAIL("every editor needs a row here");

        vyr::EditSet set;
        MakeFactorySampleSet(set);
        FakePrompter prompter;
        QTemporaryDir config;
        TMainForm form(set, prompter, config.filePath(QStringLiteral("zazir.ini")).toStdString());
        set.Saved = true;
        const vyr::EditSet before = set;
        int runs = 0;
        QString opened;
        form.SetDialogRunner([&](QDialog& dialog) {
            ++runs;
            opened = QString::fromLatin1(dialog.metaObject()->className());
            dialog.show();
            // The player clicks a window that shows, laid out as it shows.
            if (!QTest::qWaitForWindowExposed(&dialog))
                return int(QDialog::Rejected);
            if (row->act) {
                row->act(dialog);
                QTest::mouseClick(Find<QPushButton>(dialog, "OKBtn"), Qt::LeftButton);
            } else {
                QTest::mouseClick(Find<QPushButton>(dialog, "CancelBtn"), Qt::LeftButton);
            }
            return dialog.result();
        });
        QTest::mouseClick(Find<QPushButton>(form, button), Qt::LeftButton);

        QCOMPARE(runs, 1);
        QCOMPARE(opened, QLatin1String(row->dialogClass));
        if (row->act) {
            QVERIFY(row->stored(set, before));
            QVERIFY(!set.Saved);
        } else {
            QVERIFY(set.Saved);
            // Showing the cockpit dialog puts colour 148 for 146 and 147 into
            // the set itself; every other byte of the file stays.
            vyr::EditSet then = before;
            then.CockpitColour = set.CockpitColour;
            QVERIFY(vyr::EncodeEditorFile(set) == vyr::EncodeEditorFile(then));
        }
        // A fresh dialog for each use, gone when it closes; the cockpit
        // dialog and its picker are kept for the whole run.
        if (row->act)
            for (const QDialog* left : form.findChildren<QDialog*>())
                QVERIFY(QLatin1String(left->metaObject()->className()) != QLatin1String(row->dialogClass));
    }
};

QTEST_MAIN(MainFormOpensTest)
#include "main_form_opens_test.moc"
