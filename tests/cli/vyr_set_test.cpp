// The real vyr-set binary, run in a temporary folder on synthetic game files.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <initializer_list>

#include <filesystem>

#include "cli/set_json.h"
#include "core/game_folder.h"
#include "core/test_util.h"
#include "exchange/exe_exchange.h"
#include "model/checksum.h"
#include "model/defaults.h"
#include "model/editor_file.h"
#include "model/file_io.h"
#include "model/messages.h"
#include "model/state_image.h"

using namespace vyr;
using vyr::cli::Json;

namespace {

struct Result {
    int status = -1;  // exit status; -1 when the program did not exit by itself
    std::string out;
    std::string err;
};

// Runs vyr-set with `args` in `folder`, standard input from `input` (or /dev/null).
Result RunIn(const TempDir& folder, const std::vector<std::string>& args, const std::string& input)
{
    const std::string outFile = folder.File(".stdout");
    const std::string errFile = folder.File(".stderr");
    std::vector<std::string> argStrings{VYR_SET_BINARY};
    argStrings.insert(argStrings.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : argStrings)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    const pid_t pid = ::fork();
    if (pid == 0) {
        const int in = ::open(input.c_str(), O_RDONLY);
        const int out = ::open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int err = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (in < 0 || out < 0 || err < 0 || ::chdir(folder.Path().c_str()) != 0)
            ::_exit(127);
        ::dup2(in, 0);
        ::dup2(out, 1);
        ::dup2(err, 2);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    Result result;
    int status = 0;
    if (pid > 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status))
        result.status = WEXITSTATUS(status);
    result.out = ReadText(outFile);
    result.err = ReadText(errFile);
    std::remove(outFile.c_str());
    std::remove(errFile.c_str());
    return result;
}

template <std::size_t N>
std::vector<std::uint8_t> Bytes(const std::array<std::uint8_t, N>& file)
{
    return {file.begin(), file.end()};
}

EditorFileBytes DefaultFile()
{
    EditSet set;
    SetDefaults(set);
    return EncodeEditorFile(set);
}

// A set whose names, folder and executable side differ from the defaults.
EditSet NamedSet()
{
    EditSet set;
    SetDefaults(set);
    StoreText(set.TeamName[1], "Halcyon");
    StoreText(set.EngineName[1], "Vortex");
    StoreText(set.DriverName[2], "Mara Quell");
    set.SlotFlag[2] = 1;
    set.GamePath().Assign("/games/vyr/");
    StoreText(set.Description, "Season 97");
    set.RaceLaps[1] = 20;
    set.SpeedLimit = 80 * 324 + 392;
    set.DrivingAids[5][0] = 1;
    return set;
}

// The bytes no plain field gives back, all set: a name's bytes after its
// NUL, a path's bytes behind its length, a length byte above 79, a free
// image byte, a disagreeing image copy, a stale image checksum, reserved bytes.
EditorFileBytes OddFile()
{
    EditSet set = NamedSet();
    set.DriverName[2][20] = 0xE9;
    set.PathSlot[2].Assign("spare");
    set.PathSlot[2].bytes[60] = 0x01;
    set.BitmapName[14].bytes.fill('q');
    set.BitmapName[14].bytes[0] = 255;
    set.StateImage[1000] = 0x42;
    auto file = EncodeEditorFile(set);
    file[6477] = 0x33;
    file[15943] ^= 0xFF;
    file[17812] = 0x01;
    file[24000] = 0xFE;
    StoreChecksum(file.data(), EditorChecksumOffset);
    return file;
}

StateImageBytes StateFile()
{
    EditSet set = NamedSet();
    PackStateImage(set);
    RenewStateImageChecksum(set.StateImage);
    return set.StateImage;
}

class VyrSet : public ::testing::Test {
protected:
    Result Call(const std::vector<std::string>& args, const std::string& input = "/dev/null")
    {
        return RunIn(dir, args, input);
    }
    void Write(const std::string& name, const std::vector<std::uint8_t>& bytes) { WriteAllBytes(dir.File(name), bytes); }
    void WriteSet(const std::string& name, const EditorFileBytes& file) { Write(name, Bytes(file)); }
    std::vector<std::uint8_t> Read(const std::string& name) const { return ReadAllBytes(dir.File(name)); }
    bool Exists(const std::string& name) const { return FileExists(dir.File(name)); }

    TempDir dir;
};

}  // namespace

TEST_F(VyrSet, UsageErrorsEndWithStatusTwoAndHelpWithZero)
{
    const Result none = Call({});
    EXPECT_EQ(none.status, 2);
    EXPECT_NE(none.err.find("A subcommand is required"), std::string::npos) << none.err;

    EXPECT_EQ(Call({"frobnicate"}).status, 2);
    EXPECT_EQ(Call({"dump"}).status, 2);
    EXPECT_EQ(Call({"diff", "a.vye"}).status, 2);

    const Result version = Call({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "vyr-set 2.1\n");

    for (const char* command : {"info", "check", "new", "dump", "load", "diff", "fix-checksum"}) {
        const Result help = Call({command, "--help"});
        EXPECT_EQ(help.status, 0) << command;
        EXPECT_NE(help.out.find(command), std::string::npos) << help.out;
    }
}

TEST_F(VyrSet, NewWritesTheDefaultsAndNeverReplacesASetUnasked)
{
    const Result made = Call({"new", "a.vye"});
    EXPECT_EQ(made.status, 0) << made.err;
    EXPECT_EQ(Read("a.vye"), Bytes(DefaultFile()));

    WriteSet("b.vye", OddFile());
    const Result refused = Call({"new", "b.vye"});
    EXPECT_EQ(refused.status, 2);
    EXPECT_EQ(refused.err, "b.vye already exists.\n");
    EXPECT_EQ(Read("b.vye"), Bytes(OddFile()));

    EXPECT_EQ(Call({"new", "--force", "b.vye"}).status, 0);
    EXPECT_EQ(Read("b.vye"), Bytes(DefaultFile()));

    const Result noFolder = Call({"new", "missing/c.vye"});
    EXPECT_EQ(noFolder.status, 2);
    EXPECT_EQ(noFolder.err, "missing/c.vye: Path not found\n");
}

TEST_F(VyrSet, InfoSummarisesASetFile)
{
    EditSet set = NamedSet();
    WriteSet("named.vye", EncodeEditorFile(set));
    const Result info = Call({"info", "named.vye"});
    EXPECT_EQ(info.status, 0) << info.err;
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

TEST_F(VyrSet, InfoShowsADamagedSetWithoutLettingItDriveTheTerminal)
{
    EditSet set = NamedSet();
    set.SlotCarNumber[1] = 99;
    StoreText(set.DriverName[2], "Mara\x1b[2J\x07");
    set.TeamName[2].fill(0xE9);  // no NUL
    set.SpeedLimit = 0;
    WriteSet("damaged.vye", EncodeEditorFile(set));

    const Result info = Call({"info", "damaged.vye"});
    EXPECT_EQ(info.status, 0) << info.err;
    EXPECT_NE(info.out.find("   1  team  1  car  99  (no such car)\n"), std::string::npos) << info.out;
    EXPECT_NE(info.out.find("car   2  Mara?[2J?"), std::string::npos) << info.out;
    EXPECT_NE(info.out.find("   2  \u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9  engine"),
              std::string::npos)
        << info.out;
    EXPECT_NE(info.out.find("Speed limit: 201 mph"), std::string::npos) << info.out;
    for (const char c : info.out)
        EXPECT_TRUE(c == '\n' || static_cast<unsigned char>(c) >= 0x20) << int(c);
}

TEST_F(VyrSet, InfoTellsTheKindOfFileAndItsChecksum)
{
    Write("qelstate.sav", Bytes(StateFile()));
    const Result state = Call({"info", "qelstate.sav"});
    EXPECT_EQ(state.status, 0) << state.err;
    EXPECT_EQ(state.out.rfind("qelstate.sav: saved-state file (15946 bytes), checksum holds\n", 0), 0u) << state.out;
    EXPECT_NE(state.out.find("   1  Halcyon        engine Vortex\n"), std::string::npos);
    EXPECT_EQ(state.out.find("Race laps"), std::string::npos);

    auto corrupted = Bytes(DefaultFile());
    corrupted[17800] ^= 1;
    Write("bad.vye", corrupted);
    const Result bad = Call({"info", "bad.vye"});
    EXPECT_EQ(bad.status, 1);
    EXPECT_EQ(bad.out.rfind("bad.vye: set file (24577 bytes), Error in bad.vye!\n", 0), 0u) << bad.out;

    Write("odd.bin", std::vector<std::uint8_t>(1000, 1));
    const Result odd = Call({"info", "odd.bin"});
    EXPECT_EQ(odd.status, 2);
    EXPECT_EQ(odd.err, "odd.bin: not a set file, saved-state file or game executable (1000 bytes).\n");

    const Result missing = Call({"info", "gone.vye"});
    EXPECT_EQ(missing.status, 2);
    EXPECT_EQ(missing.err, "gone.vye don't exist.\n");
}

TEST_F(VyrSet, CheckGivesAVerdictPerFile)
{
    WriteSet("good.vye", DefaultFile());
    Write("qelstate.sav", Bytes(StateFile()));
    const Result good = Call({"check", "good.vye", "qelstate.sav"});
    EXPECT_EQ(good.status, 0) << good.err;
    EXPECT_EQ(good.out, "good.vye: checksum holds\nqelstate.sav: checksum holds\n");

    auto state = StateFile();
    state[3] ^= 0x10;
    Write("qelstate.sav", Bytes(state));
    auto corrupted = Bytes(DefaultFile());
    corrupted[24000] = 1;  // a reserved byte counts too
    Write("bad.vye", corrupted);
    const Result bad = Call({"check", "good.vye", "qelstate.sav", "bad.vye"});
    EXPECT_EQ(bad.status, 1);
    EXPECT_EQ(bad.out, "good.vye: checksum holds\nqelstate.sav: Error in qelstate.sav file!\nbad.vye: Error in bad.vye!\n");

    const Result missing = Call({"check", "good.vye", "gone.vye", "bad.vye"});
    EXPECT_EQ(missing.status, 2);
    EXPECT_EQ(missing.out, "good.vye: checksum holds\nbad.vye: Error in bad.vye!\n");
    EXPECT_EQ(missing.err, "gone.vye don't exist.\n");
}

TEST_F(VyrSet, DumpAndLoadGiveBackTheSameFileByteForByte)
{
    const struct {
        const char* name;
        EditorFileBytes file;
    } sets[] = {{"default", DefaultFile()}, {"odd bytes", OddFile()}};
    for (const auto& s : sets) {
        WriteSet("a.vye", s.file);
        const Result dump = Call({"dump", "a.vye"});
        ASSERT_EQ(dump.status, 0) << s.name << ": " << dump.err;
        WriteText(dir.File("a.json"), dump.out);

        const Result load = Call({"load", "a.json", "b.vye"});
        EXPECT_EQ(load.status, 0) << s.name << ": " << load.err;
        EXPECT_EQ(Read("b.vye"), Bytes(s.file)) << s.name;

        const Result piped = Call({"load", "-", "c.vye"}, dir.File("a.json"));
        EXPECT_EQ(piped.status, 0) << s.name << ": " << piped.err;
        EXPECT_EQ(Read("c.vye"), Bytes(s.file)) << s.name;
    }
}

TEST_F(VyrSet, LoadRefusesAValueOutOfRangeAndWritesNothing)
{
    WriteSet("a.vye", DefaultFile());
    Json doc = Json::parse(Call({"dump", "a.vye"}).out);
    doc["RaceLaps"][2] = 300;
    WriteText(dir.File("bad.json"), doc.dump());
    WriteSet("old.vye", OddFile());

    for (const char* target : {"old.vye", "new.vye"}) {
        const Result load = Call({"load", "bad.json", target});
        EXPECT_EQ(load.status, 2);
        EXPECT_EQ(load.err, "bad.json: RaceLaps[3]: 300 is out of range (0 to 255)\n");
    }
    EXPECT_EQ(Read("old.vye"), Bytes(OddFile()));
    EXPECT_FALSE(Exists("new.vye"));

    WriteText(dir.File("broken.json"), "{\"format\": ");
    const Result broken = Call({"load", "broken.json", "new.vye"});
    EXPECT_EQ(broken.status, 2);
    EXPECT_EQ(broken.err.rfind("broken.json: not valid JSON: ", 0), 0u) << broken.err;
    EXPECT_FALSE(Exists("new.vye"));
}

TEST_F(VyrSet, ACorruptedOrShortSetIsRefusedWithTheWindowsMessage)
{
    auto corrupted = Bytes(DefaultFile());
    corrupted[100] ^= 0x01;
    Write("bad.vye", corrupted);
    Write("short.vye", std::vector<std::uint8_t>(24000, 0));
    WriteSet("good.vye", DefaultFile());

    const struct {
        std::vector<std::string> args;
        const char* err;
    } cases[] = {
        {{"dump", "bad.vye"}, "Error in bad.vye!\n"},
        {{"diff", "good.vye", "bad.vye"}, "Error in bad.vye!\n"},
        {{"dump", "short.vye"}, "short.vye: Read beyond end of file\n"},
        {{"dump", "gone.vye"}, "gone.vye don't exist.\n"},
    };
    for (const auto& c : cases) {
        const Result r = Call(c.args);
        EXPECT_EQ(r.status, 2) << *c.args.begin();
        EXPECT_EQ(r.err, c.err);
        EXPECT_EQ(r.out, "");
    }
}

TEST_F(VyrSet, DiffListsTheChangedFieldOnly)
{
    WriteSet("a.vye", DefaultFile());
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
    const std::vector<std::uint8_t> before(edited.begin(), edited.end());
    Write("qelstate.sav", before);

    const Result fixed = Call({"fix-checksum", "qelstate.sav"});
    EXPECT_EQ(fixed.status, 0) << fixed.err;
    EXPECT_EQ(fixed.out, "qelstate.sav: checksum renewed (old file kept as qelstate.sav.bak)\n");
    EXPECT_EQ(Read("qelstate.sav.bak"), before);
    auto after = Read("qelstate.sav");
    ASSERT_EQ(after.size(), StateImageSize);
    EXPECT_TRUE(ChecksumHolds(after.data(), StateChecksumOffset));
    EXPECT_TRUE(std::equal(after.begin(), after.begin() + StateChecksumOffset, before.begin()));

    const Result again = Call({"fix-checksum", "qelstate.sav"});
    EXPECT_EQ(again.status, 0);
    EXPECT_EQ(again.out, "qelstate.sav: checksum holds\n");
    EXPECT_EQ(Read("qelstate.sav"), after);

    // A later fix keeps the first backup: it is the oldest copy there is.
    auto second = after;
    second[14323] ^= 0x01;
    Write("qelstate.sav", second);
    const Result later = Call({"fix-checksum", "qelstate.sav"});
    EXPECT_EQ(later.status, 0);
    EXPECT_EQ(later.out, "qelstate.sav: checksum renewed\n");
    EXPECT_EQ(Read("qelstate.sav.bak"), before);
}

TEST_F(VyrSet, FixChecksumRefusesWhatIsNotAStateFile)
{
    WriteSet("a.vye", DefaultFile());
    const Result set = Call({"fix-checksum", "a.vye"});
    EXPECT_EQ(set.status, 2);
    EXPECT_EQ(set.err, "a.vye: not a saved-state file (24577 bytes, 15946 expected).\n");
    EXPECT_EQ(Read("a.vye"), Bytes(DefaultFile()));

    Write("qelstate.sav", std::vector<std::uint8_t>(15000, 0));
    const Result shortFile = Call({"fix-checksum", "qelstate.sav"});
    EXPECT_EQ(shortFile.status, 2);
    EXPECT_EQ(shortFile.err, "qelstate.sav: Read beyond end of file\n");
    EXPECT_FALSE(Exists("qelstate.sav.bak"));
}

// ---- the exchanges with a game folder ----

namespace {

class VyrSetExchange : public VyrSet {
protected:
    void SetUp() override
    {
        std::filesystem::create_directory(dir.File("game"));
        EditSet set = NamedSet();
        SetOddExeValues(set);
        setFile = EncodeEditorFile(set);
        WriteSet("a.vye", setFile);
    }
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

    EditorFileBytes setFile;
};

const std::string StateMissing = "Qelstate.sav don't exist.\nCheck VYR path in File/Config.\n";
const std::string ExeMissing = "vyr.exe don't exist.\nCheck VYR path in File/Config.\n";

}  // namespace

TEST_F(VyrSetExchange, ImportSavTakesTheGameFileIntoTheSetAndNothingElse)
{
    Write("game/qelstate.sav", SyntheticStateFile());
    const EditSet before = SetInFile();

    const Result r = Call({"import-sav", "a.vye", "game"});
    EXPECT_EQ(r.status, 0) << r.err;
    const EditSet after = SetInFile();
    // The set file keeps the image as the editor's save packs it.
    EditSet imported;
    const auto state = SyntheticStateFile();
    std::copy(state.begin(), state.end(), imported.StateImage.begin());
    UnpackStateImage(imported);
    PackStateImage(imported);
    EXPECT_EQ(after.StateImage, imported.StateImage);
    EXPECT_TRUE(SameExeSettings(after, before));
    EXPECT_EQ(after.Description, before.Description);
    EXPECT_EQ(after.GamePath().Str(), "/games/vyr/");  // the set's own folder stays
}

TEST_F(VyrSetExchange, ImportSavRefusalsLeaveTheSetFileAsItWas)
{
    auto bad = SyntheticStateFile();
    bad[700] ^= 0x01;
    const struct {
        const char* name;
        std::vector<std::uint8_t> state;  // empty: no file
        std::string err;
    } cases[] = {
        {"missing", {}, StateMissing},
        {"bad checksum", bad, "Error in qelstate.sav file!\n"},
        {"short", std::vector<std::uint8_t>(15000, 0), "game/qelstate.sav: Read beyond end of file\n"},
    };
    for (const auto& c : cases) {
        std::filesystem::remove(dir.File("game/qelstate.sav"));
        if (!c.state.empty())
            Write("game/qelstate.sav", c.state);
        const Result r = Call({"import-sav", "a.vye", "game/"});
        EXPECT_EQ(r.status, 2) << c.name;
        EXPECT_EQ(r.err, c.err) << c.name;
        EXPECT_EQ(Read("a.vye"), Bytes(setFile)) << c.name;
    }
}

TEST_F(VyrSetExchange, ExportSavWritesThePackedImageAndKeepsTheGamesFileOnce)
{
    const auto original = SyntheticStateFile();
    Write("game/qelstate.sav", original);
    EditSet expected = SetInFile();
    PackStateImage(expected);
    RenewStateImageChecksum(expected.StateImage);

    const Result first = Call({"export-sav", "a.vye", "game"});
    EXPECT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(first.out, "The old game/qelstate.sav is kept as game/qelstate.sav.bak.\n");
    EXPECT_EQ(Read("game/qelstate.sav"), Bytes(expected.StateImage));
    EXPECT_EQ(Read("game/qelstate.sav.bak"), original);
    EXPECT_EQ(Read("a.vye"), Bytes(setFile));

    const Result second = Call({"export-sav", "a.vye", "game"});
    EXPECT_EQ(second.status, 0);
    EXPECT_EQ(second.out, "");
    EXPECT_EQ(Read("game/qelstate.sav.bak"), original);

    const Result noFolder = Call({"export-sav", "a.vye", "nowhere"});
    EXPECT_EQ(noFolder.status, 2);
    EXPECT_EQ(noFolder.err, "nowhere/qelstate.sav: Path not found\n");
}

TEST_F(VyrSetExchange, ImportExeTakesTheExecutablesValuesIntoTheSet)
{
    Write("game/vyr.exe", SyntheticExecutable());
    EditSet expected = SetInFile();
    expected.GamePath().Assign(dir.File("game/"));
    ASSERT_EQ(ImportExecutable(expected).outcome, ExeOutcome::Done);
    // As the set file holds them: the last byte of TeamPerf[3] is shared with CarPerfA.
    DecodeEditorFile(EncodeEditorFile(expected), expected);

    const Result r = Call({"import-exe", "a.vye", "game"});
    EXPECT_EQ(r.status, 0) << r.err;
    const EditSet after = SetInFile();
    EXPECT_TRUE(SameExeSettings(after, expected));
    EXPECT_FALSE(SameExeSettings(after, NamedSet()));
    EXPECT_EQ(after.StateImage, expected.StateImage);
    EXPECT_EQ(after.GamePath().Str(), "/games/vyr/");
}

TEST_F(VyrSetExchange, ExportExePatchesInPlaceAndKeepsTheOriginalOnce)
{
    const auto original = SyntheticExecutable();
    Write("game/vyr.exe", original);
    std::filesystem::create_directory(dir.File("reference"));
    Write("reference/vyr.exe", original);
    EditSet reference = SetInFile();
    reference.GamePath().Assign(dir.File("reference/"));
    ASSERT_EQ(ExportExecutable(reference).outcome, ExeOutcome::Done);

    const Result r = Call({"export-exe", "a.vye", "game"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "The old game/vyr.exe is kept as game/vyr.exe.bak.\n");
    EXPECT_EQ(Read("game/vyr.exe"), Read("reference/vyr.exe"));
    EXPECT_NE(Read("game/vyr.exe"), original);
    EXPECT_EQ(Read("game/vyr.exe.bak"), original);
    EXPECT_EQ(Read("a.vye"), Bytes(setFile));
}

TEST_F(VyrSetExchange, AShortOrMissingExecutableIsRefusedAndNothingChanges)
{
    const std::vector<std::uint8_t> shortExe(1954114, 0x5A);
    for (const char* command : {"import-exe", "export-exe"}) {
        std::filesystem::remove(dir.File("game/vyr.exe"));
        const Result missing = Call({command, "a.vye", "game"});
        EXPECT_EQ(missing.status, 2) << command;
        EXPECT_EQ(missing.err, ExeMissing) << command;

        Write("game/vyr.exe", shortExe);
        const Result refused = Call({command, "a.vye", "game"});
        EXPECT_EQ(refused.status, 2) << command;
        EXPECT_EQ(refused.err, msg::ExeTooShort("game/vyr.exe", shortExe.size(), 1954115) + "\n") << command;
        EXPECT_EQ(Read("game/vyr.exe"), shortExe) << command;
        EXPECT_FALSE(Exists("game/vyr.exe.bak")) << command;
        EXPECT_EQ(Read("a.vye"), Bytes(setFile)) << command;
    }
}

TEST_F(VyrSetExchange, AGameFolderTheSetCannotHoldIsRefused)
{
    const std::string longFolder = "game/" + std::string(80, 'x');
    const Result r = Call({"export-sav", "a.vye", longFolder});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, longFolder + ": a game folder may have at most 79 characters, its final / included.\n");
}

TEST_F(VyrSetExchange, InfoAndCheckKnowAnExecutableByItsLength)
{
    Write("game/vyr.exe", SyntheticExecutable());
    ASSERT_EQ(Call({"export-exe", "a.vye", "game"}).status, 0);

    const Result info = Call({"info", "game/vyr.exe"});
    EXPECT_EQ(info.status, 0) << info.err;
    EXPECT_EQ(info.out.rfind("game/vyr.exe: game executable (1954448 bytes), no checksum\n", 0), 0u) << info.out;
    EXPECT_NE(info.out.find("  Interlagos   101\n"), std::string::npos) << info.out;
    EXPECT_NE(info.out.find("Pit order: 20 19 18 17"), std::string::npos) << info.out;

    // The backup has the executable's length, but the exchange reads only a file named vyr.exe.
    const Result backup = Call({"info", "game/vyr.exe.bak"});
    EXPECT_EQ(backup.status, 0) << backup.err;
    EXPECT_EQ(backup.out, "game/vyr.exe.bak: game executable (1954448 bytes), no checksum\n"
                          "(its values are read from a file named vyr.exe)\n");

    const Result check = Call({"check", "game/vyr.exe", "a.vye"});
    EXPECT_EQ(check.status, 0);
    EXPECT_EQ(check.out, "game/vyr.exe: no checksum\na.vye: checksum holds\n");
}
