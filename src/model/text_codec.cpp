// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/text_codec.h"

#include <algorithm>
#include <iterator>

#include "model/file_io.h"

namespace vyr {

namespace {

// The length of the UTF-8 character at `i`, or 0 when it is not well formed.
std::size_t CharLength(std::string_view s, std::size_t i)
{
    const auto at = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char b = at(i);
    if (b < 0x80)
        return 1;
    std::size_t n = 0;
    // Most lead bytes allow any continuation byte second; four of them narrow it. ED A0 80 would
    // be the surrogate U+D800, so after ED the second byte may go no higher than 9F.
    unsigned char lo = 0x80, hi = 0xBF;  // the range of the second byte
    if (b >= 0xC2 && b <= 0xDF) {
        n = 2;
    } else if (b >= 0xE0 && b <= 0xEF) {
        n = 3;
        if (b == 0xE0)
            lo = 0xA0;  // no overlong forms
        if (b == 0xED)
            hi = 0x9F;  // no surrogates
    } else if (b >= 0xF0 && b <= 0xF4) {
        n = 4;
        if (b == 0xF0)
            lo = 0x90;
        if (b == 0xF4)
            hi = 0x8F;  // nothing above U+10FFFF
    } else {
        return 0;
    }
    if (i + n > s.size())
        return 0;
    // Safe to read only after the size test above. The narrowed range applies to the second byte
    // alone; the third and fourth need just the continuation bits 10.
    if (at(i + 1) < lo || at(i + 1) > hi)
        return 0;
    for (std::size_t k = 2; k < n; ++k)
        if ((at(i + k) & 0xC0) != 0x80)
            return 0;
    return n;
}

}  // namespace

bool IsUtf8(std::string_view bytes)
{
    for (std::size_t i = 0; i < bytes.size();) {
        // The first malformed character settles the answer, and PathAsUtf8 and SystemPathText then
        // treat the whole path as single-byte text.
        const std::size_t n = CharLength(bytes, i);
        if (n == 0)
            return false;
        i += n;
    }
    return true;
}

std::string Latin1AsUtf8(std::string_view bytes)
{
    std::string text;
    // A lower bound: each byte from 0x80 up takes two bytes, so the string may still grow.
    text.reserve(bytes.size());
    for (const char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        if (b < 0x80) {
            text += ch;
        } else {
            text += static_cast<char>(0xC0 | (b >> 6));
            text += static_cast<char>(0x80 | (b & 0x3F));
        }
    }
    return text;
}

std::optional<std::string> Utf8AsLatin1(std::string_view text)
{
    std::string bytes;
    // Enough for the whole result, since each character read gives one byte.
    bytes.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t n = CharLength(text, i);
        const auto b = static_cast<unsigned char>(text[i]);
        if (n == 1) {
            bytes += text[i];
        } else if (n == 2 && b <= 0xC3) {
            bytes += static_cast<char>(((b & 0x03) << 6) | (static_cast<unsigned char>(text[i + 1]) & 0x3F));
        } else {
            return std::nullopt;
        }
        i += n;
    }
    return bytes;
}

std::string PathAsUtf8(std::string_view bytes)
{
    // Plain ASCII and empty paths also leave here unchanged, so the system's answer below matters
    // only for bytes that are not UTF-8.
    if (IsUtf8(bytes))
        return std::string(bytes);
    // The two readings differ only for 0x80 to 0x9F: byte 0x80 shows as U+20AC under code page
    // 1252 and as the control character U+0080 under Latin-1.
    return NamesAreCodePage1252() ? Cp1252AsUtf8(bytes) : Latin1AsUtf8(bytes);
}

namespace {

// 0x80..0x9F of code page 1252; the five bytes it leaves free keep their own
// number, as Windows' own conversion does.
constexpr char16_t Cp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

}  // namespace

std::string Cp1252AsUtf8(std::string_view bytes)
{
    const auto& High = Cp1252High;
    std::string text;
    text.reserve(bytes.size());
    for (const char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        // The table covers just the 32 bytes from 0x80; from 0xA0 up the code page agrees with
        // Latin-1, so the byte is the code point.
        const char16_t c = b >= 0x80 && b < 0xA0 ? High[b - 0x80] : char16_t{b};
        if (c < 0x80) {
            text += static_cast<char>(c);
        } else if (c < 0x800) {
            text += static_cast<char>(0xC0 | (c >> 6));
            text += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            text += static_cast<char>(0xE0 | (c >> 12));
            text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            text += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return text;
}

std::optional<std::string> Utf8AsCp1252(std::string_view text)
{
    std::string bytes;
    bytes.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t n = CharLength(text, i);
        // This captures `i` by reference, so it reads the current character only until `i` is
        // moved on below.
        const auto at = [&](std::size_t k) { return static_cast<char32_t>(static_cast<unsigned char>(text[i + k])); };
        char32_t c = 0;
        if (n == 1)
            c = at(0);
        else if (n == 2)
            c = ((at(0) & 0x1F) << 6) | (at(1) & 0x3F);
        else if (n == 3)
            c = ((at(0) & 0x0F) << 12) | ((at(1) & 0x3F) << 6) | (at(2) & 0x3F);
        else
            return std::nullopt;  // not UTF-8, or beyond the code page's plane
        i += n;
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            bytes += static_cast<char>(c);
            continue;
        }
        // The reverse of the table in Cp1252AsUtf8: U+0160 is found at index 10 and becomes 0x8A.
        // The entries are all different, so a hit names one byte.
        const auto* hit = std::find(std::begin(Cp1252High), std::end(Cp1252High), c);
        if (hit == std::end(Cp1252High))
            return std::nullopt;
        bytes += static_cast<char>(0x80 + (hit - std::begin(Cp1252High)));
    }
    return bytes;
}

std::string SystemPathText(std::string_view bytes)
{
    return IsUtf8(bytes) ? std::string(bytes) : Cp1252AsUtf8(bytes);
}

std::string CutUtf8(std::string_view text, std::size_t maxBytes)
{
    std::size_t end = 0;
    while (end < text.size()) {
        const std::size_t n = CharLength(text, end);
        // Counting a malformed byte as 1 keeps the loop moving and lets text that is not UTF-8 be
        // cut as well.
        const std::size_t step = n == 0 ? 1 : n;  // a stray byte counts as one
        if (end + step > maxBytes)
            break;
        end += step;
    }
    return std::string(text.substr(0, end));
}

std::string StoredPath(std::string_view shown, std::string_view stored, std::size_t capacity)
{
    // The stored bytes are converted again exactly as they were for display. A stored E9 shows as
    // C3 A9, and if that comes back unedited the single byte E9 is returned, not the two.
    // `capacity` plays no part in this case.
    if (shown == PathAsUtf8(stored))
        return std::string(stored);
    // An edited path is kept as the UTF-8 it was typed in, up to `capacity` bytes; a capacity of 0
    // gives an empty path.
    return CutUtf8(shown, capacity);
}

}  // namespace vyr
