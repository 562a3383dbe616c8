// SPDX-License-Identifier: GPL-3.0-or-later
// Tables for spreadsheets: what a table shows, that it reads back to the same
// set, and that a bad cell refuses the whole table with the window's words.

#include <gtest/gtest.h>

#include "model/layout/defaults.h"
#include "model/layout/editor_file.h"
#include "model/text/messages.h"
#include "model/sharing/set_tables.h"
#include "model/text/text_codec.h"

using namespace vyr;

namespace {

// Builds the season that the tests below export with TableCsv, change as text with Edited and hand
// back to ImportTableCsv. A test then looks at the outcome's stored flag and message, and at the
// set itself through SameFile. An accepted table has to rebuild the same set or store exactly the
// edited values; a refused one has to leave the set as it was. The values are picked to strain the
// text form: a comma, quotes inside names, a letter beyond ASCII and one marked seat. Driver names
// are filed under the car number a seat holds, not under the seat, so the car numbers from
// SetDefaults must be in place before the names are stored.
EditSet Season()
{
    EditSet set;
    SetDefaults(set);
    for (int t = 1; t <= TeamCount; ++t) {
        StoreText(set.TeamName[t], "Team " + std::string(1, static_cast<char>('A' + t - 1)));
        StoreText(set.EngineName[t], "Motor " + std::to_string(t));
    }
    StoreText(set.TeamName[2], "Rossi, Ltd");  // a comma: the cell is quoted
    StoreText(set.TeamName[3], "Dr\xF6gen");   // a Latin-1 letter: UTF-8 in the table
    for (int seat = 1; seat <= SeatCount; ++seat)
        StoreText(set.DriverName[set.SlotCarNumber[seat]], "Driver \"" + std::to_string(seat) + "\"");
    set.SlotFlag[4] = 1;
    return set;
}

// The table with the first occurrence of `from` replaced by `to`.
std::string Edited(std::string csv, const std::string& from, const std::string& to)
{
    // Only the first match is replaced, so callers pass enough of the row to hit the right cell:
    // "Motor 1," with its comma cannot match "Motor 11,".
    const auto at = csv.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    // EXPECT_NE records the failure but lets the function go on. Without this check replace would
    // throw std::out_of_range for npos and hide the text that was not found.
    if (at != std::string::npos)
        csv.replace(at, from.size(), to);
    return csv;
}

// Two sets count as equal when they encode to the same editor file. The tests check the Saved flag
// with an expectation of its own.
bool SameFile(const EditSet& a, const EditSet& b)
{
    return EncodeEditorFile(a) == EncodeEditorFile(b);
}

}  // namespace

TEST(SetTables, TablesShowTheDialogsCaptionsAndValues)
{
    const EditSet set = Season();
    // Seat 3 and seat 4 make up team 2's row. The comma puts the team name in quotes, each quote
    // inside a driver name is doubled, and the mark on seat 4 shows as "yes" in the 2nd driver's
    // cells. Searching with the line ends on both sides pins the whole row.
    const std::string names = TableCsv(set, SetTable::Names);
    EXPECT_EQ(names.substr(0, names.find("\r\n")),
              "Team,Team name,Engine name,1st driver selected,1st driver number,1st driver name,"
              "2nd driver selected,2nd driver number,2nd driver name");
    EXPECT_NE(names.find("\r\n2,\"Rossi, Ltd\",Motor 2,no,3,\"Driver \"\"3\"\"\",yes,4,\"Driver \"\"4\"\"\"\r\n"),
              std::string::npos)
        << names;
    // The Latin-1 byte 0xF6 becomes the two UTF-8 bytes 0xC3 0xB6.
    EXPECT_NE(names.find("\r\n3,Dr\xC3\xB6gen,"), std::string::npos);

    // A shown power of 780 is the stored word 33597, and 790 is 33607. Car Failure carries no such
    // shift, so its 2048 is the stored word itself.
    const std::string teams = TableCsv(set, SetTable::Teams);
    // Power as the dialog shows it: the stored word less 32817.
    EXPECT_NE(teams.find("Team,Team name,Power in Practices & Race,Power in Qualifying,Car Failure\r\n"
                         "1,Team A,780,790,2048\r\n"),
              std::string::npos)
        << teams;

    // This table has a row for each seat, told apart by the team number together with the word
    // "1st" or "2nd".
    const std::string drivers = TableCsv(set, SetTable::Drivers);
    EXPECT_NE(drivers.find("\r\n1,2nd,2,\"Driver \"\"2\"\"\",31608,31608,1465\r\n"), std::string::npos) << drivers;

    // The last argument asks for the UTF-8 mark, the three bytes in front of the first caption.
    const std::string laps = TableCsv(set, SetTable::Laps, true);
    EXPECT_EQ(laps.substr(0, 3), "\xEF\xBB\xBF");
    EXPECT_NE(laps.find("Track,Laps\r\nInterlagos,71\r\n"), std::string::npos);
    // One caption line and 16 tracks make 17 line feeds, so the last row ends with a line break
    // too.
    EXPECT_EQ(std::count(laps.begin(), laps.end(), '\n'), 17);
}

TEST(SetTables, EveryTableReadsBackToTheSameSet)
{
    // A table holds only part of a set. The target therefore starts as a copy of the season, and
    // any value the round trip bent shows up in the comparison.
    for (const SetTableInfo& info : SetTables) {
        SCOPED_TRACE(info.shortName);
        const EditSet season = Season();
        EditSet set = season;
        // Saved is set by hand so that the import is seen to leave it alone. An import that stores
        // equal values is accepted but is no change, so it must not mark the set as unsaved.
        set.Saved = true;
        const TableImport outcome = ImportTableCsv(set, info.table, TableCsv(season, info.table, true));
        ASSERT_TRUE(outcome.stored) << outcome.message;
        EXPECT_TRUE(SameFile(set, season));
        EXPECT_TRUE(set.Saved) << "nothing differed";
    }
}

TEST(SetTables, ATableInAnotherOrderStoresItsValuesAsTheDialogsOkWould)
{
    EditSet set = Season();
    // Rows and columns in another order, lines ended by LF alone, no BOM.
    const std::string laps = "Laps,Track\nLaps\n";
    // Captions pick the column and the track name picks the row, so neither position matters to
    // the import.
    std::string csv = "Laps,Track\n";
    // The tracks stand in the reverse of the set's order: Adelaide is track 16 and Interlagos
    // track 1. Counting up from 10 laps, the first row has to land in RaceLaps[16] and the last
    // one, with 25, in RaceLaps[1].
    const char* tracks[] = {"Adelaide",    "Suzuka",     "Jerez",       "Estoril",     "Monza",    "Spa",
                            "Hungaroring", "Hockenheim", "Silverstone", "Magny-Cours", "Montreal", "Barcelona",
                            "Monte Carlo", "Imola",      "Aida",        "Interlagos"};
    for (int i = 0; i < 16; ++i)
        csv += std::to_string(10 + i) + "," + tracks[i] + "\n";
    ASSERT_TRUE(ImportTableCsv(set, SetTable::Laps, csv).stored);
    EXPECT_EQ(set.RaceLaps[16], 10);
    EXPECT_EQ(set.RaceLaps[1], 25);
    EXPECT_FALSE(set.Saved);

    // A new car number moves the seat's performance values along, as the names dialog does.
    set = Season();
    // The value sits at twice the car number, so car 1 uses index 2 and car 21 uses index 42. It
    // is read before the import because the import puts another value into the old place.
    const std::uint16_t grip = set.CarPerfA[2];
    const std::string names =
        Edited(TableCsv(set, SetTable::Names), "\r\n1,Team A,Motor 1,no,1,", "\r\n1,Team A,Motor 1,no,21,");
    ASSERT_TRUE(ImportTableCsv(set, SetTable::Names, names).stored);
    EXPECT_EQ(set.SlotCarNumber[1], 21);
    EXPECT_EQ(set.CarPerfA[42], grip);
    EXPECT_EQ(set.CarPerfA[2], 32135) << "no seat holds car 1 any more";
    // The name cell of the same row is stored under the new car number, so the driver follows the
    // car.
    EXPECT_EQ(TextOf(set.DriverName[21]), "Driver \"1\"");

    // Blanks around a name are part of it, as the names dialog keeps them.
    set = Season();
    const std::string blanks =
        Edited(TableCsv(set, SetTable::Names), "\r\n1,Team A,Motor 1,", "\r\n1, Team A,Motor 1  ,");
    ASSERT_TRUE(ImportTableCsv(set, SetTable::Names, blanks).stored);
    EXPECT_EQ(TextOf(set.TeamName[1]), " Team A");
    EXPECT_EQ(TextOf(set.EngineName[1]), "Motor 1  ");

    // Power is typed as shown and stored with its shift.
    set = Season();
    ASSERT_TRUE(
        ImportTableCsv(set, SetTable::Teams, Edited(TableCsv(set, SetTable::Teams), "1,Team A,780,", "1,Team A,1000,"))
            .stored);
    // StoredPower(1000) is 1000 + 32817 = 33817, still inside a 16-bit word.
    EXPECT_EQ(set.TeamPerf[1][1], StoredPower(1000));
}

// Row numbers in the messages count the caption line as row 1. In the laps table Interlagos is row
// 2, Aida row 3, Imola row 4 and Adelaide row 17.
TEST(SetTables, ABadCellRefusesTheWholeTableWithRowColumnAndTheWindowsMessage)
{
    // Each case makes one edit to a good table and names the exact message it must give. An empty
    // `from` stands for an empty file.
    struct Case {
        const char* name;
        SetTable table;
        std::string from, to;
        std::string message;
    };
    // Numeric cases sit right at a limit where they can. A power of 32719 would need the word
    // 65536, one more than 16 bits hold, while -32817 would give the word 0 and is refused all the
    // same. "Motor 1234567" has 13 characters against a limit of 12. For a track named twice the
    // message belongs to the second row, 4, and points back to the first, 3. Overlong cells are
    // quoted with their first 40 bytes and their full length, which keeps a cell of 1048576 bytes
    // out of the message.
    const Case cases[] = {
        {"laps too few", SetTable::Laps, "Imola,61", "Imola,2", msg::TableCell(4, "Laps", msg::RaceLapsRange)},
        {"laps too many", SetTable::Laps, "Adelaide,81", "Adelaide,128",
         msg::TableCell(17, "Laps", msg::RaceLapsRange)},
        {"laps not a number", SetTable::Laps, "Aida,83", "Aida,8x3",
         msg::TableCell(3, "Laps", "'8x3' is not a valid integer value")},
        {"unknown track", SetTable::Laps, "Aida,83", "Monaco,83",
         msg::TableCell(3, "Track", msg::UnknownRow("\"Monaco\""))},
        {"track twice", SetTable::Laps, "Aida,83", "Imola,83", msg::TableCell(4, "Track", msg::RowTwice("Imola", 3))},
        {"car number 41", SetTable::Names, "Motor 1,no,1,", "Motor 1,no,41,",
         msg::TableCell(2, "1st driver number", msg::DriverNumbers)},
        {"car number empty", SetTable::Names, "Motor 1,no,1,", "Motor 1,no,,",
         msg::TableCell(2, "1st driver number", "'' is not a valid integer value")},
        {"name outside Latin-1", SetTable::Names, "Motor 1", "Motor \xE2\x82\xAC",
         msg::TableCell(2, "Engine name", msg::NotLatin1)},
        {"name too long", SetTable::Names, "Motor 1", "Motor 1234567",
         msg::TableCell(2, "Engine name", msg::NameTooLong(12))},
        {"mark not yes or no", SetTable::Names, "Motor 1,no,", "Motor 1,maybe,",
         msg::TableCell(2, "1st driver selected", msg::YesOrNo)},
        {"power too high", SetTable::Teams, "1,Team A,780,", "1,Team A,32719,",
         msg::TableCell(2, "Power in Practices & Race", "Range check error")},
        // Below 0 a power goes into a word the window shows as 32719 or more.
        {"power below 0", SetTable::Teams, "1,Team A,780,", "1,Team A,-1,",
         msg::TableCell(2, "Power in Practices & Race", "Range check error")},
        {"power at the word's bottom", SetTable::Teams, "1,Team A,780,790,", "1,Team A,780,-32817,",
         msg::TableCell(2, "Power in Qualifying", "Range check error")},
        {"grip too high", SetTable::Drivers, ",31608,31608,1465", ",31608,70000,1465",
         msg::TableCell(3, "Grip in Qualifying", "Range check error")},
        {"a cell short", SetTable::Laps, "Aida,83", "Aida", msg::TableRowShape(3, true)},
        {"a cell more", SetTable::Laps, "Aida,83", "Aida,83,1", msg::TableRowShape(3, false)},
        {"quote not closed", SetTable::Laps, "Aida,83", "\"Aida,83", msg::TableQuoteOpen(3)},
        {"column unknown", SetTable::Laps, "Track,Laps", "Track,Lap", msg::TableColumnUnknown("Lap")},
        // A column left out is not read as empty cells, which would blank every team name.
        {"column missing", SetTable::Names, "Team,Team name,Engine name", "Team,Engine name",
         msg::TableColumnMissing("Team name")},
        {"column twice", SetTable::Laps, "Track,Laps", "Track,Laps,Laps", msg::TableColumnTwice("Laps")},
        {"row missing", SetTable::Laps, "Aida,83\r\n", "", msg::RowMissing("Aida")},
        {"last row missing", SetTable::Laps, "Adelaide,81\r\n", "", msg::RowMissing("Adelaide")},
        {"no separator", SetTable::Laps, "Track,Laps", "Track|Laps",
         msg::TableColumnUnknown("Track|Laps") + msg::TableSeparators},
        {"driver word", SetTable::Drivers, "\r\n1,2nd,", "\r\n1,3rd,",
         msg::TableCell(3, "Driver", msg::UnknownRow("\"3rd\""))},
        {"a long cell cut", SetTable::Laps, "Aida,83", std::string(1 << 20, 'x') + ",83",
         msg::TableCell(3, "Track", msg::UnknownRow("\"" + std::string(40, 'x') + "... (1048576 bytes)\""))},
        {"a long number cut", SetTable::Laps, "Aida,83", "Aida,8" + std::string(100, '3'),
         msg::TableCell(3, "Laps", "'8" + std::string(39, '3') + "... (101 bytes)' is not a valid integer value")},
        {"marked UTF-8 but not", SetTable::Names, "Team,", "\xEF\xBB\xBFTe\xE4m,", msg::TableNotUtf8},
        {"empty file", SetTable::Laps, "", "", msg::TableHeaderMissing},
    };
    // A fresh season is made for each case, so a value that one case stored by mistake cannot
    // carry over into the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const EditSet season = Season();
        EditSet set = season;
        set.Saved = true;
        // The empty file needs its own branch: Edited would find an empty `from` at position 0 and
        // hand back the table unchanged.
        const std::string csv = c.from.empty() ? std::string() : Edited(TableCsv(set, c.table), c.from, c.to);
        const TableImport outcome = ImportTableCsv(set, c.table, csv);
        EXPECT_FALSE(outcome.stored);
        EXPECT_EQ(outcome.message, c.message);
        // A table is taken whole or not at all. Rows in front of the bad cell are fine by
        // themselves, yet none of them may reach the set, and Saved has to stay true.
        EXPECT_TRUE(SameFile(set, season)) << "nothing stored";
        EXPECT_TRUE(set.Saved);
    }
}

TEST(SetTables, ASeatWithoutACarKeepsItsDriverCellsEmpty)
{
    EditSet set = Season();
    // Seats count in pairs, so seat 6 is team 3's 2nd driver and its row is the seventh, after the
    // captions and five other seats.
    set.SlotCarNumber[6] = 0;  // a damaged set: team 3's 2nd driver holds no car
    const std::string csv = TableCsv(set, SetTable::Drivers);
    // Car number 0 is written as such. The name and the three performance cells stay empty,
    // because there is no car whose values they could show.
    EXPECT_NE(csv.find("\r\n3,2nd,0,,,,\r\n"), std::string::npos) << csv;
    EditSet copy = set;
    // The damaged set must still read back. Empty cells are accepted for a seat without a car, and
    // so is the car number 0 in this table.
    EXPECT_TRUE(ImportTableCsv(copy, SetTable::Drivers, csv).stored);
    // A value in one of those cells has no place to go, so it is refused by name and not dropped
    // in silence. The 5 stands one cell after the empty driver name, under "Grip in Practices &
    // Race".
    const TableImport refused =
        ImportTableCsv(copy, SetTable::Drivers, Edited(csv, "\r\n3,2nd,0,,,,", "\r\n3,2nd,0,,5,,"));
    EXPECT_EQ(refused.message, msg::TableCell(7, "Grip in Practices & Race", msg::NoCarCell));
}

// The bytes of `text` as UTF-16, little- or big-endian, with or without the mark.
std::string Utf16(const std::string& ascii, bool little, bool mark)
{
    // The mark is U+FEFF in the chosen byte order: FF FE for little-endian, FE FF for big-endian.
    std::string out = mark ? (little ? "\xFF\xFE" : "\xFE\xFF") : "";
    for (const char c : ascii) {
        // Each character gets a zero byte as its other half, so "T" becomes 54 00 or 00 54. This
        // holds only for ASCII input, which is why the test passes the laps table and not the
        // names.
        out += little ? c : '\0';
        out += little ? '\0' : c;
    }
    return out;
}

TEST(SetTables, EveryTableComesBackThroughEachSeparatorLineEndAndTheMarks)
{
    struct Variant {
        const char* name;
        char separator;
        bool bom;
        const char* lineEnd;  // what the lines' CR LF become
    };
    // The import gets no word about the separator or the line ends and has to find both from the
    // text.
    const Variant variants[] = {
        {"comma, CR LF", ',', false, "\r\n"},     {"semicolon with mark", ';', true, "\r\n"},
        {"tab, LF", '\t', false, "\n"},           {"semicolon, CR", ';', false, "\r"},
        {"comma with mark, LF", ',', true, "\n"},
    };
    for (const Variant& v : variants)
        for (const SetTableInfo& info : SetTables) {
            SCOPED_TRACE(std::string(v.name) + ", " + info.shortName);
            const EditSet season = Season();
            std::string csv = TableCsv(season, info.table, v.bom, v.separator);
            // The laps table starts with the track, the other tables with the team.
            const std::string first = info.table == SetTable::Laps ? "Track" : "Team";
            // The mark takes three bytes, so the first caption starts at offset 3 when there is
            // one. The character right behind the caption must be the separator asked for.
            EXPECT_EQ(csv.substr(v.bom ? 3 : 0, first.size() + 1), first + v.separator);
            std::string ended;
            // TableCsv writes CR LF, and this loop rewrites each pair as the variant's line end.
            // The extra step over the LF keeps it from being copied as a second line break. At the
            // last byte compare looks at one character only, which cannot equal the pair.
            for (std::size_t i = 0; i < csv.size(); ++i)
                if (csv.compare(i, 2, "\r\n") == 0) {
                    ended += v.lineEnd;
                    ++i;
                } else {
                    ended += csv[i];
                }
            EditSet set = season;
            set.Saved = true;
            // The season has a team name with a comma and driver names with quotes, so the
            // variants test the quoting along with the separator.
            const TableImport outcome = ImportTableCsv(set, info.table, ended);
            ASSERT_TRUE(outcome.stored) << outcome.message;
            EXPECT_TRUE(SameFile(set, season));
            EXPECT_TRUE(set.Saved);
        }
}

// Text such as 007, 1e5 or Jan 5 would come back from a spreadsheet as a number or a date. The
// export puts a ' in front of it and the import takes it off again.
TEST(SetTables, NamesASpreadsheetWouldChangeAreWrittenAsTextAndReadBackExactly)
{
    struct Case {
        const char* name;
        bool marked;  // written with a ' in front
    };
    // A name that already starts with ' is marked as well. Otherwise the import would take the
    // name's own ' for the mark, and 'quoted would come back as quoted. Plain names, the comma
    // name and the empty name stay unmarked. There must be no more cases than seats, since each
    // one fills the driver name of its own seat.
    const Case cases[] = {
        {"007", true},        {"0042", true},        {"+1", true},    {"1e5", true},     {"=1+1", true},
        {"@SUM(1)", true},    {"1/2", true},         {"-2", true},    {"'quoted", true}, {"''", true},
        {"TRUE", true},       {"false", true},       {"Jan 5", true}, {"Sept2", true},   {"(5)", true},
        {" 7", true},         {"12:30", true},       {".5", true},    {"Team A", false}, {"Mayer 5", false},
        {"Dr\xF6gen", false}, {"Rossi, Ltd", false}, {"", false},
    };
    EditSet season = Season();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        // Driver names hold the longer ones; what the import stores has nothing behind its end.
        DriverNameText& name = season.DriverName[season.SlotCarNumber[static_cast<int>(i) + 1]];
        name = {};
        StoreText(name, cases[i].name);
    }
    const std::string names = TableCsv(season, SetTable::Names);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        // The expected cell is built in the order of the export: the mark first, then UTF-8, then
        // quotes around the whole cell if it contains a comma.
        const std::string cell = std::string(c.marked ? "'" : "") + Latin1AsUtf8(c.name);
        const std::string written = cell.find(',') != std::string::npos ? "\"" + cell + "\"" : cell;
        // Seat 1 is a 1st driver, whose name a cell follows; seat 2 ends its row.
        EXPECT_NE(names.find("," + written + (i % 2 == 0 ? "," : "\r\n")), std::string::npos) << names;
    }
    for (const char separator : {',', ';'}) {
        // The target starts from the season's ordinary names, so equality afterwards shows that
        // the import really stored each special name without its mark.
        EditSet set = Season();
        const TableImport outcome =
            ImportTableCsv(set, SetTable::Names, TableCsv(season, SetTable::Names, false, separator));
        ASSERT_TRUE(outcome.stored) << outcome.message;
        EXPECT_TRUE(SameFile(set, season));
    }
    // The formulas of a driver name reach a performance table's label cell too.
    EXPECT_NE(TableCsv(season, SetTable::Drivers).find(",'=1+1,"), std::string::npos);
}

TEST(SetTables, TheTextIsUtf8OrWindows1252AndUtf16IsRefusedByName)
{
    const EditSet season = Season();
    const std::string laps = TableCsv(season, SetTable::Laps);
    struct Case {
        const char* name;
        std::string bytes;
        std::string message;  // empty: stored
    };
    // UTF-16 is recognised even without its mark and gets its own message, so the user is told
    // about the encoding and not about an unknown column.
    const Case cases[] = {
        {"UTF-16 LE with mark", Utf16(laps, true, true), msg::TableUtf16},
        {"UTF-16 BE with mark", Utf16(laps, false, true), msg::TableUtf16},
        {"UTF-16 LE without mark", Utf16(laps, true, false), msg::TableUtf16},
        {"UTF-16 BE without mark", Utf16(laps, false, false), msg::TableUtf16},
        {"UTF-8 with mark", "\xEF\xBB\xBF" + laps, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EditSet set = season;
        const TableImport outcome = ImportTableCsv(set, SetTable::Laps, c.bytes);
        // An empty message and a stored table go together; a refusal always has words in these
        // cases.
        EXPECT_EQ(outcome.stored, c.message.empty());
        EXPECT_EQ(outcome.message, c.message);
        EXPECT_TRUE(SameFile(set, season));
    }

    // A name in Windows-1252: the Latin-1 letters are the same bytes; the
    // euro sign, 0x80 there, is no Latin-1 character.
    EditSet set = season;
    std::string names = TableCsv(season, SetTable::Names);
    // The lone 0xF6 and 0xE9 bytes are followed by plain letters and so cannot be UTF-8. With no
    // mark in front, the whole text is read as Windows-1252.
    const std::string ansi = Edited(Edited(names, "Dr\xC3\xB6gen", "Dr\xF6gen"), "Motor 1,", "M\xE9tor 1,");
    ASSERT_TRUE(ImportTableCsv(set, SetTable::Names, ansi).stored);
    EXPECT_EQ(TextOf(set.TeamName[3]), "Dr\xF6gen");
    EXPECT_EQ(TextOf(set.EngineName[1]), "M\xE9tor 1");
    // The set starts over from the season, so the comparison after the refusal is not disturbed by
    // the names just stored.
    set = season;
    const TableImport euro = ImportTableCsv(set, SetTable::Names, Edited(ansi, "M\xE9tor 1,", "\x80 1,"));
    EXPECT_EQ(euro.message, msg::TableCell(2, "Engine name", msg::NotLatin1));
    EXPECT_TRUE(SameFile(set, season));
}

TEST(SetTables, NamesAreComposedBeforeTheLatin1CheckAndControlCharactersAreRefused)
{
    struct Case {
        const char* name;
        std::string cell;     // the engine name of team 1, as the file holds it
        std::string stored;   // its bytes, when stored
        std::string message;  // the refusal, when not
    };
    const std::string engine = "Engine name";
    // U+0301 after "e" is joined to the single character 0xE9 before the check, and the Angstrom
    // sign U+212B becomes 0xC5. No composed character exists for q with an acute accent, so the
    // accent is left over and refused. U+0085 does lie within Latin-1, so it takes the separate
    // control check to catch it. A line break inside quotes has a message of its own.
    const Case cases[] = {
        {"e and acute", "Jose\xCC\x81", "Jos\xE9", ""},
        {"A and ring, n and tilde",
         "A\xCC\x8A"
         "n\xCC\x83",
         "\xC5\xF1", ""},
        {"Angstrom sign", "\xE2\x84\xAB", "\xC5", ""},
        {"y and diaeresis", "y\xCC\x88", "\xFF", ""},
        {"accent on no letter of Latin-1", "q\xCC\x81", "", msg::TableCell(2, engine, msg::NotLatin1)},
        {"tab", "\"Mo\ttor\"", "", msg::TableCell(2, engine, msg::NameControl)},
        {"next line U+0085", "Mo\xC2\x85tor", "", msg::TableCell(2, engine, msg::NameControl)},
        {"delete", "Mo\x7Ftor", "", msg::TableCell(2, engine, msg::NameControl)},
        {"CR in quotes", "\"Mo\rtor\"", "", msg::TableCell(2, engine, msg::TableLineBreak)},
        {"LF in quotes", "\"Mo\ntor\"", "", msg::TableCell(2, engine, msg::TableLineBreak)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const EditSet season = Season();
        EditSet set = season;
        // The comma is part of the replaced text and is put back behind the cell, so only the
        // engine name of team 1, in row 2, changes.
        const TableImport outcome =
            ImportTableCsv(set, SetTable::Names, Edited(TableCsv(season, SetTable::Names), "Motor 1,", c.cell + ","));
        EXPECT_EQ(outcome.message, c.message);
        if (c.message.empty())
            EXPECT_EQ(TextOf(set.EngineName[1]), c.stored);
        else
            EXPECT_TRUE(SameFile(set, season));
    }
}

TEST(SetTables, HostileTablesAreRefusedWithRowAndColumnOrReadAsASpreadsheetMeantThem)
{
    using namespace std::string_literals;
    struct Case {
        const char* name;
        SetTable table;
        std::string from, to;
        std::string message;  // empty: read, and the set is the same
    };
    // The s suffix is needed for the edits with a NUL: a plain literal would end at the NUL and
    // the case would test some other text. A NUL is reported where it stands, by column number
    // when it is in the caption row or past the last caption. In a quoted cell text a tab shows as
    // "?". Blank lines and rows of nothing but separators are ignored at the end of the table, but
    // inside it an empty row counts as a row with an unknown track.
    const Case cases[] = {
        {"NUL inside a number", SetTable::Laps, "Imola,61", "Imola,6\0 1"s, msg::TableCell(4, "Laps", msg::TableNul)},
        {"NUL after a number", SetTable::Laps, "Imola,61", "Imola,61\0,junk"s,
         msg::TableCell(4, "Laps", msg::TableNul)},
        {"NUL early in a row", SetTable::Laps, "Imola,61", "Im\0ola,61"s, msg::TableCell(4, "Track", msg::TableNul)},
        {"NUL in the last name", SetTable::Names, "Driver \"\"28\"\"\"", "Bo\0b\""s,
         msg::TableCell(15, "2nd driver name", msg::TableNul)},
        {"NUL in the captions", SetTable::Laps, "Track,Laps", "Track,La\0ps"s, msg::TableCellAt(1, 2, msg::TableNul)},
        {"NUL past the captions", SetTable::Laps, "Imola,61", "Imola,61,\0"s, msg::TableCellAt(4, 3, msg::TableNul)},
        {"NUL in a first row of one cell", SetTable::Laps, "Track,Laps", "Tr\0ack|Laps"s,
         msg::TableCellAt(1, 1, msg::TableNul)},
        {"a tab in a cell quoted", SetTable::Laps, "Aida,83", "\"Ai\tda\",83",
         msg::TableCell(3, "Track", msg::UnknownRow("\"Ai?da\""))},
        {"a blank line at the end", SetTable::Laps, "Adelaide,81\r\n", "Adelaide,81\r\n\r\n", ""},
        {"empty rows at the end", SetTable::Laps, "Adelaide,81\r\n", "Adelaide,81\r\n,\r\n,\n\r\n", ""},
        {"an empty row inside", SetTable::Laps, "Aida,83\r\n", "Aida,83\r\n,\r\n",
         msg::TableCell(4, "Track", msg::UnknownRow("\"\""))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const EditSet season = Season();
        EditSet set = season;
        set.Saved = true;
        // For the tables that are read, the extra rows add nothing, so the set stays equal and
        // Saved stays true just as after a refusal.
        const TableImport outcome = ImportTableCsv(set, c.table, Edited(TableCsv(set, c.table), c.from, c.to));
        EXPECT_EQ(outcome.stored, c.message.empty());
        EXPECT_EQ(outcome.message, c.message);
        EXPECT_TRUE(SameFile(set, season));
        EXPECT_TRUE(set.Saved);
    }
}
