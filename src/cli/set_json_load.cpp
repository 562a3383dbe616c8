// SPDX-License-Identifier: GPL-3.0-or-later
// Loading a dump: every field read back and checked, then the bytes no field gives back.
#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "cli/cli_messages.h"
#include "cli/set_json.h"
#include "cli/set_json_fields.h"
#include "model/layout/checksum.h"
#include "model/text/messages.h"
#include "model/text/text_codec.h"

namespace vyr::cli {

using namespace set_json;

namespace {

// Rebuilds a set file from a parsed dump and throws at the first value that does not fit.
// LoadSetJson checks the document's keys, then walks DumpOrder, where each field's table row
// decides how its JSON is read into the EditSet. The set is then encoded to file bytes,
// "other_bytes" is laid over them, and the checksum is stored last so that it covers both. Names
// such as "field[2][3]" are built on the way down, so an error can say where it arose.
// ParseSetJson works earlier, on the raw text, because a parsed object no longer shows that a key
// was repeated.
std::string Indexed(const std::string& name, int index)
{
    return name + "[" + std::to_string(index) + "]";
}

// Since it does not return, callers may use the value straight after a failed check without an
// else.
[[noreturn]] void Refuse(const std::string& field, const Json& value, const std::string& why)
{
    throw JsonError(climsg::JsonRefused(field, value.dump(), why));
}

// A number written as 1.0 or 1e2 is parsed as floating point and refused here, although its value
// is whole.
long long Integer(const Json& value, const std::string& field, long long lo, long long hi)
{
    if (!value.is_number_integer())
        Refuse(field, value, climsg::JsonNotWholeNumber);
    // The parser stores non-negative integers as unsigned. They are compared unsigned because
    // 18446744073709551615 would turn into -1 as a long long. That branch leaves out lo, which is
    // enough while the callers pass 0 for it.
    const bool fits = value.is_number_unsigned()
                          ? value.get<unsigned long long>() <= static_cast<unsigned long long>(hi)
                          : value.get<long long>() >= lo && value.get<long long>() <= hi;
    if (!fits)
        Refuse(field, value, climsg::JsonOutOfRange(lo, hi));
    return value.get<long long>();
}

// Hands back the same array once its size is proven, so callers can index 0 to count - 1 without
// further checks.
const Json& List(const Json& value, const std::string& field, std::size_t count)
{
    if (!value.is_array() || value.size() != count)
        throw JsonError(climsg::JsonEntryCount(field, value.is_array(), value.size(), count));
    return value;
}

// The keys an object must have; an unknown key is refused too, so a misspelt one is not lost.
void ExpectKeys(const Json& object, const std::string& field, const std::vector<std::string>& required,
                const std::vector<std::string>& optional = {})
{
    // Missing keys are reported before unknown ones. An empty field name stands for the document
    // itself, whose keys are then named without a leading dot.
    for (const auto& key : required)
        if (!object.contains(key))
            throw JsonError(climsg::JsonMissing((field.empty() ? std::string() : field + ".") + key));
    for (const auto& item : object.items()) {
        const auto known = [&](const std::vector<std::string>& keys) {
            return std::find(keys.begin(), keys.end(), item.key()) != keys.end();
        };
        if (!known(required) && !known(optional))
            throw JsonError(climsg::JsonNotAField((field.empty() ? std::string() : field + ".") + item.key()));
    }
}

// One character becomes one byte, so text with a character above U+00FF has no byte form and is
// refused.
std::string Bytes(const Json& value, const std::string& field)
{
    if (!value.is_string())
        Refuse(field, value, climsg::JsonNotText);
    std::optional<std::string> bytes = Utf8AsLatin1(value.get_ref<const std::string&>());
    if (!bytes)
        Refuse(field, value, climsg::JsonNotLatin1);
    return *bytes;
}

// Digits may be in either case, and an empty string gives no bytes. The pair "4a" becomes 4 * 16 +
// 10 = 74.
std::string HexBytes(const Json& value, const std::string& field)
{
    if (!value.is_string())
        Refuse(field, value, climsg::JsonNotHexText);
    const std::string& hex = value.get_ref<const std::string&>();
    if (hex.size() % 2 != 0)
        Refuse(field, value, climsg::JsonNotHexPairs);
    std::string bytes;
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int high = HexValue(hex[i]);
        const int low = HexValue(hex[i + 1]);
        if (high < 0 || low < 0)
            Refuse(field, value, climsg::JsonNotHex);
        bytes += static_cast<char>(high * 16 + low);
    }
    return bytes;
}

// Accepts a plain string or {"text", "after_nul"} and fills the whole field: the text, a NUL if
// there is room, the bytes kept from after it, then zeros. Nothing is written to out until the
// checks have passed.
void ReadText(const Json& value, const std::string& field, std::uint8_t* out, std::size_t size)
{
    std::string text;
    std::string after;
    if (value.is_object()) {
        ExpectKeys(value, field, {"text"}, {"after_nul"});
        text = Bytes(value["text"], field + ".text");
        if (value.contains("after_nul"))
            after = HexBytes(value["after_nul"], field + ".after_nul");
    } else {
        text = Bytes(value, field);
    }
    const Json& shown = value.is_object() ? value["text"] : value;
    // A NUL within the text would end it early when the field is read again; bytes past the NUL
    // belong in "after_nul".
    if (text.find('\0') != std::string::npos)
        Refuse(field, shown, climsg::JsonHoldsNul);
    if (text.size() > size)
        Refuse(field, shown, climsg::JsonLongerThan(size));
    // One byte is set aside for the NUL: "Hill" in a field of 13 leaves 13 - 4 - 1 = 8 bytes,
    // which start at out + 5. A text that fills the field, or is one short of it, leaves no room.
    const std::size_t room = text.size() < size ? size - text.size() - 1 : 0;
    // This can fail only if after holds bytes, so the key is known to exist when it is looked up
    // for the message.
    if (after.size() > room)
        Refuse(field + ".after_nul", value["after_nul"], climsg::JsonLongerThanAfterNul(room));
    std::fill_n(out, size, 0);
    std::copy(text.begin(), text.end(), out);
    std::copy(after.begin(), after.end(), out + text.size() + 1);
}

// The bytes of a path written as PathJson writes it: a string's UTF-8, or
// the bytes of {"hex": "..."}.
std::string PathBytes(const Json& value, const std::string& field)
{
    if (value.is_object()) {
        ExpectKeys(value, field, {"hex"}, {});
        return HexBytes(value["hex"], field + ".hex");
    }
    if (!value.is_string())
        Refuse(field, value, climsg::JsonNotText);
    // The string's UTF-8 is taken as it stands, not turned into Latin-1 as in Bytes, so "é" gives
    // two bytes here.
    return value.get<std::string>();
}

// Takes three forms: a plain string, {"hex"} for a path that is not UTF-8, and an object with
// "text" plus optional "length" and "behind". The "text" key tells the two objects apart, and its
// value may itself be a {"hex"} object.
void ReadShort(const Json& value, const std::string& field, ShortString& out)
{
    constexpr std::size_t Max = ShortString::MaxLength;
    std::string text;
    std::string behind;
    // -1 means that no length was given; the byte is then the text's own size.
    long long lengthByte = -1;
    if (value.is_object() && value.contains("text")) {
        ExpectKeys(value, field, {"text"}, {"length", "behind"});
        text = PathBytes(value["text"], field + ".text");
        if (value.contains("length"))
            lengthByte = Integer(value["length"], field + ".length", 0, 255);
        if (value.contains("behind"))
            behind = HexBytes(value["behind"], field + ".behind");
    } else {
        text = PathBytes(value, field);
    }
    const Json& shown = value.is_object() && value.contains("text") ? value["text"] : value;
    if (text.size() > Max)
        Refuse(field, shown, climsg::JsonLongerThan(Max));
    // A length byte may differ from the text's size only when it is larger than the string can
    // hold, and then the text must fill all Max bytes. A differing length that would fit is
    // refused, because the string would read back longer or shorter than the text given.
    if (lengthByte >= 0 && static_cast<std::size_t>(lengthByte) != text.size()) {
        if (static_cast<std::size_t>(lengthByte) <= Max)
            Refuse(field + ".length", value["length"], climsg::JsonLengthMismatch(text.size()));
        if (text.size() != Max)
            Refuse(field + ".length", value["length"], climsg::JsonNeedsTextOf(Max));
    }
    if (behind.size() > Max - text.size())
        Refuse(field + ".behind", value["behind"], climsg::JsonLongerThanBehind(Max - text.size()));
    // Byte 0 is the length, the text starts at byte 1 and "behind" follows it directly, with no
    // NUL between. Clearing first leaves zeros wherever the dump gave nothing.
    out.bytes.fill(0);
    out.bytes[0] = static_cast<std::uint8_t>(lengthByte >= 0 ? lengthByte : static_cast<long long>(text.size()));
    std::copy(text.begin(), text.end(), out.bytes.begin() + 1);
    std::copy(behind.begin(), behind.end(), out.bytes.begin() + 1 + static_cast<std::ptrdiff_t>(text.size()));
}

void ReadGameOptions(const Json& value, EditSet& set)
{
    const std::string field = "GameOptions";
    if (!value.is_object())
        Refuse(field, value, climsg::JsonNotEntries);
    // Collects the keys the table runs call for, so that the loop at the end can refuse an entry
    // that belongs to none of them.
    std::vector<std::string> keys;
    EachOptionRun([&](const FieldRow& run) {
        if (run.kind == FieldKind::Text) {
            const std::string key = OptionKey(run);
            keys.push_back(key);
            // The key must be tested first: operator[] on a const Json has undefined behaviour
            // when the key is absent.
            if (!value.contains(key))
                throw JsonError(climsg::JsonMissing(field + "[" + key + "]"));
            const auto bytes = ElementBytes(set, run, 0);
            ReadText(value[key], field + "[" + key + "]", bytes.data(), bytes.size());
            return;
        }
        // A run of numbers has one key per entry, the entry's own number, unlike a text run, which
        // has a single key for its whole range.
        for (std::size_t k = 0; k < run.count; ++k) {
            const int e = run.Index(k);
            const std::string key = std::to_string(e);
            keys.push_back(key);
            if (!value.contains(key))
                throw JsonError(climsg::JsonMissing(Indexed(field, e)));
            SetElementValue(set, run, k, static_cast<std::uint32_t>(Integer(value[key], Indexed(field, e), 0, 255)));
        }
    });
    for (const auto& item : value.items())
        if (std::find(keys.begin(), keys.end(), item.key()) == keys.end())
            throw JsonError(climsg::JsonNotAnEntry(field + "[" + item.key() + "]"));
}

// Writes the listed runs over the encoded file. Where runs overlap, the later one wins.
void ApplyOtherBytes(const Json& value, EditorFileBytes& file)
{
    const std::string field = "other_bytes";
    if (!value.is_array())
        Refuse(field, value, climsg::JsonNotList);
    for (std::size_t i = 0; i < value.size(); ++i) {
        const std::string name = field + "[" + std::to_string(i) + "]";
        const Json& run = value[i];
        if (!run.is_object())
            Refuse(name, run, climsg::JsonNotOffsetAndHex);
        ExpectKeys(run, name, {"offset", "hex"});
        const auto offset =
            static_cast<std::size_t>(Integer(run["offset"], name + ".offset", 0, EditorChecksumOffset - 1));
        const std::string bytes = HexBytes(run["hex"], name + ".hex");
        for (std::size_t k = 0; k < bytes.size(); ++k) {
            const std::size_t at = offset + k;
            // A run can start below the checksum and still reach it: from EditorChecksumOffset -
            // 1, two bytes are enough. Such a position counts as checksum without asking RoleOf,
            // and the throw below also keeps the write inside the file.
            const ByteRole role = at < EditorChecksumOffset ? RoleOf(at) : ByteRole::Checksum;
            // Bytes given back by a field are refused, as they would silently overrule the field's
            // own value. Second copies and free bytes may be set, which lets a copy that disagrees
            // with its field survive the load.
            if (role == ByteRole::Field || role == ByteRole::Checksum)
                throw JsonError(role == ByteRole::Field ? climsg::JsonByteOfField(name, at)
                                                        : climsg::JsonByteIsChecksum(name, at));
            file[at] = static_cast<std::uint8_t>(bytes[k]);
        }
    }
}

void ReadElement(const Json& value, const std::string& field, const FieldRow& row, std::size_t k, EditSet& set)
{
    switch (row.kind) {
    case FieldKind::Text: {
        const auto bytes = ElementBytes(set, row, k);
        ReadText(value, field, bytes.data(), bytes.size());
        break;
    }
    case FieldKind::ShortText: {
        ShortString s;
        ReadShort(value, field, s);
        const auto bytes = ElementBytes(set, row, k);
        std::copy(s.bytes.begin(), s.bytes.end(), bytes.begin());
        break;
    }
    default: SetElementValue(set, row, k, static_cast<std::uint32_t>(Integer(value, field, 0, MaxValue(row)))); break;
    }
}

// The JSON has one of three shapes: a bare value for a field without an index, a flat list, or a
// list of rows when perRow is set.
void ReadRow(const Json& value, const FieldRow& row, EditSet& set)
{
    const std::string name(row.name);
    if (!row.Indexed()) {
        ReadElement(value, name, row, 0, set);
        return;
    }
    if (row.perRow == 0) {
        const Json& list = List(value, name, row.count);
        for (std::size_t k = 0; k < row.count; ++k)
            ReadElement(list[k], Indexed(name, row.Index(k)), row, k, set);
        return;
    }
    const Json& outer = List(value, name, row.count / row.perRow);
    // With count 35 and perRow 7 there are five inner lists, and first runs 0, 7, 14, 21, 28.
    // Element k = 9 comes from outer[1], inner[2].
    for (std::size_t first = 0; first < row.count; first += row.perRow) {
        const std::string innerName = Indexed(name, row.OuterIndex(first));
        const Json& inner = List(outer[first / row.perRow], innerName, row.perRow);
        for (std::size_t k = first; k < first + row.perRow; ++k)
            ReadElement(inner[k - first], Indexed(innerName, row.Index(k)), row, k, set);
    }
}

// Joins two lists into one byte per seat: number 5 with flag 1 is stored as 0x05 | 0x80 = 0x85.
// The number's limit of 0x7F keeps it clear of the flag bit.
void ReadSlots(const Json& doc, const FieldRow& row, EditSet& set)
{
    const Json& numbers = List(doc[SlotNumberKey], SlotNumberKey, row.count);
    std::vector<std::uint32_t> slots(row.count);
    for (std::size_t k = 0; k < row.count; ++k)
        slots[k] =
            static_cast<std::uint32_t>(Integer(numbers[k], Indexed(SlotNumberKey, row.Index(k)), 0, SlotNumberMask));
    const Json& flags = List(doc[SlotFlagKey], SlotFlagKey, row.count);
    for (std::size_t k = 0; k < row.count; ++k)
        if (Integer(flags[k], Indexed(SlotFlagKey, row.Index(k)), 0, 1) != 0)
            slots[k] |= SlotFlagBit;
    for (std::size_t k = 0; k < row.count; ++k)
        SetElementValue(set, row, k, slots[k]);
}

// Looks keys up without testing them, so ExpectKeys must have passed on the document with DumpKeys
// first.
void ReadFieldsJson(const Json& doc, EditSet& set)
{
    for (const FieldId id : DumpOrder) {
        const FieldRow& row = DumpRow(id);
        if (id == FieldId::SlotBytes)
            ReadSlots(doc, row, set);
        else if (id == FieldId::GameOptions)
            ReadGameOptions(doc[std::string(row.name)], set);
        else
            ReadRow(doc[std::string(row.name)], row, set);
    }
}

}  // namespace

Json ParseSetJson(const std::vector<std::uint8_t>& text)
{
    std::vector<std::set<std::string>> keys;  // of each object being read, the innermost last
    const Json::parser_callback_t check = [&](int depth, Json::parse_event_t event, Json& parsed) {
        switch (event) {
        case Json::parse_event_t::object_start:
        case Json::parse_event_t::array_start:
            // `depth` is that of the enclosing value; the document itself is at 0.
            if (depth + 1 > MaxDumpNesting)
                throw JsonError(msg::JsonTooDeep(MaxDumpNesting));
            // Only objects get a key set. Arrays need none, since a key event belongs to the
            // innermost open object, and object_end removes that object's set again.
            if (event == Json::parse_event_t::object_start)
                keys.emplace_back();
            break;
        case Json::parse_event_t::key:
            if (!keys.back().insert(parsed.get<std::string>()).second)
                throw JsonError(msg::JsonKeyTwice(parsed.get<std::string>()));
            break;
        case Json::parse_event_t::object_end: keys.pop_back(); break;
        default: break;
        }
        // Returning false would make the parser drop the value.
        return true;
    };
    return Json::parse(text.begin(), text.end(), check);
}

EditorFileBytes LoadSetJson(const Json& doc)
{
    if (!doc.is_object())
        Refuse("set", doc, climsg::JsonNotFields);
    // "refused" is what the dump found against the rules, for the reader;
    // the load finds it again from the fields.
    ExpectKeys(doc, "", DumpKeys(), {"other_bytes", RefusedKey});
    if (doc["format"] != SetJsonFormat)
        Refuse("format", doc["format"], climsg::JsonNotFormat(SetJsonFormat));

    EditSet set;
    ReadFieldsJson(doc, set);

    EditorFileBytes file = EncodeEditorFile(set);
    if (doc.contains("other_bytes"))
        ApplyOtherBytes(doc["other_bytes"], file);
    StoreChecksum(file.data(), EditorChecksumOffset);
    return file;
}

}  // namespace vyr::cli
