// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/check_command.h"

#include <algorithm>

#include "cli/cli_messages.h"
#include "cli/command_helpers.h"
#include "cli/file_verdict.h"
#include "cli/read_input.h"
#include "cli/set_json.h"
#include "model/sections/section.h"
#include "model/sections/set_rules.h"

namespace vyr::cli {

namespace {

// Field and rule go out in their English form. "refused" is set for each finding separately,
// because the list can also hold values that are reported without being refused.
Json FindingJson(const Finding& finding)
{
    return {{"field", finding.field.English()},
            {"value", finding.value},
            {"rule", finding.rule.English()},
            {"refused", finding.IsRefused()}};
}

// check --rules: one line per finding, "FILE: Race laps, Monte Carlo: 200 (must be 3-127)".
int CheckRules(const Invocation& run)
{
    // The worst result wins, whatever the order of the files: findings raise the status only from
    // ExitOk, while a failure overwrites it. A file with findings, then an unreadable one, then
    // another with findings gives ExitFailedCheck, ExitError, ExitError.
    int status = ExitOk;
    for (const auto& path : run.args) {
        try {
            // Throws Failure for a missing file, a wrong length, or a failing checksum that no
            // option lets through. The catch below then reports it and the loop goes on.
            const std::vector<Finding> findings = RuleFindings(ReadSetFile(path, run));
            const std::string name = OneLine(DisplayName(path));
            // Quiet drops only the printing; the findings are still gathered, since the status
            // depends on them.
            if (!run.options.quiet) {
                if (run.options.json) {
                    Json list = Json::array();
                    for (const auto& finding : findings)
                        list.push_back(FindingJson(finding));
                    // In JSON a set without findings still gets its object, with an empty list; as
                    // text it prints nothing.
                    run.out << JsonLine({{"file", PathJson(path)}, {"findings", list}}) << '\n';
                } else {
                    for (const auto& finding : findings)
                        run.out << name << ": " << FindingText(finding) << '\n';
                }
            }
            if (!findings.empty() && status == ExitOk)
                status = ExitFailedCheck;
        } catch (const Failure& e) {
            // Goes to the error stream even with --quiet. With --json the output also gets an
            // object with "error" in place of "findings", so each file still has its line.
            run.err << "vyr-set: " << e.what() << '\n';
            if (run.options.json && !run.options.quiet)
                run.out << JsonLine({{"file", PathJson(path)}, {"error", e.what()}}) << '\n';
            status = ExitError;
        }
        run.out.flush();
    }
    return status;
}

// Handles both modes. Tests the arguments first, so that a usage error comes before any file is
// read, then either hands over to CheckRules or judges each file by its kind.
int Check(const Invocation& run)
{
    if (std::count(run.args.begin(), run.args.end(), "-") > 1)
        throw UsageError(climsg::OneFileFromStdin);
    if (run.options.rules)
        return CheckRules(run);
    int status = ExitOk;
    for (const auto& path : run.args) {
        Json line;
        try {
            Input input = ReadInput(path, FileBound);
            const Kind kind = KindOf(input);
            const Verdict verdict = VerdictOf(kind, input);
            line = FileJson(input, kind, verdict);
            if (!run.options.quiet)
                run.out << (run.options.json ? JsonLine(line) : OneLine(input.name) + ": " + verdict.text) << '\n';
            // Same precedence as in CheckRules: a failed verdict never lowers an earlier
            // ExitError.
            if (!verdict.holds && status == ExitOk)
                status = ExitFailedCheck;
        } catch (const Failure& e) {
            // One unreadable file does not keep the others from being checked.
            for (const std::string& line : e.Lines())
                run.err << "vyr-set: " << OneLine(line) << '\n';
            if (run.options.json && !run.options.quiet)
                run.out << JsonLine({{"file", PathJson(path)}, {"error", e.what()}}) << '\n';
            status = ExitError;
        }
        // Hands over each file's result before the next is read, so a reader on a pipe need not
        // wait for the whole run.
        run.out.flush();
    }
    return status;
}

}  // namespace

Command CheckCommand()
{
    const SharedUses shared;
    // The values are matched to Command's members by position, so their order must stay; the last
    // one is the function that runs the command.
    return {
        "check",
        "Checksum verdict per file; status 1 when one does not hold",
        "Prints one line per FILE: \"checksum holds\", the editor's error message, or\n"
        "\"no checksum\" for an executable. Goes on past a file it cannot read. With\n"
        "--rules, lists every value of the sets that the editors would refuse or\n"
        "that the game mishandles, one a line; status 1 when there is any.",
        {{"FILE", "set files, saved-state files, executables; - for the standard input", true}},
        {{Flag::Json, "print one JSON object per file, one a line"},
         {Flag::Rules, "check the values of set files against the editors' rules"},
         {Flag::Force, "with --rules, take a set whose checksum fails"},
         shared.quiet},
        {"vyr-set check *.vye", "vyr-set check -q qelstate.sav || echo damaged", "vyr-set check --rules season.vye"},
        "a checksum fails, or --rules finds a value",
        Check};
}

}  // namespace vyr::cli
