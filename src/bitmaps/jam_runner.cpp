// SPDX-License-Identifier: GPL-3.0-or-later
#include "bitmaps/jam_runner.h"

#include <QCoreApplication>
#include <QFile>
#include <QStandardPaths>
#include <QStringList>
#include <QTimer>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <system_error>
#include <unistd.h>

#include "bitmaps/jam_progress_dlg.h"
#include "model/errors.h"
#include "model/file_io.h"
#include "model/messages.h"
#include "widgets/prompter.h"
#include "widgets/text.h"

namespace {

constexpr std::array<std::string_view, vyr::TeamCount> TextureFiles = {
    "williams.jam", "tyrrell.jam", "benetton.jam", "mclaren.jam", "footwork.jam", "lotus.jam",  "jordan.jam",
    "larrous.jam",  "minardi.jam", "ligier.jam",   "ferrari.jam", "sauber.jam",   "simtek.jam", "pacific.jam",
};

constexpr char ConverterName[] = "vyrjam.exe";

// The texture folder as the converter's working folder: it must be a folder
// that can be entered. One that is not there is reported as the platform
// reports a missing path.
void CheckWorkingFolder(const std::string& path)
{
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        const int code = errno;
        if (code == ENOENT || code == ENOTDIR)
            throw vyr::IoError("Path not found", code);
        throw vyr::IoError(vyr::IoErrorText(code), code);
    }
    if (!S_ISDIR(info.st_mode))
        throw vyr::IoError("Path not found", ENOTDIR);
    if (::access(path.c_str(), X_OK) != 0) {
        const int code = errno;
        throw vyr::IoError(vyr::IoErrorText(code), code);
    }
}

// The folder's whole name for messages, as the platform resolves it.
std::string WholeName(const std::string& folder)
{
    std::unique_ptr<char, decltype(&std::free)> whole(::realpath(folder.c_str(), nullptr), &std::free);
    return whole ? std::string(whole.get()) : folder;
}

// The texture folder's own converter first, then the search path. Empty
// when there is none.
std::string FindConverter(const std::string& textureFolder)
{
    std::string local = textureFolder + "/" + ConverterName;
    // One that is there but cannot run is used all the same, so its failure
    // reaches the player instead of another converter running in its place.
    struct stat info {};
    if (::stat(local.c_str(), &info) == 0 && S_ISREG(info.st_mode))
        return local;
    const QString onPath = QStandardPaths::findExecutable(QString::fromLatin1(ConverterName));
    if (onPath.isEmpty())
        return {};
    const std::string found = QFile::encodeName(onPath).toStdString();
    return found.front() == '/' ? found : WholeName(".") + "/" + found;
}

// Starts `program` with `arguments` (bytes, passed as they are) in
// `workingFolder`, directly and without waiting, its input from the null
// device. Returns the process id, or throws the reason it did not start.
pid_t StartConverter(const std::string& program, const std::vector<std::string>& arguments,
                     const std::string& workingFolder)
{
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& a : arguments)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addchdir_np(&actions, workingFolder.c_str());
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // The converter starts with every signal as the system has it, not as
    // the editor set them.
    sigset_t none, all;
    sigemptyset(&none);
    sigfillset(&all);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &all);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    pid_t pid = 0;
    const int code = ::posix_spawn(&pid, program.c_str(), &actions, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (code != 0)
        throw std::system_error(code, std::generic_category());
    return pid;
}

// Where the texture file at `path` stands now. Its metadata only: nothing
// is opened, so a named pipe of that name cannot make the editor wait.
TextureStamp StampOf(const std::string& path)
{
    TextureStamp stamp;
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return stamp;
    stamp.exists = true;
    stamp.device = info.st_dev;
    stamp.inode = info.st_ino;
    stamp.size = info.st_size;
    stamp.modified = info.st_mtim;
    stamp.changed = info.st_ctim;
    return stamp;
}

bool SameTime(const timespec& a, const timespec& b)
{
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

// Written by its converter: there now, and not the file that was there
// before (a write or a rename changes its change time at least). A file
// left over from an earlier run is older than this one.
bool Renewed(const TextureStamp& before, const TextureStamp& now)
{
    if (!now.exists)
        return false;
    if (!before.exists)
        return true;
    return before.device != now.device || before.inode != now.inode || before.size != now.size ||
           !SameTime(before.modified, now.modified) || !SameTime(before.changed, now.changed);
}

// "10 minutes", "1 minute", "90 seconds".
std::string DurationText(std::chrono::milliseconds span)
{
    const auto ms = span.count();
    if (ms >= 60000 && ms % 60000 == 0) {
        const auto minutes = ms / 60000;
        return std::to_string(minutes) + (minutes == 1 ? " minute" : " minutes");
    }
    const auto seconds = (ms + 999) / 1000;
    return std::to_string(seconds) + (seconds == 1 ? " second" : " seconds");
}

QString TeamLabel(const vyr::EditSet& set, int team)
{
    const std::string name = vyr::TextOf(set.TeamName[team]);
    return name.empty() ? QStringLiteral("team %1").arg(team) : FromBytes(name);
}

// Teams that share one reason, in team order.
struct NotStarted {
    QString reason;
    QStringList teams;
};

void Note(std::vector<NotStarted>& notStarted, const QString& reason, const QString& team)
{
    for (auto& entry : notStarted) {
        if (entry.reason == reason) {
            entry.teams << team;
            return;
        }
    }
    notStarted.push_back({reason, {team}});
}

QString NotStartedMessage(const std::vector<NotStarted>& notStarted)
{
    QStringList lines{QString::fromLatin1(vyr::msg::ConverterNotStarted)};
    for (const auto& entry : notStarted)
        lines << entry.teams.join(QStringLiteral(", ")) + QStringLiteral(": ") + entry.reason;
    return lines.join(QStringLiteral("\r\n"));
}

}  // namespace

JamWatcher::JamWatcher(Prompter& prompter, std::vector<Converter> converters, const JamWatchTimes& times,
                       QObject* owner)
    : QObject(owner), prompter_(prompter), converters_(std::move(converters)), times_(times)
{
    age_.start();
    timer_ = new QTimer(this);
    timer_->setInterval(times_.poll);
    connect(timer_, &QTimer::timeout, this, &JamWatcher::Poll);
}

void JamWatcher::Start()
{
    timer_->start();
}

std::vector<pid_t> JamWatcher::Running() const
{
    std::vector<pid_t> running;
    for (const Converter& c : converters_)
        if (!c.ended)
            running.push_back(c.pid);
    return running;
}

void JamWatcher::Poll()
{
    bool allEnded = true;
    for (Converter& c : converters_) {
        if (c.ended)
            continue;
        int status = 0;
        const pid_t done = ::waitpid(c.pid, &status, WNOHANG);
        if (done == c.pid) {
            c.ended = true;
            c.statusKnown = true;
            c.status = status;
        } else if (done < 0 && errno != EINTR) {
            // Collected by someone else: it has ended, how is not known.
            c.ended = true;
        } else {
            allEnded = false;
        }
    }
    if (!reported_ && (allEnded || std::chrono::milliseconds(age_.elapsed()) >= times_.limit)) {
        const QPointer<JamWatcher> alive(this);
        Report();  // a message box runs the event loop, which may drop this watcher
        if (!alive)
            return;
    }
    if (!allEnded)
        return;
    timer_->stop();
    deleteLater();
}

void JamWatcher::Report()
{
    reported_ = true;
    // The ones that outlive the limit are still collected, less often.
    timer_->setInterval(std::max(times_.poll, std::chrono::milliseconds(1000)));
    QStringList lines;
    for (const Converter& c : converters_) {
        std::vector<std::string> reasons;
        if (!c.ended) {
            reasons.push_back(vyr::msg::ConverterStillRunning(DurationText(times_.limit)));
        } else {
            if (c.statusKnown && WIFEXITED(c.status) && WEXITSTATUS(c.status) != 0)
                reasons.push_back(vyr::msg::ConverterExited(WEXITSTATUS(c.status)));
            if (c.statusKnown && WIFSIGNALED(c.status)) {
                const char* name = ::sigabbrev_np(WTERMSIG(c.status));
                reasons.push_back(vyr::msg::ConverterKilled(WTERMSIG(c.status), name ? name : ""));
            }
            const TextureStamp now = StampOf(c.texturePath);
            if (!now.exists)
                reasons.push_back(vyr::msg::TextureMissing(c.textureName));
            else if (!Renewed(c.before, now))
                reasons.push_back(vyr::msg::TextureOlderThanRun(c.textureName));
        }
        if (reasons.empty())
            continue;
        QStringList texts;
        for (const std::string& reason : reasons)
            texts << FromMessage(reason);
        lines << c.label + QStringLiteral(": ") + texts.join(QStringLiteral("; "));
    }
    const QPointer<JamWatcher> alive(this);
    if (!lines.isEmpty()) {
        lines.prepend(QString::fromLatin1(vyr::msg::ConverterFailed));
        prompter_.ShowError(lines.join(QStringLiteral("\r\n")));
    }
    if (alive)
        emit settled();
}

const vyr::Table<std::string_view, 1, vyr::TeamCount> TextureName = [] {
    vyr::Table<std::string_view, 1, vyr::TeamCount> table;
    for (int t = 1; t <= vyr::TeamCount; ++t)
        table[t] = TextureFiles[static_cast<std::size_t>(t - 1)];
    return table;
}();

std::string TextureFolder(const vyr::EditSet& set)
{
    return set.GamePath().Str() + "gamejams";
}

JamRunOutcome RunVyrjam(vyr::EditSet& set, Prompter& prompter, QWidget* parent, const ProgressWatcher& watch,
                        const JamWatchTimes& times)
{
    JamRunOutcome outcome;
    auto progress = std::make_unique<TJamProgressDlg>(parent);
    progress->show();
    // Lets the window appear; the player's input waits until the command is done.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    if (watch)
        watch(*progress);

    // The converter is named by its whole path: it is looked for before the
    // child enters its working folder.
    CheckWorkingFolder(TextureFolder(set));
    const std::string textureFolder = WholeName(TextureFolder(set));
    const std::string converter = FindConverter(textureFolder);

    std::vector<NotStarted> notStarted;
    std::vector<JamWatcher::Converter> watched;
    for (int t = 1; t <= vyr::TeamCount; ++t) {
        const std::string bitmap = set.BitmapName[t].Str();
        if (vyr::FileNamePart(bitmap).empty())
            continue;
        const std::vector<std::string> arguments{"-b" + bitmap, "-j" + std::string(TextureName[t]), "/y"};
        QString reason;
        if (converter.empty()) {
            reason = FromMessage(vyr::msg::ConverterNotFound(textureFolder));
        } else {
            JamWatcher::Converter watch;
            watch.team = t;
            watch.label = TeamLabel(set, t);
            watch.textureName = std::string(TextureName[t]);
            watch.texturePath = textureFolder + "/" + watch.textureName;
            watch.before = StampOf(watch.texturePath);
            try {
                watch.pid = StartConverter(converter, arguments, textureFolder);
                outcome.processes.push_back(watch.pid);
                watched.push_back(std::move(watch));
            } catch (const std::system_error& error) {
                reason = QStringLiteral("execv: ") + QString::fromLocal8Bit(std::strerror(error.code().value()));
            }
        }
        if (reason.isEmpty()) {
            outcome.started.push_back(t);
        } else {
            outcome.notStarted.push_back(t);
            Note(notStarted, reason, TeamLabel(set, t));
        }
        for (int v = 100 * t / vyr::TeamCount; v <= 100 * (t + 1) / vyr::TeamCount - 5; ++v)
            progress->SetProgress(v);
    }
    progress.reset();

    if (!watched.empty()) {
        QObject* owner = parent ? static_cast<QObject*>(parent) : QCoreApplication::instance();
        outcome.watcher = new JamWatcher(prompter, std::move(watched), times, owner);
    }
    if (!notStarted.empty())
        prompter.ShowError(NotStartedMessage(notStarted));
    // Looks only after the message above, so the two never stand on top of
    // each other.
    if (outcome.watcher)
        outcome.watcher->Start();
    return outcome;
}
