// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/diff_command.h"

#include <algorithm>
#include <ostream>
#include <utility>

#include "cli/cli_messages.h"
#include "cli/command_helpers.h"
#include "cli/set_json.h"
#include "cli/summary.h"
#include "model/sharing/set_compare.h"

namespace vyr::cli {

namespace {

// diff --stat: how many entries of each field differ, in the order of the
// dump, and a last line with the totals; nothing when the sets are the same.
void PrintStat(const std::vector<FieldDifference>& entries, std::ostream& out)
{
    if (entries.empty())
        return;
    std::vector<std::pair<std::string, int>> fields;
    for (const auto& entry : entries) {
        // The field is the key up to its first '['. A key such as "x[3]" counts under "x"; one
        // without a bracket is taken whole, because find then returns npos.
        const std::string field = entry.key.substr(0, entry.key.find('['));
        // Only the last group is looked at, so this relies on the entries of one field standing
        // next to each other. A field that came back later would get a second row and be counted
        // twice in the total of fields.
        if (fields.empty() || fields.back().first != field)
            fields.emplace_back(field, 0);
        ++fields.back().second;
    }
    // Names are padded to the longest one so that the bars line up: beside a name of 9 characters,
    // one of 4 gets 5 spaces.
    std::size_t width = 0;
    for (const auto& [field, count] : fields)
        width = std::max(width, field.size());
    for (const auto& [field, count] : fields)
        out << ' ' << field << std::string(width - field.size(), ' ') << " | " << count << '\n';
    // The verb follows the number of entries, not of fields: "1 entry in 1 field differs", but "3
    // entries in 1 field differ".
    out << ' ' << entries.size() << (entries.size() == 1 ? " entry" : " entries") << " in " << fields.size()
        << (fields.size() == 1 ? " field" : " fields") << (entries.size() == 1 ? " differs\n" : " differ\n");
}

// The status depends only on whether `entries` is empty, so it is the same in every output form.
// Both sets are read and compared before anything goes to the standard output.
int Diff(const Invocation& run)
{
    if (run.args[0] == "-" && run.args[1] == "-")
        throw UsageError(climsg::OneOfAAndB);
    if (run.options.json && run.options.stat)
        throw UsageError(climsg::JsonWithStat);
    const auto a = ReadSetFile(run.args[0], run);
    const auto b = ReadSetFile(run.args[1], run);
    const auto entries = CompareSets(a, b);
    // Comes before the choice of a form, so --quiet wins over --json or --stat. The clash of those
    // two is still refused under --quiet, as it is checked earlier.
    if (run.options.quiet)
        return entries.empty() ? ExitOk : ExitFailedCheck;
    if (run.options.json) {
        const Json doc{
            {"a", PathJson(run.args[0])}, {"b", PathJson(run.args[1])}, {"differences", DifferencesJson(entries)}};
        run.out << JsonLine(doc, 2) << '\n';
    } else if (run.options.stat) {
        PrintStat(entries, run.out);
    } else {
        for (const auto& entry : entries)
            run.out << ForTerminal(DescribeDifference(entry)) << '\n';
    }
    return entries.empty() ? ExitOk : ExitFailedCheck;
}

}  // namespace

// Unlike the export and import commands, this one fills in failedCheck, because Diff returns
// ExitFailedCheck when the sets differ. Diff takes A and B by their position here.
Command DiffCommand()
{
    const SharedUses shared;
    return {
        "diff",
        "The fields in which two sets differ; status 1 when any does",
        "Prints one line per field that differs, named as the editor shows it:\n"
        "\"Race laps, Imola: 61 \u2192 62\". One of A and B may be -.",
        {{"A", "a .vye set file, or - for the standard input"}, {"B", "a .vye set file, or - for the standard input"}},
        {{Flag::Json, "print one JSON object listing the differences"},
         {Flag::Stat, "print how many entries of each field differ"},
         {Flag::Quiet, "print nothing; the status tells whether the sets differ"},
         {Flag::Force, "take a set whose checksum fails, saying so on stderr"},
         shared.ignore},
        {"vyr-set diff old.vye new.vye", "vyr-set diff --json a.vye b.vye | jq -r '.differences[].name'"},
        "the sets differ",
        Diff};
}

}  // namespace vyr::cli
