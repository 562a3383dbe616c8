// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/text/errors.h"

#include <cerrno>
#include <charconv>
#include <cstring>

#include "model/text/messages.h"

namespace vyr {

// Turns failures into messages a player can read, and typed text into integers. An errno picks its
// text in IoErrorText, FromErrno wraps that text with the code and path, and SystemReason later
// renders the same text again to decide whether the system's words may be added. StrToInt reports
// each refusal as a ConvertError quoting the input as typed.
msg::Text IoErrorText(int errnoValue)
{
    switch (errnoValue) {
    case ENOENT: return VYR_TR_NOOP("Messages", "File not found");
    case ENOTDIR: return VYR_TR_NOOP("Messages", "Path not found");
    case EACCES:
    case EPERM:
    case EROFS: return VYR_TR_NOOP("Messages", "File access denied");
    case ENOSPC:
#ifdef EDQUOT  // a quota is no errno of Windows' C runtime
    case EDQUOT:
#endif
        return VYR_TR_NOOP("Messages", "Disk full");
    default: return {VYR_TR_NOOP("Messages", "I/O error %1"), {msg::Number(errnoValue)}};
    }
}

IoError IoError::FromErrno(int errnoValue, std::string_view path)
{
    return IoError(IoErrorText(errnoValue), errnoValue, std::string(path));
}

std::string SystemReason(const IoError& error)
{
    // A reason stored with the error wins over anything derived from its code.
    if (!error.Reason().empty())
        return error.Reason();
    if (error.Code() == 0)
        return {};
    const std::string what = error.what();
    const auto endsWith = [&](const std::string& end) {
        return what.size() >= end.size() && what.compare(what.size() - end.size(), end.size(), end) == 0;
    };
    // Only the end is compared, so a message with words in front of the errno text still
    // qualifies. "Path not found" is accepted separately because ENOENT itself maps to "File not
    // found".
    if (!endsWith(IoErrorText(error.Code()).English()) && !endsWith("Path not found"))
        return {};
    return std::strerror(error.Code());
}

IoError IoError::ShortRead()
{
    return IoError(msg::Text(VYR_TR_NOOP("Messages", "Read beyond end of file")), 0);
}

namespace {

// The text as it was typed, which may be a name's Latin-1 bytes or UTF-8.
msg::Text NotAnInteger(std::string_view text)
{
    return {VYR_TR_NOOP("Messages", "'%1' is not a valid integer value"), {msg::Path(text)}};
}

}  // namespace

ConvertError::ConvertError(std::string_view text) : VyrError(NotAnInteger(text)) {}

RangeError::RangeError() : VyrError(msg::Text(msg::RangeCheckSource)) {}

int StrToInt(std::string_view text)
{
    std::string_view digits = text;
    bool negative = false;
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) {
        negative = digits.front() == '-';
        digits.remove_prefix(1);
    }
    // from_chars takes a minus itself, so without this test "--5" would lose one sign, parse as -5
    // and be negated to 5.
    if (digits.empty() || digits.front() == '+' || digits.front() == '-')
        throw ConvertError(text);
    long long value = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (ec != std::errc() || end != digits.data() + digits.size())
        throw ConvertError(text);
    if (negative)
        value = -value;
    // The wide type lets "-2147483648" be negated before the range test, while "2147483648" is
    // refused.
    if (value < INT32_MIN || value > INT32_MAX)
        throw ConvertError(text);
    return static_cast<int>(value);
}

}  // namespace vyr
