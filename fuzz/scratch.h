// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A private game folder per fuzzer process, in memory where the system has it.

#include <unistd.h>

#include <filesystem>
#include <string>

inline std::string ScratchFolder(const char* name)
{
    const std::string base = ::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
    const std::string folder = base + "/vyr-fuzz-" + name + "-" + std::to_string(::getpid()) + "/";
    std::filesystem::create_directories(folder);
    return folder;
}
