// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the file layer's two system parts (file_io_posix.cpp on Linux,
// file_io_win.cpp on Windows) share: the test seams' storage and the names
// of the temporary files a save writes beside its target. For those two
// files only; everything else uses file_io.h.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/files/file_io.h"

namespace vyr::file_io_shared {

// The seams SetFaultInjector and SetWriteLimiter set; empty when unset.
FaultInjector& Injector();
WriteLimiter& Limiter();

// What a temporary file's name adds to its target's: ".tmp", the process id,
// '-', a number drawn once for the run of the program, '-', and a number new
// at each call. The drawn number tells this run's own files from those a
// killed run left that had the same process id: ids are soon given again
// (under Wine the next run nearly always gets the same one).
inline constexpr char TempMark[] = ".tmp";
std::string TempNameBeside(const std::string& path, std::uint64_t processId);

// Who made a temporary file, by its name: PREFIX<process>-<run>-<n>, or
// PREFIX<process>-<n> as earlier versions named them (no run).
struct TempOwnerId {
    std::uint64_t process = 0;  // 0: not a temporary file of this prefix
    std::uint64_t run = 0;
    bool hasRun = false;
};
TempOwnerId TempOwner(const std::string& name, const std::string& prefix);

// Whether a temporary file of `owner` is left over from a save that will not
// end: one with this process's id made by another run (or an earlier
// version), or one whose process `gone` says is gone. This run's own files,
// and those of a process still running, are not.
bool IsLeftover(const TempOwnerId& owner, std::uint64_t ownProcess, bool (*gone)(std::uint64_t process));

// Reads a file or a stream to its end, at most `limit` bytes, in blocks:
// `readAll` fills the block it is given as far as the source goes and
// returns how many bytes it put there (fewer only at the end), or throws the
// system's error. One byte past the limit tells a file that grew, or a
// stream, that is too long: FileTooLargeError naming `path`.
using BlockReader = std::function<std::size_t(std::uint8_t* into, std::size_t want)>;
std::vector<std::uint8_t> ReadToLimit(const std::string& path, std::size_t limit, const BlockReader& readAll);

}  // namespace vyr::file_io_shared
