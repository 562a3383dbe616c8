// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/read_input.h"

#include <cerrno>
#include <cstring>

#include "cli/cli_messages.h"
#include "cli/commands.h"
#include "cli/std_streams.h"
#include "model/text/errors.h"
#include "model/files/file_io.h"
#include "model/text/messages.h"

namespace vyr::cli {

namespace {

[[noreturn]] void Fail(const Input& input, int errnoValue)
{
    if (errnoValue == ENOENT && input.path != "-")
        throw Failure(msg::DontExist(input.path));
    throw Failure(climsg::InFile(input.name, ErrnoText(errnoValue)));
}

}  // namespace

std::string DisplayName(const std::string& path)
{
    return path == "-" ? std::string(climsg::StandardInput) : path;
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
    // The system's reason goes beside the editor's words for that errno
    // ("File access denied (Read-only file system)"); a refusal in words of
    // its own ("... is not a regular file (it is a named pipe).") says it all.
    const auto endsWith = [&](const std::string& end) {
        return what.size() >= end.size() && what.compare(what.size() - end.size(), end.size(), end) == 0;
    };
    if (!endsWith(IoErrorText(code)) && !endsWith("Path not found"))
        return what;
    return what + " (" + system + ")";
}

void RefuseUnlessPlain(const std::string& path)
{
    const FileStatus target = StatusOf(path);
    if (target.present && !target.regular && !target.folder)
        throw Failure(msg::NotPlainFile(path));
}

std::string FileErrorText(const std::string& path, const IoError& e)
{
    const std::string name = DisplayName(path);
    const std::string what = e.what();
    const bool notRegular = dynamic_cast<const NotRegularFileError*>(&e) != nullptr;
    const bool namesTheFile = notRegular || dynamic_cast<const FileTooLargeError*>(&e) != nullptr || e.Code() == ELOOP;
    const std::string part = FileNamePart(path);
    if (namesTheFile && path != "-" && !part.empty() && what.rfind(part + " ", 0) == 0)
        return name + what.substr(part.size());
    if (!e.Reason().empty())
        return name + ": " + what + " (" + e.Reason() + ")";
    return name + ": " + (notRegular ? what : IoErrorTextFor(what, e.Code()));
}

InputKind RefuseBeforeOpening(const std::string& path)
{
    if (path == "-")
        return InputKind::Stream;
    const InputLook look = LookAtInput(path);
    // A folder is told in the words the file layer uses for it as an output.
    if (look.kind == InputKind::Folder)
        throw Failure(msg::NotRegularFile(path, VYR_TR_NOOP("Messages", "a folder")));
    if (look.kind == InputKind::Device)
        throw Failure(msg::NotRegularFile(path, msg::Text::Verbatim(look.device)));
    return look.kind;
}

void FailReading(const std::string& path, const IoError& e)
{
    // The system said more than the errno does (a file another program holds).
    if (dynamic_cast<const NotRegularFileError*>(&e) || !e.Reason().empty())
        throw Failure(FileErrorText(path, e));
    Input input;
    input.path = path;
    input.name = DisplayName(path);
    Fail(input, e.Code() != 0 ? e.Code() : EIO);
}

Input ReadInput(const std::string& path, std::uint64_t bound)
{
    Input input;
    input.path = path;
    input.name = DisplayName(path);
    try {
        if (path == "-") {
            input.bytes = ReadStandardInput(bound);
        } else {
            const InputKind kind = RefuseBeforeOpening(path);
            if (kind == InputKind::Regular) {
                input.regular = true;
                input.size = RegularFileSize(path);
                if (input.size > bound) {
                    // No need to read what is too long to be used: its length tells.
                    input.complete = false;
                    return input;
                }
                input.bytes = ReadWholeFile(path, static_cast<std::size_t>(bound));
            } else {
                // A pipe: /dev/stdin, <(...), a named pipe.
                input.bytes = ReadWholeFile(path, static_cast<std::size_t>(bound), Source::Streams);
            }
        }
    } catch (const FileTooLargeError&) {
        // A stream, or a file that grew, past the bound.
        input.size = bound + 1;
        input.complete = false;
        input.bytes.clear();
        return input;
    } catch (const IoError& e) {
        FailReading(path, e);
    }
    input.size = input.bytes.size();
    return input;
}

}  // namespace vyr::cli
