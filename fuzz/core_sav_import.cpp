// SPDX-License-Identifier: GPL-3.0-or-later
// The saved-state import on any file: a short file is an I/O error and a bad
// checksum a refusal, both with the set unchanged; a sound file becomes the image.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "exchange/sav_exchange.h"
#include "model/layout/defaults.h"
#include "model/text/errors.h"
#include "model/layout/state_image.h"
#include "scratch.h"

using namespace vyr;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::string folder = ScratchFolder("sav");
    static const EditSet reference = [] {
        EditSet set;
        SetDefaults(set);
        set.GamePath().Assign(folder);
        return set;
    }();

    FILE* f = std::fopen((folder + StateFileName).c_str(), "wb");
    if (!f)
        std::abort();
    if (size)
        std::fwrite(data, 1, size, f);
    std::fclose(f);

    EditSet set = reference;
    try {
        switch (ImportStateFile(set)) {
        case SavImportOutcome::Imported:
            if (size < StateImageSize || std::memcmp(set.StateImage.data(), data, StateImageSize) != 0 || set.Saved ||
                set.CarPerfA != reference.CarPerfA)
                std::abort();
            // Whatever the image holds, packing it again must stay within the image.
            PackStateImage(set);
            break;
        case SavImportOutcome::BadChecksum:
            if (set.StateImage != reference.StateImage || set.TeamName != reference.TeamName || set.Saved)
                std::abort();
            break;
        case SavImportOutcome::Missing: std::abort();
        }
    } catch (const IoError&) {
        if (size >= StateImageSize || set.StateImage != reference.StateImage || !set.Saved)
            std::abort();
    }
    return 0;
}
