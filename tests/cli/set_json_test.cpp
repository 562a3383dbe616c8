// SPDX-License-Identifier: GPL-3.0-or-later
// The JSON form of a set file, tested directly on its functions.

#include <gtest/gtest.h>

#include <random>

#include "cli/set_diff.h"
#include "cli/set_json.h"
#include "model/layout/checksum.h"
#include "model/layout/defaults.h"
#include "model/layout/state_image.h"

using namespace vyr;
using namespace vyr::cli;

namespace {

// Converts set files to JSON and back, and lists the differences between two sets. The files come
// from DefaultFile, which encodes the default set, or from RandomFile, which fills the bytes from
// a seed. A round trip dumps a file, usually passes the JSON through text with Reparsed, loads it
// and compares all the bytes. The refusal tests spoil a good dump and read the error through
// Refusal. Whoever writes bytes straight into a file must store its checksum again afterwards.
EditorFileBytes DefaultFile()
{
    EditSet set;
    SetDefaults(set);
    return EncodeEditorFile(set);
}

// Every byte random, the file's checksum made to hold: names without NUL,
// length bytes above 79, image copies that disagree, reserved bytes set.
EditorFileBytes RandomFile(unsigned seed)
{
    std::mt19937 random(seed);
    // The distribution is over int because the standard does not allow it for 8-bit types; each
    // draw is 0 to 255 and fits the cast.
    std::uniform_int_distribution<int> byte(0, 255);
    EditorFileBytes file;
    for (auto& b : file)
        b = static_cast<std::uint8_t>(byte(random));
    // Some NULs inside texts, so that both text forms occur.
    for (int i = 0; i < 40; i += 3)
        file[image::DriverNames + 24 * i + 5] = 0;
    // One bitmap name gets a length within its bound, whatever the seed gives the others.
    file[editor_file::BitmapNames] = 7;
    // This comes last, since a covered byte changed later would make the checksum wrong.
    StoreChecksum(file.data(), EditorChecksumOffset);
    return file;
}

Json Reparsed(const Json& doc)
{
    // Going through text brings the escapes and number forms into the round trip, not only the
    // tree in memory.
    return Json::parse(FormatSetJson(doc));
}

// The text a refused document gets, or "(taken)".
std::string Refusal(const Json& doc)
{
    // Only JsonError is turned into text; another exception leaves the function and fails the
    // test. "(taken)" matches none of the expected messages, so a document wrongly accepted fails
    // too.
    try {
        LoadSetJson(doc);
        return "(taken)";
    } catch (const JsonError& e) {
        return e.what();
    }
}

}  // namespace

TEST(SetJson, RoundTripGivesBackTheDefaultFileByteForByte)
{
    const auto file = DefaultFile();
    EXPECT_EQ(LoadSetJson(Reparsed(DumpSetJson(file))), file);
}

// A length byte above 79 is read and written as 79; nothing else changes.
EditorFileBytes WithLengthsAtMost79(EditorFileBytes file)
{
    // Each slot is 80 bytes, a length byte and up to 79 of text, so the length bytes lie 80 apart:
    // 200 becomes 79, while 40 stays 40.
    for (int k = 0; k < 20; ++k)
        file[editor_file::BitmapNames + 80 * k] = std::min<std::uint8_t>(file[editor_file::BitmapNames + 80 * k], 79);
    for (int k = 0; k < 3; ++k)
        file[editor_file::PathSlots + 80 * k] = std::min<std::uint8_t>(file[editor_file::PathSlots + 80 * k], 79);
    StoreChecksum(file.data(), EditorChecksumOffset);
    return file;
}

TEST(SetJson, RoundTripGivesBackAnyFileByteForByte)
{
    for (unsigned seed = 1; seed <= 40; ++seed) {
        // The lengths are cut before the dump, because JSON does not keep a larger one and the
        // comparison would fail on it.
        const auto file = WithLengthsAtMost79(RandomFile(seed));
        const auto back = LoadSetJson(Reparsed(DumpSetJson(file)));
        ASSERT_EQ(back, file) << "seed " << seed;
    }
}

TEST(SetJson, ALengthByteAbove79ComesBackAs79)
{
    for (unsigned seed = 1; seed <= 5; ++seed) {
        const auto file = RandomFile(seed);
        // Here the uncut file goes in and only the expected one is cut. Its checksum was stored
        // anew, so the loader must also compute one that fits the changed lengths.
        EXPECT_EQ(LoadSetJson(Reparsed(DumpSetJson(file))), WithLengthsAtMost79(file)) << "seed " << seed;
    }
}

TEST(SetJson, TextsKeepTheirBytesAfterTheNulAndTheirOddLengths)
{
    EditSet set;
    SetDefaults(set);
    StoreText(set.DriverName[3], "Hill");
    // "Hill" takes bytes 0 to 3 and its NUL byte 4. What follows up to the last nonzero byte is
    // bytes 5 to 10, six bytes or the twelve digits "000000000041".
    set.DriverName[3][10] = 0x41;
    StoreText(set.TeamName[2], "Zef\xE9");
    set.EngineName[1].fill('E');  // no NUL at all
    set.BitmapName[1].Assign("a.bmp");
    // Byte 0 is the length and "a.bmp" fills bytes 1 to 5. Bytes 6 to 40 lie behind it: 34 zeros
    // and 7f, so 68 zero digits before the last two.
    set.BitmapName[1].bytes[40] = 0x7F;
    set.PathSlot[2].bytes.fill('p');
    // The fill also wrote the length byte, so the odd length has to be set after it.
    set.PathSlot[2].bytes[0] = 200;
    const auto file = EncodeEditorFile(set);
    const Json doc = DumpSetJson(file);

    // The set's arrays are used from 1 and the JSON lists count from 0, so DriverName[3] is entry
    // 2 here.
    EXPECT_EQ(doc["DriverName"][2], Json::parse(R"({"text": "Hill", "after_nul": "000000000041"})"));
    EXPECT_EQ(doc["DriverName"][3], "");
    EXPECT_EQ(doc["TeamName"][1], "Zef\u00e9");
    // A text that fills its field without a NUL needs no object, just a plain string of all 13
    // characters.
    EXPECT_EQ(doc["EngineName"][0], std::string(13, 'E'));
    EXPECT_EQ(doc["BitmapName"][0]["text"], "a.bmp");
    EXPECT_EQ(doc["BitmapName"][0]["behind"], std::string(68, '0') + "7f");
    // Written as 79, so the file holds no odd length to show.
    EXPECT_EQ(doc["PathSlot"][1], std::string(79, 'p'));
    EXPECT_EQ(LoadSetJson(Reparsed(doc)), file);

    // A dump made when the length byte was kept still loads, as 79.
    Json older = doc;
    // The raw strings close around the 79 letters, giving an object with a "text" and a "length"
    // of 200.
    older["PathSlot"][1] = Json::parse(R"({"text": ")" + std::string(79, 'p') + R"(", "length": 200})");
    EXPECT_EQ(LoadSetJson(Reparsed(older)), file);
}

TEST(SetJson, FreeImageBytesAndReservedBytesTravelInOtherBytes)
{
    auto file = DefaultFile();
    file[5000] = 7;      // an image byte no field covers
    file[6477] = 9;      // the copy of the show-distance option, disagreeing with it
    file[18600] = 0x55;  // reserved
    StoreChecksum(file.data(), EditorChecksumOffset);
    const Json doc = DumpSetJson(file);

    // Neighbouring bytes share an entry, as the four at 15942 do, which this test does not set
    // itself. The entries run by rising offset.
    EXPECT_EQ(doc["other_bytes"], Json::parse(R"([{"offset": 5000, "hex": "07"}, {"offset": 6477, "hex": "09"},
        {"offset": 15942, "hex": "e51b7368"}, {"offset": 18600, "hex": "55"}])"));
    EXPECT_EQ(LoadSetJson(doc), file);
}

TEST(SetJson, AValueThatDoesNotFitIsRefusedNamingTheFieldAndTheValue)
{
    struct Case {
        const char* pointer;  // where the dump is changed
        Json value;
        // A part of the message is enough; for the overlong bitmap name only the ending is given.
        std::string message;
    };
    // Messages count list entries from 1, so "/RaceLaps/2" is reported as RaceLaps[3], but the
    // keys of GameOptions stay as written. The hex "0101" at 24572 covers two bytes, and the error
    // names the second, 24573, where the checksum begins. The description with a NUL is given its
    // length of 3, as it would otherwise end after "a".
    const Case cases[] = {
        {"/RaceLaps/2", 300, "RaceLaps[3]: 300 is out of range (0 to 255)"},
        {"/SlotCarNumber/0", 128, "SlotCarNumber[1]: 128 is out of range (0 to 127)"},
        {"/SlotFlag/1", 2, "SlotFlag[2]: 2 is out of range (0 to 1)"},
        {"/TeamPerf/1/19", -1, "TeamPerf[2][20]: -1 is out of range (0 to 65535)"},
        {"/CarPerfB/79", 65536, "CarPerfB[80]: 65536 is out of range (0 to 65535)"},
        {"/DrivingAids/4/0", 1.5, "DrivingAids[5][0]: 1.5 is not a whole number"},
        {"/SpeedLimit", "50", "SpeedLimit: \"50\" is not a whole number"},
        {"/GameOptions/7", 256, "GameOptions[7]: 256 is out of range (0 to 255)"},
        {"/DriverName/0", std::string(25, 'x'), "DriverName[1]: \"xxxxxxxxxxxxxxxxxxxxxxxxx\" is longer than 24 bytes"},
        {"/TeamName/0", "\u0100", "TeamName[1]: \"\u0100\" holds a character that is not Latin-1 (above U+00FF)"},
        {"/Description", std::string("a\0b", 3), "Description: \"a\\u0000b\" holds a NUL character"},
        {"/BitmapName/0", std::string(80, 'b'), "is longer than 79 bytes"},
        {"/PathSlot/0", Json::parse(R"({"text": "ab", "length": 5})"),
         "PathSlot[1].length: 5 does not match the text's 2 characters"},
        {"/GameOptions/51-90", std::string(41, '1'),
         "GameOptions[51-90]: \"" + std::string(41, '1') + "\" is longer than 40 bytes"},
        {"/other_bytes/1", Json::parse(R"({"offset": 14322, "hex": "01"})"),
         "other_bytes[1]: byte 14322 belongs to a field"},
        {"/other_bytes/1", Json::parse(R"({"offset": 24572, "hex": "0101"})"),
         "other_bytes[1]: byte 24573 is the file's checksum"},
        {"/other_bytes/1", Json::parse(R"({"offset": 18600, "hex": "0g"})"), "other_bytes[1].hex: \"0g\" is not hex"},
        {"/RaceLap", 3, "RaceLap: not a field of a set"},
        {"/GameOptions/38", 0, "GameOptions[38]: not an entry the set file holds"},
        {"/format", "vyr-set 9", "format: \"vyr-set 9\" is not \"vyr-set 1\""},
    };
    const Json dump = DumpSetJson(DefaultFile());
    for (const auto& c : cases) {
        // A fresh copy for each case, so that one bad value cannot hide the next.
        Json doc = dump;
        // A path that does not exist yet is created, which is how the unknown field "RaceLap" gets
        // into the document.
        doc[Json::json_pointer(c.pointer)] = c.value;
        const std::string refusal = Refusal(doc);
        EXPECT_NE(refusal.find(c.message), std::string::npos) << c.pointer << ": " << refusal;
    }
}

TEST(SetJson, MissingFieldsAndWrongListLengthsAreRefused)
{
    const Json dump = DumpSetJson(DefaultFile());
    Json noSpeed = dump;
    noSpeed.erase("SpeedLimit");
    EXPECT_EQ(Refusal(noSpeed), "SpeedLimit: missing");
    Json shortLaps = dump;
    // Entry 15 is the last of 16, so the others keep their places and only the count is wrong.
    shortLaps["RaceLaps"].erase(15);
    EXPECT_EQ(Refusal(shortLaps), "RaceLaps: has 15 entries, 16 expected");
    Json oddName = dump;
    oddName["DriverName"][0] = Json::parse(R"({"text": "Hill", "after": "41"})");
    EXPECT_EQ(Refusal(oddName), "DriverName[1].after: not a field of a set");
}

TEST(SetDiff, ListsEachDifferingEntryWithBothValues)
{
    const auto a = DefaultFile();
    EXPECT_TRUE(DiffSets(a, a).empty());

    EditSet set;
    // Starting from the decoded file leaves only the changes made below as differences.
    DecodeEditorFile(a, set);
    set.RaceLaps[3] = 62;
    StoreText(set.DriverName[7], "Prost");
    auto b = EncodeEditorFile(set);
    // No field covers this byte, so it is changed in the encoded file, after which the checksum
    // has to be stored again.
    b[5000] = 7;
    StoreChecksum(b.data(), EditorChecksumOffset);

    // Comparing whole vectors fixes the order as well: fields first, then loose bytes.
    EXPECT_EQ(DiffSets(a, b), (std::vector<std::string>{
                                  "Driver 7 name: (empty) \u2192 Prost",
                                  "Race laps, Imola: 61 \u2192 62",
                                  "Saved-state byte 5000: 0x00 \u2192 0x07",
                              }));
}

TEST(SetDiff, ADescriptionWithBytesAfterItsNulIsOneEntry)
{
    const auto a = DefaultFile();
    EditSet set;
    DecodeEditorFile(a, set);
    // The text has 16 characters, so its NUL is byte 16 and bytes 17 to 20 show as 00000041.
    set.Description[20] = 0x41;  // after the NUL of "[no description]"
    set.BitmapName[1].Assign("pic.bmp");
    const auto b = EncodeEditorFile(set);

    EXPECT_EQ(DiffSets(a, b), (std::vector<std::string>{
                                  "Team 1 bitmap: (empty) \u2192 pic.bmp",
                                  "Description: [no description] (nothing after it) \u2192 [no description] "
                                  "(bytes after it: 00000041)",
                              }));
    // Swapping the files must find the same number of differences.
    EXPECT_EQ(DiffSets(b, a).size(), 2u);
}
