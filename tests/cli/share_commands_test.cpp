// SPDX-License-Identifier: GPL-3.0-or-later
// vyr-set take, export-csv and import-csv: the real binary on sets made in
// the test, and tables written by Python's csv module as a spreadsheet would.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>

#include "model/layout/defaults.h"
#include "model/layout/editor_file.h"
#include "model/files/file_io.h"
#include "model/text/messages.h"
#include "support/core/test_util.h"

using namespace vyr;

namespace {

// A status of -1 means that the shell did not exit normally, so it cannot be mistaken for an exit
// code of the command.
struct ShellRun {
    int status = -1;
    std::string out;
    std::string err;
};

// Runs `command` (a shell line, vyr-set being $V) in the folder; ten seconds at most.
ShellRun Shell(const TempDir& dir, const std::string& command)
{
    // The command is put between single quotes, so it must hold none itself. V is exported because
    // the inner shell, not the outer one, expands $V. Input comes from /dev/null, so a command
    // that reads it meets its end at once instead of waiting.
    const std::string line = "cd '" + dir.Path() + "' && export V='" VYR_SET_BINARY "' && timeout 10 sh -c '" +
                             command + "' > .out 2> .err < /dev/null";
    const int raw = std::system(line.c_str());
    ShellRun run;
    // The raw value from system() packs the exit code together with how the process ended, so it
    // has to be unpacked before it is compared.
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.out = ReadText(dir.File(".out"));
    run.err = ReadText(dir.File(".err"));
    return run;
}

EditSet Load(const std::string& path)
{
    EditSet set;
    const auto bytes = ReadAllBytes(path);
    // Starts as zeros, so a file shorter than the array would leave zeros at its end.
    EditorFileBytes file{};
    std::copy(bytes.begin(), bytes.end(), file.begin());
    DecodeEditorFile(file, set);
    return set;
}

void Save(const EditSet& set, const std::string& path)
{
    const auto bytes = EncodeEditorFile(set);
    WriteAllBytes(path, {bytes.begin(), bytes.end()});
}

// The file's inode: a rewrite renames a new file into its place.
ino_t InodeOf(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

class ShareCommands : public ::testing::Test {
protected:
    void SetUp() override
    {
        EditSet mine;
        SetDefaults(mine);
        StoreText(mine.Description, "mine");
        mine.RaceLaps[2] = 10;
        Save(mine, dir.File("my.vye"));
        EditSet friendSet;
        SetDefaults(friendSet);
        for (int t = 1; t <= TeamCount; ++t)
            StoreText(friendSet.TeamName[t], "Season " + std::to_string(t));
        StoreText(friendSet.DriverName[1], "Mara Quell");
        friendSet.RaceLaps[2] = 50;
        friendSet.RaceLaps[3] = 30;
        friendSet.GamePath().Assign("/games/friend/");
        Save(friendSet, dir.File("season97.vye"));
    }
    TempDir dir;
};

}  // namespace

TEST_F(ShareCommands, TakeRewritesTheSetWithTheGroupAndPrintsWhatChanged)
{
    const auto mine = ReadAllBytes(dir.File("my.vye"));
    // The output of this dry run is used again below: the real take must print the same lines for
    // the names, followed by those for the laps.
    const ShellRun dry = Shell(dir, "$V take --dry-run season97.vye my.vye --only names");
    EXPECT_EQ(dry.status, 0) << dry.err;
    EXPECT_NE(dry.out.find("Team 1 name: (empty) \u2192 Season 1\n"), std::string::npos) << dry.out;
    EXPECT_NE(dry.out.find("Driver 1 name: (empty) \u2192 Mara Quell\n"), std::string::npos);
    // The laps of the two sets differ as well, but a group that was not asked for must not be
    // listed.
    EXPECT_EQ(dry.out.find("Race laps"), std::string::npos);
    EXPECT_EQ(ReadAllBytes(dir.File("my.vye")), mine) << "a dry run writes nothing";

    const ShellRun take = Shell(dir, "$V take season97.vye my.vye --only names,laps");
    // An assertion that ends the test, since the checks below read the file this command should
    // have written.
    ASSERT_EQ(take.status, 0) << take.err;
    EXPECT_EQ(take.out, dry.out + "Race laps, Aida: 10 \u2192 50\nRace laps, Imola: 61 \u2192 30\n");
    const EditSet taken = Load(dir.File("my.vye"));
    EXPECT_EQ(TextOf(taken.TeamName[14]), "Season 14");
    EXPECT_EQ(taken.RaceLaps[3], 30);
    EXPECT_EQ(TextOf(taken.Description), "mine") << "what was not named stays";

    // One field, to another file; the set itself stays as it is.
    const auto before = ReadAllBytes(dir.File("my.vye"));
    // The new set has the default laps. Only entry 2 is asked for, so out.vye gets 50 there and
    // keeps 61 in entry 3, although the other set has 30.
    ASSERT_EQ(Shell(dir, "$V new fresh.vye && $V take season97.vye fresh.vye --field RaceLaps[2] -o out.vye").status,
              0);
    EXPECT_EQ(Load(dir.File("out.vye")).RaceLaps[2], 50);
    EXPECT_EQ(Load(dir.File("out.vye")).RaceLaps[3], 61);
    EXPECT_EQ(ReadAllBytes(dir.File("my.vye")), before);

    const ShellRun json = Shell(dir, "$V take --json --dry-run season97.vye fresh.vye --field RaceLaps[3]");
    // The JSON form names the field as --field takes it, and gives its value as a string, even for
    // a number.
    EXPECT_NE(json.out.find("\"name\": \"RaceLaps[3]\""), std::string::npos) << json.out;
    EXPECT_NE(json.out.find("\"new\": \"30\""), std::string::npos);
}

TEST_F(ShareCommands, TakeRefusesWhatAWindowRefusesAndWritesNothing)
{
    EditSet damaged = Load(dir.File("season97.vye"));
    damaged.RaceLaps[5] = 200;
    damaged.TeamPerf[1][3] = StoredPower(-1);  // what the window stored for -1 before power had its rule
    Save(damaged, dir.File("damaged.vye"));
    const auto mine = ReadAllBytes(dir.File("my.vye"));
    struct Case {
        const char* command;
        const char* error;
    };
    for (const Case& c : {
             Case{"$V take damaged.vye my.vye --only laps",
                  "vyr-set: damaged.vye: Race laps, Barcelona: All values must be between 3-127 (nothing was taken)\n"},
             Case{"$V take damaged.vye my.vye --only performance",
                  "vyr-set: damaged.vye: Performance, team 3 power in practices and race: Range check error (nothing "
                  "was taken)\n"},
             Case{"$V take season97.vye my.vye --only wheels", "unknown group 'wheels'"},
             Case{"$V take season97.vye my.vye", "name what to take"},
             Case{"$V take season97.vye my.vye --field Wheels[1]", "Wheels[1]: no field of that name can be taken"},
             Case{"$V take season97.vye my.vye --field PathSlot[1]",
                  "vyr-set: PathSlot[1]: Game folder cannot be taken (a set keeps its own)\n"},
         }) {
        SCOPED_TRACE(c.command);
        const ShellRun run = Shell(dir, c.command);
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.err.find(c.error), std::string::npos) << run.err;
        EXPECT_EQ(ReadAllBytes(dir.File("my.vye")), mine);
    }
}

// The tables round-trip through Python's csv module, which writes them as a
// spreadsheet program does (CRLF, quotes only where needed), with a BOM.
TEST_F(ShareCommands, TablesRoundTripThroughPythonsCsvModule)
{
    if (std::system("python3 -c 'import csv' > /dev/null 2>&1") != 0)
        GTEST_SKIP() << "python3 is not installed";
    WriteText(dir.File("edit.py"), R"(import csv, sys
table, path = sys.argv[1], sys.argv[2]
with open(path, newline="", encoding="utf-8-sig") as f:
    rows = list(csv.DictReader(f))
    captions = list(rows[0].keys())
for row in rows:
    if table == "names" and row["Team"] == "2":
        row["Team name"] = "Rossi, Ltd"
        row["Engine name"] = "Dr\u00f6gen"
        row["2nd driver name"] = 'Ana "Flash" Ruiz'
        row["1st driver selected"] = "yes"
    if table == "teams" and row["Team"] == "5":
        row["Power in Practices & Race"] = "1000"
    if table == "drivers" and row["Team"] == "1" and row["Driver"] == "2nd":
        row["Random Grip"] = "4000"
    if table == "laps" and row["Track"] == "Monza":
        row["Laps"] = "12"
rows.reverse()
with open(path, "w", newline="", encoding="utf-8-sig") as f:
    writer = csv.DictWriter(f, fieldnames=list(reversed(captions)))
    writer.writeheader()
    writer.writerows(rows)
)");
    for (const char* table : {"names", "teams", "drivers", "laps"}) {
        SCOPED_TRACE(table);
        const std::string t(table);
        // The three steps are joined with &&, so the first that fails gives the status. Each table
        // is imported into the same set, so a later export already holds the earlier edits.
        const ShellRun run = Shell(dir, "$V export-csv --bom -o " + t + ".csv my.vye " + t + " && python3 edit.py " +
                                            t + " " + t + ".csv && $V import-csv my.vye " + t + " " + t + ".csv");
        ASSERT_EQ(run.status, 0) << run.err;
    }
    const EditSet set = Load(dir.File("my.vye"));
    EXPECT_EQ(TextOf(set.TeamName[2]), "Rossi, Ltd");
    EXPECT_EQ(TextOf(set.EngineName[2]), "Dr\xF6gen") << "Latin-1 in the set, UTF-8 in the table";
    // Each team has two slots in a row, so the second driver of team 2 is in slot 4 and the first
    // in slot 3. The name belongs to the car number, so the slot has to be turned into its car
    // first.
    EXPECT_EQ(TextOf(set.DriverName[set.SlotCarNumber[4]]), "Ana \"Flash\" Ruiz");
    EXPECT_EQ(set.SlotFlag[3], 1);
    // The table shows power in another form than the set stores, so the expected 1000 is converted
    // before it is compared.
    EXPECT_EQ(set.TeamPerf[1][5], StoredPower(1000));
    // A car has two entries in this array and the grip is in the first: entry 1 for car 1, entry 3
    // for car 2. Slot 2 is the second driver of team 1.
    EXPECT_EQ(set.CarPerfB[2 * set.SlotCarNumber[2] - 1], 4000);
    EXPECT_EQ(set.RaceLaps[12], 12);
    // This cell was not edited, so it must come through the export and import unchanged.
    EXPECT_EQ(set.RaceLaps[2], 10);
}

TEST_F(ShareCommands, AnImportRefusedNamesRowAndColumnAndWritesNothing)
{
    const auto mine = ReadAllBytes(dir.File("my.vye"));
    const ShellRun run =
        Shell(dir, "$V export-csv my.vye laps | sed s/Monza,53/Monza,300/ | $V import-csv my.vye laps -");
    // A pipeline ends with the status of its last command, which here is the import.
    EXPECT_EQ(run.status, 2);
    // Rows are counted with the captions as row 1, so Monza, track 12, is row 13. The input came
    // through a pipe and is named "standard input" in place of a file.
    EXPECT_EQ(run.err,
              "vyr-set: standard input: " + msg::TableCell(13, "Laps", msg::RaceLapsRange) + " (nothing was stored)\n");
    EXPECT_EQ(ReadAllBytes(dir.File("my.vye")), mine);
    const ShellRun unknown = Shell(dir, "$V export-csv my.vye wheels");
    EXPECT_EQ(unknown.status, 2);
    EXPECT_NE(unknown.err.find("unknown table 'wheels'; the tables are names, teams, drivers, laps"),
              std::string::npos);
}

// take and import-csv print their changes once the write is over: a failed
// write prints nothing on stdout, "written" is true only for a file written,
// and a set that would get back its own bytes is not rewritten.
TEST_F(ShareCommands, TakeAndImportCsvReportOnlyWhatWasWritten)
{
    ASSERT_EQ(Shell(dir, "$V export-csv my.vye laps > same.csv && sed s/Aida,10/Aida,11/ same.csv > aida.csv").status,
              0);
    // A file size limit fails every write past 4 KiB with EFBIG; reading is untouched.
    const std::string small = "trap \"\" XFSZ; ulimit -f 8; ";
    struct Case {
        std::string command;
        int status;
        const char* written;  // the "written" member of the JSON; nullptr: stdout stays empty
        bool rewritten;       // my.vye is a new file afterwards
    };
    for (const Case& c : {
             Case{small + "$V take --json season97.vye my.vye --only laps", 2, nullptr, false},
             Case{small + "$V import-csv --json my.vye laps aida.csv", 2, nullptr, false},
             Case{"$V import-csv --json my.vye laps same.csv", 0, "\"written\": false", false},
             Case{"$V take --json season97.vye my.vye --field RaceLaps[2] --dry-run", 0, "\"written\": false", false},
             Case{"$V take --json my.vye season97.vye --only laps -o copy.vye", 0, "\"written\": true", false},
             Case{"$V import-csv --json my.vye laps aida.csv", 0, "\"written\": true", true},
         }) {
        SCOPED_TRACE(c.command);
        const auto before = ReadAllBytes(dir.File("my.vye"));
        const ino_t inode = InodeOf(dir.File("my.vye"));
        const ShellRun run = Shell(dir, c.command);
        EXPECT_EQ(run.status, c.status) << run.err;
        if (c.written) {
            EXPECT_NE(run.out.find(c.written), std::string::npos) << run.out;
        } else {
            EXPECT_EQ(run.out, "") << "nothing is reported as done when the write failed";
        }
        EXPECT_EQ(InodeOf(dir.File("my.vye")) != inode, c.rewritten);
        if (!c.rewritten) {
            EXPECT_EQ(ReadAllBytes(dir.File("my.vye")), before);
        }
    }
    EXPECT_EQ(Load(dir.File("my.vye")).RaceLaps[2], 11);
}

// A table is read whole up to 1 MiB; one byte more refuses it rather than
// reading the first MiB as if it were all of it.
TEST_F(ShareCommands, ATableAboveItsBoundIsRefusedUnread)
{
    const std::string laps = Shell(dir, "$V export-csv my.vye laps").out;
    ASSERT_FALSE(laps.empty());
    constexpr std::size_t Bound = std::size_t{1} << 20;
    const auto mine = ReadAllBytes(dir.File("my.vye"));
    for (const std::size_t size : {Bound, Bound + 1}) {
        SCOPED_TRACE(size);
        // The table whole, then a last cell that runs on to the size.
        WriteText(dir.File("big.csv"), laps + "Adelaide," + std::string(size - laps.size() - 9, '7'));
        const ShellRun run = Shell(dir, "$V import-csv my.vye laps big.csv");
        EXPECT_EQ(run.status, 2);
        const bool refusedUnread = run.err == "vyr-set: big.csv: not a table (more than 1 MiB).\n";
        EXPECT_EQ(refusedUnread, size > Bound) << run.err;
        EXPECT_EQ(ReadAllBytes(dir.File("my.vye")), mine);
    }
}

// The system's own fsync, rename and link failing, not only the file layer's
// test seam: strace makes the real calls fail (with -e inject), so a result of
// theirs left unread would pass every other test. Where strace is missing or
// may not trace (a container without ptrace), there is nothing to run.
TEST_F(ShareCommands, FailingSystemCallsLeaveEveryFileAsItWas)
{
    if (std::system("strace -f -qq -o /dev/null true > /dev/null 2>&1") != 0)
        GTEST_SKIP() << "strace is not installed or may not trace here";
    ASSERT_EQ(Shell(dir, "$V export-csv my.vye laps | sed s/Aida,10/Aida,11/ > aida.csv").status, 0);
    struct Case {
        const char* calls;  // the system calls that fail, every name glibc may use for them
        const char* error;
        const char* command;
        const char* message;
    };
    for (const Case& c : {
             Case{"fsync", "EIO", "import-csv my.vye laps aida.csv", "vyr-set: my.vye: Input/output error\n"},
             Case{"rename,renameat,renameat2", "EROFS", "import-csv my.vye laps aida.csv",
                  "vyr-set: my.vye: File access denied (Read-only file system)\n"},
             Case{"fsync", "EIO", "new fresh.vye", "vyr-set: fresh.vye: Input/output error\n"},
             Case{"link,linkat", "ENOSPC", "new fresh.vye",
                  "vyr-set: fresh.vye: Disk full (No space left on device)\n"},
         }) {
        SCOPED_TRACE(std::string(c.calls) + " " + c.command);
        const auto entries = dir.Entries();
        const auto mine = ReadAllBytes(dir.File("my.vye"));
        // The leak sanitizer cannot run under ptrace: a sanitized build leaves it out there.
        const ShellRun run =
            Shell(dir, std::string("ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0\" strace -f -qq -o "
                                   "/dev/null -e trace=") +
                           c.calls + " -e inject=" + c.calls + ":error=" + c.error + " \"$V\" " + c.command);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err, c.message);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(ReadAllBytes(dir.File("my.vye")), mine);
        EXPECT_EQ(dir.Entries(), entries) << "no temporary file is left, and no new file made";
    }
}

TEST_F(ShareCommands, TablesTakeTheirSeparatorAndADryRunShowsTheImportWithoutWritingIt)
{
    const auto mine = ReadAllBytes(dir.File("my.vye"));
    const ShellRun semicolons = Shell(dir, "$V export-csv --separator semicolon my.vye laps");
    ASSERT_EQ(semicolons.status, 0) << semicolons.err;
    EXPECT_EQ(semicolons.out.substr(0, 25), "Track;Laps\r\nInterlagos;71");
    const ShellRun tabs = Shell(dir, "$V export-csv --separator=tab my.vye names");
    EXPECT_EQ(tabs.out.substr(0, 15), "Team\tTeam name\t") << tabs.err;
    const ShellRun pipes = Shell(dir, "$V export-csv --separator pipe my.vye laps");
    EXPECT_EQ(pipes.status, 2);
    EXPECT_NE(pipes.err.find("unknown separator 'pipe'; the separators are comma, semicolon, tab"), std::string::npos)
        << pipes.err;

    const ShellRun dry = Shell(dir, "$V export-csv --separator semicolon my.vye laps | sed s/Monza\\;53/Monza\\;12/ | "
                                    "$V import-csv --dry-run my.vye laps -");
    ASSERT_EQ(dry.status, 0) << dry.err;
    EXPECT_EQ(dry.out, "Race laps, Monza: 53 \u2192 12\n");
    EXPECT_EQ(ReadAllBytes(dir.File("my.vye")), mine) << "a dry run writes nothing";

    const ShellRun stored =
        Shell(dir, "$V export-csv --separator semicolon my.vye laps | sed s/Monza\\;53/Monza\\;12/ | "
                   "$V import-csv my.vye laps -");
    ASSERT_EQ(stored.status, 0) << stored.err;
    EXPECT_EQ(stored.out, dry.out);
    EXPECT_EQ(Load(dir.File("my.vye")).RaceLaps[12], 12);
}
