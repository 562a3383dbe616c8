// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/set_json.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "model/layout/checksum.h"
#include "model/text/messages.h"
#include "model/layout/state_image.h"
#include "model/text/text_codec.h"

namespace vyr::cli {

namespace {

// A run of "other_bytes" spans short stretches of free zero bytes so that a
// mostly empty area reads as a few lines, and stays short enough to read.
constexpr std::size_t RunGapLimit = 8;
constexpr std::size_t RunLengthLimit = 64;

// The GameOptions rows the image reads back, in rising entry order.
template <typename Fn>
void EachOptionRun(Fn fn)
{
    for (const auto& row : StateImageFields)
        if (row.id == FieldId::GameOptions && !row.copy)
            fn(row);
}

std::string OptionKey(const FieldRow& run)
{
    return std::to_string(run.first) + "-" + std::to_string(run.first + static_cast<int>(run.width) - 1);
}

char HexDigit(unsigned v)
{
    return "0123456789abcdef"[v & 0xF];
}

std::string ToHex(const std::uint8_t* bytes, std::size_t count)
{
    std::string hex;
    hex.reserve(2 * count);
    for (std::size_t i = 0; i < count; ++i) {
        hex += HexDigit(bytes[i] >> 4);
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

// ---- dump ----

// A NUL-ended text: a plain string, or with the bytes after its NUL when any is not zero.
Json TextJson(const std::uint8_t* bytes, std::size_t size)
{
    std::size_t length = 0;
    while (length < size && bytes[length] != 0)
        ++length;
    Json text = Latin1AsUtf8(std::string_view(reinterpret_cast<const char*>(bytes), length));
    std::size_t end = size;
    while (end > length + 1 && bytes[end - 1] == 0)
        --end;
    if (end <= length + 1)
        return text;
    Json form = Json::object();
    form["text"] = std::move(text);
    form["after_nul"] = ToHex(bytes + length + 1, end - length - 1);
    return form;
}

}  // namespace

// A path's bytes: a string when they are UTF-8 (the string's own UTF-8 is
// the bytes), otherwise {"hex": "..."} with every byte, so nothing is lost.
Json PathJson(std::string_view bytes)
{
    if (IsUtf8(bytes))
        return std::string(bytes);
    Json form = Json::object();
    form["hex"] = ToHex(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    return form;
}

namespace {

// A short string (a path): its text as PathJson gives it, or an object with
// that text, its length byte when above 79 and the bytes behind the text
// when any is not zero.
Json ShortJson(const ShortString& s)
{
    const std::size_t length = s.Length();
    Json text = PathJson(s.Str());
    std::size_t end = ShortString::MaxLength + 1;
    while (end > length + 1 && s.bytes[end - 1] == 0)
        --end;
    const bool oddLength = s.bytes[0] > ShortString::MaxLength;
    const bool behind = end > length + 1;
    if (!oddLength && !behind)
        return text;
    Json form = Json::object();
    form["text"] = std::move(text);
    if (oddLength)
        form["length"] = s.bytes[0];
    if (behind)
        form["behind"] = ToHex(s.bytes.data() + length + 1, end - length - 1);
    return form;
}

Json GameOptionsJson(const EditSet& set)
{
    Json options = Json::object();
    EachOptionRun([&](const FieldRow& run) {
        if (run.kind == FieldKind::Text) {
            const auto bytes = ElementBytes(set, run, 0);
            options[OptionKey(run)] = TextJson(bytes.data(), bytes.size());
            return;
        }
        for (std::size_t k = 0; k < run.count; ++k)
            options[std::to_string(run.Index(k))] = ElementValue(set, run, k);
    });
    return options;
}

// The file the fields alone make: the image zero wherever no field writes,
// the reserved bytes zero.
EditorFileBytes FieldsOnlyFile(EditSet set)
{
    set.StateImage.fill(0);
    return EncodeEditorFile(set);
}

Json OtherBytesJson(const EditorFileBytes& file, const EditorFileBytes& fieldsOnly)
{
    std::array<bool, EditorChecksumOffset> listed{};
    for (std::size_t o = 0; o < EditorChecksumOffset; ++o)
        listed[o] = file[o] != fieldsOnly[o];

    Json runs = Json::array();
    std::size_t o = 0;
    while (o < EditorChecksumOffset) {
        if (!listed[o]) {
            ++o;
            continue;
        }
        const std::size_t start = o;
        std::size_t end = o + 1;  // one past the last listed byte of the run
        std::size_t probe = end;
        while (probe < EditorChecksumOffset && probe - start < RunLengthLimit) {
            if (listed[probe]) {
                end = ++probe;
                continue;
            }
            // A gap joins the run only over free bytes that the fields leave zero.
            if (RoleOf(probe) != ByteRole::Free || probe - end >= RunGapLimit)
                break;
            ++probe;
        }
        Json run = Json::object();
        run["offset"] = start;
        run["hex"] = ToHex(file.data() + start, end - start);
        runs.push_back(std::move(run));
        o = end;
    }
    return runs;
}

// ---- text ----

constexpr std::size_t InlineNumbers = 20;
constexpr std::size_t NumbersPerLine = 10;
constexpr std::size_t InlineMembers = 3;

bool Scalar(const Json& v)
{
    return !v.is_structured();
}

std::string Compact(const Json& v)
{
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

void Format(const Json& v, int indent, std::string& out)
{
    const std::string pad(static_cast<std::size_t>(indent + 2), ' ');
    const std::string closePad(static_cast<std::size_t>(indent), ' ');
    if (v.is_object()) {
        const bool small = v.size() <= InlineMembers && std::all_of(v.begin(), v.end(), Scalar);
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

// ---- load ----

std::string Indexed(const std::string& name, int index)
{
    return name + "[" + std::to_string(index) + "]";
}

[[noreturn]] void Refuse(const std::string& field, const Json& value, const std::string& why)
{
    throw JsonError(field + ": " + value.dump() + " " + why);
}

long long Integer(const Json& value, const std::string& field, long long lo, long long hi)
{
    if (!value.is_number_integer())
        Refuse(field, value, "is not a whole number");
    const bool fits = value.is_number_unsigned()
                          ? value.get<unsigned long long>() <= static_cast<unsigned long long>(hi)
                          : value.get<long long>() >= lo && value.get<long long>() <= hi;
    if (!fits)
        Refuse(field, value, "is out of range (" + std::to_string(lo) + " to " + std::to_string(hi) + ")");
    return value.get<long long>();
}

const Json& List(const Json& value, const std::string& field, std::size_t count)
{
    if (!value.is_array() || value.size() != count) {
        const std::string what =
            value.is_array() ? "has " + std::to_string(value.size()) + " entries" : "is not a list";
        throw JsonError(field + ": " + what + ", " + std::to_string(count) + " expected");
    }
    return value;
}

// The keys an object must have; an unknown key is refused too, so a misspelt one is not lost.
void ExpectKeys(const Json& object, const std::string& field, const std::vector<std::string>& required,
                const std::vector<std::string>& optional = {})
{
    for (const auto& key : required)
        if (!object.contains(key))
            throw JsonError((field.empty() ? std::string() : field + ".") + key + ": missing");
    for (const auto& item : object.items()) {
        const auto known = [&](const std::vector<std::string>& keys) {
            return std::find(keys.begin(), keys.end(), item.key()) != keys.end();
        };
        if (!known(required) && !known(optional))
            throw JsonError((field.empty() ? std::string() : field + ".") + item.key() + ": not a field of a set");
    }
}

std::string Bytes(const Json& value, const std::string& field)
{
    if (!value.is_string())
        Refuse(field, value, "is not a text");
    std::optional<std::string> bytes = Utf8AsLatin1(value.get_ref<const std::string&>());
    if (!bytes)
        Refuse(field, value, "holds a character that is not Latin-1 (above U+00FF)");
    return *bytes;
}

std::string HexBytes(const Json& value, const std::string& field)
{
    if (!value.is_string())
        Refuse(field, value, "is not a hex text");
    const std::string& hex = value.get_ref<const std::string&>();
    if (hex.size() % 2 != 0)
        Refuse(field, value, "is not a whole number of hex byte pairs");
    std::string bytes;
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int high = HexValue(hex[i]);
        const int low = HexValue(hex[i + 1]);
        if (high < 0 || low < 0)
            Refuse(field, value, "is not hex");
        bytes += static_cast<char>(high * 16 + low);
    }
    return bytes;
}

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
    if (text.find('\0') != std::string::npos)
        Refuse(field, shown, "holds a NUL character");
    if (text.size() > size)
        Refuse(field, shown, "is longer than " + std::to_string(size) + " bytes");
    const std::size_t room = text.size() < size ? size - text.size() - 1 : 0;
    if (after.size() > room)
        Refuse(field + ".after_nul", value["after_nul"],
               "is longer than the " + std::to_string(room) + " bytes after the NUL");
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
        Refuse(field, value, "is not a text");
    return value.get<std::string>();
}

void ReadShort(const Json& value, const std::string& field, ShortString& out)
{
    constexpr std::size_t Max = ShortString::MaxLength;
    std::string text;
    std::string behind;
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
        Refuse(field, shown, "is longer than " + std::to_string(Max) + " bytes");
    if (lengthByte >= 0 && static_cast<std::size_t>(lengthByte) != text.size()) {
        if (static_cast<std::size_t>(lengthByte) <= Max)
            Refuse(field + ".length", value["length"],
                   "does not match the text's " + std::to_string(text.size()) + " characters");
        if (text.size() != Max)
            Refuse(field + ".length", value["length"], "needs a text of " + std::to_string(Max) + " characters");
    }
    if (behind.size() > Max - text.size())
        Refuse(field + ".behind", value["behind"],
               "is longer than the " + std::to_string(Max - text.size()) + " bytes behind the text");
    out.bytes.fill(0);
    out.bytes[0] = static_cast<std::uint8_t>(lengthByte >= 0 ? lengthByte : static_cast<long long>(text.size()));
    std::copy(text.begin(), text.end(), out.bytes.begin() + 1);
    std::copy(behind.begin(), behind.end(), out.bytes.begin() + 1 + static_cast<std::ptrdiff_t>(text.size()));
}

void ReadGameOptions(const Json& value, EditSet& set)
{
    const std::string field = "GameOptions";
    if (!value.is_object())
        Refuse(field, value, "is not an object of entries");
    std::vector<std::string> keys;
    EachOptionRun([&](const FieldRow& run) {
        if (run.kind == FieldKind::Text) {
            const std::string key = OptionKey(run);
            keys.push_back(key);
            if (!value.contains(key))
                throw JsonError(field + "[" + key + "]: missing");
            const auto bytes = ElementBytes(set, run, 0);
            ReadText(value[key], field + "[" + key + "]", bytes.data(), bytes.size());
            return;
        }
        for (std::size_t k = 0; k < run.count; ++k) {
            const int e = run.Index(k);
            const std::string key = std::to_string(e);
            keys.push_back(key);
            if (!value.contains(key))
                throw JsonError(Indexed(field, e) + ": missing");
            SetElementValue(set, run, k, static_cast<std::uint32_t>(Integer(value[key], Indexed(field, e), 0, 255)));
        }
    });
    for (const auto& item : value.items())
        if (std::find(keys.begin(), keys.end(), item.key()) == keys.end())
            throw JsonError(field + "[" + item.key() + "]: not an entry the set file holds");
}

void ApplyOtherBytes(const Json& value, EditorFileBytes& file)
{
    const std::string field = "other_bytes";
    if (!value.is_array())
        Refuse(field, value, "is not a list");
    for (std::size_t i = 0; i < value.size(); ++i) {
        const std::string name = field + "[" + std::to_string(i) + "]";
        const Json& run = value[i];
        if (!run.is_object())
            Refuse(name, run, "is not an object with offset and hex");
        ExpectKeys(run, name, {"offset", "hex"});
        const auto offset =
            static_cast<std::size_t>(Integer(run["offset"], name + ".offset", 0, EditorChecksumOffset - 1));
        const std::string bytes = HexBytes(run["hex"], name + ".hex");
        for (std::size_t k = 0; k < bytes.size(); ++k) {
            const std::size_t at = offset + k;
            const ByteRole role = at < EditorChecksumOffset ? RoleOf(at) : ByteRole::Checksum;
            if (role == ByteRole::Field || role == ByteRole::Checksum)
                throw JsonError(name + ": byte " + std::to_string(at) +
                                (role == ByteRole::Field ? " belongs to a field" : " is the file's checksum"));
            file[at] = static_cast<std::uint8_t>(bytes[k]);
        }
    }
}

// ---- the fields, from the field tables ----

// The dump's fields in the dump's order: the image's, the set file's numbers
// and description, and last its short strings. Each is found in the field
// tables, which say how many entries it has, how wide and in which kind.
constexpr FieldId DumpOrder[] = {
    FieldId::SlotBytes,   FieldId::CarSeat,       FieldId::DriverName,  FieldId::TeamName,     FieldId::EngineName,
    FieldId::GameOptions, FieldId::CockpitColour, FieldId::SpeedLimit,  FieldId::NoSpeedLimit, FieldId::DamageValues,
    FieldId::SaveRecords, FieldId::RaceLaps,      FieldId::PitOrder,    FieldId::DrivingAids,  FieldId::TeamPerf,
    FieldId::CarPerfA,    FieldId::CarPerfB,      FieldId::Description, FieldId::BitmapName,   FieldId::PathSlot,
};

const FieldRow& DumpRow(FieldId id)
{
    for (const auto& row : StateImageFields)
        if (row.id == id)
            return row;
    return RowOf(EditorFileFields, id);
}

// The slot byte's two parts are two fields of the dump.
constexpr char SlotNumberKey[] = "SlotCarNumber";
constexpr char SlotFlagKey[] = "SlotFlag";
constexpr std::uint32_t SlotNumberMask = 0x7F;
constexpr std::uint32_t SlotFlagBit = 0x80;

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

// The largest number an element of the kind holds.
long long MaxValue(const FieldRow& row)
{
    return row.kind == FieldKind::Word ? 0xFFFF : 0xFF;
}

Json ElementJson(const EditSet& set, const FieldRow& row, std::size_t k)
{
    switch (row.kind) {
    case FieldKind::Text: {
        const auto bytes = ElementBytes(set, row, k);
        return TextJson(bytes.data(), bytes.size());
    }
    case FieldKind::ShortText: {
        ShortString s;
        const auto bytes = ElementBytes(set, row, k);
        std::copy(bytes.begin(), bytes.end(), s.bytes.begin());
        return ShortJson(s);
    }
    default: return ElementValue(set, row, k);
    }
}

// A member not a table is one value; a table a list; a table of tables a list of lists.
Json RowJson(const EditSet& set, const FieldRow& row)
{
    if (!row.Indexed())
        return ElementJson(set, row, 0);
    Json list = Json::array();
    if (row.perRow == 0) {
        for (std::size_t k = 0; k < row.count; ++k)
            list.push_back(ElementJson(set, row, k));
        return list;
    }
    for (std::size_t first = 0; first < row.count; first += row.perRow) {
        Json inner = Json::array();
        for (std::size_t k = first; k < first + row.perRow; ++k)
            inner.push_back(ElementJson(set, row, k));
        list.push_back(std::move(inner));
    }
    return list;
}

void DumpFields(const EditSet& set, Json& doc)
{
    for (const FieldId id : DumpOrder) {
        const FieldRow& row = DumpRow(id);
        if (id == FieldId::SlotBytes) {
            Json numbers = Json::array(), flags = Json::array();
            for (std::size_t k = 0; k < row.count; ++k) {
                const std::uint32_t slot = ElementValue(set, row, k);
                numbers.push_back(slot & SlotNumberMask);
                flags.push_back((slot & SlotFlagBit) != 0 ? 1 : 0);
            }
            doc[SlotNumberKey] = std::move(numbers);
            doc[SlotFlagKey] = std::move(flags);
        } else if (id == FieldId::GameOptions) {
            doc[std::string(row.name)] = GameOptionsJson(set);
        } else {
            doc[std::string(row.name)] = RowJson(set, row);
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
    for (std::size_t first = 0; first < row.count; first += row.perRow) {
        const std::string innerName = Indexed(name, row.OuterIndex(first));
        const Json& inner = List(outer[first / row.perRow], innerName, row.perRow);
        for (std::size_t k = first; k < first + row.perRow; ++k)
            ReadElement(inner[k - first], Indexed(innerName, row.Index(k)), row, k, set);
    }
}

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

ByteRole RoleOf(std::size_t offset)
{
    return EditorFileByteRole(offset);
}

// The file as the editor reads it: a length byte above 79 is 79, and a
// checksum that held still holds.
EditorFileBytes AsRead(const EditorFileBytes& file, const EditSet& set)
{
    EditorFileBytes read = file;
    for (int t = set.BitmapName.Low; t <= set.BitmapName.High; ++t)
        set.BitmapName[t].Write(read.data() + editor_file::BitmapNames +
                                ShortString::Size * static_cast<std::size_t>(t - set.BitmapName.Low));
    for (int k = set.PathSlot.Low; k <= set.PathSlot.High; ++k)
        set.PathSlot[k].Write(read.data() + editor_file::PathSlots +
                              ShortString::Size * static_cast<std::size_t>(k - set.PathSlot.Low));
    if (read != file && ChecksumHolds(file.data(), EditorChecksumOffset))
        StoreChecksum(read.data(), EditorChecksumOffset);
    return read;
}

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
        return true;
    };
    return Json::parse(text.begin(), text.end(), check);
}

Json DumpSetJson(const EditorFileBytes& file)
{
    EditSet set;
    DecodeEditorFile(file, set);

    Json doc = Json::object();
    doc["format"] = SetJsonFormat;
    DumpFields(set, doc);
    doc["other_bytes"] = OtherBytesJson(AsRead(file, set), FieldsOnlyFile(set));
    return doc;
}

std::string FormatSetJson(const Json& doc)
{
    std::string text;
    Format(doc, 0, text);
    return text + "\n";
}

EditorFileBytes LoadSetJson(const Json& doc)
{
    if (!doc.is_object())
        Refuse("set", doc, "is not an object of fields");
    // "refused" is what the dump found against the rules, for the reader;
    // the load finds it again from the fields.
    ExpectKeys(doc, "", DumpKeys(), {"other_bytes", RefusedKey});
    if (doc["format"] != SetJsonFormat)
        Refuse("format", doc["format"], std::string("is not \"") + SetJsonFormat + "\"");

    EditSet set;
    ReadFieldsJson(doc, set);

    EditorFileBytes file = EncodeEditorFile(set);
    if (doc.contains("other_bytes"))
        ApplyOtherBytes(doc["other_bytes"], file);
    StoreChecksum(file.data(), EditorChecksumOffset);
    return file;
}

}  // namespace vyr::cli
