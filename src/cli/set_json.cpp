#include "cli/set_json.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <vector>

#include "model/checksum.h"
#include "model/state_image.h"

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

template <typename Tab>
Json Numbers(const Tab& table)
{
    Json list = Json::array();
    for (const auto& v : table)
        list.push_back(v);
    return list;
}

// A NUL-ended text: a plain string, or with the bytes after its NUL when any is not zero.
Json TextJson(const std::uint8_t* bytes, std::size_t size)
{
    std::size_t length = 0;
    while (length < size && bytes[length] != 0)
        ++length;
    Json text = Latin1ToUtf8(std::string_view(reinterpret_cast<const char*>(bytes), length));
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

template <std::size_t N>
Json TextJson(const FixedText<N>& field)
{
    return TextJson(field.data(), N);
}

// A short string: a plain string, or with its length byte when above 79 and
// the bytes behind the text when any is not zero.
Json ShortJson(const ShortString& s)
{
    const std::size_t length = s.Length();
    Json text = Latin1ToUtf8(s.Str());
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

template <typename Tab, typename Fn>
Json Each(const Tab& table, Fn fn)
{
    Json list = Json::array();
    for (const auto& v : table)
        list.push_back(fn(v));
    return list;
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
        const std::string what = value.is_array() ? "has " + std::to_string(value.size()) + " entries" : "is not a list";
        throw JsonError(field + ": " + what + ", " + std::to_string(count) + " expected");
    }
    return value;
}

template <typename T, int Lo, int Hi>
void ReadNumbers(const Json& value, const std::string& field, Table<T, Lo, Hi>& table, long long hi)
{
    const Json& list = List(value, field, Table<T, Lo, Hi>::Count);
    for (int i = Lo; i <= Hi; ++i)
        table[i] = static_cast<T>(Integer(list[static_cast<std::size_t>(i - Lo)], Indexed(field, i), 0, hi));
}

// The keys an object must have; an unknown key is refused too, so a misspelt one is not lost.
void ExpectKeys(const Json& object, const std::string& field, std::initializer_list<const char*> required,
                std::initializer_list<const char*> optional = {})
{
    for (const char* key : required)
        if (!object.contains(key))
            throw JsonError((field.empty() ? std::string() : field + ".") + key + ": missing");
    for (const auto& item : object.items()) {
        const auto known = [&](std::initializer_list<const char*> keys) {
            return std::any_of(keys.begin(), keys.end(), [&](const char* k) { return item.key() == k; });
        };
        if (!known(required) && !known(optional))
            throw JsonError((field.empty() ? std::string() : field + ".") + item.key() + ": not a field of a set");
    }
}

std::string Bytes(const Json& value, const std::string& field)
{
    if (!value.is_string())
        Refuse(field, value, "is not a text");
    std::string bytes;
    if (!Utf8ToLatin1(value.get_ref<const std::string&>(), bytes))
        Refuse(field, value, "holds a character that is not Latin-1 (above U+00FF)");
    return bytes;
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

template <std::size_t N>
void ReadText(const Json& value, const std::string& field, FixedText<N>& out)
{
    ReadText(value, field, out.data(), N);
}

void ReadShort(const Json& value, const std::string& field, ShortString& out)
{
    constexpr std::size_t Max = ShortString::MaxLength;
    std::string text;
    std::string behind;
    long long lengthByte = -1;
    if (value.is_object()) {
        ExpectKeys(value, field, {"text"}, {"length", "behind"});
        text = Bytes(value["text"], field + ".text");
        if (value.contains("length"))
            lengthByte = Integer(value["length"], field + ".length", 0, 255);
        if (value.contains("behind"))
            behind = HexBytes(value["behind"], field + ".behind");
    } else {
        text = Bytes(value, field);
    }
    const Json& shown = value.is_object() ? value["text"] : value;
    if (text.size() > Max)
        Refuse(field, shown, "is longer than " + std::to_string(Max) + " characters");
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

template <typename T, int Lo, int Hi, typename Fn>
void ReadEach(const Json& value, const std::string& field, Table<T, Lo, Hi>& table, Fn fn)
{
    const Json& list = List(value, field, Table<T, Lo, Hi>::Count);
    for (int i = Lo; i <= Hi; ++i)
        fn(list[static_cast<std::size_t>(i - Lo)], Indexed(field, i), table[i]);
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

}  // namespace

ByteRole RoleOf(std::size_t offset)
{
    return EditorFileByteRole(offset);
}

std::string Latin1ToUtf8(std::string_view bytes)
{
    std::string text;
    text.reserve(bytes.size());
    for (const char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        if (b < 0x80) {
            text += ch;
        } else {
            text += static_cast<char>(0xC0 | (b >> 6));
            text += static_cast<char>(0x80 | (b & 0x3F));
        }
    }
    return text;
}

bool Utf8ToLatin1(std::string_view text, std::string& bytes)
{
    bytes.clear();
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            bytes += static_cast<char>(c);
            continue;
        }
        // Only U+0080..U+00FF fit a byte: lead bytes C2 and C3.
        if ((c != 0xC2 && c != 0xC3) || i + 1 >= text.size())
            return false;
        const auto next = static_cast<unsigned char>(text[++i]);
        if ((next & 0xC0) != 0x80)
            return false;
        bytes += static_cast<char>(((c & 0x03) << 6) | (next & 0x3F));
    }
    return true;
}

Json DumpSetJson(const EditorFileBytes& file)
{
    EditSet set;
    DecodeEditorFile(file, set);

    Json doc = Json::object();
    doc["format"] = SetJsonFormat;
    doc["SlotCarNumber"] = Numbers(set.SlotCarNumber);
    doc["SlotFlag"] = Numbers(set.SlotFlag);
    doc["CarSeat"] = Numbers(set.CarSeat);
    doc["DriverName"] = Each(set.DriverName, [](const auto& t) { return TextJson(t); });
    doc["TeamName"] = Each(set.TeamName, [](const auto& t) { return TextJson(t); });
    doc["EngineName"] = Each(set.EngineName, [](const auto& t) { return TextJson(t); });
    doc["GameOptions"] = GameOptionsJson(set);
    doc["CockpitColour"] = Numbers(set.CockpitColour);
    doc["SpeedLimit"] = set.SpeedLimit;
    doc["NoSpeedLimit"] = set.NoSpeedLimit;
    doc["DamageValues"] = Numbers(set.DamageValues);
    doc["SaveRecords"] = set.SaveRecords;
    doc["RaceLaps"] = Numbers(set.RaceLaps);
    doc["PitOrder"] = Numbers(set.PitOrder);
    doc["DrivingAids"] = Each(set.DrivingAids, [](const auto& level) { return Numbers(level); });
    doc["TeamPerf"] = Each(set.TeamPerf, [](const auto& table) { return Numbers(table); });
    doc["CarPerfA"] = Numbers(set.CarPerfA);
    doc["CarPerfB"] = Numbers(set.CarPerfB);
    doc["Description"] = TextJson(set.Description);
    doc["BitmapName"] = Each(set.BitmapName, ShortJson);
    doc["PathSlot"] = Each(set.PathSlot, ShortJson);
    doc["other_bytes"] = OtherBytesJson(file, FieldsOnlyFile(set));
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
    ExpectKeys(doc, "",
               {"format", "SlotCarNumber", "SlotFlag", "CarSeat", "DriverName", "TeamName", "EngineName",
                "GameOptions", "CockpitColour", "SpeedLimit", "NoSpeedLimit", "DamageValues", "SaveRecords",
                "RaceLaps", "PitOrder", "DrivingAids", "TeamPerf", "CarPerfA", "CarPerfB", "Description",
                "BitmapName", "PathSlot"},
               {"other_bytes"});
    if (doc["format"] != SetJsonFormat)
        Refuse("format", doc["format"], std::string("is not \"") + SetJsonFormat + "\"");

    EditSet set;
    // Slot bytes keep the car number in bits 0-6 and the flag in bit 7.
    ReadNumbers(doc["SlotCarNumber"], "SlotCarNumber", set.SlotCarNumber, 127);
    ReadNumbers(doc["SlotFlag"], "SlotFlag", set.SlotFlag, 1);
    ReadNumbers(doc["CarSeat"], "CarSeat", set.CarSeat, 255);
    const auto text = [](const Json& v, const std::string& f, auto& out) { ReadText(v, f, out); };
    ReadEach(doc["DriverName"], "DriverName", set.DriverName, text);
    ReadEach(doc["TeamName"], "TeamName", set.TeamName, text);
    ReadEach(doc["EngineName"], "EngineName", set.EngineName, text);
    ReadGameOptions(doc["GameOptions"], set);
    ReadNumbers(doc["CockpitColour"], "CockpitColour", set.CockpitColour, 255);
    set.SpeedLimit = static_cast<std::uint16_t>(Integer(doc["SpeedLimit"], "SpeedLimit", 0, 65535));
    set.NoSpeedLimit = static_cast<std::uint8_t>(Integer(doc["NoSpeedLimit"], "NoSpeedLimit", 0, 255));
    ReadNumbers(doc["DamageValues"], "DamageValues", set.DamageValues, 65535);
    set.SaveRecords = static_cast<std::uint8_t>(Integer(doc["SaveRecords"], "SaveRecords", 0, 255));
    ReadNumbers(doc["RaceLaps"], "RaceLaps", set.RaceLaps, 255);
    ReadNumbers(doc["PitOrder"], "PitOrder", set.PitOrder, 255);
    ReadEach(doc["DrivingAids"], "DrivingAids", set.DrivingAids,
             [](const Json& v, const std::string& f, auto& level) { ReadNumbers(v, f, level, 255); });
    ReadEach(doc["TeamPerf"], "TeamPerf", set.TeamPerf,
             [](const Json& v, const std::string& f, auto& table) { ReadNumbers(v, f, table, 65535); });
    ReadNumbers(doc["CarPerfA"], "CarPerfA", set.CarPerfA, 65535);
    ReadNumbers(doc["CarPerfB"], "CarPerfB", set.CarPerfB, 65535);
    ReadText(doc["Description"], "Description", set.Description);
    const auto shortString = [](const Json& v, const std::string& f, ShortString& out) { ReadShort(v, f, out); };
    ReadEach(doc["BitmapName"], "BitmapName", set.BitmapName, shortString);
    ReadEach(doc["PathSlot"], "PathSlot", set.PathSlot, shortString);

    EditorFileBytes file = EncodeEditorFile(set);
    if (doc.contains("other_bytes"))
        ApplyOtherBytes(doc["other_bytes"], file);
    StoreChecksum(file.data(), EditorChecksumOffset);
    return file;
}

}  // namespace vyr::cli
