// SPDX-License-Identifier: GPL-3.0-or-later
#include <QMenu>
#include <QMenuBar>

#include "model/files/file_io.h"
#include "shell/compare_controller.h"
#include "shell/game_controller.h"
#include "shell/main_form.h"
#include "shell/main_form_parts.h"
#include "shell/play_controller.h"
#include "shell/table_controller.h"
#include "widgets/text.h"

// The menus: File with its recent files, Edit, Game and Help.

using main_form::Glyph;

void TMainForm::BuildMenus()
{
    auto* menu = menuBar();
    menu->setObjectName(QStringLiteral("MainMenu1"));
    menu->setAccessibleName(tr("Menu bar"));
    auto* fileMenu = menu->addMenu(tr("&File"));
    fileMenu->setObjectName(QStringLiteral("FileMenu"));
    auto addItem = [this](QMenu* m, const char* name, const QString& caption, void (TMainForm::*handler)(),
                          const QKeySequence& keys = {}) {
        QAction* action = m->addAction(caption);
        action->setObjectName(QLatin1String(name));
        action->setShortcut(keys);
        connect(action, &QAction::triggered, this, handler);
    };
    addItem(fileMenu, "New1", tr("&New"), &TMainForm::New1Click);
    addItem(fileMenu, "Open1", tr("&Open..."), &TMainForm::Open1Click, QKeySequence(Qt::CTRL | Qt::Key_O));
    recentMenu_ = fileMenu->addMenu(tr("Open &Recent"));
    recentMenu_->setObjectName(QStringLiteral("OpenRecent1"));
    // Looked at again each time it opens: a file may have gone since.
    connect(recentMenu_, &QMenu::aboutToShow, this, &TMainForm::FillRecentMenu);
    addItem(fileMenu, "Save1", tr("&Save"), &TMainForm::Save1Click, QKeySequence(Qt::CTRL | Qt::Key_S));
    addItem(fileMenu, "SaveAs1", tr("Save &As..."), &TMainForm::SaveAs1Click);
    AddCompareRestoreItems(fileMenu);
    tables_->AddTableItems(fileMenu);
    fileMenu->addSeparator();
    // The game folder, also on the tool strip; here it has a key of its own.
    addItem(fileMenu, "Configure1", tr("Con&figure..."), &TMainForm::Configure1Click,
            QKeySequence(Qt::CTRL | Qt::Key_Comma));
    addItem(fileMenu, "Exit1", tr("E&xit"), &TMainForm::Exit1Click);
    BuildEditMenu(menu);
    BuildGameMenu(menu);
    auto* helpMenu = menu->addMenu(tr("&Help"));
    addItem(helpMenu, "About2", tr("&About"), &TMainForm::About2Click);
}

void TMainForm::BuildEditMenu(QMenuBar* menu)
{
    auto* editMenu = menu->addMenu(tr("&Edit"));
    // The actions follow the stack: disabled when there is nothing to undo,
    // their text naming the step ("Undo Race laps").
    //: Followed by a blank and the step's name: "Undo Race laps".
    undoAction_ = history_->Stack().createUndoAction(this, tr("&Undo"));
    undoAction_->setObjectName(QStringLiteral("Undo1"));
    undoAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    undoAction_->setIcon(Glyph("undo"));
    undoAction_->setIconVisibleInMenu(false);
    //: Followed by a blank and the step's name: "Redo Race laps".
    redoAction_ = history_->Stack().createRedoAction(this, tr("&Redo"));
    redoAction_->setObjectName(QStringLiteral("Redo1"));
    redoAction_->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    redoAction_->setIcon(Glyph("redo"));
    redoAction_->setIconVisibleInMenu(false);
    editMenu->addAction(undoAction_);
    editMenu->addAction(redoAction_);
    editMenu->addSeparator();
    QAction* history = editMenu->addAction(tr("&History"));
    history->setObjectName(QStringLiteral("History1"));
    connect(history, &QAction::triggered, this, &TMainForm::History1Click);
    editMenu->addSeparator();
    QAction* checkSet = editMenu->addAction(tr("&Check Set..."));
    checkSet->setObjectName(QStringLiteral("CheckSet1"));
    connect(checkSet, &QAction::triggered, this, &TMainForm::CheckSet1Click);
}

void TMainForm::BuildGameMenu(QMenuBar* menu)
{
    // The same commands as the buttons. Exports and the converter change the
    // game's files, not the set: Undo cannot take them back, and the menu says so.
    auto* gameMenu = menu->addMenu(tr("&Game"));
    TGameController* game = game_.get();
    const struct {
        const char* name;
        const char* caption;
        std::function<void()> handler;
        bool separatorBefore;
    } items[] = {
        {"ImportSAV1", QT_TR_NOOP("Import from &qelstate.sav"), [game] { game->ImportSAVClick(); }, false},
        {"ImportEXE1", QT_TR_NOOP("Import from &vyr.exe"), [game] { game->ImportEXEClick(); }, false},
        {"ExportSAV1", QT_TR_NOOP("&Export to qelstate.sav (cannot be undone)"), [game] { game->ExportSAVClick(); },
         true},
        {"ExportEXE1", QT_TR_NOOP("Export to vyr.e&xe (cannot be undone)"), [game] { game->ExportEXEClick(); }, false},
        {"vyrjam2", QT_TR_NOOP("&Run vyrjam.exe (cannot be undone)"), [game] { game->vyrjam1Click(); }, false},
        {"Play1", QT_TR_NOOP("&Play: export both and start the game (cannot be undone)"),
         [game] { game->Play1Click(); }, true},
        {"ImportChanged1", QT_TR_NOOP("Import What the Game &Changed..."),
         [compare = compare_.get()] { compare->ImportChanged1Click(); }, false},
    };
    for (const auto& item : items) {
        if (item.separatorBefore)
            gameMenu->addSeparator();
        QAction* action = gameMenu->addAction(tr(item.caption));
        action->setObjectName(QLatin1String(item.name));
        connect(action, &QAction::triggered, this, item.handler);
    }
    auto* play = gameMenu->findChild<QAction*>(QStringLiteral("Play1"));
    play->setShortcut(QKeySequence(Qt::Key_F5));
    // Offered once a game has ended and left a qelstate.sav other than the one exported.
    auto* changed = gameMenu->findChild<QAction*>(QStringLiteral("ImportChanged1"));
    changed->setEnabled(false);
    connect(&game->Play(), &TPlayController::changesOffered, changed, &QAction::setEnabled);
}

void TMainForm::AddCompareRestoreItems(QMenu* fileMenu)
{
    fileMenu->addSeparator();
    TCompareController* compare = compare_.get();
    const struct {
        const char* name;
        const char* caption;
        std::function<void()> handler;
    } items[] = {
        {"CompareSet1", QT_TR_NOOP("&Compare with set file..."), [compare] { compare->CompareSet1Click(); }},
        {"CompareGame1", QT_TR_NOOP("Compare with &game files..."), [compare] { compare->CompareGame1Click(); }},
        {"Restore1", QT_TR_NOOP("Res&tore game files..."), [game = game_.get()] { game->Restore1Click(); }},
    };
    for (const auto& item : items) {
        QAction* action = fileMenu->addAction(tr(item.caption));
        action->setObjectName(QLatin1String(item.name));
        connect(action, &QAction::triggered, this, item.handler);
    }
}

void TMainForm::FillRecentMenu()
{
    recentMenu_->clear();
    int number = 0;
    for (const std::string& file : recent_) {
        ++number;
        QString caption = FromPath(file);
        caption.replace(QLatin1Char('&'), QStringLiteral("&&"));  // a name, never a shortcut
        caption = QStringLiteral("&%1 %2").arg(number).arg(caption);
        // Looked at through the file layer, which hands Windows the name's
        // own characters, whatever its script.
        const bool exists = vyr::StatusOf(file).regular;
        if (!exists)
            caption = tr("%1 (missing)").arg(caption);
        QAction* action = recentMenu_->addAction(caption);
        action->setObjectName(QStringLiteral("Recent%1").arg(number));
        action->setEnabled(exists);
        connect(action, &QAction::triggered, this, [this, file] { OpenFile(file); });
    }
    if (!recent_.empty())
        recentMenu_->addSeparator();
    QAction* clear = recentMenu_->addAction(tr("&Clear list"));
    clear->setObjectName(QStringLiteral("ClearRecent1"));
    clear->setEnabled(!recent_.empty());
    connect(clear, &QAction::triggered, this, &TMainForm::ClearRecentClick);
}
