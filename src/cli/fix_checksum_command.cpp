// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/fix_checksum_command.h"

#include "cli/cli_messages.h"
#include "cli/command_helpers.h"
#include "cli/read_input.h"
#include "exchange/game_files.h"
#include "model/layout/editor_file.h"
#include "model/files/file_io.h"
#include "model/text/messages.h"
#include "model/layout/state_image.h"

namespace vyr::cli {

namespace {

int FixChecksum(const Invocation& run)
{
    const std::string& path = run.args[0];
    if (path == "-")
        throw UsageError(climsg::FileNotStdin);
    RefuseUnlessPlain(path);
    const Input input = ReadInput(path, FileBound);
    if (!input.regular)
        throw Failure(msg::NotPlainFile(path));
    // Only a file of the state file's size: the same four bytes of a set file
    // lie inside its image, and renewing them would break the set's own checksum.
    const std::string size = climsg::ByteCount(input.size);
    const std::string expected = climsg::SavedStateOfSize(StateImageSize);
    if (input.size < StateImageSize)
        throw Failure(climsg::ShorterThanState(path, size, expected));
    if (input.size == EditorFileSize)
        throw Failure(climsg::SetFileNotState(path, size, expected));
    if (input.size > StateImageSize)
        throw Failure(climsg::LongerThanState(path, size, expected));
    auto image = Block<StateImageBytes>(input.bytes);
    if (StateImageChecksumHolds(image)) {
        if (!run.options.quiet)
            run.out << OneLine(path) << ": " << msg::ChecksumHolds << '\n';
        return ExitOk;
    }
    // A file that may not be replaced gets no backup either: a refusal changes nothing.
    OnFile(path, [&] { RequireReplaceable(path); });
    const std::string backup = path + ".bak";
    const bool backedUp = OnFile(backup, [&] { return KeepBackupOnce(path, backup); });
    RenewStateImageChecksum(image);
    OnFile(path, [&] { ReplaceFile(path, image); });
    if (!run.options.quiet) {
        run.out << OneLine(path) << ": " << msg::ChecksumRenewed;
        if (backedUp)
            run.out << climsg::OldFileKept(OneLine(backup));
        run.out << '\n';
    }
    return ExitOk;
}

}  // namespace

Command FixChecksumCommand()
{
    const SharedUses shared;
    return {"fix-checksum",
            "Renew the checksum of a qelstate.sav edited by other means",
            "Renews the checksum of a saved-state file changed by another program. The\n"
            "first time, the old file is kept as FILE.bak.",
            {{"FILE", "a saved-state file (15946 bytes)"}},
            {shared.quiet},
            {"vyr-set fix-checksum ~/vyr/qelstate.sav"},
            "",
            FixChecksum};
}

}  // namespace vyr::cli
