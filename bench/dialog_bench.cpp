// SPDX-License-Identifier: GPL-3.0-or-later
// The first opening of every dialog, from the click on its button in the main
// window to the dialog's first paint, beside its replica: the same Qt widgets
// with the same texts, geometry, fonts, states and layouts, built with Qt's
// own classes from the dialog's widget tree as this run reads it
// (dialog_replica.h), and shown the same way (modal, until painted). Before
// the rounds each dialog is shown once, its tree written to a file and its
// replica's pixels compared with the dialog's; a replica that differs in more
// than 0.5 % of them gets no verdict. Each opening is a process of its own
// (offscreen, an empty settings folder) that shows the main window, lets it
// prepare its editors as it does at start-up (before a player could click)
// and then opens that one dialog or replica, so each pays what the first
// dialog of a run pays; a dialog and its replica run side by side, taking
// turns to go first, and the dialogs take turns in an order that turns from
// round to round. The table gives each dialog's median, 90th percentile and
// slowest time, the replica's median and 90th percentile and the ratios
// (goal: 1.2 of the median, 1.4 of the 90th percentile), the share of pixels
// that differ, the median beside an empty QDialog opened the same way, and
// beside an empty dialog of the same size shown in the same process just
// after it.
//
//   dialog_bench [ROUNDS]        all rounds (default 21), then the table
//   dialog_bench [ROUNDS] --unprepared
//                                the same, each click at once after the main
//                                window's first paint, before it has
//                                prepared its editors
//   dialog_bench --open N        one opening (0 the empty dialog, then the
//                                main window's editors, then the compare
//                                window): prints "name<TAB>milliseconds"
//   dialog_bench --check N FILE  dialog N shown, its tree written to FILE and
//                                its replica shown: prints "name<TAB>share of
//                                pixels that differ"; with VYR_BENCH_GRABS
//                                naming a folder, both grabs are kept there
//                                and the widgets placed otherwise are listed
//   dialog_bench --replica N FILE
//                                one opening of the replica in FILE, timed as
//                                --open times the dialog

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QTest>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench_table.h"
#include "dialog_replica.h"
#include "model/layout/defaults.h"
#include "model/layout/editor_file.h"
#include "shell/editor_rows.h"
#include "shell/main_form.h"
#include "widgets/prompter.h"

namespace {

const char* const Empty = "empty QDialog";
const char* const Compare = "Compare window";
// The goals beside the replica, and the share of its pixels that may differ from the dialog's for a verdict.
constexpr double MedianGoal = 1.2;
constexpr double P90Goal = 1.4;
constexpr double MostDiffering = 0.005;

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

// A settings folder of its own for the whole run, removed at the end: the one
// the parent gave (XDG_CONFIG_HOME), or a new temporary one when an opening is
// run by hand, so no run writes into the user's own settings.
class ConfigFolder {
public:
    ConfigFolder()
    {
        const char* given = std::getenv("XDG_CONFIG_HOME");
        if (given != nullptr && *given != '\0') {
            path_ = given;
            return;
        }
        std::string pattern = (std::filesystem::temp_directory_path() / "vyr-dialogs-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            std::perror("dialog_bench: a temporary settings folder");
            std::exit(1);
        }
        path_ = pattern;
        owned_ = true;
        ::setenv("XDG_CONFIG_HOME", path_.c_str(), 1);
    }
    ~ConfigFolder()
    {
        if (owned_) {
            std::error_code ignored;
            std::filesystem::remove_all(path_, ignored);
        }
    }
    ConfigFolder(const ConfigFolder&) = delete;
    ConfigFolder& operator=(const ConfigFolder&) = delete;
    const std::string& Path() const { return path_; }

private:
    std::string path_;
    bool owned_ = false;
};

// What one process does with its opening.
enum class Mode {
    Open,     // the dialog, timed
    Check,    // the dialog shown, its widget tree written to a file, its replica shown beside it and the grabs compared
    Replica,  // the replica from that file, timed
};

int OpenOne(int argc, char** argv, std::size_t which, Mode mode, const QString& treeFile)
{
    const ConfigFolder config;
    const std::string& folder = config.Path();
    QApplication app(argc, argv);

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
    QImage dialogGrab;
    QDialog* shownDialog = nullptr;
    form.SetDialogRunner([&](QDialog& dialog) {
        dialog.setWindowModality(Qt::ApplicationModal);
        shown = ShowUntilPainted(dialog);
        painted = Clock::now();
        shownSize = dialog.size();
        if (mode == Mode::Check) {
            if (!SaveDialogTree(dialog, treeFile)) {
                std::fprintf(stderr, "dialog_bench: cannot write %s\n", treeFile.toUtf8().constData());
                std::exit(1);
            }
            dialogGrab = dialog.grab().toImage();
            if (std::getenv("VYR_BENCH_GRABS") != nullptr)
                shownDialog = &dialog;
        }
        if (shownDialog != nullptr) {
            std::unique_ptr<QDialog> replica(BuildReplica(*LoadDialogTree(treeFile), &form));
            ShowUntilPainted(*replica);
            TellGeometryDifferences(dialog, *replica, QString());
        }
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

    auto [name, open] = openings[which];
    std::shared_ptr<const ReplicaNode> tree;
    if (mode == Mode::Replica) {
        // Read before the clock starts: the dialog's code holds its tree, the replica reads it from a file.
        tree = LoadDialogTree(treeFile);
        if (tree == nullptr) {
            std::fprintf(stderr, "dialog_bench: cannot read %s\n", treeFile.toUtf8().constData());
            return 1;
        }
        open = [&] {
            std::unique_ptr<QDialog> replica(BuildReplica(*tree, &form));
            replica->setWindowModality(Qt::ApplicationModal);
            shown = ShowUntilPainted(*replica);
            painted = Clock::now();
            shownSize = replica->size();
            replica->hide();
        };
    }
    const auto start = Clock::now();
    open();
    if (!shown) {
        std::fprintf(stderr, "dialog_bench: %s was not painted\n", name.c_str());
        return 1;
    }
    const double took = std::chrono::duration<double, std::milli>(painted - start).count();
    if (mode == Mode::Check) {
        // The replica beside the dialog, pixel for pixel.
        const auto replicaTree = LoadDialogTree(treeFile);
        if (replicaTree == nullptr)
            return 1;
        std::unique_ptr<QDialog> replica(BuildReplica(*replicaTree, &form));
        replica->setWindowModality(Qt::ApplicationModal);
        if (!ShowUntilPainted(*replica))
            return 1;
        const QImage replicaGrab = replica->grab().toImage();
        replica->hide();
        // VYR_BENCH_GRABS: a folder to keep both grabs in, to look at where they differ.
        const char* keep = std::getenv("VYR_BENCH_GRABS");
        if (keep != nullptr && *keep != '\0') {
            const QString stem = QString::fromUtf8(keep) + QStringLiteral("/%1-").arg(which);
            dialogGrab.save(stem + QStringLiteral("dialog.png"));
            replicaGrab.save(stem + QStringLiteral("replica.png"));
        }
        std::printf("%s\t%.6f\n", name.c_str(), DifferingShare(dialogGrab, replicaGrab));
        return 0;
    }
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

// Runs this program again for one opening, by its argument vector (no shell),
// with its standard output and error read into `output`; true when it ended
// with status 0.
bool RunOpening(const char* program, const std::vector<std::string>& options, std::string& output)
{
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0)
        return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);
    std::vector<std::string> words{program};
    words.insert(words.end(), options.begin(), options.end());
    std::vector<char*> arguments;
    arguments.reserve(words.size() + 1);
    for (std::string& word : words)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);
    pid_t child = 0;
    // This very program, wherever argv[0] (a name looked up in PATH, or none) points.
    const int spawned = ::posix_spawn(&child, "/proc/self/exe", &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[1]);
    if (spawned != 0) {
        ::close(pipeEnds[0]);
        output = std::string("cannot start ") + program + ": " + std::strerror(spawned) + "\n";
        return false;
    }
    char buffer[4096];
    for (;;) {
        const ssize_t got = ::read(pipeEnds[0], buffer, sizeof buffer);
        if (got > 0)
            output.append(buffer, static_cast<std::size_t>(got));
        else if (got == 0 || errno != EINTR)
            break;
    }
    ::close(pipeEnds[0]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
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
        return OpenOne(argc, argv, static_cast<std::size_t>(std::atoi(argv[2])), Mode::Open, QString());
    if (argc >= 4 && (std::string(argv[1]) == "--check" || std::string(argv[1]) == "--replica"))
        return OpenOne(argc, argv, static_cast<std::size_t>(std::atoi(argv[2])),
                       std::string(argv[1]) == "--check" ? Mode::Check : Mode::Replica,
                       QString::fromLocal8Bit(argv[3]));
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
    const auto treeFile = [&](std::size_t which) { return folder + "/tree-" + std::to_string(which); };

    // Runs one process and reads its lines "name<TAB>figure[<TAB>figure]" into `into` (and `second`).
    std::vector<std::string> order;
    const auto run = [&](const std::vector<std::string>& options, std::map<std::string, std::vector<double>>& into,
                         std::map<std::string, std::vector<double>>* second) {
        std::filesystem::remove(folder + "/zazir.ini");
        std::string all;
        const bool ran = RunOpening(argv[0], options, all);
        std::size_t lineStart = 0;
        while (lineStart < all.size()) {
            const std::size_t lineEnd = std::min(all.find('\n', lineStart), all.size());
            const std::string text = all.substr(lineStart, lineEnd - lineStart);
            lineStart = lineEnd + 1;
            const auto tab = text.find('\t');
            if (tab == std::string::npos)
                continue;
            const std::string name = text.substr(0, tab);
            if (std::find(order.begin(), order.end(), name) == order.end())
                order.push_back(name);
            into[name].push_back(std::atof(text.c_str() + tab + 1));
            const auto next = text.find('\t', tab + 1);
            if (second != nullptr && next != std::string::npos)
                (*second)[name].push_back(std::atof(text.c_str() + next + 1));
        }
        if (!ran) {
            std::fputs(all.c_str(), stderr);
            std::fprintf(stderr, "dialog_bench: %s %s failed\n", options[0].c_str(), options[1].c_str());
            std::filesystem::remove_all(folder);
            std::exit(1);
        }
    };

    // Each dialog's widget tree, read as it is shown in this run, and its
    // replica's pixels beside the dialog's.
    std::map<std::string, std::vector<double>> differing;
    for (std::size_t which = 1; which < openings; ++which)
        run({"--check", std::to_string(which), treeFile(which)}, differing, nullptr);

    std::map<std::string, std::vector<double>> times, replicaTimes;
    std::map<std::string, std::vector<double>> sameSizeTimes, replicaSameSize;  // empty dialogs of each one's size
    for (int r = 0; r < rounds; ++r)
        for (std::size_t k = 0; k < openings; ++k) {
            WatchLoad();
            const std::size_t which = (k + static_cast<std::size_t>(r)) % openings;
            // A dialog and its replica side by side, taking turns to go first.
            const auto dialog = [&] { run({"--open", std::to_string(which)}, times, &sameSizeTimes); };
            const auto replica = [&] {
                if (which != 0)
                    run({"--replica", std::to_string(which), treeFile(which)}, replicaTimes, &replicaSameSize);
            };
            if (r % 2 == 0) {
                dialog();
                replica();
            } else {
                replica();
                dialog();
            }
        }
    std::filesystem::remove_all(folder);

    const double emptyMedian = Quantile(times[Empty], 0.5);
    std::printf("first opening, click to painted, %d rounds (platform %s, %s)\n", rounds,
                std::getenv("QT_QPA_PLATFORM"),
                unprepared ? "clicked at once after the first paint" : "the main window's editors prepared");
    std::printf("beside its replica (the same Qt widgets, texts, states and layouts, built from the dialog's own "
                "tree), opened the same way; goal <= %.1fx its median and <= %.1fx its 90th percentile\n",
                MedianGoal, P90Goal);
    std::printf("%-32s %9s %9s %9s %9s %9s %9s %9s %7s %8s %7s %11s\n", "dialog", "median ms", "p90 ms", "max ms",
                "replica", "rep. p90", "median x", "p90 x", "goal", "differ %", "empty x", "same size x");
    std::stable_sort(order.begin(), order.end(), [](const std::string& a, const std::string& b) {
        return (a == Empty) > (b == Empty);  // the empty dialog first, the rest in the window's order
    });
    int missed = 0;
    for (const std::string& name : order) {
        const auto& t = times[name];
        if (t.empty())
            continue;
        const double median = Quantile(t, 0.5), p90 = Quantile(t, 0.9);
        const double bySameSize = median / Quantile(sameSizeTimes[name], 0.5);
        if (name == Empty) {
            std::printf("%-32s %9.1f %9.1f %9.1f %9s %9s %9s %9s %7s %8s %7.2f %11.2f\n", name.c_str(), median, p90,
                        *std::max_element(t.begin(), t.end()), "", "", "", "", "", "", 1.0, bySameSize);
            continue;
        }
        const auto& rt = replicaTimes[name];
        const double replicaMedian = Quantile(rt, 0.5), replicaP90 = Quantile(rt, 0.9);
        const double byMedian = median / replicaMedian, byP90 = p90 / replicaP90;
        const double share = differing[name].empty() ? 1.0 : differing[name].front();
        // A replica that does not look like its dialog builds other work: no verdict beside it.
        const bool alike = share <= MostDiffering;
        const Verdict verdict =
            !alike ? Verdict::Report
                   : UnderLoad(byMedian <= MedianGoal && byP90 <= P90Goal ? Verdict::Met : Verdict::Missed);
        missed += verdict == Verdict::Missed ? 1 : 0;
        std::printf("%-32s %9.1f %9.1f %9.1f %9.1f %9.1f %9.2f %9.2f %7s %8.2f %7.2f %11.2f%s%s\n", name.c_str(),
                    median, p90, *std::max_element(t.begin(), t.end()), replicaMedian, replicaP90, byMedian, byP90,
                    alike ? "<=1.2" : "", 100 * share, median / emptyMedian, bySameSize,
                    alike ? "" : "  not judged: the replica differs", ConsoleVerdict(verdict).c_str());
        char ratioText[96];
        if (alike)
            std::snprintf(ratioText, sizeof ratioText, "(p90 %.2f, goal ≤ %.1f; %.2f %% of the pixels differ)", byP90,
                          P90Goal, 100 * share);
        else
            std::snprintf(ratioText, sizeof ratioText, "(p90 %.2f; not judged: %.2f %% of the pixels differ)", byP90,
                          100 * share);
        if (!unprepared)
            BenchTableRow("first opening of " + name,
                          "its replica: the same Qt widgets and layouts, opened the same way", byMedian,
                          alike ? MedianGoal : 0.0, ratioText, verdict);
    }
    std::printf("%d goal(s) missed\n", missed);
    return 0;
}
