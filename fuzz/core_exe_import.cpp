// SPDX-License-Identifier: GPL-3.0-or-later
// The executable import on a fixed file whose patch places hold the fuzz
// bytes: import, export and import again must give the same values, and the
// export must write the switches as one of their two patterns.

#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "exchange/exe_exchange.h"
#include "model/layout/defaults.h"
#include "scratch.h"
#include "support/core/same_fields.h"

using namespace vyr;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::string folder = ScratchFolder("exe");
    static const std::string path = folder + ExecutableName;
    static const int made = [] {
        std::vector<std::uint8_t> bytes(ExeMinimumSize);
        for (std::size_t i = 0; i < bytes.size(); ++i)
            bytes[i] = static_cast<std::uint8_t>(i * 37);
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
            std::abort();
        ::close(fd);
        return 0;
    }();
    (void)made;

    // Lay the fuzz bytes over the places, row by row; missing bytes are zero.
    const int fd = ::open(path.c_str(), O_WRONLY);
    std::size_t used = 0;
    std::uint8_t place[160];
    for (const auto& row : ExePatchTable)
        for (std::uint32_t k = 0; k < row.places; ++k) {
            for (std::uint32_t b = 0; b < row.size; ++b, ++used)
                place[b] = used < size ? data[used] : 0;
            if (::pwrite(fd, place, row.size, row.offset + k * row.stride) != static_cast<ssize_t>(row.size))
                std::abort();
        }
    ::close(fd);

    EditSet set;
    SetDefaults(set);
    set.GamePath().Assign(folder);
    if (ImportExecutable(set).outcome != ExeOutcome::Done || set.Saved)
        std::abort();
    for (int level = 1; level <= 5; ++level)
        for (int aid = 0; aid <= 6; ++aid)
            if (set.DrivingAids[level][aid] > 1)
                std::abort();
    if (ExportExecutable(set).outcome != ExeOutcome::Done)
        std::abort();
    EditSet again = set;
    if (ImportExecutable(again).outcome != ExeOutcome::Done || !SameExeSettings(set, again))
        std::abort();
    return 0;
}
