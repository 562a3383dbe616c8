// SPDX-License-Identifier: GPL-3.0-or-later
// Every entry point that reads or writes a file, aimed at what a player's disk
// may hold where a file is named: a named pipe, a device, a folder, a socket,
// links of every sort, write protection. A refusal names the file and leaves
// every file involved as it was (kind, bytes, mode, link target); a link is
// read and written through, and stays a link.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

#include "exchange/exe_exchange.h"
#include "exchange/game_files.h"
#include "exchange/sav_exchange.h"
#include "support/core/game_folder.h"
#include "model/layout/checksum.h"
#include "model/layout/defaults.h"
#include "model/layout/editor_file.h"
#include "model/text/errors.h"
#include "model/layout/field_table.h"
#include "model/files/file_io.h"
#include "model/text/messages.h"
#include "model/files/settings_file.h"
#include "support/core/test_util.h"

using namespace vyr;

namespace {

using Bytes = std::vector<std::uint8_t>;

// A case that does not end in time ends the whole test binary, failing:
// an open that waits on a named pipe must never hang the suite.
class Watchdog {
public:
    explicit Watchdog(std::string what) : what_(std::move(what)), thread_([this] { Watch(); }) {}
    ~Watchdog()
    {
        {
            std::lock_guard lock(mutex_);
            done_ = true;
        }
        wake_.notify_one();
        thread_.join();
    }

private:
    void Watch()
    {
        std::unique_lock lock(mutex_);
        if (!wake_.wait_for(lock, std::chrono::seconds(10), [this] { return done_; })) {
            std::fprintf(stderr, "FAILED: %s did not finish within 10 s\n", what_.c_str());
            std::_Exit(1);
        }
    }
    std::string what_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool done_ = false;
    std::thread thread_;
};

bool IsRoot()
{
    return ::geteuid() == 0;
}

// What a folder holds, link targets and modes included, to compare before and after.
struct Entry {
    mode_t mode;
    Bytes bytes;
    std::string link;
    bool operator==(const Entry&) const = default;
};
using Snapshot = std::map<std::string, Entry>;

Snapshot Take(const std::string& root)
{
    Snapshot snap;
    for (const auto& e : std::filesystem::recursive_directory_iterator(root)) {
        const std::string path = e.path().string();
        struct stat st {};
        ::lstat(path.c_str(), &st);
        Entry entry{st.st_mode, {}, {}};
        if (S_ISREG(st.st_mode))
            entry.bytes = ReadAllBytes(path);
        if (S_ISLNK(st.st_mode))
            entry.link = std::filesystem::read_symlink(e.path()).string();
        snap[path.substr(root.size())] = entry;
    }
    return snap;
}

// The entry points, each working on its own file name in the folder.
enum class Point { Load, Save, StateImport, StateExport, ExeImport, ExeExport, SettingsRead, SettingsWrite, Backup };

struct PointInfo {
    Point point;
    const char* title;
    const char* fileName;
    bool writes;
};

const PointInfo Points[] = {
    {Point::Load, "set load", "season.vye", false},
    {Point::Save, "set save", "season.vye", true},
    {Point::StateImport, "state import", "qelstate.sav", false},
    {Point::StateExport, "state export", "qelstate.sav", true},
    {Point::ExeImport, "executable import", "vyr.exe", false},
    {Point::ExeExport, "executable export", "vyr.exe", true},
    {Point::SettingsRead, "settings read", "zazir.ini", false},
    {Point::SettingsWrite, "settings write", "zazir.ini", true},
    {Point::Backup, ".bak copy", "qelstate.sav", false},
};

constexpr std::uint16_t StoredSpeed = 4242;  // in the set file on disk
constexpr std::uint16_t NewSpeed = 1234;     // in the set that is saved
const std::string OldSettings = "[Other]\nKeep=1\n[Configuration]\nLastFile=/old.vye\n";

EditSet StoredSet()
{
    EditSet set;
    SetDefaults(set);
    set.SpeedLimit = StoredSpeed;
    return set;
}

Bytes ContentFor(Point point)
{
    switch (point) {
    case Point::Load:
    case Point::Save: {
        EditSet set = StoredSet();
        const auto bytes = EncodeEditorFile(set);
        return {bytes.begin(), bytes.end()};
    }
    case Point::StateImport:
    case Point::StateExport:
    case Point::Backup: return SyntheticStateFile();
    case Point::ExeImport:
    case Point::ExeExport: return SyntheticExecutable();
    case Point::SettingsRead:
    case Point::SettingsWrite: return {OldSettings.begin(), OldSettings.end()};
    }
    return {};
}

// The outcome of one call: an error's text, or what it did.
struct Outcome {
    std::optional<std::string> error;
    std::string done;  // "loaded", "missing", "written", ... for a call that did not throw
};

Outcome RunAt(Point point, GameFolder& game, const std::string& path)
{
    Outcome outcome;
    try {
        switch (point) {
        case Point::Load: {
            EditSet set;
            const LoadOutcome r = LoadEditorFile(set, path);
            outcome.done = r == LoadOutcome::Loaded    ? (set.SpeedLimit == StoredSpeed ? "loaded" : "loaded wrong")
                           : r == LoadOutcome::Missing ? "missing"
                                                       : "bad checksum";
            break;
        }
        case Point::Save: {
            EditSet set = StoredSet();
            set.SpeedLimit = NewSpeed;
            SaveEditorFile(set, path);
            outcome.done = "written";
            break;
        }
        case Point::StateImport: {
            const SavImportOutcome r = ImportStateFile(game.set);
            outcome.done = r == SavImportOutcome::Imported  ? "loaded"
                           : r == SavImportOutcome::Missing ? "missing"
                                                            : "bad checksum";
            break;
        }
        case Point::StateExport:
            StoreText(game.set.TeamName[1], "Changed");
            ExportStateFile(game.set);
            outcome.done = "written";
            break;
        case Point::ExeImport: {
            const ExeResult r = ImportExecutable(game.set);
            outcome.done = r.outcome == ExeOutcome::Done      ? "loaded"
                           : r.outcome == ExeOutcome::Missing ? "missing"
                                                              : "too short";
            break;
        }
        case Point::ExeExport: {
            SetOddExeValues(game.set);
            const ExeResult r = ExportExecutable(game.set);
            outcome.done = r.outcome == ExeOutcome::Done      ? "written"
                           : r.outcome == ExeOutcome::Missing ? "missing"
                                                              : "too short";
            break;
        }
        case Point::SettingsRead: {
            const Settings s = ReadSettings(path);
            outcome.done = s.LastFile == "/old.vye" ? "loaded" : s.LastFile.empty() ? "empty" : "loaded wrong";
            break;
        }
        case Point::SettingsWrite:
            WriteSettings(path, {"/new.vye", "/games/"});
            outcome.done = "written";
            break;
        case Point::Backup: outcome.done = KeepBackupOnce(path, game.File("copy.bak")) ? "loaded" : "no copy"; break;
        }
    } catch (const IoError& e) {
        outcome.error = e.what();
    }
    return outcome;
}

// What the target is made of.
enum class Kind {
    Fifo,
    Device,
    Folder,
    Socket,
    LinkToFile,
    LinkToLink,
    DanglingLink,
    LinkLoop,
    ProtectedBySeam,
    ProtectedFile,
    ProtectedFolder,
};

struct KindInfo {
    Kind kind;
    const char* title;
};

const KindInfo Kinds[] = {
    {Kind::Fifo, "named pipe"},
    {Kind::Device, "character device"},
    {Kind::Folder, "folder"},
    {Kind::Socket, "socket"},
    {Kind::LinkToFile, "link to a file"},
    {Kind::LinkToLink, "link to a link"},
    {Kind::DanglingLink, "dangling link"},
    {Kind::LinkLoop, "link loop"},
    {Kind::ProtectedBySeam, "write-protected file (seam)"},
    {Kind::ProtectedFile, "write-protected file (0444)"},
    {Kind::ProtectedFolder, "write-protected folder (0555)"},
};

// Makes the target; returns false when this user cannot make it (the case is skipped).
bool Make(Kind kind, const GameFolder& game, const std::string& name, const Bytes& content)
{
    const std::string path = game.File(name);
    const std::string real = game.File("real");
    std::filesystem::create_directory(real);
    switch (kind) {
    case Kind::Fifo: return ::mkfifo(path.c_str(), 0644) == 0;
    case Kind::Device:
        // The null device: were it ever written, nothing would come of it.
        return IsRoot() && ::mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
    case Kind::Folder:
        std::filesystem::create_directory(path);
        WriteAllBytes(path + "/inside", {1, 2, 3});
        return true;
    case Kind::Socket: {
        const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (path.size() >= sizeof address.sun_path)
            return false;
        std::copy(path.begin(), path.end(), address.sun_path);
        const bool bound = ::bind(s, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
        ::close(s);
        return bound;
    }
    case Kind::LinkToFile: WriteAllBytes(real + "/file", content); return ::symlink("real/file", path.c_str()) == 0;
    case Kind::LinkToLink:
        WriteAllBytes(real + "/file", content);
        return ::symlink("file", (real + "/link").c_str()) == 0 && ::symlink("real/link", path.c_str()) == 0;
    case Kind::DanglingLink: return ::symlink("real/none", path.c_str()) == 0;
    case Kind::LinkLoop:
        return ::symlink((name + ".b").c_str(), path.c_str()) == 0 &&
               ::symlink(name.c_str(), (path + ".b").c_str()) == 0;
    case Kind::ProtectedBySeam: WriteAllBytes(path, content); return true;
    case Kind::ProtectedFile: WriteAllBytes(path, content); return !IsRoot() && ::chmod(path.c_str(), 0444) == 0;
    case Kind::ProtectedFolder:
        WriteAllBytes(path, content);
        return !IsRoot() && ::chmod(game.dir.Path().c_str(), 0555) == 0;
    }
    return false;
}

std::string KindText(Kind kind)
{
    switch (kind) {
    case Kind::Fifo: return "a named pipe";
    case Kind::Device: return "a character device";
    case Kind::Folder: return "a folder";
    case Kind::Socket: return "a socket";
    default: return {};
    }
}

// What must come of `point` on a target of `kind`: an error text, or what it did.
Outcome Expected(Kind kind, const PointInfo& p, const std::string& path)
{
    const std::string name = p.fileName;
    const auto refused = [&](std::string text) {
        if (p.point == Point::SettingsRead)
            return Outcome{std::nullopt, "empty"};  // start-up goes on; the close reports it
        if (p.point == Point::SettingsWrite)
            text = msg::SettingsLeftAlone(path, text);
        return Outcome{text, {}};
    };
    Outcome done{std::nullopt, p.writes ? "written" : "loaded"};
    switch (kind) {
    case Kind::Fifo:
    case Kind::Device:
    case Kind::Folder:
    case Kind::Socket: return refused(msg::NotRegularFile(name, KindText(kind)));
    case Kind::LinkLoop: return refused(msg::LinkLoop(name));
    case Kind::LinkToFile:
    case Kind::LinkToLink: return done;
    case Kind::DanglingLink:
        // A dangling link names a file that is not there yet: reading finds
        // nothing, a replacing write creates the file it names.
        switch (p.point) {
        case Point::Load:
        case Point::StateImport:
        case Point::ExeImport:
        case Point::ExeExport: return {std::nullopt, "missing"};
        case Point::SettingsRead: return {std::nullopt, "empty"};
        case Point::Backup: return {"File not found", {}};
        default: return done;
        }
    case Kind::ProtectedBySeam:
    case Kind::ProtectedFile: return p.writes ? Outcome{"File access denied", {}} : done;
    case Kind::ProtectedFolder:
        switch (p.point) {
        case Point::Save:
        case Point::SettingsWrite: return {"File access denied", {}};
        case Point::StateExport: return {msg::BackupFailed("qelstate.sav.bak", "File access denied"), {}};
        case Point::ExeExport: return {msg::BackupFailed("vyr.exe.bak", "File access denied"), {}};
        case Point::Backup: return {msg::BackupFailed("copy.bak", "File access denied"), {}};
        default: return done;
        }
    }
    return {};
}

// The file a link leads to in the cases that have one.
std::string FinalFile(Kind kind, const GameFolder& game, const std::string& name)
{
    switch (kind) {
    case Kind::LinkToFile:
    case Kind::LinkToLink: return game.File("real/file");
    case Kind::DanglingLink: return game.File("real/none");
    default: return game.File(name);
    }
}

// After a successful write the file the link leads to holds what was written.
void ExpectWritten(Point point, const GameFolder& game, const std::string& file)
{
    switch (point) {
    case Point::Save: {
        EditSet back;
        ASSERT_EQ(LoadEditorFile(back, file), LoadOutcome::Loaded);
        EXPECT_EQ(back.SpeedLimit, NewSpeed);
        break;
    }
    case Point::StateExport:
        EXPECT_EQ(ReadAllBytes(file), Bytes(game.set.StateImage.begin(), game.set.StateImage.end()));
        break;
    case Point::ExeExport: {
        EditSet back;
        back.GamePath().Assign(game.set.GamePath().Str());
        ASSERT_EQ(ImportExecutable(back).outcome, ExeOutcome::Done);
        EXPECT_TRUE(SameExeSettings(back, game.set));
        break;
    }
    case Point::SettingsWrite: {
        EXPECT_EQ(ReadSettings(file).LastFile, "/new.vye");
        break;
    }
    default: break;
    }
}

}  // namespace

TEST(UnusualFiles, EveryEntryPointAgainstEveryKindOfTarget)
{
    int ran = 0;
    for (const KindInfo& k : Kinds) {
        for (const PointInfo& p : Points) {
            SCOPED_TRACE(std::string(p.title) + " on a " + k.title);
            GameFolder game;
            const std::string path = game.File(p.fileName);
            const Bytes content = ContentFor(p.point);
            if (!Make(k.kind, game, p.fileName, content))
                continue;  // this user cannot make it: root for a 0444 file, not root for a device
            ++ran;
            const Snapshot before = Take(game.dir.Path());
            Outcome outcome;
            {
                Watchdog watchdog(std::string(p.title) + " on a " + k.title);
                if (k.kind == Kind::ProtectedBySeam)
                    SetFaultInjector([](FileOp op) { return op == FileOp::Access ? EACCES : 0; });
                outcome = RunAt(p.point, game, path);
                SetFaultInjector(nullptr);
            }
            const Snapshot after = Take(game.dir.Path());
            ::chmod(game.dir.Path().c_str(), 0755);

            const Outcome expected = Expected(k.kind, p, path);
            EXPECT_EQ(outcome.error.value_or("(none)"), expected.error.value_or("(none)"));
            EXPECT_EQ(outcome.done, expected.done);

            if (outcome.done != "written") {
                // A refusal, a read or a missing file changes nothing on disk
                // (but for the backup a successful copy makes).
                Snapshot expectedAfter = before;
                if (p.point == Point::Backup && outcome.done == "loaded")
                    expectedAfter["/copy.bak"] = after.count("/copy.bak") ? after.at("/copy.bak") : Entry{};
                EXPECT_TRUE(after == expectedAfter) << "files changed";
                if (p.point == Point::Backup && outcome.done == "loaded") {
                    EXPECT_EQ(ReadAllBytes(game.File("copy.bak")), content);
                }
                continue;
            }
            // Written: through the link to the file it names, the link as it was;
            // nothing else changed but a new backup of the game's file.
            const std::string final = FinalFile(k.kind, game, p.fileName);
            ExpectWritten(p.point, game, final);
            const std::string finalKey = final.substr(game.dir.Path().size());
            if (p.point == Point::SettingsWrite && before.count(finalKey)) {
                EXPECT_NE(ReadText(final).find("Keep=1"), std::string::npos) << "other content kept";
            }
            for (const auto& [name, entry] : after) {
                if (name == finalKey || name == "/qelstate.sav.bak" || name == "/vyr.exe.bak")
                    continue;
                ASSERT_TRUE(before.count(name)) << name << " is new";
                EXPECT_TRUE(before.at(name) == entry) << name << " changed";
            }
            EXPECT_EQ(after.size(), before.size() + (k.kind == Kind::DanglingLink) +
                                        (after.count("/qelstate.sav.bak") + after.count("/vyr.exe.bak")));
            struct stat st {};
            ASSERT_EQ(::lstat(final.c_str(), &st), 0);
            EXPECT_TRUE(S_ISREG(st.st_mode));
            if (before.count(finalKey)) {
                EXPECT_EQ(st.st_mode, before.at(finalKey).mode) << "permission bits kept";
            }
        }
    }
    EXPECT_GE(ran, 80);
}

// The backup's name held by what is no backup: the export must not touch the
// game's file, for restore would find nothing to put back. A link to a file
// is a backup like the file, and stays as it is.
TEST(UnusualFiles, EveryExportAgainstEveryKindOfBackup)
{
    const struct {
        Point point;
        const char* fileName;
        const char* backupName;
    } exports[] = {
        {Point::StateExport, "qelstate.sav", "qelstate.sav.bak"},
        {Point::ExeExport, "vyr.exe", "vyr.exe.bak"},
    };
    int ran = 0;
    for (const KindInfo& k : Kinds) {
        if (k.kind == Kind::ProtectedBySeam || k.kind == Kind::ProtectedFile || k.kind == Kind::ProtectedFolder)
            continue;  // the game folder's own table has those
        for (const auto& x : exports) {
            SCOPED_TRACE(std::string(x.backupName) + " is a " + k.title);
            GameFolder game;
            const Bytes content = ContentFor(x.point);
            WriteAllBytes(game.File(x.fileName), content);
            if (!Make(k.kind, game, x.backupName, content))
                continue;
            ++ran;
            const Snapshot before = Take(game.dir.Path());
            Outcome outcome;
            {
                Watchdog watchdog(std::string("export beside a ") + k.title);
                outcome = RunAt(x.point, game, game.File(x.fileName));
            }
            const Snapshot after = Take(game.dir.Path());
            const std::string name = x.backupName;
            std::optional<std::string> why;
            switch (k.kind) {
            case Kind::LinkToFile:
            case Kind::LinkToLink: break;
            case Kind::DanglingLink: why = msg::DanglingLink(name); break;
            case Kind::LinkLoop: why = msg::LinkLoop(name); break;
            default: why = msg::NotRegularFile(name, KindText(k.kind)); break;
            }
            if (why) {
                EXPECT_EQ(outcome.error.value_or("(none)"), msg::BackupFailed(name, *why));
                EXPECT_TRUE(after == before) << "files changed";
                continue;
            }
            EXPECT_EQ(outcome.done, "written") << outcome.error.value_or("");
            ExpectWritten(x.point, game, game.File(x.fileName));
            EXPECT_EQ(ReadAllBytes(game.File("real/file")), content) << "the backup changed";
            EXPECT_EQ(after.size(), before.size());
        }
    }
    EXPECT_GE(ran, 12);
}

// A file that is replaced keeps its permission bits whatever the umask, and
// a backup copy takes those of the game's file: under umask 077 a 0644 file
// must not come out 0600.
TEST(UnusualFiles, PermissionBitsAreKeptUnderAStrictUmask)
{
    const mode_t oldMask = ::umask(077);
    for (const PointInfo& p : Points) {
        if (!p.writes && p.point != Point::Backup)
            continue;
        SCOPED_TRACE(p.title);
        GameFolder game;
        const std::string path = game.File(p.fileName);
        WriteAllBytes(path, ContentFor(p.point));
        ASSERT_EQ(::chmod(path.c_str(), 0644), 0);
        const Outcome outcome = RunAt(p.point, game, path);
        EXPECT_EQ(outcome.error.value_or("(none)"), "(none)");
        const std::string made = p.point == Point::Backup ? game.File("copy.bak") : path;
        struct stat st {};
        ASSERT_EQ(::stat(made.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, 0644u);
        if (p.point == Point::StateExport) {
            ASSERT_EQ(::stat(game.File("qelstate.sav.bak").c_str(), &st), 0);
            EXPECT_EQ(st.st_mode & 07777, 0644u) << "the backup";
        }
    }
    ::umask(oldMask);
}

// The system's own /dev/null, looked at but never opened for writing: every
// reader refuses it by name (a link to it in the folder, so each reader's own
// file name leads there).
TEST(UnusualFiles, TheSystemsNullDeviceIsRefusedByEveryReader)
{
    struct stat nullBefore {};
    ASSERT_EQ(::stat("/dev/null", &nullBefore), 0);
    for (const PointInfo& p : Points) {
        if (p.writes)
            continue;
        SCOPED_TRACE(p.title);
        GameFolder game;
        const std::string path = game.File(p.fileName);
        ASSERT_EQ(::symlink("/dev/null", path.c_str()), 0);
        const Outcome outcome = RunAt(p.point, game, path);
        if (p.point == Point::SettingsRead) {
            EXPECT_EQ(outcome.done, "empty");
        } else {
            EXPECT_EQ(outcome.error.value_or("(none)"), msg::NotRegularFile(p.fileName, "a character device"));
        }
    }
    struct stat nullAfter {};
    ASSERT_EQ(::stat("/dev/null", &nullAfter), 0);
    EXPECT_TRUE(S_ISCHR(nullAfter.st_mode));
    EXPECT_EQ(nullAfter.st_rdev, nullBefore.st_rdev);
}

// Settings larger than the bound are reported when they would be replaced,
// and stay as they are; an endless one (a link to /dev/zero) is refused
// without reading it at all.
TEST(UnusualFiles, SettingsBeyondTheBoundAreLeftAlone)
{
    TempDir dir;
    const std::string big = dir.File("zazir.ini");
    std::string text = OldSettings + "; " + std::string(SettingsFileLimit, 'x') + "\n";
    WriteText(big, text);
    EXPECT_EQ(ReadSettings(big).LastFile, "");
    try {
        WriteSettings(big, {"/new.vye", ""});
        ADD_FAILURE() << "a settings file beyond the bound was replaced";
    } catch (const IoError& e) {
        EXPECT_EQ(e.what(), msg::SettingsLeftAlone(big, msg::FileTooLarge("zazir.ini", SettingsFileLimit)));
    }
    EXPECT_EQ(ReadText(big), text);

    // At the bound itself the file is read and kept whole.
    text.resize(SettingsFileLimit);
    WriteText(big, text);
    EXPECT_EQ(ReadSettings(big).LastFile, "/old.vye");
    WriteSettings(big, {"/new.vye", ""});
    EXPECT_EQ(ReadSettings(big).LastFile, "/new.vye");

    const std::string endless = dir.File("endless.ini");
    ASSERT_EQ(::symlink("/dev/zero", endless.c_str()), 0);
    Watchdog watchdog("settings on /dev/zero");
    EXPECT_EQ(ReadSettings(endless).LastFile, "");
    try {
        WriteSettings(endless, {"/new.vye", ""});
        ADD_FAILURE() << "the link to /dev/zero was replaced";
    } catch (const IoError& e) {
        EXPECT_EQ(e.what(), msg::SettingsLeftAlone(endless, msg::NotRegularFile("endless.ini", "a character device")));
    }
    struct stat st {};
    EXPECT_EQ(::lstat(endless.c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
}

// A settings file that cannot be read is not replaced at close: its other
// content would be lost. Driven through the seam, so root sees it too.
TEST(UnusualFiles, UnreadableSettingsAreNotReplaced)
{
    TempDir dir;
    const std::string file = dir.File("zazir.ini");
    WriteText(file, OldSettings);
    SetFaultInjector([](FileOp op) { return op == FileOp::Open ? EACCES : 0; });
    EXPECT_EQ(ReadSettings(file).LastFile, "");
    try {
        WriteSettings(file, {"/new.vye", ""});
        ADD_FAILURE() << "unreadable settings were replaced";
    } catch (const IoError& e) {
        EXPECT_EQ(e.what(), msg::SettingsLeftAlone(file, "File access denied"));
    }
    SetFaultInjector(nullptr);
    EXPECT_EQ(ReadText(file), OldSettings);
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"zazir.ini"});
}

// Zeros sum to zero: a file of zeros passes the checksum, yet no set or state
// the program writes is all zeros, so it is refused as damaged.
TEST(UnusualFiles, AllZeroFilesAreDamaged)
{
    GameFolder game;
    const std::string set = game.File("zero.vye");
    WriteAllBytes(set, Bytes(EditorFileSize, 0));
    EditSet loaded = StoredSet();
    loaded.CurrentFileName = "before.vye";
    EXPECT_EQ(LoadEditorFile(loaded, set), LoadOutcome::BadChecksum);
    EXPECT_EQ(loaded.SpeedLimit, StoredSpeed);
    EXPECT_EQ(loaded.CurrentFileName, "before.vye");

    WriteAllBytes(game.File("qelstate.sav"), Bytes(StateImageSize, 0));
    const auto image = game.set.StateImage;
    game.set.Saved = true;
    EXPECT_EQ(ImportStateFile(game.set), SavImportOutcome::BadChecksum);
    EXPECT_EQ(MessageFor(SavImportOutcome::BadChecksum), msg::SavError);
    EXPECT_EQ(game.set.StateImage, image);
    EXPECT_EQ(ReadAllBytes(game.File("qelstate.sav")), Bytes(StateImageSize, 0));

    // One byte that is not zero and a checksum that holds is a file again.
    EditSet one;
    SetDefaults(one);
    EXPECT_TRUE(EditorFileChecksumHolds(EncodeEditorFile(one)));
}

// A set whose every field is zero loads from a file whose only other bytes
// are reserved ones; saving it would write a file of zeros, which no reader
// takes, so the save and the state export refuse before writing anything.
TEST(UnusualFiles, ASetOfZerosIsNeverWritten)
{
    GameFolder game;
    EditorFileBytes zeroFields{};
    zeroFields.at(RowOfKind(EditorFileFields, FieldKind::Reserved).offset) = 1;
    StoreChecksum(zeroFields.data(), EditorChecksumOffset);
    const std::string source = game.File("zero-fields.vye");
    WriteAllBytes(source, Bytes(zeroFields.begin(), zeroFields.end()));
    EditSet zeros;
    ASSERT_EQ(LoadEditorFile(zeros, source), LoadOutcome::Loaded);

    const std::string kept = game.File("kept.vye");
    EditSet stored = StoredSet();
    SaveEditorFile(stored, kept);
    const Bytes keptBytes = ReadAllBytes(kept);
    WriteAllBytes(game.File("qelstate.sav"), SyntheticStateFile());
    const Snapshot before = Take(game.dir.Path());

    const std::string fresh = game.File("fresh.vye");
    for (const std::string& target : {kept, fresh}) {
        try {
            SaveEditorFile(zeros, target);
            ADD_FAILURE() << "a set of zeros was saved to " << target;
        } catch (const ZeroFileError& e) {
            EXPECT_EQ(e.what(), msg::ZeroFile(target));
        }
    }
    // The game folder is a field of the set, not of its image.
    zeros.GamePath().Assign(game.set.GamePath().Str());
    try {
        ExportStateFile(zeros);
        ADD_FAILURE() << "a state image of zeros was exported";
    } catch (const ZeroFileError& e) {
        EXPECT_EQ(e.what(), msg::ZeroFile(StateFilePath(zeros)));
    }
    EXPECT_TRUE(Take(game.dir.Path()) == before) << "files changed";
    EXPECT_EQ(ReadAllBytes(kept), keptBytes);
}

// A save killed between making its temporary file and the rename leaves
// the file behind; the next save of the same target removes it, and leaves
// alone the temporary files of a live process and names of another pattern.
// The backup copy, made once beside the game's file, is written the same way
// and cleaned up the same way.
TEST(UnusualFiles, AKilledSavesTemporaryFileGoesWithTheNextSave)
{
    const struct {
        const char* title;
        const char* target;
        bool backup;  // KeepBackupOnce of "k.sav" rather than a save of the set
    } cases[] = {
        {"set save", "k.vye", false},
        {"backup copy", "k.sav.bak", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        TempDir dir;
        const std::string file = dir.File(c.target);
        const std::string source = dir.File("k.sav");
        EditSet set;
        SetDefaults(set);
        const auto write = [&] {
            if (c.backup)
                KeepBackupOnce(source, file);
            else
                SaveEditorFile(set, file);
        };
        if (c.backup)
            WriteAllBytes(source, SyntheticStateFile());
        else
            SaveEditorFile(set, file);

        const pid_t child = ::fork();
        if (child == 0) {
            // Killed in the middle of writing its temporary file.
            SetFaultInjector([](FileOp op) {
                if (op == FileOp::Sync)
                    ::raise(SIGKILL);
                return 0;
            });
            write();
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));
        const std::string leftover = std::string(c.target) + ".tmp" + std::to_string(child);
        auto entries = dir.Entries();
        ASSERT_EQ(entries.size(), 2u);
        std::sort(entries.begin(), entries.end());
        ASSERT_EQ(entries[1].rfind(leftover + "-", 0), 0u) << entries[1];

        // A live process's temporary file (this one's parent, which lives) and
        // names that only look alike stay.
        const std::string live = std::string(c.target) + ".tmp" + std::to_string(::getppid()) + "-7";
        const std::vector<std::string> alike{live, std::string(c.target) + ".tmpnot-a-pid", "other.vye.tmp99999999-1"};
        for (const std::string& name : alike)
            WriteText(dir.File(name), "keep");

        set.SpeedLimit = NewSpeed;
        write();
        entries = dir.Entries();
        std::sort(entries.begin(), entries.end());
        std::vector<std::string> expected = alike;
        expected.emplace_back(c.target);
        if (c.backup)
            expected.emplace_back("k.sav");
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(entries, expected);
        if (c.backup) {
            EXPECT_EQ(ReadAllBytes(file), SyntheticStateFile());
        } else {
            EditSet back;
            ASSERT_EQ(LoadEditorFile(back, file), LoadOutcome::Loaded);
            EXPECT_EQ(back.SpeedLimit, NewSpeed);
        }
    }
}

// The bounded reader: a file beyond the bound is refused before it is read,
// a named pipe is read only when streams are asked for, and never blocks the
// open of a pipe that has no writer.
TEST(UnusualFiles, TheBoundedReader)
{
    TempDir dir;
    const std::string big = dir.File("big.json");
    {
        // Sparse: far beyond the bound on disk, nothing in memory.
        const int fd = ::open(big.c_str(), O_WRONLY | O_CREAT, 0644);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::ftruncate(fd, off_t{2} * 1024 * 1024 * 1024), 0);
        ::close(fd);
    }
    EXPECT_THROW(ReadWholeFile(big, 1000), FileTooLargeError);
    WriteText(dir.File("small"), "12345");
    EXPECT_EQ(ReadWholeFile(dir.File("small"), 5), (Bytes{'1', '2', '3', '4', '5'}));
    EXPECT_THROW(ReadWholeFile(dir.File("small"), 4), FileTooLargeError);

    const std::string fifo = dir.File("pipe");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    Watchdog watchdog("reading a named pipe");
    EXPECT_THROW(ReadWholeFile(fifo, 1000), NotRegularFileError);
    std::thread writer([&] {
        const int fd = ::open(fifo.c_str(), O_WRONLY);
        const char text[] = "{\"a\": 1}";
        (void)!::write(fd, text, sizeof text - 1);
        ::close(fd);
    });
    EXPECT_EQ(ReadWholeFile(fifo, 1000, Source::Streams), (Bytes{'{', '"', 'a', '"', ':', ' ', '1', '}'}));
    writer.join();

    // From a stream too, the bound itself is read and one byte more is refused.
    for (const std::size_t size : {std::size_t{4}, std::size_t{5}, std::size_t{6}}) {
        SCOPED_TRACE(std::to_string(size) + " bytes from a pipe, bound 5");
        std::thread feeder([&] {
            const int fd = ::open(fifo.c_str(), O_WRONLY);
            (void)!::write(fd, "123456", size);
            ::close(fd);
        });
        if (size <= 5) {
            EXPECT_EQ(ReadWholeFile(fifo, 5, Source::Streams).size(), size);
        } else {
            EXPECT_THROW(ReadWholeFile(fifo, 5, Source::Streams), FileTooLargeError);
        }
        feeder.join();
    }
}

// A game file too large to copy into memory gets no backup, and so is not
// touched: the copy is refused before a byte of it is read.
TEST(UnusualFiles, AGameFileBeyondTheBackupBoundIsNotCopied)
{
    GameFolder game;
    const std::string huge = game.File("qelstate.sav");
    const int fd = ::open(huge.c_str(), O_WRONLY | O_CREAT, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::ftruncate(fd, static_cast<off_t>(BackupCopyLimit + 1)), 0);  // sparse
    ::close(fd);
    try {
        KeepBackupOnce(huge, game.File("qelstate.sav.bak"));
        ADD_FAILURE() << "a file beyond the bound was copied";
    } catch (const FileTooLargeError& e) {
        EXPECT_EQ(e.what(), msg::FileTooLarge("qelstate.sav", BackupCopyLimit));
    }
    EXPECT_FALSE(FileExists(game.File("qelstate.sav.bak")));
}
