// SPDX-License-Identifier: GPL-3.0-or-later
// The dump: every field of a set file as JSON, and the bytes no field gives back.
#include "cli/set_json.h"

#include <array>
#include <string>

#include "cli/set_json_fields.h"
#include "model/layout/checksum.h"
#include "model/text/text_codec.h"

namespace vyr::cli {

using namespace set_json;

namespace {

// A run of "other_bytes" spans short stretches of free zero bytes so that a
// mostly empty area reads as a few lines, and stays short enough to read.
constexpr std::size_t RunGapLimit = 8;
// The longest run in bytes, gaps included. A stretch of 70 differing bytes becomes a run of 64 and
// one of 6.
constexpr std::size_t RunLengthLimit = 64;

// A NUL-ended text: a plain string, or with the bytes after its NUL when any is not zero.
Json TextJson(const std::uint8_t* bytes, std::size_t size)
{
    // Without a NUL in the field, length ends up equal to size and the plain string is returned
    // below.
    std::size_t length = 0;
    while (length < size && bytes[length] != 0)
        ++length;
    Json text = Latin1AsUtf8(std::string_view(reinterpret_cast<const char*>(bytes), length));
    // Trailing zeros are cut off, as ReadText fills them in again. In an 8-byte field holding
    // "Hill", 00, 41, 00, 00 the length is 4 and end falls from 8 to 6, so "after_nul" is the one
    // byte "41".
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
    // Other bytes cannot stand in a JSON string here, because Compact dumps strictly and throws on
    // invalid UTF-8.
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
    // Byte 0 is the length and the text starts at byte 1, so the last byte has the index
    // MaxLength. For "abc" followed by 00, 07 and zeros, end falls to 6 and "behind" is bytes 4
    // and 5, "0007".
    std::size_t end = ShortString::MaxLength + 1;
    while (end > length + 1 && s.bytes[end - 1] == 0)
        --end;
    // Such a length byte cannot be told from the text, whose size ReadShort would store instead,
    // so it is written beside it.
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

// A text run is one member under its range key, while each element of another run is a member
// under its own entry number. ReadGameOptions walks the same runs and expects the same keys.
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
    // The set was taken by value, so clearing the image leaves the caller's set as it was.
    set.StateImage.fill(0);
    return EncodeEditorFile(set);
}

Json OtherBytesJson(const EditorFileBytes& file, const EditorFileBytes& fieldsOnly)
{
    // The comparison stops before the checksum, which LoadSetJson computes afresh. A file whose
    // checksum fails therefore comes back from a dump and load with one that holds.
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
        // The probe looks ahead while end stays behind the last differing byte, so zeros at the
        // tail of a run are not written. If bytes 100, 101 and 106 differ and 102 to 105 are free,
        // the run is 100 to 106, seven bytes. A gap of 8 free bytes is still joined, a ninth ends
        // the run.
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

// Here k counts the row's elements from 0, across inner lists too; it is not the index the table
// itself uses, which row.Index(k) gives.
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
    // Steps through the elements one inner list at a time: count 6 and perRow 3 give the elements
    // 0 to 2 and 3 to 5. The count has to be a multiple of perRow, or the last inner list would
    // run past the row.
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
                // Written as a number and not as true or false, because ReadSlots reads it with
                // Integer, which refuses a boolean.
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
    // Writes the strings as the set holds them over their places in the copy. Subtracting Low
    // turns the table's index into a position from 0.
    for (int t = set.BitmapName.Low; t <= set.BitmapName.High; ++t)
        set.BitmapName[t].Write(read.data() + editor_file::BitmapNames +
                                ShortString::Size * static_cast<std::size_t>(t - set.BitmapName.Low));
    for (int k = set.PathSlot.Low; k <= set.PathSlot.High; ++k)
        set.PathSlot[k].Write(read.data() + editor_file::PathSlots +
                              ShortString::Size * static_cast<std::size_t>(k - set.PathSlot.Low));
    // A checksum that already failed is left alone; storing a new one would hide that the file was
    // damaged.
    if (read != file && ChecksumHolds(file.data(), EditorChecksumOffset))
        StoreChecksum(read.data(), EditorChecksumOffset);
    return read;
}

Json DumpSetJson(const EditorFileBytes& file)
{
    EditSet set;
    DecodeEditorFile(file, set);

    Json doc = Json::object();
    doc["format"] = SetJsonFormat;
    DumpFields(set, doc);
    // Compares the file as read, not as stored. Otherwise a length byte that reading cuts to 79
    // would be listed as a difference inside a field, and the load refuses those.
    doc["other_bytes"] = OtherBytesJson(AsRead(file, set), FieldsOnlyFile(set));
    return doc;
}

}  // namespace vyr::cli
