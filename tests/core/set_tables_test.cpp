// SPDX-License-Identifier: GPL-3.0-or-later
// Tables for spreadsheets: what a table shows, that it reads back to the same
// set, and that a bad cell refuses the whole table with the window's words.

#include <gtest/gtest.h>

#include "model/defaults.h"
#include "model/editor_file.h"
#include "model/messages.h"
#include "model/set_tables.h"

using namespace vyr;

namespace {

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
    const auto at = csv.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos)
        csv.replace(at, from.size(), to);
    return csv;
}

bool SameFile(EditSet a, EditSet b)
{
    return EncodeEditorFile(a) == EncodeEditorFile(b);
}

}  // namespace

TEST(SetTables, TablesShowTheDialogsCaptionsAndValues)
{
    const EditSet set = Season();
    const std::string names = TableCsv(set, SetTable::Names);
    EXPECT_EQ(names.substr(0, names.find("\r\n")),
              "Team,Team name,Engine name,1st driver selected,1st driver number,1st driver name,"
              "2nd driver selected,2nd driver number,2nd driver name");
    EXPECT_NE(names.find("\r\n2,\"Rossi, Ltd\",Motor 2,no,3,\"Driver \"\"3\"\"\",yes,4,\"Driver \"\"4\"\"\"\r\n"),
              std::string::npos)
        << names;
    EXPECT_NE(names.find("\r\n3,Dr\xC3\xB6gen,"), std::string::npos);

    const std::string teams = TableCsv(set, SetTable::Teams);
    // Power as the dialog shows it: the stored word less 32817.
    EXPECT_NE(teams.find("Team,Team name,Power in Practices & Race,Power in Qualifying,Car Failure\r\n"
                         "1,Team A,780,790,2048\r\n"),
              std::string::npos)
        << teams;

    const std::string drivers = TableCsv(set, SetTable::Drivers);
    EXPECT_NE(drivers.find("\r\n1,2nd,2,\"Driver \"\"2\"\"\",31608,31608,1465\r\n"), std::string::npos) << drivers;

    const std::string laps = TableCsv(set, SetTable::Laps, true);
    EXPECT_EQ(laps.substr(0, 3), "\xEF\xBB\xBF");
    EXPECT_NE(laps.find("Track,Laps\r\nInterlagos,71\r\n"), std::string::npos);
    EXPECT_EQ(std::count(laps.begin(), laps.end(), '\n'), 17);
}

TEST(SetTables, EveryTableReadsBackToTheSameSet)
{
    for (const SetTableInfo& info : SetTables) {
        SCOPED_TRACE(info.shortName);
        const EditSet season = Season();
        EditSet set = season;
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
    std::string csv = "Laps,Track\n";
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
    const std::uint16_t grip = set.CarPerfA[2];
    const std::string names =
        Edited(TableCsv(set, SetTable::Names), "\r\n1,Team A,Motor 1,no,1,", "\r\n1,Team A,Motor 1,no,21,");
    ASSERT_TRUE(ImportTableCsv(set, SetTable::Names, names).stored);
    EXPECT_EQ(set.SlotCarNumber[1], 21);
    EXPECT_EQ(set.CarPerfA[42], grip);
    EXPECT_EQ(set.CarPerfA[2], 32135) << "no seat holds car 1 any more";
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
    EXPECT_EQ(set.TeamPerf[1][1], StoredPower(1000));
}

TEST(SetTables, ABadCellRefusesTheWholeTableWithRowColumnAndTheWindowsMessage)
{
    struct Case {
        const char* name;
        SetTable table;
        std::string from, to;
        std::string message;
    };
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
        {"not UTF-8", SetTable::Names, "Motor 1", "Motor \xF6", msg::TableNotUtf8},
        {"empty file", SetTable::Laps, "", "", msg::TableHeaderMissing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const EditSet season = Season();
        EditSet set = season;
        set.Saved = true;
        const std::string csv = c.from.empty() ? std::string() : Edited(TableCsv(set, c.table), c.from, c.to);
        const TableImport outcome = ImportTableCsv(set, c.table, csv);
        EXPECT_FALSE(outcome.stored);
        EXPECT_EQ(outcome.message, c.message);
        EXPECT_TRUE(SameFile(set, season)) << "nothing stored";
        EXPECT_TRUE(set.Saved);
    }
}

TEST(SetTables, ASeatWithoutACarKeepsItsDriverCellsEmpty)
{
    EditSet set = Season();
    set.SlotCarNumber[6] = 0;  // a damaged set: team 3's 2nd driver holds no car
    const std::string csv = TableCsv(set, SetTable::Drivers);
    EXPECT_NE(csv.find("\r\n3,2nd,0,,,,\r\n"), std::string::npos) << csv;
    EditSet copy = set;
    EXPECT_TRUE(ImportTableCsv(copy, SetTable::Drivers, csv).stored);
    const TableImport refused =
        ImportTableCsv(copy, SetTable::Drivers, Edited(csv, "\r\n3,2nd,0,,,,", "\r\n3,2nd,0,,5,,"));
    EXPECT_EQ(refused.message, msg::TableCell(7, "Grip in Practices & Race", msg::NoCarCell));
}
