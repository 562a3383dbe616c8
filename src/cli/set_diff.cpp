#include "cli/set_diff.h"

#include <cstdio>
#include <set>
#include <utility>

#include "cli/set_json.h"

namespace vyr::cli {

namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;

// Tables keep their own first index; the inner tables of DrivingAids start at 0.
int FirstIndex(const std::string& field, int depth)
{
    return field == "DrivingAids" && depth == 1 ? 0 : 1;
}

void Flatten(const std::string& field, const std::string& name, const Json& value, int depth, Entries& out)
{
    if (value.is_array()) {
        const int first = FirstIndex(field, depth);
        for (std::size_t i = 0; i < value.size(); ++i)
            Flatten(field, name + "[" + std::to_string(first + static_cast<int>(i)) + "]", value[i], depth + 1, out);
        return;
    }
    // GameOptions by entry; a text in its object form (Description with bytes
    // after its NUL) stays one entry, so both sets list the same entries.
    if (depth == 0 && field == "GameOptions" && value.is_object()) {
        for (const auto& item : value.items())
            out.emplace_back(name + "[" + item.key() + "]", item.value().dump());
        return;
    }
    out.emplace_back(name, value.dump());
}

Entries FieldEntries(const Json& doc)
{
    Entries entries;
    for (const auto& item : doc.items()) {
        if (item.key() == "format" || item.key() == "other_bytes")
            continue;
        Flatten(item.key(), item.key(), item.value(), 0, entries);
    }
    return entries;
}

void ListedOffsets(const Json& doc, std::set<std::size_t>& offsets)
{
    for (const auto& run : doc["other_bytes"]) {
        const auto offset = run["offset"].get<std::size_t>();
        const auto count = run["hex"].get_ref<const std::string&>().size() / 2;
        for (std::size_t k = 0; k < count; ++k)
            offsets.insert(offset + k);
    }
}

std::string Hex(std::uint8_t b)
{
    char text[8];
    std::snprintf(text, sizeof text, "0x%02X", b);
    return text;
}

}  // namespace

std::vector<std::string> DiffSets(const EditorFileBytes& a, const EditorFileBytes& b)
{
    const Json docA = DumpSetJson(a);
    const Json docB = DumpSetJson(b);
    std::vector<std::string> lines;

    const Entries fieldsA = FieldEntries(docA);
    const Entries fieldsB = FieldEntries(docB);
    // Both dumps list the same fields in the same order.
    for (std::size_t i = 0; i < fieldsA.size() && i < fieldsB.size(); ++i)
        if (fieldsA[i].second != fieldsB[i].second)
            lines.push_back(fieldsA[i].first + ": " + fieldsA[i].second + " -> " + fieldsB[i].second);

    std::set<std::size_t> offsets;
    ListedOffsets(docA, offsets);
    ListedOffsets(docB, offsets);
    for (const std::size_t o : offsets) {
        if (a[o] == b[o])
            continue;
        const std::string name =
            o < StateImageSize ? "StateImage[" + std::to_string(o) + "]" : "reserved byte " + std::to_string(o);
        lines.push_back(name + ": " + Hex(a[o]) + " -> " + Hex(b[o]));
    }
    return lines;
}

}  // namespace vyr::cli
