// vyr-set: the editor's file operations without a window.

#include <unistd.h>

#include <cerrno>
#include <iostream>
#include <streambuf>
#include <string>
#include <vector>

#include "cli/all_commands.h"
#include "cli/commands.h"
#include "cli/read_input.h"

namespace {

// The standard output written straight to its descriptor, so that a failed
// write keeps its errno (a closed descriptor, a full disk) for the message.
class DescriptorBuffer : public std::streambuf {
public:
    explicit DescriptorBuffer(int fd) : fd_(fd) { setp(buffer_, buffer_ + sizeof buffer_); }
    int Error() const { return error_; }

protected:
    int_type overflow(int_type c) override
    {
        if (!Drain())
            return traits_type::eof();
        if (!traits_type::eq_int_type(c, traits_type::eof())) {
            *pptr() = traits_type::to_char_type(c);
            pbump(1);
        }
        return traits_type::not_eof(c);
    }
    int sync() override { return Drain() ? 0 : -1; }

private:
    bool Drain()
    {
        const char* at = pbase();
        while (at < pptr() && error_ == 0) {
            const ssize_t n = ::write(fd_, at, static_cast<std::size_t>(pptr() - at));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                error_ = n < 0 ? errno : ENOSPC;
            else
                at += n;
        }
        setp(buffer_, buffer_ + sizeof buffer_);
        return error_ == 0;
    }

    int fd_;
    int error_ = 0;
    char buffer_[64 * 1024];
};

}  // namespace

int main(int argc, char** argv)
{
    using namespace vyr::cli;

    const CommandTable commands = AllCommands();

    DescriptorBuffer outBuffer(STDOUT_FILENO);
    std::ostream out(&outBuffer);
    int status = RunTool(commands, {argv + 1, argv + argc}, VYR_VERSION, out, std::cerr);
    out.flush();
    if (outBuffer.Error() != 0) {
        std::cerr << "vyr-set: standard output: " << ErrnoText(outBuffer.Error()) << '\n';
        return ExitError;
    }
    return status;
}
