// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Temporary folders and whole-file helpers for every suite.

#include <cerrno>
#include <cstdint>
#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <process.h>
#include <share.h>
#else
#include <sys/stat.h>
#include <unistd.h>
#endif
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

// Windows' C runtime knows no quota errno; there a full disk stands in for it
// in the tables of faults.
#ifndef EDQUOT
#define EDQUOT ENOSPC
#endif

// Permission bits are a Linux matter: on Windows the read-only attribute
// stands in for them, and tests/core/windows_files_test.cpp checks it.
#ifdef _WIN32
inline constexpr bool HasPermissionBits = false;
#else
inline constexpr bool HasPermissionBits = true;
#endif

// This process's id, as the file layer names its temporary files by it.
#ifdef _WIN32
inline std::uint64_t OwnProcessId()
{
    return ::_getpid();
}
#else
inline std::uint64_t OwnProcessId()
{
    return static_cast<std::uint64_t>(::getpid());
}
#endif

// Named pipes in the file system are a Linux matter; where a test shows a
// pipe refused there, Windows refuses a reserved device name (NUL.bmp).
#ifdef _WIN32
inline constexpr bool HasNamedPipes = false;
inline bool MakeNamedPipe(const std::string&)
{
    return false;
}
#else
inline constexpr bool HasNamedPipes = true;
inline bool MakeNamedPipe(const std::string& path)
{
    return ::mkfifo(path.c_str(), 0600) == 0;
}
#endif

// File names are bytes on Linux; on Windows they are UTF-16, and a name's
// bytes reach the system as the file layer reads them (text_codec.h).
#ifdef _WIN32
inline constexpr bool NamesAreBytes = false;
#else
inline constexpr bool NamesAreBytes = true;
#endif

// A file another program holds open and shares with no one: on Windows
// opening it is denied, as a file without read permission is on Linux, where
// nothing is held (Held() is false).
#ifdef _WIN32
class HeldFile {
public:
    explicit HeldFile(const std::string& path) : fd_(::_sopen(path.c_str(), _O_RDONLY | _O_BINARY, _SH_DENYRW)) {}
    ~HeldFile()
    {
        if (fd_ >= 0)
            ::_close(fd_);
    }
    HeldFile(const HeldFile&) = delete;
    HeldFile& operator=(const HeldFile&) = delete;
    bool Held() const { return fd_ >= 0; }

private:
    int fd_;
};
#else
class HeldFile {
public:
    explicit HeldFile(const std::string&) {}
    bool Held() const { return false; }
};
#endif

class TempDir {
public:
    TempDir()
    {
        // A new folder of a random name, made by this test alone (mkdtemp's
        // promise, on Windows too).
        static std::mt19937_64 random{std::random_device{}()};
        const auto base = std::filesystem::temp_directory_path();
        for (;;) {
            const auto candidate = base / ("vyr-test-" + std::to_string(random() % 1000000000000ULL));
            if (std::filesystem::create_directory(candidate)) {
                path_ = candidate.string();
                break;
            }
        }
    }
    ~TempDir()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    std::string Path() const { return path_; }
    // Named with the system's own separator, as the program names its files.
    std::string File(const std::string& name) const { return path_ + Separator + name; }
    // Every entry of the folder, for spotting leftover temporary files.
    std::vector<std::string> Entries() const
    {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(path_))
            names.push_back(e.path().filename().string());
        return names;
    }

private:
#ifdef _WIN32
    static constexpr char Separator = '\\';
#else
    static constexpr char Separator = '/';
#endif
    std::string path_;
};

inline std::vector<std::uint8_t> ReadAllBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteAllBytes(const std::string& path, const std::vector<std::uint8_t>& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline void WriteText(const std::string& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

inline std::string ReadText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
