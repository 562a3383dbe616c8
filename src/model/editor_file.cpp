#include "model/editor_file.h"

#include <algorithm>

#include "model/checksum.h"
#include "model/defaults.h"
#include "model/file_io.h"
#include "model/state_image.h"

namespace vyr {

namespace {

void PutWord(EditorFileBytes& bytes, int offset, std::uint16_t value)
{
    bytes[offset] = static_cast<std::uint8_t>(value >> 8);
    bytes[offset + 1] = static_cast<std::uint8_t>(value & 0xFF);
}

std::uint16_t GetWord(const EditorFileBytes& bytes, int offset)
{
    return static_cast<std::uint16_t>(bytes[offset] * 256 + bytes[offset + 1]);
}

int TeamPerfOffset(int table, int team)
{
    return editor_file::TeamPerf + 40 * (table - 1) + 2 * team;
}

}  // namespace

bool EditorFileChecksumHolds(const EditorFileBytes& bytes)
{
    return ChecksumHolds(bytes.data(), EditorChecksumOffset);
}

EditorFileBytes EncodeEditorFile(EditSet& set)
{
    namespace f = editor_file;
    PackStateImage(set);
    EditorFileBytes bytes{};
    std::copy(set.StateImage.begin(), set.StateImage.end(), bytes.begin());
    for (int t = 1; t <= 20; ++t)
        set.BitmapName[t].Write(bytes.data() + f::BitmapNames + 80 * (t - 1));
    for (int k = 1; k <= 3; ++k)
        set.PathSlot[k].Write(bytes.data() + f::PathSlots + 80 * (k - 1));
    PutWord(bytes, f::SpeedLimit, set.SpeedLimit);
    bytes[f::NoSpeedLimit] = set.NoSpeedLimit;
    for (int k = 1; k <= 3; ++k)
        PutWord(bytes, f::DamageValues + 2 * (k - 1), set.DamageValues[k]);
    for (int t = 1; t <= 16; ++t)
        bytes[f::RaceLaps + t - 1] = set.RaceLaps[t];
    for (int p = 1; p <= 20; ++p)
        bytes[f::PitOrder + p - 1] = set.PitOrder[p];
    for (int level = 1; level <= 5; ++level)
        for (int aid = 0; aid <= 6; ++aid)
            bytes[f::DrivingAids + 7 * (level - 1) + aid] = set.DrivingAids[level][aid];
    bytes[f::SaveRecords] = set.SaveRecords;
    // SaveRecords shares byte 17870 with nothing the TeamPerf run writes:
    // the run's first high byte sits at 17870 + 2 = 17872.
    for (int table = 1; table <= 3; ++table)
        for (int team = 1; team <= 20; ++team)
            PutWord(bytes, TeamPerfOffset(table, team), set.TeamPerf[table][team]);
    for (int i = 1; i <= 80; ++i)
        PutWord(bytes, f::CarPerfA + 2 * (i - 1), set.CarPerfA[i]);
    for (int i = 1; i <= 80; ++i)
        PutWord(bytes, f::CarPerfB + 2 * (i - 1), set.CarPerfB[i]);
    std::copy(set.Description.begin(), set.Description.end(), bytes.begin() + f::Description);
    StoreChecksum(bytes.data(), EditorChecksumOffset);
    return bytes;
}

void DecodeEditorFile(const EditorFileBytes& bytes, EditSet& set)
{
    namespace f = editor_file;
    std::copy_n(bytes.begin(), StateImageSize, set.StateImage.begin());
    for (int t = 1; t <= 20; ++t)
        set.BitmapName[t] = ShortString::Read(bytes.data() + f::BitmapNames + 80 * (t - 1));
    for (int k = 1; k <= 3; ++k)
        set.PathSlot[k] = ShortString::Read(bytes.data() + f::PathSlots + 80 * (k - 1));
    set.SpeedLimit = GetWord(bytes, f::SpeedLimit);
    set.NoSpeedLimit = bytes[f::NoSpeedLimit];
    for (int k = 1; k <= 3; ++k)
        set.DamageValues[k] = GetWord(bytes, f::DamageValues + 2 * (k - 1));
    for (int t = 1; t <= 16; ++t)
        set.RaceLaps[t] = bytes[f::RaceLaps + t - 1];
    for (int p = 1; p <= 20; ++p)
        set.PitOrder[p] = bytes[f::PitOrder + p - 1];
    for (int level = 1; level <= 5; ++level)
        for (int aid = 0; aid <= 6; ++aid)
            set.DrivingAids[level][aid] = bytes[f::DrivingAids + 7 * (level - 1) + aid];
    set.SaveRecords = bytes[f::SaveRecords];
    for (int table = 1; table <= 3; ++table)
        for (int team = 1; team <= 20; ++team)
            set.TeamPerf[table][team] = GetWord(bytes, TeamPerfOffset(table, team));
    for (int i = 1; i <= 80; ++i)
        set.CarPerfA[i] = GetWord(bytes, f::CarPerfA + 2 * (i - 1));
    for (int i = 1; i <= 80; ++i)
        set.CarPerfB[i] = GetWord(bytes, f::CarPerfB + 2 * (i - 1));
    std::copy_n(bytes.begin() + f::Description, set.Description.size(), set.Description.begin());
    UnpackStateImage(set);
}

LoadOutcome LoadEditorFile(EditSet& set, const std::string& name)
{
    if (!FileExists(name)) {
        set.CurrentFileName.clear();
        SetDefaults(set);
        return LoadOutcome::Missing;
    }
    const auto data = ReadFileStart(name, EditorFileSize);
    EditorFileBytes bytes;
    std::copy(data.begin(), data.end(), bytes.begin());
    if (!EditorFileChecksumHolds(bytes))
        return LoadOutcome::BadChecksum;
    DecodeEditorFile(bytes, set);
    set.CurrentFileName = name;
    return LoadOutcome::Loaded;
}

void SaveEditorFile(EditSet& set, const std::string& name)
{
    const auto bytes = EncodeEditorFile(set);
    ReplaceFile(name, bytes);
}

}  // namespace vyr
