// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <sys/stat.h>
#include <vector>

#include "model/layout/defaults.h"
#include "model/layout/editor_file.h"
#include "model/text/errors.h"
#include "model/files/file_io.h"
#include "model/layout/state_image.h"
#include "support/core/test_util.h"

using namespace vyr;

namespace {

// A set in which every executable-side word has distinct high and low bytes.
EditSet OddSet()
{
    // The odd values let a swapped byte order, a shifted offset or a field left at its default
    // show up as a wrong byte. SetDefaults runs first, because the assignments below replace only
    // some of the fields and would otherwise be overwritten by it.
    EditSet set;
    SetDefaults(set);
    set.SpeedLimit = 0x40D0;
    set.NoSpeedLimit = 1;
    set.DamageValues[1] = 0x1122;
    set.DamageValues[2] = 0x3344;
    set.DamageValues[3] = 0x5566;
    set.SaveRecords = 1;
    // RaceLaps counts from 1, so the values run from 4 for the first entry to 19 for the
    // sixteenth.
    for (int t = 1; t <= 16; ++t)
        set.RaceLaps[t] = static_cast<std::uint8_t>(t + 3);
    // Table and team both show in the word: TeamPerf[3][19] is 0x3000 + 19 * 0x11 = 0x3143, so a
    // mix-up of tables changes the high byte and a mix-up of teams the low one.
    for (int table = 1; table <= 3; ++table)
        for (int team = 1; team <= 20; ++team)
            set.TeamPerf[table][team] = static_cast<std::uint16_t>(table * 0x1000 + team * 0x11);
    // CarPerfA[80] becomes 0xA050 and CarPerfB[1] becomes 0xB003. The different high bytes tell
    // the two arrays apart where they meet in the file.
    for (int i = 1; i <= 80; ++i) {
        set.CarPerfA[i] = static_cast<std::uint16_t>(0xA000 + i);
        set.CarPerfB[i] = static_cast<std::uint16_t>(0xB000 + i * 3);
    }
    set.BitmapName[1].Assign("/pics/halcyon.bmp");
    // 79 characters is the longest name that fits, since each slot in the file takes 80 bytes, the
    // first of them the length.
    set.BitmapName[20].Assign(std::string(79, 'x'));
    set.PathSlot[1].Assign("/games/vyr/");
    set.PathSlot[3].Assign("spare");
    // The description is filled to 255 characters, so its terminating NUL falls on the last byte
    // of its place in the file.
    StoreText(set.Description, std::string(255, 'd'));
    StoreText(set.TeamName[4], "Velloza");
    // The tables that default to the game's own values hold others here.
    for (int p = 1; p <= 20; ++p)
        set.PitOrder[p] = static_cast<std::uint8_t>(21 - p);
    // Neighbouring levels get opposite patterns: odd levels have the even aids off and the odd
    // aids on, even levels the reverse. A row read or written one level off therefore cannot
    // match.
    for (int level = 1; level <= 5; ++level)
        for (int aid = 0; aid <= 6; ++aid)
            set.DrivingAids[level][aid] = static_cast<std::uint8_t>((level + aid) % 2);
    for (int c = 1; c <= 42; ++c)
        set.CockpitColour[c] = static_cast<std::uint8_t>(200 + c);
    return set;
}

}  // namespace

// The offsets are written as plain numbers, so a change in the encoder's layout fails here even if
// loading changes along with it. Multi-byte values go high byte first, the reverse of the order in
// the game's executable.
TEST(EditorFile, FieldsLandAtTheirOffsets)
{
    EditSet set = OddSet();
    const auto bytes = EncodeEditorFile(set);

    // 0x40D0 is split into 0x40 at 17786 and 0xD0 at 17787, which fixes the byte order for the
    // words that follow.
    EXPECT_EQ(bytes[17786], 0x40);
    EXPECT_EQ(bytes[17787], 0xD0);
    EXPECT_EQ(bytes[17788], 1);
    EXPECT_EQ(bytes[17789], 0x11);
    EXPECT_EQ(bytes[17790], 0x22);
    EXPECT_EQ(bytes[17793], 0x55);
    EXPECT_EQ(bytes[17794], 0x66);
    EXPECT_EQ(bytes[17795], 4);   // RaceLaps[1]
    EXPECT_EQ(bytes[17810], 19);  // RaceLaps[16]
    EXPECT_EQ(bytes[17815], set.PitOrder[1]);
    EXPECT_EQ(bytes[17834], set.PitOrder[20]);
    // Each level takes seven bytes, so level 5, aid 6 is at 17835 + 28 + 6 = 17869, directly
    // before the SaveRecords byte.
    EXPECT_EQ(bytes[17835 + 7 * 4 + 6], set.DrivingAids[5][6]);
    EXPECT_EQ(bytes[17870], 1);  // SaveRecords
    // TeamPerf[1][1] high byte at 17872, TeamPerf[2][1] at 17912, TeamPerf[3][19] at 17988.
    EXPECT_EQ(bytes[17872], 0x10);
    EXPECT_EQ(bytes[17873], 0x11);
    EXPECT_EQ(bytes[17912], 0x20);
    EXPECT_EQ(bytes[17988], 0x31);
    EXPECT_EQ(bytes[17989], 0x43);
    // TeamPerf[3][20] high byte at 17990; its low byte is CarPerfA[1]'s high byte.
    EXPECT_EQ(bytes[17990], 0x31);
    // CarPerfA starts at 17991, one byte earlier than the end of TeamPerf[3][20]. The encoder must
    // let CarPerfA[1] win this byte, or the first car value would be damaged.
    EXPECT_EQ(bytes[17991], 0xA0);
    EXPECT_EQ(bytes[17992], 0x01);
    EXPECT_EQ(bytes[18149], 0xA0);  // CarPerfA[80]
    EXPECT_EQ(bytes[18150], 80);
    EXPECT_EQ(bytes[18151], 0xB0);
    EXPECT_EQ(bytes[18152], 3);
    EXPECT_EQ(bytes[15946], 17);  // length of BitmapName[1]
    EXPECT_EQ(bytes[15947], '/');
    // Names lie 80 bytes apart, so slot 20 starts at 15946 + 1520 = 17466. Its length byte and 79
    // characters end just before the path slots at 17546.
    EXPECT_EQ(bytes[15946 + 80 * 19], 79);
    EXPECT_EQ(bytes[17546], 11);  // GamePath length
    EXPECT_EQ(bytes[17546 + 160], 5);
    EXPECT_EQ(bytes[18311], 'd');
    EXPECT_EQ(bytes[18565], 'd');
    EXPECT_EQ(bytes[18566], 0);             // the NUL of a 255-character description
    EXPECT_EQ(bytes[15422 + 13 * 3], 'V');  // the image part is packed
    // Bytes that belong to no field have to be zero. The list takes the gap after the laps, the
    // single byte after SaveRecords, and the start, middle and end of the stretch after the
    // description.
    for (int reserved : {17811, 17812, 17813, 17814, 17871, 18567, 20000, 24572})
        EXPECT_EQ(bytes[reserved], 0) << "reserved byte " << reserved;
    EXPECT_TRUE(EditorFileChecksumHolds(bytes));
}

// Encoding works on a packed copy of the image and must not alter the set it is given, while
// saving also stores the packed image back into the set.
TEST(EditorFile, EncodingPacksTheFilesImageAndLeavesTheSetAlone)
{
    EditSet set = OddSet();  // its names and colours are newer than its image
    const EditSet before = set;
    const auto bytes = EncodeEditorFile(set);
    EXPECT_TRUE(set == before);
    const StateImageBytes packed = PackedStateImage(set);
    // The set's own image must still be out of date here. If it already equalled the packed one,
    // the comparison with the encoded bytes could not tell which of the two was written.
    EXPECT_NE(packed, set.StateImage);
    EXPECT_TRUE(std::equal(packed.begin(), packed.end(), bytes.begin()));

    // Saving packs the set's own image, which stays packed.
    TempDir dir;
    SaveEditorFile(set, dir.File("a.vye"));
    EXPECT_EQ(set.StateImage, packed);
}

// A full round trip through the disk, compared field by field, because one shared byte keeps the
// loaded set from being wholly equal to the saved one.
TEST(EditorFile, SaveThenLoadGivesTheSetBack)
{
    TempDir dir;
    EditSet set = OddSet();
    SaveEditorFile(set, dir.File("a.vye"));
    EXPECT_EQ(ReadAllBytes(dir.File("a.vye")).size(), EditorFileSize);

    EditSet back;
    // Starting from the defaults means that the odd values found after the load must have come
    // from the file.
    SetDefaults(back);
    ASSERT_EQ(LoadEditorFile(back, dir.File("a.vye")), LoadOutcome::Loaded);
    EXPECT_EQ(back.CurrentFileName, dir.File("a.vye"));
    // The images can match only because saving has already packed the image inside the original
    // set.
    EXPECT_EQ(back.StateImage, set.StateImage);
    EXPECT_EQ(back.SpeedLimit, set.SpeedLimit);
    EXPECT_EQ(back.NoSpeedLimit, set.NoSpeedLimit);
    EXPECT_EQ(back.DamageValues, set.DamageValues);
    EXPECT_EQ(back.SaveRecords, set.SaveRecords);
    EXPECT_EQ(back.RaceLaps, set.RaceLaps);
    EXPECT_EQ(back.PitOrder, set.PitOrder);
    EXPECT_EQ(back.DrivingAids, set.DrivingAids);
    EXPECT_EQ(back.CarPerfA, set.CarPerfA);
    EXPECT_EQ(back.CarPerfB, set.CarPerfB);
    EXPECT_EQ(back.BitmapName, set.BitmapName);
    EXPECT_EQ(back.PathSlot, set.PathSlot);
    EXPECT_EQ(back.Description, set.Description);
    EXPECT_EQ(back.TeamName, set.TeamName);
    // The one shared byte: TeamPerf[3][20] comes back with CarPerfA[1]'s high byte as its low byte.
    auto expected = set.TeamPerf;
    // The high byte survives and the low byte is replaced: 0x3154 comes back as 0x31A0, since
    // CarPerfA[1] is 0xA001. The rest of the table must return unchanged.
    expected[3][20] = static_cast<std::uint16_t>((set.TeamPerf[3][20] & 0xFF00) | (set.CarPerfA[1] >> 8));
    EXPECT_EQ(back.TeamPerf, expected);
}

// A successful load replaces the game folder already in the set with the one stored in the file.
// When the file is missing, the set keeps its own folder instead.
TEST(EditorFile, LoadingTakesTheGameFolderOfTheFile)
{
    TempDir dir;
    EditSet set = OddSet();
    SaveEditorFile(set, dir.File("a.vye"));
    EditSet other;
    other.GamePath().Assign("/elsewhere/");
    LoadEditorFile(other, dir.File("a.vye"));
    EXPECT_EQ(other.GamePath().Str(), "/games/vyr/");
}

// Twelve offsets stand in for the whole file, chosen at the edges of its regions. A failed
// checksum is reported as an outcome, not thrown, and the set must be left as it was.
TEST(EditorFile, EverySingleByteChangeIsRefusedWithNothingChanged)
{
    TempDir dir;
    EditSet set = OddSet();
    SaveEditorFile(set, dir.File("a.vye"));
    const auto good = ReadAllBytes(dir.File("a.vye"));

    // Image, bitmap names, executable words, reserved bytes, the description and the checksum itself.
    for (std::size_t at : {0, 15945, 15946, 17786, 17811, 17871, 17991, 18311, 18567, 24572, 24573, 24576}) {
        auto bad = good;
        // XOR with 0x40 flips one bit, so the byte differs from the sound one whatever its value
        // was, reserved zeros included.
        bad[at] ^= 0x40;
        WriteAllBytes(dir.File("bad.vye"), bad);
        // The target is rebuilt for each offset, and its file name and first team name are set to
        // values the file does not hold. A load that copied fields before checking the checksum
        // would overwrite them.
        EditSet target = OddSet();
        target.CurrentFileName = "/keep/me.vye";
        StoreText(target.TeamName[1], "Unchanged");
        const EditSet before = target;
        EXPECT_EQ(LoadEditorFile(target, dir.File("bad.vye")), LoadOutcome::BadChecksum) << "byte " << at;
        EXPECT_EQ(target.CurrentFileName, before.CurrentFileName);
        EXPECT_EQ(target.StateImage, before.StateImage);
        EXPECT_EQ(target.TeamName, before.TeamName);
        EXPECT_EQ(target.CarPerfA, before.CarPerfA);
        EXPECT_EQ(target.Description, before.Description);
    }
}

// Only the leading block counts for the checksum, so five bytes after it neither spoil the load
// nor have to be zero.
TEST(EditorFile, ExtraBytesAfterASoundFileAreIgnored)
{
    TempDir dir;
    EditSet set = OddSet();
    SaveEditorFile(set, dir.File("a.vye"));
    auto bytes = ReadAllBytes(dir.File("a.vye"));
    bytes.insert(bytes.end(), {1, 2, 3, 4, 5});
    WriteAllBytes(dir.File("long.vye"), bytes);
    EditSet back;
    EXPECT_EQ(LoadEditorFile(back, dir.File("long.vye")), LoadOutcome::Loaded);
    EXPECT_EQ(back.SpeedLimit, 0x40D0);
}

// One missing byte is enough to raise an IoError, unlike a bad checksum, which comes back as an
// outcome. Callers have to handle both ways of failing.
TEST(EditorFile, ShortFileIsAReadErrorAndChangesNothing)
{
    TempDir dir;
    EditSet set = OddSet();
    SaveEditorFile(set, dir.File("a.vye"));
    auto bytes = ReadAllBytes(dir.File("a.vye"));
    bytes.resize(EditorFileSize - 1);
    WriteAllBytes(dir.File("short.vye"), bytes);

    EditSet target;
    SetDefaults(target);
    target.CurrentFileName = "/keep.vye";
    const auto image = target.StateImage;
    try {
        LoadEditorFile(target, dir.File("short.vye"));
        FAIL() << "a short file loaded";
    } catch (const IoError& e) {
        EXPECT_STREQ(e.what(), "Read beyond end of file");
    }
    EXPECT_EQ(target.StateImage, image);
    EXPECT_EQ(target.CurrentFileName, "/keep.vye");
}

// A missing file is not an error: the set is reset to the defaults and its current file name is
// cleared, so the old name no longer belongs to the new contents.
TEST(EditorFile, MissingFileInstallsTheDefaults)
{
    TempDir dir;
    EditSet set = OddSet();
    set.CurrentFileName = "/old.vye";
    EXPECT_EQ(LoadEditorFile(set, dir.File("gone.vye")), LoadOutcome::Missing);
    EXPECT_TRUE(set.CurrentFileName.empty());
    EXPECT_EQ(set.SpeedLimit, DefaultSpeedLimit);
    EXPECT_EQ(TextOf(set.Description), "[no description]");
    EXPECT_EQ(set.GamePath().Str(), "/games/vyr/");  // the game folder survives
}

// A save that fails partway must leave the previous file byte for byte intact and no temporary
// file next to it.
TEST(EditorFile, FailedSaveLeavesTheOldFileAsItWas)
{
    TempDir dir;
    EditSet set = OddSet();
    const std::string name = dir.File("a.vye");
    SaveEditorFile(set, name);
    ::chmod(name.c_str(), 0640);
    const auto old = ReadAllBytes(name);

    // The changed value makes the new contents differ from the old, so a file that was replaced
    // despite the error would be noticed.
    set.SpeedLimit = 1234;
    int calls = 0;
    // The injector returns an errno value to make an operation fail and 0 to let it through. The
    // counter advances on writes only, so just the first write fails.
    SetFaultInjector([&](FileOp op) { return op == FileOp::Write && ++calls == 1 ? ENOSPC : 0; });
    try {
        SaveEditorFile(set, name);
        FAIL() << "the save reported success";
    } catch (const IoError& e) {
        EXPECT_STREQ(e.what(), "Disk full");
    }
    // The injector refers to the local counter, so it must be removed before the test returns.
    SetFaultInjector(nullptr);
    EXPECT_EQ(ReadAllBytes(name), old);
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"a.vye"});

    // A later save that succeeds keeps the file's permission bits.
    SaveEditorFile(set, name);
    struct stat st {};
    ::stat(name.c_str(), &st);
    if (HasPermissionBits) {
        EXPECT_EQ(st.st_mode & 0777, 0640u);
    }
}

// A missing parent folder has its own text, distinct from the "File not found" that ENOENT gives
// elsewhere.
TEST(EditorFile, SaveIntoAMissingFolderSaysSo)
{
    TempDir dir;
    EditSet set = OddSet();
    try {
        SaveEditorFile(set, dir.File("no/such/a.vye"));
        FAIL();
    } catch (const IoError& e) {
        EXPECT_STREQ(e.what(), "Path not found");
    }
}

// The one reading of a set file that Open, Compare and vyr-set share.
TEST(EditorFile, ReadSetFileJudgesWhatAFileHolds)
{
    TempDir dir;
    EditSet set = OddSet();
    SaveEditorFile(set, dir.File("a.vye"));
    const auto sound = ReadAllBytes(dir.File("a.vye"));
    auto damaged = sound;
    damaged[100] ^= 1;
    auto longer = sound;
    // The 300 extra bytes are not zero. The file is still sound, while the reported size is that
    // of the whole file and not of the block that was judged.
    longer.resize(sound.size() + 300, 0xAB);
    auto shorter = sound;
    shorter.resize(sound.size() - 1);
    using V = SetFileRead::Verdict;
    const struct {
        const char* name;
        std::vector<std::uint8_t> bytes;
        V verdict;
        std::uint64_t size;
    } cases[] = {
        {"a set", sound, V::Sound, sound.size()},
        {"a byte changed", damaged, V::ChecksumFails, sound.size()},
        {"zeros only", std::vector<std::uint8_t>(sound.size(), 0), V::ChecksumFails, sound.size()},
        {"longer: the first block", longer, V::Sound, longer.size()},
        {"one byte short", shorter, V::TooShort, shorter.size()},
        {"empty", {}, V::TooShort, 0},
    };
    for (const auto& c : cases) {
        WriteAllBytes(dir.File("t.vye"), c.bytes);
        // Both ways of reading must reach the same verdict and size for each case, so callers may
        // choose either.
        for (const Source source : {Source::RegularFile, Source::Streams}) {
            const SetFileRead read = ReadSetFile(dir.File("t.vye"), source);
            EXPECT_EQ(read.verdict, c.verdict) << c.name;
            EXPECT_EQ(read.size, c.size) << c.name;
            // The bytes are compared only when a whole block was read. The comparison runs over
            // the length of the block, so for the longer file the tail is left out.
            if (c.verdict == V::Sound || c.verdict == V::ChecksumFails) {
                EXPECT_TRUE(std::equal(read.bytes.begin(), read.bytes.end(), c.bytes.begin())) << c.name;
            }
        }
    }
    EXPECT_EQ(ReadSetFile(dir.File("gone.vye")).verdict, V::Missing);
    EXPECT_EQ(ReadSetFile(dir.File("gone.vye"), Source::Streams).verdict, V::Missing);
    // A folder is refused with an exception of its own and is not given a verdict.
    EXPECT_THROW(ReadSetFile(dir.Path()), NotRegularFileError);
}
