// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/text/text_codec.h"

#include <algorithm>
#include <iterator>

namespace vyr {

namespace {

// The length of the UTF-8 character at `i`, or 0 when it is not well formed.
std::size_t CharLength(std::string_view s, std::size_t i)
{
    // Plain char may be signed, and then a byte of 0x80 or more would be negative and pass the
    // ASCII test below, so each byte is read as unsigned. `i` must lie inside `s`, as this first
    // read is not checked.
    const auto at = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char b = at(i);
    if (b < 0x80)
        return 1;
    std::size_t n = 0;
    unsigned char lo = 0x80, hi = 0xBF;  // the range of the second byte
    // C0 and C1 are left out because they could only begin overlong forms of ASCII characters. A
    // continuation byte standing first, 0x80 to 0xBF, falls through to the last branch.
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
    // This test must come before the reads of the later bytes. A lone C3 at the end of the text
    // claims two bytes and gives 0 here.
    if (i + n > s.size())
        return 0;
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
        const std::size_t n = CharLength(bytes, i);
        if (n == 0)
            return false;
        // `n` is at least 1 here, so the loop moves on each turn and ends. An empty text passes.
        i += n;
    }
    return true;
}

std::string Latin1AsUtf8(std::string_view bytes)
{
    std::string text;
    text.reserve(bytes.size());
    for (const char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        if (b < 0x80) {
            text += ch;
        } else {
            // Two bytes are enough for 0x80 to 0xFF: 0xE9 becomes C3 (0xC0 with the top bits, 3)
            // and A9 (0x80 with the low six, 0x29).
            text += static_cast<char>(0xC0 | (b >> 6));
            text += static_cast<char>(0x80 | (b & 0x3F));
        }
    }
    return text;
}

std::optional<std::string> Utf8AsLatin1(std::string_view text)
{
    std::string bytes;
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

namespace {

// The Latin-1 letter a base letter and a combining accent make, or 0.
char32_t Composed(char32_t base, char32_t accent)
{
    // `bases` and `result` are read with one index, and only the NUL of `bases` ends the search. A
    // letter added to one must be added at the same place in the other.
    struct Accent {
        char32_t mark;
        const char* bases;       // the base letters that take it
        const char32_t* result;  // their composed letters, in the same order
    };
    static constexpr char32_t Grave[] = {0xC0, 0xC8, 0xCC, 0xD2, 0xD9, 0xE0, 0xE8, 0xEC, 0xF2, 0xF9};
    static constexpr char32_t Acute[] = {0xC1, 0xC9, 0xCD, 0xD3, 0xDA, 0xDD, 0xE1, 0xE9, 0xED, 0xF3, 0xFA, 0xFD};
    static constexpr char32_t Circumflex[] = {0xC2, 0xCA, 0xCE, 0xD4, 0xDB, 0xE2, 0xEA, 0xEE, 0xF4, 0xFB};
    static constexpr char32_t Tilde[] = {0xC3, 0xD1, 0xD5, 0xE3, 0xF1, 0xF5};
    // Small y is here without its capital, because capital Y with a diaeresis is U+0178, outside
    // Latin-1.
    static constexpr char32_t Diaeresis[] = {0xC4, 0xCB, 0xCF, 0xD6, 0xDC, 0xE4, 0xEB, 0xEF, 0xF6, 0xFC, 0xFF};
    static constexpr char32_t Ring[] = {0xC5, 0xE5};
    static constexpr char32_t Cedilla[] = {0xC7, 0xE7};
    static constexpr Accent Accents[] = {
        {0x0300, "AEIOUaeiou", Grave},
        {0x0301, "AEIOUYaeiouy", Acute},
        {0x0302, "AEIOUaeiou", Circumflex},
        {0x0303, "ANOano", Tilde},
        {0x0308, "AEIOUaeiouy", Diaeresis},
        {0x030A, "Aa", Ring},
        {0x0327, "Cc", Cedilla},
        // The two combining tone marks are the grave and acute accent by another number.
        {0x0340, "AEIOUaeiou", Grave},
        {0x0341, "AEIOUYaeiouy", Acute},
    };
    for (const Accent& a : Accents) {
        if (a.mark != accent)
            continue;
        for (std::size_t i = 0; a.bases[i] != 0; ++i)
            if (static_cast<char32_t>(a.bases[i]) == base)
                return a.result[i];
    }
    return 0;
}

// The code point of the well-formed character of `n` bytes at `i`.
char32_t CodePoint(std::string_view s, std::size_t i, std::size_t n)
{
    // The bytes are widened to 32 bits before the shifts below. `n` must come from CharLength and
    // not be 0, since any length but 1 to 3 is decoded as four bytes.
    const auto at = [&](std::size_t k) { return static_cast<char32_t>(static_cast<unsigned char>(s[i + k])); };
    switch (n) {
    case 1: return at(0);
    case 2: return ((at(0) & 0x1F) << 6) | (at(1) & 0x3F);
    case 3: return ((at(0) & 0x0F) << 12) | ((at(1) & 0x3F) << 6) | (at(2) & 0x3F);
    default: return ((at(0) & 0x07) << 18) | ((at(1) & 0x3F) << 12) | ((at(2) & 0x3F) << 6) | (at(3) & 0x3F);
    }
}

void AppendLatin1(std::string& text, char32_t c)
{
    // Right only for 0x80 to 0xFF as used here. An ASCII character would come out as an overlong
    // pair, 'K' as C1 8B, which is why the Kelvin case below appends its letter directly.
    text += static_cast<char>(0xC0 | (c >> 6));
    text += static_cast<char>(0x80 | (c & 0x3F));
}

}  // namespace

std::string ComposedLatin1(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t n = CharLength(text, i);
        if (n == 0) {
            // A malformed byte is copied alone and the scan resumes at the very next one, so a
            // good character behind it is still recognised.
            out += text[i++];
            continue;
        }
        const char32_t c = CodePoint(text, i, n);
        if (c == 0x212B || c == 0x212A) {  // the Angstrom sign is A with a ring, the Kelvin sign K
            if (c == 0x212B)
                AppendLatin1(out, 0xC5);
            else
                out += 'K';
            i += n;
            continue;
        }
        const std::size_t next = i + n;
        // `m` is 0 at the end of the text or before a malformed byte. The accents in the table all
        // take two bytes in UTF-8, so an ASCII neighbour, with `m` 1, needs no lookup.
        const std::size_t m = next < text.size() ? CharLength(text, next) : 0;
        const char32_t composed = m > 1 ? Composed(c, CodePoint(text, next, m)) : 0;
        // For "e" followed by CC 81, the mark decodes to U+0301 and the pair becomes 0xE9, written
        // as C3 A9. Both characters are then skipped, three bytes read for two written.
        if (composed != 0) {
            AppendLatin1(out, composed);
            i = next + m;
        } else {
            out.append(text.substr(i, n));
            // Only the current character is consumed, so the neighbour just looked at gets its own
            // turn as a base.
            i = next;
        }
    }
    return out;
}

bool HoldsControl(std::string_view bytes)
{
    for (const char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        // Meant for Latin-1 bytes, not UTF-8: a capital E with acute is the single byte 0xC9 and
        // passes, but its UTF-8 form C3 89 would be reported because of the 0x89.
        if (b < 0x20 || (b >= 0x7F && b <= 0x9F))
            return true;
    }
    return false;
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
        // Only 0x80 to 0x9F go through the table, which keeps the index within 0 to 31. Other
        // bytes are already their own code point.
        const char16_t c = b >= 0x80 && b < 0xA0 ? High[b - 0x80] : char16_t{b};
        if (c < 0x80) {
            text += static_cast<char>(c);
        } else if (c < 0x800) {
            text += static_cast<char>(0xC0 | (c >> 6));
            text += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            // The table reaches above U+07FF, so three bytes can be needed: byte 0x80 is U+20AC
            // and becomes E2 82 AC.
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
        // `at` sees `i` by reference, so the character must be decoded before this step. Stepping
        // here also covers the `continue` below.
        i += n;
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            bytes += static_cast<char>(c);
            continue;
        }
        // The place in the table gives the byte: U+2122 is at index 25 and becomes 0x99. U+0080 is
        // not in the table and is refused, while U+0081 maps to its own number.
        const auto* hit = std::find(std::begin(Cp1252High), std::end(Cp1252High), c);
        if (hit == std::end(Cp1252High))
            return std::nullopt;
        bytes += static_cast<char>(0x80 + (hit - std::begin(Cp1252High)));
    }
    return bytes;
}

std::string SystemPathText(std::string_view bytes)
{
    // The choice is made for the whole path: one malformed byte makes all of it read as code page
    // 1252.
    return IsUtf8(bytes) ? std::string(bytes) : Cp1252AsUtf8(bytes);
}

std::string CutUtf8(std::string_view text, std::size_t maxBytes)
{
    std::size_t end = 0;
    while (end < text.size()) {
        const std::size_t n = CharLength(text, end);
        const std::size_t step = n == 0 ? 1 : n;  // a stray byte counts as one
        // With "a" and a two-byte character and a limit of 2, the sum is 1 + 2 = 3, so only "a" is
        // kept.
        if (end + step > maxBytes)
            break;
        end += step;
    }
    return std::string(text.substr(0, end));
}

}  // namespace vyr
