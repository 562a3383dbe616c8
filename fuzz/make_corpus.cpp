// Writes the starting corpora of the fuzzers: sets and files a player could have,
// and sets with odd values.
//
//   make_corpus FUZZ_CORPUS_DIR

#include <cstdio>
#include <filesystem>
#include <string>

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

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s CORPUS_DIR\n", argv[0]);
        return 2;
    }
    const std::filesystem::path root = argv[1];

    EditSet defaults;
    SetDefaults(defaults);
    Write(root / "editor_file" / "default.vye", EncodeEditorFile(defaults));
    EditSet odd = OddSet();
    Write(root / "editor_file" / "odd.vye", EncodeEditorFile(odd));

    Write(root / "sav_import" / "default.sav", DefaultStateImage());
    PackStateImage(odd);
    RenewStateImageChecksum(odd.StateImage);
    Write(root / "sav_import" / "odd.sav", odd.StateImage);

    WriteText(root / "settings" / "plain.ini", "[Configuration]\nLastFile=/home/player/sets/1996.vye\nVyr path=/games/vyr/\n");
    WriteText(root / "settings" / "windows.ini", "[Window]\r\nTop=5\r\n\r\n[configuration]\r\nlastfile=C:\\SETS\\A.VYE\r\nVYR PATH=C:\\VYR\\\r\n");
    WriteText(root / "settings" / "odd.ini", "; comment\n[Configuration]\nLastFile=\nVyr path = spaced \n[Configuration]\nLastFile=again\n");
    return 0;
}
