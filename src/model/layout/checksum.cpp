// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/layout/checksum.h"

#include <algorithm>

#include "model/text/messages.h"

namespace vyr {

Checksum BlockChecksum(const std::uint8_t* block, std::size_t count)
{
    // 32-bit accumulators reduced once at the end give the same words as
    // 16-bit wrap-around on every step, but the rotation needs a real 16-bit value.
    std::uint32_t byteSum = 0;
    std::uint16_t rotateAdd = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint8_t b = block[i];
        byteSum += b;
        rotateAdd = static_cast<std::uint16_t>(((rotateAdd << 3) | (rotateAdd >> 13)) + b);
    }
    return {static_cast<std::uint16_t>(byteSum), rotateAdd};
}

bool ChecksumHolds(const std::uint8_t* block, std::size_t count)
{
    const auto expected = BlockChecksum(block, count).Bytes();
    return std::equal(expected.begin(), expected.end(), block + count);
}

void StoreChecksum(std::uint8_t* block, std::size_t count)
{
    const auto bytes = BlockChecksum(block, count).Bytes();
    std::copy(bytes.begin(), bytes.end(), block + count);
}

bool AllZero(const std::uint8_t* block, std::size_t count)
{
    return std::all_of(block, block + count, [](std::uint8_t b) { return b == 0; });
}

ZeroFileError::ZeroFileError(const std::string& name) : VyrError(msg::ZeroFile(name)) {}

void RefuseAllZero(std::span<const std::uint8_t> bytes, const std::string& name)
{
    if (AllZero(bytes.data(), bytes.size()))
        throw ZeroFileError(name);
}

}  // namespace vyr
