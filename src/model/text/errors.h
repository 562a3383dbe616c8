// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The three kinds of failure a command can end with. Each carries the message
// the player sees (msg::Text): what() is its English rendering, as vyr-set
// and the logs say it; the shell's command helper shows the message, in the
// player's language, in a message box.

#include <stdexcept>
#include <string>
#include <string_view>

#include "model/text/message.h"

namespace vyr {

class VyrError : public std::runtime_error {
public:
    // A plain string is a text that is not one of the program's messages,
    // shown as it stands (msg::Text::Verbatim).
    explicit VyrError(const msg::Text& message) : std::runtime_error(message.English()), message_(message) {}
    const msg::Text& Message() const { return message_; }

private:
    msg::Text message_;
};

// A failed file operation. Code() is the errno value, or 0 for a short read.
class IoError : public VyrError {
public:
    IoError(const msg::Text& message, int code, std::string path = {}, std::string reason = {})
        : VyrError(message), code_(code), path_(std::move(path)), reason_(std::move(reason))
    {
    }
    int Code() const { return code_; }
    // The file the failed call was made on, where the error knows it.
    const std::string& Path() const { return path_; }
    // The system's reason where the errno's text would say less than the
    // system knows (a file another program holds on Windows); else empty.
    const std::string& Reason() const { return reason_; }

    // A failed call's errno in the platform's words; the file layer's
    // FileError (file_io.h) also tells a missing folder from a missing file.
    static IoError FromErrno(int errnoValue, std::string_view path = {});
    static IoError ShortRead();

private:
    int code_;
    std::string path_;
    std::string reason_;
};

// The system's own words for the error ("Read-only file system", "Permission
// denied"), where the editor's text is its words for that errno; empty where
// the text is a refusal in words of its own, or no call failed (a short read).
std::string SystemReason(const IoError& error);

// Text that is not a decimal 32-bit integer.
class ConvertError : public VyrError {
public:
    explicit ConvertError(std::string_view text);
};

// A value that does not fit where it goes, or an index outside a table.
class RangeError : public VyrError {
public:
    RangeError();
};

// The platform text for an errno value ("File not found", "Disk full", ...).
msg::Text IoErrorText(int errnoValue);

// Decimal integer with an optional sign that must fit 32 bits; throws ConvertError.
int StrToInt(std::string_view text);

}  // namespace vyr
