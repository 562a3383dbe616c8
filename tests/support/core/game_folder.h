// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A temporary game folder with synthetic game files, and sets whose values
// show a misplaced or byte-swapped copy.

#include <cstdint>
#include <string>
#include <vector>

#include "model/layout/checksum.h"
#include "model/layout/defaults.h"
#include "model/layout/edit_set.h"
#include "support/core/same_fields.h"
#include "support/core/test_util.h"

// A set pointed at a fresh temporary game folder.
struct GameFolder {
    TempDir dir;
    vyr::EditSet set;

    GameFolder()
    {
        vyr::SetDefaults(set);
        set.GamePath().Assign(dir.File(""));
    }
    std::string File(const std::string& name) const { return dir.File(name); }
};

// A saved-state file that is not the factory one: every byte differs from
// its neighbours, and the checksum holds.
inline std::vector<std::uint8_t> SyntheticStateFile()
{
    std::vector<std::uint8_t> bytes(vyr::StateImageSize);
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<std::uint8_t>((i * 13 + i / 256 + 5) & 0xFF);
    vyr::StoreChecksum(bytes.data(), vyr::StateChecksumOffset);
    return bytes;
}

// An executable of the known build: a pattern that no place of the patch
// table holds by chance, with the switch sites as the game ships them.
inline std::vector<std::uint8_t> SyntheticExecutable(std::size_t size = 1954115 + 333)
{
    std::vector<std::uint8_t> bytes(size);
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<std::uint8_t>((i * 31 + i / 251 + 17) & 0xFF);
    const auto put = [&](std::size_t offset, std::initializer_list<std::uint8_t> b) {
        if (offset + b.size() <= size)
            std::copy(b.begin(), b.end(), bytes.begin() + static_cast<std::ptrdiff_t>(offset));
    };
    put(596955, {0x66, 0x2B, 0x46, 0x16});
    put(1029530, {0x72, 0x38});
    put(1078954, {0x72, 0x5C});
    return bytes;
}

// Every executable-side value distinct, words with distinct high and low bytes.
inline void SetOddExeValues(vyr::EditSet& set)
{
    set.SpeedLimit = 0x4321;
    set.NoSpeedLimit = 1;
    set.DamageValues[1] = 0x1122;
    set.DamageValues[2] = 0x3344;
    set.DamageValues[3] = 0x5566;
    set.SaveRecords = 1;
    for (int t = 1; t <= 16; ++t)
        set.RaceLaps[t] = static_cast<std::uint8_t>(100 + t);
    for (int p = 1; p <= 20; ++p)
        set.PitOrder[p] = static_cast<std::uint8_t>(21 - p);
    for (int level = 1; level <= 5; ++level)
        for (int aid = 0; aid <= 6; ++aid)
            set.DrivingAids[level][aid] = (level + aid) % 2;
    for (int table = 1; table <= 3; ++table)
        for (int team = 1; team <= 20; ++team)
            set.TeamPerf[table][team] = static_cast<std::uint16_t>(table * 0x1000 + team * 0x101);
    for (int i = 1; i <= 80; ++i) {
        set.CarPerfA[i] = static_cast<std::uint16_t>(0xA000 + i * 0x102);
        set.CarPerfB[i] = static_cast<std::uint16_t>(0x0B00 + i * 0x203);
    }
}
