// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The undo history of the set: every command that changes the set leaves one
// step on a QUndoStack; undo and redo put the set back whole. What a step
// keeps and when the set counts as saved is vyr_core's (model/sharing/set_snapshot.h);
// this unit ties it to the stack and to the main window's commands.

#include <QObject>
#include <QString>
#include <QUndoStack>
#include <functional>

#include "model/sharing/set_snapshot.h"

class QPlainTextEdit;

class SetHistory : public QObject {
    Q_OBJECT

public:
    // Starts empty, at the set as it stands now, which counts as saved.
    explicit SetHistory(vyr::EditSet& set, QObject* parent = nullptr);
    ~SetHistory() override;

    // A step's name of step_name below as the player reads it, in the
    // player's language.
    static QString StepName(const char* name) { return tr(name); }

    QUndoStack& Stack() { return stack_; }
    // Forgets every step; the set as it stands counts as saved.
    void Restart();

    // Runs `command` and keeps what it changed in the set as one step named
    // `name`; a command that changes nothing leaves no step. What the command
    // changed before it threw is kept too, and the exception goes on.
    void Record(const QString& name, const std::function<void()>& command);
    // The same for New and Open, whose step also takes the file name back.
    void RecordReplacing(const QString& name, const std::function<void()>& command);
    // Names the step being recorded once the command knows more ("Open season.vye").
    void NameStep(const QString& name) { pendingName_ = name; }

    // Runs a command that changes the game's files and not the set (exports,
    // the converter): no step; the set as it then stands is the base of the next.
    void RunOutside(const std::function<void()>& command);

    // The description was typed into: one step per run of typing.
    void DescriptionTyped();
    // Typing ends (the memo lost focus, another command ran): the next
    // keystroke starts a new step.
    void EndTyping();
    // Ends a typing run when `memo` loses focus, and takes the set afresh as
    // the base of typing when it gets focus.
    void WatchMemo(QPlainTextEdit* memo);

    // The set was saved or opened: this state counts as saved.
    void MarkSaved();

signals:
    // Undo or redo put another state into the set: the windows show it again.
    void SetRestored();

private:
    friend class SetStepCommand;
    void Push(const QString& name, const std::function<void()>& command, bool replacing);
    void OnIndexChanged();
    bool eventFilter(QObject* watched, QEvent* event) override;

    vyr::EditSet& set_;
    QUndoStack stack_;
    vyr::SnapshotRef base_;  // the set as last recorded or restored
    bool recording_ = false;
    int typingRun_ = 0;
    QString pendingName_;
    QPlainTextEdit* memo_ = nullptr;
};

// The step names of the history, as Edit › Undo shows them ("Undo Race laps"),
// in English; SetHistory::StepName gives them in the player's language.
namespace step_name {
inline constexpr char Names[] = QT_TRANSLATE_NOOP("SetHistory", "Names and car numbers");
inline constexpr char Performance[] = QT_TRANSLATE_NOOP("SetHistory", "Teams and drivers performance");
inline constexpr char Options[] = QT_TRANSLATE_NOOP("SetHistory", "Standard options");
inline constexpr char SpeedDamage[] = QT_TRANSLATE_NOOP("SetHistory", "Speed limit and car damage");
inline constexpr char RaceLaps[] = QT_TRANSLATE_NOOP("SetHistory", "Race laps");
inline constexpr char PitOrder[] = QT_TRANSLATE_NOOP("SetHistory", "Pitlane order");
inline constexpr char DrivingAids[] = QT_TRANSLATE_NOOP("SetHistory", "Driving aids");
inline constexpr char Cockpit[] = QT_TRANSLATE_NOOP("SetHistory", "Cockpit colours");
inline constexpr char Bitmaps[] = QT_TRANSLATE_NOOP("SetHistory", "Bitmaps");
inline constexpr char ImportSav[] = QT_TRANSLATE_NOOP("SetHistory", "Import from qelstate.sav");
inline constexpr char ImportExe[] = QT_TRANSLATE_NOOP("SetHistory", "Import from vyr.exe");
inline constexpr char GameFolder[] = QT_TRANSLATE_NOOP("SetHistory", "Game folder");
inline constexpr char Description[] = QT_TRANSLATE_NOOP("SetHistory", "Description");
inline constexpr char New[] = QT_TRANSLATE_NOOP("SetHistory", "New");
// With the file's name: "Open season.vye".
inline constexpr char Open[] = QT_TRANSLATE_NOOP("SetHistory", "Open %1");
}  // namespace step_name
