// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the file layer's two system parts (file_io.cpp on Linux,
// file_io_win.cpp on Windows) share: the test seams' storage and the names
// of the temporary files a save writes beside its target. For those two
// files only; everything else uses file_io.h.

#include <cstdint>
#include <string>

#include "model/file_io.h"

namespace vyr::file_io_shared {

// The seams SetFaultInjector and SetWriteLimiter set; empty when unset.
FaultInjector& Injector();
WriteLimiter& Limiter();

// What a temporary file's name adds to its target's: ".tmp", the process id,
// '-', and a number new at each call.
inline constexpr char TempMark[] = ".tmp";
std::string TempNameBeside(const std::string& path, std::uint64_t processId);

// The process id in a name of the form PREFIX<digits>-<digits>, or 0.
std::uint64_t TempOwner(const std::string& name, const std::string& prefix);

}  // namespace vyr::file_io_shared
