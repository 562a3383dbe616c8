// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/set_tables.h"

// The reader of Debian's fast C++ CSV parser (libfccp), header only. Its
// reading thread only starts for inputs beyond 32 MiB, which a table never
// is; without it the header builds for every platform the editor runs on.
#define CSV_IO_NO_THREAD
#include <libfccp/csv.h>

#include <algorithm>
#include <functional>
#include <tuple>
#include <vector>

#include "model/errors.h"
#include "model/labels.h"
#include "model/messages.h"
#include "model/names_section.h"
#include "model/perform_section.h"
#include "model/race_laps_section.h"
#include "model/text_codec.h"
#include "model/text_field.h"

namespace vyr {

namespace {

// A table refused: the whole message for the player.
struct Refused {
    // ImportTableCsv catches this type and passes the text on unchanged, so it has to be a
    // complete sentence by the time it is thrown.
    std::string message;
};

// The import and export code addresses columns by their position in these arrays, so a caption
// cannot be moved alone. Here each driver's three columns start at 3 + 3k, which is 3 for the 1st
// and 6 for the 2nd.
constexpr std::array<const char*, 9> NamesColumns{
    "Team",
    "Team name",
    "Engine name",
    "1st driver selected",
    "1st driver number",
    "1st driver name",
    "2nd driver selected",
    "2nd driver number",
    "2nd driver name",
};
// The team name is written for the reader's sake; the import does not take it over, but the column
// must be present.
constexpr std::array<const char*, 5> TeamsColumns{"Team", "Team name", "Power in Practices & Race",
                                                  "Power in Qualifying", "Car Failure"};
// Columns 0 and 1 together form the key and 4 to 6 hold the values. Car number and driver name are
// written but not taken over by the import.
constexpr std::array<const char*, 7> DriversColumns{
    "Team", "Driver", "Car number", "Driver name", "Grip in Practices & Race", "Grip in Qualifying", "Random Grip",
};
constexpr std::array<const char*, 2> LapsColumns{"Track", "Laps"};
constexpr std::array<const char*, 2> DriverWords{"1st", "2nd"};

// ---- writing ----

std::string Cell(std::string_view text)
{
    // Only a comma, a quote or a line break makes quotes necessary; other text goes out unchanged.
    if (text.find_first_of(",\"\r\n") == std::string_view::npos)
        return std::string(text);
    std::string quoted = "\"";
    for (const char c : text) {
        // A quote inside a quoted cell is doubled, so a"b becomes "a""b", the form that
        // double_quote_escape in ReadRows undoes.
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

// Each cell is quoted on its own, so the separators added here are the only bare commas in the
// line.
template <std::size_t N>
void Line(std::string& out, const std::array<std::string, N>& cells)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (i > 0)
            out += ',';
        out += Cell(cells[i]);
    }
    out += "\r\n";
}

template <std::size_t N>
void Header(std::string& out, const std::array<const char*, N>& captions)
{
    std::array<std::string, N> cells;
    // The captions become strings so that the header goes through the same quoting as the rows.
    std::copy(captions.begin(), captions.end(), cells.begin());
    Line(out, cells);
}

// A name as its dialog shows it: the text before its NUL, cut to the edit's limit.
template <std::size_t Size>
std::string Shown(const FixedText<Size>& field, int limit)
{
    // The cut is made on Latin-1 bytes before the conversion, so the limit counts characters and
    // cannot split a UTF-8 sequence.
    return Latin1AsUtf8(TextOf(field, static_cast<std::size_t>(limit)));
}

std::string YesNo(bool value)
{
    return value ? "yes" : "no";
}

// ---- reading ----

template <std::size_t N>
struct Row {
    // Kept with the cells because ByKey reorders the rows, and a message must still name the row's
    // place in the file.
    int number;  // as a spreadsheet counts, the captions being row 1
    std::array<std::string, N> cells;
};

// Every row of `csv` by the columns `captions`, in whatever order the file
// has them. The parse itself is the library's; its faults become the
// editor's words.
template <std::size_t N>
std::vector<Row<N>> ReadRows(std::string_view csv, const std::array<const char*, N>& captions)
{
    using Reader = io::CSVReader<N, io::trim_chars<>, io::double_quote_escape<',', '"'>>;
    std::vector<Row<N>> rows;
    try {
        Reader reader("table", csv.data(), csv.data() + csv.size());
        // read_header wants each caption as an argument of its own, which std::apply makes of the
        // array. With ignore_no_column both an unknown and a missing column are errors.
        std::apply([&](auto... caption) { reader.read_header(io::ignore_no_column, caption...); }, captions);
        for (;;) {
            Row<N> row{};
            // The cells are filled in the order of the captions, not of the file, so the callers
            // can use fixed column numbers.
            const bool more = std::apply([&](auto&... cell) { return reader.read_row(cell...); }, row.cells);
            if (!more)
                break;
            // The line counter includes the captions, so the first row below them is number 2.
            row.number = static_cast<int>(reader.get_file_line());
            rows.push_back(std::move(row));
        }
    } catch (const io::error::header_missing&) {
        throw Refused{msg::TableHeaderMissing};
    } catch (const io::error::missing_column_in_header& e) {
        throw Refused{msg::TableColumnMissing(e.column_name)};
    } catch (const io::error::extra_column_in_header& e) {
        throw Refused{msg::TableColumnUnknown(e.column_name)};
    } catch (const io::error::duplicated_column_in_header& e) {
        throw Refused{msg::TableColumnTwice(e.column_name)};
    } catch (const io::error::too_few_columns& e) {
        // The flag tells the message that the row has too few cells; false means too many.
        throw Refused{msg::TableRowShape(e.file_line, true)};
    } catch (const io::error::too_many_columns& e) {
        throw Refused{msg::TableRowShape(e.file_line, false)};
    } catch (const io::error::escaped_string_not_closed& e) {
        throw Refused{msg::TableQuoteOpen(e.file_line)};
    } catch (const io::error::base& e) {
        // Handlers are tried in order, so the library's base class has to come last or it would
        // take the faults named above.
        throw Refused{e.what()};
    }
    return rows;
}

// Which caption a cell of column `column` stands under.
template <std::size_t N>
[[noreturn]] void RefuseCell(const Row<N>& row, const std::array<const char*, N>& captions, std::size_t column,
                             std::string_view message)
{
    throw Refused{msg::TableCell(row.number, captions[column], message)};
}

// Runs a window rule on one cell; its ConvertError or RangeError names the cell.
template <std::size_t N, typename Fn>
auto Checked(const Row<N>& row, const std::array<const char*, N>& captions, std::size_t column, Fn rule)
{
    // RefuseCell does not return, so the function either yields the rule's result or leaves with a
    // Refused that names row and column.
    try {
        return rule(row.cells[column]);
    } catch (const VyrError& e) {
        RefuseCell(row, captions, column, e.what());
    }
}

// The rows of a table by the key each row names, each key once: `keyOf` gives
// the key's place (0-based) or nothing for a row that is not in the table.
template <std::size_t N>
std::vector<const Row<N>*> ByKey(const std::vector<Row<N>>& rows, const std::array<const char*, N>& captions,
                                 std::size_t count,
                                 const std::function<std::optional<std::size_t>(const Row<N>&)>& keyOf,
                                 const std::function<std::string(std::size_t)>& nameOf)
{
    // The result points into rows, so the caller must keep that vector alive and unchanged while
    // it uses the pointers.
    std::vector<const Row<N>*> placed(count, nullptr);
    for (const Row<N>& row : rows) {
        const auto key = keyOf(row);
        if (!key)
            RefuseCell(row, captions, 0, msg::UnknownRow("\"" + row.cells[0] + "\""));
        // The first row with a key keeps its place, and its number goes into the message, so both
        // rows can be found.
        if (placed[*key])
            RefuseCell(row, captions, 0, msg::RowTwice(nameOf(*key), placed[*key]->number));
        placed[*key] = &row;
    }
    // Runs after all rows are placed and names the first gap in table order. Past this loop no
    // pointer is null, which is why the callers dereference them unchecked.
    for (std::size_t i = 0; i < count; ++i)
        if (!placed[i])
            throw Refused{msg::RowMissing(nameOf(i))};
    return placed;
}

// A team row's key: the team number 1..14 as its dialog counts them.
template <std::size_t N>
std::optional<std::size_t> TeamKey(const Row<N>& row)
{
    // The text must match exactly: "1" is team 1 and gives key 0, while "01" or "1 " matches no
    // team.
    for (int t = 1; t <= TeamCount; ++t)
        if (row.cells[0] == std::to_string(t))
            return static_cast<std::size_t>(t - 1);
    return std::nullopt;
}

std::string TeamWords(std::size_t key)
{
    // Undoes the step from team number to key, so key 0 reads "team 1".
    return "team " + std::to_string(key + 1);
}

// A name cell: Latin-1 characters only, at most the edit's limit.
template <std::size_t N>
std::string NameCell(const Row<N>& row, const std::array<const char*, N>& captions, std::size_t column, int limit)
{
    const auto bytes = Utf8AsLatin1(row.cells[column]);
    if (!bytes)
        RefuseCell(row, captions, column, msg::NotLatin1);
    // The length is taken after the conversion, so a letter with an accent counts as one character
    // although UTF-8 needs two bytes for it.
    if (bytes->size() > static_cast<std::size_t>(limit))
        RefuseCell(row, captions, column, msg::NameTooLong(limit));
    return *bytes;
}

// Upper and lower case are treated alike; anything but the two words, an empty cell included, is
// refused.
template <std::size_t N>
bool YesNoCell(const Row<N>& row, const std::array<const char*, N>& captions, std::size_t column)
{
    std::string word = row.cells[column];
    // Adding 32 turns Y (89) into y (121). Only A to Z are touched, so the result does not depend
    // on the locale.
    std::transform(word.begin(), word.end(), word.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c); });
    if (word == "yes")
        return true;
    if (word == "no")
        return false;
    RefuseCell(row, captions, column, msg::YesOrNo);
}

// ---- the four tables ----

std::string NamesCsv(const EditSet& set)
{
    std::string out;
    Header(out, NamesColumns);
    for (int t = 1; t <= TeamCount; ++t) {
        std::array<std::string, NamesColumns.size()> cells;
        cells[0] = std::to_string(t);
        cells[1] = Shown(set.TeamName[t], TeamNameLimit);
        cells[2] = Shown(set.EngineName[t], TeamNameLimit);
        for (int k = 0; k < 2; ++k) {
            // Team 3 has seat 5 for k = 0 and seat 6 for k = 1, and their columns start at 3 and
            // 6.
            const int seat = 2 * t - 1 + k;
            const std::size_t at = 3 + 3 * static_cast<std::size_t>(k);
            cells[at] = YesNo(set.SlotFlag[seat] == 1);
            cells[at + 1] = std::to_string(set.SlotCarNumber[seat]);
            // The cut comes before the conversion here too, and substr accepts a limit longer than
            // the name.
            cells[at + 2] = Latin1AsUtf8(SeatDriverName(set, seat).substr(0, DriverNameLimit));
        }
        Line(out, cells);
    }
    return out;
}

void ImportNames(EditSet& set, std::string_view csv)
{
    const auto& c = NamesColumns;
    const auto rows = ReadRows(csv, c);
    // From here on the rows stand in team order, whatever their order in the file.
    const auto placed = ByKey<c.size()>(rows, c, TeamCount, TeamKey<c.size()>, TeamWords);
    NamesSection names;
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const auto& row = *placed[i];
        // The placed rows count from 0 and the section's rows from 1.
        NamesRow& r = names.Rows[static_cast<int>(i) + 1];
        r.TeamName = NameCell(row, c, 1, TeamNameLimit);
        r.EngineName = NameCell(row, c, 2, TeamNameLimit);
        for (std::size_t k = 0; k < 2; ++k) {
            const std::size_t at = 3 + 3 * k;
            r.Flag[k] = YesNoCell(row, c, at);
            r.Number[k] = Checked(row, c, at + 1, [](const std::string& text) { return StrToInt(text); });
            // Runs after the conversion, so a text that is not a number and a number out of range
            // both name the same cell but each with its own message.
            if (!IsCarNumber(r.Number[k]))
                RefuseCell(row, c, at + 1, msg::DriverNumbers);
            r.Driver[k] = NameCell(row, c, at + 2, DriverNameLimit);
        }
    }
    // Reached only when every cell has passed; until then the values are gathered in the section
    // and not in the set.
    names.Store(set);
}

std::string TeamsCsv(const EditSet& set)
{
    // The cells already are texts in the dialog's form, so the export neither shifts nor converts
    // the numbers itself.
    const PerformCells cells = PerformFromSet(set);
    std::string out;
    Header(out, TeamsColumns);
    for (int t = 1; t <= TeamCount; ++t)
        Line(out, std::array<std::string, TeamsColumns.size()>{
                      std::to_string(t), Shown(set.TeamName[t], TeamNameLimit), cells.Cell(EnginePage, RaceColumn, t),
                      cells.Cell(EnginePage, QualifyingColumn, t), cells.Cell(EnginePage, ThirdColumn, t)});
    return out;
}

std::string DriversCsv(const EditSet& set)
{
    const PerformCells cells = PerformFromSet(set);
    std::string out;
    Header(out, DriversColumns);
    for (int t = 1; t <= TeamCount; ++t)
        for (int k = 0; k < 2; ++k) {
            // The two drivers of a team lie on two consecutive pages, each with a row per team.
            const int page = FirstDriverPage + k;
            const int seat = 2 * t - 1 + k;
            Line(out, std::array<std::string, DriversColumns.size()>{
                          std::to_string(t), DriverWords[static_cast<std::size_t>(k)],
                          std::to_string(set.SlotCarNumber[seat]),
                          Latin1AsUtf8(SeatDriverName(set, seat).substr(0, DriverNameLimit)),
                          cells.Cell(page, RaceColumn, t), cells.Cell(page, QualifyingColumn, t),
                          cells.Cell(page, ThirdColumn, t)});
        }
    return out;
}

// The dialog's store pass checks each cell against the word it goes into.
template <std::size_t N>
void CheckWordCell(const Row<N>& row, const std::array<const char*, N>& captions, std::size_t column, int offset)
{
    // The word is thrown away; only the exception matters here, since the text itself goes into
    // the cells and is converted again by StorePerform.
    Checked(row, captions, column, [offset](const std::string& text) { return CellWord(text, offset); });
}

// Both tables end in the dialog's OK on all its cells: those of the table
// read, the others as the set holds them.
void StorePerform(EditSet& set, const PerformCells& cells)
{
    // Only a cell that the table does not hold can fail here: a damaged
    // power word of the other page, which the dialog refuses as well.
    std::string refused;
    // A refusal can come as the check's message or as an exception. Both end up in the same
    // string, and Store runs only when the check left its message empty.
    try {
        const PerformSection section = PerformSection::FromCells(cells);
        refused = section.Check().message;
        if (refused.empty())
            section.Store(set);
    } catch (const VyrError& e) {
        refused = e.what();
    }
    if (!refused.empty())
        throw Refused{refused};
}

void ImportTeams(EditSet& set, std::string_view csv)
{
    const auto& c = TeamsColumns;
    const auto rows = ReadRows(csv, c);
    const auto placed = ByKey<c.size()>(rows, c, TeamCount, TeamKey<c.size()>, TeamWords);
    // Starts from the set's own values, so the drivers' pages, which this table does not hold, are
    // stored back as they were.
    PerformCells cells = PerformFromSet(set);
    for (int t = 1; t <= TeamCount; ++t) {
        const auto& row = *placed[static_cast<std::size_t>(t - 1)];
        // The two power columns are checked with PowerOffset and car failure with 0, because power
        // is stored shifted.
        CheckWordCell(row, c, 2, PowerOffset);
        CheckWordCell(row, c, 3, PowerOffset);
        CheckWordCell(row, c, 4, 0);
        cells.Cell(EnginePage, RaceColumn, t) = row.cells[2];
        cells.Cell(EnginePage, QualifyingColumn, t) = row.cells[3];
        cells.Cell(EnginePage, ThirdColumn, t) = row.cells[4];
    }
    StorePerform(set, cells);
}

void ImportDrivers(EditSet& set, std::string_view csv)
{
    const auto& c = DriversColumns;
    const auto rows = ReadRows(csv, c);
    // The key joins both columns: team 3 with "2nd" gives 2 * 2 + 1 = 5. If the team is unknown
    // the loop is not entered, so the empty optional is not read.
    const auto keyOf = [](const Row<DriversColumns.size()>& row) -> std::optional<std::size_t> {
        const auto team = TeamKey(row);
        for (std::size_t k = 0; k < 2 && team; ++k)
            if (row.cells[1] == DriverWords[k])
                return 2 * *team + k;
        return std::nullopt;
    };
    const auto nameOf = [](std::size_t key) {
        // The way back from the key: 5 / 2 + 1 = 3 and 5 % 2 = 1 give "team 3, 2nd driver".
        return "team " + std::to_string(key / 2 + 1) + ", " + DriverWords[key % 2] + " driver";
    };
    const auto placed = ByKey<c.size()>(rows, c, SeatCount, keyOf, nameOf);
    PerformCells cells = PerformFromSet(set);
    for (int t = 1; t <= TeamCount; ++t)
        for (int k = 0; k < 2; ++k) {
            // The same formula as in keyOf; the two must change together, or values would land
            // with another driver.
            const auto& row = *placed[2 * static_cast<std::size_t>(t - 1) + static_cast<std::size_t>(k)];
            const int page = FirstDriverPage + k;
            for (std::size_t column = 4; column < 7; ++column) {
                // A driver without values on this page must have empty cells in the table. Text
                // there is refused and not silently dropped.
                if (!cells.HasValues(page, t)) {
                    if (!row.cells[column].empty())
                        RefuseCell(row, c, column, msg::NoCarCell);
                    continue;
                }
                CheckWordCell(row, c, column, 0);
                // Table columns 4, 5 and 6 become cell columns 0, 1 and 2, which must be the order
                // in which DriversCsv writes them.
                cells.Cell(page, static_cast<int>(column - 4), t) = row.cells[column];
            }
        }
    StorePerform(set, cells);
}

std::string LapsCsv(const EditSet& set)
{
    std::string out;
    Header(out, LapsColumns);
    // RaceLaps counts tracks from 1 and TrackNames from 0.
    for (int i = 1; i <= TrackCount; ++i)
        Line(out,
             std::array<std::string, 2>{TrackNames[static_cast<std::size_t>(i - 1)], std::to_string(set.RaceLaps[i])});
    return out;
}

void ImportLaps(EditSet& set, std::string_view csv)
{
    const auto& c = LapsColumns;
    const auto rows = ReadRows(csv, c);
    const auto keyOf = [](const Row<2>& row) -> std::optional<std::size_t> {
        // The track name must match its label exactly, including case; there is no lookup by
        // number.
        for (std::size_t i = 0; i < TrackNames.size(); ++i)
            if (row.cells[0] == TrackNames[i])
                return i;
        return std::nullopt;
    };
    const auto nameOf = [](std::size_t key) { return std::string(TrackNames[key]); };
    const auto placed = ByKey<2>(rows, c, static_cast<std::size_t>(TrackCount), keyOf, nameOf);
    LapTexts laps;
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const auto& row = *placed[i];
        const int value = Checked(row, c, 1, [](const std::string& text) { return StrToInt(text); });
        // Both limits are allowed, so 3 and 127 pass while 2 and 128 are refused. Checking here
        // lets the message name the cell, which the section's own check could not do.
        if (value < MinRaceLaps || value > MaxRaceLaps)
            RefuseCell(row, c, 1, msg::RaceLapsRange);
        // The text is kept and not the number, because FromTexts converts the whole table in one
        // go.
        laps[static_cast<int>(i) + 1] = row.cells[1];
    }
    RaceLapsSection::FromTexts(laps).Store(set);
}

}  // namespace

std::optional<SetTable> SetTableNamed(std::string_view shortName)
{
    // The comparison is exact, so another spelling or case gives no table.
    for (const SetTableInfo& info : SetTables)
        if (shortName == info.shortName)
            return info.table;
    return std::nullopt;
}

const SetTableInfo& InfoOf(SetTable table)
{
    // Returns a reference to the entry in SetTables itself; a value without an entry ends in the
    // RangeError below.
    for (const SetTableInfo& info : SetTables)
        if (info.table == table)
            return info;
    throw RangeError();
}

std::string TableCsv(const EditSet& set, SetTable table, bool bom)
{
    // These three bytes are the UTF-8 byte order mark, by which spreadsheet programs recognise the
    // encoding.
    std::string out = bom ? "\xEF\xBB\xBF" : "";
    switch (table) {
    case SetTable::Names: out += NamesCsv(set); break;
    case SetTable::Teams: out += TeamsCsv(set); break;
    case SetTable::Drivers: out += DriversCsv(set); break;
    case SetTable::Laps: out += LapsCsv(set); break;
    }
    return out;
}

TableImport ImportTableCsv(EditSet& set, SetTable table, std::string_view csv)
{
    // Comes before any parsing, so the readers below can take their cells for valid UTF-8.
    if (!IsUtf8(csv))
        return {false, msg::TableNotUtf8};
    // Every cell is checked on a copy; the set changes only when all passed.
    EditSet changed = set;
    // Only Refused is turned into a result. Any other exception passes through to the caller, with
    // the set still as it was.
    try {
        switch (table) {
        case SetTable::Names: ImportNames(changed, csv); break;
        case SetTable::Teams: ImportTeams(changed, csv); break;
        case SetTable::Drivers: ImportDrivers(changed, csv); break;
        case SetTable::Laps: ImportLaps(changed, csv); break;
        }
    } catch (const Refused& refused) {
        return {false, refused.message};
    }
    // One assignment brings in the whole table, along with a Saved flag that storing may have
    // cleared on the copy.
    set = std::move(changed);
    return {true, {}};
}

}  // namespace vyr
