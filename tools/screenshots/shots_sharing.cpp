// SPDX-License-Identifier: GPL-3.0-or-later
// Sharing sets: the compare window with its check boxes, and a new set,
// whose empty names label their rows with placeholders.

#include <QTreeWidget>

#include "bitmaps/jams_dlg.h"
#include "editors/cockpit_dlg.h"
#include "editors/pit_line_dlg.h"
#include "model/layout/defaults.h"
#include "model/layout/editor_file.h"
#include "registry.h"
#include "model/text/messages.h"
#include "model/sharing/set_compare.h"
#include "model/sharing/set_tables.h"
#include "shell/compare_window.h"
#include "widgets/changes_dlg.h"
#include "widgets/text.h"

namespace {

// A friend's season against this set, the names group checked and one seat
// whose car number and "Select driver" mark share a byte.
std::unique_ptr<QWidget> CompareTake(ShotContext& c)
{
    const std::string other = c.scratchDir + "/season97.vye";
    vyr::EditSet friendSet = c.set;
    vyr::StoreText(friendSet.TeamName[2], "Velloza");
    vyr::StoreText(friendSet.DriverName[14], "Ana Ruiz-Ortega");
    friendSet.SlotFlag[7] = friendSet.SlotFlag[7] == 0 ? 1 : 0;
    std::swap(friendSet.SlotCarNumber[7], friendSet.SlotCarNumber[8]);
    friendSet.RaceLaps[3] = 70;
    friendSet.RaceLaps[11] = 40;
    vyr::SaveEditorFile(friendSet, other);
    auto window = std::make_unique<TCompareWindow>();
    window->CompareWithSetFile(c.set, other, c.prompter);
    window->EnableTaking(c.set, c.prompter, [](const QString&, const vyr::EditSet&) {});
    auto* tree = window->findChild<QTreeWidget*>(QStringLiteral("DifferenceTree"));
    tree->topLevelItem(0)->setCheckState(0, Qt::Checked);
    return window;
}

// A new set: no names at all but the one of team 2.
void NewSet(ShotContext& c)
{
    vyr::SetDefaults(c.set);
    vyr::StoreText(c.set.TeamName[2], "Halcyon");
}

// File › Import Table's question: a names table from a spreadsheet that
// renamed a driver and gave a team a name of digits.
std::unique_ptr<QWidget> TableImportQuestion(ShotContext& c)
{
    vyr::EditSet imported = c.set;
    vyr::StoreText(imported.TeamName[4], "007");
    vyr::StoreText(imported.DriverName[imported.SlotCarNumber[3]], "Jos\xE9 Ruiz-Ortega");
    const auto changes = vyr::CompareSets(c.set, imported);
    const vyr::msg::Text question = vyr::msg::TableImportQuestion(vyr::InfoOf(vyr::SetTable::Names).title,
                                                                  c.scratchDir + "/names.csv", changes.size());
    return std::make_unique<TChangesDlg>(ShownText(question), changes);
}

}  // namespace

REGISTER_SHOT("compare_take", CompareTake);
REGISTER_SHOT("table_import_question", TableImportQuestion);
REGISTER_SHOT("new_set_pit_line", [](ShotContext& c) -> std::unique_ptr<QWidget> {
    NewSet(c);
    return std::make_unique<TPitLineDlg>(c.set, c.prompter);
});
REGISTER_SHOT("new_set_cockpit", [](ShotContext& c) -> std::unique_ptr<QWidget> {
    NewSet(c);
    return std::make_unique<TCockpitDlg>(c.set, c.prompter);
});
REGISTER_SHOT("new_set_bitmaps", [](ShotContext& c) -> std::unique_ptr<QWidget> {
    NewSet(c);
    return std::make_unique<TJamsDlg>(c.set, c.prompter);
});
