// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the bytes of a set's text fields become text and back. The windows and
// vyr-set use these rules and no others.
//
// Names, texts, the description, the dial number and the init string: one
// byte is one Latin-1 character. A text with a character above U+00FF cannot
// be stored; an edit refuses it and never stores a stand-in such as '?'.
//
// Paths (the game folder, bitmap names, file names kept in the set or in the
// settings file): the bytes are shown as UTF-8 when they are valid UTF-8, and
// byte for byte as characters when they are not, so that every path can be
// shown: on Linux as Latin-1 characters, on Windows as the code page 1252
// characters the system gets (below), so the name shown is the file's. A path the user did not change is stored as exactly the bytes
// it came from: the text is compared with what was shown, never with a new
// encoding of it. A changed path is stored as UTF-8, and a cut at the field's
// capacity never splits a character. Which of the two a path's bytes show
// as is the system's fact, so PathAsUtf8 and StoredPath live beside the file
// layer (model/files/path_text.h); this file asks the system nothing.
//
// On Windows a path reaches the system as UTF-16, and its bytes are read by
// the same test: bytes that are valid UTF-8 as UTF-8, any others as
// characters of code page 1252, the Windows code page the game's own tools
// wrote them in (SystemPathText; the file layer and the converter's start
// apply it). So a set the game's tools wrote on Windows finds its folder and
// bitmaps, and one this editor wrote on Linux with ASCII or UTF-8 paths does
// too; a path chosen on Windows is stored as UTF-8, as on Linux, so the same
// set made on either system is the same file, and an unchanged path keeps
// its bytes on both.
//
// Text here is UTF-8 in a std::string.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace vyr {

// Well-formed UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool IsUtf8(std::string_view bytes);

// Every byte as the Latin-1 character of that number.
std::string Latin1AsUtf8(std::string_view bytes);

// The bytes of a Latin-1 text; nothing when `text` is not UTF-8 or holds a
// character above U+00FF.
std::optional<std::string> Utf8AsLatin1(std::string_view text);

// `text` (UTF-8) with every Latin-1 letter written decomposed, a base
// letter followed by its combining accent (as macOS and some tools write
// "Jose\u0301"), put together into its one character, as Unicode's
// normalisation form C does. Only the letters Latin-1 holds are composed:
// a composition outside Latin-1 would be refused by the Latin-1 check that
// follows anyway, so the small table of the 60 accented letters of Latin-1
// (and the Angstrom and Kelvin signs, which NFC turns into Latin-1 letters)
// does all that full NFC would do for a name. Bytes that are not UTF-8 are
// left as they are.
std::string ComposedLatin1(std::string_view text);

// True when a name's bytes (one Latin-1 character each) hold a control
// character: C0 (below 0x20, the tab and the line breaks among them), DEL or
// C1 (0x80..0x9F, U+0085 among them). The game draws none of them.
bool HoldsControl(std::string_view bytes);

// Every byte as the character of code page 1252 of that number.
std::string Cp1252AsUtf8(std::string_view bytes);

// The code page 1252 bytes of a UTF-8 text (the five bytes the code page
// leaves free from the characters of their own number, as Cp1252AsUtf8 reads
// them); nothing when `text` is not UTF-8 or holds a character the code page
// does not have.
std::optional<std::string> Utf8AsCp1252(std::string_view text);

// A path's bytes as the UTF-8 a Windows system call is given: themselves when
// they are UTF-8, otherwise their code page 1252 characters.
std::string SystemPathText(std::string_view bytes);

// At most `maxBytes` bytes of `text`, cut before a character that would not fit.
std::string CutUtf8(std::string_view text, std::size_t maxBytes);

}  // namespace vyr
