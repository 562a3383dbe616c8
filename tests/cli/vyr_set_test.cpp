// SPDX-License-Identifier: GPL-3.0-or-later
// The real vyr-set binary, run in a temporary folder on synthetic game files.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <initializer_list>
#include <thread>
#include <sstream>
#include <optional>

#include <filesystem>

#include "cli/all_commands.h"
#include "cli/commands.h"
#include "cli/set_json.h"
#include "support/core/game_folder.h"
#include "support/core/sets.h"
#include "support/core/test_util.h"
#include "exchange/exe_exchange.h"
#include "model/layout/checksum.h"
#include "model/layout/defaults.h"
#include "model/layout/editor_file.h"
#include "model/files/file_io.h"
#include "model/text/messages.h"
#include "model/sections/speed_section.h"
#include "model/layout/state_image.h"

using namespace vyr;
using vyr::cli::Json;

namespace {

// RunIn fills this once the child has ended, so out and err hold both streams in full. A run
// killed at the time limit and one that died by a signal both keep -1, which no real exit status
// (0 to 255) can equal, so a comparison with an expected status fails for either.
struct Result {
    // Stays at its initial value unless RunIn saw a normal exit; 127 means that the child failed
    // before or at execv.
    int status = -1;  // exit status; -1 when the program did not exit by itself
    std::string out;
    std::string err;
};

// How a run's standard streams are set up.
struct Streams {
    // The child opens this after its chdir, which is why a bare name such as "good.vye" means a
    // file of the test's folder.
    std::string input = "/dev/null";  // the standard input, a file in the folder or an absolute path
    bool closeStdout = false;         // start with descriptor 1 closed
    bool asNobody = false;            // run as user nobody when the tests run as root
};

// Runs vyr-set with `args` in `folder`. A run that does not end within ten
// seconds is killed and has status -1: a test never hangs on a blocked read.
Result RunIn(const TempDir& folder, const std::vector<std::string>& args, const Streams& streams = {})
{
    // The streams are caught in files rather than pipes: a child that prints much could fill a
    // pipe and block while the parent only polls for its end.
    const std::string outFile = folder.File(".stdout");
    const std::string errFile = folder.File(".stderr");
    // Owns the texts that argv points into, so it must not be changed or resized once argv is
    // being filled.
    std::vector<std::string> argStrings{VYR_SET_BINARY};
    if (streams.asNobody && ::geteuid() == 0) {
        // The build tree may lie in a folder only its owner can enter (a clone
        // in a mktemp folder), so nobody runs a copy in the test's own folder.
        const std::string copy = folder.File("vyr-set");
        // overwrite_existing lets a test run the tool as nobody more than once in the same folder.
        std::filesystem::copy_file(VYR_SET_BINARY, copy, std::filesystem::copy_options::overwrite_existing);
        // Replaces the copy's mode as a whole, so that user nobody can read and execute a file
        // that root owns, whatever mode the build gave it.
        std::filesystem::permissions(copy, std::filesystem::perms::owner_all | std::filesystem::perms::group_read |
                                               std::filesystem::perms::group_exec |
                                               std::filesystem::perms::others_read |
                                               std::filesystem::perms::others_exec);
        // argv[0] is also the path given to execv, so changing this one entry both names and
        // selects the copy.
        argStrings[0] = copy;
    }
    // Appended only after entry 0 is settled; the arguments go to the tool as they are, with no
    // shell to split or expand them.
    argStrings.insert(argStrings.end(), args.begin(), args.end());
    std::vector<char*> argv;
    argv.reserve(argStrings.size() + 1);
    for (auto& a : argStrings)
        argv.push_back(a.data());
    // execv finds the end of the argument list by this null pointer.
    argv.push_back(nullptr);

    // From here to execv the child makes system calls only and leaves through _exit, so it neither
    // runs the test program's exit handlers nor flushes its buffered output a second time.
    const pid_t pid = ::fork();
    if (pid == 0) {
        // Makes the names in args relative to the test's folder, which lets the tests expect
        // messages such as "good.vye already exists" without the temporary path.
        if (::chdir(folder.Path().c_str()) != 0)
            ::_exit(127);
        // Opening a FIFO for reading blocks until a writer opens it. That happens in the child, so
        // the wait counts against the parent's ten seconds instead of stopping the tests.
        const int in = ::open(streams.input.c_str(), O_RDONLY);
        // Opened before the change of user below: nobody then writes through descriptors that root
        // opened, though mode 0600 would keep nobody from opening the files.
        const int out = ::open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int err = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        // Checked before any dup2, so the tool does not start with a stream missing that the test
        // did not ask to be missing.
        if (in < 0 || out < 0 || err < 0)
            ::_exit(127);
        ::dup2(in, 0);
        ::dup2(out, 1);
        ::dup2(err, 2);
        // Has to follow the dup2 calls, which would open descriptor 1 again. The tool's writes
        // then fail with EBADF, the "Bad file descriptor" that the closed-output cases expect.
        if (streams.closeStdout)
            ::close(1);
        // The group goes first: once the user id is given up, the process may no longer change its
        // group. A failure ends the child with 127, so a test that needs an unprivileged run
        // cannot pass as root unnoticed.
        if (streams.asNobody && ::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
            ::_exit(127);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    // Starts with status -1, which the code below replaces only after a normal exit.
    Result result;
    int status = 0;
    bool ended = false;
    // 1000 rounds of 10 ms make the ten seconds. The sleep is skipped in the round that sees the
    // child end, so a quick run costs little more than its own time, rounded up to the next poll.
    for (int tick = 0; pid > 0 && tick < 1000 && !ended; ++tick) {
        // With WNOHANG the call returns 0 while the child still runs and the child's pid once it
        // has ended and been reaped.
        const pid_t done = ::waitpid(pid, &status, WNOHANG);
        ended = done == pid;
        if (!ended)
            ::usleep(10000);
    }
    // Past the time limit the child is killed and then waited for without WNOHANG. That reaps it
    // and makes sure nothing writes to the output files any more when they are read below; the
    // status stays -1.
    if (!ended && pid > 0) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
    } else if (WIFEXITED(status)) {
        // Reached only for a normal exit. After a death by signal WIFEXITED is false and the
        // status stays -1.
        result.status = WEXITSTATUS(status);
    }
    // Read only after the child is gone, so neither text can be cut short by a write still to
    // come.
    result.out = ReadText(outFile);
    result.err = ReadText(errFile);
    // Both files are taken away again, so the folder keeps only what the test and the tool put
    // there and the next run starts with fresh ones.
    std::remove(outFile.c_str());
    std::remove(errFile.c_str());
    return result;
}

// Gives the text up to its first line break, without the break. With no break in it, find returns
// npos and the whole text comes back; an empty text gives an empty string.
std::string FirstLine(const std::string& text)
{
    return text.substr(0, text.find('\n'));
}

// A child that writes `bytes` into the FIFO `path` once a reader opens it,
// killed at the end if none ever does. One that `stalls` opens the FIFO and
// never writes, as `sleep 60 > fifo` does.
class FifoWriter {
public:
    // Returns in the parent at once; the blocking open happens in the child. The object therefore
    // has to be made before the tool is run and kept alive until the run is over.
    FifoWriter(const std::string& path, const std::vector<std::uint8_t>& bytes, bool stalls = false)
    {
        pid_ = ::fork();
        if (pid_ == 0) {
            // Opening a FIFO for writing blocks until a reader has it open, so a tool that refuses
            // the FIFO unopened leaves this child waiting here for the destructor to kill it.
            const int fd = ::open(path.c_str(), O_WRONLY);
            // Holding the write end open without writing keeps a reader from ever seeing end of
            // file. A tool that reads such a FIFO hangs until RunIn kills it, and the -1 fails the
            // test.
            if (stalls)
                for (;;)
                    ::pause();
            // Counts what has gone out, because one write may take only part of the bytes; the
            // next goes on from there.
            std::size_t done = 0;
            // A failed open gives fd -1 and skips the loop, so the child simply exits.
            while (fd >= 0 && done < bytes.size()) {
                const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
                if (n <= 0)
                    break;
                // The cast is sound because n is positive here; zero and errors have left the
                // loop.
                done += static_cast<std::size_t>(n);
            }
            ::_exit(0);
        }
    }
    ~FifoWriter()
    {
        // The test matters after a failed fork, where pid_ is -1: kill(-1, ...) would signal every
        // process the user may signal. A child that has already exited is still unreaped here, so
        // its pid cannot have passed to another process.
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    // A copy would kill and wait for the same child a second time, when its pid may already belong
    // to another process; hence no copying.
    FifoWriter(const FifoWriter&) = delete;
    FifoWriter& operator=(const FifoWriter&) = delete;

private:
    pid_t pid_ = -1;
};

// Turns a fixed-size file image into the vector that Write takes and Read returns, so the two can
// be compared with EXPECT_EQ, length included.
template <std::size_t N>
std::vector<std::uint8_t> Bytes(const std::array<std::uint8_t, N>& file)
{
    return {file.begin(), file.end()};
}

// The bytes an untouched set encodes to. Several tests take them as the expected result of "new"
// and of loading a dump of the defaults, so they come from the library and not from the binary.
EditorFileBytes DefaultFile()
{
    EditSet set;
    SetDefaults(set);
    return EncodeEditorFile(set);
}

// A set whose names, folder and executable side differ from the defaults.
EditSet NamedSet()
{
    // Starts from the defaults, so each value the tests find in the tool's output that is not set
    // below is a default, such as the pit order.
    EditSet set;
    SetDefaults(set);
    // The set's arrays are indexed from 1 for teams, cars, seats and races: this is team 1, which
    // info lists as number 1 and the JSON forms hold at index 0.
    StoreText(set.TeamName[1], "Halcyon");
    StoreText(set.EngineName[1], "Vortex");
    StoreText(set.DriverName[2], "Mara Quell");
    // Marks seat 2, the one info shows with car 2, "Mara Quell" and the word "selected".
    set.SlotFlag[2] = 1;
    set.GamePath().Assign("/games/vyr/");
    StoreText(set.Description, "Season 97");
    set.RaceLaps[1] = 20;
    // 80 * 324 + 392 is 26312, the stored word that info prints as 80 mph.
    set.SpeedLimit = 80 * 324 + 392;
    // The first index is the level, 5 being the one shown as "Ace"; the second is the aid and
    // counts from 0, here "Auto-breaking".
    set.DrivingAids[5][0] = 1;
    return set;
}

// The bytes no plain field gives back, all set: a name's bytes after its
// NUL, a path's bytes behind its length, a length byte above 79, a free
// image byte, a disagreeing image copy, a stale image checksum, reserved bytes.
EditorFileBytes OddFile()
{
    EditSet set = NamedSet();
    // The name "Mara Quell" takes 10 bytes and its NUL sits at index 10, so index 20 lies in the
    // part that no reader of the text sees.
    set.DriverName[2][20] = 0xE9;
    set.PathSlot[2].Assign("spare");
    // "spare" has a length of 5, so byte 60 lies far behind the text and can survive a dump only
    // if the dump records more than the string.
    set.PathSlot[2].bytes[60] = 0x01;
    set.BitmapName[14].bytes.fill('q');
    // Byte 0 of a path is its length. 255 is more than the 79 characters a path can hold, so a
    // reader trusting it would run past the field.
    set.BitmapName[14].bytes[0] = 255;
    set.StateImage[1000] = 0x42;
    auto file = EncodeEditorFile(set);
    // This byte and the three below are altered in the encoded file, not in the set, because they
    // are bytes that no plain field of the set gives back.
    file[6477] = 0x33;
    file[15943] ^= 0xFF;
    file[17812] = 0x01;
    file[24000] = 0xFE;
    // Comes last, after every change. With a failing checksum, dump would refuse the file with
    // status 2 and the round trip would not be tested.
    StoreChecksum(file.data(), EditorChecksumOffset);
    return file;
}

// A sound saved-state file made from NamedSet, to be damaged or used as it is by the tests.
StateImageBytes StateFile()
{
    EditSet set = NamedSet();
    // The fields go into the image first and the checksum is renewed after; the other way round it
    // would cover the image as it was before packing.
    PackStateImage(set);
    RenewStateImageChecksum(set.StateImage);
    return set.StateImage;
}

// Each TEST_F gets a new object and with it a folder of its own, so tests can reuse names such as
// a.vye without seeing each other's files.
class VyrSet : public ::testing::Test {
protected:
    // Runs the tool in the test's folder with standard input from `input`, which is empty by
    // default, so a command that reads it by mistake gets end of file and does not wait.
    Result Call(const std::vector<std::string>& args, const std::string& input = "/dev/null")
    {
        return RunIn(dir, args, {input});
    }
    void Write(const std::string& name, const std::vector<std::uint8_t>& bytes)
    {
        WriteAllBytes(dir.File(name), bytes);
    }
    // Takes the encoded array, so only a whole set image fits; tests of short or overlong files
    // use Write with a vector.
    void WriteSet(const std::string& name, const EditorFileBytes& file) { Write(name, Bytes(file)); }
    std::vector<std::uint8_t> Read(const std::string& name) const { return ReadAllBytes(dir.File(name)); }
    bool Exists(const std::string& name) const { return FileExists(dir.File(name)); }

    TempDir dir;
};

}  // namespace

TEST_F(VyrSet, HelpAndCommandHelpPrintTheSameText)
{
    // The reference for the comparisons below: the other two spellings, and help asked about help
    // itself, must print the same.
    const Result top = Call({"help"});
    EXPECT_EQ(top.status, 0) << top.err;
    EXPECT_EQ(Call({"--help"}).out, top.out);
    EXPECT_EQ(Call({"-h"}).out, top.out);
    for (const char* part : {"usage: vyr-set COMMAND", "Exit status:", "vyr-set help COMMAND"})
        EXPECT_NE(top.out.find(part), std::string::npos) << part;

    // Goes through the command table linked into the test, so a command added to the tool is
    // covered here without a change to the test.
    for (const auto& command : cli::AllCommands()) {
        const Result help = Call(std::vector<std::string>{"help", command.name});
        EXPECT_EQ(help.status, 0) << command.name;
        // rfind with position 0 can match only at the very start, so this asks whether the text
        // begins with the usage line. The space after the name keeps a longer command name from
        // matching.
        EXPECT_EQ(help.out.rfind("usage: vyr-set " + command.name + " ", 0), 0u) << help.out;
        // Compares the binary's output with the text the library builds for the same command, so a
        // difference in the binary's own printing shows up.
        EXPECT_EQ(help.out, cli::HelpText(command));
        for (const char* part : {"\nArguments:\n", "\nOptions:\n", "\nExit status:\n", "\nExamples:\n"})
            EXPECT_NE(help.out.find(part), std::string::npos) << command.name << part;
        // Asked for in any form, the same text; --help wins over missing arguments.
        const std::vector<std::vector<std::string>> forms{
            {command.name, "--help"}, {command.name, "-h"}, {command.name, "x", "--help", "y", "z", "w"}};
        // The last form has more arguments than needed on both sides of --help. It must still end
        // with status 0 and not with a usage error.
        for (const auto& asked : forms) {
            const Result again = Call(asked);
            EXPECT_EQ(again.status, 0) << command.name;
            EXPECT_EQ(again.out, help.out) << command.name;
        }
        // Looks for the name at the start of an indented line, so a mention of the command inside
        // some other sentence does not count.
        EXPECT_NE(top.out.find("\n  " + command.name + " "), std::string::npos) << command.name;
    }

    // The help of help is the tool's, asked for in any form.
    for (const char* form : {"help", "--help", "-h"})
        EXPECT_EQ(Call({"help", form}).out, top.out) << form;

    // All three spellings, the two letter cases of V included, print the name and the version the
    // build defines, and nothing else.
    for (const char* flag : {"--version", "-V", "-v"}) {
        const Result version = Call({flag});
        EXPECT_EQ(version.status, 0);
        EXPECT_EQ(version.out, std::string("vyr-set ") + VYR_VERSION + "\n");
    }
}

namespace {

// One invocation of the table below: what it is run on, and what it must end with.
struct Case {
    // The arguments without the program's name. The fields are filled by position, so a row can
    // stop early and leave the rest at their defaults; a new field belongs at the end or every
    // longer row shifts.
    std::vector<std::string> args;
    int status;
    // Compared with the whole first line, so "" demands that stderr begins with no text. Lines
    // after the first are not checked.
    std::string errLine;        // the first line of stderr, "" for none
    // Only a prefix is compared. When this, errLine and outSize are all left at their defaults,
    // the loop demands an entirely empty stdout, which is how the --quiet rows work.
    std::string outStart = "";  // what stdout starts with
    Streams streams = {};
    // Names a file of the case's own folder. Its bytes are read before the tool starts and handed
    // to a FifoWriter; null means that "fifo" has no writer.
    const char* fifoFile = nullptr;           // a file of the folder written into "fifo" while the tool runs
    // Used for binary output, where a text prefix says little: "load - -" and "new -" must give
    // exactly EditorFileSize bytes. npos means that the length is not checked.
    std::size_t outSize = std::string::npos;  // the length stdout must have, when given
    bool fifoStalls = false;                  // "fifo" has a writer that never writes
};

}  // namespace

TEST_F(VyrSet, EveryInvocationEndsWithItsStatusAndFirstErrorLine)
{
    auto bad = Bytes(DefaultFile());
    // One flipped bit with the stored checksum left alone, so the file has the right length and
    // fails only by its checksum.
    bad[100] ^= 0x01;
    EditSet other;
    SetDefaults(other);
    // 9 is within the 3-127 the race laps window allows, so other.vye breaks no rule and differs
    // from good.vye in this one value, "Race laps, Imola".
    other.RaceLaps[3] = 9;
    const std::string setAlreadyThere = "vyr-set: good.vye already exists (--force replaces it).";
    const std::string folderRefused = "vyr-set: game is not a regular file (it is a folder).";
    const std::string badChecksum = "vyr-set: bad.vye: Error in bad.vye! (its checksum fails; --force shows it anyway)";
    const std::string badShown = "vyr-set: bad.vye: the checksum fails; shown as the file holds it";
    const std::string closedStdout = "vyr-set: standard output: Bad file descriptor";
    constexpr std::size_t npos = std::string::npos;
    const std::string notPlain = "vyr-set: " + msg::NotPlainFile("fifo");
    // Every field zero, one reserved byte set and the checksum holding.
    EditorFileBytes zeroFields{};
    // The single non-zero reserved byte keeps zeros.vye from being a file of zeros, which would be
    // refused on reading. The set loads, and only its export, whose image is all zero, is refused.
    zeroFields.at(RowOfKind(EditorFileFields, FieldKind::Reserved).offset) = 1;
    // Follows the change to the reserved byte, because the checksum covers reserved bytes too.
    StoreChecksum(zeroFields.data(), EditorChecksumOffset);
    Json zerosDump = cli::DumpSetJson(zeroFields);
    // Without the reserved byte the loaded set would encode to nothing but zeros, which is what
    // the two "load zeros.json" rows need to be refused.
    zerosDump.erase("other_bytes");  // the fields alone, each zero

    // Each row is run in a folder built anew, so rows can overwrite files and come in any order.
    // For instance, {{"diff", "-q", "good.vye", "other.vye"}, 1, ""} asks for status 1, no error
    // line and, since nothing else is given, an empty stdout.
    const Case cases[] = {
        // The command line itself.
        {{}, 2, "vyr-set: a command is needed; see 'vyr-set help'"},
        {{"bogus"}, 2, "vyr-set: 'bogus' is not a command; see 'vyr-set help'"},
        {{"help", "bogus"}, 2, "vyr-set: 'bogus' is not a command; see 'vyr-set help'"},
        {{"-x"}, 2, "vyr-set: unknown option '-x'; see 'vyr-set help'"},
        {{"diff", "good.vye"}, 2, "vyr-set: diff: missing argument B; see 'vyr-set help diff'"},
        {{"load", "a.json"}, 2, "vyr-set: load: missing argument SET; see 'vyr-set help load'"},
        {{"check"}, 2, "vyr-set: check: missing argument FILE; see 'vyr-set help check'"},
        {{"export-sav", "good.vye"}, 2, "vyr-set: export-sav: missing argument GAMEDIR; see 'vyr-set help export-sav'"},
        {{"new", "a.vye", "b.vye"}, 2, "vyr-set: new: unexpected argument 'b.vye'; see 'vyr-set help new'"},
        {{"dump", "--json", "good.vye"}, 2, "vyr-set: dump: unknown option '--json'; see 'vyr-set help dump'"},
        {{"dump", "good.vye", "-o"}, 2, "vyr-set: dump: option -o needs a FILE; see 'vyr-set help dump'"},
        {{"new", "--force=yes", "a.vye"}, 2, "vyr-set: new: option --force takes no value; see 'vyr-set help new'"},
        {{"diff", "-", "-"}, 2, "vyr-set: diff: only one of A and B can be -; see 'vyr-set help diff'"},
        {{"import-sav", "-", "game"},
         2,
         "vyr-set: import-sav: SET cannot be - (the set file is rewritten); see 'vyr-set help import-sav'"},
        {{"fix-checksum", "-"},
         2,
         "vyr-set: fix-checksum: FILE cannot be - (the file is renewed in place); see 'vyr-set help fix-checksum'"},
        // - for the standard input and output.
        {{"info", "-"}, 0, "", "standard input: set file (24577 bytes), checksum holds\n", {"good.vye"}},
        {{"check", "-"}, 1, "", "standard input: Error in the set!\n", {"bad.vye"}},
        {{"dump", "-"}, 0, "", "{\n  \"format\": \"vyr-set 1\",", {"good.vye"}},
        {{"dump", "-o", "-", "good.vye"}, 0, "", "{\n  \"format\": \"vyr-set 1\","},
        {{"diff", "-", "other.vye"}, 1, "", "Race laps, Imola: ", {"good.vye"}},
        {{"diff", "good.vye", "-"}, 0, "", "", {"good.vye"}},
        {{"load", "-", "-"}, 0, "", "", {"a.json"}, nullptr, EditorFileSize},
        {{"new", "-"}, 0, "", "", {}, nullptr, EditorFileSize},
        {{"export-sav", "-", "game"}, 0, "", "The old game/qelstate.sav is kept", {"good.vye"}},
        {{"info", "/dev/stdin"}, 0, "", "/dev/stdin: set file (24577 bytes), checksum holds\n", {"good.vye"}},
        // --quiet: nothing but errors.
        {{"info", "-q", "bad.vye"}, 1, ""},
        {{"check", "--quiet", "good.vye", "gone.vye", "bad.vye"}, 2, "vyr-set: gone.vye don't exist."},
        {{"diff", "-q", "good.vye", "other.vye"}, 1, ""},
        {{"export-sav", "-q", "good.vye", "game"}, 0, ""},
        {{"fix-checksum", "-q", "game/qelstate.sav"}, 0, ""},
        {{"dump", "-q", "--ignore-checksum", "bad.vye"}, 0, "", "{\n"},
        // --json.
        {{"info", "--json", "good.vye"}, 0, "", "{\n  \"file\": \"good.vye\","},
        {{"check", "--json", "good.vye"}, 0, "", "{\"file\":\"good.vye\","},
        {{"diff", "--json", "good.vye", "good.vye"}, 0, "", "{\n  \"a\": \"good.vye\","},
        {{"diff", "--stat", "good.vye", "other.vye"}, 1, "", " RaceLaps | 1\n 1 entry in 1 field differs\n"},
        {{"diff", "--stat", "good.vye", "good.vye"}, 0, ""},
        {{"diff", "--stat", "--json", "good.vye", "other.vye"},
         2,
         "vyr-set: diff: --json and --stat cannot be combined; see 'vyr-set help diff'"},
        // A set whose checksum fails, and --force.
        {{"dump", "bad.vye"}, 2, badChecksum},
        {{"diff", "good.vye", "bad.vye"}, 2, badChecksum},
        {{"export-sav", "bad.vye", "game"}, 2, badChecksum},
        {{"dump", "--force", "bad.vye"}, 0, badShown, "{\n"},
        {{"dump", "--ignore-checksum", "bad.vye"}, 0, badShown, "{\n"},
        {{"diff", "-f", "good.vye", "bad.vye"}, 1, badShown},
        // A set of zeros would be a file of zeros, which reads as damaged: none is written.
        {{"load", "zeros.json", "z.vye"}, 2, "vyr-set: " + msg::ZeroFile("z.vye")},
        {{"load", "zeros.json", "-"}, 2, "vyr-set: " + msg::ZeroFile("the standard output")},
        {{"export-sav", "zeros.vye", "game"}, 2, "vyr-set: " + msg::ZeroFile("game/qelstate.sav")},
        // One overwrite rule for every file a command creates.
        {{"new", "good.vye"}, 2, setAlreadyThere},
        {{"load", "a.json", "good.vye"}, 2, setAlreadyThere},
        {{"dump", "-o", "good.vye", "other.vye"}, 2, setAlreadyThere},
        {{"new", "--force", "good.vye"}, 0, ""},
        {{"load", "-f", "a.json", "good.vye"}, 0, ""},
        {{"dump", "--force", "--output=good.vye", "other.vye"}, 0, ""},
        // Missing files name the whole path; a folder is no file, as an input or an output alike.
        {{"info", "sub/gone.vye"}, 2, "vyr-set: sub/gone.vye don't exist."},
        {{"import-exe", "good.vye", "game"}, 2, "vyr-set: game/vyr.exe don't exist."},
        {{"import-sav", "good.vye", "nowhere"}, 2, "vyr-set: nowhere/qelstate.sav don't exist."},
        {{"info", "game"}, 2, folderRefused},
        {{"check", "game", "good.vye"}, 2, folderRefused, "good.vye: checksum holds\n"},
        {{"dump", "game"}, 2, folderRefused},
        {{"load", "game", "x.vye"}, 2, folderRefused},
        {{"fix-checksum", "game"}, 2, folderRefused},
        // A folder or a device is named once, whole, and --force is not offered for what it cannot replace.
        {{"new", "game"}, 2, "vyr-set: game is not a regular file (it is a folder)."},
        {{"new", "--force", "game"}, 2, "vyr-set: game is not a regular file (it is a folder)."},
        {{"load", "a.json", "game"}, 2, "vyr-set: game is not a regular file (it is a folder)."},
        {{"dump", "-o", "/dev/full", "good.vye"},
         2,
         "vyr-set: /dev/full is not a regular file (it is a character device)."},
        {{"dump", "-f", "-o", "/dev/full", "good.vye"},
         2,
         "vyr-set: /dev/full is not a regular file (it is a character device)."},
        // The standard input is read once.
        {{"check", "-", "good.vye", "-"},
         2,
         "vyr-set: check: only one FILE can be - (the standard input is read once); see 'vyr-set help check'",
         "",
         {"good.vye"}},

        {{"info", "-"}, 2, "vyr-set: standard input: not a set file, saved-state file or game executable (0 bytes)."},
        // A name with a line break or another control character cannot begin a line of its own.
        {{"info", "a\nvyr-set: forged.vye"}, 2, "vyr-set: a\\nvyr-set: forged.vye don't exist."},
        // Nor can a name on the standard output.
        {{"info", "odd\n\x1b[2J.vye"}, 0, "", "odd\\n\\x1b[2J.vye: set file (24577 bytes), checksum holds\n"},
        {{"check", "good.vye", "odd\n\x1b[2J.vye"},
         0,
         "",
         "good.vye: checksum holds\nodd\\n\\x1b[2J.vye: checksum holds\n"},
        {{"check", "--rules", "rules\r\x1b.vye"}, 1, "", "rules\\r\\x1b.vye: Race laps, Imola: 200 (must be 3-127)\n"},
        {{"check", "b\r\n\x1b[2J.vye"}, 2, "vyr-set: b\\r\\n\\x1b[2J.vye don't exist."},
        // A FIFO is read like a pipe.
        {{"info", "fifo"}, 0, "", "fifo: set file (24577 bytes), checksum holds\n", {}, "good.vye"},
        {{"load", "fifo", "x.vye"}, 0, "", "", {}, "a.json"},
        {{"diff", "fifo", "other.vye"}, 1, "", "Race laps, Imola: ", {}, "good.vye"},
        {{"fix-checksum", "fifo"}, 2, "vyr-set: fifo: not a plain file; nothing changed.", "", {}, "good.vye"},
        // A command that rewrites its file refuses a FIFO before reading it, so a writer that never writes
        // is not waited for.
        {{"fix-checksum", "fifo"}, 2, notPlain, "", {}, "good.vye", npos, true},
        {{"import-sav", "fifo", "game"}, 2, notPlain, "", {}, "good.vye", npos, true},
        {{"import-exe", "fifo", "game"}, 2, notPlain, "", {}, "good.vye", npos, true},
        // A closed standard output.
        {{"info", "good.vye"}, 2, closedStdout, "", {"/dev/null", true}},
        {{"dump", "good.vye"}, 2, closedStdout, "", {"/dev/null", true}},
        {{"help"}, 2, closedStdout, "", {"/dev/null", true}},
        {{"new", "-"}, 2, closedStdout, "", {"/dev/null", true}},
    };
    for (const auto& c : cases) {
        // A new folder for every row: some rows replace good.vye or renew game/qelstate.sav, and a
        // later row must not see that.
        TempDir folder;
        auto write = [&](const std::string& name, const std::vector<std::uint8_t>& bytes) {
            WriteAllBytes(folder.File(name), bytes);
        };
        write("good.vye", Bytes(DefaultFile()));
        // A line break and an escape sequence are legal in a file name. The tool must print them
        // as \n and \x1b, or the name could start a line of its own or drive the terminal.
        write("odd\n\x1b[2J.vye", Bytes(DefaultFile()));
        EditSet damaged = other;
        // 200 fits the byte that holds the laps but breaks the 3-127 rule. The file is encoded
        // with a good checksum, so only check --rules objects to it.
        damaged.RaceLaps[3] = 200;
        write("rules\r\x1b.vye", Bytes(EncodeEditorFile(damaged)));
        write("bad.vye", bad);
        write("other.vye", Bytes(EncodeEditorFile(other)));
        std::filesystem::create_directory(folder.File("game"));
        std::filesystem::create_directory(folder.File("sub"));
        // The checksum is renewed inside StateFile and the byte is changed afterwards, so the
        // saved state is stale and the fix-checksum row has something to renew.
        auto edited = StateFile();
        edited[14322] ^= 0x05;
        write("game/qelstate.sav", Bytes(edited));
        // Made in the test process from the library's own dump, so the load rows do not depend on
        // the dump command working.
        WriteText(folder.File("a.json"), cli::FormatSetJson(cli::DumpSetJson(DefaultFile())));
        write("zeros.vye", Bytes(zeroFields));
        WriteText(folder.File("zeros.json"), cli::FormatSetJson(zerosDump));
        // Made for every row, even those that do not use it; a FIFO without a reader or a writer
        // costs nothing.
        ASSERT_EQ(::mkfifo(folder.File("fifo").c_str(), 0600), 0);
        // A copy, since the rows are const and the input path may be completed below.
        Streams streams = c.streams;
        // A leading slash marks a path to leave alone, such as /dev/null; anything else is a file
        // of this row's folder. The table gives no empty input, so the first character can be
        // read.
        if (streams.input[0] != '/')
            streams.input = folder.File(streams.input);
        // Declared after `folder`, so it is destroyed first: the writer is killed before the
        // folder object goes, at the end of each round.
        std::optional<FifoWriter> writer;
        // Has to come before RunIn, which does not return until the tool has ended. emplace builds
        // the writer in place, since it cannot be copied.
        if (c.fifoFile)
            writer.emplace(folder.File("fifo"), ReadAllBytes(folder.File(c.fifoFile)), c.fifoStalls);

        // The command line as text, used only to say in a failure which row it was.
        std::string shown = "vyr-set";
        for (const auto& a : c.args)
            shown += " " + a;
        const Result r = RunIn(folder, c.args, streams);
        EXPECT_EQ(r.status, c.status) << shown << "\n" << r.err;
        EXPECT_EQ(FirstLine(r.err), c.errLine) << shown;
        // substr never asks for more than outStart's length, and with an empty outStart it
        // compares two empty strings, so rows without an expected start pass here.
        EXPECT_EQ(r.out.substr(0, c.outStart.size()), c.outStart) << shown;
        if (c.outSize != std::string::npos) {
            EXPECT_EQ(r.out.size(), c.outSize) << shown;
        }
        // A row that expects neither an error, nor a start, nor a length expects silence. Rows
        // with an error line are left out, so their stdout is checked only where the row gives its
        // start.
        if (c.errLine.empty() && c.outStart.empty() && c.outSize == std::string::npos) {
            EXPECT_EQ(r.out, "") << shown;
        }
    }
}

TEST_F(VyrSet, NewWritesTheDefaultsAndNeverReplacesASetUnasked)
{
    const Result made = Call({"new", "a.vye"});
    EXPECT_EQ(made.status, 0) << made.err;
    // "new" is held to the bytes the library encodes for the defaults, not merely to a file that
    // loads.
    EXPECT_EQ(Read("a.vye"), Bytes(DefaultFile()));

    // OddFile differs from the defaults in many bytes, so a "new" that overwrote it in spite of
    // its refusal would show in the comparison below.
    WriteSet("b.vye", OddFile());
    const Result refused = Call({"new", "b.vye"});
    EXPECT_EQ(refused.status, 2);
    EXPECT_EQ(refused.err, "vyr-set: b.vye already exists (--force replaces it).\n");
    EXPECT_EQ(Read("b.vye"), Bytes(OddFile()));

    EXPECT_EQ(Call({"new", "--force", "b.vye"}).status, 0);
    EXPECT_EQ(Read("b.vye"), Bytes(DefaultFile()));

    // The folder does not exist and must not be made: the failure names the path as given and adds
    // the system's reason.
    const Result noFolder = Call({"new", "missing/c.vye"});
    EXPECT_EQ(noFolder.status, 2);
    EXPECT_EQ(noFolder.err, "vyr-set: missing/c.vye: Path not found (No such file or directory)\n");
}

TEST_F(VyrSet, InfoSummarisesASetFile)
{
    EditSet set = NamedSet();
    WriteSet("named.vye", EncodeEditorFile(set));
    const Result info = Call({"info", "named.vye"});
    EXPECT_EQ(info.status, 0) << info.err;
    // Most lines carry a value set by NamedSet; the rest of the pit order and of Ace's aids are
    // defaults. 80 mph is about 128.7 kph, so the expected 128 is not rounded up.
    for (const char* line : {
             "named.vye: set file (24577 bytes), checksum holds\n",
             "Description: Season 97\n",
             "Game folder: /games/vyr/\n",
             "   1  Halcyon        engine Vortex\n",
             "   2  team  1  car   2  Mara Quell                selected\n",
             "  Interlagos    20\n",
             "Pit order: 1 4 3 11 10 6 12 9 5 8 7 2 14 13 15 16 17 18 19 20\n",
             "  Ace       Auto-breaking, Automatic gearbox, Throttle help\n",
             "Speed limit: 80 mph (= 128 kph)\n",
         })
        EXPECT_NE(info.out.find(line), std::string::npos) << line << "\n--- in ---\n" << info.out;
}

// The values are wrong but the checksum is right, so info reports status 0 and has to cope with
// each bad value as it prints it.
TEST_F(VyrSet, InfoShowsADamagedSetWithoutLettingItDriveTheTerminal)
{
    EditSet set = NamedSet();
    // Car numbers run from 1 to 40. 99 would index past the drivers if it were used as it stands,
    // so the line must say "(no such car)" instead of a name.
    set.SlotCarNumber[1] = 99;
    // ESC [2J would clear a terminal and BEL would ring it. Each control character must come out
    // as a question mark, with the printable "[2J" left in place.
    StoreText(set.DriverName[2], "Mara\x1b[2J\x07");
    // All 13 bytes are filled, so there is no NUL to stop at and a reader that looked for one
    // would run into the next name. Exactly thirteen characters are expected, each Latin-1 byte
    // shown as its UTF-8 form.
    set.TeamName[2].fill(0xE9);  // no NUL
    // Below the 392 the stored word starts from. The expected 201 is what a 16-bit subtraction
    // that wraps gives: 0 - 392 becomes 65144, and 65144 / 324 is 201.
    set.SpeedLimit = 0;
    WriteSet("damaged.vye", EncodeEditorFile(set));

    const Result info = Call({"info", "damaged.vye"});
    EXPECT_EQ(info.status, 0) << info.err;
    EXPECT_NE(info.out.find("   1  team  1  car  99  (no such car)\n"), std::string::npos) << info.out;
    EXPECT_NE(info.out.find("car   2  Mara?[2J?"), std::string::npos) << info.out;
    EXPECT_NE(
        info.out.find("   2  \u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9  engine"),
        std::string::npos)
        << info.out;
    EXPECT_NE(info.out.find("Speed limit: 201 mph"), std::string::npos) << info.out;
    // The cast is needed because the bytes of a UTF-8 character are 0x80 and above, which a signed
    // char holds as negative numbers and the comparison would reject.
    for (const char c : info.out)
        EXPECT_TRUE(c == '\n' || static_cast<unsigned char>(c) >= 0x20) << int(c);
}

TEST_F(VyrSet, InfoTellsTheKindOfFileAndItsChecksum)
{
    Write("qelstate.sav", Bytes(StateFile()));
    const Result state = Call({"info", "qelstate.sav"});
    EXPECT_EQ(state.status, 0) << state.err;
    // The kind and the byte count come first, so the start of the output is enough to show that
    // the file was taken for a saved state.
    EXPECT_EQ(state.out.rfind("qelstate.sav: saved-state file (15946 bytes), checksum holds\n", 0), 0u) << state.out;
    EXPECT_NE(state.out.find("   1  Halcyon        engine Vortex\n"), std::string::npos);
    // A saved state holds the names, seats and other image values but no race laps, so that part
    // must be left out and not filled with zeros.
    EXPECT_EQ(state.out.find("Race laps"), std::string::npos);

    auto corrupted = Bytes(DefaultFile());
    // Changes a byte and leaves the checksum. info then gives status 1 and still prints, whereas
    // dump and diff refuse such a file with status 2.
    corrupted[17800] ^= 1;
    Write("bad.vye", corrupted);
    const Result bad = Call({"info", "bad.vye"});
    EXPECT_EQ(bad.status, 1);
    EXPECT_EQ(bad.out.rfind("bad.vye: set file (24577 bytes), Error in bad.vye!\n", 0), 0u) << bad.out;

    // 1000 bytes fit none of the known kinds and the name gives no hint either, so this is an
    // error with status 2 and not a failed check with status 1.
    Write("odd.bin", std::vector<std::uint8_t>(1000, 1));
    const Result odd = Call({"info", "odd.bin"});
    EXPECT_EQ(odd.status, 2);
    EXPECT_EQ(odd.err, "vyr-set: odd.bin: not a set file, saved-state file or game executable (1000 bytes).\n");

    const Result missing = Call({"info", "gone.vye"});
    EXPECT_EQ(missing.status, 2);
    EXPECT_EQ(missing.err, "vyr-set: gone.vye don't exist.\n");
}

TEST_F(VyrSet, CheckGivesAVerdictPerFile)
{
    WriteSet("good.vye", DefaultFile());
    Write("qelstate.sav", Bytes(StateFile()));
    const Result good = Call({"check", "good.vye", "qelstate.sav"});
    EXPECT_EQ(good.status, 0) << good.err;
    EXPECT_EQ(good.out, "good.vye: checksum holds\nqelstate.sav: checksum holds\n");

    auto state = StateFile();
    // The flipped bit makes the stored checksum stale, as StateFile renews it only when it builds
    // the image.
    state[3] ^= 0x10;
    Write("qelstate.sav", Bytes(state));
    auto corrupted = Bytes(DefaultFile());
    corrupted[24000] = 1;  // a reserved byte counts too
    Write("bad.vye", corrupted);
    // Two of the three fail, and the first failure must not end the run: each file gets its line,
    // in the order given.
    const Result bad = Call({"check", "good.vye", "qelstate.sav", "bad.vye"});
    EXPECT_EQ(bad.status, 1);
    EXPECT_EQ(bad.out,
              "good.vye: checksum holds\nqelstate.sav: Error in qelstate.sav file!\nbad.vye: Error in bad.vye!\n");

    // The missing file stands between the others, to show that the run goes on after it. Its
    // message goes to stderr, the verdicts to stdout, and status 2 for the error outranks the 1
    // for bad.vye.
    const Result missing = Call({"check", "good.vye", "gone.vye", "bad.vye"});
    EXPECT_EQ(missing.status, 2);
    EXPECT_EQ(missing.out, "good.vye: checksum holds\nbad.vye: Error in bad.vye!\n");
    EXPECT_EQ(missing.err, "vyr-set: gone.vye don't exist.\n");
}

TEST_F(VyrSet, DumpAndLoadGiveBackTheSameFileByteForByte)
{
    // The defaults show the plain case. OddFile carries the bytes no ordinary field holds, so it
    // comes back whole only if the dump records them as well.
    const struct {
        const char* name;
        EditorFileBytes file;
    } sets[] = {{"default", DefaultFile()}, {"odd bytes", OddFile()}};
    for (const auto& s : sets) {
        WriteSet("a.vye", s.file);
        const Result dump = Call({"dump", "a.vye"});
        ASSERT_EQ(dump.status, 0) << s.name << ": " << dump.err;
        WriteText(dir.File("a.json"), dump.out);

        // --force is needed from the second round on, when b.vye exists from the first, and for
        // any value in the odd set that breaks a window's rule.
        const Result load = Call({"load", "--force", "a.json", "b.vye"});
        EXPECT_EQ(load.status, 0) << s.name << ": " << load.err;
        EXPECT_EQ(Read("b.vye"), Bytes(s.file)) << s.name;

        // The same dump through standard input; "-" must give the same bytes as the file name
        // does.
        const Result piped = Call({"load", "-f", "-", "c.vye"}, dir.File("a.json"));
        EXPECT_EQ(piped.status, 0) << s.name << ": " << piped.err;
        EXPECT_EQ(Read("c.vye"), Bytes(s.file)) << s.name;
    }
}

// Writes `hex` out `times` times: ("61", 78) gives the 156 characters that stand for 78 letters a.
// A count of 0 gives an empty string.
std::string RepeatedHex(const std::string& hex, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i)
        out += hex;
    return out;
}

// Paths by the path rule: a string when the bytes are UTF-8, {"hex"} when
// not; names keep their Latin-1 characters. Every file comes back byte for
// byte, and info shows the game folder as the windows show it.
TEST_F(VyrSet, PathsTravelAsUtf8OrAsTheirBytes)
{
    // The path of 79 bytes ends in a lone 0xC3, the first half of a two-byte character, so it is
    // not valid UTF-8 and travels as hex. The literal with \xB3 is split before the d because a
    // hex escape takes in every hex digit that follows it.
    const struct {
        const char* name;
        // Used for both fields in each round, so the game folder and a bitmap path are held to one
        // rule.
        std::string bytes;  // the game folder and bitmap 1
        Json json;          // as dumped
        // Bytes that are not UTF-8 are shown as Latin-1 characters: 0xFF 0xFE appears as the two
        // characters U+00FF and U+00FE.
        std::string shown;  // the info line's folder
    } cases[] = {
        {"ASCII", "/games/vyr/", "/games/vyr/", "/games/vyr/"},
        {"Latin-1 bytes", "/home/sp\xE9l/", Json{{"hex", "2f686f6d652f7370e96c2f"}}, "/home/sp\u00e9l/"},
        {"two-byte UTF-8",
         "/home/p/\xC5\x81\xC3\xB3"
         "d\xC5\xBA/",
         "/home/p/\u0141\u00f3d\u017a/", "/home/p/\u0141\u00f3d\u017a/"},
        {"three-byte UTF-8", "/m/\xE2\x82\xAC/", "/m/\u20ac/", "/m/\u20ac/"},
        {"invalid UTF-8", "/m/\xFF\xFE/", Json{{"hex", "2f6d2ffffe2f"}}, "/m/\u00ff\u00fe/"},
        {"cut across byte 79", std::string(78, 'a') + "\xC3", Json{{"hex", RepeatedHex("61", 78) + "c3"}},
         std::string(78, 'a') + "\u00c3"},
    };
    for (const auto& c : cases) {
        EditSet set = NamedSet();
        // Starts from an empty path, so nothing of the longer "/games/vyr/" can be left behind a
        // shorter one such as "/m/".
        set.GamePath() = ShortString{};
        set.GamePath().Assign(c.bytes);
        set.BitmapName[1].Assign(c.bytes);
        // A name and a path hold the same kind of byte here, but the name is Latin-1 by rule: 0xE9
        // becomes the character U+00E9 in the dump and not a hex object.
        StoreText(set.TeamName[3], "Zef\xE9");
        const EditorFileBytes file = EncodeEditorFile(set);
        WriteSet("p.vye", file);

        const Result dump = Call({"dump", "p.vye"});
        ASSERT_EQ(dump.status, 0) << c.name << ": " << dump.err;
        const Json doc = Json::parse(dump.out);
        // Index 0 here is the game folder and index 0 of BitmapName is bitmap 1, since the dump's
        // arrays count from 0. In the same way TeamName[3] of the set is read back as element 2.
        EXPECT_EQ(doc["PathSlot"][0], c.json) << c.name;
        EXPECT_EQ(doc["BitmapName"][0], c.json) << c.name;
        EXPECT_EQ(doc["TeamName"][2], "Zef\u00e9") << c.name;

        WriteText(dir.File("p.json"), dump.out);
        const Result load = Call({"load", "--force", "p.json", "q.vye"});
        EXPECT_EQ(load.status, 0) << c.name << ": " << load.err;
        // Comparing the whole file also shows that the Latin-1 name went back to its single byte
        // 0xE9.
        EXPECT_EQ(Read("q.vye"), Bytes(file)) << c.name;

        const Result info = Call({"info", "p.vye"});
        EXPECT_NE(info.out.find("Game folder: " + c.shown + "\n"), std::string::npos) << c.name << "\n" << info.out;
    }
}

// A path written in JSON as a string is its UTF-8; a name is Latin-1.
TEST_F(VyrSet, LoadTakesAUtf8PathAndRefusesANameOutsideLatin1)
{
    WriteSet("a.vye", DefaultFile());
    // The dump serves as a template: the test changes single fields of it and loads the result.
    Json doc = Json::parse(Call({"dump", "a.vye"}).out);
    doc["BitmapName"][0] = "/home/p/\u0141\u00f3d\u017a/auto.bmp";
    doc["PathSlot"][0] = "/home/p/sp\u00e9l/";
    WriteText(dir.File("a.json"), doc.dump());
    // The two paths contain characters beyond ASCII, one beyond Latin-1, and load without --force.
    const Result load = Call({"load", "a.json", "b.vye"});
    ASSERT_EQ(load.status, 0) << load.err;
    EditSet set;
    const auto bytes = Read("b.vye");
    // DecodeEditorFile takes a fixed-size array, so the bytes read are copied into one. The copy
    // relies on b.vye being no longer than a set file.
    EditorFileBytes file{};
    std::copy(bytes.begin(), bytes.end(), file.begin());
    DecodeEditorFile(file, set);
    // The expected text is the path's UTF-8 bytes one by one, so a path stored as Latin-1, where
    // U+00F3 takes one byte and not two, would fail.
    EXPECT_EQ(set.BitmapName[1].Str(), "/home/p/\xC5\x81\xC3\xB3"
                                       "d\xC5\xBA/auto.bmp");
    EXPECT_EQ(set.GamePath().Str(), "/home/p/sp\xC3\xA9l/");

    // U+0159 lies above U+00FF and has no Latin-1 byte, while U+00ED has one. A single such
    // character must refuse the whole load.
    doc["TeamName"][0] = "Ji\u0159\u00ed";
    WriteText(dir.File("a.json"), doc.dump());
    const Result refused = Call({"load", "a.json", "c.vye"});
    EXPECT_NE(refused.status, 0);
    EXPECT_NE(refused.err.find("not Latin-1"), std::string::npos) << refused.err;
    EXPECT_FALSE(Exists("c.vye"));
}

TEST_F(VyrSet, LoadRefusesAValueOutOfRangeAndWritesNothing)
{
    WriteSet("a.vye", DefaultFile());
    Json doc = Json::parse(Call({"dump", "a.vye"}).out);
    // 300 does not fit the byte that holds the laps, so even --force could not store it. The
    // message counts from 1, hence RaceLaps[3] for element 2.
    doc["RaceLaps"][2] = 300;
    WriteText(dir.File("bad.json"), doc.dump());
    // Bytes that differ from what a load would write, so a change to the file could be seen.
    WriteSet("old.vye", OddFile());

    // old.vye exists and no --force is given, yet the message is about the value: the dump is
    // judged before the target is looked at.
    for (const char* target : {"old.vye", "new.vye"}) {
        const Result load = Call({"load", "bad.json", target});
        EXPECT_EQ(load.status, 2);
        EXPECT_EQ(load.err, "vyr-set: bad.json: RaceLaps[3]: 300 is out of range (0 to 255)\n");
    }
    EXPECT_EQ(Read("old.vye"), Bytes(OddFile()));
    EXPECT_FALSE(Exists("new.vye"));

    // The text ends where a value should stand. Only the start of the message is compared, because
    // the words after it come from the JSON parser.
    WriteText(dir.File("broken.json"), "{\"format\": ");
    const Result broken = Call({"load", "broken.json", "new.vye"});
    EXPECT_EQ(broken.status, 2);
    EXPECT_EQ(broken.err.rfind("vyr-set: broken.json: not valid JSON: ", 0), 0u) << broken.err;
    EXPECT_FALSE(Exists("new.vye"));

    // Texts no dump can be, each refused with the file named: nesting far
    // beyond a dump's, refused before it can exhaust the stack; a key given
    // twice, of which the last would win unseen; a number beyond any value.
    std::string dump = Call({"dump", "a.vye"}).out;
    // Puts an empty RaceLaps in front of the real one. A parser that keeps the last key would load
    // this without a word, so the refusal has to come from a check of its own.
    std::string twice = dump;
    twice.insert(twice.find("\"RaceLaps\""), "\"RaceLaps\": [],\n  ");
    // nested(3) gives "[[[]]]": `levels` opening brackets and as many closing ones, a valid JSON
    // text of exactly that depth.
    const auto nested = [](int levels) { return std::string(levels, '[') + std::string(levels, ']'); };
    // The three nested texts mark the bound from both sides. At MaxDumpNesting the parser accepts
    // the text and load refuses it only for not being an object; one level more is refused for its
    // depth.
    const struct {
        const char* title;
        std::string text;
        std::string err;
    } texts[] = {
        {"50000 deep", nested(50000), msg::JsonTooDeep(cli::MaxDumpNesting)},
        {"one level too deep", nested(cli::MaxDumpNesting + 1), msg::JsonTooDeep(cli::MaxDumpNesting)},
        {"as deep as may be", nested(cli::MaxDumpNesting),
         "set: " + nested(cli::MaxDumpNesting) + " is not an object of fields"},
        {"a key twice", twice, msg::JsonKeyTwice("RaceLaps")},
        {"a number beyond any value", "{\"SpeedLimit\": 1e999}", "not valid JSON: number overflow parsing '1e999'"},
    };
    for (const auto& t : texts) {
        // Adds the title to any failure in this round, since the expectations below do not name
        // their case.
        SCOPED_TRACE(t.title);
        WriteText(dir.File("odd.json"), t.text);
        const Result load = Call({"load", "odd.json", "new.vye"});
        EXPECT_EQ(load.status, 2);
        EXPECT_EQ(load.err, "vyr-set: odd.json: " + t.err + "\n");
        EXPECT_FALSE(Exists("new.vye"));
    }
    // The dump itself nests within the bound.
    WriteText(dir.File("dump.json"), dump);
    // new.vye does not exist up to here, as the checks above have shown, so no --force is needed
    // and status 0 also confirms that none of the refusals wrote it.
    EXPECT_EQ(Call({"load", "dump.json", "new.vye"}).status, 0);
}

// load keeps the windows' rules: a value no window would store is refused in
// the window's words unless --force, which writes it as given and says so;
// dump marks it, and the dump of such a set still loads back byte for byte.
TEST_F(VyrSet, LoadRefusesWhatNoWindowWouldStoreUnlessForced)
{
    WriteSet("a.vye", DefaultFile());
    Json doc = Json::parse(Call({"dump", "a.vye"}).out);
    // The "refused" list appears only when a value breaks a rule, so a dump of the defaults must
    // not have the key at all.
    EXPECT_FALSE(doc.contains("refused"));
    // Element 3 is the fourth race, Monte Carlo. 200 fits its byte and so passes the range check
    // of 0 to 255; only the window's 3-127 rule refuses it.
    doc["RaceLaps"][3] = 200;
    WriteText(dir.File("laps.json"), doc.dump());

    const Result refused = Call({"load", "laps.json", "b.vye"});
    EXPECT_EQ(refused.status, 2);
    // The message has the field and value, the rule, the window's own words, and then the hint
    // about --force.
    EXPECT_EQ(refused.err, "vyr-set: laps.json: Race laps, Monte Carlo: 200 (must be 3-127): "
                           "All values must be between 3-127 (--force writes it as given)\n");
    EXPECT_FALSE(Exists("b.vye"));

    // The value is kept as given and not brought into range; stderr names it, although the status
    // is 0.
    const Result forced = Call({"load", "--force", "laps.json", "b.vye"});
    ASSERT_EQ(forced.status, 0) << forced.err;
    EXPECT_NE(forced.err.find("written as given: Race laps, Monte Carlo: 200"), std::string::npos) << forced.err;
    const Result dump = Call({"dump", "b.vye"});
    const Json dumped = Json::parse(dump.out);
    EXPECT_EQ(dumped["RaceLaps"][3], 200);
    // The raw string has the delimiter j because its text contains a closing bracket followed by a
    // quote, which would end a plain R"(...)" too early.
    EXPECT_EQ(dumped["refused"], Json::parse(R"j(["Race laps, Monte Carlo: 200 (must be 3-127)"])j"));

    // The marked dump loads back with --force to the same bytes.
    WriteText(dir.File("b.json"), dump.out);
    // The dump now contains the "refused" list. load accepts that key, yet still needs -f for the
    // value itself.
    ASSERT_EQ(Call({"load", "-f", "b.json", "c.vye"}).status, 0);
    EXPECT_EQ(Read("c.vye"), Read("b.vye"));

    // 3 and 127 are what the window stores: no --force needed.
    doc["RaceLaps"][3] = 3;
    doc["RaceLaps"][4] = 127;
    // Both ends of the allowed range go in together, so a rule that left out either 3 or 127 would
    // fail this load.
    WriteText(dir.File("edges.json"), doc.dump());
    EXPECT_EQ(Call({"load", "edges.json", "d.vye"}).status, 0);
}

// A power word below the shift shows as 32719 or more, which the performance
// window refuses: load refuses it too, and a dump of such a set loads back with --force.
TEST_F(VyrSet, LoadAndCheckKeepThePerformanceWindowsRule)
{
    EditSet set;
    SetDefaults(set);
    // The second index is the team. What is shown is the stored word less 32817 in 16 bits, so a
    // stored 0 shows as 65536 - 32817 = 32719, one above the highest allowed value of 32718.
    set.TeamPerf[2][3] = 0;
    WriteSet("power.vye", EncodeEditorFile(set));
    const Result listed = Call({"check", "--rules", "power.vye"});
    // The file's checksum holds. Status 1 comes from the rules alone.
    EXPECT_EQ(listed.status, 1);
    EXPECT_EQ(listed.out, "power.vye: Performance, team 3 power in qualifying: 32719 (must be 0-32718)\n");

    const Result dump = Call({"dump", "power.vye"});
    ASSERT_EQ(dump.status, 0) << dump.err;
    WriteText(dir.File("power.json"), dump.out);
    const Result refused = Call({"load", "power.json", "b.vye"});
    EXPECT_EQ(refused.status, 2);
    EXPECT_EQ(refused.err, "vyr-set: power.json: Performance, team 3 power in qualifying: 32719 (must be 0-32718): "
                           "Range check error (--force writes it as given)\n");
    EXPECT_FALSE(Exists("b.vye"));
    ASSERT_EQ(Call({"load", "--force", "power.json", "b.vye"}).status, 0);
    // Comparing with the first file shows that the dump's value goes back to the stored 0 and is
    // neither clamped nor shifted twice.
    EXPECT_EQ(Read("b.vye"), Read("power.vye"));

    // Shown 0 (stored 32817) is what the window stores from an empty start.
    set.TeamPerf[2][3] = PowerOffset;
    // The offset itself shows as 0, the lowest allowed value, while 0 in the file is refused: the
    // rule is about the shown number and not the stored word.
    WriteSet("zero.vye", EncodeEditorFile(set));
    EXPECT_EQ(Call({"check", "--rules", "zero.vye"}).status, 0);
}

// The standard options and the speed and damage values at the ends of what
// their controls hold, a two-item list's odd byte that OK keeps, and the
// options that share image bytes: all load back byte for byte without
// --force. One value past an end each is refused in the window's words.
TEST_F(VyrSet, OptionsAndSpeedValuesTheWindowsStoreLoadBackByteForByte)
{
    EditSet set;
    SetDefaults(set);
    set.GameOptions[1] = 26;    // grid position, the bar's end
    set.GameOptions[25] = 0;    // menu delay, the bar's start
    set.GameOptions[31] = 254;  // the fastest fade a bar stores as itself
    set.GameOptions[20] = 7;    // no selection: OK keeps it
    set.GameOptions[24] = 0xFF;
    set.GameOptions[32] = 255;  // "Kilometers", also in the image bytes of entries 18 and 19
    set.GameOptions[18] = 255;
    set.GameOptions[19] = 255;
    // Entries 51 to 89 are 39 characters, and entry 90 takes the NUL below. That is the longest
    // number the 40 bytes can hold and still end properly.
    for (int e = 51; e <= 89; ++e)
        set.GameOptions[e] = '7';  // a dial number of 39 characters
    set.GameOptions[90] = 0;
    // The highest speed the control allows, turned into its stored word by the library's own
    // conversion.
    set.SpeedLimit = SpeedLimitOf(MaxMph);
    set.NoSpeedLimit = 1;
    set.DamageValues[1] = MinDamage;
    set.DamageValues[2] = MaxDamage;
    // Entry 3 has to be half of entry 2, rounded down. It is set by hand here because the rule
    // checks the pair and does not compute it.
    set.DamageValues[3] = MaxDamage / 2;
    set.SaveRecords = 1;
    WriteSet("edges.vye", EncodeEditorFile(set));
    // All the edge values are in one file, so an empty output shows that none of them is refused.
    EXPECT_EQ(Call({"check", "--rules", "edges.vye"}).out, "");
    const Result dump = Call({"dump", "edges.vye"});
    ASSERT_EQ(dump.status, 0) << dump.err;
    WriteText(dir.File("edges.json"), dump.out);
    const Result loaded = Call({"load", "edges.json", "back.vye"});
    ASSERT_EQ(loaded.status, 0) << loaded.err;
    EXPECT_EQ(Read("back.vye"), Read("edges.vye"));

    Json doc = Json::parse(dump.out);
    // In the dump GameOptions is an object keyed by the entry's number as text, unlike the arrays
    // that count from 0: "23" is entry 23 of the set.
    doc["GameOptions"]["23"] = 7;
    // Element 1 is the set's entry 2. Its half is now 2000 while entry 3 still holds 16383, so the
    // message objects to the half and not to the 4000.
    doc["DamageValues"][1] = 4000;
    WriteText(dir.File("bad.json"), doc.dump());
    const Result refused = Call({"load", "bad.json", "bad.vye"});
    EXPECT_EQ(refused.status, 2);
    // Two refused values are joined by a semicolon in one line, with the hint about --force given
    // once at the end.
    EXPECT_EQ(refused.err, "vyr-set: bad.json: Standard options, Decide pitstop strategy at race start: 7 (must be 0 "
                           "or 255); Speed limit and car damage, half of Hiting car: 16383 (must be Hiting car div 2, "
                           "2000) (--force writes it as given)\n");
    // Puts right both values from above, so the next refusal can come only from the baud rate.
    doc["GameOptions"]["23"] = 0;
    doc["DamageValues"][1] = MaxDamage;
    doc["GameOptions"]["46"] = 6;  // a baud rate past the list's items: the window says "Range check error"
    WriteText(dir.File("baud.json"), doc.dump());
    EXPECT_EQ(Call({"load", "baud.json", "baud.vye"}).err,
              "vyr-set: baud.json: Standard options, Baud rate: 6 (must be 0-5): Range check error (--force writes it "
              "as given)\n");
}

// No window makes a pit order without each team once, an aid other than 0
// or 1, nor a text without its NUL within its edit's limit, though their
// windows keep what they are given (a text cut): load refuses such a value
// unless --force, check --rules lists it, take takes nothing for it.
TEST_F(VyrSet, ValuesNoWindowMakesAreRefusedByLoadAndListedByCheck)
{
    WriteSet("a.vye", DefaultFile());
    const Json dump = Json::parse(Call({"dump", "a.vye"}).out);
    // A copy of the whole GameOptions object. The row replaces the field at one go, so the object
    // must hold its other options as well.
    Json dialNumber = dump["GameOptions"];
    // Entries 51 to 90 are one text under one key. 40 digits fill all its bytes and leave none for
    // the NUL.
    dialNumber["51-90"] = std::string(40, '7');
    // The pointers count from 0 while the findings count from 1: /TeamName/1 is team 2, and
    // /DrivingAids/4/1 is the fifth level, Ace, with aid 1. In the default pit order position 14
    // holds team 13, so putting 4 there gives two findings, a double and a gap.
    const struct {
        const char* name;
        Json::json_pointer field;
        Json value;
        // The name that take --only knows the field's group by.
        const char* group;
        // In the order in which load, dump and check must report them; the first is also the one
        // take names.
        std::vector<std::string> findings;
    } cases[] = {
        {"a team name of 13 bytes",
         Json::json_pointer("/TeamName/1"),
         std::string(13, 'T'),
         "names",
         {"Team name, team 2: no NUL in its first 13 bytes (must be at most 12 characters)"}},
        {"an engine name of 13 bytes",
         Json::json_pointer("/EngineName/13"),
         std::string(13, 'E'),
         "names",
         {"Engine name, team 14: no NUL in its first 13 bytes (must be at most 12 characters)"}},
        // Car 1 sits in team 1's first seat.
        {"a driver name of 24 bytes",
         Json::json_pointer("/DriverName/0"),
         std::string(24, 'D'),
         "names",
         {"Driver name, team 1 1st driver: no NUL in its first 24 bytes (must be at most 23 characters)"}},
        {"a dial number of 40 bytes",
         Json::json_pointer("/GameOptions"),
         dialNumber,
         "options",
         {"Standard options, Dail number: no NUL in its first 40 bytes (must be at most 39 characters)"}},
        {"a description of 256 bytes",
         Json::json_pointer("/Description"),
         std::string(256, 'x'),
         "description",
         {"Description: no NUL in its first 256 bytes (must be at most 255 characters)"}},
        // Position 14: team 4 again, team 13 nowhere.
        {"a team twice in the pit lane",
         Json::json_pointer("/PitOrder/13"),
         4,
         "pitorder",
         {"Pit lane position 14: 4 (each team once: also at position 2)",
          "Pit lane order: team 13 at no position (each team once)"}},
        {"an aid of 2",
         Json::json_pointer("/DrivingAids/4/1"),
         2,
         "aids",
         {"Driving aids, Ace: Automatic gearbox: 2 (must be 0 or 1)"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every round begins with the unchanged dump, so only the one value is wrong.
        Json doc = dump;
        doc[c.field] = c.value;
        WriteText(dir.File("odd.json"), doc.dump());
        // One list, two forms: load joins the findings with "; " in a single line, and check gives
        // each a line of its own that starts with the file's name.
        std::string joined;
        std::string listed;
        for (const std::string& finding : c.findings) {
            joined += (joined.empty() ? "" : "; ") + finding;
            listed += "b.vye: " + finding + "\n";
        }

        const Result refused = Call({"load", "odd.json", "b.vye"});
        EXPECT_EQ(refused.status, 2);
        EXPECT_EQ(refused.err, "vyr-set: odd.json: " + joined + " (--force writes it as given)\n");
        EXPECT_FALSE(Exists("b.vye"));

        const Result forced = Call({"load", "--force", "odd.json", "b.vye"});
        ASSERT_EQ(forced.status, 0) << forced.err;
        const Json dumped = Json::parse(Call({"dump", "b.vye"}).out);
        // Reading the field back after --force shows that the value was written whole, with no cut
        // and no added NUL.
        EXPECT_EQ(dumped[c.field], c.value);
        EXPECT_EQ(dumped["refused"], Json(c.findings));
        const Result check = Call({"check", "--rules", "b.vye"});
        EXPECT_EQ(check.status, 1);
        EXPECT_EQ(check.out, listed);
        // Takes from b.vye into a.vye. The whole group is refused at its first bad value, and with
        // --dry-run the later rounds would find a.vye unchanged in any case.
        const Result take = Call({"take", "--dry-run", "--only", c.group, "b.vye", "a.vye"});
        EXPECT_EQ(take.status, 2);
        EXPECT_EQ(take.err, "vyr-set: b.vye: " + c.findings.front() + " (nothing was taken)\n");
        // The next round loads into b.vye without --force and expects it not to exist afterwards,
        // so the file must go.
        std::filesystem::remove(dir.File("b.vye"));
    }
}

TEST_F(VyrSet, CheckRulesListsEveryRefusedValueAndNothingForTheDefaults)
{
    WriteSet("good.vye", DefaultFile());
    const Result clean = Call({"check", "--rules", "good.vye"});
    EXPECT_EQ(clean.status, 0) << clean.err;
    // With --rules only refused values are printed: a file without any gives no line, not even
    // "checksum holds".
    EXPECT_EQ(clean.out, "");

    EditSet set;
    SetDefaults(set);
    // A helper from the test support, not the set's array of the same name. It leaves the two
    // refused values that the expected output below lists.
    DamageValues(set);
    WriteSet("bad.vye", EncodeEditorFile(set));
    // good.vye stands first and adds nothing to the output, and status 1 comes from bad.vye alone.
    const Result listed = Call({"check", "--rules", "good.vye", "bad.vye"});
    EXPECT_EQ(listed.status, 1);
    EXPECT_EQ(listed.out, "bad.vye: Car number, team 3 2nd driver: 0 (must be 1-40)\n"
                          "bad.vye: Race laps, Monte Carlo: 200 (must be 3-127)\n");

    const Result json = Call({"check", "--rules", "--json", "bad.vye"});
    EXPECT_EQ(json.status, 1);
    // The output for one file is one JSON object, so it can be parsed as a whole; several files
    // would need splitting by line.
    const Json line = Json::parse(json.out);
    EXPECT_EQ(line["file"], "bad.vye");
    ASSERT_EQ(line["findings"].size(), 2u);
    EXPECT_EQ(
        line["findings"][0],
        Json::parse(
            R"j({"field": "Car number, team 3 2nd driver", "value": "0", "rule": "must be 1-40", "refused": true})j"));
}

TEST_F(VyrSet, ACorruptedOrShortSetIsRefusedWithTheWindowsMessage)
{
    auto corrupted = Bytes(DefaultFile());
    // Leaves the length right and breaks the checksum, whereas short.vye below fails by its length
    // before any checksum matters.
    corrupted[100] ^= 0x01;
    Write("bad.vye", corrupted);
    // 24000 bytes are 577 fewer than a set file has.
    Write("short.vye", std::vector<std::uint8_t>(24000, 0));
    WriteSet("good.vye", DefaultFile());

    const struct {
        std::vector<std::string> args;
        const char* err;
    } cases[] = {
        {{"dump", "bad.vye"}, "vyr-set: bad.vye: Error in bad.vye! (its checksum fails; --force shows it anyway)\n"},
        {{"diff", "good.vye", "bad.vye"},
         "vyr-set: bad.vye: Error in bad.vye! (its checksum fails; --force shows it anyway)\n"},
        {{"dump", "short.vye"}, "vyr-set: short.vye: not a set file (24000 bytes, 24577 expected).\n"},
        {{"dump", "gone.vye"}, "vyr-set: gone.vye don't exist.\n"},
    };
    for (const auto& c : cases) {
        const Result r = Call(c.args);
        EXPECT_EQ(r.status, 2) << *c.args.begin();
        EXPECT_EQ(r.err, c.err);
        // A refused file must leave stdout empty, so that a dump sent to a file or a pipe does not
        // hold half a document.
        EXPECT_EQ(r.out, "");
    }
}

TEST_F(VyrSet, DiffListsTheChangedFieldOnly)
{
    WriteSet("a.vye", DefaultFile());
    // A file compared with itself has no differences: status 0 and no output at all, not even a
    // remark.
    const Result same = Call({"diff", "a.vye", "a.vye"});
    EXPECT_EQ(same.status, 0);
    EXPECT_EQ(same.out, "");

    Json doc = Json::parse(Call({"dump", "a.vye"}).out);
    doc["PitOrder"][19] = 7;
    WriteText(dir.File("b.json"), doc.dump());
    ASSERT_EQ(Call({"load", "b.json", "b.vye"}).status, 0);
    const Result changed = Call({"diff", "a.vye", "b.vye"});
    EXPECT_EQ(changed.status, 1);
    EXPECT_EQ(changed.out, "Pit lane position 20: 20 \u2192 7\n");
}

TEST_F(VyrSet, FixChecksumRenewsAStateFileAndKeepsTheOldOne)
{
    auto edited = StateFile();
    edited[14322] = 0x05;  // a car number changed by other means
    // The image as a vector, kept for comparing with the backup and, up to the checksum, with the
    // renewed file.
    const std::vector<std::uint8_t> before(edited.begin(), edited.end());
    Write("qelstate.sav", before);

    const Result fixed = Call({"fix-checksum", "qelstate.sav"});
    EXPECT_EQ(fixed.status, 0) << fixed.err;
    EXPECT_EQ(fixed.out, "qelstate.sav: checksum renewed (old file kept as qelstate.sav.bak)\n");
    // The backup holds the bytes from before the renewal, the stale checksum included.
    EXPECT_EQ(Read("qelstate.sav.bak"), before);
    auto after = Read("qelstate.sav");
    // Must hold before the next line, which reads a checksum at a fixed offset and would run past
    // a shorter file.
    ASSERT_EQ(after.size(), StateImageSize);
    EXPECT_TRUE(ChecksumHolds(after.data(), StateChecksumOffset));
    // Everything in front of the checksum is unchanged, byte 14322 with its edited value included:
    // only the checksum was renewed.
    EXPECT_TRUE(std::equal(after.begin(), after.begin() + StateChecksumOffset, before.begin()));

    // With nothing to renew the tool reports that the checksum holds and does not speak of a
    // backup.
    const Result again = Call({"fix-checksum", "qelstate.sav"});
    EXPECT_EQ(again.status, 0);
    EXPECT_EQ(again.out, "qelstate.sav: checksum holds\n");
    EXPECT_EQ(Read("qelstate.sav"), after);

    // A later fix keeps the first backup: it is the oldest copy there is.
    auto second = after;
    // Another change, so the tool has to write a second time while a backup is already there.
    second[14323] ^= 0x01;
    Write("qelstate.sav", second);
    const Result later = Call({"fix-checksum", "qelstate.sav"});
    EXPECT_EQ(later.status, 0);
    EXPECT_EQ(later.out, "qelstate.sav: checksum renewed\n");
    EXPECT_EQ(Read("qelstate.sav.bak"), before);
}

// The file is asked whether it may be replaced before its backup is made,
// as the exports do: a refusal leaves no qelstate.sav.bak behind.
TEST_F(VyrSet, FixChecksumRefusesAWriteProtectedFileBeforeMakingItsBackup)
{
    auto state = StateFile();
    // Gives the tool a reason to write: with a checksum that holds it would leave the file alone
    // and not meet the protection.
    state[3] ^= 0x10;
    Write("qelstate.sav", Bytes(state));
    // Root may write any file, so the run drops to nobody, who may write the
    // folder but not the file.
    const bool root = ::geteuid() == 0;
    // nobody must be able to enter the folder and create files in it. Then a backup could be made,
    // and its absence below shows that the tool asked first.
    ASSERT_EQ(::chmod(dir.Path().c_str(), 0777), 0);
    // As root the file belongs to root and 0644 lets nobody read it but not write it. Otherwise
    // the user owns the file, and 0444 takes away the owner's own right to write.
    ASSERT_EQ(::chmod(dir.File("qelstate.sav").c_str(), root ? 0644 : 0444), 0);
    Streams streams;
    // Has an effect only when the tests run as root; for other users RunIn leaves the user as it
    // is.
    streams.asNobody = true;
    const Result r = RunIn(dir, {"fix-checksum", "qelstate.sav"}, streams);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "vyr-set: qelstate.sav: File access denied (Permission denied)\n");
    EXPECT_FALSE(Exists("qelstate.sav.bak"));
    // The folder allows the file to be replaced by renaming, so this also shows that the tool did
    // not go round the file's protection that way.
    EXPECT_EQ(Read("qelstate.sav"), Bytes(state));
}

TEST_F(VyrSet, FixChecksumRefusesWhatIsNotAStateFile)
{
    WriteSet("a.vye", DefaultFile());
    // The length tells a set from a saved state. Renewing at the saved state's offset would
    // overwrite two different things in one file, so the set has to stay as it was.
    const Result set = Call({"fix-checksum", "a.vye"});
    EXPECT_EQ(set.status, 2);
    EXPECT_EQ(set.err, "vyr-set: a.vye: 24577 bytes, a set file rather than a saved-state file (15946 bytes); nothing "
                       "changed (the editor renews a set file's checksum when it saves the set).\n");
    EXPECT_EQ(Read("a.vye"), Bytes(DefaultFile()));

    // The name is right and the length is not. The refusal must come before the backup is made, as
    // the last check shows.
    Write("qelstate.sav", std::vector<std::uint8_t>(15000, 0));
    const Result shortFile = Call({"fix-checksum", "qelstate.sav"});
    EXPECT_EQ(shortFile.status, 2);
    EXPECT_EQ(shortFile.err,
              "vyr-set: qelstate.sav: 15000 bytes, shorter than a saved-state file (15946 bytes); nothing changed.\n");
    EXPECT_FALSE(Exists("qelstate.sav.bak"));
}

// ---- the exchanges with a game folder ----

namespace {

// Adds an empty game folder and a set file, a.vye, to the plain fixture. Tests put the game's
// files in themselves, so one that leaves them out tests the missing case.
class VyrSetExchange : public VyrSet {
protected:
    // gtest calls this after the fixture is built, so `dir` already exists.
    void SetUp() override
    {
        std::filesystem::create_directory(dir.File("game"));
        EditSet set = NamedSet();
        // Gives the set executable values of its own, so an import or export that left them alone
        // could be told from one that moved them.
        SetOddExeValues(set);
        setFile = EncodeEditorFile(set);
        WriteSet("a.vye", setFile);
    }
    // Decodes a.vye as it is now. Each call also checks that the tool left a file whose checksum
    // holds, and the failure is reported in the calling test.
    EditSet SetInFile() const
    {
        EditSet set;
        const auto bytes = Read("a.vye");
        EditorFileBytes file;
        std::copy(bytes.begin(), bytes.end(), file.begin());
        EXPECT_TRUE(EditorFileChecksumHolds(file));
        DecodeEditorFile(file, set);
        return set;
    }

    // The bytes a.vye started with, for the tests that must show it was not touched.
    EditorFileBytes setFile;
};

// The full stderr for a missing game file, the prefix and line break included. Both assume that
// the game folder was given as "game".
const std::string StateMissing = "vyr-set: game/qelstate.sav don't exist.\n";
const std::string ExeMissing = "vyr-set: game/vyr.exe don't exist.\n";

}  // namespace

TEST_F(VyrSetExchange, ImportSavTakesTheGameFileIntoTheSetAndNothingElse)
{
    Write("game/qelstate.sav", SyntheticStateFile());
    // Taken before the import, to tell later which parts of the set the import changed and which
    // it left.
    const EditSet before = SetInFile();

    const Result r = Call({"import-sav", "a.vye", "game"});
    EXPECT_EQ(r.status, 0) << r.err;
    const EditSet after = SetInFile();
    // The set file keeps the image as the editor's save packs it.
    EditSet imported;
    // The expected image is worked out in the test by unpacking the game's image into the fields
    // and packing it again. Bytes that packing rewrites may differ from the raw file, so comparing
    // with that would be wrong.
    const auto state = SyntheticStateFile();
    std::copy(state.begin(), state.end(), imported.StateImage.begin());
    UnpackStateImage(imported);
    PackStateImage(imported);
    EXPECT_EQ(after.StateImage, imported.StateImage);
    // A saved state does not hold the executable's values, so these have to be the set's own, as
    // before.
    EXPECT_TRUE(SameExeSettings(after, before));
    EXPECT_EQ(after.Description, before.Description);
    EXPECT_EQ(after.GamePath().Str(), "/games/vyr/");  // the set's own folder stays
}

TEST_F(VyrSetExchange, ImportSavRefusalsLeaveTheSetFileAsItWas)
{
    auto bad = SyntheticStateFile();
    // The synthetic file is sound as made; one flipped bit leaves its length and breaks its
    // checksum.
    bad[700] ^= 0x01;
    const struct {
        const char* name;
        std::vector<std::uint8_t> state;  // empty: no file
        std::string err;
    } cases[] = {
        {"missing", {}, StateMissing},
        {"bad checksum", bad, "vyr-set: game/qelstate.sav: Error in qelstate.sav file!\n"},
        {"short", std::vector<std::uint8_t>(15000, 0), "vyr-set: game/qelstate.sav: Read beyond end of file\n"},
    };
    for (const auto& c : cases) {
        // Clears away the file of the round before, so "missing" really has none. remove returns
        // false and does not throw when there is nothing to delete.
        std::filesystem::remove(dir.File("game/qelstate.sav"));
        if (!c.state.empty())
            Write("game/qelstate.sav", c.state);
        // The folder is given with its final slash here, and the messages must still read
        // game/qelstate.sav with a single one.
        const Result r = Call({"import-sav", "a.vye", "game/"});
        EXPECT_EQ(r.status, 2) << c.name;
        EXPECT_EQ(r.err, c.err) << c.name;
        // The set file is rewritten in place by a good import, so each refusal has to come before
        // the first byte is written.
        EXPECT_EQ(Read("a.vye"), Bytes(setFile)) << c.name;
    }
}

TEST_F(VyrSetExchange, ExportSavWritesThePackedImageAndKeepsTheGamesFileOnce)
{
    const auto original = SyntheticStateFile();
    Write("game/qelstate.sav", original);
    // The expected export is built from a.vye itself: decode, pack, then renew the checksum, in
    // that order, because the checksum covers what packing wrote.
    EditSet expected = SetInFile();
    PackStateImage(expected);
    RenewStateImageChecksum(expected.StateImage);

    const Result first = Call({"export-sav", "a.vye", "game"});
    EXPECT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(first.out, "The old game/qelstate.sav is kept as game/qelstate.sav.bak.\n");
    EXPECT_EQ(Read("game/qelstate.sav"), Bytes(expected.StateImage));
    EXPECT_EQ(Read("game/qelstate.sav.bak"), original);
    // An export only reads the set; the game's file is the one that changes.
    EXPECT_EQ(Read("a.vye"), Bytes(setFile));

    // A second export prints nothing, since the backup exists. It must keep the game's original
    // and not be replaced by the result of the first export.
    const Result second = Call({"export-sav", "a.vye", "game"});
    EXPECT_EQ(second.status, 0);
    EXPECT_EQ(second.out, "");
    EXPECT_EQ(Read("game/qelstate.sav.bak"), original);

    // The folder is missing, not just the file, and an export does not make it.
    const Result noFolder = Call({"export-sav", "a.vye", "nowhere"});
    EXPECT_EQ(noFolder.status, 2);
    EXPECT_EQ(noFolder.err, "vyr-set: nowhere/qelstate.sav: Path not found (No such file or directory)\n");
}

TEST_F(VyrSetExchange, ImportExeTakesTheExecutablesValuesIntoTheSet)
{
    Write("game/vyr.exe", SyntheticExecutable());
    EditSet expected = SetInFile();
    // ImportExecutable finds vyr.exe through the set's own game folder, so the copy has to point
    // at the test's folder. The tool gets the folder as an argument, and its set must keep
    // "/games/vyr/", as the last check shows.
    expected.GamePath().Assign(dir.File("game/"));
    ASSERT_EQ(ImportExecutable(expected).outcome, ExeOutcome::Done);
    // As the set file holds them: the last byte of TeamPerf[3] is shared with CarPerfA.
    DecodeEditorFile(EncodeEditorFile(expected), expected);

    const Result r = Call({"import-exe", "a.vye", "game"});
    EXPECT_EQ(r.status, 0) << r.err;
    const EditSet after = SetInFile();
    EXPECT_TRUE(SameExeSettings(after, expected));
    // Shows that the values the set now has are not simply those of NamedSet, so the comparison
    // above has something to tell apart.
    EXPECT_FALSE(SameExeSettings(after, NamedSet()));
    // An executable gives no saved-state values, so the image must match the one in the set before
    // the import.
    EXPECT_EQ(after.StateImage, expected.StateImage);
    EXPECT_EQ(after.GamePath().Str(), "/games/vyr/");
}

TEST_F(VyrSetExchange, ExportExePatchesInPlaceAndKeepsTheOriginalOnce)
{
    const auto original = SyntheticExecutable();
    Write("game/vyr.exe", original);
    // A second folder with the same executable. The library patches that one in this process, and
    // its result is the measure for the tool's.
    std::filesystem::create_directory(dir.File("reference"));
    Write("reference/vyr.exe", original);
    EditSet reference = SetInFile();
    // ExportExecutable writes to the set's own game folder, so the reference must be pointed away
    // from the folder the tool is given.
    reference.GamePath().Assign(dir.File("reference/"));
    ASSERT_EQ(ExportExecutable(reference).outcome, ExeOutcome::Done);

    const Result r = Call({"export-exe", "a.vye", "game"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "The old game/vyr.exe is kept as game/vyr.exe.bak.\n");
    EXPECT_EQ(Read("game/vyr.exe"), Read("reference/vyr.exe"));
    // Without this check the test would also pass if neither the tool nor the library had changed
    // a byte.
    EXPECT_NE(Read("game/vyr.exe"), original);
    EXPECT_EQ(Read("game/vyr.exe.bak"), original);
    EXPECT_EQ(Read("a.vye"), Bytes(setFile));
}

TEST_F(VyrSetExchange, AShortOrMissingExecutableIsRefusedAndNothingChanges)
{
    // One byte below the 1954115 that the message gives as the least length, so it tests the very
    // edge of the rule.
    const std::vector<std::uint8_t> shortExe(1954114, 0x5A);
    for (const char* command : {"import-exe", "export-exe"}) {
        // The second round finds the short file of the first, so it is removed to test the missing
        // file again.
        std::filesystem::remove(dir.File("game/vyr.exe"));
        const Result missing = Call({command, "a.vye", "game"});
        EXPECT_EQ(missing.status, 2) << command;
        EXPECT_EQ(missing.err, ExeMissing) << command;

        Write("game/vyr.exe", shortExe);
        const Result refused = Call({command, "a.vye", "game"});
        EXPECT_EQ(refused.status, 2) << command;
        EXPECT_EQ(refused.err, "vyr-set: " + msg::ExeTooShort("game/vyr.exe", shortExe.size(), 1954115) + "\n")
            << command;
        EXPECT_EQ(Read("game/vyr.exe"), shortExe) << command;
        // The length is checked before anything is kept or written, so a refused export leaves no
        // backup.
        EXPECT_FALSE(Exists("game/vyr.exe.bak")) << command;
        EXPECT_EQ(Read("a.vye"), Bytes(setFile)) << command;
    }
}

TEST_F(VyrSetExchange, AGameFolderTheSetCannotHoldIsRefused)
{
    // "game/" and 80 letters make 85 characters, 86 with the final slash, which is more than the
    // 79 a path field holds. The folder does not exist, yet the message is about the length, so
    // that is checked first.
    const std::string longFolder = "game/" + std::string(80, 'x');
    const Result r = Call({"export-sav", "a.vye", longFolder});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err,
              "vyr-set: " + longFolder + ": a game folder may have at most 79 characters, its final / included.\n");
}

TEST_F(VyrSetExchange, InfoAndCheckKnowAnExecutableByItsLength)
{
    Write("game/vyr.exe", SyntheticExecutable());
    // Writes the set's values into the executable, so info has known numbers to show: 101 laps for
    // Interlagos and a pit order that begins with 20. It also makes the backup used further down.
    ASSERT_EQ(Call({"export-exe", "a.vye", "game"}).status, 0);

    const Result info = Call({"info", "game/vyr.exe"});
    EXPECT_EQ(info.status, 0) << info.err;
    EXPECT_EQ(info.out.rfind("game/vyr.exe: game executable (1954448 bytes), no checksum\n", 0), 0u) << info.out;
    EXPECT_NE(info.out.find("  Interlagos   101\n"), std::string::npos) << info.out;
    EXPECT_NE(info.out.find("Pit order: 20 19 18 17"), std::string::npos) << info.out;

    // The backup has the executable's length, but the exchange reads only a file named vyr.exe.
    const Result backup = Call({"info", "game/vyr.exe.bak"});
    EXPECT_EQ(backup.status, 0) << backup.err;
    // The backup's length is enough to name its kind, but the values are left out with a note.
    // That is not an error, so the status is 0.
    EXPECT_EQ(backup.out, "game/vyr.exe.bak: game executable (1954448 bytes), no checksum\n"
                          "(its values are read from a file named vyr.exe)\n");

    const Json exe = Json::parse(Call({"info", "--json", "game/vyr.exe"}).out);
    EXPECT_EQ(exe["kind"], "executable");
    EXPECT_EQ(exe["checksum"], "none");
    EXPECT_EQ(exe["race_laps"]["Interlagos"], 101);
    EXPECT_EQ(exe["pit_order"][0], 20);
    // Team names are kept in the saved state and not in the executable, so the key must be missing
    // and not empty.
    EXPECT_FALSE(exe.contains("teams"));
    const Json copy = Json::parse(Call({"info", "--json", "game/vyr.exe.bak"}).out);
    EXPECT_EQ(copy["kind"], "executable");
    EXPECT_FALSE(copy.contains("race_laps"));

    // An executable has no checksum to fail, so it does not raise the status above 0.
    const Result check = Call({"check", "game/vyr.exe", "a.vye"});
    EXPECT_EQ(check.status, 0);
    EXPECT_EQ(check.out, "game/vyr.exe: no checksum\na.vye: checksum holds\n");
}

// ---- the machine forms ----

TEST_F(VyrSet, InfoJsonGivesEveryPartOfTheSummaryFieldByField)
{
    EditSet named = NamedSet();
    WriteSet("named.vye", EncodeEditorFile(named));
    const Result r = Call({"info", "--json", "named.vye"});
    ASSERT_EQ(r.status, 0) << r.err;
    const Json doc = Json::parse(r.out);
    EXPECT_EQ(doc["file"], "named.vye");
    EXPECT_EQ(doc["kind"], "set");
    EXPECT_EQ(doc["size"], 24577);
    EXPECT_EQ(doc["checksum"], "holds");
    EXPECT_EQ(doc["message"], "checksum holds");
    EXPECT_EQ(doc["description"], "Season 97");
    EXPECT_EQ(doc["game_folder"], "/games/vyr/");
    // The sizes are asserted before elements are read, so a short array ends the test here instead
    // of in a read past its end.
    ASSERT_EQ(doc["teams"].size(), static_cast<std::size_t>(TeamCount));
    EXPECT_EQ(doc["teams"][0], Json::parse(R"({"team": 1, "name": "Halcyon", "engine": "Vortex"})"));
    ASSERT_EQ(doc["seats"].size(), static_cast<std::size_t>(SeatCount));
    // Element 1 is seat 2, the seat NamedSet marked as selected; seat 1 is checked too, so a flag
    // that is true for all would be noticed.
    EXPECT_EQ(doc["seats"][1],
              Json::parse(R"({"seat": 2, "team": 1, "car": 2, "driver": "Mara Quell", "selected": true})"));
    EXPECT_EQ(doc["seats"][0]["selected"], false);
    EXPECT_EQ(doc["race_laps"]["Interlagos"], 20);
    EXPECT_EQ(doc["race_laps"].size(), 16u);
    EXPECT_EQ(doc["pit_order"], Json::parse("[1, 4, 3, 11, 10, 6, 12, 9, 5, 8, 7, 2, 14, 13, 15, 16, 17, 18, 19, 20]"));
    EXPECT_EQ(doc["driving_aids"]["Ace"], Json::parse(R"(["Auto-breaking", "Automatic gearbox", "Throttle help"])"));
    EXPECT_EQ(doc["speed_limit"], Json::parse(R"({"mph": 80, "kph": 128, "removed": false})"));

    // A saved-state file has the image part only; a bad checksum says "fails" with the editor's message.
    auto state = StateFile();
    // A flipped bit with the stale checksum kept, so the JSON form is tested on a failing file as
    // well. Status 1 and the parts shown match the plain form.
    state[3] ^= 0x10;
    Write("qelstate.sav", Bytes(state));
    const Result s = Call({"info", "--json", "qelstate.sav"});
    EXPECT_EQ(s.status, 1);
    const Json stateDoc = Json::parse(s.out);
    EXPECT_EQ(stateDoc["kind"], "state");
    EXPECT_EQ(stateDoc["checksum"], "fails");
    EXPECT_EQ(stateDoc["message"], "Error in qelstate.sav file!");
    EXPECT_EQ(stateDoc["teams"][0]["name"], "Halcyon");
    EXPECT_FALSE(stateDoc.contains("race_laps"));
    EXPECT_FALSE(stateDoc.contains("description"));

    // A seat whose car number is out of range has no driver; names keep their Latin-1 characters.
    EditSet damaged = NamedSet();
    // Seat 1 gets a car that does not exist. In JSON that is a null driver, which a script can
    // tell from an empty name.
    damaged.SlotCarNumber[1] = 99;
    // One Latin-1 byte, 0xE9, that has to come out as a proper UTF-8 character, since JSON text
    // cannot carry the bare byte.
    StoreText(damaged.TeamName[3], "Caf\xE9");
    WriteSet("damaged.vye", EncodeEditorFile(damaged));
    const Json damagedDoc = Json::parse(Call({"info", "--json", "damaged.vye"}).out);
    EXPECT_TRUE(damagedDoc["seats"][0]["driver"].is_null());
    EXPECT_EQ(damagedDoc["teams"][2]["name"], "Caf\u00e9");
}

TEST_F(VyrSet, CheckJsonIsOneObjectALinePerFile)
{
    WriteSet("good.vye", DefaultFile());
    auto corrupted = Bytes(DefaultFile());
    corrupted[24000] = 1;
    Write("bad.vye", corrupted);
    const Result r = Call({"check", "--json", "good.vye", "gone.vye", "bad.vye"});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "vyr-set: gone.vye don't exist.\n");
    // The output as a whole is not one JSON document; each line is parsed by itself, as a script
    // would do.
    std::vector<Json> lines;
    std::istringstream text(r.out);
    for (std::string line; std::getline(text, line);)
        lines.push_back(Json::parse(line));
    // The missing file has a line too, with "error" in place of a checksum, so the lines match the
    // arguments one to one. Its message is on stderr as well.
    ASSERT_EQ(lines.size(), 3u) << r.out;
    EXPECT_EQ(lines[0], Json::parse(R"({"file": "good.vye", "kind": "set", "size": 24577, "checksum": "holds",
                                        "message": "checksum holds"})"));
    EXPECT_EQ(lines[1], Json::parse(R"({"file": "gone.vye", "error": "gone.vye don't exist."})"));
    EXPECT_EQ(lines[2]["file"], "bad.vye");
    EXPECT_EQ(lines[2]["checksum"], "fails");
    EXPECT_EQ(lines[2]["message"], "Error in bad.vye!");
}

TEST_F(VyrSet, DiffJsonListsEachFieldWithItsOldAndNewValue)
{
    EditSet a;
    SetDefaults(a);
    EditSet b = a;
    b.RaceLaps[3] = 62;
    // A text holding the separator of the line form still splits where it should.
    a.Description.fill(0);
    b.Description.fill(0);
    StoreText(a.Description, "fast -> slow");
    StoreText(b.Description, "slow -> fast");
    // Car 14's name is at index 14 and the difference is named DriverName[14], so this form counts
    // as the set does and not from 0 as the dump does.
    StoreText(b.DriverName[14], "Mara Quell");
    WriteSet("a.vye", EncodeEditorFile(a));
    WriteSet("b.vye", EncodeEditorFile(b));

    const Result r = Call({"diff", "--json", "a.vye", "b.vye"});
    ASSERT_EQ(r.status, 1) << r.err;
    const Json doc = Json::parse(r.out);
    EXPECT_EQ(doc["a"], "a.vye");
    EXPECT_EQ(doc["b"], "b.vye");
    const Json& differences = doc["differences"];
    const Result lines = Call({"diff", "a.vye", "b.vye"});
    // Both forms must report the same number of differences: one object for each line of the plain
    // form.
    EXPECT_EQ(differences.size(), static_cast<std::size_t>(std::count(lines.out.begin(), lines.out.end(), '\n')));
    // Looks a difference up by its name, so the test does not depend on their order. A missing one
    // is reported with the whole document, and an empty value is returned for the caller's check.
    auto find = [&](const std::string& name) -> Json {
        for (const auto& d : differences)
            if (d["name"] == name)
                return d;
        ADD_FAILURE() << name << " not in " << doc.dump();
        return {};
    };
    // The old and new values are strings even for numbers, so fields of every type have the same
    // form.
    EXPECT_EQ(find("RaceLaps[3]"), Json::parse(R"({"name": "RaceLaps[3]", "group": "Number of laps in 100% races",
                                                    "label": "Race laps, Imola", "old": "61", "new": "62"})"));
    const Json description = find("Description");
    EXPECT_EQ(description["old"], "fast -> slow");
    EXPECT_EQ(description["new"], "slow -> fast");
    EXPECT_EQ(find("DriverName[14]")["new"], "Mara Quell");

    const Json same = Json::parse(Call({"diff", "--json", "a.vye", "a.vye"}).out);
    // Equal sets give an empty array and not a missing key, so a script can loop over it without a
    // special case.
    EXPECT_EQ(same["differences"], Json::array());
}

// File names and the game folder follow the path rule in every machine form,
// so a name that is not UTF-8 neither stops the output nor loses a byte.
TEST_F(VyrSet, MachineFormsNameFilesAndTheGameFolderByThePathRule)
{
    // The byte 0xE9 before a t or a dot is not valid UTF-8, so the name has to travel as hex: e9
    // 74 e9 2e 76 79 65 is the whole file name.
    const std::string latin1 = "\xe9t\xe9.vye";
    const Json latin1Json = Json::parse(R"({"hex": "e974e92e767965"})");
    WriteSet("s.vye", DefaultFile());
    WriteSet(latin1, DefaultFile());

    // The odd names stand between two plain ones, so the last line shows that the output went on
    // after them. The missing one makes the status 2.
    const Result check = Call({"check", "--json", "s.vye", latin1, "gone\xe9.vye", "s.vye"});
    EXPECT_EQ(check.status, 2);
    std::vector<Json> lines;
    std::istringstream text(check.out);
    for (std::string line; std::getline(text, line);)
        lines.push_back(Json::parse(line));
    ASSERT_EQ(lines.size(), 4u) << check.out << check.err;
    EXPECT_EQ(lines[1]["file"], latin1Json);
    EXPECT_EQ(lines[1]["checksum"], "holds");
    EXPECT_EQ(lines[2]["file"], Json::parse(R"({"hex": "676f6e65e92e767965"})"));
    EXPECT_TRUE(lines[2].contains("error")) << lines[2].dump();
    EXPECT_EQ(lines[3]["file"], "s.vye");

    const Result info = Call({"info", "--json", latin1});
    ASSERT_EQ(info.status, 0) << info.err;
    EXPECT_EQ(Json::parse(info.out)["file"], latin1Json);

    // Both files hold the defaults, so the status is 0 and only the two names are of interest.
    const Result diff = Call({"diff", "--json", "s.vye", latin1});
    ASSERT_EQ(diff.status, 0) << diff.err;
    EXPECT_EQ(Json::parse(diff.out)["a"], "s.vye");
    EXPECT_EQ(Json::parse(diff.out)["b"], latin1Json);

    // The game folder as the dump and the windows take it; plain info shows it as the windows do.
    const struct {
        std::string folder;
        Json json;
        std::string shown;
    } folders[] = {
        {"/games/\u0141\u00f3d\u017a/", Json("/games/\u0141\u00f3d\u017a/"),
         "Game folder: /games/\u0141\u00f3d\u017a/\n"},
        {"/games/\xe9/", Json::parse(R"({"hex": "2f67616d65732fe92f"})"), "Game folder: /games/\u00e9/\n"},
    };
    for (const auto& f : folders) {
        EditSet set = NamedSet();
        set.GamePath().Assign(f.folder);
        WriteSet("folder.vye", EncodeEditorFile(set));
        const Result json = Call({"info", "--json", "folder.vye"});
        ASSERT_EQ(json.status, 0) << json.err;
        EXPECT_EQ(Json::parse(json.out)["game_folder"], f.json) << f.shown;
        EXPECT_NE(Call({"info", "folder.vye"}).out.find(f.shown), std::string::npos) << f.shown;
    }
}

TEST_F(VyrSet, DiffShowsControlCharactersAsQuestionMarks)
{
    EditSet a;
    SetDefaults(a);
    EditSet b = a;
    // Zero-filled for the same reason in both sets: the descriptions should differ by their text
    // alone.
    a.Description.fill(0);
    b.Description.fill(0);
    StoreText(a.Description, "plain");
    // ESC [31m colours a terminal red, BEL rings it, CSI (C1) starts a sequence too.
    StoreText(b.Description, "\x1b[31mred\x07\x9b"
                             "2J");
    WriteSet("a.vye", EncodeEditorFile(a));
    WriteSet("b.vye", EncodeEditorFile(b));

    const Result r = Call({"diff", "a.vye", "b.vye"});
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_EQ(r.out.find_first_of("\x1b\x07"), std::string::npos) << r.out;
    // 0x9B printed as Latin-1 would be the UTF-8 pair C2 9B, which some terminals obey as a
    // control sequence, so that pair is looked for as well.
    EXPECT_EQ(r.out.find("\xc2\x9b"), std::string::npos) << r.out;
    // Four bytes are replaced one for one, or rather three: ESC, BEL and 0x9B each become a
    // question mark, and the printable characters between them stay.
    EXPECT_NE(r.out.find(": plain \u2192 ?[31mred??2J\n"), std::string::npos) << r.out;

    // The machine form keeps every character, escaped by JSON.
    const Json doc = Json::parse(Call({"diff", "--json", "a.vye", "b.vye"}).out);
    ASSERT_EQ(doc["differences"].size(), 1u) << doc.dump();
    EXPECT_EQ(doc["differences"][0]["new"], "\x1b[31mred\x07\u009b2J");
}

// Writing a dump or a set over the file it is made from would lose that file:
// refused under any name, through a link or the standard input, and the file is kept.
TEST_F(VyrSet, AnOutputThatIsTheInputIsRefusedAndTheFileKept)
{
    WriteSet("s.vye", DefaultFile());
    // The link's target is relative to the link's own folder, so it points at s.vye beside it.
    std::filesystem::create_symlink("s.vye", dir.File("link.vye"));
    WriteText(dir.File("s.json"), cli::FormatSetJson(cli::DumpSetJson(DefaultFile())));
    WriteSet("t.vye", DefaultFile());
    // Makes a table from the set for the import-csv cases, which need one that is valid, so that
    // only the choice of output can be at fault.
    ASSERT_EQ(Call({"export-csv", "-o", "s.csv", "s.vye", "laps"}).status, 0);
    // The contents before any case runs. Every round compares all four files with them, not only
    // the one that its command names.
    const auto set = Read("s.vye");
    const auto json = Read("s.json");
    const auto other = Read("t.vye");
    const auto csv = Read("s.csv");
    // The endings of the messages; the output's name is put in front just as the user wrote it, so
    // "./s.vye" and "link.vye" are not resolved to s.vye.
    const std::string dumpRefused = " is the set being dumped; write the dump to another file.\n";
    const std::string loadRefused = " is the dump being loaded; write the set to another file.\n";
    const std::string fromRefused = " is the set being taken from; write the set to another file.\n";
    const std::string intoRefused =
        " is the set being taken into; leave out -o to rewrite it, or write to another file.\n";
    const std::string tableRefused = " is the table being imported; write the set to another file.\n";
    const std::string setRefused =
        " is the set being imported into; leave out -o to rewrite it, or write to another file.\n";
    // The cases reach the same file by its own name, through "./", through a symbolic link and
    // through standard input, so a comparison of names would not be enough. Most carry --force,
    // which must not lift the refusal.
    const struct {
        std::vector<std::string> args;
        std::string input;
        std::string err;
    } cases[] = {
        {{"dump", "--force", "-o", "s.vye", "s.vye"}, "/dev/null", "vyr-set: s.vye" + dumpRefused},
        {{"dump", "-o", "s.vye", "s.vye"}, "/dev/null", "vyr-set: s.vye" + dumpRefused},
        {{"dump", "-f", "--output=link.vye", "s.vye"}, "/dev/null", "vyr-set: link.vye" + dumpRefused},
        {{"dump", "-f", "-o", "./s.vye", "link.vye"}, "/dev/null", "vyr-set: ./s.vye" + dumpRefused},
        {{"dump", "-f", "-o", "s.vye", "-"}, dir.File("s.vye"), "vyr-set: s.vye" + dumpRefused},
        {{"load", "--force", "s.json", "s.json"}, "/dev/null", "vyr-set: s.json" + loadRefused},
        {{"load", "--force", "-", "s.json"}, dir.File("s.json"), "vyr-set: s.json" + loadRefused},
        {{"take", "--only", "laps", "-f", "-o", "link.vye", "s.vye", "t.vye"},
         "/dev/null",
         "vyr-set: link.vye" + fromRefused},
        {{"take", "--only", "laps", "-f", "-o", "s.vye", "t.vye", "s.vye"},
         "/dev/null",
         "vyr-set: s.vye" + intoRefused},
        {{"take", "--only", "laps", "-f", "-o", "s.vye", "t.vye", "-"},
         dir.File("s.vye"),
         "vyr-set: s.vye" + intoRefused},
        {{"import-csv", "-f", "-o", "s.csv", "s.vye", "laps", "s.csv"}, "/dev/null", "vyr-set: s.csv" + tableRefused},
        {{"import-csv", "-f", "-o", "./link.vye", "s.vye", "laps", "s.csv"},
         "/dev/null",
         "vyr-set: ./link.vye" + setRefused},
    };
    for (const auto& c : cases) {
        const Result r = Call(c.args, c.input);
        EXPECT_EQ(r.status, 2) << c.err;
        EXPECT_EQ(r.err, c.err);
        EXPECT_EQ(Read("s.vye"), set) << c.err;
        EXPECT_EQ(Read("s.json"), json) << c.err;
        EXPECT_EQ(Read("t.vye"), other) << c.err;
        EXPECT_EQ(Read("s.csv"), csv) << c.err;
        // The link must still be a link: an output that replaced it with a plain file would leave
        // s.vye whole and be missed by the checks above.
        EXPECT_TRUE(std::filesystem::is_symlink(dir.File("link.vye")));
    }
    // Another file, and the standard output, are written as ever.
    EXPECT_EQ(Call({"dump", "-o", "t.json", "s.vye"}).status, 0);
    EXPECT_EQ(Call({"dump", "-o", "-", "-"}, dir.File("s.vye")).status, 0);
    EXPECT_EQ(Call({"load", "--force", "s.json", "link.vye"}).status, 0);
    EXPECT_EQ(Call({"take", "--only", "laps", "-o", "u.vye", "t.vye", "s.vye"}).status, 0);
    EXPECT_EQ(Call({"import-csv", "-o", "v.vye", "s.vye", "laps", "s.csv"}).status, 0);
}

// What diff --help and the manual page show is a line diff really prints.
TEST_F(VyrSet, DiffHelpAndManualPageShowTheLinesDiffPrints)
{
    EditSet a;
    SetDefaults(a);
    EditSet b = a;
    // The sample line in the help and on the manual page is this very change, Imola from the
    // default 61 to 62; a new default or a new line format has to be carried over to both.
    b.RaceLaps[3] = 62;
    WriteSet("a.vye", EncodeEditorFile(a));
    WriteSet("b.vye", EncodeEditorFile(b));
    const Result diff = Call({"diff", "a.vye", "b.vye"});
    ASSERT_EQ(diff.status, 1) << diff.err;
    const std::string line = FirstLine(diff.out);
    // Fixes the line itself, so a change of format is reported here before the help and the page
    // are searched for it.
    ASSERT_EQ(line, "Race laps, Imola: 61 \u2192 62");

    const Result help = Call({"diff", "--help"});
    EXPECT_NE(help.out.find("\"" + line + "\""), std::string::npos) << help.out;
    // The page writes the arrow as roff's \(->.
    std::string inPage = line;
    // The arrow is three bytes in UTF-8, so its length is taken from the string and not assumed to
    // be 1.
    inPage.replace(inPage.find("\u2192"), std::string("\u2192").size(), "\\(->");
    const std::string page = ReadText(std::string(VYR_DATA_DIR) + "/vyr-set.1");
    // The line breaks on both sides demand that the example stands on a line of its own on the
    // page.
    EXPECT_NE(page.find("\n" + inPage + "\n"), std::string::npos) << inPage;
}

// Every command with a status 1 is named with it in the tool's help and on the
// page: a script reading only those must not take a listed value for an error.
TEST_F(VyrSet, TheToolsHelpAndThePageNameEveryCommandWithStatusOne)
{
    const std::string help = Call({"help"}).out;
    const auto from = help.find("\nExit status:\n");
    ASSERT_NE(from, std::string::npos);
    // Cuts out the part for status 1, from its own number to the line for status 2. A command
    // named elsewhere in the help then does not count.
    const auto one = help.find("\n  1 ", from);
    const std::string statusOne = help.substr(one, help.find("\n  2 ", one) - one);
    const std::string page = ReadText(std::string(VYR_DATA_DIR) + "/vyr-set.1");
    const auto section = page.find(".SH EXIT STATUS");
    ASSERT_NE(section, std::string::npos);
    const std::string pageStatus = page.substr(section, page.find("\n.B 2", section) - section);
    for (const auto& command : cli::AllCommands()) {
        // Commands whose table entry has no text for a failed check do not end with status 1 by
        // design and are passed over.
        if (command.failedCheck.empty())
            continue;
        // When the text mentions --rules, the status belongs to that option, so the help must name
        // the command together with it and not alone.
        const bool rules = command.failedCheck.find("--rules") != std::string::npos;
        const std::string named = rules ? command.name + " --rules" : command.name;
        EXPECT_NE(statusOne.find(named), std::string::npos) << named << " in: " << statusOne;
        // The page writes each hyphen of the option as \- and sets the command in bold, hence the
        // other spelling.
        const std::string inPage = rules ? ".B " + command.name + " \\-\\-rules" : command.name;
        EXPECT_NE(pageStatus.find(inPage), std::string::npos) << inPage;
    }
}

TEST_F(VyrSet, InfoShowsADescriptionOfSeveralLinesLineUnderLine)
{
    EditSet set = NamedSet();
    // Lines in a description end with CR LF. In plain info the CR must vanish and not print as a
    // control character.
    StoreText(set.Description, "Season 97\r\nwet races\r\nno aids");
    WriteSet("lines.vye", EncodeEditorFile(set));
    const Result info = Call({"info", "lines.vye"});
    EXPECT_EQ(info.status, 0) << info.err;
    // The following lines are indented by 13 blanks, the width of "Description: ", so a line of
    // the text cannot pass for a heading of info's own.
    EXPECT_NE(info.out.find("Description: Season 97\n"
                            "             wet races\n"
                            "             no aids\n"
                            "Game folder: /games/vyr/\n"),
              std::string::npos)
        << info.out;
    // The machine form keeps the line ends as stored, CR included.
    EXPECT_EQ(Json::parse(Call({"info", "--json", "lines.vye"}).out)["description"],
              "Season 97\r\nwet races\r\nno aids");
}

TEST_F(VyrSet, FixChecksumTellsAShortFromALongFile)
{
    // 15945 and 15947 lie one byte on either side of the right length, so the test is for
    // equality; 0 shows that an empty file gets the same answer as a short one.
    const struct {
        std::size_t size;
        std::string err;
    } cases[] = {
        {0, "vyr-set: qelstate.sav: 0 bytes, shorter than a saved-state file (15946 bytes); nothing changed.\n"},
        {15945,
         "vyr-set: qelstate.sav: 15945 bytes, shorter than a saved-state file (15946 bytes); nothing changed.\n"},
        {15947, "vyr-set: qelstate.sav: 15947 bytes, longer than a saved-state file (15946 bytes); nothing changed.\n"},
    };
    for (const auto& c : cases) {
        const std::vector<std::uint8_t> bytes(c.size, 0x11);
        Write("qelstate.sav", bytes);
        const Result r = Call({"fix-checksum", "qelstate.sav"});
        EXPECT_EQ(r.status, 2) << c.size;
        EXPECT_EQ(r.err, c.err);
        EXPECT_EQ(Read("qelstate.sav"), bytes);
        EXPECT_FALSE(Exists("qelstate.sav.bak"));
    }
}

TEST_F(VyrSet, ADamagedSetCanBeDumpedAndLoadedBackToARepairedSet)
{
    EditSet named = NamedSet();
    auto damaged = Bytes(EncodeEditorFile(named));
    // The file still decodes, but its checksum fails, so dump needs --force and load has to make a
    // new checksum.
    damaged[100] ^= 0x01;
    Write("damaged.vye", damaged);
    const Result dump = Call({"dump", "--force", "-o", "rescued.json", "damaged.vye"});
    ASSERT_EQ(dump.status, 0) << dump.err;
    EXPECT_EQ(dump.err, "vyr-set: damaged.vye: the checksum fails; shown as the file holds it\n");
    // With -o the document goes to the file, so only the warning is printed, and that on stderr.
    EXPECT_EQ(dump.out, "");
    ASSERT_EQ(Call({"load", "rescued.json", "rescued.vye"}).status, 0);
    const auto rescued = Read("rescued.vye");
    // load computes the checksum from the values it was given, so the rescued file is sound
    // although its source was not.
    EXPECT_TRUE(ChecksumHolds(rescued.data(), EditorChecksumOffset));
    // The first 1000 bytes contain the damaged byte 100. It is carried over as found: the checksum
    // is repaired, the data is not guessed at.
    EXPECT_TRUE(std::equal(rescued.begin(), rescued.begin() + 1000, damaged.begin()));
}

// ---- the shell completion ----

TEST_F(VyrSet, BashCompletesCommandsOptionsAndTheFilesEachArgumentTakes)
{
    // A mix to choose from: an upper-case ending that must be offered for a set, and d.txt, which
    // none of the expected lists contains.
    for (const char* name : {"a.vye", "b.VYE", "c.json", "d.txt", "qelstate.sav"})
        WriteText(dir.File(name), "");
    std::filesystem::create_directory(dir.File("game"));
    // One call of the shell function defined below for each line; the last word is the one being
    // completed, and '' stands for a word not yet begun.
    std::string asks = "ask vyr-set d\n"
                       "ask vyr-set diff --j\n"
                       "ask vyr-set diff --s\n"
                       "ask vyr-set load ''\n"
                       "ask vyr-set load c.json ''\n"
                       "ask vyr-set export-sav a.vye ''\n"
                       "ask vyr-set fix-checksum ''\n"
                       "ask vyr-set dump -o ''\n"
                       "ask vyr-set help fi\n"
                       "ask vyr-set restore ''\n"
                       "ask vyr-set restore game ''\n";
    // Each entry is the echoed command line followed by the line of its answers, sorted and with a
    // blank after each. An argument that takes a folder offers only "game"; one with nothing to
    // offer gives a single blank.
    std::vector<std::string> expected{
        "complete -F _vyr_set vyr-set\n",     "vyr-set d\ndiff dump \n",
        "vyr-set diff --j\n--json \n",        "vyr-set diff --s\n--stat \n",
        "vyr-set load \nc.json game \n",      "vyr-set load c.json \na.vye b.VYE game \n",
        "vyr-set export-sav a.vye \ngame \n", "vyr-set fix-checksum \ngame qelstate.sav \n",
        "vyr-set dump -o \nc.json game \n",   "vyr-set help fi\nfix-checksum \n",
        "vyr-set restore \ngame \n",          "vyr-set restore game \n \n",
    };
    // Sorts by byte value, as LC_ALL=C sort does in the script; another locale could place --help
    // and diff differently and fail the comparison.
    const auto joined = [](std::vector<std::string> words) {
        std::sort(words.begin(), words.end());
        std::string line;
        for (const auto& w : words)
            line += w + " ";
        return line;
    };
    // Every command, and each command's options, as the tool's own table has them.
    std::vector<std::string> names{"help", "--help", "--version"};
    for (const auto& command : cli::AllCommands()) {
        names.push_back(command.name);
        std::vector<std::string> options{"--help"};
        for (const auto& flag : command.flags) {
            const std::string spelled = cli::FlagNames(flag.flag);
            // Keeps the spelling from the first "--" on, so a short form in front of it is
            // dropped: the completion offers long options only.
            options.push_back(spelled.substr(spelled.find("--")));
        }
        // Asks and expectations are added in pairs from the command table, so an option missing
        // from the completion file fails here, and so does one it has too many.
        asks += "ask vyr-set " + command.name + " --\n";
        expected.push_back("vyr-set " + command.name + " --\n" + joined(options) + "\n");
    }
    asks += "ask vyr-set ''\n";
    expected.push_back("vyr-set \n" + joined(names) + "\n");

    const std::string script = dir.File(".complete.sh");
    // Plays the part of the shell: it fills COMP_WORDS with the words, points COMP_CWORD at the
    // last of them, empties COMPREPLY and calls the function. tr puts the sorted answers on one
    // line.
    WriteText(
        script,
        std::string("source '") + VYR_DATA_DIR +
            "/vyr-set.bash-completion'\n"
            "complete -p vyr-set\n"
            "ask() { COMP_WORDS=(\"$@\"); COMP_CWORD=$((${#COMP_WORDS[@]} - 1)); COMPREPLY=(); _vyr_set;\n"
            "  printf '%s\\n' \"$*\"; printf '%s\\n' \"${COMPREPLY[@]}\" | LC_ALL=C sort | tr '\\n' ' '; echo; }\n" +
            asks);
    // stderr goes into the same file, so a message from bash appears in the failure text.
    const std::string outFile = dir.File(".bash.out");
    const std::string command =
        "cd '" + dir.Path() + "' && bash --norc --noprofile '" + script + "' > '" + outFile + "' 2>&1";
    // A failure here means that the script could not be run to its end; comparing its output would
    // then only add noise, so the test stops.
    ASSERT_EQ(std::system(command.c_str()), 0) << ReadText(outFile);
    const std::string out = ReadText(outFile);
    for (const auto& line : expected)
        EXPECT_NE(out.find(line), std::string::npos) << line << "\n--- in ---\n" << out;
}

// The man page is written by hand: it must still name every command and option the tool has.
TEST(VyrSetManPage, NamesEveryCommandAndOption)
{
    const std::string page = ReadText(std::string(VYR_DATA_DIR) + "/vyr-set.1");
    // Stops at once if the page could not be read or is empty, instead of reporting each command
    // and option as missing.
    ASSERT_FALSE(page.empty());
    for (const auto& command : cli::AllCommands()) {
        // The macro in front of the name makes this the command's own entry and not a mention in
        // some sentence.
        EXPECT_NE(page.find(".BR " + command.name + " "), std::string::npos) << command.name;
        for (const auto& flag : command.flags) {
            // Every - of an option is written \- in the page.
            const std::string names = cli::FlagNames(flag.flag);
            const std::string longName = names.substr(names.find("--"));
            std::string escaped;
            for (const char c : longName)
                escaped += c == '-' ? std::string("\\-") : std::string(1, c);
            EXPECT_NE(page.find(escaped), std::string::npos) << command.name << " " << longName;
        }
    }
}
namespace {

// Makes a file of `size` bytes that reads as zeros and takes up next to no disk space. It returns
// nothing because ASSERT macros need a void function; a failure ends only this helper, not the
// test that called it.
void MakeSparse(const std::string& path, off_t size)
{
    // O_TRUNC first empties a file that is already there, so the whole length is a hole.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::ftruncate(fd, size), 0);
    ::close(fd);
}

}  // namespace

TEST_F(VyrSet, LoadReadsPipesRefusesWhatIsNoFileAndBoundsItsInput)
{
    WriteSet("a.vye", DefaultFile());
    const std::string json = Call({"dump", "a.vye"}).out;
    // The dump is the input for the rest of the test, so an empty one ends it here.
    ASSERT_FALSE(json.empty());

    // The JSON from a pipe named /dev/stdin: no size to ask for, read to its end.
    const std::string pipe = dir.File("in.pipe");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // Needs a thread of its own: opening the pipe for writing blocks until the child opens it for
    // reading, and that happens only inside the Call below.
    std::thread writer([&] {
        const int fd = ::open(pipe.c_str(), O_WRONLY);
        (void)!::write(fd, json.data(), json.size());
        ::close(fd);
    });
    // The input is opened by the child as its descriptor 0, and /dev/stdin then names that pipe,
    // which has no length to ask for.
    const Result piped = Call({"load", "/dev/stdin", "b.vye"}, pipe);
    // Joined before the result is judged, since the thread uses `json` and `pipe` by reference.
    writer.join();
    EXPECT_EQ(piped.status, 0) << piped.err;
    EXPECT_EQ(Read("b.vye"), Bytes(DefaultFile()));

    // A named pipe as the target is refused and stays a pipe; nothing waits for a reader.
    WriteText(dir.File("a.json"), json);
    const std::string target = dir.File("out.vye");
    ASSERT_EQ(::mkfifo(target.c_str(), 0600), 0);
    // --force is for replacing files, so even with it a pipe as the target must be refused. An
    // open for writing would block here, as nothing reads the pipe.
    const Result toPipe = Call({"load", "--force", "a.json", "out.vye"});
    EXPECT_EQ(toPipe.status, 2);
    EXPECT_EQ(toPipe.err, "vyr-set: " + msg::NotRegularFile("out.vye", "a named pipe") + "\n");
    // Without --force too: --force could not replace it.
    EXPECT_EQ(Call({"load", "a.json", "out.vye"}).err, toPipe.err);
    struct stat st {};
    // lstat looks at the name itself and does not open it, so the check cannot block on the pipe.
    ASSERT_EQ(::lstat(target.c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));

    // A file far beyond any dump is refused before it is read.
    MakeSparse(dir.File("big.json"), off_t{2} * 1024 * 1024 * 1024);
    const Result big = Call({"load", "big.json", "c.vye"});
    EXPECT_EQ(big.status, 2);
    EXPECT_EQ(big.err, "vyr-set: big.json: not a set dump (more than 4 MiB).\n");
    EXPECT_FALSE(Exists("c.vye"));

    // A dump padded to the bound is read; one byte more is refused.
    std::string padded = json;
    // 4 << 20 is 4194304 bytes, exactly the 4 MiB of the message. Blanks after the end of a JSON
    // text are allowed, so the padding does not change what it says.
    padded.resize(std::size_t{4} << 20, ' ');
    WriteText(dir.File("full.json"), padded);
    const Result full = Call({"load", "full.json", "d.vye"});
    EXPECT_EQ(full.status, 0) << full.err;
    EXPECT_EQ(Read("d.vye"), Bytes(DefaultFile()));
    // One blank more makes 4194305 bytes. The text is still valid JSON, so only the length can be
    // the reason for the refusal.
    WriteText(dir.File("over.json"), padded + " ");
    const Result over = Call({"load", "over.json", "e.vye"});
    EXPECT_EQ(over.err, "vyr-set: over.json: not a set dump (more than 4 MiB).\n");
    EXPECT_FALSE(Exists("e.vye"));
}

// info and check take a file for what the loaders take it for: a set with a
// byte more loads, so it is a set; a large file with no sound set in it is no
// sound executable for being large; a file of zeros is damaged.
TEST_F(VyrSet, InfoAndCheckAgreeWithTheLoaders)
{
    auto longer = Bytes(DefaultFile());
    // One byte too many at the end, which the loader ignores. info counts it in the size and still
    // takes the file for a set.
    longer.push_back(0x55);
    Write("longer.vye", longer);
    const Result info = Call({"info", "longer.vye"});
    EXPECT_EQ(info.status, 0) << info.err;
    EXPECT_EQ(info.out.rfind("longer.vye: set file (24578 bytes), checksum holds\n", 0), 0u) << info.out;
    EXPECT_EQ(Call({"dump", "longer.vye"}).status, 0);

    // 2 GiB is longer than any executable needs to be, and all of it is zeros, so a verdict based
    // on the length alone would be wrong.
    MakeSparse(dir.File("huge.vye"), off_t{2} * 1024 * 1024 * 1024);
    // Right in length but all zero. It must be reported as damaged, so a checksum that happens to
    // agree with zeros is not enough.
    Write("zero.vye", std::vector<std::uint8_t>(EditorFileSize, 0));
    Write("qelstate.sav", std::vector<std::uint8_t>(StateImageSize, 0));
    const Result check = Call({"check", "longer.vye", "huge.vye", "zero.vye", "qelstate.sav"});
    EXPECT_EQ(check.status, 1);
    EXPECT_EQ(check.out, "longer.vye: checksum holds\nhuge.vye: Error in huge.vye!\nzero.vye: Error in zero.vye!\n"
                         "qelstate.sav: Error in qelstate.sav file!\n");
    // dump gives the same verdict as check for the same file, which is the agreement this test is
    // about.
    EXPECT_EQ(Call({"dump", "huge.vye"}).err,
              "vyr-set: huge.vye: Error in huge.vye! (its checksum fails; --force shows it anyway)\n");

    ASSERT_EQ(::mkfifo(dir.File("pipe.vye").c_str(), 0600), 0);
    const Result pipe = Call({"check", "pipe.vye"});
    EXPECT_EQ(pipe.status, 1);
    // A named pipe no one writes to is read as empty, without waiting: a set file with nothing in it.
    EXPECT_EQ(pipe.out, "pipe.vye: " + msg::ShortFile("set file", EditorFileSize) + "\n");

    // A file shorter than its loader reads is damaged, whatever the bytes it
    // holds: a set cut short keeps a sound state image, a vyr.exe one byte
    // short may start with a sound set. The name says which loader.
    const auto set = Bytes(DefaultFile());
    // The first `size` bytes of a sound set. `size` must not be more than a set has, or the range
    // would run past its end.
    const auto cut = [&](std::size_t size) {
        return std::vector<std::uint8_t>(set.begin(), set.begin() + static_cast<std::ptrdiff_t>(size));
    };
    // One byte too short for an executable, with a sound set copied over its start, so the bytes
    // alone would speak for a set and only the name for an executable.
    auto exe = SyntheticExecutable(ExeMinimumSize - 1);
    std::copy(set.begin(), set.end(), exe.begin());
    auto stateInSet = set;
    // Ten bytes longer than a set, which gives the 24587 bytes in the last check of this test.
    stateInSet.resize(EditorFileSize + 10);
    // t.vye and t.bin hold the same bytes and differ only in name: the first is reported as short,
    // while for the second the sound part decides and the checksum holds.
    const struct {
        const char* name;
        std::vector<std::uint8_t> bytes;
        std::string line;  // what check and info say after the name
        int status;
    } cases[] = {
        {"t.vye", cut(EditorFileSize - 1), msg::ShortFile("set file", EditorFileSize), 1},
        {"s.VYE", cut(StateImageSize), msg::ShortFile("set file", EditorFileSize), 1},
        {"qelstate.sav", cut(StateImageSize - 1), msg::ShortFile("saved-state file", StateImageSize), 1},
        {"vyr.exe", exe, msg::ExeTooShort("vyr.exe", ExeMinimumSize - 1, ExeMinimumSize), 1},
        // Another name: the bytes decide, as before.
        {"t.bin", cut(EditorFileSize - 1), msg::ChecksumHolds, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Write(c.name, c.bytes);
        const Result checked = Call({"check", c.name});
        EXPECT_EQ(checked.status, c.status) << checked.err;
        EXPECT_EQ(checked.out, std::string(c.name) + ": " + c.line + "\n");
        const Result info = Call({"info", c.name});
        EXPECT_EQ(info.status, c.status) << info.err;
        // Takes what follows the byte count, so info's verdict can be compared with the one from
        // check although their lines begin differently.
        EXPECT_EQ(FirstLine(info.out).substr(FirstLine(info.out).find("), ") + 3), c.line);
        if (c.status != 0) {
            EXPECT_EQ(info.out, FirstLine(info.out) + "\n") << "nothing is shown of a file its loader refuses";
            const Json doc = Json::parse(Call({"info", "--json", c.name}).out);
            // A third value next to "holds" and "fails", so a script can tell a file cut short
            // from one with altered bytes.
            EXPECT_EQ(doc["checksum"], "short");
        }
        std::remove(dir.File(c.name).c_str());
    }
    // A qelstate.sav is what the state import reads, even when it holds a sound set.
    Write("qelstate.sav", stateInSet);
    // The name decides over the content here: the file starts with a sound set, yet the one
    // command that reads a qelstate.sav would take it for a saved state.
    EXPECT_EQ(FirstLine(Call({"info", "qelstate.sav"}).out).rfind("qelstate.sav: saved-state file (24587 bytes), ", 0),
              0u);
}
