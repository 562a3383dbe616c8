// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/dump_command.h"

#include "cli/cli_messages.h"
#include "cli/command_helpers.h"
#include "cli/set_json.h"
#include "cli/std_streams.h"
#include "model/sections/section.h"
#include "model/sections/set_rules.h"

namespace vyr::cli {

namespace {

// Turns a set file into JSON text and writes it to the standard output or to the file of -o. Dump
// first makes sure that the output is not the input, then reads the bytes, builds the document
// from them, adds the values that the rules refuse, and formats the result only when it is
// complete. DumpCommand describes this for the command table and hands over Dump as the function
// to run.
int Dump(const Invocation& run)
{
    if (SameFile(run.args[0], run.options.output))
        throw Failure(climsg::OutputIsInput(run.options.output, climsg::SetBeingDumped));
    const EditorFileBytes bytes = ReadSetFile(run.args[0], run);
    Json doc = DumpSetJson(bytes);
    // Values no window would store are marked, so that the reader sees why
    // loading the dump back needs --force.
    Json refused = Json::array();
    // RuleFindings may also return findings that are not refusals; those are left out here. With
    // no refused value the key is not added at all, rather than added as an empty list.
    for (const Finding& finding : RuleFindings(bytes))
        if (finding.IsRefused())
            refused.push_back(FindingText(finding));
    if (!refused.empty())
        doc[RefusedKey] = refused;
    const std::string text = FormatSetJson(doc);
    WriteResult(run, run.options.output, "a dump", {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()},
                false);
    return ExitOk;
}

}  // namespace

// The empty string is failedCheck: Dump returns ExitOk even when it has marked refused values, so
// a script has to look for the key, not at the status.
Command DumpCommand()
{
    const SharedUses shared;
    return {"dump",
            "Print the whole set as JSON",
            "Prints every field of the set as JSON, and every byte no field gives back,\n"
            "so that `load` gives back the same file byte for byte.",
            {shared.set},
            {{Flag::Output, "write the dump to FILE rather than the standard output"},
             {Flag::Force, "take a set whose checksum fails; replace FILE"},
             shared.ignore,
             shared.quiet},
            {"vyr-set dump season.vye > season.json", "vyr-set dump --force damaged.vye | jq .Description"},
            "",
            Dump};
}

}  // namespace vyr::cli
