// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Run vyrjam.exe": starts the outside converter once for every team that
// has a bitmap, in the game's texture folder, without waiting for it.
//
// The converter gets three arguments, "-b" + bitmap name, "-j" + texture
// name and "/y", and is started directly (never through a shell), so a
// bitmap name with blanks or shell characters stays one argument. The bitmap
// name and the texture folder are the bytes the set holds, whatever they are;
// the editor's own working folder does not change.
//
// Before anything starts, the converter found is looked at: a 32-bit Windows
// program where only the 64-bit Wine is installed is refused once for the
// run, and bitmap names a Windows program would get changed (not UTF-8) are
// named in a question. A converter that does not start is reported in the
// player's words, with its path and the README section that mends it.
//
// Once started, the converters are watched from the event loop, never
// waited for: while they run a small window names the teams still
// converting, how long they have run, and offers Stop, which ends the
// processes this run started, by their ids. When the last one has ended, or
// after a time limit, one message names the teams whose converter failed,
// was stopped or left no new texture file, and nothing is said when all went
// well. A second run is refused while the converters of one still run.

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <chrono>
#include <ctime>
#include <functional>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

#include "bitmaps/converter_process.h"
#include "exchange/program_kind.h"
#include "model/layout/edit_set.h"
#include "model/layout/table.h"

class JamWatcher;
class Prompter;
class TJamRunningDlg;
class QTimer;
class QWidget;
class TJamProgressDlg;

// The game's texture file of each team.
extern const vyr::Table<std::string_view, 1, vyr::TeamCount> TextureName;

// The game folder's texture folder: GamePath's bytes followed directly by "gamejams".
std::string TextureFolder(const vyr::EditSet& set);

// How long the converters of one run are watched before the ones still
// running are reported as such, and how often the watcher looks.
inline constexpr std::chrono::milliseconds ConverterTimeLimit = std::chrono::minutes(10);

struct JamWatchTimes {
    std::chrono::milliseconds limit = ConverterTimeLimit;
    std::chrono::milliseconds poll = std::chrono::milliseconds(200);
    // The running window shows only for converters that take longer, so a
    // quick run does not flash it.
    std::chrono::milliseconds showRunning = std::chrono::milliseconds(800);
    // Stop asks first; what still runs after this is ended outright.
    std::chrono::milliseconds stopGrace = std::chrono::seconds(2);
};

// Where this system's Wine keeps its two loaders and its prefix. Debian's
// /usr/bin/wine starts the 32-bit loader when it is there and the 64-bit
// one otherwise, which cannot run a 32-bit program.
struct WineLayout {
    std::string loader32;
    std::string loader64;
    std::string prefix;  // the folder Wine sets up on its first start
    static WineLayout System();
};

// What a converter file is, from its first bytes (exchange/program_kind.h).
using vyr::ProgramKind;
using vyr::ProgramKindOf;

struct JamRunOutcome {
    bool refused = false;          // not run: one was going, or the player said no
    std::vector<int> started;      // teams whose converter was started
    std::vector<int> notStarted;   // teams whose converter could not be started
    std::vector<pid_t> processes;  // the converters started, in team order
    // Watches `processes`; null when none started. It goes away by itself
    // once every converter has ended, and with its owner (the parent
    // window, or the application) before that.
    QPointer<JamWatcher> watcher;
};

// Watches the converters of one run from the event loop: a look that does not
// wait (waitpid(WNOHANG) on Linux) at its own processes only, on a timer, so the window never waits. It makes
// its one report when the last converter has ended or the time limit has
// passed, and then goes on collecting the ones still running, silently, so
// none is left as a zombie. Dropping it neither waits for nor stops them.
class JamWatcher : public QObject {
    Q_OBJECT

public:
    struct Converter {
        int team = 0;
        pid_t pid = 0;
        QString label;            // the team as the message names it
        std::string texturePath;  // the texture file it is to write
        std::string textureName;
        TextureStamp before;
        bool ended = false;
        bool stopped = false;  // Stop was asked while it ran
        bool statusKnown = false;
        int status = 0;  // as jam_process::Poll gives it
    };

    JamWatcher(Prompter& prompter, std::vector<Converter> converters, const JamWatchTimes& times, QObject* owner);
    ~JamWatcher() override;

    // Starts looking; the time limit counts from the watcher's making.
    void Start();
    bool Reported() const { return reported_; }
    // The converters not yet seen to end.
    std::vector<pid_t> Running() const;
    // Ends the converters still running, its own processes only, and
    // reports them as stopped.
    void Stop();
    // The running window at once (a refused second run points at it).
    void ShowRunning();
    TJamRunningDlg* RunningWindow() const;
    // Said in the running window: Wine sets up a new prefix on this run.
    void SetNote(const QString& note) { note_ = note; }

    // The watcher of the run whose converters still run, if any.
    static JamWatcher* Active();

signals:
    // The report is made (or there was nothing to say).
    void settled();

private:
    void Poll();
    void Report();
    void RenewRunningWindow();

    Prompter& prompter_;
    std::vector<Converter> converters_;
    JamWatchTimes times_;
    QElapsedTimer age_;
    QTimer* timer_ = nullptr;
    QTimer* stopTimer_ = nullptr;
    QPointer<TJamRunningDlg> running_;
    QString note_;
    bool reported_ = false;
};

// Called once the progress window is up; tests watch its gauge.
using ProgressWatcher = std::function<void(TJamProgressDlg&)>;

// The whole command. Throws IoError (the progress window closed) when the
// texture folder is not a folder that can be entered, before any converter
// starts. A converter that
// cannot be started is reported after the loop in one error message naming
// the teams and why. The converters started are watched as above; the
// watcher belongs to `parent`, or to the application without one.
JamRunOutcome RunVyrjam(vyr::EditSet& set, Prompter& prompter, QWidget* parent = nullptr,
                        const ProgressWatcher& watch = {}, const JamWatchTimes& times = {},
                        const WineLayout& wine = WineLayout::System());
