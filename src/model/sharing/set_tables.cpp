// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/sharing/set_tables.h"

// The reader of Debian's fast C++ CSV parser (libfccp), header only. Its
// reading thread only starts for inputs beyond 32 MiB, which a table never
// is; without it the header builds for every platform the editor runs on.
#define CSV_IO_NO_THREAD
#include <libfccp/csv.h>

#include <algorithm>
#include <functional>
#include <tuple>
#include <vector>

#include "model/text/errors.h"
#include "model/text/labels.h"
#include "model/text/messages.h"
#include "model/sections/names_section.h"
#include "model/sections/perform_section.h"
#include "model/sections/race_laps_section.h"
#include "model/text/text_codec.h"
#include "model/text/text_field.h"

namespace vyr {

namespace {

// A table refused: the whole message for the player.
struct Refused {
    msg::Text message;
};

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
constexpr std::array<const char*, 5> TeamsColumns{"Team", "Team name", "Power in Practices & Race",
                                                  "Power in Qualifying", "Car Failure"};
constexpr std::array<const char*, 7> DriversColumns{
    "Team", "Driver", "Car number", "Driver name", "Grip in Practices & Race", "Grip in Qualifying", "Random Grip",
};
constexpr std::array<const char*, 2> LapsColumns{"Track", "Laps"};
constexpr std::array<const char*, 2> DriverWords{"1st", "2nd"};

// ---- writing ----

// A name a spreadsheet would not keep as it stands: one it reads as a number
// (007, +1, 1e5, .5, " 7"), a formula (=1+1, @SUM(1), -2), a date or a time
// (1/2, 12:30, Jan 5, Sept2), a truth value (TRUE), or one that begins with
// the ' this very rule puts in front.
bool SpreadsheetWouldChange(std::string_view name)
{
    if (name.empty())
        return false;
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    const auto isLetter = [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || static_cast<unsigned char>(c) >= 0x80;
    };
    const char first = name.front();
    if (isDigit(first) || std::string_view("=+-@'.,( \t\r\n").find(first) != std::string_view::npos)
        return true;
    std::string lower;
    for (const char c : name)
        lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c);
    if (lower == "true" || lower == "false")
        return true;
    // The letters in front, then no letter but a digit: a month and a day,
    // or a currency and a number ($5, \u20AC 5).
    std::size_t letters = 0;
    while (letters < lower.size() && isLetter(lower[letters]))
        ++letters;
    const std::string_view rest = std::string_view(lower).substr(letters);
    if (std::any_of(rest.begin(), rest.end(), isLetter) || std::none_of(rest.begin(), rest.end(), isDigit))
        return false;
    static constexpr std::array<std::string_view, 24> Months{
        "jan",   "feb",  "mar",  "apr",    "may",       "jun",     "jul",      "aug",
        "sep",   "sept", "oct",  "nov",    "dec",       "january", "february", "march",
        "april", "june", "july", "august", "september", "october", "november", "december"};
    const std::string_view word = std::string_view(lower).substr(0, letters);
    return letters == 0 || std::find(Months.begin(), Months.end(), word) != Months.end();
}

// A name cell in the form spreadsheets keep as text: a ' in front of a name
// they would change, which import takes off again.
std::string TextCell(std::string_view name)
{
    return SpreadsheetWouldChange(name) ? "'" + std::string(name) : std::string(name);
}

std::string Cell(std::string_view text, char separator)
{
    if (text.find_first_of("\"\r\n") == std::string_view::npos && text.find(separator) == std::string_view::npos)
        return std::string(text);
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

template <std::size_t N>
void Line(std::string& out, const std::array<std::string, N>& cells, char separator)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (i > 0)
            out += separator;
        out += Cell(cells[i], separator);
    }
    out += "\r\n";
}

template <std::size_t N>
void Header(std::string& out, const std::array<const char*, N>& captions, char separator)
{
    std::array<std::string, N> cells;
    std::copy(captions.begin(), captions.end(), cells.begin());
    Line(out, cells, separator);
}

// A name as its dialog shows it: the text before its NUL, cut to the edit's limit.
template <std::size_t Size>
std::string Shown(const FixedText<Size>& field, int limit)
{
    return TextCell(Latin1AsUtf8(TextOf(field, static_cast<std::size_t>(limit))));
}

std::string ShownDriver(const EditSet& set, int seat)
{
    return TextCell(Latin1AsUtf8(SeatDriverName(set, seat).substr(0, DriverNameLimit)));
}

std::string YesNo(bool value)
{
    return value ? "yes" : "no";
}

// ---- reading ----

// The table's text as the reader takes it, from the bytes of the file.
struct TableText {
    std::string text;  // UTF-8, lines ended by LF, the trailing empty rows left out
    char separator = ',';
};

// The file's bytes as UTF-8: UTF-8 with or without its byte order mark, or
// Windows-1252 (which spreadsheets on Windows save a CSV in) when the bytes
// are not UTF-8. UTF-16 is refused by name: its NULs would otherwise be
// reported as cells.
std::string Decoded(std::string_view bytes)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    if (bytes.size() >= 2 && ((byte(0) == 0xFF && byte(1) == 0xFE) || (byte(0) == 0xFE && byte(1) == 0xFF) ||
                              ((byte(0) == 0) != (byte(1) == 0))))
        throw Refused{msg::TableUtf16};
    constexpr std::string_view Bom = "\xEF\xBB\xBF";
    if (bytes.substr(0, Bom.size()) == Bom) {
        bytes.remove_prefix(Bom.size());
        if (!IsUtf8(bytes))
            throw Refused{msg::TableNotUtf8};
        return std::string(bytes);
    }
    return IsUtf8(bytes) ? std::string(bytes) : Cp1252AsUtf8(bytes);
}

// A cell as the reader gives it: a cell that begins and ends with a quote
// loses them, and a doubled quote in it stands for one.
std::string Unquoted(std::string_view raw)
{
    if (raw.size() < 2 || raw.front() != '"' || raw.back() != '"')
        return std::string(raw);
    std::string cell;
    for (std::size_t i = 1; i + 1 < raw.size(); ++i) {
        cell += raw[i];
        if (raw[i] == '"' && i + 2 < raw.size() && raw[i + 1] == '"')
            ++i;
    }
    return cell;
}

// The cells of the first row split at `separator`; a quote opens a run in
// which separators are text, as in the reader.
std::vector<std::string> FirstRowCells(std::string_view text, char separator)
{
    std::vector<std::string> cells;
    std::size_t begin = 0;
    bool quoted = false;
    for (std::size_t i = 0;; ++i) {
        const bool end = i == text.size() || (!quoted && (text[i] == '\r' || text[i] == '\n'));
        if (end || (!quoted && text[i] == separator)) {
            cells.push_back(Unquoted(text.substr(begin, i - begin)));
            begin = i + 1;
            if (end)
                return cells;
        } else if (text[i] == '"') {
            quoted = !quoted;
        }
    }
}

// The separator whose split of the first row names the most columns of the
// table, and whether any did.
struct SeparatorChoice {
    char separator = ',';
    bool named = false;      // a split named a column of the table
    bool separated = false;  // a split gave more than one cell
};

template <std::size_t N>
SeparatorChoice ChooseSeparator(std::string_view text, const std::array<const char*, N>& captions)
{
    SeparatorChoice choice;
    std::size_t bestNamed = 0, widest = 0;
    for (const TableSeparator& candidate : TableSeparators) {
        const char separator = candidate.separator;
        const auto cells = FirstRowCells(text, separator);
        const auto named =
            static_cast<std::size_t>(std::count_if(cells.begin(), cells.end(), [&](const std::string& c) {
                return std::find(captions.begin(), captions.end(), c) != captions.end();
            }));
        if (named > bestNamed || (bestNamed == 0 && cells.size() > widest)) {
            choice.separator = separator;
            bestNamed = std::max(bestNamed, named);
            widest = std::max(widest, cells.size());
        }
    }
    choice.named = bestNamed > 0;
    choice.separated = widest > 1;
    return choice;
}

// The text with its line ends (CR LF, LF or CR alone, as the spreadsheet
// wrote them) made LF, and the empty rows at its end (a blank line, or a row
// of separators only) left out. A NUL byte, which the reader would take for
// the end of a line, and a line break inside a quoted cell are refused with
// the cell they are in.
TableText Prepared(std::string_view text, char separator, const std::vector<std::string>& header)
{
    TableText prepared;
    prepared.separator = separator;
    std::string& out = prepared.text;
    out.reserve(text.size() + 1);
    const auto refuse = [&](int row, std::size_t column, const msg::Text& message) {
        if (row > 1 && column < header.size())
            throw Refused{msg::TableCell(row, msg::QuotedCell(header[column]), message)};
        throw Refused{msg::TableCellAt(row, column + 1, message)};
    };
    std::size_t kept = 0;  // the text up to the end of the last row with a cell that is not empty
    int row = 1;
    std::size_t column = 0;
    bool quoted = false, filled = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\0')
            refuse(row, column, msg::TableNul);
        if (c == '\r' || c == '\n') {
            if (quoted) {
                if (text.find('"', i) == std::string::npos)
                    throw Refused{msg::TableQuoteOpen(row)};
                refuse(row, column, msg::TableLineBreak);
            }
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            out += '\n';
            if (filled)
                kept = out.size();
            ++row;
            column = 0;
            filled = false;
            continue;
        }
        if (c == '"')
            quoted = !quoted;
        if (c == separator && !quoted)
            ++column;
        else
            filled = true;
        out += c;
    }
    if (quoted)
        throw Refused{msg::TableQuoteOpen(row)};
    if (filled) {
        out += '\n';
        kept = out.size();
    }
    out.resize(kept);
    return prepared;
}

template <std::size_t N>
struct Row {
    int number;  // as a spreadsheet counts, the captions being row 1
    std::array<std::string, N> cells;
};

// Every row of the prepared text by the columns `captions`, in whatever
// order the file has them. The parse itself is the library's; its faults
// become the editor's words.
template <std::size_t N, char Separator>
std::vector<Row<N>> ReadRowsSplitAt(const std::string& csv, const std::array<const char*, N>& captions)
{
    using Reader = io::CSVReader<N, io::trim_chars<>, io::double_quote_escape<Separator, '"'>>;
    std::vector<Row<N>> rows;
    try {
        Reader reader("table", csv.data(), csv.data() + csv.size());
        std::apply([&](auto... caption) { reader.read_header(io::ignore_no_column, caption...); }, captions);
        for (;;) {
            Row<N> row{};
            const bool more = std::apply([&](auto&... cell) { return reader.read_row(cell...); }, row.cells);
            if (!more)
                break;
            row.number = static_cast<int>(reader.get_file_line());
            rows.push_back(std::move(row));
        }
    } catch (const io::error::header_missing&) {
        throw Refused{msg::TableHeaderMissing};
    } catch (const io::error::missing_column_in_header& e) {
        throw Refused{msg::TableColumnMissing(e.column_name)};
    } catch (const io::error::extra_column_in_header& e) {
        throw Refused{msg::TableColumnUnknown(msg::QuotedCell(e.column_name))};
    } catch (const io::error::duplicated_column_in_header& e) {
        throw Refused{msg::TableColumnTwice(msg::QuotedCell(e.column_name))};
    } catch (const io::error::too_few_columns& e) {
        throw Refused{msg::TableRowShape(e.file_line, true)};
    } catch (const io::error::too_many_columns& e) {
        throw Refused{msg::TableRowShape(e.file_line, false)};
    } catch (const io::error::escaped_string_not_closed& e) {
        throw Refused{msg::TableQuoteOpen(e.file_line)};
    } catch (const io::error::base& e) {
        throw Refused{msg::Text::Verbatim(e.what())};
    }
    return rows;
}

template <std::size_t N>
std::vector<Row<N>> ReadRows(std::string_view bytes, const std::array<const char*, N>& captions)
{
    const std::string decoded = Decoded(bytes);
    const SeparatorChoice choice = ChooseSeparator(decoded, captions);
    const TableText prepared = Prepared(decoded, choice.separator, FirstRowCells(decoded, choice.separator));
    // A first row that no separator splits and that names no column: most
    // likely a table whose cells are separated by something else.
    if (!choice.named && !choice.separated && !prepared.text.empty())
        throw Refused{msg::WithSeparatorsHint(
            msg::TableColumnUnknown(msg::QuotedCell(FirstRowCells(prepared.text, ',').front())))};
    switch (prepared.separator) {
    case ';': return ReadRowsSplitAt<N, ';'>(prepared.text, captions);
    case '\t': return ReadRowsSplitAt<N, '\t'>(prepared.text, captions);
    default: return ReadRowsSplitAt<N, ','>(prepared.text, captions);
    }
}

// Which caption a cell of column `column` stands under.
template <std::size_t N>
[[noreturn]] void RefuseCell(const Row<N>& row, const std::array<const char*, N>& captions, std::size_t column,
                             const msg::Text& message)
{
    throw Refused{msg::TableCell(row.number, captions[column], message)};
}

// Runs a window rule on one cell; its ConvertError or RangeError names the
// cell, a long cell cut in the message.
template <std::size_t N, typename Fn>
auto Checked(const Row<N>& row, const std::array<const char*, N>& captions, std::size_t column, Fn rule)
{
    try {
        return rule(row.cells[column]);
    } catch (const ConvertError&) {
        RefuseCell(row, captions, column, ConvertError(msg::QuotedCell(row.cells[column])).Message());
    } catch (const VyrError& e) {
        RefuseCell(row, captions, column, e.Message());
    }
}

// Where a row stands in its table, or which of its cells names no row.
struct RowKey {
    std::optional<std::size_t> key;  // 0-based
    std::size_t badColumn = 0;
};

// The rows of a table by the key each row names, each key once.
template <std::size_t N>
std::vector<const Row<N>*> ByKey(const std::vector<Row<N>>& rows, const std::array<const char*, N>& captions,
                                 std::size_t count, const std::function<RowKey(const Row<N>&)>& keyOf,
                                 const std::function<std::string(std::size_t)>& nameOf)
{
    std::vector<const Row<N>*> placed(count, nullptr);
    for (const Row<N>& row : rows) {
        const RowKey found = keyOf(row);
        if (!found.key) {
            const std::string& cell = row.cells[found.badColumn];
            RefuseCell(row, captions, found.badColumn, msg::UnknownRow("\"" + msg::QuotedCell(cell) + "\""));
        }
        const std::size_t key = *found.key;
        if (placed[key])
            RefuseCell(row, captions, 0, msg::RowTwice(nameOf(key), placed[key]->number));
        placed[key] = &row;
    }
    for (std::size_t i = 0; i < count; ++i)
        if (!placed[i])
            throw Refused{msg::RowMissing(nameOf(i))};
    return placed;
}

// A team row's key: the team number 1..14 as its dialog counts them.
template <std::size_t N>
RowKey TeamKey(const Row<N>& row)
{
    for (int t = 1; t <= TeamCount; ++t)
        if (row.cells[0] == std::to_string(t))
            return {static_cast<std::size_t>(t - 1), 0};
    return {std::nullopt, 0};
}

std::string TeamWords(std::size_t key)
{
    return "team " + std::to_string(key + 1);
}

// A name cell: the ' a spreadsheet keeps text with taken off, accents put
// together with their letters, then Latin-1 characters only, no control
// characters, at most the edit's limit.
template <std::size_t N>
std::string NameCell(const Row<N>& row, const std::array<const char*, N>& captions, std::size_t column, int limit)
{
    std::string_view text = row.cells[column];
    if (!text.empty() && text.front() == '\'')
        text.remove_prefix(1);
    const auto bytes = Utf8AsLatin1(ComposedLatin1(text));
    if (!bytes)
        RefuseCell(row, captions, column, msg::NotLatin1);
    if (HoldsControl(*bytes))
        RefuseCell(row, captions, column, msg::NameControl);
    if (bytes->size() > static_cast<std::size_t>(limit))
        RefuseCell(row, captions, column, msg::NameTooLong(limit));
    return *bytes;
}

template <std::size_t N>
bool YesNoCell(const Row<N>& row, const std::array<const char*, N>& captions, std::size_t column)
{
    std::string word = row.cells[column];
    std::transform(word.begin(), word.end(), word.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c); });
    if (word == "yes")
        return true;
    if (word == "no")
        return false;
    RefuseCell(row, captions, column, msg::YesOrNo);
}

// ---- the four tables ----

std::string NamesCsv(const EditSet& set, char separator)
{
    std::string out;
    Header(out, NamesColumns, separator);
    for (int t = 1; t <= TeamCount; ++t) {
        std::array<std::string, NamesColumns.size()> cells;
        cells[0] = std::to_string(t);
        cells[1] = Shown(set.TeamName[t], TeamNameLimit);
        cells[2] = Shown(set.EngineName[t], TeamNameLimit);
        for (int k = 0; k < 2; ++k) {
            const int seat = 2 * t - 1 + k;
            const std::size_t at = 3 + 3 * static_cast<std::size_t>(k);
            cells[at] = YesNo(set.SlotFlag[seat] == 1);
            cells[at + 1] = std::to_string(set.SlotCarNumber[seat]);
            cells[at + 2] = ShownDriver(set, seat);
        }
        Line(out, cells, separator);
    }
    return out;
}

void ImportNames(EditSet& set, std::string_view csv)
{
    const auto& c = NamesColumns;
    const auto rows = ReadRows(csv, c);
    const auto placed = ByKey<c.size()>(rows, c, TeamCount, TeamKey<c.size()>, TeamWords);
    NamesSection names;
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const auto& row = *placed[i];
        NamesRow& r = names.Rows[static_cast<int>(i) + 1];
        r.TeamName = NameCell(row, c, 1, TeamNameLimit);
        r.EngineName = NameCell(row, c, 2, TeamNameLimit);
        for (std::size_t k = 0; k < 2; ++k) {
            const std::size_t at = 3 + 3 * k;
            r.Flag[k] = YesNoCell(row, c, at);
            r.Number[k] = Checked(row, c, at + 1, [](const std::string& text) { return StrToInt(text); });
            if (!IsCarNumber(r.Number[k]))
                RefuseCell(row, c, at + 1, msg::DriverNumbers);
            r.Driver[k] = NameCell(row, c, at + 2, DriverNameLimit);
        }
    }
    names.Store(set);
}

std::string TeamsCsv(const EditSet& set, char separator)
{
    const PerformCells cells = PerformFromSet(set);
    std::string out;
    Header(out, TeamsColumns, separator);
    for (int t = 1; t <= TeamCount; ++t)
        Line(out,
             std::array<std::string, TeamsColumns.size()>{
                 std::to_string(t), Shown(set.TeamName[t], TeamNameLimit), cells.Cell(EnginePage, RaceColumn, t),
                 cells.Cell(EnginePage, QualifyingColumn, t), cells.Cell(EnginePage, ThirdColumn, t)},
             separator);
    return out;
}

std::string DriversCsv(const EditSet& set, char separator)
{
    const PerformCells cells = PerformFromSet(set);
    std::string out;
    Header(out, DriversColumns, separator);
    for (int t = 1; t <= TeamCount; ++t)
        for (int k = 0; k < 2; ++k) {
            const int page = FirstDriverPage + k;
            const int seat = 2 * t - 1 + k;
            Line(out,
                 std::array<std::string, DriversColumns.size()>{
                     std::to_string(t), DriverWords[static_cast<std::size_t>(k)],
                     std::to_string(set.SlotCarNumber[seat]), ShownDriver(set, seat), cells.Cell(page, RaceColumn, t),
                     cells.Cell(page, QualifyingColumn, t), cells.Cell(page, ThirdColumn, t)},
                 separator);
        }
    return out;
}

// The dialog's store pass checks each cell against the word it goes into.
template <std::size_t N>
void CheckWordCell(const Row<N>& row, const std::array<const char*, N>& captions, std::size_t column, int offset)
{
    Checked(row, captions, column, [offset](const std::string& text) { return CellWord(text, offset); });
}

// Both tables end in the dialog's OK on all its cells: those of the table
// read, the others as the set holds them.
void StorePerform(EditSet& set, const PerformCells& cells)
{
    // Only a cell that the table does not hold can fail here: a damaged
    // power word of the other page, which the dialog refuses as well.
    msg::Text refused;
    try {
        const PerformSection section = PerformSection::FromCells(cells);
        refused = section.Check().message;
        if (refused.Empty())
            section.Store(set);
    } catch (const VyrError& e) {
        refused = e.Message();
    }
    if (!refused.Empty())
        throw Refused{refused};
}

void ImportTeams(EditSet& set, std::string_view csv)
{
    const auto& c = TeamsColumns;
    const auto rows = ReadRows(csv, c);
    const auto placed = ByKey<c.size()>(rows, c, TeamCount, TeamKey<c.size()>, TeamWords);
    PerformCells cells = PerformFromSet(set);
    for (int t = 1; t <= TeamCount; ++t) {
        const auto& row = *placed[static_cast<std::size_t>(t - 1)];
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
    const auto keyOf = [](const Row<DriversColumns.size()>& row) -> RowKey {
        const RowKey team = TeamKey(row);
        if (!team.key)
            return team;
        for (std::size_t k = 0; k < 2; ++k)
            if (row.cells[1] == DriverWords[k])
                return {2 * *team.key + k, 0};
        return {std::nullopt, 1};
    };
    const auto nameOf = [](std::size_t key) {
        return "team " + std::to_string(key / 2 + 1) + ", " + DriverWords[key % 2] + " driver";
    };
    const auto placed = ByKey<c.size()>(rows, c, SeatCount, keyOf, nameOf);
    PerformCells cells = PerformFromSet(set);
    for (int t = 1; t <= TeamCount; ++t)
        for (int k = 0; k < 2; ++k) {
            const auto& row = *placed[2 * static_cast<std::size_t>(t - 1) + static_cast<std::size_t>(k)];
            const int page = FirstDriverPage + k;
            for (std::size_t column = 4; column < 7; ++column) {
                if (!cells.HasValues(page, t)) {
                    if (!row.cells[column].empty())
                        RefuseCell(row, c, column, msg::NoCarCell);
                    continue;
                }
                CheckWordCell(row, c, column, 0);
                cells.Cell(page, static_cast<int>(column - 4), t) = row.cells[column];
            }
        }
    StorePerform(set, cells);
}

std::string LapsCsv(const EditSet& set, char separator)
{
    std::string out;
    Header(out, LapsColumns, separator);
    for (int i = 1; i <= TrackCount; ++i)
        Line(out,
             std::array<std::string, 2>{TrackNames[static_cast<std::size_t>(i - 1)], std::to_string(set.RaceLaps[i])},
             separator);
    return out;
}

void ImportLaps(EditSet& set, std::string_view csv)
{
    const auto& c = LapsColumns;
    const auto rows = ReadRows(csv, c);
    const auto keyOf = [](const Row<2>& row) -> RowKey {
        for (std::size_t i = 0; i < TrackNames.size(); ++i)
            if (row.cells[0] == TrackNames[i])
                return {i, 0};
        return {std::nullopt, 0};
    };
    const auto nameOf = [](std::size_t key) { return std::string(TrackNames[key]); };
    const auto placed = ByKey<2>(rows, c, static_cast<std::size_t>(TrackCount), keyOf, nameOf);
    LapTexts laps;
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const auto& row = *placed[i];
        const int value = Checked(row, c, 1, [](const std::string& text) { return StrToInt(text); });
        if (value < MinRaceLaps || value > MaxRaceLaps)
            RefuseCell(row, c, 1, msg::RaceLapsRange);
        laps[static_cast<int>(i) + 1] = row.cells[1];
    }
    RaceLapsSection::FromTexts(laps).Store(set);
}

}  // namespace

std::optional<SetTable> SetTableNamed(std::string_view shortName)
{
    for (const SetTableInfo& info : SetTables)
        if (shortName == info.shortName)
            return info.table;
    return std::nullopt;
}

const SetTableInfo& InfoOf(SetTable table)
{
    for (const SetTableInfo& info : SetTables)
        if (info.table == table)
            return info;
    throw RangeError();
}

std::string TableCsv(const EditSet& set, SetTable table, bool bom, char separator)
{
    std::string out = bom ? "\xEF\xBB\xBF" : "";
    switch (table) {
    case SetTable::Names: out += NamesCsv(set, separator); break;
    case SetTable::Teams: out += TeamsCsv(set, separator); break;
    case SetTable::Drivers: out += DriversCsv(set, separator); break;
    case SetTable::Laps: out += LapsCsv(set, separator); break;
    }
    return out;
}

TableImport ImportTableCsv(EditSet& set, SetTable table, std::string_view csv)
{
    // Every cell is checked on a copy; the set changes only when all passed.
    EditSet changed = set;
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
    set = std::move(changed);
    return {true, {}};
}

}  // namespace vyr
