// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/text/errors.h"

#include <cerrno>
#include <charconv>
#include <cstring>

#include "model/text/messages.h"

namespace vyr {

std::string IoErrorText(int errnoValue)
{
    switch (errnoValue) {
    case ENOENT: return "File not found";
    case ENOTDIR: return "Path not found";
    case EACCES:
    case EPERM:
    case EROFS: return "File access denied";
    case ENOSPC:
#ifdef EDQUOT  // a quota is no errno of Windows' C runtime
    case EDQUOT:
#endif
        return "Disk full";
    default: return "I/O error " + std::to_string(errnoValue);
    }
}

IoError IoError::FromErrno(int errnoValue, std::string_view path)
{
    return IoError(IoErrorText(errnoValue), errnoValue, std::string(path));
}

std::string SystemReason(const IoError& error)
{
    if (!error.Reason().empty())
        return error.Reason();
    if (error.Code() == 0)
        return {};
    const std::string what = error.what();
    const auto endsWith = [&](const std::string& end) {
        return what.size() >= end.size() && what.compare(what.size() - end.size(), end.size(), end) == 0;
    };
    if (!endsWith(IoErrorText(error.Code())) && !endsWith("Path not found"))
        return {};
    return std::strerror(error.Code());
}

IoError IoError::ShortRead()
{
    return IoError("Read beyond end of file", 0);
}

namespace {

// "'TEXT' is not a valid integer value", built by appending: GCC 12 warns of
// an overlapping copy (-Wrestrict, a false alarm) in the operator+ chain at -O3.
std::string NotAnInteger(std::string_view text)
{
    static constexpr std::string_view Tail = "' is not a valid integer value";
    std::string message;
    message.reserve(text.size() + 1 + Tail.size());
    message += '\'';
    message.append(text);
    message.append(Tail);
    return message;
}

}  // namespace

ConvertError::ConvertError(std::string_view text) : VyrError(NotAnInteger(text)) {}

RangeError::RangeError() : VyrError(msg::RangeCheck) {}

int StrToInt(std::string_view text)
{
    std::string_view digits = text;
    bool negative = false;
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) {
        negative = digits.front() == '-';
        digits.remove_prefix(1);
    }
    if (digits.empty() || digits.front() == '+' || digits.front() == '-')
        throw ConvertError(text);
    long long value = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (ec != std::errc() || end != digits.data() + digits.size())
        throw ConvertError(text);
    if (negative)
        value = -value;
    if (value < INT32_MIN || value > INT32_MAX)
        throw ConvertError(text);
    return static_cast<int>(value);
}

}  // namespace vyr
