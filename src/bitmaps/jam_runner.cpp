// SPDX-License-Identifier: GPL-3.0-or-later
#include "bitmaps/jam_runner.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstdlib>
#include <QStringList>
#include <QTimer>
#include <array>
#include <memory>
#include <system_error>

#include "bitmaps/jam_progress_dlg.h"
#include "bitmaps/jam_running_dlg.h"
#include "model/files/file_io.h"
#include "model/sections/bitmaps_section.h"
#include "model/text/errors.h"
#include "model/text/messages.h"
#include "model/text/text_codec.h"
#include "widgets/prompter.h"
#include "widgets/row_name.h"
#include "widgets/text.h"

namespace {

// In team order from index 0, so team 1 has "williams.jam"; TextureName below shifts this to team
// numbers.
constexpr std::array<std::string_view, vyr::TeamCount> TextureFiles = {
    "williams.jam", "tyrrell.jam", "benetton.jam", "mclaren.jam", "footwork.jam", "lotus.jam",  "jordan.jam",
    "larrous.jam",  "minardi.jam", "ligier.jam",   "ferrari.jam", "sauber.jam",   "simtek.jam", "pacific.jam",
};

constexpr char ConverterName[] = "vyrjam.exe";

// Written by its converter: there now, and not the file that was there
// before (a write or a rename changes its change time at least). A file
// left over from an earlier run is older than this one.
bool Renewed(const TextureStamp& before, const TextureStamp& now)
{
    if (!now.exists)
        return false;
    if (!before.exists)
        return true;
    // Tests for a difference, not for a later time, so a new file still counts when the clock was
    // set back or it carries an older date.
    return before.device != now.device || before.file != now.file || before.size != now.size ||
           before.modified != now.modified || before.changed != now.changed;
}

// "10 minutes", "1 minute", "90 seconds".
vyr::msg::Text DurationText(std::chrono::milliseconds span)
{
    const auto ms = span.count();
    if (ms >= 60000 && ms % 60000 == 0)
        return vyr::msg::Minutes(ms / 60000);
    return vyr::msg::Seconds((ms + 999) / 1000);
}

// A team without a name is called by the placeholder every window shows for it.
QString TeamLabel(const vyr::EditSet& set, int team)
{
    return TeamRowName(FromBytes(vyr::TextOf(set.TeamName[team])), team).text;
}

// Teams that share one reason, in team order.
struct NotStarted {
    QString reason;
    QStringList teams;
};

// Groups by the reason's text. As teams are noted in rising order, the entries stand in the order
// of their first team.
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
    QStringList lines{ShownText(vyr::msg::ConverterNotStarted)};
    for (const auto& entry : notStarted)
        //: The teams a converter was not started for, then why.
        lines << QCoreApplication::translate("JamRunner", "%1: %2")
                     .arg(entry.teams.join(QCoreApplication::translate("JamRunner", ", ")), entry.reason);
    return lines.join(QStringLiteral("\r\n"));
}

bool IsRegularFile(const std::string& path)
{
    return !path.empty() && vyr::StatusOf(path).regular;
}

std::string HomeFolder()
{
    const char* home = std::getenv("HOME");
    return home ? home : "";
}

}  // namespace

namespace {

// The run whose converters are watched; a second run is refused while it
// has some still running.
QPointer<JamWatcher> activeRun;

}  // namespace

// The age shown and the limits count from here, after the last converter was started, and are the
// same for all of them.
JamWatcher::JamWatcher(Prompter& prompter, std::vector<Converter> converters, const JamWatchTimes& times,
                       QObject* owner)
    : QObject(owner), prompter_(prompter), converters_(std::move(converters)), times_(times)
{
    age_.start();
    timer_ = new QTimer(this);
    timer_->setInterval(times_.poll);
    connect(timer_, &QTimer::timeout, this, &JamWatcher::Poll);
    stopTimer_ = new QTimer(this);
    stopTimer_->setSingleShot(true);
    connect(stopTimer_, &QTimer::timeout, this, [this] {
        // The grace after Stop has run out, so what is left is ended outright. Ended ones are
        // skipped, as their process ids may be in use again.
        for (const Converter& c : converters_)
            if (!c.ended)
                jam_process::End(c.pid, true);
    });
    activeRun = this;
}

JamWatcher::~JamWatcher()
{
    // The window's parent is the watcher's owner, not the watcher, so it would outlive the watcher
    // without this. The guarded pointer is null if the window is already gone.
    delete running_.data();
}

JamWatcher* JamWatcher::Active()
{
    // A watcher whose converters have all ended may still be showing its report; it does not hold
    // up a new run.
    if (activeRun && activeRun->Running().empty())
        return nullptr;
    return activeRun.data();
}

// No process is polled before this. A converter that ends earlier keeps its status until the first
// poll collects it.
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

TJamRunningDlg* JamWatcher::RunningWindow() const
{
    return running_.data();
}

// Asks the running converters to end and leaves collecting them to Poll. The stopped mark lets
// Report tell a stop from a failure.
void JamWatcher::Stop()
{
    bool any = false;
    for (Converter& c : converters_) {
        if (c.ended)
            continue;
        c.stopped = true;
        any = true;
        jam_process::End(c.pid, false);
    }
    if (!any)
        return;
    if (running_)
        running_->ShowStopping();
    // A repeated Stop restarts the single-shot timer, so the grace counts from the last request.
    stopTimer_->start(times_.stopGrace);
}

void JamWatcher::ShowRunning()
{
    if (Running().empty())
        return;
    // A window made now has to catch up: it gets the note, and the stopping state if Stop came
    // before it existed.
    if (!running_) {
        auto* parentWindow = qobject_cast<QWidget*>(parent());
        running_ = new TJamRunningDlg(parentWindow);
        running_->SetNote(note_);
        connect(running_, &TJamRunningDlg::stopRequested, this, &JamWatcher::Stop);
        if (std::any_of(converters_.begin(), converters_.end(), [](const Converter& c) { return c.stopped; }))
            running_->ShowStopping();
    }
    RenewRunningWindow();
    running_->show();
    running_->raise();
    running_->activateWindow();
}

void JamWatcher::RenewRunningWindow()
{
    if (!running_)
        return;
    std::vector<TJamRunningDlg::Row> rows;
    const std::chrono::milliseconds age(age_.elapsed());
    for (const Converter& c : converters_)
        if (!c.ended)
            rows.push_back({c.label, age});
    running_->ShowRows(rows);
}

// One round of the timer: collect what has ended, bring the window up to date, report if it is
// due, and finish once nothing runs.
void JamWatcher::Poll()
{
    bool allEnded = true;
    for (Converter& c : converters_) {
        if (c.ended)
            continue;
        int status = 0;
        switch (jam_process::Poll(c.pid, status)) {
        case jam_process::State::Ended:
            c.ended = true;
            c.statusKnown = true;
            c.status = status;
            break;
        // Ended without a known status: statusKnown stays false, and Report goes by the texture
        // file alone.
        case jam_process::State::Lost: c.ended = true; break;
        case jam_process::State::Running: allEnded = false; break;
        }
    }
    if (allEnded) {
        stopTimer_->stop();
        delete running_.data();  // gone before the report comes
    } else if (!running_ && std::chrono::milliseconds(age_.elapsed()) >= times_.showRunning) {
        ShowRunning();
    } else {
        RenewRunningWindow();
    }
    // Due at the end of the last converter or at the time limit, whichever is first. After a
    // report at the limit, polling goes on but later endings bring no second one.
    if (!reported_ && (allEnded || std::chrono::milliseconds(age_.elapsed()) >= times_.limit)) {
        const QPointer<JamWatcher> alive(this);
        Report();  // a message box runs the event loop, which may drop this watcher
        if (!alive)
            return;
    }
    if (!allEnded)
        return;
    timer_->stop();
    // Poll was called by a timer this object owns, so the deletion waits until control is back in
    // the event loop.
    deleteLater();
}

void JamWatcher::Report()
{
    reported_ = true;
    // The ones that outlive the limit are still collected, less often.
    timer_->setInterval(std::max(times_.poll, std::chrono::milliseconds(1000)));
    QStringList lines;
    for (const Converter& c : converters_) {
        std::vector<vyr::msg::Text> reasons;
        if (!c.ended) {
            reasons.push_back(vyr::msg::ConverterStillRunning(DurationText(times_.limit)));
        } else {
            if (c.statusKnown)
                reasons = jam_process::EndReasons(c.status);
            const TextureStamp now = jam_process::StampOf(c.texturePath);
            if (c.stopped && (!reasons.empty() || !Renewed(c.before, now))) {
                // Unless it had finished its work by itself, what it did up
                // to then is of no use to the player.
                reasons = {vyr::msg::ConverterStopped};
            } else if (!now.exists) {
                reasons.push_back(vyr::msg::TextureMissing(c.textureName));
            } else if (!Renewed(c.before, now)) {
                reasons.push_back(vyr::msg::TextureOlderThanRun(c.textureName));
            }
        }
        if (reasons.empty())
            continue;
        QStringList texts;
        for (const vyr::msg::Text& reason : reasons)
            texts << ShownText(reason);
        //: A team, then what went wrong with its converter.
        lines << tr("%1: %2").arg(c.label, texts.join(tr("; ")));
    }
    const QPointer<JamWatcher> alive(this);
    if (!lines.isEmpty()) {
        lines.prepend(ShownText(vyr::msg::ConverterFailed));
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
    // No separator is added, so the game path has to end with one.
    return set.GamePath().Str() + "gamejams";
}

WineLayout WineLayout::System()
{
    WineLayout layout{"/usr/lib/wine/wine", "/usr/lib/wine/wine64", {}};
    const char* prefix = std::getenv("WINEPREFIX");
    // An empty WINEPREFIX counts as unset. With HOME unset too, the prefix becomes "/.wine".
    layout.prefix = prefix && *prefix ? std::string(prefix) : HomeFolder() + "/.wine";
    return layout;
}

JamRunOutcome RunVyrjam(vyr::EditSet& set, Prompter& prompter, QWidget* parent, const ProgressWatcher& watch,
                        const JamWatchTimes& times, const WineLayout& wine)
{
    JamRunOutcome outcome;
    // A second run's report would stand on top of the first one's, and its
    // converters would write the same texture files at the same time.
    if (const QPointer<JamWatcher> going = JamWatcher::Active()) {
        outcome.refused = true;
        prompter.ShowInformation(ShownText(vyr::msg::ConverterRunGoing));
        if (going)
            going->ShowRunning();
        return outcome;
    }

    auto progress = std::make_unique<TJamProgressDlg>(parent);
    progress->show();
    // Lets the window appear; the player's input waits until the command is done.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    if (watch)
        watch(*progress);

    // The converter is named by its whole path: it is looked for before the
    // child enters its working folder.
    jam_process::CheckWorkingFolder(TextureFolder(set));
    const std::string textureFolder = jam_process::WholeName(TextureFolder(set));
    const std::string converter = jam_process::FindConverter(textureFolder, ConverterName);
    const ProgramKind kind = converter.empty() ? ProgramKind::Other : ProgramKindOf(converter);
    // binfmt_misc hands every "MZ" file to Wine, a DOS one too.
    const bool windowsProgram = vyr::HasMzHeader(kind);

    // Said once for the run, not once a team.
    QString refusal;
    if (converter.empty())
        refusal = ShownText(vyr::msg::ConverterNotFound(textureFolder));
    else if (kind == ProgramKind::Windows32 && !wine.loader64.empty() && IsRegularFile(wine.loader64) &&
             !IsRegularFile(wine.loader32))
        refusal = ShownText(vyr::msg::ConverterNoWine32(converter));

    if (refusal.isEmpty() && windowsProgram && jam_process::NamesNotUtf8AreLost()) {
        QStringList changed;
        for (int t = 1; t <= vyr::TeamCount; ++t) {
            const std::string bitmap = set.BitmapName[t].Str();
            if (vyr::NamesABitmapFile(bitmap) && !vyr::IsUtf8(bitmap))
                //: A team, then its bitmap's file name.
                changed << QCoreApplication::translate("JamRunner", "%1: %2").arg(TeamLabel(set, t), FromPath(bitmap));
        }
        if (!changed.isEmpty()) {
            changed.prepend(ShownText(vyr::msg::BitmapNamesNotUtf8));
            changed << ShownText(vyr::msg::RunAllTheSame);
            if (!prompter.Confirm(changed.join(QStringLiteral("\r\n")))) {
                outcome.refused = true;
                return outcome;
            }
        }
    }

    std::vector<NotStarted> notStarted;
    std::vector<JamWatcher::Converter> watched;
    for (int t = 1; t <= vyr::TeamCount; ++t) {
        const std::string bitmap = set.BitmapName[t].Str();
        if (!vyr::NamesABitmapFile(bitmap))
            continue;
        const std::vector<std::string> arguments{"-b" + bitmap, "-j" + std::string(TextureName[t]), "/y"};
        QString reason = refusal;
        if (reason.isEmpty()) {
            JamWatcher::Converter watch;
            watch.team = t;
            watch.label = TeamLabel(set, t);
            watch.textureName = std::string(TextureName[t]);
            watch.texturePath = textureFolder + vyr::PathSeparator() + watch.textureName;
            watch.before = jam_process::StampOf(watch.texturePath);
            try {
                watch.pid = jam_process::Start(converter, arguments, textureFolder);
                outcome.processes.push_back(watch.pid);
                watched.push_back(std::move(watch));
            } catch (const std::system_error& error) {
                reason = ShownText(jam_process::StartFailure(error, converter, windowsProgram));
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
        // Wine's first start in a prefix sets it up, for a minute or so,
        // with a window of its own that does not say whose it is.
        const bool wineThere = IsRegularFile(wine.loader32) || IsRegularFile(wine.loader64);
        if (windowsProgram && wineThere && !wine.prefix.empty() && !IsRegularFile(wine.prefix + "/system.reg"))
            outcome.watcher->SetNote(ShownText(vyr::msg::WinePrefixNew(wine.prefix)));
    }
    if (!notStarted.empty())
        prompter.ShowError(NotStartedMessage(notStarted));
    // Looks only after the message above, so the two never stand on top of
    // each other.
    if (outcome.watcher)
        outcome.watcher->Start();
    return outcome;
}
