// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/exe_exchange.h"

#include <algorithm>
#include <optional>
#include <span>
#include <vector>

#include "exchange/game_files.h"
#include "model/files/file_io.h"
#include "model/text/messages.h"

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

std::size_t RowOf(ExeField field)
{
    const auto row = std::find_if(ExePatchTable.begin(), ExePatchTable.end(),
                                  [field](const ExePlace& p) { return p.field == field; });
    return static_cast<std::size_t>(row - ExePatchTable.begin());
}

bool IsRead(ExeField field)
{
    return std::find(std::begin(ImportOrder), std::end(ImportOrder), field) != std::end(ImportOrder);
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
    for (int j = aids.Low; j <= aids.High; ++j)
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
        for (int level = set.DrivingAids.Low; level <= set.DrivingAids.High; ++level)
            for (int j = set.DrivingAids[level].Low; j <= set.DrivingAids[level].High; ++j)
                set.DrivingAids[level][j] = (in[static_cast<std::size_t>(level - set.DrivingAids.Low)] >> j) & 1;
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

// Reads the places of one row, one after the other; places that follow each
// other without a gap are read in one go.
Bytes ReadRow(PatchFile& file, const ExePlace& place)
{
    Bytes out(static_cast<std::size_t>(place.size) * place.places);
    if (place.places == 1 || place.stride == place.size) {
        file.ReadAt(place.offset, out);
        return out;
    }
    for (std::uint32_t p = 0; p < place.places; ++p)
        file.ReadAt(place.offset + p * place.stride,
                    std::span<std::uint8_t>(out).subspan(std::size_t{p} * place.size, place.size));
    return out;
}

// A stretch of the file that holds one or more places, read and written whole.
struct Run {
    std::uint32_t offset;
    std::uint32_t length;
    Bytes old;
    Bytes now;
};

std::vector<Run> PatchRuns()
{
    static const std::vector<ExeSpan> spans = ExePatchSpans();
    std::vector<Run> runs;
    runs.reserve(spans.size());
    for (const ExeSpan& span : spans)
        runs.push_back({span.offset, span.length, {}, {}});
    return runs;
}

Run& RunHolding(std::vector<Run>& runs, std::uint32_t offset)
{
    for (Run& run : runs)
        if (offset >= run.offset && offset < run.offset + run.length)
            return run;
    throw RangeError();  // cannot happen: the runs cover every place
}

// Puts the old bytes back after a failed patch. A failure here leaves the
// first error to report; the backup beside the game still holds its original.
void Restore(const std::string& path, const std::vector<Run>& runs) noexcept
{
    try {
        PatchFile file(path);
        for (const Run& run : runs)
            file.WriteAt(run.offset, run.old);
        file.Close();
    } catch (const IoError&) {
    }
}

}  // namespace

std::vector<ExeSpan> ExePatchSpans()
{
    std::vector<std::pair<std::uint32_t, std::uint32_t>> places;  // first, end
    places.reserve(ExePatchTable.size());
    for (const ExePlace& place : ExePatchTable)
        places.emplace_back(place.offset, place.End());
    std::sort(places.begin(), places.end());
    std::vector<ExeSpan> spans;
    for (const auto& [first, end] : places) {
        if (!spans.empty() && first <= spans.back().offset + spans.back().length)
            spans.back().length = std::max(spans.back().length, end - spans.back().offset);
        else
            spans.push_back({first, end - first});
    }
    return spans;
}

std::string ExecutablePath(const EditSet& set)
{
    return set.GamePath().Str() + ExecutableName;
}

std::string ExecutableBackupPath(const EditSet& set)
{
    return set.GamePath().Str() + ExecutableBackupName;
}

namespace {

// The file must be there and long enough for every place of the table. A
// shorter file is not the build the table describes; writing to it would grow
// it past its end and leave a broken game behind. Import checks it before
// the file is opened at all, export where the open fails, so the refusal is
// what the player sees even for a write-protected file.
ExeResult CheckExecutable(const EditSet& set)
{
    ExeResult result{ExeOutcome::Done, ExecutablePath(set)};
    const std::optional<std::uint64_t> size = RegularFileSizeIfPresent(result.path);
    if (!size) {
        result.outcome = ExeOutcome::Missing;
        return result;
    }
    result.fileSize = *size;
    if (result.fileSize < ExeMinimumSize)
        result.outcome = ExeOutcome::TooShort;
    return result;
}

}  // namespace

ExeResult ImportExecutable(EditSet& set)
{
    ExeResult result = CheckExecutable(set);
    if (result.outcome != ExeOutcome::Done)
        return result;

    // Every place is in memory before the first field changes: a failed
    // read leaves the whole group as it was.
    std::array<Bytes, ExePatchTable.size()> rows;
    {
        PatchFile file(result.path, PatchFile::Access::ReadOnly);
        for (std::size_t r = 0; r < ExePatchTable.size(); ++r)
            if (IsRead(ExePatchTable[r].field))
                rows[r] = ReadRow(file, ExePatchTable[r]);
        file.Close();
    }
    for (const ExeField field : ImportOrder) {
        const std::size_t r = RowOf(field);
        StoreRow(set, ExePatchTable[r], rows[r]);
    }
    set.Saved = false;
    return result;
}

ExeResult ExportExecutable(const EditSet& set)
{
    // One look at the file: it is opened, and its kind (the open's own check)
    // and length are read through the open file. Where it cannot be opened,
    // the look at its path decides first, so that a missing or short file
    // gets its refusal whatever the system says of opening it.
    ExeResult result{ExeOutcome::Done, ExecutablePath(set)};
    std::optional<PatchFile> opened;
    try {
        opened.emplace(result.path);
    } catch (const IoError&) {
        ExeResult checked = CheckExecutable(set);
        if (checked.outcome != ExeOutcome::Done)
            return checked;
        throw;
    }
    PatchFile& file = *opened;
    result.fileSize = file.Size();
    if (result.fileSize < ExeMinimumSize) {
        result.outcome = ExeOutcome::TooShort;
        return result;
    }

    // A patched executable cannot be turned back without the original bytes.
    KeepBackupOnce(result.path, ExecutableBackupPath(set));

    // The rows lie in a few runs of bytes: read each run, lay the new values
    // over it and write it back whole. The old bytes stay at hand, so a
    // failed write can be undone and the file left as it was.
    std::vector<Run> runs = PatchRuns();
    for (Run& run : runs) {
        run.old.resize(run.length);
        file.ReadAt(run.offset, run.old);
        run.now = run.old;
    }
    for (const ExePlace& place : ExePatchTable) {
        const Bytes bytes = RowBytes(set, place);
        for (std::uint32_t p = 0; p < place.places; ++p) {
            const std::uint32_t at = place.offset + p * place.stride;
            Run& run = RunHolding(runs, at);
            std::copy_n(bytes.begin() + std::ptrdiff_t{p} * place.size, place.size,
                        run.now.begin() + (at - run.offset));
        }
    }
    try {
        for (const Run& run : runs)
            file.WriteAt(run.offset, run.now);
        file.Close();
    } catch (const IoError&) {
        Restore(result.path, runs);
        throw;
    }
    return result;
}

msg::Text MessageFor(const ExeResult& result)
{
    switch (result.outcome) {
    case ExeOutcome::Done: return {};
    case ExeOutcome::Missing: return msg::ExeDontExist;
    case ExeOutcome::TooShort: return msg::ExeTooShort(result.path, result.fileSize, ExeMinimumSize);
    }
    return {};
}

}  // namespace vyr
