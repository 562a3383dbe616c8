// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window: the set's file, its description, the file commands, and
// one button per editor and exchange. main_form.cpp builds the window and
// starts and closes it, main_form_menus.cpp builds the menus,
// main_form_files.cpp holds the file commands and shows the set's file and
// description, main_form_dialogs.cpp opens the editors and the other dialogs;
// main_form_parts.h is what they and the controllers share.
// The exchanges with the game, the comparisons and the tables are controllers
// of their own (game_controller.h, compare_controller.h, table_controller.h),
// given the set, the prompter and the history in a CommandContext; they know
// nothing of this class, and none of these files calls back into one that
// calls it.

#include <QMainWindow>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "exchange/game_finder.h"
#include "model/layout/edit_set.h"
#include "model/layout/editor_file.h"
#include "shell/editor_rows.h"
#include "shell/set_history.h"
#include "widgets/form_dialog.h"
#include "widgets/prompter.h"

class QDialog;
class QGridLayout;
class TCompareController;
class TGameController;
class TPlayController;
class TTableController;
class QHBoxLayout;
class QLabel;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class QVBoxLayout;

class TMainForm : public QMainWindow {
    Q_OBJECT

public:
    // Shows a modal dialog and returns its result; tests replace it to act
    // on the dialog. The editors run the dialogs they open by it too.
    using DialogRunner = ::DialogRunner;

    // Runs FormCreate: reads the settings file at `settingsPath`, then loads the
    // last editor file or installs the defaults.
    TMainForm(vyr::EditSet& set, Prompter& prompter, std::string settingsPath, QWidget* parent = nullptr);
    // The same, but loads `startFile` (a set named on the command line) in
    // place of the last editor file; an empty name means the last file.
    TMainForm(vyr::EditSet& set, Prompter& prompter, std::string settingsPath, std::string startFile,
              QWidget* parent = nullptr);
    ~TMainForm() override;

    void SetDialogRunner(DialogRunner runner) { runDialog_ = std::move(runner); }

    // File commands.
    void New1Click();
    void Open1Click();
    void Save1Click();
    void SaveAs1Click();
    void Exit1Click();
    void Configure1Click();
    void About2Click();
    // Opens `fileName` as Open does once its dialog has chosen it, the
    // unsaved-changes question first (a drop, the recent list).
    void OpenFile(const std::string& fileName);
    void ClearRecentClick();
    // Recent set files, the most recent first.
    const std::vector<std::string>& RecentFiles() const { return recent_; }

    // Opens an editor of the rows of shell/editor_rows.h, as its button does;
    // what OK changed is one step of the history.
    void ShowEditor(EditorId editor);
    // Once the window has been painted for the first time, and before a
    // player has had time to click, builds every editor once, one at a time
    // while nothing else waits: the kept ones (EditorRow::keptForRun) for the
    // run, every other one on a scratch set, drawn off screen and thrown
    // away, and then a compare window the same way. What only the first
    // dialog of a run would pay (the style's
    // images, the fonts of their texts, icon lookups, each kind of control's
    // first polish) is then paid before the first click, not in it. Nothing
    // is built while a modal dialog or a menu is open. The start-up asks for
    // it; `EditorsPrepared()` says when it is done.
    void PrepareEditorsAfterFirstPaint();
    bool EditorsPrepared() const { return preparedSteps_ > EditorCount; }
    // The exchanges with the game and the converter, Game › Play and the
    // restore of the game's files; the comparisons (with a set file, with the
    // game's files, what the game changed); File › Export Table and Import Table.
    TGameController& Game() { return *game_; }
    TCompareController& Comparisons() { return *compare_; }
    TTableController& Tables() { return *tables_; }
    TPlayController& Play();
    // At the first start, with no game folder: looks for the game and, when
    // it is found, offers the folders to choose from (never chosen for the player).
    void OfferToFindTheGame();
    // Where "Find the Game" looks, in place of the system's usual places.
    void SetSearchPlaces(std::vector<vyr::SearchPlace> places) { searchPlaces_ = std::move(places); }

    // The undo history.
    SetHistory& History() { return *history_; }
    void History1Click();
    // Edit › Check Set...: every value of the set that an editor would
    // refuse or the game mishandles, or that there is none.
    void CheckSet1Click();

    // The unsaved-changes question; false when the player cancelled (or a save failed).
    bool FormCloseQuery();
    // Writes the settings file.
    void FormClose();

protected:
    void closeEvent(QCloseEvent* event) override;
    // A single .vye file may be dropped on the window; anything else is refused.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate();
    // False when the set did not load (the defaults are shown). A copy: a failed load clears the name.
    bool LoadAtStart(std::string fileName);
    void NoteRecent(const std::string& fileName);
    void FillRecentMenu();
    // The window's parts, built once by the constructor.
    void BuildWindow();
    void BuildMenus();
    void BuildToolStrip(QWidget* central, QVBoxLayout* column);
    void BuildFields(QWidget* central, QVBoxLayout* body);
    QGridLayout* BuildCommandGrid(QWidget* central);
    void Memo1Change();
    void ShowSet();  // file label and memo from the set
    void ShowFileName();
    void ShowFileLabel(const QString& text);  // the file label and what a screen reader says for it
    bool AskToSave();
    // Saves to CurrentFileName or, when there is none, to a name from the save
    // dialog. False when the dialog was cancelled.
    bool SaveToCurrentOrChosen();
    void SaveAs(const QString& fileName);
    vyr::LoadOutcome LoadAndReport(const std::string& fileName);
    // Loads a file the player chose, as one step of the history.
    vyr::LoadOutcome OpenAsStep(const std::string& fileName);
    FileRequest CurrentFileRequest() const;
    int RunDialog(QDialog& dialog);
    // Builds the editor of `row`, its runner this window's.
    QDialog* MakeEditor(const EditorRow& row);
    // One step of PrepareEditorsAfterFirstPaint: the editor of row `index`,
    // or after the last row the compare window.
    void PrepareEditor(std::size_t index);

    // Edit › Undo, Redo, History; the Game menu; the compare and restore items of File.
    void BuildEditMenu(QMenuBar* menu);
    void BuildGameMenu(QMenuBar* menu);
    void AddCompareRestoreItems(QMenu* fileMenu);
    void AddHistoryButtons(QHBoxLayout* strip, int at);
    void NoteOutsideCommands();
    void ShowRestoredSet();
    // A line in the status bar that needs no click; `lasting`: until the next line.
    void Say(const vyr::msg::Text& text, bool lasting);

    vyr::EditSet& set_;
    Prompter& prompter_;
    std::string settingsPath_;
    std::string startFile_;
    std::vector<std::string> recent_;
    // The language chosen in the configuration ([Language] of zazir.ini),
    // kept for the close to write; the windows speak it from the next start.
    std::string language_;
    // What "LastFile" keeps at close in place of the current file name, after
    // a set named on the command line, dropped or picked from the recent list
    // did not open; any other change of the file name ends it.
    std::optional<std::string> keptLastFile_;
    QMenu* recentMenu_ = nullptr;
    DialogRunner runDialog_;
    // The editors kept for the run (EditorRow::keptForRun), by their row;
    // built by their first opening.
    std::array<QDialog*, EditorCount> keptEditors_{};
    // How many steps of PrepareEditorsAfterFirstPaint are done.
    std::size_t preparedSteps_ = 0;
    bool fillingMemo_ = false;
    SetHistory* history_ = nullptr;
    QAction* undoAction_ = nullptr;
    QAction* redoAction_ = nullptr;
    QWidget* historyWindow_ = nullptr;
    std::unique_ptr<TGameController> game_;
    std::unique_ptr<TCompareController> compare_;
    std::unique_ptr<TTableController> tables_;
    std::optional<std::vector<vyr::SearchPlace>> searchPlaces_;

    QLabel* fileNameLabel_ = nullptr;
    QPlainTextEdit* descriptionMemo_ = nullptr;
};
