// SPDX-License-Identifier: GPL-3.0-or-later
// What the undo history costs: the heap it holds with 100 steps (and with
// more, which the cap forgets), a long run of typing merged into one step,
// and the time one recorded step takes.

#include <malloc.h>

#include <chrono>
#include <cstdio>

#include "model/layout/defaults.h"
#include "shell/set_history.h"

namespace {

std::size_t HeapInUse()
{
    return mallinfo2().uordblks;
}

// The heap a history holds after `steps` steps, each changing one field.
std::size_t HistoryHeap(int steps)
{
    vyr::EditSet set;
    vyr::SetDefaults(set);
    const std::size_t before = HeapInUse();
    std::size_t held = 0;
    {
        SetHistory history(set);
        for (int i = 0; i < steps; ++i)
            history.Record(QStringLiteral("Race laps"), [&] { set.RaceLaps[1 + i % 16] ^= 1; });
        held = HeapInUse() - before;
    }
    return held;
}

std::size_t TypingHeap(int keystrokes)
{
    vyr::EditSet set;
    vyr::SetDefaults(set);
    const std::size_t before = HeapInUse();
    std::size_t held = 0;
    {
        SetHistory history(set);
        std::string text;
        for (int i = 0; i < keystrokes; ++i) {
            text.push_back(static_cast<char>('a' + i % 26));
            vyr::StoreText(set.Description, text.substr(text.size() > 200 ? text.size() - 200 : 0));
            history.DescriptionTyped();
        }
        held = HeapInUse() - before;
    }
    return held;
}

}  // namespace

int main()
{
    std::printf("sizeof(EditSet) = %zu bytes; one snapshot holds one EditSet\n", sizeof(vyr::EditSet));
    for (int steps : {1, 10, 100, 150, 1000}) {
        const std::size_t heap = HistoryHeap(steps);
        const double kib = static_cast<double>(heap) / 1024.0;
        std::printf("%5d steps: %8.1f KiB held (%6.1f KiB a kept step)\n", steps, kib,
                    kib / std::min(steps, vyr::HistoryLimit));
    }
    std::printf("1000 keystrokes in the description, merged into one step: %.1f KiB held\n",
                static_cast<double>(TypingHeap(1000)) / 1024.0);

    vyr::EditSet set;
    vyr::SetDefaults(set);
    SetHistory history(set);
    constexpr int Rounds = 20000;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < Rounds; ++i)
        history.Record(QStringLiteral("Race laps"), [&] { set.RaceLaps[1 + i % 16] ^= 1; });
    const std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - start;
    std::printf("one recorded step (two snapshots, a compare, a push): %.1f us\n", spent.count() / Rounds);
    return 0;
}
