// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/exchange_commands.h"

#include <functional>
#include <string>
#include <utility>

#include "cli/cli_messages.h"
#include "cli/command_helpers.h"
#include "exchange/exe_exchange.h"
#include "exchange/game_files.h"
#include "exchange/sav_exchange.h"
#include "model/layout/edit_set.h"
#include "model/layout/editor_file.h"
#include "model/files/file_io.h"
#include "model/text/messages.h"
#include "model/text/text_field.h"

namespace vyr::cli {

namespace {

// A set file's set, pointed at the game folder of the command line.
struct ExchangeSet {
    EditSet set;
    // The folder that the set file itself held. SetForExchange overwrites the one in `set`, and
    // SaveAfterImport needs this copy to put it back.
    ShortString storedGamePath;
};

// The exchange functions are given only the set and find the game's files through its GamePath, so
// the folder from the command line is put there. This changes the set in memory, not the set file.
ExchangeSet SetForExchange(const Invocation& run)
{
    const auto bytes = ReadSetFile(run.args[0], run);
    ExchangeSet e;
    DecodeEditorFile(bytes, e.set);
    // Must come before the Assign below, or the folder from the command line would be kept as the
    // stored one and an import would save it.
    e.storedGamePath = e.set.GamePath();
    e.set.GamePath().Assign(GamePathFor(run.args[1]));
    return e;
}

// The imports call this before they read anything, because they end by writing to args[0], and "-"
// names no file to write back to. The exports only read SET and do without it.
void RequireRewritable(const Invocation& run)
{
    if (run.args[0] == "-")
        throw UsageError(climsg::SetNotStdin);
    RefuseUnlessPlain(run.args[0]);
}

// An import leaves the set's own game folder as the set file had it.
void SaveAfterImport(ExchangeSet& e, const std::string& setPath)
{
    // From here on the set no longer points at the folder of the command line, so an import must
    // be done with the game's files before it saves.
    e.set.GamePath() = e.storedGamePath;
    OnFile(setPath, [&] { SaveEditorFile(e.set, setPath); });
}

// Speaks up only when the backup came into being during this run: missing before, there now. A
// later export finds it already there and prints nothing. The line goes to the standard output, so
// --quiet is tested here.
void ReportBackup(const Invocation& run, bool existedBefore, const std::string& path, const std::string& backup)
{
    if (!existedBefore && FileExists(backup) && !run.options.quiet)
        run.out << OneLine(msg::BackupKept(path, backup)) << '\n';
}

// The exchange's message for the terminal: the whole path, not the window's hint.
std::string ExeFailure(const ExeResult& result)
{
    if (result.outcome == ExeOutcome::Missing)
        return msg::DontExist(result.path);
    return MessageFor(result);
}

// SET is written only after the import has succeeded; a missing file, a bad checksum or a read
// error throws first and leaves it as it was.
int ImportSav(const Invocation& run)
{
    RequireRewritable(run);
    ExchangeSet e = SetForExchange(run);
    // Taken while the set still points at GAMEDIR; the errors below name this path.
    const std::string statePath = StateFilePath(e.set);
    // OnFile turns an IoError into a Failure that names the file, whereas a missing file and a bad
    // checksum come back as outcomes and get their own messages. Only Imported goes on to the
    // save.
    switch (OnFile(statePath, [&] { return ImportStateFile(e.set); })) {
    case SavImportOutcome::Imported: break;
    case SavImportOutcome::Missing: throw Failure(msg::DontExist(statePath));
    case SavImportOutcome::BadChecksum: throw Failure(climsg::InFile(statePath, msg::SavError.English()));
    }
    SaveAfterImport(e, run.args[0]);
    return ExitOk;
}

// SET is only read here: the changed GamePath lives in `e` and is dropped with it.
int ExportSav(const Invocation& run)
{
    ExchangeSet e = SetForExchange(run);
    const std::string statePath = StateFilePath(e.set);
    const std::string backup = StateBackupPath(e.set);
    // Must be asked before the export. Asked afterwards, a backup made just now would look like an
    // old one and go unreported.
    const bool hadBackup = FileExists(backup);
    OnFile(statePath, [&] { ExportStateFile(e.set); });
    ReportBackup(run, hadBackup, statePath, backup);
    return ExitOk;
}

// Same course as ImportSav, but each outcome other than Done ends in a Failure worded by
// ExeFailure, before SaveAfterImport can touch SET.
int ImportExe(const Invocation& run)
{
    RequireRewritable(run);
    ExchangeSet e = SetForExchange(run);
    const ExeResult result = OnFile(ExecutablePath(e.set), [&] { return ImportExecutable(e.set); });
    if (result.outcome != ExeOutcome::Done)
        throw Failure(ExeFailure(result));
    SaveAfterImport(e, run.args[0]);
    return ExitOk;
}

// As in ExportSav, the backup is looked for before the export and reported after it. An outcome
// other than Done throws first, so a failed export prints no line about a backup.
int ExportExe(const Invocation& run)
{
    const ExchangeSet e = SetForExchange(run);
    const std::string exePath = ExecutablePath(e.set);
    const std::string backup = ExecutableBackupPath(e.set);
    const bool hadBackup = FileExists(backup);
    const ExeResult result = OnFile(exePath, [&] { return ExportExecutable(e.set); });
    if (result.outcome != ExeOutcome::Done)
        throw Failure(ExeFailure(result));
    ReportBackup(run, hadBackup, exePath, backup);
    return ExitOk;
}

}  // namespace

// Builds the four commands from one list, since they differ only in their texts, their function
// and whether SET may be "-". Another exchange of the same shape needs only a new row.
void AddExchangeCommands(CommandTable& table)
{
    const SharedUses shared;
    const struct {
        const char* name;
        const char* summary;
        const char* description;
        std::function<int(const Invocation&)> run;
        bool reads;  // SET may be -
    } exchanges[] = {
        {"import-sav", "Take GAMEDIR/qelstate.sav into SET (rewrites SET)",
         "Takes the game's saved state (names, teams, seats, options) into the set\n"
         "file, when its checksum holds. The set keeps its own game folder.",
         ImportSav, false},
        {"export-sav", "Write SET's image to GAMEDIR/qelstate.sav",
         "Writes the set's saved state to the game folder. The first time, the\n"
         "game's file is kept as qelstate.sav.bak.",
         ExportSav, true},
        {"import-exe", "Take the values of GAMEDIR/vyr.exe into SET (rewrites SET)",
         "Takes the executable's values (laps, pit order, aids, speed limit,\n"
         "performance) into the set file. The set keeps its own game folder.",
         ImportExe, false},
        {"export-exe", "Patch SET's values into GAMEDIR/vyr.exe",
         "Patches the set's values into the game's executable in place. The first\n"
         "time, the game's file is kept as vyr.exe.bak.",
         ExportExe, true},
    };
    for (const auto& x : exchanges) {
        // The functions above rely on this argument order: args[0] is SET and args[1] is GAMEDIR.
        // The example is put together from the name, as in "vyr-set import-sav season.vye ~/vyr".
        Command command{x.name,
                        x.summary,
                        x.description,
                        {x.reads ? shared.set : Argument{"SET", "a .vye set file"}, shared.gameDir},
                        {shared.quiet},
                        {std::string("vyr-set ") + x.name + " season.vye ~/vyr"},
                        "",
                        x.run};
        AddCommand(table, std::move(command));
    }
}

}  // namespace vyr::cli
