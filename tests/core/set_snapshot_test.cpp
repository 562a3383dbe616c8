// SPDX-License-Identifier: GPL-3.0-or-later
// What a step of the undo history keeps: the set without its bookkeeping,
// shared between neighbouring steps, the file name only for New and Open.

#include <gtest/gtest.h>

#include "model/layout/defaults.h"
#include "model/sharing/set_snapshot.h"

using namespace vyr;

namespace {

EditSet Sample()
{
    EditSet set;
    SetDefaults(set);
    set.CurrentFileName = "/sets/a.vye";
    set.StartDir = "/home/player";
    set.PickedColour = 77;
    return set;
}

}  // namespace

TEST(SetSnapshot, PutsBackEveryByteButLeavesTheBookkeeping)
{
    EditSet set = Sample();
    // Bytes no editor shows and a field the set file shares with another.
    set.StateImage[5000] = 0xAB;
    set.TeamPerf[3][20] = 0x1234;
    set.Description[200] = 0x7F;
    const EditSet before = set;
    const SetSnapshot snapshot(set);

    set.StateImage[5000] = 0;
    set.TeamPerf[3][20] = 0;
    set.Description[200] = 0;
    set.RaceLaps[2] = 3;
    set.CurrentFileName = "/sets/b.vye";
    set.Saved = false;
    set.PickedColour = 5;
    snapshot.ApplyTo(set);

    EditSet expected = before;
    expected.CurrentFileName = "/sets/b.vye";
    expected.Saved = false;
    expected.PickedColour = 5;
    EXPECT_TRUE(set == expected);
}

TEST(SetSnapshot, AnUnchangedSetReusesTheSnapshotBeforeIt)
{
    EditSet set = Sample();
    const SnapshotRef first = TakeSnapshot(set);
    set.Saved = !set.Saved;  // bookkeeping is no change
    set.CurrentFileName = "/elsewhere.vye";
    EXPECT_EQ(TakeSnapshot(set, first), first);
    set.SpeedLimit ^= 1;
    EXPECT_NE(TakeSnapshot(set, first), first);
}

TEST(SetSnapshot, AStepExistsOnlyWhenTheCommandChangedSomething)
{
    EditSet set = Sample();
    const SnapshotRef before = TakeSnapshot(set);
    const std::string file = set.CurrentFileName;
    EXPECT_FALSE(StepTo(before, file, set, false));

    // Another file of the same content: a step for Open, none for an editor.
    set.CurrentFileName = "/sets/b.vye";
    EXPECT_FALSE(StepTo(before, file, set, false));
    auto open = StepTo(before, file, set, true);
    ASSERT_TRUE(open);
    EXPECT_EQ(open->after, before);  // the snapshot is shared

    set.RaceLaps[5] = 99;
    auto laps = StepTo(before, file, set, false);
    ASSERT_TRUE(laps);
    laps->Undo(set);
    EXPECT_EQ(set.RaceLaps[5], DefaultRaceLaps[4]);
    EXPECT_EQ(set.CurrentFileName, "/sets/b.vye");  // an editor's step leaves the name
    laps->Redo(set);
    EXPECT_EQ(set.RaceLaps[5], 99);

    open = StepTo(before, file, set, true);
    open->Undo(set);
    EXPECT_EQ(set.CurrentFileName, file);
    open->Redo(set);
    EXPECT_EQ(set.CurrentFileName, "/sets/b.vye");
}

TEST(SetSnapshot, TypingThatEndsWhereItBeganIsNoStep)
{
    EditSet set = Sample();
    const SnapshotRef start = TakeSnapshot(set);
    set.Description[0] = 'X';
    auto typed = StepTo(start, set.CurrentFileName, set, false);
    ASSERT_TRUE(typed);
    set.Description = Sample().Description;
    auto erased = StepTo(typed->after, set.CurrentFileName, set, false);
    ASSERT_TRUE(erased);
    typed->Absorb(*erased);
    EXPECT_TRUE(typed->Empty());
}
