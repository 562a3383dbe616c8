// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a path's bytes show, and the bytes a shown path is stored as. The rule
// is that of text_codec.h; the one fact it takes from the system (whether a
// name's bytes that are not UTF-8 reach the system as code page 1252) belongs
// to the file layer, so these live beside it.

#include <cstddef>
#include <string>
#include <string_view>

namespace vyr {

// What a path's bytes show: themselves when they are UTF-8, otherwise their
// Latin-1 characters on Linux and their code page 1252 characters on Windows.
std::string PathAsUtf8(std::string_view bytes);

// The bytes to store for the path text `shown` in a field that held
// `stored`: `stored` itself when `shown` is what it shows, otherwise `shown`
// as UTF-8 cut to `capacity` bytes.
std::string StoredPath(std::string_view shown, std::string_view stored, std::size_t capacity);

}  // namespace vyr
