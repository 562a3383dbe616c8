// SPDX-License-Identifier: GPL-3.0-or-later
// A process that saves sets in a loop is killed at random moments; after
// every kill the set file is a complete, sound old or new set, never a mix.

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "model/layout/defaults.h"
#include "model/layout/editor_file.h"
#include "support/core/test_util.h"

using namespace vyr;

namespace {

// Builds two sets that differ in the speed limit and throughout the description, so a file mixed
// from both would match neither. The test first saves each once to learn its exact bytes, then
// lets a forked child alternate between them until it is killed. The parent compares the file only
// after reaping the child, and every round goes on in the directory the last kill left behind.
EditSet Variant(int n)
{
    EditSet set;
    SetDefaults(set);
    set.SpeedLimit = static_cast<std::uint16_t>(1000 + n);
    for (auto& b : set.Description)
        b = static_cast<std::uint8_t>('a' + n);
    set.Description[255] = 0;
    return set;
}

[[noreturn]] void SaveForever(const std::string& file)
{
    EditSet sets[2] = {Variant(0), Variant(1)};
    for (unsigned i = 0;; ++i)
        SaveEditorFile(sets[i % 2], file);
}

}  // namespace

TEST(CrashSafety, KilledSavesLeaveAnOldOrNewSet)
{
    TempDir dir;
    const std::string file = dir.File("set.vye");
    EditSet first = Variant(0);
    SaveEditorFile(first, file);
    const auto a = ReadAllBytes(file);
    EditSet second = Variant(1);
    SaveEditorFile(second, file);
    const auto b = ReadAllBytes(file);

    // The fixed seed repeats the same delays in each run, but where in a save the kill lands still
    // depends on scheduling.
    std::mt19937 random(12345);
    std::uniform_int_distribution<int> delayUs(200, 20000);
    constexpr int Rounds = 60;
    for (int round = 0; round < Rounds; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // SaveForever does not return, so the child cannot run on into the parent's checks.
        if (child == 0)
            SaveForever(file);
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        // A child that had exited by itself would not have been interrupted, and the round would
        // show nothing.
        ASSERT_TRUE(WIFSIGNALED(status));

        const auto now = ReadAllBytes(file);
        ASSERT_TRUE(now == a || now == b) << "round " << round << ": a mixed or partial file";
        EditSet loaded;
        ASSERT_EQ(LoadEditorFile(loaded, file), LoadOutcome::Loaded);
    }
}
