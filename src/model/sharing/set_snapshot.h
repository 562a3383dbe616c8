// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the undo history keeps of the set. A step holds the set as it was
// before a command and as the command left it; moving through the history
// puts one of those back whole.
//
// A snapshot is a copy of the EditSet itself, not the bytes of a set file:
// the file packs the unpacked fields into the image and lays some fields
// over each other (TeamPerf[3][20] shares a byte with CarPerfA[1]), so
// decoding it would not give back exactly what the player had in memory.
// A copy is about 20 KB, costs no packing, and leaves the live set alone.

#include <memory>
#include <optional>
#include <string>

#include "model/layout/edit_set.h"

namespace vyr {

// The history keeps the last 100 steps; older ones are forgotten.
inline constexpr int HistoryLimit = 100;

// The persistent part of a set: everything but the bookkeeping (the file
// name, Saved, the start folder, the picked colour).
class SetSnapshot {
public:
    explicit SetSnapshot(const EditSet& set);

    // Puts the persistent part into `set`; its bookkeeping stays as it is.
    void ApplyTo(EditSet& set) const;
    bool operator==(const SetSnapshot& other) const { return content_ == other.content_; }

private:
    EditSet content_;
};

// Steps share snapshots: the state after one step is the state before the next.
using SnapshotRef = std::shared_ptr<const SetSnapshot>;

// The set as it stands, or `previous` itself when the set still matches it.
SnapshotRef TakeSnapshot(const EditSet& set, const SnapshotRef& previous = nullptr);

// One change of the set, undone and redone as a whole.
struct SetStep {
    SnapshotRef before;
    SnapshotRef after;
    // New and Open replace the set with another file's: their step also
    // takes the file name back, so that a later Save never writes the old
    // set over the file just opened. Every other step leaves the name alone.
    bool carriesFileName = false;
    std::string fileBefore;
    std::string fileAfter;

    void Undo(EditSet& set) const;
    void Redo(EditSet& set) const;
    // A step that ends where it began (typing undone by hand) is no step.
    bool Empty() const;
    // Typing that goes on: this step now ends where `later` ends.
    void Absorb(const SetStep& later);
};

// The step of a command that took the set from `before` (when its file name
// was `fileBefore`) to `now`; none when the command changed nothing.
std::optional<SetStep> StepTo(const SnapshotRef& before, const std::string& fileBefore, const EditSet& now,
                              bool carriesFileName);

// Moving through the history: the set counts as saved exactly when the
// history stands where the set was last saved or opened (`cleanIndex`, -1
// when that state has been forgotten or replaced).
inline bool SavedAt(int index, int cleanIndex)
{
    return cleanIndex >= 0 && index == cleanIndex;
}

}  // namespace vyr
