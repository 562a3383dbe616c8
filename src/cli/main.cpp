// SPDX-License-Identifier: GPL-3.0-or-later
// vyr-set: the editor's file operations without a window.

#include <cerrno>
#include <iostream>
#include <streambuf>
#include <string>
#include <vector>

#include "cli/all_commands.h"
#include "cli/cli_messages.h"
#include "cli/commands.h"
#include "cli/read_input.h"
#include "cli/std_streams.h"
#include "model/files/file_io.h"

namespace {

// The standard output written straight to the system, so that a failed
// write keeps its errno (a closed descriptor, a full disk) for the message.
class DescriptorBuffer : public std::streambuf {
public:
    DescriptorBuffer() { setp(buffer_, buffer_ + sizeof buffer_); }
    int Error() const { return error_; }

protected:
    // Called when the 64 KiB buffer is full. All of it was given to setp, with no spare byte for
    // c, so c is stored only after Drain has emptied the buffer.
    int_type overflow(int_type c) override
    {
        if (!Drain())
            return traits_type::eof();
        if (!traits_type::eq_int_type(c, traits_type::eof())) {
            *pptr() = traits_type::to_char_type(c);
            pbump(1);
        }
        // With c equal to eof there was nothing to store, yet success must still return something
        // other than eof.
        return traits_type::not_eof(c);
    }
    int sync() override { return Drain() ? 0 : -1; }

private:
    // A write may take only part of the bytes, hence the loop. The first error stays in error_,
    // and later calls write nothing but still empty the buffer.
    bool Drain()
    {
        const char* at = pbase();
        while (at < pptr() && error_ == 0) {
            int error = 0;
            const long long n = vyr::cli::WriteStandardOutput(at, static_cast<std::size_t>(pptr() - at), error);
            // A write of 0 bytes would repeat forever, so it ends the loop as a full disk.
            if (n <= 0)
                error_ = n < 0 ? error : ENOSPC;
            else
                at += n;
        }
        setp(buffer_, buffer_ + sizeof buffer_);
        return error_ == 0;
    }

    int error_ = 0;
    char buffer_[64 * 1024];
};

}  // namespace

int main(int argc, char** argv)
{
    using namespace vyr::cli;

    const CommandTable commands = AllCommands();

    PrepareStandardStreams();
    DescriptorBuffer outBuffer;
    std::ostream out(&outBuffer);
    std::vector<std::string> arguments = vyr::ProgramArguments(argc, argv);
    if (!arguments.empty())
        arguments.erase(arguments.begin());
    int status = RunTool(commands, arguments, VYR_VERSION, out, std::cerr);
    // Short output may still sit wholly in the buffer, so a failed write can show only after this
    // flush.
    out.flush();
    if (outBuffer.Error() != 0) {
        std::cerr << "vyr-set: " << climsg::InFile(climsg::StandardOutput, ErrnoText(outBuffer.Error())) << '\n';
        return ExitError;
    }
    return status;
}
