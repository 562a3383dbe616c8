// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text fields are bytes. Fixed fields hold a NUL-ended text and keep whatever
// follows the NUL; short strings are a length byte followed by up to 79 bytes.

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace vyr {

template <std::size_t N>
using FixedText = std::array<std::uint8_t, N>;

// The text before the first NUL, at most `maxChars` bytes.
inline std::string TextOf(const std::uint8_t* bytes, std::size_t size, std::size_t maxChars)
{
    const std::size_t limit = std::min(size, maxChars);
    std::size_t n = 0;
    while (n < limit && bytes[n] != 0)
        ++n;
    return std::string(reinterpret_cast<const char*>(bytes), n);
}

template <std::size_t N>
std::string TextOf(const FixedText<N>& field, std::size_t maxChars = N)
{
    return TextOf(field.data(), N, maxChars);
}

// Writes at most `maxChars` bytes of `text` and a NUL; the bytes after the NUL stay.
inline void StoreText(std::uint8_t* bytes, std::size_t size, std::string_view text, std::size_t maxChars)
{
    if (size == 0)
        return;
    const std::size_t n = std::min({text.size(), maxChars, size - 1});
    std::copy_n(text.data(), n, bytes);
    bytes[n] = 0;
}

template <std::size_t N>
void StoreText(FixedText<N>& field, std::string_view text, std::size_t maxChars = N - 1)
{
    StoreText(field.data(), N, text, maxChars);
}

// One length byte and up to 79 characters, 80 bytes in all. A length byte
// above 79 (a damaged file) is read as 79, and so it is shown and written:
// the editor file and the state image never pass on an impossible length.
// Reading such a field changes nothing but its length byte.
struct ShortString {
    static constexpr std::size_t MaxLength = 79;
    static constexpr std::size_t Size = MaxLength + 1;
    std::array<std::uint8_t, Size> bytes{};

    // The field from its 80 bytes in a file.
    static ShortString Read(const std::uint8_t* from)
    {
        ShortString s;
        std::copy_n(from, Size, s.bytes.begin());
        s.bytes[0] = static_cast<std::uint8_t>(s.Length());
        return s;
    }
    // Its 80 bytes for a file.
    void Write(std::uint8_t* to) const
    {
        std::copy_n(bytes.begin(), Size, to);
        to[0] = static_cast<std::uint8_t>(Length());
    }

    std::size_t Length() const { return std::min<std::size_t>(bytes[0], MaxLength); }
    bool Empty() const { return Length() == 0; }
    std::string Str() const { return std::string(reinterpret_cast<const char*>(bytes.data() + 1), Length()); }
    // Cuts to 79 characters; the bytes behind the new length stay as they were.
    void Assign(std::string_view text)
    {
        const std::size_t n = std::min(text.size(), MaxLength);
        bytes[0] = static_cast<std::uint8_t>(n);
        std::copy_n(text.data(), n, bytes.data() + 1);
    }
    bool operator==(const ShortString&) const = default;
};

}  // namespace vyr
