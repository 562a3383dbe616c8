// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/take_command.h"

#include <algorithm>
#include <vector>

#include "cli/cli_messages.h"
#include "cli/command_helpers.h"
#include "cli/read_input.h"
#include "model/layout/edit_set.h"
#include "model/text/errors.h"
#include "model/sharing/set_compare.h"
#include "model/sharing/set_take.h"

namespace vyr::cli {

namespace {

// Joins the short names of TakeGroups with ", " for the unknown-group message. The separator is
// added only once the list holds something, so the text neither starts nor ends with a comma.
std::string GroupList()
{
    std::string list;
    for (const TakeGroup& g : TakeGroups)
        list += (list.empty() ? "" : ", ") + std::string(g.shortName);
    return list;
}

// Checks the command line, decodes both sets, turns the chosen groups and fields into keys of
// differing fields, and gives those keys to TakeFields in one call. Problems are thrown, and
// RunTool turns them into error lines.
int Take(const Invocation& run)
{
    const std::string& otherPath = run.args[0];
    const std::string& setPath = run.args[1];
    // Standard input can be read only once, so at most one of the two sets may come from it.
    if (otherPath == "-" && setPath == "-")
        throw UsageError(climsg::OneOfOtherAndSet);
    if (run.options.only.empty() && run.options.fields.empty())
        throw UsageError(climsg::NameWhatToTake);
    std::vector<std::string> groups;
    for (const std::string& name : run.options.only) {
        // A null result means the name is no group. The returned name, not the typed one, is kept
        // and later compared with each difference's group.
        const char* group = TakeGroupNamed(name);
        if (!group)
            throw UsageError(climsg::UnknownGroup(name, GroupList()));
        groups.emplace_back(group);
    }
    // A dry run writes nothing, so it needs no place to write to.
    if (!run.options.dryRun)
        RequireRewritableOrOutput(run, setPath);
    // The output may name neither input. Both refusals come before any set is read.
    RefuseOutputOver(run, otherPath, climsg::SetBeingTakenFrom);
    RefuseOutputOver(run, setPath, climsg::SetBeingTakenInto);

    EditSet mine, other;
    DecodeEditorFile(ReadSetFile(setPath, run), mine);
    DecodeEditorFile(ReadSetFile(otherPath, run), other);
    const auto differences = CompareSets(mine, other);

    std::vector<std::string> keys;
    // A differing field of a chosen group that cannot be taken is passed over silently; the same
    // field named by --field is an error below.
    for (const auto& d : differences)
        if (CanTake(d) && std::find(groups.begin(), groups.end(), d.group) != groups.end())
            keys.push_back(d.key);
    for (const std::string& field : run.options.fields) {
        const auto found = std::find_if(differences.begin(), differences.end(),
                                        [&](const FieldDifference& d) { return d.key == field; });
        if (found != differences.end() && !CanTake(*found))
            throw Failure(climsg::CannotBeTaken(field, found->label));
        // A trial take of this one field, with its result dropped: only a RangeError matters, as
        // it tells a name that is no field from a field equal in both sets.
        if (found == differences.end() && SharesByteWith(field).empty()) {
            // Not a difference: either the same in both sets, or no field at all.
            try {
                (void)TakeFields(mine, other, {field});
            } catch (const RangeError&) {
                throw Failure(climsg::NoFieldToTake(field));
            }
        }
        // A field that is equal in both sets adds no key, so naming it is no error.
        if (found != differences.end())
            keys.push_back(field);
    }

    const TakeOutcome outcome = TakeFields(mine, other, keys);
    if (!outcome.taken) {
        throw Failure(
            climsg::NothingTaken(DisplayName(otherPath), outcome.refusedField.English(), outcome.message.English()));
    }
    EditSet result = outcome.result;
    // Compares the sets themselves instead of listing the keys, because fields sharing a byte with
    // a taken one may have changed too.
    const auto changes = CompareSets(mine, result);
    // The && keeps WriteChangedSet from being called at all in a dry run; the changes are printed
    // either way.
    const bool written = !run.options.dryRun && WriteChangedSet(run, setPath, mine, result);
    PrintChanges(run, changes, setPath, otherPath, written);
    if (changes.empty())
        run.Note(climsg::NothingToTake(DisplayName(setPath)));
    return ExitOk;
}

}  // namespace

// Builds the table entry that parsing and help both read. SetFlag refuses a flag that is not
// listed here, so a new option of this command must be added to the list. The group names in the
// description are written by hand, while GroupList reads TakeGroups; keep the two in step.
Command TakeCommand()
{
    const SharedUses shared;
    return {"take",
            "Take fields of OTHER into SET (rewrites SET)",
            "Takes the named groups or fields of the set OTHER into SET and prints\n"
            "each entry that changed, as diff does. Groups: names, performance,\n"
            "options, speed, laps, pitorder, aids, cockpit, bitmaps, description.\n"
            "Fields that share a byte of the file are taken together. A value the\n"
            "editor's window would refuse takes nothing at all.",
            {{"OTHER", "the .vye set to take from, or - for the standard input"}, {"SET", "the .vye set to take into"}},
            {{Flag::Only, "the groups to take, by their short names"},
             {Flag::Field, "one field by its name in dump and diff; may be given again"},
             {Flag::Output, "write the new set to FILE and leave SET as it is"},
             {Flag::DryRun, "print what would change and write nothing"},
             {Flag::Json, "print the changes as diff --json does"},
             {Flag::Force, "replace the FILE of -o; take a set whose checksum fails"},
             shared.ignore,
             shared.quiet},
            {"vyr-set take season97.vye my.vye --only names",
             "vyr-set take --dry-run friend.vye my.vye --only performance,laps",
             "vyr-set take friend.vye my.vye --field RaceLaps[3] --field DriverName[14]"},
            "",
            Take};
}

}  // namespace vyr::cli
