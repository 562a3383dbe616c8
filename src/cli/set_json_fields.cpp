// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/set_json_fields.h"

namespace vyr::cli::set_json {

// Derives the dump's key names from the field tables and holds the hex conversion that writing and
// loading share; a text run that starts at entry 51 and is 40 wide gets the key "51-90".
std::string OptionKey(const FieldRow& run)
{
    return std::to_string(run.first) + "-" + std::to_string(run.first + static_cast<int>(run.width) - 1);
}

namespace {

char HexDigit(unsigned v)
{
    return "0123456789abcdef"[v & 0xF];
}

}  // namespace

std::string ToHex(const std::uint8_t* bytes, std::size_t count)
{
    std::string hex;
    hex.reserve(2 * count);
    for (std::size_t i = 0; i < count; ++i) {
        hex += HexDigit(bytes[i] >> 4);
        // HexDigit keeps just the low four bits, so the whole byte can be passed for the second
        // digit.
        hex += HexDigit(bytes[i]);
    }
    return hex;
}

int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

const FieldRow& DumpRow(FieldId id)
{
    // The image table is searched first, so a field listed in both tables resolves to its image
    // row.
    for (const auto& row : StateImageFields)
        if (row.id == id)
            return row;
    return RowOf(EditorFileFields, id);
}

std::vector<std::string> DumpKeys()
{
    std::vector<std::string> keys{"format"};
    for (const FieldId id : DumpOrder) {
        if (id == FieldId::SlotBytes) {
            keys.emplace_back(SlotNumberKey);
            keys.emplace_back(SlotFlagKey);
        } else {
            keys.emplace_back(DumpRow(id).name);
        }
    }
    return keys;
}

}  // namespace vyr::cli::set_json
