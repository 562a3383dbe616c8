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
// Once started, the converters are watched from the event loop, never
// waited for: when the last one has ended, or after a time limit, one
// message names the teams whose converter failed or left no new texture
// file, and nothing is said when all went well.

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
#include "model/edit_set.h"
#include "model/table.h"

class JamWatcher;
class Prompter;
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
};

struct JamRunOutcome {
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
        bool statusKnown = false;
        int status = 0;  // as jam_process::Poll gives it
    };

    JamWatcher(Prompter& prompter, std::vector<Converter> converters, const JamWatchTimes& times, QObject* owner);

    // Starts looking; the time limit counts from the watcher's making.
    void Start();
    bool Reported() const { return reported_; }
    // The converters not yet seen to end.
    std::vector<pid_t> Running() const;

signals:
    // The report is made (or there was nothing to say).
    void settled();

private:
    void Poll();
    void Report();

    Prompter& prompter_;
    std::vector<Converter> converters_;
    JamWatchTimes times_;
    QElapsedTimer age_;
    QTimer* timer_ = nullptr;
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
                        const ProgressWatcher& watch = {}, const JamWatchTimes& times = {});
