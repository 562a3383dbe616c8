#include "exchange/exe_exchange.h"

#include <algorithm>
#include <span>
#include <vector>

#include "exchange/game_files.h"
#include "model/file_io.h"
#include "model/messages.h"

namespace vyr {

namespace {

using Bytes = std::vector<std::uint8_t>;

// The order in which import takes the rows; the two rows that only repeat a
// value (the second record-rule site, the lap records) are never read.
constexpr ExeField ImportOrder[] = {
    ExeField::SpeedLimit, ExeField::NoSpeedLimit, ExeField::DamageValues, ExeField::RaceLaps,
    ExeField::PitOrder,   ExeField::DrivingAids,  ExeField::SaveRecords,  ExeField::TeamPerf1,
    ExeField::TeamPerf2,  ExeField::TeamPerf3,    ExeField::CarPerfA,     ExeField::CarPerfB,
};

const ExePlace& PlaceOf(ExeField field)
{
    return *std::find_if(ExePatchTable.begin(), ExePatchTable.end(),
                         [field](const ExePlace& p) { return p.field == field; });
}

template <typename WordTable>
void PutWords(Bytes& out, const WordTable& words)
{
    for (const std::uint16_t w : words) {
        out.push_back(static_cast<std::uint8_t>(w & 0xFF));
        out.push_back(static_cast<std::uint8_t>(w >> 8));
    }
}

template <typename WordTable>
void GetWords(std::span<const std::uint8_t> in, WordTable& words)
{
    std::size_t i = 0;
    for (std::uint16_t& w : words) {
        w = static_cast<std::uint16_t>(in[i] | (in[i + 1] << 8));
        i += 2;
    }
}

void PutSwitch(Bytes& out, const ExePlace& place, bool on)
{
    for (std::uint32_t i = 0; i < place.size; ++i)
        out.push_back(on ? NoOperation : place.shipped[i]);
}

// Anything but the exact shipped bytes counts as switched: a patched game
// shows no-operation bytes, and a site someone else changed is not the
// game's own check either.
bool IsSwitched(std::span<const std::uint8_t> in, const ExePlace& place)
{
    return !std::equal(in.begin(), in.end(), place.shipped.begin());
}

std::uint8_t AidBits(const Table<std::uint8_t, 0, 6>& aids)
{
    std::uint8_t bits = 0;
    for (int j = 0; j <= 6; ++j)
        if (aids[j] != 0)
            bits = static_cast<std::uint8_t>(bits | (1u << j));
    return bits;
}

// The bytes of every place of one row, place after place.
Bytes RowBytes(const EditSet& set, const ExePlace& place)
{
    Bytes out;
    out.reserve(static_cast<std::size_t>(place.size) * place.places);
    switch (place.field) {
    case ExeField::SpeedLimit:
        out.push_back(static_cast<std::uint8_t>(set.SpeedLimit & 0xFF));
        out.push_back(static_cast<std::uint8_t>(set.SpeedLimit >> 8));
        break;
    case ExeField::NoSpeedLimit: PutSwitch(out, place, set.NoSpeedLimit != 0); break;
    case ExeField::DamageValues: PutWords(out, set.DamageValues); break;
    case ExeField::SaveRecords:
    case ExeField::SaveRecordsAgain: PutSwitch(out, place, set.SaveRecords != 0); break;
    case ExeField::RaceLaps:
    case ExeField::RaceLapsAgain: out.assign(set.RaceLaps.begin(), set.RaceLaps.end()); break;
    case ExeField::PitOrder: out.assign(set.PitOrder.begin(), set.PitOrder.end()); break;
    case ExeField::DrivingAids:
        for (const auto& level : set.DrivingAids)
            out.push_back(AidBits(level));
        break;
    case ExeField::TeamPerf1: PutWords(out, set.TeamPerf[1]); break;
    case ExeField::TeamPerf2: PutWords(out, set.TeamPerf[2]); break;
    case ExeField::TeamPerf3: PutWords(out, set.TeamPerf[3]); break;
    case ExeField::CarPerfA: PutWords(out, set.CarPerfA); break;
    case ExeField::CarPerfB: PutWords(out, set.CarPerfB); break;
    }
    return out;
}

// `in` holds the row's places one after the other.
void StoreRow(EditSet& set, const ExePlace& place, std::span<const std::uint8_t> in)
{
    switch (place.field) {
    case ExeField::SpeedLimit: set.SpeedLimit = static_cast<std::uint16_t>(in[0] | (in[1] << 8)); break;
    case ExeField::NoSpeedLimit: set.NoSpeedLimit = IsSwitched(in, place) ? 1 : 0; break;
    case ExeField::DamageValues: GetWords(in, set.DamageValues); break;
    case ExeField::SaveRecords: set.SaveRecords = IsSwitched(in, place) ? 1 : 0; break;
    case ExeField::RaceLaps: std::copy(in.begin(), in.end(), set.RaceLaps.begin()); break;
    case ExeField::PitOrder: std::copy(in.begin(), in.end(), set.PitOrder.begin()); break;
    case ExeField::DrivingAids:
        for (int level = 1; level <= 5; ++level)
            for (int j = 0; j <= 6; ++j)
                set.DrivingAids[level][j] = (in[static_cast<std::size_t>(level - 1)] >> j) & 1;
        break;
    case ExeField::TeamPerf1: GetWords(in, set.TeamPerf[1]); break;
    case ExeField::TeamPerf2: GetWords(in, set.TeamPerf[2]); break;
    case ExeField::TeamPerf3: GetWords(in, set.TeamPerf[3]); break;
    case ExeField::CarPerfA: GetWords(in, set.CarPerfA); break;
    case ExeField::CarPerfB: GetWords(in, set.CarPerfB); break;
    case ExeField::SaveRecordsAgain:
    case ExeField::RaceLapsAgain: break;
    }
}

// Gathers the places of one row out of the file's first bytes.
Bytes GatherRow(const Bytes& file, const ExePlace& place)
{
    Bytes out;
    for (std::uint32_t p = 0; p < place.places; ++p) {
        const auto first = file.begin() + place.offset + p * place.stride;
        out.insert(out.end(), first, first + place.size);
    }
    return out;
}

}  // namespace

std::string ExecutablePath(const EditSet& set)
{
    return set.GamePath().Str() + ExecutableName;
}

std::string ExecutableBackupPath(const EditSet& set)
{
    return set.GamePath().Str() + ExecutableBackupName;
}

ExeResult ImportExecutable(EditSet& set)
{
    ExeResult result{ExeOutcome::Done, ExecutablePath(set)};
    if (!FileExists(result.path)) {
        result.outcome = ExeOutcome::Missing;
        return result;
    }
    result.fileSize = FileLength(result.path);
    if (result.fileSize < ExeMinimumSize) {
        result.outcome = ExeOutcome::TooShort;
        return result;
    }

    // Every place is in memory before the first field changes: a failed
    // read leaves the whole group as it was.
    const Bytes file = ReadFileStart(result.path, ExeMinimumSize);
    for (const ExeField field : ImportOrder) {
        const ExePlace& place = PlaceOf(field);
        StoreRow(set, place, GatherRow(file, place));
    }
    set.Saved = false;
    return result;
}

ExeResult ExportExecutable(const EditSet& set)
{
    ExeResult result{ExeOutcome::Done, ExecutablePath(set)};
    if (!FileExists(result.path)) {
        result.outcome = ExeOutcome::Missing;
        return result;
    }
    PatchFile file(result.path);
    result.fileSize = file.Size();
    // A shorter file is not the build the table describes; writing to it
    // would grow it past its end and leave a broken game behind.
    if (result.fileSize < ExeMinimumSize) {
        result.outcome = ExeOutcome::TooShort;
        return result;
    }

    // A patched executable cannot be turned back without the original bytes.
    KeepBackupOnce(result.path, ExecutableBackupPath(set));

    for (const ExePlace& place : ExePatchTable) {
        const Bytes bytes = RowBytes(set, place);
        for (std::uint32_t p = 0; p < place.places; ++p)
            file.WriteAt(place.offset + p * place.stride,
                         std::span<const std::uint8_t>(bytes).subspan(p * place.size, place.size));
    }
    file.Close();
    return result;
}

std::string MessageFor(const ExeResult& result)
{
    switch (result.outcome) {
    case ExeOutcome::Done: return {};
    case ExeOutcome::Missing: return msg::ExeDontExist;
    case ExeOutcome::TooShort: return msg::ExeTooShort(result.path, result.fileSize, ExeMinimumSize);
    }
    return {};
}

}  // namespace vyr
