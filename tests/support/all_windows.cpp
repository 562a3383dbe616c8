// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/all_windows.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>

#include "bitmaps/bitmap_dlg.h"
#include "bitmaps/jam_progress_dlg.h"
#include "bitmaps/jam_running_dlg.h"
#include "editors/palette_dlg.h"
#include "exchange/exe_exchange.h"
#include "model/sharing/set_compare.h"
#include "model/text/text_field.h"
#include "shell/about_box.h"
#include "shell/compare_window.h"
#include "shell/config_dlg.h"
#include "shell/find_game_dlg.h"
#include "shell/history_window.h"
#include "shell/main_form.h"
#include "shell/restore_dlg.h"
#include "support/core/game_folder.h"
#include "support/core/test_util.h"
#include "support/editors.h"
#include "support/sample_set.h"
#include "widgets/changes_dlg.h"

// Turns the program's windows into a list of named factories, so a suite can loop over them
// without knowing how one is built. AllWindows() creates no widget; a window comes into being when
// an entry's make is called with a Context, whose constructor has filled the sample set. The
// factories draw on that one Context and some change it: the colour picker sets a field of its
// set, the finder writes files to its folder, the history window pushes on its undo stack. Windows
// made from the same Context therefore see what earlier factories left there.
Context::Context()
{
    MakeSampleSet(set);
}

std::unique_ptr<TConfigDlg> LoneConfigDlg(vyr::EditSet& set)
{
    // Static because the dialog is handed pointers to these strings, which must stay valid after
    // this function returns. Dialogs built here share them, so a value stored through one is still
    // there for the next.
    static std::string command;
    static std::string language;
    auto dialog = std::make_unique<TConfigDlg>(set);
    dialog->SetPlayCommand(&command);
    dialog->SetLanguage(&language);
    return dialog;
}

// Editors come first, in the order of AllEditors(), and a new one there is picked up by itself;
// another window needs its own entry below.
std::vector<WindowEntry> AllWindows()
{
    std::vector<WindowEntry> windows;
    // The lambda captures the table's element by reference, not a copy, so the table behind
    // AllEditors() has to outlive the returned entries.
    for (const EditorEntry& editor : AllEditors())
        windows.push_back({QLatin1String(editor.name), [&editor](Context& c) -> std::unique_ptr<QWidget> {
                               return editor.make(c.set, c.prompter);
                           }});
    windows.push_back({QStringLiteral("colour picker"), [](Context& c) -> std::unique_ptr<QWidget> {
                           // Set before the dialog is constructed, so its constructor already
                           // finds this colour in the set.
                           c.set.PickedColour = 144;
                           return std::make_unique<TPaletteDlg>(c.set);
                       }});
    windows.push_back({QStringLiteral("main window"), [](Context& c) -> std::unique_ptr<QWidget> {
                           // The ini path lies in the context's temporary folder, so a file
                           // written there goes away with the context.
                           return std::make_unique<TMainForm>(
                               c.set, c.prompter, (c.scratch.path() + QStringLiteral("/zazir.ini")).toStdString());
                       }});
    windows.push_back(
        {QStringLiteral("configuration"), [](Context& c) -> std::unique_ptr<QWidget> { return LoneConfigDlg(c.set); }});
    windows.push_back({QStringLiteral("find the game"), [](Context& c) -> std::unique_ptr<QWidget> {
                           const std::string folder = c.scratch.path().toStdString() + "/VYR";
                           // The folder and both files must exist before Search() runs. Making the
                           // window twice from one context works, as an existing folder is
                           // accepted and the files are overwritten.
                           std::filesystem::create_directories(folder);
                           WriteAllBytes(folder + "/vyr.exe", std::vector<std::uint8_t>(vyr::ExeMinimumSize));
                           WriteAllBytes(folder + "/qelstate.sav", SyntheticStateFile());
                           auto finder = std::make_unique<TFindGameDlg>(
                               std::vector<vyr::SearchPlace>{{c.scratch.path().toStdString(), 1}},
                               TFindGameDlg::Times{});
                           finder->Search();
                           return finder;
                       }});
    windows.push_back(
        {QStringLiteral("about"), [](Context&) -> std::unique_ptr<QWidget> { return std::make_unique<TAboutBox>(); }});
    windows.push_back({QStringLiteral("bitmap viewer"), [](Context& c) -> std::unique_ptr<QWidget> {
                           return std::make_unique<TBitmapDlg>(c.prompter);
                       }});
    windows.push_back({QStringLiteral("converter progress"),
                       [](Context&) -> std::unique_ptr<QWidget> { return std::make_unique<TJamProgressDlg>(); }});
    windows.push_back({QStringLiteral("converters running"), [](Context&) -> std::unique_ptr<QWidget> {
                           auto running = std::make_unique<TJamRunningDlg>();
                           running->ShowRows({{QStringLiteral("Lotus Gray"), std::chrono::seconds(12)}});
                           return running;
                       }});
    windows.push_back({QStringLiteral("compare"), [](Context& c) -> std::unique_ptr<QWidget> {
                           // Edits go to a copy, leaving c.set as it was. The summary text is a
                           // literal, not counted from the comparison, so it must be kept in step
                           // with the edits: one lap count and one driver name make its 2.
                           vyr::EditSet other = c.set;
                           other.RaceLaps[3] = 90;
                           vyr::StoreText(other.DriverName[14], "");
                           auto window = std::make_unique<TCompareWindow>();
                           window->ShowDifferences(vyr::CompareSets(c.set, other), QStringLiteral("This set"),
                                                   QStringLiteral("other.vye"), QStringLiteral("2 fields differ."));
                           return window;
                       }});
    windows.push_back({QStringLiteral("restore"), [](Context& c) -> std::unique_ptr<QWidget> {
                           // QTemporaryDir::path() ends without a slash, so one is added.
                           return std::make_unique<TRestoreDlg>(c.scratch.path().toStdString() + "/", c.prompter);
                       }});
    windows.push_back({QStringLiteral("changes before an import"), [](Context& c) -> std::unique_ptr<QWidget> {
                           vyr::EditSet imported = c.set;
                           // One edit, to match the "1 value" written out in the message below.
                           imported.RaceLaps[3] = 90;
                           return std::make_unique<TChangesDlg>(QStringLiteral("Race laps from laps.csv changes 1 "
                                                                               "value of the set. Import it?"),
                                                                vyr::CompareSets(c.set, imported));
                       }});
    windows.push_back({QStringLiteral("history"), [](Context& c) -> std::unique_ptr<QWidget> {
                           // The stack takes ownership of the command. A plain QUndoCommand does
                           // nothing when push() runs its redo(), so the history gains a row while
                           // the set stays unchanged.
                           c.stack.push(new QUndoCommand(QStringLiteral("Race laps")));
                           return std::make_unique<THistoryWindow>(c.stack);
                       }});
    return windows;
}
