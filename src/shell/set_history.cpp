// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/set_history.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QUndoCommand>

namespace {

// Runs `command`, then `finish`, also when the command throws (its changes so
// far are still recorded before the error goes on).
template <typename Finish>
void RunThenFinish(const std::function<void()>& command, Finish finish)
{
    try {
        command();
    } catch (...) {
        finish();
        throw;
    }
    finish();
}

}  // namespace

// One step on the stack. Pushing runs redo() once; the command has already
// made its change by then, so that first redo does nothing.
class SetStepCommand : public QUndoCommand {
public:
    // `typingRun` is the run of typing a description step belongs to, -1 for other steps.
    SetStepCommand(SetHistory& history, const QString& name, vyr::SetStep step, int typingRun)
        : QUndoCommand(name), history_(history), step_(std::move(step)), typingRun_(typingRun)
    {
    }

    void undo() override
    {
        step_.Undo(history_.set_);
        history_.base_ = step_.before;
    }
    void redo() override
    {
        if (pushed_) {
            pushed_ = false;
            return;
        }
        step_.Redo(history_.set_);
        history_.base_ = step_.after;
    }
    int id() const override { return typingRun_ < 0 ? -1 : 1; }
    bool mergeWith(const QUndoCommand* other) override
    {
        const auto* later = static_cast<const SetStepCommand*>(other);
        if (later->typingRun_ != typingRun_)
            return false;
        step_.Absorb(later->step_);
        // Typing that ends where it began leaves no step behind.
        setObsolete(step_.Empty());
        return true;
    }

private:
    SetHistory& history_;
    vyr::SetStep step_;
    int typingRun_;
    bool pushed_ = true;
};

SetHistory::SetHistory(vyr::EditSet& set, QObject* parent) : QObject(parent), set_(set)
{
    stack_.setUndoLimit(vyr::HistoryLimit);
    base_ = vyr::TakeSnapshot(set_);
    connect(&stack_, &QUndoStack::indexChanged, this, &SetHistory::OnIndexChanged);
}

SetHistory::~SetHistory()
{
    // The stack clears itself on the way out; that is no undo.
    disconnect(&stack_, nullptr, this, nullptr);
}

void SetHistory::Restart()
{
    recording_ = true;
    stack_.clear();
    recording_ = false;
    EndTyping();
    base_ = vyr::TakeSnapshot(set_);
}

void SetHistory::Record(const QString& name, const std::function<void()>& command)
{
    Push(name, command, false);
}

void SetHistory::RecordReplacing(const QString& name, const std::function<void()>& command)
{
    Push(name, command, true);
}

void SetHistory::Push(const QString& name, const std::function<void()>& command, bool replacing)
{
    if (recording_) {
        // A command inside another belongs to the outer one's step.
        command();
        return;
    }
    EndTyping();
    const vyr::SnapshotRef before = vyr::TakeSnapshot(set_, base_);
    const std::string fileBefore = set_.CurrentFileName;
    pendingName_ = name;
    recording_ = true;
    const auto finish = [&] {
        if (auto step = vyr::StepTo(before, fileBefore, set_, replacing)) {
            base_ = step->after;
            stack_.push(new SetStepCommand(*this, pendingName_, std::move(*step), -1));
        } else {
            base_ = before;
        }
        recording_ = false;
    };
    RunThenFinish(command, finish);
}

void SetHistory::RunOutside(const std::function<void()>& command)
{
    EndTyping();
    RunThenFinish(command, [this] { base_ = vyr::TakeSnapshot(set_, base_); });
}

void SetHistory::DescriptionTyped()
{
    if (recording_)
        return;  // the command that filled the memo records it
    auto step = vyr::StepTo(base_, set_.CurrentFileName, set_, false);
    if (!step)
        return;
    base_ = step->after;
    recording_ = true;
    stack_.push(new SetStepCommand(*this, StepName(step_name::Description), std::move(*step), typingRun_));
    recording_ = false;
}

void SetHistory::EndTyping()
{
    ++typingRun_;
}

void SetHistory::WatchMemo(QPlainTextEdit* memo)
{
    memo_ = memo;
    memo->installEventFilter(this);
}

bool SetHistory::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == memo_) {
        if (event->type() == QEvent::FocusOut) {
            EndTyping();
        } else if (event->type() == QEvent::FocusIn) {
            base_ = vyr::TakeSnapshot(set_, base_);
        } else if (event->type() == QEvent::ShortcutOverride) {
            // The memo would take Undo and Redo for its own text; they are the
            // set's, so the window's actions get them.
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo) ||
                (key->modifiers() == Qt::ControlModifier && key->key() == Qt::Key_Y))
                return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void SetHistory::MarkSaved()
{
    EndTyping();
    stack_.setClean();
}

void SetHistory::OnIndexChanged()
{
    if (recording_)
        return;
    // Undo or redo: the step's own undo()/redo() has put the set back.
    EndTyping();
    set_.Saved = vyr::SavedAt(stack_.index(), stack_.cleanIndex());
    emit SetRestored();
}
