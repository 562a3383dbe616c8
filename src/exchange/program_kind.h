// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What kind of program a file holds, from its header: the converter runner
// asks it to tell a Windows converter from a script, Play to choose between
// Wine and DOSBox for the game.

#include <cstdint>
#include <span>
#include <string>

namespace vyr {

enum class ProgramKind {
    Other,      // no "MZ" at the start: a script, an ELF file, anything else
    Dos,        // "MZ" without a Windows header (a plain DOS program, or a DOS-extended "LE"/"LX" one)
    Windows,    // a Windows header ("PE" or the 16-bit "NE") whose width is not known
    Windows32,  // "PE", optional header magic 0x10B
    Windows64,  // "PE", optional header magic 0x20B
};

// The bytes at the start of a file that the rule looks at: the DOS header,
// and the new header wherever its offset at 0x3C places it within 64 KB.
inline constexpr std::size_t ProgramHeaderLimit = 0x10000 + 26;

// The rule over the file's first bytes (`head`, at most ProgramHeaderLimit
// of them) and its whole length.
ProgramKind ProgramKindOfHeader(std::span<const std::uint8_t> head, std::uint64_t size);

// The same for a file, through the file layer: nothing beyond its size and
// the header is read. A file that cannot be read (missing, no regular file)
// is Other: starting it says more.
ProgramKind ProgramKindOf(const std::string& path);

// Any kind with an "MZ" header.
inline bool HasMzHeader(ProgramKind kind)
{
    return kind != ProgramKind::Other;
}
inline bool IsWindowsProgram(ProgramKind kind)
{
    return kind == ProgramKind::Windows || kind == ProgramKind::Windows32 || kind == ProgramKind::Windows64;
}

}  // namespace vyr
