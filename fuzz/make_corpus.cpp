// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the starting corpora of the fuzzers: sets and files a player could have,
// and sets with odd values.
//
//   make_corpus FUZZ_CORPUS_DIR

#include <unistd.h>

#include <cstdio>
#include <stdexcept>
#include <filesystem>
#include <string>
#include <vector>

#include "cli/set_json.h"
#include "exchange/exe_exchange.h"
#include "model/layout/checksum.h"
#include "model/layout/defaults.h"
#include "model/layout/editor_file.h"
#include "model/files/file_io.h"
#include "model/sharing/set_tables.h"
#include "model/sharing/set_take.h"
#include "model/layout/state_image.h"

using namespace vyr;

namespace {

void Write(const std::filesystem::path& file, std::span<const std::uint8_t> bytes)
{
    std::filesystem::create_directories(file.parent_path());
    ReplaceFile(file.string(), bytes);
}

void WriteText(const std::filesystem::path& file, const std::string& text)
{
    Write(file, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

EditSet OddSet()
{
    EditSet set;
    SetDefaults(set);
    set.SlotCarNumber[1] = 0;
    set.SlotCarNumber[2] = 99;
    set.SlotCarNumber[3] = 41;
    set.SlotCarNumber[4] = 5;
    set.SlotCarNumber[5] = 5;
    set.PitOrder[1] = 0;
    set.PitOrder[2] = 200;
    set.PitOrder[3] = 255;
    set.CockpitColour[1] = 146;
    set.CockpitColour[2] = 243;
    set.CockpitColour[3] = 255;
    set.BitmapName[1].bytes[0] = 80;
    set.BitmapName[2].bytes[0] = 255;
    set.PathSlot[1].bytes[0] = 255;
    set.TeamName[1].fill('N');
    set.DriverName[1].fill('D');
    set.Description.fill('x');
    for (int e = 51; e <= 131; ++e)
        set.GameOptions[e] = 'A';
    set.TeamPerf[1][1] = 0;
    set.TeamPerf[2][1] = 65535;
    set.DamageValues[1] = 0;
    set.DamageValues[2] = 65535;
    set.RaceLaps[1] = 0;
    set.RaceLaps[2] = 255;
    set.DrivingAids[1][0] = 2;
    set.GameOptions[2] = 16;
    set.GameOptions[22] = 7;
    set.GameOptions[31] = 0;
    return set;
}

// The executable fuzzer lays its input over the patch table's places, row by
// row: a seed is the bytes an export of `set` writes there, in that order.
std::vector<std::uint8_t> PlaceBytes(EditSet set)
{
    std::string folder = (std::filesystem::temp_directory_path() / "vyr-corpus-XXXXXX").string();
    if (!::mkdtemp(folder.data()))
        throw std::runtime_error("no temporary folder");
    folder += "/";
    const std::vector<std::uint8_t> blank(ExeMinimumSize);
    ReplaceFile(folder + ExecutableName, blank);
    set.GamePath().Assign(folder);
    ExportExecutable(set);
    std::vector<std::uint8_t> bytes;
    {
        PatchFile exe(folder + ExecutableName, PatchFile::Access::ReadOnly);
        for (const ExePlace& row : ExePatchTable)
            for (std::uint32_t k = 0; k < row.places; ++k) {
                std::vector<std::uint8_t> place(row.size);
                exe.ReadAt(row.offset + k * row.stride, place);
                bytes.insert(bytes.end(), place.begin(), place.end());
            }
        exe.Close();
    }
    std::filesystem::remove_all(folder);
    return bytes;
}

// A table seed: the byte that picks the table, then the file.
void WriteTable(const std::filesystem::path& file, SetTable table, const std::string& csv)
{
    std::size_t index = 0;
    while (SetTables[index].table != table)
        ++index;
    WriteText(file, std::string(1, static_cast<char>(index)) + csv);
}

// `text` with its first `from` replaced by `to`.
std::string Replaced(std::string text, const std::string& from, const std::string& to)
{
    const auto at = text.find(from);
    if (at == std::string::npos)
        throw std::runtime_error("no '" + from + "' in a table");
    return text.replace(at, from.size(), to);
}

// Every table as export writes it, through each separator, and the hostile
// tables the reader must refuse by row and column or read as a spreadsheet
// meant them.
void TableSeeds(const std::filesystem::path& dir, const EditSet& set)
{
    using namespace std::string_literals;
    for (const SetTableInfo& info : SetTables)
        for (const TableSeparator& separator : TableSeparators)
            WriteTable(dir / (std::string(info.shortName) + "_" + separator.name + ".csv"), info.table,
                       TableCsv(set, info.table, separator.separator == ';', separator.separator));
    const std::string laps = TableCsv(set, SetTable::Laps);
    const std::string names = TableCsv(set, SetTable::Names);
    const std::string drivers = TableCsv(set, SetTable::Drivers);
    const struct {
        const char* name;
        SetTable table;
        std::string csv;
    } hostile[] = {
        {"nul_in_number", SetTable::Laps, Replaced(laps, "Imola,61", "Imola,6\0 1"s)},
        {"nul_after_number", SetTable::Laps, Replaced(laps, "Imola,61", "Imola,61\0,junk"s)},
        {"nul_in_name", SetTable::Names, Replaced(names, "\r\n14,", "\r\n14,Bo\0b"s)},
        {"nul_in_captions", SetTable::Laps, Replaced(laps, "Laps", "La\0ps"s)},
        {"cr_line_ends", SetTable::Laps, Replaced(Replaced(laps, "\r\n", "\r"), "\r\n", "\r")},
        {"lf_line_ends", SetTable::Laps, Replaced(laps, "\r\n", "\n")},
        {"trailing_empty_rows", SetTable::Laps, laps + "\r\n,\r\n,,\n\r"},
        {"utf16", SetTable::Laps, "\xFF\xFET\0r\0a\0c\0k\0"s},
        {"windows_1252", SetTable::Names, Replaced(names, "\r\n1,", "\r\n1,Dr\xF6gen\x80")},
        {"bom_not_utf8", SetTable::Names, "\xEF\xBB\xBF" + Replaced(names, "\r\n1,", "\r\n1,\xF6")},
        {"decomposed_accent", SetTable::Names, Replaced(names, "\r\n1,", "\r\n1,Jose\xCC\x81")},
        {"tab_in_name", SetTable::Names, Replaced(names, "\r\n1,", "\r\n1,\"A\tB\"")},
        {"cr_in_quotes", SetTable::Names, Replaced(names, "\r\n1,", "\r\n1,\"A\rB\"")},
        {"quote_not_closed", SetTable::Laps, Replaced(laps, "Aida", "\"Aida")},
        {"long_cell", SetTable::Laps, Replaced(laps, "Aida", std::string(2048, 'x'))},
        {"bad_driver_word", SetTable::Drivers, Replaced(drivers, ",2nd,", ",3rd,")},
        {"no_separator", SetTable::Laps, Replaced(laps, "Track,Laps", "Track|Laps")},
        {"marked_names", SetTable::Names, Replaced(names, "\r\n1,", "\r\n1,'007")},
        {"number_twice", SetTable::Names, Replaced(names, ",no,5,", ",no,1,")},
        {"power_below_zero", SetTable::Teams, Replaced(TableCsv(set, SetTable::Teams), ",780,", ",-95,")},
    };
    for (const auto& h : hostile)
        WriteTable(dir / (std::string(h.name) + ".csv"), h.table, h.csv);
}

// A take seed: the two bytes of the groups taken, then the other set's file.
void WriteTake(const std::filesystem::path& file, unsigned groups, const EditSet& other)
{
    const EditorFileBytes bytes = EncodeEditorFile(other);
    std::vector<std::uint8_t> seed{static_cast<std::uint8_t>(groups & 0xFF), static_cast<std::uint8_t>(groups >> 8)};
    seed.insert(seed.end(), bytes.begin(), bytes.end());
    Write(file, seed);
}

}  // namespace

void MakeCorpus(const std::filesystem::path& root)
{
    EditSet defaults;
    SetDefaults(defaults);
    Write(root / "editor_file" / "default.vye", EncodeEditorFile(defaults));
    EditSet odd = OddSet();
    Write(root / "editor_file" / "odd.vye", EncodeEditorFile(odd));
    // Every field zero and one reserved byte set, its checksum holding: it
    // loads as a set of zeros, whose save would be a file of zeros.
    EditorFileBytes zeroFields{};
    zeroFields.at(RowOfKind(EditorFileFields, FieldKind::Reserved).offset) = 1;
    StoreChecksum(zeroFields.data(), EditorChecksumOffset);
    Write(root / "editor_file" / "zero_fields.vye", zeroFields);
    // The dialogs decode their set from the same kind of file.
    Write(root / "dialogs" / "default.vye", EncodeEditorFile(defaults));
    Write(root / "dialogs" / "odd.vye", EncodeEditorFile(odd));

    // The game as shipped, and every switch patched with odd values.
    Write(root / "exe_import" / "shipped.bin", PlaceBytes(defaults));
    EditSet patched = OddSet();
    patched.NoSpeedLimit = 1;
    patched.SaveRecords = 1;
    Write(root / "exe_import" / "patched.bin", PlaceBytes(patched));

    Write(root / "sav_import" / "default.sav", DefaultStateImage());
    PackStateImage(odd);
    RenewStateImageChecksum(odd.StateImage);
    Write(root / "sav_import" / "odd.sav", odd.StateImage);

    // The tables, of a set with names a spreadsheet would change.
    EditSet named = defaults;
    StoreText(named.TeamName[1], "007");
    StoreText(named.TeamName[2], "Rossi, Ltd");
    StoreText(named.EngineName[3], "Dr\xF6gen");
    StoreText(named.DriverName[named.SlotCarNumber[1]], "=1+1");
    TableSeeds(root / "table_import", named);

    // Taking every group of the odd set, the names alone, and nothing.
    WriteTake(root / "take" / "odd_all.bin", (1u << TakeGroups.size()) - 1, odd);
    WriteTake(root / "take" / "named_names.bin", 1, named);
    WriteTake(root / "take" / "default_none.bin", 0, defaults);

    // Dumps as vyr-set dump writes them, and texts load must refuse.
    WriteText(root / "json_load" / "default.json", cli::FormatSetJson(cli::DumpSetJson(EncodeEditorFile(defaults))));
    WriteText(root / "json_load" / "odd.json", cli::FormatSetJson(cli::DumpSetJson(EncodeEditorFile(odd))));
    WriteText(root / "json_load" / "deep.json", "{\"RaceLaps\": [[[[[[[[1]]]]]]]]}");
    WriteText(root / "json_load" / "twice.json", "{\"RaceLaps\": [1], \"RaceLaps\": [2]}");
    WriteText(root / "json_load" / "huge_number.json", "{\"RaceLaps\": [1e999]}");
    WriteText(root / "json_load" / "nul.json", std::string("{\"Description\": \"a") + '\0' + "b\"}");

    WriteText(root / "settings" / "plain.ini",
              "[Configuration]\nLastFile=/home/player/sets/1996.vye\nVyr path=/games/vyr/\n");
    WriteText(root / "settings" / "windows.ini",
              "[Window]\r\nTop=5\r\n\r\n[configuration]\r\nlastfile=C:\\SETS\\A.VYE\r\nVYR PATH=C:\\VYR\\\r\n");
    WriteText(root / "settings" / "odd.ini",
              "; comment\n[Configuration]\nLastFile=\nVyr path = spaced \n[Configuration]\nLastFile=again\n");
}

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s CORPUS_DIR\n", argv[0]);
        return 2;
    }
    // A folder that cannot be written is said, not left to end the program unexplained.
    try {
        MakeCorpus(argv[1]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", argv[0], e.what());
        return 1;
    }
    return 0;
}
