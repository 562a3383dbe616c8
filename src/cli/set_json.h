// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A set file as JSON and back. The JSON names every field of the set as the
// set names it; texts are strings whose characters are the field's bytes 1:1
// (Latin-1). Whatever else the file holds, so that nothing is lost, is kept
// too: the bytes after a name's NUL, the bytes behind a short string's length,
// and, in "other_bytes", every byte of the file that no field gives back (the
// image bytes no field covers, its checksum, the reserved bytes, and an image
// copy that disagrees with its field). Loading a dump gives back the same
// file byte for byte.

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "model/layout/editor_file.h"

namespace vyr::cli {

using Json = nlohmann::ordered_json;

inline constexpr char SetJsonFormat[] = "vyr-set 1";
// The key under which a dump lists the values no window would store.
inline constexpr char RefusedKey[] = "refused";

// A JSON document that does not describe a set; the text names the field and the value.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A dump nests three deep (the document, a table, a row of it); the reader
// takes twice that, and refuses deeper nesting while it parses, before the
// JSON library's recursive copy and destruction could run out of stack.
inline constexpr int MaxDumpNesting = 6;

// The JSON text of a dump, parsed. Throws JsonError for nesting deeper than
// MaxDumpNesting and for a key given twice in one object (the last one would
// win unseen), and nlohmann::json::exception for text that is not JSON.
Json ParseSetJson(const std::vector<std::uint8_t>& text);

// Every field of a set file. The file's own checksum is not looked at.
Json DumpSetJson(const EditorFileBytes& file);

// The dump as text for a person to read and edit: short lists of numbers and
// small objects on one line, long lists ten numbers a line. Ends with a newline.
std::string FormatSetJson(const Json& doc);

// The set file a dump describes, its checksum renewed. Throws JsonError.
EditorFileBytes LoadSetJson(const Json& doc);

// A path's bytes by the path rule: a string when they are UTF-8, otherwise
// {"hex": "..."} with every byte. File names in info, check and diff follow it too.
Json PathJson(std::string_view bytes);

// What a file byte is to the dump: given back by a field, written by the
// editor as a second copy of a field, or free (kept in "other_bytes").
// The map comes from the field tables (EditorFileByteRole).
using vyr::ByteRole;
ByteRole RoleOf(std::size_t offset);

}  // namespace vyr::cli
