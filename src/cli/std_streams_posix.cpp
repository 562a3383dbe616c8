// vyr-set's standard streams on Linux and other POSIX systems.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "cli/std_streams.h"

namespace vyr::cli {

// Linux and other POSIX systems make no difference between text and binary streams, so there is no
// mode to switch.
void PrepareStandardStreams() {}

bool StandardOutputIsTerminal()
{
    return ::isatty(STDOUT_FILENO) != 0;
}

long long WriteStandardOutput(const char* data, std::size_t size, int& error)
{
    // The loop is for interruptions only. A write may take fewer than `size` bytes, and that
    // smaller count goes back to the caller, who has to send the rest.
    for (;;) {
        const ssize_t n = ::write(STDOUT_FILENO, data, size);
        if (n < 0 && errno == EINTR)
            continue;
        error = n < 0 ? errno : 0;
        return n;
    }
}

bool SameFile(const std::string& input, const std::string& output)
{
    if (output == "-")
        return false;
    struct stat in {};
    struct stat out {};
    // For "-" the open descriptor is examined, so a file redirected into the standard input is
    // recognised as well.
    const int read = input == "-" ? ::fstat(STDIN_FILENO, &in) : ::stat(input.c_str(), &in);
    // An inode number is unique only within its file system, hence the device test. An output that
    // does not exist yet fails `stat` and gives false.
    return read == 0 && S_ISREG(in.st_mode) && ::stat(output.c_str(), &out) == 0 && in.st_dev == out.st_dev &&
           in.st_ino == out.st_ino;
}

std::tm LocalTime(std::time_t when)
{
    std::tm local{};
    ::localtime_r(&when, &local);
    return local;
}

InputLook LookAtInput(const std::string& path)
{
    InputLook look;
    struct stat target {};
    if (::stat(path.c_str(), &target) != 0)
        return look;  // read as a stream, whose open says why it is not there
    // A FIFO matches none of these branches and stays Stream.
    if (S_ISDIR(target.st_mode))
        look.kind = InputKind::Folder;
    else if (S_ISREG(target.st_mode))
        look.kind = InputKind::Regular;
    else if (S_ISCHR(target.st_mode) || S_ISBLK(target.st_mode) || S_ISSOCK(target.st_mode)) {
        look.kind = InputKind::Device;
        look.device = S_ISSOCK(target.st_mode)  ? "a socket"
                      : S_ISBLK(target.st_mode) ? "a block device"
                                                : "a character device";
    }
    return look;
}

}  // namespace vyr::cli
