// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/load_command.h"

#include <cstdint>

#include "cli/cli_messages.h"
#include "cli/command_helpers.h"
#include "cli/read_input.h"
#include "cli/set_json.h"
#include "cli/std_streams.h"
#include "model/layout/edit_set.h"
#include "model/layout/editor_file.h"
#include "model/sections/section.h"
#include "model/sections/set_rules.h"

namespace vyr::cli {

namespace {

// The longest JSON dump it takes; a set's dump is well under 100 kB.
constexpr std::uint64_t JsonBound = 4ull << 20;

// nlohmann's texts start with "[json.exception...] "; the reader needs only the rest.
std::string ParseErrorText(const std::string& what)
{
    const auto close = what.find("] ");
    return close == std::string::npos ? what : what.substr(close + 2);
}

int Load(const Invocation& run)
{
    if (SameFile(run.args[0], run.args[1]))
        throw Failure(climsg::OutputIsInput(run.args[1], climsg::DumpBeingLoaded));
    const Input input = ReadInput(run.args[0], JsonBound);
    if (!input.complete)
        throw Failure(climsg::NotSetDump(input.name, JsonBound >> 20));
    EditorFileBytes bytes;
    try {
        bytes = LoadSetJson(ParseSetJson(input.bytes));
    } catch (const JsonError& e) {
        throw Failure(climsg::InFile(input.name, e.what()));
    } catch (const nlohmann::json::exception& e) {
        // A syntax error, and a number too large for any value (1e999).
        throw Failure(climsg::NotValidJson(input.name, ParseErrorText(e.what())));
    }
    RefuseAllZero(bytes, run.args[1] == "-" ? std::string("the standard output") : run.args[1]);
    // The windows' rules hold here too: a value no window would store is
    // written only with --force, and then said.
    EditSet set;
    DecodeEditorFile(bytes, set);
    const std::vector<CheckOutcome> outcomes = CheckSetRules(set);
    if (AnyRefused(outcomes)) {
        std::string refused;
        for (const CheckOutcome& outcome : outcomes)
            for (const Finding& finding : outcome.findings)
                if (finding.IsRefused())
                    refused += (refused.empty() ? "" : "; ") + FindingText(finding) +
                               (outcome.message.Empty() ? "" : ": " + outcome.message.English());
        if (!run.options.force)
            throw Failure(climsg::RefusedNeedsForce(input.name, refused));
        run.Note(climsg::WrittenAsGiven(input.name, refused));
    }
    WriteResult(run, run.args[1], "a set file", bytes, true);
    return ExitOk;
}

}  // namespace

Command LoadCommand()
{
    const SharedUses shared;
    return {"load",
            "Write the set a JSON dump describes",
            "Reads a dump, edited or not, and writes the set file it describes, its\n"
            "checksum renewed. A value that does not fit writes nothing at all, nor\n"
            "does a value that no editor window would store (--force writes it).",
            {{"JSON", "the dump, or - for the standard input"},
             {"SET", "the .vye file to write, or - for the standard output"}},
            {{Flag::Force, "replace SET if it exists; write values no window would store"}, shared.quiet},
            {"vyr-set load season.json season.vye",
             "vyr-set dump a.vye | jq '.RaceLaps[0] = 20' | vyr-set load --force - a.vye"},
            "",
            Load};
}

}  // namespace vyr::cli
