// Start-up as a player starts the editor (offscreen, an empty settings
// folder, no last file) until its main window has been shown and painted,
// beside a bare Qt Widgets program that shows one empty window the same way.
// Each runs several times, alternately; medians of wall time and peak RSS.
//
//   startup_bench EDITOR_BINARY BARE_BINARY [RUNS [BARE_WITH_TEXT_BINARY]]

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

struct Sample {
    double ms;
    long rssKb;
};

Sample RunOnce(const char* binary, const std::string& configDir)
{
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = ::fork();
    if (child == 0) {
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        ::setenv("XDG_CONFIG_HOME", configDir.c_str(), 1);
        ::setenv("XDG_RUNTIME_DIR", configDir.c_str(), 1);
        ::execl(binary, binary, static_cast<char*>(nullptr));
        std::perror(binary);
        std::_Exit(127);
    }
    int status = 0;
    rusage usage{};
    ::wait4(child, &status, 0, &usage);
    const auto end = std::chrono::steady_clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s failed (status %d)\n", binary, status);
        std::exit(1);
    }
    return {std::chrono::duration<double, std::milli>(end - start).count(), usage.ru_maxrss};
}

template <typename T>
T Median(std::vector<T> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s EDITOR BARE [RUNS]\n", argv[0]);
        return 2;
    }
    const int runs = argc > 3 ? std::atoi(argv[3]) : 11;
    std::string pattern = (std::filesystem::temp_directory_path() / "vyr-startup-XXXXXX").string();
    const std::string configDir = ::mkdtemp(pattern.data());  // mode 0700, fit for a runtime folder

    const char* textBinary = argc > 4 ? argv[4] : nullptr;
    std::vector<double> editorMs, bareMs, textMs;
    std::vector<long> editorKb, bareKb, textKb;
    RunOnce(argv[1], configDir);  // warm the page cache for all
    RunOnce(argv[2], configDir);
    if (textBinary)
        RunOnce(textBinary, configDir);
    for (int i = 0; i < runs; ++i) {
        std::filesystem::remove(configDir + "/zazir.ini");  // no last file, every time
        const Sample e = RunOnce(argv[1], configDir);
        const Sample b = RunOnce(argv[2], configDir);
        editorMs.push_back(e.ms);
        editorKb.push_back(e.rssKb);
        bareMs.push_back(b.ms);
        bareKb.push_back(b.rssKb);
        if (textBinary) {
            const Sample t = RunOnce(textBinary, configDir);
            textMs.push_back(t.ms);
            textKb.push_back(t.rssKb);
        }
    }
    std::filesystem::remove_all(configDir);

    const double tEditor = Median(editorMs), tBare = Median(bareMs);
    const double rEditor = static_cast<double>(Median(editorKb)), rBare = static_cast<double>(Median(bareKb));
    std::printf("%-44s %12s %12s %8s %8s\n", "start-up (median of runs)", "editor", "bare Qt", "ratio", "goal");
    std::printf("%-44s %10.1fms %10.1fms %8.2f %8s%s\n", "time to the first painted window", tEditor, tBare,
                tEditor / tBare, "<=1.3", tEditor / tBare <= 1.3 ? "" : "  MISSED");
    std::printf("%-44s %10.0fkB %10.0fkB %8.2f %8s%s\n", "peak resident memory", rEditor, rBare, rEditor / rBare,
                "<=1.3", rEditor / rBare <= 1.3 ? "" : "  MISSED");
    if (textBinary) {
        const double tText = Median(textMs);
        const double rText = static_cast<double>(Median(textKb));
        std::printf("%-44s %10.1fms %10.1fms %8.2f %8s\n", "time, beside a window with one text box", tEditor, tText,
                    tEditor / tText, "report");
        std::printf("%-44s %10.0fkB %10.0fkB %8.2f %8s\n", "memory, beside a window with one text box", rEditor,
                    rText, rEditor / rText, "report");
    }
    return 0;
}
