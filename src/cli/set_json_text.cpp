// SPDX-License-Identifier: GPL-3.0-or-later
// The dump as text for a person: short lists and small objects on one line.
#include <algorithm>
#include <string>

#include "cli/set_json.h"

namespace vyr::cli {

namespace {

// Lays out a dump as indented JSON, keeping the order in which the document holds its keys.
// FormatSetJson starts Format at indent 0; Format calls itself for nested values, two spaces
// deeper each time, and appends to one shared string. These three limits decide only where lines
// break, so changing them leaves the data as it is.
constexpr std::size_t InlineNumbers = 20;
constexpr std::size_t NumbersPerLine = 10;
constexpr std::size_t InlineMembers = 3;

bool Scalar(const Json& v)
{
    return !v.is_structured();
}

std::string Compact(const Json& v)
{
    // An indent of -1 puts the value on one line; strict makes dump throw on a string that is not
    // valid UTF-8.
    return v.dump(-1, ' ', false, Json::error_handler_t::strict);
}

// A small object of scalars on one line: {"text": "Hill", "after_nul": "41"}.
std::string InlineObject(const Json& v)
{
    std::string text = "{";
    bool first = true;
    for (const auto& item : v.items()) {
        text += (first ? "" : ", ") + Json(item.key()).dump() + ": " + Compact(item.value());
        first = false;
    }
    return text + "}";
}

// The caller has already written the padding or key, so output starts at the end of out; indent is
// where the closing bracket goes.
void Format(const Json& v, int indent, std::string& out)
{
    const std::string pad(static_cast<std::size_t>(indent + 2), ' ');
    const std::string closePad(static_cast<std::size_t>(indent), ' ');
    if (v.is_object()) {
        const bool small = v.size() <= InlineMembers && std::all_of(v.begin(), v.end(), Scalar);
        // The outermost object is spread over lines however small it is.
        if (small && indent > 0) {
            out += InlineObject(v);
            return;
        }
        out += "{\n";
        std::size_t i = 0;
        for (const auto& item : v.items()) {
            out += pad + Json(item.key()).dump() + ": ";
            Format(item.value(), indent + 2, out);
            out += ++i < v.size() ? ",\n" : "\n";
        }
        out += closePad + "}";
        return;
    }
    if (v.is_array()) {
        // True for an empty array as well, which therefore comes out as "[]" just below.
        const bool numbers = std::all_of(v.begin(), v.end(), [](const Json& e) { return e.is_number(); });
        if (numbers && v.size() <= InlineNumbers) {
            std::string line = "[";
            for (std::size_t i = 0; i < v.size(); ++i)
                line += (i ? ", " : "") + Compact(v[i]);
            out += line + "]";
            return;
        }
        if (v.empty()) {
            out += "[]";
            return;
        }
        out += "[\n";
        for (std::size_t i = 0; i < v.size(); ++i) {
            const bool lineStart = !numbers || i % NumbersPerLine == 0;
            // With 23 numbers, lines end after indexes 9, 19 and 22, giving rows of 10, 10 and 3.
            // Other elements take a line each.
            const bool lineEnd = !numbers || i % NumbersPerLine == NumbersPerLine - 1 || i + 1 == v.size();
            if (lineStart)
                out += pad;
            Format(v[i], indent + 2, out);
            if (i + 1 < v.size())
                out += lineEnd ? ",\n" : ", ";
            else
                out += "\n";
        }
        out += closePad + "]";
        return;
    }
    out += Compact(v);
}

}  // namespace

std::string FormatSetJson(const Json& doc)
{
    std::string text;
    Format(doc, 0, text);
    return text + "\n";
}

}  // namespace vyr::cli
