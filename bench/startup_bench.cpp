// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up as a player starts the editor (offscreen, an empty settings
// folder, no last file) until its main window has been shown and painted,
// beside the floor of the same start: the editor's window made of the same
// Qt widgets and texts without any of the editor's code (WIDGETS), which
// carries the goals, and for the record a bare Qt Widgets window and that
// window with one multi-line text box (what every window with text pays: the
// font machinery). PREPARED is the editor run on until it has prepared its
// editors after the first paint, which tells that preparation's own cost.
// The five run alternately, RUNS rounds (more, up to three times as many,
// while a goal is too close to tell); the table gives medians of wall time,
// processor time and peak resident memory, each goal judged on the ratios of
// the rounds (bench_verdict.h).
//
// Files opened and plugins loaded are counted in one more run of each, with
// libopen_count.so preloaded (bench/open_count.cpp): distinct files opened
// through the C library plus the files mapped into the process when it ends
// at its first paint (the shared libraries and plugins the dynamic loader
// opens itself); plugins are the mapped files from Qt's plugin folders.
// The timed runs go without it, so they are not slowed by the counting.
//
//   startup_bench EDITOR PREPARED BARE TEXT WIDGETS OPEN_COUNT_LIBRARY [RUNS]

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "bench_table.h"

namespace {

struct Sample {
    double ms = 0;
    double cpuMs = 0;  // user + system
    long rssKb = 0;
};

struct Counts {
    int files = -1;
    int plugins = -1;
};

// Runs the program to its end; with `preload`, counting its files into `report`.
Sample RunOnce(const char* binary, const std::string& configDir, const char* preload = nullptr,
               const std::string& report = {})
{
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = ::fork();
    if (child == 0) {
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        ::setenv("XDG_CONFIG_HOME", configDir.c_str(), 1);
        ::setenv("XDG_RUNTIME_DIR", configDir.c_str(), 1);
        if (preload) {
            ::setenv("LD_PRELOAD", preload, 1);
            ::setenv("OPEN_COUNT_REPORT", report.c_str(), 1);
        }
        // Qt's warnings (the offscreen platform's about window sizes) would
        // bury the table; they are shown only when a run fails.
        const int log = ::open((configDir + "/stderr").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (log >= 0)
            ::dup2(log, STDERR_FILENO);
        ::execl(binary, binary, static_cast<char*>(nullptr));
        std::perror(binary);
        std::_Exit(127);
    }
    int status = 0;
    rusage usage{};
    ::wait4(child, &status, 0, &usage);
    const auto end = std::chrono::steady_clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::ifstream log(configDir + "/stderr");
        std::fputs(std::string(std::istreambuf_iterator<char>(log), {}).c_str(), stderr);
        std::fprintf(stderr, "%s failed (status %d)\n", binary, status);
        std::exit(1);
    }
    const auto millis = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3;
    };
    return {std::chrono::duration<double, std::milli>(end - start).count(),
            millis(usage.ru_utime) + millis(usage.ru_stime), usage.ru_maxrss};
}

Counts Count(const char* binary, const std::string& configDir, const char* preload)
{
    const std::string report = configDir + "/open-count";
    std::filesystem::remove(report);
    RunOnce(binary, configDir, preload, report);
    Counts counts;
    std::ifstream in(report);
    std::string word;
    while (in >> word) {
        if (word == "files")
            in >> counts.files;
        else if (word == "plugins")
            in >> counts.plugins;
    }
    if (counts.files < 0 || counts.plugins < 0) {
        std::fprintf(stderr, "%s: no count from %s\n", binary, preload);
        std::exit(1);
    }
    return counts;
}

template <typename T>
T Median(std::vector<T> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct Program {
    const char* binary;
    std::vector<double> ms;
    std::vector<double> cpuMs;
    std::vector<double> kb;
    Counts counts;
};

int missed = 0;

const char* const BareWindow = "a bare Qt window";
const char* const TextWindow = "a bare Qt window with one text box";
const char* const SameWidgets = "the editor's window of the same Qt widgets alone";

void PrintRow(const char* label, double editor, double floor, const char* unit, double ratio, double goal,
              Verdict verdict)
{
    char goalText[16] = "report";
    if (goal > 0)
        std::snprintf(goalText, sizeof goalText, "<=%.2f", goal);
    missed += verdict == Verdict::Missed ? 1 : 0;
    std::printf("%-46s %10.1f%-2s %10.1f%-2s %7.2f %8s%s\n", label, editor, unit, floor, unit, ratio, goalText,
                ConsoleVerdict(verdict).c_str());
}

// The ratios of the runs, each run of the editor beside the floor's run of the same round.
std::vector<double> Ratios(const std::vector<double>& editor, const std::vector<double>& floor)
{
    std::vector<double> ratios;
    for (std::size_t i = 0; i < editor.size() && i < floor.size(); ++i)
        ratios.push_back(editor[i] / floor[i]);
    return ratios;
}

// A measured line of the table, judged on the runs' paired ratios, and its row of the README's.
// A time is not judged on a loaded machine; memory is what it is under any load.
enum class Kind { Time, Memory };
void Row(const char* label, const std::vector<double>& editor, const std::vector<double>& floor, double scale,
         const char* unit, double goal, const char* tableLabel, const char* tableFloor, Kind kind = Kind::Time)
{
    Judged judged = Judge(Ratios(editor, floor), goal);
    if (kind == Kind::Time)
        judged.verdict = UnderLoad(judged.verdict);
    PrintRow(label, Median(editor) / scale, Median(floor) / scale, unit, judged.median, goal, judged.verdict);
    BenchTableRow(tableLabel, tableFloor, judged.median, goal, {}, judged.verdict);
}

// A count, the same in every run: its table cell shows both figures.
void CountRow(const char* label, double editor, double floor, double goal, const char* tableLabel,
              const char* tableFloor)
{
    const double ratio = editor / floor;
    const Verdict verdict = goal == 0 ? Verdict::Report : ratio <= goal ? Verdict::Met : Verdict::Missed;
    PrintRow(label, editor, floor, "", ratio, goal, verdict);
    char both[48];
    std::snprintf(both, sizeof both, "(%.0f : %.0f)", editor, floor);
    BenchTableRow(tableLabel, tableFloor, ratio, goal, both, verdict);
}

// The goals, beside the same widgets alone: what is left is the editor's own
// cost. Beside the bare windows no program with these widgets could meet a
// goal (the widgets alone cost 1.6 and 1.3 of their time), so those are
// reported. Time is judged on processor time, which a busy machine's waits
// for a processor leave out.
constexpr double TimeGoal = 1.05, MemoryGoal = 1.05;
// The preparation after the first paint builds each editor and the compare
// window once and draws each off screen once; nothing in it is done twice
// (callgrind, offscreen: 139 million instructions, of which building the
// editors 60, drawing them 57, beside 62 million for the whole start-up to
// the first paint). Its goals hold it where it is as a share of the
// start-up's own cost: processor time at most 1.8 of the start-up's (1.5 to
// 1.7 today, load 14 to 15 on 15 cores), peak memory at most a quarter of it
// (0.20 to 0.21 today).
constexpr double PreparationTimeGoal = 1.8, PreparationMemoryGoal = 0.25;

// The differences of the runs, each run of `later` less the run of `earlier` of the same round.
std::vector<double> Differences(const std::vector<double>& later, const std::vector<double>& earlier)
{
    std::vector<double> differences;
    for (std::size_t i = 0; i < later.size() && i < earlier.size(); ++i)
        differences.push_back(later[i] - earlier[i]);
    return differences;
}

// What each run of `later` adds to the run of `earlier` of the same round, as a share of the latter.
std::vector<double> Shares(const std::vector<double>& later, const std::vector<double>& earlier)
{
    std::vector<double> shares;
    for (std::size_t i = 0; i < later.size() && i < earlier.size(); ++i)
        shares.push_back((later[i] - earlier[i]) / earlier[i]);
    return shares;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 7) {
        std::fprintf(stderr, "usage: %s EDITOR PREPARED BARE TEXT WIDGETS OPEN_COUNT_LIBRARY [RUNS]\n", argv[0]);
        return 2;
    }
    const int runs = argc > 7 ? std::atoi(argv[7]) : 21;
    const std::string preload = std::filesystem::absolute(argv[6]).string();
    std::string pattern = (std::filesystem::temp_directory_path() / "vyr-startup-XXXXXX").string();
    const std::string configDir = ::mkdtemp(pattern.data());  // mode 0700, fit for a runtime folder

    Program editor{argv[1], {}, {}, {}, {}}, prepared{argv[2], {}, {}, {}, {}}, bare{argv[3], {}, {}, {}, {}},
        text{argv[4], {}, {}, {}, {}}, widgets{argv[5], {}, {}, {}, {}};
    Program* programs[] = {&editor, &prepared, &bare, &text, &widgets};
    for (Program* p : programs)
        RunOnce(p->binary, configDir);  // warm the page cache for all
    // RUNS rounds at least; then more, up to three times as many, while a
    // goal's verdict is still too close to tell.
    const auto settled = [&] {
        return Judge(Ratios(editor.cpuMs, widgets.cpuMs), TimeGoal).verdict != Verdict::TooClose &&
               Judge(Ratios(editor.kb, widgets.kb), MemoryGoal).verdict != Verdict::TooClose &&
               Judge(Shares(prepared.cpuMs, editor.cpuMs), PreparationTimeGoal).verdict != Verdict::TooClose &&
               Judge(Shares(prepared.kb, editor.kb), PreparationMemoryGoal).verdict != Verdict::TooClose;
    };
    int rounds = 0;
    for (; rounds < runs || (rounds < 3 * runs && !settled()); ++rounds) {
        WatchLoad();
        for (Program* p : programs) {
            std::filesystem::remove(configDir + "/zazir.ini");  // no last file, every time
            const Sample s = RunOnce(p->binary, configDir);
            p->ms.push_back(s.ms);
            p->cpuMs.push_back(s.cpuMs);
            p->kb.push_back(static_cast<double>(s.rssKb));
        }
    }
    for (Program* p : programs) {
        if (p == &prepared)
            continue;
        std::filesystem::remove(configDir + "/zazir.ini");
        p->counts = Count(p->binary, configDir, preload.c_str());
    }
    std::filesystem::remove_all(configDir);

    std::printf("start-up to the first painted window, median of %d interleaved runs\n", rounds);
    std::printf("%-46s %12s %12s %7s %8s\n", "", "editor", "floor", "ratio", "goal");
    const char* time = "start-up time to the first painted window";
    Row("time, beside the bare window", editor.ms, bare.ms, 1, "ms", 0, time, BareWindow);
    Row("time, beside the one-text-box window", editor.ms, text.ms, 1, "ms", 0, time, TextWindow);
    Row("time, beside the same widgets alone", editor.ms, widgets.ms, 1, "ms", 0, time, SameWidgets);
    // Processor time is what the program itself spends; on a busy machine
    // the wall time also holds the waits for a processor.
    const char* cpu = "start-up processor time";
    Row("processor time, beside the bare window", editor.cpuMs, bare.cpuMs, 1, "ms", 0, cpu, BareWindow);
    Row("processor time, beside the one-text-box window", editor.cpuMs, text.cpuMs, 1, "ms", 0, cpu, TextWindow);
    Row("processor time, beside the same widgets alone", editor.cpuMs, widgets.cpuMs, 1, "ms", TimeGoal, cpu,
        SameWidgets);
    const char* memory = "start-up peak memory";
    Row("peak memory, beside the bare window", editor.kb, bare.kb, 1024, "MB", 0, memory, BareWindow, Kind::Memory);
    Row("peak memory, beside the one-text-box window", editor.kb, text.kb, 1024, "MB", 0, memory, TextWindow,
        Kind::Memory);
    Row("peak memory, beside the same widgets alone", editor.kb, widgets.kb, 1024, "MB", MemoryGoal, memory,
        SameWidgets, Kind::Memory);
    // What the main window does after its first paint, before a player could
    // click (it builds and draws every editor once): a run to the end of that
    // beside a run to the first paint, round by round. Its processor time and
    // memory are judged as a share of the start-up's own, round by round
    // (PreparationTimeGoal, PreparationMemoryGoal).
    const auto preparation = [&](const char* label, const std::vector<double>& later,
                                 const std::vector<double>& earlier, double scale, const char* unit, double goal,
                                 Kind kind) {
        const double cost = MedianOf(Differences(later, earlier)) / scale;
        Judged judged = Judge(Shares(later, earlier), goal);
        if (kind == Kind::Time)
            judged.verdict = UnderLoad(judged.verdict);
        missed += judged.verdict == Verdict::Missed ? 1 : 0;
        char goalText[16] = "report";
        if (goal > 0)
            std::snprintf(goalText, sizeof goalText, "<=%.2f", goal);
        std::printf("%-46s %10.1f%-2s %19.2f %8s%s\n", (std::string("preparation after first paint, ") + label).c_str(),
                    cost, unit, judged.median, goalText, ConsoleVerdict(judged.verdict).c_str());
        char cell[64];
        std::snprintf(cell, sizeof cell, "(%.1f %s)", cost, unit);
        BenchTableRow(std::string("preparation after the first paint: ") + label,
                      "the same run to its first paint (the share of it)", judged.median, goal, cell, judged.verdict);
    };
    preparation("processor time", prepared.cpuMs, editor.cpuMs, 1, "ms", PreparationTimeGoal, Kind::Time);
    preparation("wall time", prepared.ms, editor.ms, 1, "ms", 0, Kind::Time);
    preparation("peak memory", prepared.kb, editor.kb, 1024, "MB", PreparationMemoryGoal, Kind::Memory);
    const char* files = "files opened at start-up";
    CountRow("files opened, beside the bare window", editor.counts.files, bare.counts.files, 0, files, BareWindow);
    CountRow("files opened, beside the one-text-box window", editor.counts.files, text.counts.files, 1.3, files,
             TextWindow);
    CountRow("files opened, beside the same widgets alone", editor.counts.files, widgets.counts.files, 0, files,
             SameWidgets);
    const char* plugins = "plugins loaded at start-up";
    CountRow("plugins loaded, beside the bare window", editor.counts.plugins, bare.counts.plugins, 0, plugins,
             BareWindow);
    CountRow("plugins loaded, beside the one-text-box window", editor.counts.plugins, text.counts.plugins, 0, plugins,
             TextWindow);
    return 0;
}
