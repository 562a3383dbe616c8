// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two-word checksum shared by the game's saved-state file and the editor file.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "model/text/errors.h"

namespace vyr {

struct Checksum {
    std::uint16_t ByteSum = 0;
    std::uint16_t RotateAdd = 0;

    // As the files keep it: byte-sum low, high, rotate-and-add low, high.
    std::array<std::uint8_t, 4> Bytes() const
    {
        return {static_cast<std::uint8_t>(ByteSum & 0xFF), static_cast<std::uint8_t>(ByteSum >> 8),
                static_cast<std::uint8_t>(RotateAdd & 0xFF), static_cast<std::uint8_t>(RotateAdd >> 8)};
    }
    bool operator==(const Checksum&) const = default;
};

Checksum BlockChecksum(const std::uint8_t* block, std::size_t count);

// True when the four bytes after the first `count` bytes hold their checksum.
bool ChecksumHolds(const std::uint8_t* block, std::size_t count);

// Writes the checksum of the first `count` bytes into the four bytes after them.
void StoreChecksum(std::uint8_t* block, std::size_t count);

// Zeros sum to zero, so a block of nothing but zeros carries a checksum that
// holds; such a file is what a crash leaves on some file systems.
bool AllZero(const std::uint8_t* block, std::size_t count);

// A file that would hold nothing but zeros is never written, neither a set
// file nor the game's saved state: its checksum holds, yet it cannot be told
// from what a crash leaves, so every reader refuses it. A set whose every
// field is zero (loaded from a file whose only other bytes were reserved
// ones, or from a dump) ends here when saved.
class ZeroFileError : public VyrError {
public:
    explicit ZeroFileError(const std::string& name);
};
// Throws ZeroFileError, naming the file, when every byte is zero.
void RefuseAllZero(std::span<const std::uint8_t> bytes, const std::string& name);

}  // namespace vyr
