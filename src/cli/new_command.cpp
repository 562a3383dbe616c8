// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/new_command.h"

#include "cli/command_helpers.h"
#include "model/layout/defaults.h"
#include "model/layout/edit_set.h"
#include "model/layout/editor_file.h"

namespace vyr::cli {

namespace {

// Reads no input: the defaults are filled into a set in memory, encoded as a whole file and handed
// to WriteResult with the target's name.
int New(const Invocation& run)
{
    EditSet set;
    SetDefaults(set);
    WriteResult(run, run.args[0], "a set file", EncodeEditorFile(set), true);
    return ExitOk;
}

}  // namespace

Command NewCommand()
{
    const SharedUses shared;
    // New takes args[0] without a check, so it relies on SET being a required operand.
    return {"new",
            "Write a set holding the defaults",
            "Writes a new set file holding the game's defaults.",
            {{"SET", "the .vye file to create, or - for the standard output"}},
            {{Flag::Force, "replace SET if it exists"}, shared.quiet},
            {"vyr-set new season.vye", "vyr-set new - | vyr-set dump -"},
            "",
            New};
}

}  // namespace vyr::cli
