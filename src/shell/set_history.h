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

// The step names of the history, as Edit › Undo shows them ("Undo Race laps").
namespace step_name {
inline constexpr char Names[] = "Names and car numbers";
inline constexpr char Performance[] = "Teams and drivers performance";
inline constexpr char Options[] = "Standard options";
inline constexpr char SpeedDamage[] = "Speed limit and car damage";
inline constexpr char RaceLaps[] = "Race laps";
inline constexpr char PitOrder[] = "Pitlane order";
inline constexpr char DrivingAids[] = "Driving aids";
inline constexpr char Cockpit[] = "Cockpit colours";
inline constexpr char Bitmaps[] = "Bitmaps";
inline constexpr char ImportSav[] = "Import from qelstate.sav";
inline constexpr char ImportExe[] = "Import from vyr.exe";
inline constexpr char GameFolder[] = "Game folder";
inline constexpr char Description[] = "Description";
inline constexpr char New[] = "New";
inline constexpr char Open[] = "Open";
}  // namespace step_name
