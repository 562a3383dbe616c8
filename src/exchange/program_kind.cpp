// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/program_kind.h"

#include <algorithm>

#include "model/text/errors.h"
#include "model/files/file_io.h"

namespace vyr {

namespace {

constexpr std::size_t DosHeaderSize = 0x40;
constexpr std::size_t MaxNewHeaderOffset = 0x10000;

}  // namespace

ProgramKind ProgramKindOfHeader(std::span<const std::uint8_t> head, std::uint64_t size)
{
    // "MZ"; at 0x3C the offset of the new header: "PE\0\0" (and 24 bytes
    // after it the optional header's magic), "NE" for 16-bit Windows, "LE" or
    // "LX" for the DOS extenders. A DOS program holds anything at 0x3C.
    if (head.size() < 2 || head[0] != 'M' || head[1] != 'Z')
        return ProgramKind::Other;
    if (head.size() < DosHeaderSize || size < DosHeaderSize)
        return ProgramKind::Dos;
    const std::size_t newOffset =
        head[0x3C] | (head[0x3D] << 8U) | (head[0x3E] << 16U) | (static_cast<std::size_t>(head[0x3F]) << 24U);
    if (newOffset < DosHeaderSize || newOffset > MaxNewHeaderOffset || head.size() < newOffset + 2)
        return ProgramKind::Dos;
    const std::uint8_t first = head[newOffset];
    const std::uint8_t second = head[newOffset + 1];
    if (first == 'N' && second == 'E')
        return ProgramKind::Windows;
    if (first != 'P' || second != 'E')
        return ProgramKind::Dos;
    if (head.size() < newOffset + 4 || head[newOffset + 2] != 0 || head[newOffset + 3] != 0)
        return ProgramKind::Windows;
    if (head.size() < newOffset + 26)
        return ProgramKind::Windows;
    const unsigned magic = head[newOffset + 24] | (head[newOffset + 25] << 8U);
    if (magic == 0x10B)
        return ProgramKind::Windows32;
    if (magic == 0x20B)
        return ProgramKind::Windows64;
    return ProgramKind::Windows;
}

ProgramKind ProgramKindOf(const std::string& path)
{
    try {
        const std::uint64_t size = RegularFileSize(path);
        const std::size_t wanted = static_cast<std::size_t>(std::min<std::uint64_t>(size, DosHeaderSize));
        std::vector<std::uint8_t> head = ReadFileStart(path, wanted);
        if (head.size() == DosHeaderSize && head[0] == 'M' && head[1] == 'Z') {
            const std::size_t newOffset =
                head[0x3C] | (head[0x3D] << 8U) | (head[0x3E] << 16U) | (static_cast<std::size_t>(head[0x3F]) << 24U);
            if (newOffset >= DosHeaderSize && newOffset <= MaxNewHeaderOffset) {
                // The new header, as far as the file has it; never more.
                const std::uint64_t upTo = std::min<std::uint64_t>(size, newOffset + 26);
                head = ReadFileStart(path, static_cast<std::size_t>(upTo));
            }
        }
        return ProgramKindOfHeader(head, size);
    } catch (const IoError&) {
        return ProgramKind::Other;
    }
}

}  // namespace vyr
