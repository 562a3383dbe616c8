// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/files/path_text.h"

#include "model/files/file_io.h"
#include "model/text/text_codec.h"

namespace vyr {

// Decodes path bytes to UTF-8 text and picks the bytes to store for it, the second by way of the
// first.
std::string PathAsUtf8(std::string_view bytes)
{
    if (IsUtf8(bytes))
        return std::string(bytes);
    return NamesAreCodePage1252() ? Cp1252AsUtf8(bytes) : Latin1AsUtf8(bytes);
}

std::string StoredPath(std::string_view shown, std::string_view stored, std::size_t capacity)
{
    // Unchanged text returns the old bytes uncut, whatever `capacity` is; storing `shown` would
    // re-encode a name that is not UTF-8.
    if (shown == PathAsUtf8(stored))
        return std::string(stored);
    return CutUtf8(shown, capacity);
}

}  // namespace vyr
