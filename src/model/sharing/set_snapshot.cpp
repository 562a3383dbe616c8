// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/sharing/set_snapshot.h"

namespace vyr {

namespace {

// The bookkeeping travels with the live set, never with a snapshot.
void CopyBookkeeping(const EditSet& from, EditSet& to)
{
    to.CurrentFileName = from.CurrentFileName;
    to.Saved = from.Saved;
    to.StartDir = from.StartDir;
    to.PickedColour = from.PickedColour;
}

}  // namespace

SetSnapshot::SetSnapshot(const EditSet& set) : content_(set)
{
    // Default bookkeeping replaces the copied values, so a different file name or Saved flag
    // cannot make two snapshots unequal.
    CopyBookkeeping(EditSet{}, content_);
}

void SetSnapshot::ApplyTo(EditSet& set) const
{
    EditSet restored = content_;
    // Has to come before the assignment below, while `set` still holds the live bookkeeping.
    CopyBookkeeping(set, restored);
    set = std::move(restored);
}

SnapshotRef TakeSnapshot(const EditSet& set, const SnapshotRef& previous)
{
    auto fresh = std::make_shared<const SetSnapshot>(set);
    // Compares contents, not pointers; on a match the fresh copy is dropped and both steps share
    // one snapshot.
    if (previous && *previous == *fresh)
        return previous;
    return fresh;
}

void SetStep::Undo(EditSet& set) const
{
    before->ApplyTo(set);
    // ApplyTo keeps the live file name, so it is put back separately.
    if (carriesFileName)
        set.CurrentFileName = fileBefore;
}

void SetStep::Redo(EditSet& set) const
{
    after->ApplyTo(set);
    if (carriesFileName)
        set.CurrentFileName = fileAfter;
}

bool SetStep::Empty() const
{
    // Dereferences both snapshots, so neither may be null. Opening an identical set under another
    // name still counts as a step.
    return *before == *after && (!carriesFileName || fileBefore == fileAfter);
}

void SetStep::Absorb(const SetStep& later)
{
    // `before` stays: A to B absorbing B to C becomes A to C, and one Undo returns to A.
    after = later.after;
    fileAfter = later.fileAfter;
}

std::optional<SetStep> StepTo(const SnapshotRef& before, const std::string& fileBefore, const EditSet& now,
                              bool carriesFileName)
{
    SetStep step;
    step.before = before;
    step.after = TakeSnapshot(now, before);
    step.carriesFileName = carriesFileName;
    step.fileBefore = fileBefore;
    step.fileAfter = now.CurrentFileName;
    if (step.Empty())
        return std::nullopt;
    return step;
}

}  // namespace vyr
