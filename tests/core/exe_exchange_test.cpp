// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>

#include "exchange/exe_exchange.h"
#include "support/core/game_folder.h"
#include "model/text/errors.h"
#include "model/files/file_io.h"
#include "support/core/test_util.h"

using namespace vyr;

namespace {

using Bytes = std::vector<std::uint8_t>;

// The pit order is the last place in the file: 1954095 + 20 = 1954115, so a shorter file could not
// hold every place.
constexpr std::size_t MinimumSize = 1954115;

// The places of the known build, written out here once more so that a slip
// in the program's table shows.
struct Span {
    std::size_t offset;
    std::size_t length;
};
// The lap records contribute one byte each, seven apart. The six bytes between two records are not
// listed, so they must stay unchanged even though export rewrites that stretch as a whole.
std::vector<Span> TouchedSpans()
{
    std::vector<Span> spans = {{1280068, 2},  {596955, 4},   {1240952, 6}, {1029530, 2},  {1078954, 2},
                               {1951848, 16}, {1954095, 20}, {1224468, 5}, {1931244, 440}};
    for (std::size_t t = 0; t < 16; ++t)
        spans.push_back({1953839 + 7 * t, 1});
    return spans;
}

// Words in the executable are low byte first, so the bytes D0 40 read as 0x40D0.
std::uint16_t WordAt(const Bytes& b, std::size_t at)
{
    return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

Bytes At(const Bytes& b, std::size_t at, std::size_t n)
{
    return {b.begin() + static_cast<std::ptrdiff_t>(at), b.begin() + static_cast<std::ptrdiff_t>(at + n)};
}

// Overwrites bytes in place and does not grow the buffer, so the caller must keep the whole range
// inside it.
void PutBytes(Bytes& b, std::size_t at, const Bytes& bytes)
{
    std::copy(bytes.begin(), bytes.end(), b.begin() + static_cast<std::ptrdiff_t>(at));
}

// Puts an executable into the temporary game folder. Write and Read go straight to the file, so a
// test can check what Export and Import did without relying on either of them.
struct ExeFolder : GameFolder {
    std::string Exe() const { return File("vyr.exe"); }
    void Write(const Bytes& bytes) const { WriteAllBytes(Exe(), bytes); }
    Bytes Read() const { return ReadAllBytes(Exe()); }
    ExeResult Export() const { return ExportExecutable(set); }
    ExeResult Import() { return ImportExecutable(set); }
};

}  // namespace

TEST(ExePatchTable, ReachesExactlyTheKnownBuildsLength)
{
    EXPECT_EQ(ExeMinimumSize, MinimumSize);
    // The entry count is fixed as well as the length, since a place dropped from the middle of the
    // table would not change the minimum size.
    EXPECT_EQ(ExePatchTable.size(), 14u);
    // The last of the sixteen lap records starts at 1953944.
    EXPECT_EQ(ExePatchTable[6].offset + 15 * ExePatchTable[6].stride, 1953944u);
}

// Export reads and writes each stretch whole: the places merged where they
// touch (the five performance rows are one stretch of 440 bytes), and the
// sixteen lap records, seven bytes apart, one stretch from the first to the last.
TEST(ExePatchTable, SpansAreThePlacesMergedInFileOrder)
{
    // The lap stretch is 15 * 7 + 1 = 106 bytes, ending with the last record's lap byte. The
    // performance stretch is 220 words: three team tables of 20 and two car tables of 80.
    const std::vector<std::pair<std::uint32_t, std::uint32_t>> expected = {
        {596955, 4},  {1029530, 2},   {1078954, 2},  {1224468, 5},   {1240952, 6},
        {1280068, 2}, {1931244, 440}, {1951848, 16}, {1953839, 106}, {1954095, 20}};
    std::vector<std::pair<std::uint32_t, std::uint32_t>> spans;
    for (const ExeSpan& span : ExePatchSpans())
        spans.emplace_back(span.offset, span.length);
    EXPECT_EQ(spans, expected);
}

// Import must fill each field from its own place, mark the set as unsaved, and change neither the
// file nor the fields that have no place in the executable.
TEST(ExeImport, ReadsEveryPlaceOfTheShippedGame)
{
    ExeFolder game;
    Bytes exe = SyntheticExecutable();
    // Recognisable values at the read places.
    PutBytes(exe, 1280068, {0xD0, 0x40});
    PutBytes(exe, 1240952, {0x00, 0x1D, 0x00, 0x20, 0x00, 0x10});
    // The lap table gets 40 to 55 while the record copies all hold 99, so an import that read the
    // copies would give the wrong laps.
    for (std::size_t t = 0; t < 16; ++t) {
        exe[1951848 + t] = static_cast<std::uint8_t>(40 + t);
        exe[1953839 + 7 * t] = 99;  // the record copies are not read
    }
    for (std::size_t p = 0; p < 20; ++p)
        exe[1954095 + p] = static_cast<std::uint8_t>(p + 1);
    // Each byte is one level, with bit j for aid j: 0x7F sets all seven, 0x7E leaves out aid 0,
    // 0x01 sets only aid 0 and 0x40 only aid 6.
    PutBytes(exe, 1224468, {0x7F, 0x7E, 0x01, 0x40, 0x00});
    // The 220 words are all different, because i itself is the low byte and does not exceed 219. A
    // table read from the wrong row therefore cannot match by chance.
    for (std::size_t i = 0; i < 220; ++i)  // rows 10 to 14 as one block
        PutBytes(exe, 1931244 + 2 * i, {static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(0x80 + i / 2)});
    game.Write(exe);
    // The flag starts as true so that the import can be seen to clear it.
    game.set.Saved = true;
    StoreText(game.set.TeamName[1], "Halcyon");
    const EditSet before = game.set;

    const ExeResult result = game.Import();

    EXPECT_EQ(result.outcome, ExeOutcome::Done);
    EXPECT_EQ(MessageFor(result), "");
    const EditSet& s = game.set;
    EXPECT_EQ(s.SpeedLimit, 0x40D0);
    EXPECT_EQ(s.NoSpeedLimit, 0);
    EXPECT_EQ(s.SaveRecords, 0);
    EXPECT_EQ(s.DamageValues[1], 0x1D00);
    EXPECT_EQ(s.DamageValues[2], 0x2000);
    EXPECT_EQ(s.DamageValues[3], 0x1000);
    for (int t = 1; t <= 16; ++t)
        EXPECT_EQ(s.RaceLaps[t], 39 + t);
    for (int p = 1; p <= 20; ++p)
        EXPECT_EQ(s.PitOrder[p], p);
    const int aids[5][7] = {{1, 1, 1, 1, 1, 1, 1},
                            {0, 1, 1, 1, 1, 1, 1},
                            {1, 0, 0, 0, 0, 0, 0},
                            {0, 0, 0, 0, 0, 0, 1},
                            {0, 0, 0, 0, 0, 0, 0}};
    for (int level = 1; level <= 5; ++level)
        for (int j = 0; j <= 6; ++j)
            EXPECT_EQ(s.DrivingAids[level][j], aids[level - 1][j]) << level << "/" << j;
    // Word i of the block is (0x80 + i/2) * 256 + i; the block holds
    // TeamPerf[2], TeamPerf[1], CarPerfA, CarPerfB, TeamPerf[3] in file order.
    const auto blockWord = [&](int i) { return static_cast<std::uint16_t>((0x80 + i / 2) * 256 + i); };
    // The second team table comes first in the file. TeamPerf[1][1] is therefore word 20 of the
    // block, with the value 0x8A14.
    for (int team = 1; team <= 20; ++team) {
        EXPECT_EQ(s.TeamPerf[2][team], blockWord(team - 1));
        EXPECT_EQ(s.TeamPerf[1][team], blockWord(20 + team - 1));
        EXPECT_EQ(s.TeamPerf[3][team], blockWord(200 + team - 1));
    }
    for (int i = 1; i <= 80; ++i) {
        EXPECT_EQ(s.CarPerfA[i], blockWord(40 + i - 1));
        EXPECT_EQ(s.CarPerfB[i], blockWord(120 + i - 1));
    }
    EXPECT_FALSE(s.Saved);
    EXPECT_EQ(ReadAllBytes(game.Exe()), exe);
    EXPECT_TRUE(SameEditorOnlyFields(s, before));
    EXPECT_EQ(s.StateImage, before.StateImage);
    EXPECT_EQ(s.TeamName, before.TeamName);
}

// Export must hit each place, leave the remaining bytes, the length and the permission bits alone,
// and treat the set as read-only.
TEST(ExeExport, WritesEveryPlaceAndNothingElse)
{
    ExeFolder game;
    const Bytes original = SyntheticExecutable();
    game.Write(original);
    ::chmod(game.Exe().c_str(), 0751);
    SetOddExeValues(game.set);
    game.set.DrivingAids[1][3] = 7;  // any non-zero value sets the bit
    game.set.Saved = false;
    const EditSet before = game.set;

    EXPECT_EQ(game.Export().outcome, ExeOutcome::Done);

    const Bytes exe = game.Read();
    ASSERT_EQ(exe.size(), original.size());
    EXPECT_EQ(WordAt(exe, 1280068), 0x4321);
    EXPECT_EQ(At(exe, 596955, 4), (Bytes{0x90, 0x90, 0x90, 0x90}));
    EXPECT_EQ(At(exe, 1240952, 6), (Bytes{0x22, 0x11, 0x44, 0x33, 0x66, 0x55}));
    EXPECT_EQ(At(exe, 1029530, 2), (Bytes{0x90, 0x90}));
    EXPECT_EQ(At(exe, 1078954, 2), (Bytes{0x90, 0x90}));
    // Each lap count is written twice, into the lap table and into the race's record, although
    // import reads only the table.
    for (int t = 1; t <= 16; ++t) {
        EXPECT_EQ(exe[1951848 + t - 1], 100 + t);
        EXPECT_EQ(exe[1953839 + 7 * (t - 1)], 100 + t);
    }
    for (int p = 1; p <= 20; ++p)
        EXPECT_EQ(exe[1954095 + p - 1], 21 - p);
    // Odd levels hold the even aids (0x55), even levels the odd ones (0x2A);
    // level 1 gains bit 3 from its value 7.
    EXPECT_EQ(At(exe, 1224468, 5), (Bytes{0x55 | 0x08, 0x2A, 0x55, 0x2A, 0x55}));
    for (int team = 1; team <= 20; ++team) {
        EXPECT_EQ(WordAt(exe, 1931284 + 2 * (team - 1)), before.TeamPerf[1][team]);
        EXPECT_EQ(WordAt(exe, 1931244 + 2 * (team - 1)), before.TeamPerf[2][team]);
        EXPECT_EQ(WordAt(exe, 1931644 + 2 * (team - 1)), before.TeamPerf[3][team]);
    }
    for (int i = 1; i <= 80; ++i) {
        EXPECT_EQ(WordAt(exe, 1931324 + 2 * (i - 1)), before.CarPerfA[i]);
        EXPECT_EQ(WordAt(exe, 1931484 + 2 * (i - 1)), before.CarPerfB[i]);
    }

    // Every byte outside the places is as it was, the bytes after the
    // known build's end included.
    std::vector<bool> touched(exe.size(), false);
    // The test's own list decides which bytes may change, so a wrong offset in the program shows
    // up as a change outside the places.
    for (const Span& s : TouchedSpans())
        std::fill_n(touched.begin() + static_cast<std::ptrdiff_t>(s.offset), s.length, true);
    std::size_t changedOutside = 0;
    for (std::size_t i = 0; i < exe.size(); ++i)
        changedOutside += !touched[i] && exe[i] != original[i];
    EXPECT_EQ(changedOutside, 0u);

    struct stat st {};
    ::stat(game.Exe().c_str(), &st);
    if (HasPermissionBits) {
        EXPECT_EQ(st.st_mode & 07777, 0751u);
    }
    EXPECT_TRUE(SameExeSettings(game.set, before));
    // The 7 is not turned into 1 in the set, even though the file can only hold a bit.
    EXPECT_EQ(game.set.DrivingAids[1][3], 7);
    EXPECT_FALSE(game.set.Saved);
}

// The second export starts from a file that is already patched and must give identical bytes, so
// no step may depend on finding the shipped contents.
TEST(ExeExport, RoundTripsEveryValueAndRepeatsIdentically)
{
    ExeFolder game;
    game.Write(SyntheticExecutable());
    SetOddExeValues(game.set);
    game.set.Saved = true;
    game.Export();
    const Bytes first = game.Read();
    game.Export();
    EXPECT_EQ(game.Read(), first);
    EXPECT_TRUE(game.set.Saved);

    ExeFolder other;
    // The second set is pointed at the first one's folder, so it imports the file that was just
    // exported and not one from its own empty folder.
    other.set.GamePath() = game.set.GamePath();
    EXPECT_EQ(other.Import().outcome, ExeOutcome::Done);
    EXPECT_TRUE(SameExeSettings(other.set, game.set));
}

TEST(ExeSwitches, BothSwitchesBothWays)
{
    ExeFolder game;
    game.Write(SyntheticExecutable());
    game.Import();
    EXPECT_EQ(game.set.NoSpeedLimit, 0);
    EXPECT_EQ(game.set.SaveRecords, 0);

    // The speed site follows NoSpeedLimit alone, and both record sites follow SaveRecords. A
    // switch that is off must put the shipped bytes back, not merely leave the site as it is.
    const struct {
        std::uint8_t noSpeedLimit, saveRecords;
        Bytes speedSite, firstSite, secondSite;
    } cases[] = {
        {1, 1, {0x90, 0x90, 0x90, 0x90}, {0x90, 0x90}, {0x90, 0x90}},
        {0, 1, {0x66, 0x2B, 0x46, 0x16}, {0x90, 0x90}, {0x90, 0x90}},
        {1, 0, {0x90, 0x90, 0x90, 0x90}, {0x72, 0x38}, {0x72, 0x5C}},
        {0, 0, {0x66, 0x2B, 0x46, 0x16}, {0x72, 0x38}, {0x72, 0x5C}},
    };
    // The same file is patched case after case, so both switches are seen turning on and also
    // turning off again.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.noSpeedLimit) + std::to_string(c.saveRecords));
        game.set.NoSpeedLimit = c.noSpeedLimit;
        game.set.SaveRecords = c.saveRecords;
        game.Export();
        const Bytes exe = game.Read();
        EXPECT_EQ(At(exe, 596955, 4), c.speedSite);
        EXPECT_EQ(At(exe, 1029530, 2), c.firstSite);
        EXPECT_EQ(At(exe, 1078954, 2), c.secondSite);
        // 7 is a value import does not produce, so a switch it failed to assign would not pass as
        // 0 or 1.
        game.set.NoSpeedLimit = 7;
        game.set.SaveRecords = 7;
        game.Import();
        EXPECT_EQ(game.set.NoSpeedLimit, c.noSpeedLimit);
        EXPECT_EQ(game.set.SaveRecords, c.saveRecords);
    }
}

// Import takes a switch as off only when the site holds exactly the shipped bytes, and anything
// else counts as on. For SaveRecords the first site alone decides, so the first case gives 0
// although its second site holds 0x90 0x90.
TEST(ExeSwitches, ForeignBytesAndADisagreeingSecondSite)
{
    const struct {
        Bytes speedSite, firstSite, secondSite;
        std::uint8_t noSpeedLimit, saveRecords;
    } cases[] = {
        {{0x66, 0x2B, 0x46, 0x17}, {0x72, 0x38}, {0x90, 0x90}, 1, 0},
        {{0x90, 0x90, 0x90, 0x66}, {0x90, 0x90}, {0x72, 0x5C}, 1, 1},
        {{0x00, 0x00, 0x00, 0x00}, {0x72, 0x39}, {0x72, 0x5C}, 1, 1},
        {{0x66, 0x2B, 0x46, 0x16}, {0x72, 0x38}, {0x00, 0x00}, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(&c - cases));
        ExeFolder game;
        Bytes exe = SyntheticExecutable();
        PutBytes(exe, 596955, c.speedSite);
        PutBytes(exe, 1029530, c.firstSite);
        PutBytes(exe, 1078954, c.secondSite);
        game.Write(exe);
        game.Import();
        EXPECT_EQ(game.set.NoSpeedLimit, c.noSpeedLimit);
        EXPECT_EQ(game.set.SaveRecords, c.saveRecords);

        // The next export writes one of the two patterns, at both record sites alike.
        game.Export();
        // Foreign bytes do not survive a round trip. After the export both record sites agree with
        // the imported switch, whatever the second one held before.
        const Bytes out = game.Read();
        EXPECT_EQ(At(out, 596955, 4), (c.noSpeedLimit ? Bytes{0x90, 0x90, 0x90, 0x90} : Bytes{0x66, 0x2B, 0x46, 0x16}));
        EXPECT_EQ(At(out, 1029530, 2), (c.saveRecords ? Bytes{0x90, 0x90} : Bytes{0x72, 0x38}));
        EXPECT_EQ(At(out, 1078954, 2), (c.saveRecords ? Bytes{0x90, 0x90} : Bytes{0x72, 0x5C}));
    }
}

// Only bits 0 to 6 stand for aids. 0xFF therefore reads like 0x7F, 0x80 like no aids at all, and
// 0x85 like 0x05, which is aids 0 and 2.
TEST(ExeDrivingAids, BitSevenIsIgnoredOnReadAndWrittenZero)
{
    ExeFolder game;
    Bytes exe = SyntheticExecutable();
    PutBytes(exe, 1224468, {0xFF, 0x80, 0x85, 0x05, 0x7F});
    game.Write(exe);
    game.Import();
    for (int j = 0; j <= 6; ++j) {
        EXPECT_EQ(game.set.DrivingAids[1][j], game.set.DrivingAids[5][j]);
        EXPECT_EQ(game.set.DrivingAids[2][j], 0);
        EXPECT_EQ(game.set.DrivingAids[3][j], game.set.DrivingAids[4][j]);
    }
    EXPECT_EQ(game.set.DrivingAids[3][0], 1);
    EXPECT_EQ(game.set.DrivingAids[3][2], 1);

    game.Export();
    // The top bit is cleared and not carried over from the old file, so 0xFF becomes 0x7F and 0x80
    // becomes 0x00.
    EXPECT_EQ(At(game.Read(), 1224468, 5), (Bytes{0x7F, 0x00, 0x05, 0x05, 0x7F}));

    for (auto& level : game.set.DrivingAids)
        level.Fill(0);
    game.Export();
    EXPECT_EQ(At(game.Read(), 1224468, 5), (Bytes(5, 0)));
}

// A file one byte too short is refused through the result, not an exception, with its actual size
// for the message. Set and file stay unchanged, and no backup appears.
TEST(ExeLength, ShortFileIsRefusedWithNothingChanged)
{
    ExeFolder game;
    const Bytes shortExe = SyntheticExecutable(MinimumSize - 1);
    game.Write(shortExe);
    SetOddExeValues(game.set);
    game.set.Saved = true;
    const EditSet before = game.set;
    const std::string expectedText = "The file " + game.Exe() +
                                     " is only 1954114 bytes long, shorter than the game's vyr.exe (at least "
                                     "1954115 bytes), so neither the file nor the set was changed.";

    // The refusal comes before any open, so a file the system will not open
    // for writing still gets it.
    SetFaultInjector([](FileOp op) { return op == FileOp::Open ? EACCES : 0; });
    for (const bool exporting : {false, true}) {
        SCOPED_TRACE(exporting ? "export" : "import");
        const ExeResult result = exporting ? game.Export() : game.Import();
        EXPECT_EQ(result.outcome, ExeOutcome::TooShort);
        EXPECT_EQ(result.fileSize, MinimumSize - 1);
        EXPECT_EQ(MessageFor(result), expectedText);
        EXPECT_EQ(game.Read(), shortExe);
        EXPECT_TRUE(SameExeSettings(game.set, before));
        EXPECT_TRUE(game.set.Saved);
        EXPECT_EQ(game.dir.Entries(), std::vector<std::string>{"vyr.exe"});
    }
    SetFaultInjector(nullptr);

    // Where it opens, export reads the length through the open file and
    // refuses it all the same, before the backup.
    const ExeResult opened = game.Export();
    EXPECT_EQ(opened.outcome, ExeOutcome::TooShort);
    EXPECT_EQ(opened.fileSize, MinimumSize - 1);
    EXPECT_EQ(game.Read(), shortExe);
    EXPECT_EQ(game.dir.Entries(), std::vector<std::string>{"vyr.exe"});

    // An empty file is refused as well; one of exactly the known length is taken.
    game.Write({});
    EXPECT_EQ(game.Import().outcome, ExeOutcome::TooShort);
    EXPECT_EQ(game.Export().outcome, ExeOutcome::TooShort);
    EXPECT_EQ(game.Read(), Bytes{});
    // The limit is inclusive: exactly 1954115 bytes are accepted. The import then returns the
    // values just exported, so the set still equals the earlier copy.
    game.Write(SyntheticExecutable(MinimumSize));
    EXPECT_EQ(game.Export().outcome, ExeOutcome::Done);
    EXPECT_EQ(game.Read().size(), MinimumSize);
    EXPECT_EQ(game.Import().outcome, ExeOutcome::Done);
    EXPECT_TRUE(SameExeSettings(game.set, before));
}

// Both directions report the missing game with the same message. Export must create neither an
// executable nor a backup, and import must not clear the Saved flag.
TEST(ExeMissing, NeitherDirectionCreatesAFile)
{
    ExeFolder game;
    game.set.Saved = true;
    for (const bool exporting : {false, true}) {
        const ExeResult result = exporting ? game.Export() : game.Import();
        EXPECT_EQ(result.outcome, ExeOutcome::Missing);
        EXPECT_EQ(MessageFor(result), "vyr.exe don't exist.\r\nCheck VYR path in File/Config.");
    }
    EXPECT_TRUE(game.set.Saved);
    EXPECT_TRUE(game.dir.Entries().empty());
}

// Unlike a missing or short file, a read error is thrown. The set, Saved flag included, must be as
// it was before the call.
TEST(ExeImport, FailedReadChangesNoField)
{
    ExeFolder game;
    game.Write(SyntheticExecutable());
    SetOddExeValues(game.set);
    game.set.Saved = true;
    const EditSet before = game.set;
    SetFaultInjector([](FileOp op) { return op == FileOp::Read ? EIO : 0; });
    EXPECT_THROW(game.Import(), IoError);
    SetFaultInjector(nullptr);
    EXPECT_TRUE(SameExeSettings(game.set, before));
    EXPECT_TRUE(game.set.Saved);
}

// The backup keeps the state from before the first export. If a later export renewed it, the
// patched file would replace the only untouched copy.
TEST(ExeBackup, MadeOnceFromTheUntouchedFileAndNeverOverwritten)
{
    ExeFolder game;
    const Bytes original = SyntheticExecutable();
    game.Write(original);
    ::chmod(game.File("vyr.exe").c_str(), 0751);
    SetOddExeValues(game.set);
    game.Export();
    EXPECT_EQ(ReadAllBytes(game.File("vyr.exe.bak")), original);
    struct stat st {};
    ::stat(game.File("vyr.exe.bak").c_str(), &st);
    if (HasPermissionBits) {
        EXPECT_EQ(st.st_mode & 0777, 0751u);  // renaming the copy back gives a game that runs
    }

    // The changed values make the second export write a different file, so a renewed backup would
    // no longer equal the original.
    game.set.SpeedLimit = 1;
    game.set.NoSpeedLimit = 0;
    game.Export();
    EXPECT_EQ(ReadAllBytes(game.File("vyr.exe.bak")), original);
    EXPECT_EQ(WordAt(game.Read(), 1280068), 1);

    // A backup that is there already, whatever it holds, stays.
    ExeFolder other;
    other.Write(original);
    // Two bytes cannot be a usable copy of the game, yet the export goes ahead and keeps them: it
    // looks at whether a backup exists, not at what it contains.
    WriteAllBytes(other.File("vyr.exe.bak"), {9, 9});
    other.Export();
    EXPECT_EQ(ReadAllBytes(other.File("vyr.exe.bak")), (Bytes{9, 9}));
}

// The backup has to be complete before the first byte of the game is patched. If it cannot be
// made, the export stops with the executable untouched and no partial backup left in the folder.
TEST(ExeBackup, FailedBackupPatchesNothing)
{
    ExeFolder game;
    const Bytes original = SyntheticExecutable();
    game.Write(original);
    SetOddExeValues(game.set);
    // The backup's write is the first write of the export.
    SetFaultInjector([](FileOp op) { return op == FileOp::Write ? ENOSPC : 0; });
    try {
        game.Export();
        ADD_FAILURE() << "export went on without its backup";
    } catch (const IoError& e) {
        // The failure is the backup's, and the message says so.
        EXPECT_STREQ(e.what(), "The backup vyr.exe.bak could not be made: Disk full");
    }
    SetFaultInjector(nullptr);
    EXPECT_EQ(game.Read(), original);
    EXPECT_EQ(game.dir.Entries(), std::vector<std::string>{"vyr.exe"});
}
