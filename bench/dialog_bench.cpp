// SPDX-License-Identifier: GPL-3.0-or-later
// The first opening of every dialog, from the click on its button in the main
// window to the dialog's first paint, beside an empty QDialog opened from the
// same window and shown the same way (modal, until painted). Each opening is
// a process of its own (offscreen, an empty settings folder) that shows the
// main window, lets it prepare its editors as it does at start-up (before a
// player could click) and then opens that one dialog, so each pays what the
// first dialog of a run pays; the openings take turns, round by round, in an order
// that turns from round to round. The table gives each dialog's median, 90th
// percentile and slowest time, and the median and 90th percentile beside the
// empty dialog's; its last column puts each median beside that of an empty
// dialog of the same size, shown in the same process just after it.
//
//   dialog_bench [ROUNDS]        all rounds (default 21), then the table
//   dialog_bench [ROUNDS] --unprepared
//                                the same, each click at once after the main
//                                window's first paint, before it has
//                                prepared its editors
//   dialog_bench --open N        one opening (0 the empty dialog, then the
//                                main window's editors, then the compare
//                                window): prints "name<TAB>milliseconds"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QTest>
#include <cmath>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "bench_table.h"
#include "model/defaults.h"
#include "model/editor_file.h"
#include "shell/editor_rows.h"
#include "shell/main_form.h"
#include "widgets/prompter.h"

namespace {

const char* const Empty = "empty QDialog";
const char* const Compare = "Compare window";

// Answers the compare window's file question with a set of its own; anything
// else it is asked ends the round, since no dialog here should ask.
class BenchPrompter final : public Prompter {
public:
    explicit BenchPrompter(QString compareFile) : compareFile_(std::move(compareFile)) {}
    void ShowError(const QString& text) override { Fail("error", text); }
    void ShowInformation(const QString& text) override { Fail("information", text); }
    Answer AskSaveChanges() override { return Answer::No; }
    bool Confirm(const QString& question) override
    {
        Fail("question", question);
        return false;
    }
    std::optional<QString> OpenFileDialog(const FileRequest&) override { return compareFile_; }
    std::optional<QString> SaveFileDialog(const FileRequest&) override { return std::nullopt; }

private:
    [[noreturn]] static void Fail(const char* what, const QString& text)
    {
        std::fprintf(stderr, "dialog_bench: unexpected %s: %s\n", what, text.toUtf8().constData());
        std::exit(1);
    }
    QString compareFile_;
};

class PaintSeen : public QObject {
public:
    using QObject::QObject;
    bool painted = false;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        return QObject::eventFilter(watched, event);
    }
};

// Shows `window` and runs the event loop until it has been painted; false after five seconds.
bool ShowUntilPainted(QWidget& window)
{
    PaintSeen seen;
    window.installEventFilter(&seen);
    window.show();
    QElapsedTimer waited;
    waited.start();
    while (!seen.painted && waited.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    QApplication::processEvents();  // the paint's flush, and what it posted
    window.removeEventFilter(&seen);
    return seen.painted;
}

using Clock = std::chrono::steady_clock;

int OpenOne(int argc, char** argv, std::size_t which)
{
    QApplication app(argc, argv);
    const std::string folder = std::getenv("XDG_CONFIG_HOME");

    // A set to compare with: the defaults with other race laps and names.
    vyr::EditSet other;
    vyr::SetDefaults(other);
    for (auto& laps : other.RaceLaps)
        laps = static_cast<std::uint8_t>(laps + 1);
    const std::string compareFile = folder + "/other.vye";
    vyr::SaveEditorFile(other, compareFile);

    static vyr::EditSet set;
    BenchPrompter prompter(QString::fromStdString(compareFile));
    TMainForm form(set, prompter, folder + "/zazir.ini");
    // As the editor starts: its editors are prepared after the first paint,
    // before any player could click (--unprepared clicks without that).
    const bool prepared = std::getenv("VYR_BENCH_UNPREPARED") == nullptr;
    if (prepared)
        form.PrepareEditorsAfterFirstPaint();
    if (!ShowUntilPainted(form))
        return 1;
    QElapsedTimer preparing;
    preparing.start();
    while (prepared && !form.EditorsPrepared() && preparing.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    if (prepared && !form.EditorsPrepared()) {
        std::fprintf(stderr, "dialog_bench: the editors were not prepared\n");
        return 1;
    }

    Clock::time_point painted;
    bool shown = false;
    QSize shownSize;
    form.SetDialogRunner([&](QDialog& dialog) {
        dialog.setWindowModality(Qt::ApplicationModal);
        shown = ShowUntilPainted(dialog);
        painted = Clock::now();
        shownSize = dialog.size();
        dialog.hide();
        return static_cast<int>(QDialog::Rejected);
    });
    const auto openEmpty = [&] {
        QDialog dialog(&form);
        dialog.setWindowModality(Qt::ApplicationModal);
        shown = ShowUntilPainted(dialog);
        painted = Clock::now();
        shownSize = dialog.size();
    };

    // The openings, each as the player starts it.
    std::vector<std::pair<std::string, std::function<void()>>> openings;
    openings.emplace_back(Empty, openEmpty);
    for (const EditorRow& row : EditorRows()) {
        auto* button = form.findChild<QAbstractButton*>(QLatin1String(row.button));
        if (button == nullptr) {
            std::fprintf(stderr, "dialog_bench: no button %s\n", row.button);
            return 1;
        }
        openings.emplace_back(row.caption, [button] { QTest::mouseClick(button, Qt::LeftButton); });
    }
    auto* compare = form.findChild<QAction*>(QStringLiteral("CompareSet1"));
    if (compare == nullptr) {
        std::fprintf(stderr, "dialog_bench: no action CompareSet1\n");
        return 1;
    }
    openings.emplace_back(Compare, [compare] { compare->trigger(); });
    if (which >= openings.size())
        return 2;

    const auto& [name, open] = openings[which];
    const auto start = Clock::now();
    open();
    if (!shown) {
        std::fprintf(stderr, "dialog_bench: %s was not painted\n", name.c_str());
        return 1;
    }
    const double took = std::chrono::duration<double, std::milli>(painted - start).count();
    // Then, to tell the window system's part: an empty dialog of the size the
    // dialog had, shown the same way.
    QApplication::processEvents();
    QDialog sameSize(&form);
    sameSize.resize(shownSize);
    sameSize.setWindowModality(Qt::ApplicationModal);
    const auto sameStart = Clock::now();
    if (!ShowUntilPainted(sameSize))
        return 1;
    const double sameTook = std::chrono::duration<double, std::milli>(Clock::now() - sameStart).count();
    std::printf("%s\t%.3f\t%.3f\n", name.c_str(), took, sameTook);
    return 0;
}

double Quantile(std::vector<double> values, double q)
{
    std::sort(values.begin(), values.end());
    const auto at = static_cast<std::size_t>(std::lround(q * static_cast<double>(values.size() - 1)));
    return values[std::min(at, values.size() - 1)];
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc >= 3 && std::string(argv[1]) == "--open")
        return OpenOne(argc, argv, static_cast<std::size_t>(std::atoi(argv[2])));
    // --unprepared: the click comes at once after the main window's first
    // paint, before the window has prepared its editors.
    const bool unprepared = argc > 1 && std::string(argv[argc - 1]) == "--unprepared";
    if (unprepared) {
        ::setenv("VYR_BENCH_UNPREPARED", "1", 1);
        --argc;
    }
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
    const std::size_t openings = 1 + EditorRows().size() + 1;

    std::string pattern = (std::filesystem::temp_directory_path() / "vyr-dialogs-XXXXXX").string();
    const std::string folder = ::mkdtemp(pattern.data());
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);  // QT_QPA_PLATFORM=xcb measures on X11
    ::setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
    ::setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);

    std::map<std::string, std::vector<double>> times;
    std::map<std::string, std::vector<double>> sameSizeTimes;  // the empty dialog of each one's size
    std::vector<std::string> order;
    for (int r = 0; r < rounds; ++r)
        for (std::size_t k = 0; k < openings; ++k) {
            const std::size_t which = (k + static_cast<std::size_t>(r)) % openings;
            std::filesystem::remove(folder + "/zazir.ini");
            const std::string command = "'" + std::string(argv[0]) + "' --open " + std::to_string(which) + " 2>&1";
            FILE* out = ::popen(command.c_str(), "r");
            char line[512];
            std::string all;
            while (out != nullptr && std::fgets(line, sizeof line, out) != nullptr) {
                all += line;
                const std::string text(line);
                const auto tab = text.find('\t');
                if (tab == std::string::npos)
                    continue;
                const std::string name = text.substr(0, tab);
                if (times.find(name) == times.end())
                    order.push_back(name);
                times[name].push_back(std::atof(text.c_str() + tab + 1));
                const auto second = text.find('\t', tab + 1);
                if (second != std::string::npos)
                    sameSizeTimes[name].push_back(std::atof(text.c_str() + second + 1));
            }
            if (out == nullptr || ::pclose(out) != 0) {
                std::fputs(all.c_str(), stderr);
                std::fprintf(stderr, "dialog_bench: opening %zu failed\n", which);
                std::filesystem::remove_all(folder);
                return 1;
            }
        }
    std::filesystem::remove_all(folder);

    const double emptyMedian = Quantile(times[Empty], 0.5), emptyP90 = Quantile(times[Empty], 0.9);
    std::printf("first opening, click to painted, %d rounds (platform %s, %s)\n", rounds,
                std::getenv("QT_QPA_PLATFORM"),
                unprepared ? "clicked at once after the first paint" : "the main window's editors prepared");
    std::printf("%-32s %9s %9s %9s %9s %9s %7s %11s\n", "dialog", "median ms", "p90 ms", "max ms", "median x", "p90 x",
                "goal", "same size x");
    std::stable_sort(order.begin(), order.end(), [](const std::string& a, const std::string& b) {
        return (a == Empty) > (b == Empty);  // the empty dialog first, the rest in the window's order
    });
    int missed = 0;
    for (const std::string& name : order) {
        const auto& t = times[name];
        const double median = Quantile(t, 0.5), p90 = Quantile(t, 0.9);
        const double byMedian = median / emptyMedian, byP90 = p90 / emptyP90;
        const bool floor = name == Empty;
        const bool ok = floor || (byMedian <= 2.0 && byP90 <= 2.0);
        missed += ok ? 0 : 1;
        // Beside an empty dialog of its own size: what is left once the
        // window system's cost of a window that big is set aside.
        const double bySameSize = median / Quantile(sameSizeTimes[name], 0.5);
        std::printf("%-32s %9.1f %9.1f %9.1f %9.2f %9.2f %7s %11.2f%s\n", name.c_str(), median, p90,
                    *std::max_element(t.begin(), t.end()), byMedian, byP90, floor ? "" : "<=2.0", bySameSize,
                    ok ? "" : "  MISSED");
        if (!floor) {
            char p90Text[32];
            std::snprintf(p90Text, sizeof p90Text, "(p90 %.2f)", byP90);
            if (!unprepared)
                BenchTableRow("first opening of " + name, "an empty `QDialog` opened the same way", byMedian, 2.0,
                              p90Text, ok ? Verdict::Met : Verdict::Missed);
        }
    }
    std::printf("%d goal(s) missed\n", missed);
    return 0;
}
