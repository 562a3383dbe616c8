// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/info_command.h"

#include <sstream>

#include "cli/command_helpers.h"
#include "cli/file_verdict.h"
#include "cli/read_input.h"
#include "cli/set_json.h"
#include "cli/summary.h"
#include "exchange/exe_exchange.h"
#include "model/layout/editor_file.h"
#include "model/files/file_io.h"
#include "model/text/messages.h"
#include "model/layout/state_image.h"

namespace vyr::cli {

namespace {

int Info(const Invocation& run)
{
    Input input = ReadInput(run.args[0], FileBound);
    const Kind kind = KindOf(input);
    const Verdict verdict = VerdictOf(kind, input);
    Json doc = FileJson(input, kind, verdict);
    std::ostringstream text;
    // A line break or an escape in the name cannot reach the terminal as such.
    text << OneLine(input.name) << ": " << KindText(kind) << " (" << input.size << " bytes), " << verdict.text << '\n';
    const auto print = [&] {
        if (!run.options.quiet)
            run.out << (run.options.json ? JsonLine(doc, 2) + "\n" : text.str());
        return verdict.holds ? ExitOk : ExitFailedCheck;
    };
    // A file too short for its loader has nothing to show.
    if (verdict.tooShort)
        return print();
    EditSet set;
    switch (kind) {
    case Kind::SetFile:
        DecodeEditorFile(Block<EditorFileBytes>(input.bytes), set);
        DescribeSetOnly(set, text);
        DescribeStateImage(set, text);
        DescribeExeSettings(set, text);
        SetOnlyJson(set, doc);
        StateImageJson(set, doc);
        ExeSettingsJson(set, doc);
        break;
    case Kind::StateFile:
        set.StateImage = Block<StateImageBytes>(input.bytes);
        UnpackStateImage(set);
        DescribeStateImage(set, text);
        StateImageJson(set, doc);
        break;
    case Kind::Executable:
        // The exchange names the executable by the game folder; another name has no values to show.
        if (!input.regular || FileNamePart(input.path) != ExecutableName) {
            text << msg::ExeNameNeeded << '\n';
            break;
        }
        set.GamePath().Assign(GamePathFor(FolderPart(input.path)));
        if (const ExeResult result = OnFile(input.path, [&] { return ImportExecutable(set); });
            result.outcome != ExeOutcome::Done)
            throw Failure(MessageFor(result));
        DescribeExeSettings(set, text);
        ExeSettingsJson(set, doc);
        break;
    }
    return print();
}

}  // namespace

// One command each: its help, its flags and what runs it.
Command InfoCommand()
{
    const SharedUses shared;
    return {"info",
            "What FILE is, whether its checksum holds, and a summary of it",
            "Tells a set file, a saved-state file and a game executable apart by their\n"
            "length, checks the checksum and summarises teams, seats, race laps, pit\n"
            "order, driving aids and speed limit.",
            {{"FILE", "a .vye set file, a qelstate.sav or a vyr.exe; - for the standard input"}},
            {{Flag::Json, "print one JSON object (see the README for its fields)"}, shared.quiet},
            {"vyr-set info season.vye", "vyr-set info --json ~/vyr/qelstate.sav | jq .teams[0]"},
            "the checksum fails",
            Info};
}

}  // namespace vyr::cli
