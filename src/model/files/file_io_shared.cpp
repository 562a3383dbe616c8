// SPDX-License-Identifier: GPL-3.0-or-later
// The file layer's parts that are the same on Linux and Windows.
#include "model/files/file_io_shared.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <random>
#include <vector>

#include "model/text/messages.h"

namespace vyr {

namespace file_io_shared {

// Keeps the test seams and the rules for temporary file names that the system parts call into. A
// save takes its name from TempNameBeside; a later one parses folder entries with TempOwner and
// passes the result to IsLeftover, so the name format and the parser must change together.
// ReadToLimit runs the reading loop over a block reader the caller supplies, and FileError picks
// the words for a failed call.
FaultInjector& Injector()
{
    static FaultInjector injector;
    return injector;
}

WriteLimiter& Limiter()
{
    static WriteLimiter limiter;
    return limiter;
}

namespace {

// This run's number, drawn once.
std::uint64_t RunNumber()
{
    static const std::uint64_t run = [] {
        std::random_device random;
        // The remainder stays below 10^19, so the number has at most 19 digits: what TempOwner
        // accepts and what 64 bits hold.
        return (static_cast<std::uint64_t>(random()) << 32 | random()) % 10'000'000'000'000'000'000ull;
    }();
    return run;
}

// A run of 1 to `longest` decimal digits.
bool Digits(const std::string& text, std::size_t longest)
{
    return !text.empty() && text.size() <= longest &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

std::string TempNameBeside(const std::string& path, std::uint64_t processId)
{
    // Atomic, so threads saving at once get different names.
    static std::atomic<unsigned> counter{0};
    return path + TempMark + std::to_string(processId) + "-" + std::to_string(RunNumber()) + "-" +
           std::to_string(counter++);
}

TempOwnerId TempOwner(const std::string& name, const std::string& prefix)
{
    if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0)
        return {};
    // Starts with one empty part so back() is valid; "12--3" yields an empty middle part, which
    // Digits refuses.
    std::vector<std::string> parts{std::string()};
    for (const char c : name.substr(prefix.size())) {
        if (c == '-')
            parts.emplace_back();
        else
            parts.back() += c;
    }
    // With prefix "a.tmp", "a.tmp123-77-0" gives process 123, run 77; "a.tmp123-0" gives process
    // 123 and no run.
    if (parts.size() < 2 || parts.size() > 3 || !Digits(parts[0], 9) || !Digits(parts.back(), 19) ||
        (parts.size() == 3 && !Digits(parts[1], 19)))
        return {};
    TempOwnerId owner{std::stoull(parts[0]), 0, parts.size() == 3};
    if (owner.hasRun)
        owner.run = std::stoull(parts[1]);
    return owner;
}

bool IsLeftover(const TempOwnerId& owner, std::uint64_t ownProcess, bool (*gone)(std::uint64_t process))
{
    if (owner.process == 0)
        return false;
    // Process ids are reused: our own id with another run number, or none, marks an earlier
    // process's file.
    if (owner.process == ownProcess)
        return !owner.hasRun || owner.run != RunNumber();
    return gone(owner.process);
}

std::vector<std::uint8_t> ReadToLimit(const std::string& path, std::size_t limit, const BlockReader& readAll)
{
    std::vector<std::uint8_t> buffer;
    std::size_t done = 0;
    for (;;) {
        // Asks for one byte past the limit to detect a longer file: with limit 10 it wants 11, and
        // getting 10 means the end.
        const std::size_t want = std::min<std::size_t>(limit + 1 - done, std::size_t{64} * 1024);
        buffer.resize(done + want);
        const std::size_t n = readAll(buffer.data() + done, want);
        done += n;
        if (done > limit)
            throw FileTooLargeError(path, limit);
        // A short count is taken as the end, so `readAll` must fill the block whenever more bytes
        // follow.
        if (n < want)
            break;
    }
    buffer.resize(done);
    return buffer;
}

}  // namespace file_io_shared

IoError FileError(int errnoValue, const std::string& path)
{
    if (errnoValue == ENOENT && !path.empty()) {
        const std::string folder = FolderPart(path);
        // An empty folder part means a bare name, which keeps the ordinary missing-file error.
        if (!folder.empty() && !StatusOf(folder).folder)
            return IoError("Path not found", errnoValue, path);
    }
    return IoError::FromErrno(errnoValue, path);
}

NotRegularFileError::NotRegularFileError(const std::string& path, const msg::Text& kind)
    : IoError(msg::NotRegularFile(FileNamePart(path), kind), EINVAL)
{
}

FileTooLargeError::FileTooLargeError(const std::string& path, std::uint64_t limit)
    : IoError(msg::FileTooLarge(FileNamePart(path), limit), EFBIG)
{
}

void SetFaultInjector(FaultInjector injector)
{
    file_io_shared::Injector() = std::move(injector);
}

void SetWriteLimiter(WriteLimiter limiter)
{
    file_io_shared::Limiter() = std::move(limiter);
}

}  // namespace vyr
