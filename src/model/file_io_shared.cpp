// SPDX-License-Identifier: GPL-3.0-or-later
// The file layer's parts that are the same on Linux and Windows.
#include "model/file_io_shared.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <random>

#include "model/messages.h"

namespace vyr {

namespace file_io_shared {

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

std::string TempNameBeside(const std::string& path, std::uint64_t processId)
{
    static std::atomic<unsigned> counter{0};
    static const unsigned seed = std::random_device{}();
    // The seed is fixed for the run and the counter moves on with each call, which sets names from
    // one process apart. TempOwner can read the process id back out of the name.
    return path + TempMark + std::to_string(processId) + "-" + std::to_string(seed ^ counter++);
}

std::uint64_t TempOwner(const std::string& name, const std::string& prefix)
{
    // With the prefix a.sav.tmp, the name a.sav.tmp1234-99 gives 1234. Zero means the name does
    // not have this form.
    if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0)
        return 0;
    const std::string rest = name.substr(prefix.size());
    const auto dash = rest.find('-');
    // Both sides of the dash need at least one character. The id may have nine digits at most,
    // which keeps stoull from overflowing. The digit tests below also turn away a second dash, as
    // in 12-3-4.
    if (dash == 0 || dash == std::string::npos || dash + 1 == rest.size() || dash > 9)
        return 0;
    const auto digits = [](const std::string& t) {
        return std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    if (!digits(rest.substr(0, dash)) || !digits(rest.substr(dash + 1)))
        return 0;
    return std::stoull(rest.substr(0, dash));
}

}  // namespace file_io_shared

IoError FileError(int errnoValue, const std::string& path)
{
    // ENOENT stands for a missing file and a missing folder alike, so the folder is looked up to
    // tell which. A bare name has no folder part and keeps the plain message.
    if (errnoValue == ENOENT && !path.empty()) {
        const std::string folder = FolderPart(path);
        if (!folder.empty() && !StatusOf(folder).folder)
            return IoError("Path not found", errnoValue, path);
    }
    return IoError::FromErrno(errnoValue, path);
}

NotRegularFileError::NotRegularFileError(const std::string& path, const std::string& kind)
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
