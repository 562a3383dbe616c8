// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/restore_command.h"

#include <ctime>
#include <sstream>
#include <vector>

#include "cli/cli_messages.h"
#include "cli/commands.h"
#include "cli/read_input.h"
#include "cli/std_streams.h"
#include "exchange/restore.h"
#include "model/files/file_io.h"
#include "model/layout/edit_set.h"
#include "model/text/errors.h"

namespace vyr::cli {

namespace {

// Local time to the minute, such as "2024-03-09 14:05": 16 characters and a NUL, well within the
// 32 bytes.
std::string TimeText(std::time_t when)
{
    const std::tm local = vyr::cli::LocalTime(when);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
    return text;
}

// Presence is tested before the kind, and size and time are given only for a regular file.
std::string Describe(const BackupInfo& backup)
{
    if (!backup.present)
        return climsg::NoBackup;
    if (!backup.regular)
        return climsg::BackupNotAFile;
    return climsg::BackupSizeAndTime(backup.size, TimeText(backup.modified));
}

}  // namespace

int Restore(const RestoreRequest& request, std::ostream& out)
{
    // The backups are beside the game's files, whatever the set could keep of the folder's name.
    const std::string gamePath = AsGameFolder(request.gameDir).whole;
    // With neither file asked for, this only lists: it returns before any call that restores.
    if (!request.stateFile && !request.executable) {
        for (const BackupInfo& backup : ListBackups(gamePath))
            out << OneLine(backup.backupPath) << ": " << Describe(backup) << '\n';
        out << climsg::GiveSavOrExe << '\n';
        return ExitOk;
    }

    std::vector<GameFile> files;
    if (request.stateFile)
        files.push_back(GameFile::StateFile);
    if (request.executable)
        files.push_back(GameFile::Executable);
    // Failures are gathered, not thrown at once, so a state file that cannot be restored does not
    // keep the executable from its turn.
    std::vector<std::string> failures;
    for (const GameFile file : files) {
        // The try stands inside the loop so that an IoError ends only this file's restore. Other
        // exceptions leave the loop at once.
        try {
            const RestoreResult result = RestoreGameFile(gamePath, file);
            const std::string text = MessageFor(result);
            // A file already equal to its backup counts as success; every other outcome becomes a
            // failure with its own message.
            if (result.outcome == RestoreOutcome::Restored || result.outcome == RestoreOutcome::AlreadySame)
                out << OneLine(text) << '\n';
            else
                failures.push_back(text);
        } catch (const IoError& e) {
            // The terminal has no dialog that says which file failed.
            failures.push_back(FileErrorText(DescribeBackup(gamePath, file).path, e));
        }
    }
    // One failure is enough for the whole command to fail, though the lines of the files that
    // succeeded are already printed.
    if (!failures.empty())
        throw Failure(failures);
    return ExitOk;
}

Command RestoreCommand()
{
    return {"restore",
            "Put the game's files back from the backups the exports keep",
            "Puts GAMEDIR's qelstate.sav (--sav) and vyr.exe (--exe) back from\n"
            "qelstate.sav.bak and vyr.exe.bak, keeping the backups. Without either,\n"
            "lists the backups with their sizes and dates and changes nothing.",
            {{"GAMEDIR", "the game folder, which holds vyr.exe and qelstate.sav"}},
            {{Flag::Sav, "restore qelstate.sav from qelstate.sav.bak"},
             {Flag::Exe, "restore vyr.exe from vyr.exe.bak"},
             {Flag::Quiet, "print nothing but errors"}},
            {"vyr-set restore ~/vyr", "vyr-set restore --sav --exe ~/vyr"},
            "",
            [](const Invocation& run) {
                // Under --quiet the lines go into this stream and are dropped, the listing
                // included. Failures are thrown, not written to it, so they still get out. It must
                // outlive the call to Restore, which holds it by reference.
                std::ostringstream discard;
                return Restore({run.args[0], run.options.sav, run.options.exe}, run.options.quiet ? discard : run.out);
            }};
}

}  // namespace vyr::cli
