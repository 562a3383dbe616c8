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

#include "exchange/exe_exchange.h"
#include "model/checksum.h"
#include "model/defaults.h"
#include "model/editor_file.h"
#include "model/file_io.h"
#include "model/state_image.h"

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
