// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the editor's converter runner, RunVyrjam, on a set of awkward bitmap
// names with a Windows stand-in converter (vyrjam_check.c) through the real
// Wine, and checks what reached the converter: every argument exactly as the
// set stores it, the texture folder as its working folder, and every
// texture file written. Once with the converter in the texture folder, once
// with it on the PATH; then once more under the C locale, where only the
// difference is shown. Then the faults a player meets: a converter that
// hangs, stopped from the running window, with a second run refused while
// it runs, in a new Wine prefix; one that crashes; a bitmap name that is not
// UTF-8; and a 32-bit converter (CONVERTER32.exe) where only the 64-bit Wine
// is installed, which is refused before anything starts.
//
//   wine_check_runner CONVERTER.exe WORK-FOLDER [CONVERTER32.exe]
//
// Exits 0 when everything arrived, 1 when something did not, 2 on wrong use.

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTreeWidget>
#include <cerrno>
#include <csignal>
#include <QString>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "bitmaps/jam_runner.h"
#include "bitmaps/jam_running_dlg.h"
#include "model/layout/defaults.h"
#include "model/layout/edit_set.h"
#include "model/sections/bitmaps_section.h"
#include "model/text/messages.h"
#include "model/text/text_field.h"
#include "widgets/prompter.h"
#include "widgets/text.h"

namespace {

// Every message the runner gives, printed and kept.
class PrintingPrompter final : public Prompter {
public:
    void ShowError(const QString& text) override { Keep(QStringLiteral("error"), text); }
    void ShowInformation(const QString& text) override { Keep(QStringLiteral("information"), text); }
    Answer AskSaveChanges() override { return Answer::Cancel; }
    bool Confirm(const QString& question) override
    {
        Keep(QStringLiteral("question"), question);
        ++questions;
        return confirm;
    }
    std::optional<QString> OpenFileDialog(const FileRequest&) override { return std::nullopt; }
    std::optional<QString> SaveFileDialog(const FileRequest&) override { return std::nullopt; }

    QStringList messages;
    int questions = 0;
    bool confirm = false;

private:
    void Keep(const QString& kind, QString text)
    {
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n    "));
        std::cout << "  message (" << kind.toStdString() << "): " << text.toStdString() << "\n";
        messages << text;
    }
};

// Bytes as a reader sees them: control characters and the backslash escaped.
std::string Shown(const std::string& bytes)
{
    std::string shown;
    for (const unsigned char c : bytes) {
        if (c == '\t')
            shown += "\\t";
        else if (c < 0x20 || c == 0x7F) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02x", c);
            shown += hex;
        } else {
            shown += static_cast<char>(c);
        }
    }
    return "[" + shown + "]";
}

std::string Unhex(const QByteArray& hex)
{
    const QByteArray bytes = QByteArray::fromHex(hex);
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

struct Log {
    bool present = false;
    std::string commandLine, folder, unixFolder, bitmap;
    std::vector<std::string> arguments;
};

Log ReadLog(const std::string& path)
{
    Log log;
    QFile file(QString::fromUtf8(path.c_str()));
    if (!file.open(QIODevice::ReadOnly))
        return log;
    log.present = true;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const qsizetype blank = line.indexOf(' ');
        if (blank < 0)
            continue;
        const QByteArray key = line.left(blank);
        const std::string value = Unhex(line.mid(blank + 1));
        if (key == "cmdline")
            log.commandLine = value;
        else if (key == "arg")
            log.arguments.push_back(value);
        else if (key == "cwd")
            log.folder = value;
        else if (key == "unixcwd")
            log.unixFolder = value;
        else if (key == "bitmap")
            log.bitmap = value;
    }
    return log;
}

bool MakeFolder(const std::string& path)
{
    return ::mkdir(path.c_str(), 0755) == 0;
}

bool CopyExecutable(const std::string& from, const std::string& to)
{
    if (!QFile::copy(QString::fromUtf8(from.c_str()), QString::fromUtf8(to.c_str())))
        return false;
    return ::chmod(to.c_str(), 0755) == 0;
}

std::string RealPath(const std::string& path)
{
    std::unique_ptr<char, decltype(&std::free)> whole(::realpath(path.c_str(), nullptr), &std::free);
    return whole ? std::string(whole.get()) : path;
}

// The awkward bitmap names, one a team, each kept as UTF-8 bytes; `pics`
// is the folder that holds them.
std::vector<std::string> BitmapNames(const std::string& pics)
{
    return {
        pics + "/my car.bmp",         // blanks
        pics + "/say \"hi\".bmp",     // quotes
        pics + "/back\\\"quote.bmp",  // backslash before a quote
        pics + "/trailing\\",         // a trailing backslash
        pics + "/blank trailing \\",  // a blank and a trailing backslash
        pics + "/tab\there.bmp",      // a tab
        pics + "/semi;amp&.bmp",      // ; and &
        pics + "/J\xC3\xB6rg \xC3\x91"
               "and\xC3\xBA \xE2\x82\xAC.bmp",   // UTF-8: Jörg Ñandú €
        pics + "/\xE6\x97\xA5\xE6\x9C\xAC.bmp",  // UTF-8: 日本
        pics + "/two\\\\\" q.bmp",               // two backslashes, a quote, a blank
        pics + "/100% ^caret!.bmp",              // characters cmd.exe would act on
        pics + "/plain.bmp",
        "C:\\pics\\car 13.bmp",  // a Windows name, as a set from Windows holds it
        pics + "/'single' quotes.bmp",
    };
}

bool IsAscii(const std::string& text)
{
    for (const unsigned char c : text)
        if (c >= 0x80)
            return false;
    return true;
}

// One run of the runner. `strict`: every difference is a failure; otherwise
// differences are shown only.
bool Round(const char* title, const std::string& converter, const std::string& base, bool onPath, bool strict,
           const std::string& gameName = "vyr spiel \xC3\xBC;&'")
{
    std::cout << "\n== " << title << " ==\n";
    const std::string game = base + "/" + gameName;
    const std::string textures = game + "/gamejams";
    const std::string pics = base + "/pics";
    const std::string bin = base + "/bin";
    if (!MakeFolder(base) || !MakeFolder(game) || !MakeFolder(textures) || !MakeFolder(pics) || !MakeFolder(bin)) {
        std::cout << "FAIL  cannot make the folders under " << base << "\n";
        return false;
    }
    const std::string installed = (onPath ? bin : textures) + "/vyrjam.exe";
    if (!CopyExecutable(converter, installed)) {
        std::cout << "FAIL  cannot copy the converter to " << installed << "\n";
        return false;
    }
    const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    if (onPath)
        ::setenv("PATH", (bin + ":" + oldPath).c_str(), 1);
    std::cout << "converter: " << installed << "\n";

    vyr::EditSet set;
    vyr::SetDefaults(set);
    set.GamePath().Assign(game + "/");
    const std::vector<std::string> names = BitmapNames(pics);
    bool ok = true;
    for (int t = 1; t <= vyr::TeamCount; ++t) {
        const std::string& name = names[static_cast<std::size_t>(t - 1)];
        if (name.size() > vyr::ShortString::MaxLength) {
            std::cout << "FAIL  bitmap name of team " << t << " is too long for the set: " << Shown(name) << "\n";
            return false;
        }
        set.BitmapName[t].Assign(name);
        if (name.front() == '/') {
            QFile picture(QString::fromUtf8(name.c_str()));
            if (picture.open(QIODevice::WriteOnly))
                picture.write("BM stand-in bitmap\n");
        }
    }

    PrintingPrompter prompter;
    QElapsedTimer clock;
    clock.start();
    const JamWatchTimes times{std::chrono::minutes(3), std::chrono::milliseconds(100)};
    const JamRunOutcome outcome = RunVyrjam(set, prompter, nullptr, {}, times);
    std::cout << "started: " << outcome.started.size() << " converters in " << clock.elapsed() << " ms\n";
    while (outcome.watcher && !outcome.watcher->Reported() && clock.elapsed() < 4LL * 60 * 1000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
    std::cout << "all ended after " << clock.elapsed() << " ms\n";
    if (onPath)
        ::setenv("PATH", oldPath.c_str(), 1);
    // A name that ends in a separator names a folder: that team is left out.
    std::vector<int> expectedTeams;
    for (int t = 1; t <= vyr::TeamCount; ++t)
        if (vyr::NamesABitmapFile(set.BitmapName[t].Str()))
            expectedTeams.push_back(t);
    if (outcome.started != expectedTeams) {
        std::cout << "FAIL  " << outcome.started.size() << " converters started, not the " << expectedTeams.size()
                  << " of the teams whose bitmap name names a file\n";
        ok = false;
    }
    if (strict && !prompter.messages.isEmpty()) {
        std::cout << "FAIL  the runner reported a failure\n";
        ok = false;
    }

    const std::string folder = RealPath(textures);
    for (int t = 1; t <= vyr::TeamCount; ++t) {
        const std::string jam(TextureName[t]);
        const std::string bitmap = set.BitmapName[t].Str();
        const Log log = ReadLog(textures + "/" + jam + ".log");
        const std::vector<std::string> expected{"-b" + bitmap, "-j" + jam, "/y"};
        std::vector<std::string> problems;
        if (!vyr::NamesABitmapFile(bitmap)) {
            const bool left = !log.present;
            std::cout << (left     ? "ok  "
                          : strict ? "FAIL"
                                   : "diff")
                      << "  team " << t << " " << Shown(expected[0])
                      << " names a folder: " << (left ? "left out" : "the converter ran") << "\n";
            if (!left && strict)
                ok = false;
            continue;
        }
        if (!log.present) {
            problems.push_back("no log: the converter did not run");
        } else {
            if (log.arguments != expected) {
                std::string got;
                for (const std::string& a : log.arguments)
                    got += " " + Shown(a);
                problems.push_back("arguments" + got);
            }
            if (log.unixFolder != folder)
                problems.push_back("working folder " + Shown(log.unixFolder) + ", not " + Shown(folder));
        }
        struct stat info {};
        if (::stat((textures + "/" + jam).c_str(), &info) != 0 || !S_ISREG(info.st_mode))
            problems.push_back(jam + " was not written");
        const bool fine = problems.empty();
        const char* word = fine ? "ok  " : strict ? "FAIL" : "diff";
        std::cout << word << "  team " << t << " " << Shown(expected[0]) << " -> " << jam << "\n";
        if (log.present && (strict || !fine))
            std::cout << "        command line " << Shown(log.commandLine) << "\n"
                      << "        folder " << Shown(log.folder) << ", bitmap " << log.bitmap << "\n";
        for (const std::string& problem : problems)
            std::cout << "        " << problem << "\n";
        if (!fine && !strict && IsAscii(bitmap) && IsAscii(folder))
            std::cout << "        (an ASCII name should arrive under any locale)\n";
        if (!fine && strict)
            ok = false;
    }
    return ok;
}

// The team as the runner's messages name it.
std::string TeamText(const vyr::EditSet& set, int team)
{
    const std::string name = vyr::TextOf(set.TeamName[team]);
    return name.empty() ? "team " + std::to_string(team) : name;
}

// Runs the event loop until `done` holds or `seconds` have passed.
template <typename Done>
bool WaitFor(Done done, int seconds)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > seconds * 1000LL)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
    }
    return true;
}

bool Check(bool fine, const std::string& what)
{
    std::cout << (fine ? "ok    " : "FAIL  ") << what << "\n";
    return fine;
}

// Where a process of this run still stands, or that it has gone.
bool Gone(pid_t pid)
{
    return ::kill(pid, 0) != 0 && errno == ESRCH;
}

// Windows processes whose command line holds `text`, as Wine names them.
int ProcessesWith(const std::string& text)
{
    int count = 0;
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool number = false;
        entry.toInt(&number);
        if (!number)
            continue;
        QFile file(QStringLiteral("/proc/") + entry + QStringLiteral("/cmdline"));
        if (file.open(QIODevice::ReadOnly) && file.readAll().contains(text.c_str()))
            ++count;
    }
    return count;
}

void EndWine(const std::string& prefix)
{
    QProcess server;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("WINEPREFIX"), QString::fromStdString(prefix));
    server.setProcessEnvironment(environment);
    server.start(QStringLiteral("wineserver"), {QStringLiteral("-k")});
    server.waitForFinished(30000);
}

// A converter that hangs and one that crashes, in a Wine prefix of their
// own that does not exist yet: the running window says Wine sets it up and
// names the converters running; a second run is refused while they run;
// Stop ends this run's two, by their ids, and the report names them as
// stopped and the crashed one by the status Wine hands on.
bool StopRound(const std::string& converter, const std::string& base)
{
    std::cout << "\n== a converter that hangs, stopped; a second run refused; one that crashes ==\n";
    const std::string game = base + "/vyr game";
    const std::string textures = game + "/gamejams";
    const std::string pics = base + "/pics";
    const std::string prefix = base + "/new prefix";
    if (!MakeFolder(base) || !MakeFolder(game) || !MakeFolder(textures) || !MakeFolder(pics) ||
        !CopyExecutable(converter, textures + "/vyrjam.exe")) {
        std::cout << "FAIL  cannot make the folders under " << base << "\n";
        return false;
    }
    const QByteArray oldPrefix = qgetenv("WINEPREFIX");
    qputenv("WINEPREFIX", prefix.c_str());

    vyr::EditSet set;
    vyr::SetDefaults(set);
    set.GamePath().Assign(game + "/");
    set.BitmapName[1].Assign(pics + "/hang one.bmp");
    set.BitmapName[2].Assign(pics + "/crash.bmp");
    set.BitmapName[3].Assign(pics + "/hang three.bmp");
    PrintingPrompter prompter;
    const JamWatchTimes times{std::chrono::minutes(3), std::chrono::milliseconds(100), std::chrono::milliseconds(0),
                              std::chrono::seconds(2)};
    QElapsedTimer clock;
    clock.start();
    const JamRunOutcome outcome = RunVyrjam(set, prompter, nullptr, {}, times);
    bool ok = Check(outcome.started == std::vector<int>{1, 2, 3}, "three converters started");
    const QPointer<JamWatcher> watcher = outcome.watcher;
    const auto running = [&] { return watcher ? watcher->Running().size() : std::size_t(0); };
    const bool settled = WaitFor(
        [&] {
            return running() == 2 && QFile::exists(QString::fromStdString(textures + "/williams.jam.log")) &&
                   QFile::exists(QString::fromStdString(textures + "/benetton.jam.log"));
        },
        180);
    std::cout << "      the two that hang run, the crashed one has ended, after " << clock.elapsed()
              << " ms (with a new Wine prefix)\n";
    ok = Check(settled, "two converters keep running, the one that crashed has ended") && ok;
    TJamRunningDlg* window = watcher ? watcher->RunningWindow() : nullptr;
    ok = Check(window && window->isVisible(), "the window \"Converting Bitmaps\" shows") && ok;
    if (window) {
        auto* list = window->findChild<QTreeWidget*>(QStringLiteral("RunningList"));
        QStringList teams;
        for (int i = 0; list && i < list->topLevelItemCount(); ++i)
            teams << list->topLevelItem(i)->text(0) + QStringLiteral(" ") + list->topLevelItem(i)->text(1);
        std::cout << "      running: " << teams.join(QStringLiteral(", ")).toStdString() << "\n";
        ok = Check(teams.size() == 2 && teams[0].startsWith(QString::fromStdString(TeamText(set, 1))) &&
                       teams[1].startsWith(QString::fromStdString(TeamText(set, 3))),
                   "it names the two teams still converting") &&
             ok;
        auto* note = window->findChild<QLabel*>(QStringLiteral("NoteLabel"));
        ok = Check(note && note->isVisibleTo(window) && note->text().contains(QString::fromStdString(prefix)),
                   "it says that Wine sets up the new prefix") &&
             ok;
    }

    const JamRunOutcome second = RunVyrjam(set, prompter, nullptr, {}, times);
    ok = Check(second.refused && second.processes.empty() && prompter.messages.size() == 1 &&
                   prompter.messages[0] == ShownText(vyr::msg::ConverterRunGoing),
               "a second run is refused, once, and starts nothing") &&
         ok;
    ok = Check(running() == 2, "the first run's two converters still run") && ok;

    const int before = ProcessesWith("hang ");
    ok = Check(before == 2,
               "two Windows processes with \"hang\" in their command line, " + std::to_string(before) + " seen") &&
         ok;
    if (auto* stop = window ? window->findChild<QPushButton*>(QStringLiteral("StopBtn")) : nullptr)
        stop->click();
    else if (watcher)
        watcher->Stop();
    const bool reported = WaitFor([&] { return !watcher || watcher->Reported(); }, 60);
    ok = Check(reported, "the run reports once its converters have ended") && ok;
    const QString expected =
        ShownText(vyr::msg::ConverterFailed) + QStringLiteral("\n    ") + QString::fromStdString(TeamText(set, 1)) +
        QStringLiteral(": vyrjam.exe was stopped\n    ") + QString::fromStdString(TeamText(set, 2)) +
        QStringLiteral(": vyrjam.exe exited with status 5; tyrrell.jam is missing\n    ") +
        QString::fromStdString(TeamText(set, 3)) + QStringLiteral(": vyrjam.exe was stopped");
    ok = Check(prompter.messages.size() == 2 && prompter.messages[1] == expected,
               "stopped ones are named as stopped, the crash by Wine's status 5") &&
         ok;
    for (pid_t pid : outcome.processes)
        ok = Check(Gone(pid), "process " + std::to_string(pid) + " of this run has gone") && ok;
    ok = Check(ProcessesWith("hang ") == 0, "no Windows process with \"hang\" is left") && ok;
    // A watcher that failed to see its converters end is dropped here, while
    // this round's prompter and the application still stand.
    delete watcher.data();
    delete second.watcher.data();
    EndWine(prefix);
    qputenv("WINEPREFIX", oldPrefix);
    return ok;
}

// A bitmap name whose bytes are not UTF-8: the player is asked, and a yes
// lets the converter get the name with U+FFFD in place of the bad byte.
bool NotUtf8Round(const std::string& converter, const std::string& base)
{
    std::cout << "\n== a bitmap name that is not UTF-8 ==\n";
    const std::string game = base + "/vyr game";
    const std::string textures = game + "/gamejams";
    if (!MakeFolder(base) || !MakeFolder(game) || !MakeFolder(textures) ||
        !CopyExecutable(converter, textures + "/vyrjam.exe")) {
        std::cout << "FAIL  cannot make the folders under " << base << "\n";
        return false;
    }
    vyr::EditSet set;
    vyr::SetDefaults(set);
    set.GamePath().Assign(game + "/");
    const std::string bitmap = base + "/j\xF6rg.bmp";
    set.BitmapName[5].Assign(bitmap);
    PrintingPrompter prompter;
    prompter.confirm = true;
    const JamWatchTimes times{std::chrono::minutes(3), std::chrono::milliseconds(100)};
    const JamRunOutcome outcome = RunVyrjam(set, prompter, nullptr, {}, times);
    bool ok = Check(prompter.questions == 1, "the player is asked first");
    ok = Check(outcome.started == std::vector<int>{5}, "a yes starts the converter") && ok;
    WaitFor([&] { return !outcome.watcher || outcome.watcher->Reported(); }, 120);
    const Log log = ReadLog(textures + "/footwork.jam.log");
    const std::string arrived = "-b" + base + "/j\xEF\xBF\xBDrg.bmp";
    ok = Check(log.present && !log.arguments.empty() && log.arguments[0] == arrived,
               "the name arrives with U+FFFD in place of the byte: " +
                   (log.arguments.empty() ? std::string("(nothing)") : Shown(log.arguments[0]))) &&
         ok;
    return ok;
}

// A 32-bit converter where only the 64-bit Wine is installed is refused
// once, before anything starts; with the 32-bit Wine it runs.
bool Wine32Round(const std::string& converter32, const std::string& base)
{
    std::cout << "\n== a 32-bit converter ==\n";
    const WineLayout wine = WineLayout::System();
    const bool only64 =
        !QFile::exists(QString::fromStdString(wine.loader32)) && QFile::exists(QString::fromStdString(wine.loader64));
    if (!only64) {
        std::cout << "      the 32-bit Wine is installed: the converter must run\n";
        return Round("32-bit converter in the texture folder", converter32, base, false, true);
    }
    const std::string game = base + "/vyr game";
    const std::string textures = game + "/gamejams";
    if (!MakeFolder(base) || !MakeFolder(game) || !MakeFolder(textures) ||
        !CopyExecutable(converter32, textures + "/vyrjam.exe")) {
        std::cout << "FAIL  cannot make the folders under " << base << "\n";
        return false;
    }
    vyr::EditSet set;
    vyr::SetDefaults(set);
    set.GamePath().Assign(game + "/");
    for (int t = 1; t <= vyr::TeamCount; ++t)
        set.BitmapName[t].Assign(base + "/car" + std::to_string(t) + ".bmp");
    PrintingPrompter prompter;
    const JamRunOutcome outcome = RunVyrjam(set, prompter, nullptr, {}, {});
    bool ok = Check(outcome.started.empty() && outcome.processes.empty(), "nothing is started");
    QStringList teams;
    for (int t = 1; t <= vyr::TeamCount; ++t)
        teams << QString::fromStdString(TeamText(set, t));
    const QString expected = ShownText(vyr::msg::ConverterNotStarted) + QStringLiteral("\n    ") +
                             teams.join(QStringLiteral(", ")) + QStringLiteral(": ") +
                             ShownText(vyr::msg::ConverterNoWine32(RealPath(textures) + "/vyrjam.exe"));
    ok = Check(prompter.messages.size() == 1 && prompter.messages[0] == expected,
               "one message, once for all teams, names wine32:i386") &&
         ok;
    return ok;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3 && argc != 4) {
        std::cerr << "usage: wine_check_runner CONVERTER.exe WORK-FOLDER [CONVERTER32.exe]\n";
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    std::cout.setf(std::ios::unitbuf);  // in order with what Wine writes
    QApplication app(argc, argv);
    const std::string converter = argv[1];
    const std::string work = argv[2];
    if (!MakeFolder(work)) {
        std::cout << "wine-check: FAILED: cannot make " << work << "\n";
        return 1;
    }

    bool ok = Round("converter in the texture folder (UTF-8 locale)", converter, work + "/folder", false, true);
    ok = Round("converter on the PATH (UTF-8 locale)", converter, work + "/path", true, true) && ok;

    // What the README warns of: under the C locale Wine reads the bytes of
    // a non-ASCII name as other characters, and cannot even open a
    // converter in a folder with such a name. Shown, not judged.
    const QByteArray lcAll = qgetenv("LC_ALL");
    qputenv("LC_ALL", "C");
    Round("LC_ALL=C, an ASCII game folder (shown only)", converter, work + "/c-ascii", false, false, "vyr game");
    Round("LC_ALL=C, the game folder above (shown only)", converter, work + "/c-locale", false, false);
    qputenv("LC_ALL", lcAll);

    ok = StopRound(converter, work + "/stop") && ok;
    ok = NotUtf8Round(converter, work + "/not-utf8") && ok;
    if (argc == 4)
        ok = Wine32Round(argv[3], work + "/wine32") && ok;
    else
        std::cout << "\n(no 32-bit converter given: the 32-bit round is left out)\n";

    std::cout << "\n" << (ok ? "wine-check: PASSED" : "wine-check: FAILED") << "\n";
    return ok ? 0 : 1;
}
