#include "cli/read_input.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "cli/commands.h"
#include "model/errors.h"
#include "model/messages.h"

namespace vyr::cli {

namespace {

[[noreturn]] void Fail(const Input& input, int errnoValue)
{
    if (errnoValue == ENOENT && input.path != "-")
        throw Failure(msg::DontExist(input.path));
    throw Failure(input.name + ": " + ErrnoText(errnoValue));
}

// Reads until end of file or until `limit` bytes are in; false with errno set.
bool ReadUpTo(int fd, std::uint64_t limit, std::vector<std::uint8_t>& bytes)
{
    constexpr std::size_t Chunk = std::size_t{64} * 1024;
    while (bytes.size() < limit) {
        const std::size_t want = static_cast<std::size_t>(std::min<std::uint64_t>(Chunk, limit - bytes.size()));
        const std::size_t at = bytes.size();
        bytes.resize(at + want);
        const ssize_t n = ::read(fd, bytes.data() + at, want);
        if (n < 0) {
            bytes.resize(at);
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes.resize(at + static_cast<std::size_t>(n));
        if (n == 0)
            break;
    }
    return true;
}

}  // namespace

std::string DisplayName(const std::string& path)
{
    return path == "-" ? std::string("standard input") : path;
}

std::string ErrnoText(int errnoValue)
{
    std::string system = std::strerror(errnoValue);
    const std::string editor = IoErrorText(errnoValue);
    if (editor.rfind("I/O error", 0) == 0 || editor == system)
        return system;
    return editor + " (" + system + ")";
}

std::string IoErrorTextFor(const std::string& what, int code)
{
    if (code == 0)
        return what;
    std::string system = std::strerror(code);
    if (what.rfind("I/O error", 0) == 0 || what == system)
        return system;
    return what + " (" + system + ")";
}

Input ReadInput(const std::string& path, std::uint64_t bound)
{
    Input input;
    input.path = path;
    input.name = DisplayName(path);
    int fd = 0;
    if (path != "-") {
        // A device or a socket is never opened: opening some devices acts.
        struct stat target{};
        if (::stat(path.c_str(), &target) == 0 &&
            (S_ISCHR(target.st_mode) || S_ISBLK(target.st_mode) || S_ISSOCK(target.st_mode)))
            throw Failure(msg::NotRegularFile(path, S_ISSOCK(target.st_mode)  ? "a socket"
                                                    : S_ISBLK(target.st_mode) ? "a block device"
                                                                              : "a character device"));
        // A named pipe is opened without waiting for a writer, so a pipe no
        // one writes to reads as empty instead of hanging; reads then wait
        // for the data of a writer that is there.
        do {
            fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
        } while (fd < 0 && errno == EINTR);
        if (fd < 0)
            Fail(input, errno);
        const int flags = ::fcntl(fd, F_GETFL);
        if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
            const int error = errno;
            ::close(fd);
            Fail(input, error);
        }
    }
    struct Closer {
        int fd;
        ~Closer()
        {
            if (fd > 0)
                ::close(fd);
        }
    } closer{fd};

    struct stat st{};
    if (::fstat(fd, &st) != 0)
        Fail(input, errno);
    if (S_ISDIR(st.st_mode))
        Fail(input, EISDIR);
    input.regular = S_ISREG(st.st_mode) && path != "-";
    if (S_ISREG(st.st_mode) && static_cast<std::uint64_t>(st.st_size) > bound) {
        // No need to read what is too long to be used: its length tells.
        input.size = static_cast<std::uint64_t>(st.st_size);
        input.complete = false;
        return input;
    }
    if (!ReadUpTo(fd, bound + 1, input.bytes))
        Fail(input, errno);
    input.size = input.bytes.size();
    if (input.bytes.size() > bound) {
        input.complete = false;
        input.bytes.clear();
    }
    return input;
}

}  // namespace vyr::cli
