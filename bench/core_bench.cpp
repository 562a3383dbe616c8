// SPDX-License-Identifier: GPL-3.0-or-later
// The model's file operations beside the raw work they cannot avoid.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <numeric>
#include <string>
#include <vector>

#include "bench_report.h"
#include "exchange/exe_exchange.h"
#include "exchange/sav_exchange.h"
#include "model/layout/checksum.h"
#include "model/layout/defaults.h"
#include "model/layout/editor_file.h"
#include "model/files/file_io.h"
#include "model/layout/state_image.h"

namespace {

// Times operations of the model and, as a separate benchmark for each floor, the bare loop, copy
// or system calls beneath them. The fixtures are function-local statics under one temporary
// directory, built on first use and then shared, so both sides of a load or import pair read the
// same files. The main function ties benchmarks together by their registered names, gives each
// pair a ratio goal and passes the list to RunAndReport, which ends the process if a name matches
// nothing. The directory is removed once the report is done.
std::string ScratchDir()
{
    // A static, so the directory is made once and each later call names the same one. The string
    // must be writable, since mkdtemp puts the final name over the X's.
    static const std::string dir = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "vyr-bench-XXXXXX").string();
        return std::string(::mkdtemp(pattern.data()));
    }();
    return dir;
}

std::vector<std::uint8_t> Buffer(std::size_t size)
{
    std::vector<std::uint8_t> bytes(size);
    // A fixed pattern, the same in every run: 7, 138, 13, 144 and so on. As 131 is odd, all 256
    // byte values come up before the pattern repeats.
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<std::uint8_t>(i * 131 + 7);
    return bytes;
}

// The game's two checksum words written as plainly as they are said: a byte
// sum and a rotate-left-by-3-and-add, each a 16-bit word at every step. The
// rotate-and-add is a chain of dependent steps that no loop can shorten, so
// this is what any checksum of this kind costs.
__attribute__((noinline)) vyr::Checksum PlainChecksum(const std::uint8_t* p, std::size_t n)
{
    std::uint16_t byteSum = 0, rotateAdd = 0;
    for (std::size_t i = 0; i < n; ++i) {
        byteSum = static_cast<std::uint16_t>(byteSum + p[i]);
        rotateAdd = static_cast<std::uint16_t>(static_cast<std::uint16_t>((rotateAdd << 3) | (rotateAdd >> 13)) + p[i]);
    }
    return {byteSum, rotateAdd};
}

// The least a sound loader does: open, read the whole block, close, and the
// checksum that tells a whole file from a damaged one.
void RawReadAndChecksum(benchmark::State& state, const std::vector<std::string>& files, std::size_t size)
{
    std::vector<std::uint8_t> buffer(size);
    std::size_t next = 0;
    for (auto _ : state) {
        const int fd = ::open(files[next++ % files.size()].c_str(), O_RDONLY);
        benchmark::DoNotOptimize(::read(fd, buffer.data(), buffer.size()));
        ::close(fd);
        benchmark::DoNotOptimize(vyr::BlockChecksum(buffer.data(), size - 4));
    }
}

void BM_BlockChecksum(benchmark::State& state)
{
    // The same length and the same bytes as in BM_PlainByteSum; change one and the other must
    // follow, or the ratio compares unequal work.
    const auto bytes = Buffer(vyr::EditorChecksumOffset);
    for (auto _ : state)
        benchmark::DoNotOptimize(vyr::BlockChecksum(bytes.data(), bytes.size()));
}
BENCHMARK(BM_BlockChecksum);

void BM_PlainChecksum(benchmark::State& state)
{
    const auto bytes = Buffer(vyr::EditorChecksumOffset);
    for (auto _ : state)
        benchmark::DoNotOptimize(PlainChecksum(bytes.data(), bytes.size()));
}
BENCHMARK(BM_PlainChecksum);

void BM_UnpackPack(benchmark::State& state)
{
    // One set serves all iterations, so each unpack starts from what the pack before it left.
    vyr::EditSet set;
    vyr::SetDefaults(set);
    for (auto _ : state) {
        vyr::UnpackStateImage(set);
        vyr::PackStateImage(set);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_UnpackPack);

void BM_MemcpyImage(benchmark::State& state)
{
    vyr::StateImageBytes from = vyr::DefaultStateImage();
    vyr::StateImageBytes to{};
    for (auto _ : state) {
        // Passing both pointers out and clobbering memory makes the compiler assume the copy is
        // read; as nothing else reads the target, the memcpy could otherwise be dropped.
        benchmark::DoNotOptimize(from.data());
        std::memcpy(to.data(), from.data(), from.size());
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_MemcpyImage);

// The set file the loads read, in several copies: each copy's bytes sit in
// pages of their own in the system's file cache, and where those pages lie
// changes what a read costs from one process to the next. The loads and
// their floors go round the same copies, one per iteration.
constexpr std::size_t SetFileCopies = 16;

const std::vector<std::string>& SavedSetFiles()
{
    // Writes load0.vye to load15.vye, all from the same default set, on the first call. Callers
    // ask for the list before their timed loop, so the saving is never measured.
    static const std::vector<std::string> names = [] {
        vyr::EditSet set;
        vyr::SetDefaults(set);
        std::vector<std::string> files;
        for (std::size_t i = 0; i < SetFileCopies; ++i) {
            files.push_back(ScratchDir() + "/load" + std::to_string(i) + ".vye");
            vyr::SaveEditorFile(set, files.back());
        }
        return files;
    }();
    return names;
}

void BM_LoadEditorFile(benchmark::State& state)
{
    const auto& files = SavedSetFiles();
    // The set is reused from load to load, so its construction stays out of the timing.
    vyr::EditSet set;
    std::size_t next = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(vyr::LoadEditorFile(set, files[next++ % files.size()]));
}
BENCHMARK(BM_LoadEditorFile);

void BM_RawReadAndChecksum(benchmark::State& state)
{
    RawReadAndChecksum(state, SavedSetFiles(), vyr::EditorFileSize);
}
BENCHMARK(BM_RawReadAndChecksum);

// Replaces the same file in each iteration.
void BM_SaveEditorFile(benchmark::State& state)
{
    vyr::EditSet set;
    vyr::SetDefaults(set);
    const std::string file = ScratchDir() + "/save.vye";
    for (auto _ : state)
        vyr::SaveEditorFile(set, file);
}
// Real time decides how many iterations run, since waiting for the disk uses little processor
// time. It also adds "/real_time" to the benchmark's name, which the list in main must repeat.
BENCHMARK(BM_SaveEditorFile)->UseRealTime();

// The least an atomic replace costs: temp file, write, fsync, rename.
void RawAtomicWrite(const std::string& file, const std::vector<std::uint8_t>& bytes)
{
    // The temporary file lies beside its target, because rename is atomic only within one file
    // system. The fsync comes before the rename, so the final name never points to data that has
    // yet to be synced.
    const std::string temp = file + ".tmp";
    // O_TRUNC empties a temporary file left from before, so the length is always that of the new
    // bytes.
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    benchmark::DoNotOptimize(::write(fd, bytes.data(), bytes.size()));
    ::fsync(fd);
    ::close(fd);
    ::rename(temp.c_str(), file.c_str());
}

void BM_RawAtomicWrite(benchmark::State& state)
{
    // Only the amount written matters to this floor, so patterned bytes stand in for a real set
    // file.
    const auto bytes = Buffer(vyr::EditorFileSize);
    const std::string file = ScratchDir() + "/raw.vye";
    for (auto _ : state)
        RawAtomicWrite(file, bytes);
}
BENCHMARK(BM_RawAtomicWrite)->UseRealTime();

// A game folder with a saved-state file and an executable of the right size.
std::string GameFolder()
{
    // The path ends in a slash, and callers append file names to it directly. The state file holds
    // the default image, the executable only the pattern from Buffer.
    static const std::string folder = [] {
        std::string dir = ScratchDir() + "/game/";
        std::filesystem::create_directories(dir);
        vyr::ReplaceFile(dir + vyr::StateFileName, vyr::DefaultStateImage());
        vyr::ReplaceFile(dir + vyr::ExecutableName, Buffer(vyr::ExeMinimumSize));
        return dir;
    }();
    return folder;
}

// The default argument is evaluated only when no folder is passed, so sets for the state folders
// do not create the game folder. The path is assigned last, so that SetDefaults cannot replace it.
vyr::EditSet GameSet(const std::string& folder = GameFolder())
{
    vyr::EditSet set;
    vyr::SetDefaults(set);
    set.GamePath().Assign(folder);
    return set;
}

// Game folders with a saved-state file each, for the imports and their
// floors to go round, as the set file's copies are (SavedSetFiles).
const std::vector<std::string>& StateFileFolders()
{
    // Makes state0/ to state15/, each with the trailing slash that StateFiles relies on when it
    // appends the file name.
    static const std::vector<std::string> folders = [] {
        std::vector<std::string> dirs;
        for (std::size_t i = 0; i < SetFileCopies; ++i) {
            dirs.push_back(ScratchDir() + "/state" + std::to_string(i) + "/");
            std::filesystem::create_directories(dirs.back());
            vyr::ReplaceFile(dirs.back() + vyr::StateFileName, vyr::DefaultStateImage());
        }
        return dirs;
    }();
    return folders;
}

// Returns a new list by value; passed straight to RawRead, it lives until that call ends.
std::vector<std::string> StateFiles()
{
    std::vector<std::string> files;
    for (const std::string& folder : StateFileFolders())
        files.push_back(folder + vyr::StateFileName);
    return files;
}

void BM_SavImport(benchmark::State& state)
{
    // The import takes only a set, so each folder needs a set with its own game path. They are all
    // built before timing starts.
    std::vector<vyr::EditSet> sets;
    for (const std::string& folder : StateFileFolders())
        sets.push_back(GameSet(folder));
    std::size_t next = 0;
    // Set and folder advance together, in the same order as the files in the raw reads.
    for (auto _ : state)
        benchmark::DoNotOptimize(vyr::ImportStateFile(sets[next++ % sets.size()]));
}
BENCHMARK(BM_SavImport);

void BM_RawSavReadAndChecksum(benchmark::State& state)
{
    RawReadAndChecksum(state, StateFiles(), vyr::StateImageSize);
}
BENCHMARK(BM_RawSavReadAndChecksum);

void BM_SavExport(benchmark::State& state)
{
    vyr::EditSet set = GameSet();
    vyr::ExportStateFile(set);  // the backup is made once, before timing
    for (auto _ : state)
        vyr::ExportStateFile(set);
}
BENCHMARK(BM_SavExport)->UseRealTime();

void BM_RawSavWrite(benchmark::State& state)
{
    const auto bytes = Buffer(vyr::StateImageSize);
    // Lies in the game folder, so it is on the same file system as the exported state file, but
    // under its own name, leaving that file untouched.
    const std::string file = GameFolder() + "raw.sav";
    for (auto _ : state)
        RawAtomicWrite(file, bytes);
}
BENCHMARK(BM_RawSavWrite)->UseRealTime();

void BM_ExeImport(benchmark::State& state)
{
    // There is one executable for all iterations, not a round of copies, and the export benchmarks
    // write to the same file.
    vyr::EditSet set = GameSet();
    for (auto _ : state)
        benchmark::DoNotOptimize(vyr::ImportExecutable(set));
}
BENCHMARK(BM_ExeImport);

// One pread per row of the patch table, at its first place.
void BM_RawExeReads(benchmark::State& state)
{
    const std::string file = GameFolder() + vyr::ExecutableName;
    std::uint8_t buffer[160] = {};
    for (auto _ : state) {
        const int fd = ::open(file.c_str(), O_RDONLY);
        for (const auto& row : vyr::ExePatchTable) {
            const std::size_t n = std::size_t{row.size} * (row.stride == row.size ? row.places : 1);
            benchmark::DoNotOptimize(::pread(fd, buffer, n, row.offset));
        }
        ::close(fd);
    }
}
BENCHMARK(BM_RawExeReads);

void BM_ExeExport(benchmark::State& state)
{
    vyr::EditSet set = GameSet();
    vyr::ExportExecutable(set);  // the backup is made once, before timing
    for (auto _ : state)
        benchmark::DoNotOptimize(vyr::ExportExecutable(set));
}
BENCHMARK(BM_ExeExport);

// What an export cannot skip: each stretch it patches read and written back
// whole, with the same preads and pwrites.
void BM_RawExeReadsAndWrites(benchmark::State& state)
{
    const std::string file = GameFolder() + vyr::ExecutableName;
    const std::vector<vyr::ExeSpan> spans = vyr::ExePatchSpans();
    std::vector<std::uint8_t> buffer(std::max_element(spans.begin(), spans.end(), [](const auto& a, const auto& b) {
                                         return a.length < b.length;
                                     })->length);
    for (auto _ : state) {
        const int fd = ::open(file.c_str(), O_RDWR);
        for (const vyr::ExeSpan& span : spans) {
            benchmark::DoNotOptimize(::pread(fd, buffer.data(), span.length, span.offset));
            benchmark::DoNotOptimize(::pwrite(fd, buffer.data(), span.length, span.offset));
        }
        ::close(fd);
    }
}
BENCHMARK(BM_RawExeReadsAndWrites);

}  // namespace

int main(int argc, char** argv)
{
    const std::string checksummed = std::to_string(vyr::EditorChecksumOffset);
    const std::string image = std::to_string(vyr::StateImageSize), file = std::to_string(vyr::EditorFileSize);
    const std::string places = std::to_string(vyr::ExePatchTable.size());
    const std::string spans = std::to_string(vyr::ExePatchSpans().size());
    const std::vector<BenchPair> pairs = {
        {"BlockChecksum over " + checksummed + " bytes", "BM_BlockChecksum", "BM_PlainChecksum", 1.1,
         "`BlockChecksum` over " + checksummed + " bytes", "the same sum and rotate-and-add written plainly"},
        {"UnpackStateImage + PackStateImage", "BM_UnpackPack", "BM_MemcpyImage", 4.0,
         "`UnpackStateImage` + `PackStateImage`", "memcpy of " + image + " bytes"},
        {"LoadEditorFile", "BM_LoadEditorFile", "BM_RawReadAndChecksum", 1.3, "`LoadEditorFile`",
         "open + read " + file + " bytes + close + `BlockChecksum`"},
        {"SaveEditorFile (atomic)", "BM_SaveEditorFile/real_time", "BM_RawAtomicWrite/real_time", 1.3,
         "`SaveEditorFile` (atomic)", "temp file + write + fsync + rename"},
        {"saved-state import", "BM_SavImport", "BM_RawSavReadAndChecksum", 1.3, "saved-state import",
         "open + read " + image + " bytes + close + `BlockChecksum`"},
        {"saved-state export (atomic)", "BM_SavExport/real_time", "BM_RawSavWrite/real_time", 1.3, "saved-state export",
         "raw atomic write of " + image + " bytes"},
        {"executable import", "BM_ExeImport", "BM_RawExeReads", 2.0, "executable import",
         places + " raw preads at the table's places"},
        {"executable export", "BM_ExeExport", "BM_RawExeReadsAndWrites", 1.3, "executable export",
         spans + " raw preads + pwrites of the stretches it patches"},
    };
    const int missed = RunAndReport(argc, argv, pairs);
    std::filesystem::remove_all(ScratchDir());
    std::printf("%d goal(s) missed\n", missed);
    return 0;
}
