// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The editor's own messages, word for word, shared by the window and the
// command-line tool. Each is a msg::Text (model/message.h) in the context
// "Messages": the windows show it translated, vyr-set in English. A file,
// folder or typed text in one is an argument shown by the path rule; a name
// of the game by the Latin-1 rule.

#include <cstdint>
#include <string>
#include <string_view>

#include "model/text/errors.h"
#include "model/text/message.h"
#include "model/text/text_field.h"

namespace vyr::msg {

inline Text DontExist(std::string_view fileNamePart)
{
    return {VYR_TR_NOOP("Messages", "%1 don't exist."), {Path(fileNamePart)}};
}

inline Text ErrorIn(std::string_view fileNamePart)
{
    return {VYR_TR_NOOP("Messages", "Error in %1!"), {Path(fileNamePart)}};
}

inline const Text SaveChanges = VYR_TR_NOOP("Messages", "Do you want to save changes?");

inline const Text CurrentFolder = VYR_TR_NOOP("Messages", "the current folder");
// The game folder as the confirmations name it: its path, or "the current folder".
inline Arg FolderArg(std::string_view folder)
{
    return folder.empty() ? Nested(CurrentFolder) : Path(folder);
}

// The confirmations of the commands that change the game's files; `folder`
// as the player knows it (FolderArg).
inline Text StateExported(const Arg& folder)
{
    return {VYR_TR_NOOP("Messages", "qelstate.sav exported to %1 (the original is kept as qelstate.sav.bak)"),
            {folder}};
}
inline Text ExeExported(const Arg& folder)
{
    return {VYR_TR_NOOP("Messages", "vyr.exe exported to %1 (the original is kept as vyr.exe.bak)"), {folder}};
}
inline Text ConverterStarted(std::size_t teams, std::string_view folder)
{
    return {VYR_TR_N_NOOP("Messages", "vyrjam.exe started for %n team(s) in %1"),
            static_cast<long long>(teams),
            {Path(folder)}};
}
// The confirmations of File › Export Table and Import Table: the table
// as the menu names it, and the file in full.
inline Text TableExported(const Text& table, std::string_view file)
{
    return {VYR_TR_NOOP("Messages", "%1 exported to %2"), {Nested(table), Path(file)}};
}
inline Text TableImported(const Text& table, std::string_view file)
{
    return {VYR_TR_NOOP("Messages", "%1 imported from %2"), {Nested(table), Path(file)}};
}
// The status line after Take into my set, whose step name says what was taken.
inline Text TakeDone(std::string_view step)
{
    return {VYR_TR_NOOP("Messages", "%1: done (Edit \u203a Undo takes it back)"), {Words(step)}};
}
// Before File › Import Table stores: how many fields the table changes.
inline Text TableImportQuestion(const Text& table, std::string_view file, std::size_t changes)
{
    return {VYR_TR_N_NOOP("Messages", "%1 from %2 changes %n value(s) of the set. Import it?"),
            static_cast<long long>(changes),
            {Nested(table), Path(file)}};
}
inline Text TableUnchanged(const Text& table, std::string_view file)
{
    return {VYR_TR_NOOP("Messages", "%1 from %2 holds what the set holds; nothing was changed."),
            {Nested(table), Path(file)}};
}
inline const Text NoFileName = VYR_TR_NOOP("Messages", "[no file name]");
// An empty value in a list of differences, as the compare window and vyr-set diff show it.
inline const Text EmptyValue = VYR_TR_NOOP("Messages", "(empty)");

inline const Text SavDontExist = VYR_TR_NOOP("Messages", "Qelstate.sav don't exist.\r\nCheck VYR path in File/Config.");
inline const Text SavError = VYR_TR_NOOP("Messages", "Error in qelstate.sav file!");
inline const Text ExeDontExist = VYR_TR_NOOP("Messages", "vyr.exe don't exist.\r\nCheck VYR path in File/Config.");

// An executable that cannot hold every place the exchange reads or writes is
// another build of the game, or a damaged copy: it is refused untouched.
inline Text ExeTooShort(std::string_view path, std::uint64_t size, std::uint64_t needed)
{
    return {VYR_TR_N_NOOP("Messages", "The file %1 is only %n byte(s) long, shorter than the game's vyr.exe (at "
                                      "least %2 bytes), so neither the file nor the set was changed."),
            static_cast<long long>(size),
            {Path(path), Number(static_cast<long long>(needed))}};
}

// The file layer's refusals: each names the file, as the player typed or picked it.
inline Text NotRegularFile(std::string_view name, const Text& kind)
{
    return {VYR_TR_NOOP("Messages", "%1 is not a regular file (it is %2)."), {Path(name), Nested(kind)}};
}
inline Text LinkLoop(std::string_view name)
{
    return {VYR_TR_NOOP("Messages", "%1 is a symbolic link that leads round in a circle to no file."), {Path(name)}};
}
inline Text DanglingLink(std::string_view name)
{
    return {VYR_TR_NOOP("Messages", "%1 is a symbolic link that leads to no file."), {Path(name)}};
}
inline Text FileTooLarge(std::string_view name, unsigned long long limit)
{
    return {VYR_TR_NOOP("Messages", "%1 is larger than %2 bytes, more than is ever read from it."),
            {Path(name), Number(static_cast<long long>(limit))}};
}
// A backup that could not be made: the game's own file was not touched.
inline Text BackupFailed(std::string_view backupName, const Text& reason)
{
    return {VYR_TR_NOOP("Messages", "The backup %1 could not be made: %2"), {Path(backupName), Nested(reason)}};
}
// A file of zeros passes its checksum yet reads as damaged, so none is written.
inline Text ZeroFile(std::string_view name)
{
    return {VYR_TR_NOOP("Messages", "Nothing was written to %1: every byte of it would be zero, and a file of zeros "
                                    "cannot be told from a damaged one."),
            {Path(name)}};
}
// Windows' reason for a file another program holds open without sharing it:
// "File access denied" alone would send the player to the file's rights.
// It stands where the system's own words stand, in English.
inline constexpr char HeldByAnotherProgram[] = "another program holds the file open";
// The editor's words with the system's reason beside them, as vyr-set
// shows them: "File access denied (Read-only file system)".
inline Text WithSystemReason(const IoError& error)
{
    const std::string reason = SystemReason(error);
    if (reason.empty())
        return error.Message();
    return {VYR_TR_NOOP("Messages", "%1 (%2)"), {Nested(error.Message()), Words(reason)}};
}
// A failed file operation in a window: the editor's words as they stand, and
// on a line of their own the file and the system's reason, so that a
// read-only disk is told from a missing right ("File access denied" /
// "/home/player/season.vye: Read-only file system").
inline Text FileErrorReport(const IoError& error)
{
    const std::string reason = SystemReason(error);
    if (reason.empty() || error.Path().empty())
        return error.Message();
    return {VYR_TR_NOOP("Messages", "%1\r\n%2: %3"), {Nested(error.Message()), Path(error.Path()), Words(reason)}};
}
// The settings file is kept as it is when its content could not be read.
inline Text SettingsLeftAlone(std::string_view path, const Text& reason)
{
    return {VYR_TR_NOOP("Messages", "The settings file %1 was left as it is, since it could not be read: %2"),
            {Path(path), Nested(reason)}};
}

// Putting the game's files back from their backups.
inline Text RestoreQuestion(std::string_view backup, std::string_view file)
{
    return {VYR_TR_NOOP("Messages", "Put %1 back as %2?\r\nThe present %2 is replaced; the backup is kept."),
            {Path(backup), Path(file)}};
}
inline Text Restored(std::string_view file, std::string_view backup)
{
    return {VYR_TR_NOOP("Messages", "%1 was put back from %2. The backup is kept."), {Path(file), Path(backup)}};
}
inline Text RestoreSame(std::string_view file, std::string_view backup)
{
    return {VYR_TR_NOOP("Messages", "%1 already holds what %2 holds; nothing was written."),
            {Path(file), Path(backup)}};
}
inline Text NoBackup(std::string_view backup)
{
    return {VYR_TR_NOOP("Messages", "There is no backup %1, so nothing was restored."), {Path(backup)}};
}
inline Text BackupNotAFile(std::string_view backup)
{
    return {VYR_TR_NOOP("Messages", "%1 is not a file, so nothing was restored."), {Path(backup)}};
}
inline Text RestoreSizeMismatch(std::string_view file, std::uint64_t size, std::string_view backup,
                                std::uint64_t backupSize)
{
    return {
        VYR_TR_NOOP("Messages", "%1 is %2 bytes long but %3 is %4: they are not the same build of the game, so "
                                "%3 was not changed."),
        {Path(backup), Number(static_cast<long long>(backupSize)), Path(file), Number(static_cast<long long>(size))}};
}

inline Text RestoreFailed(std::string_view file, const Text& error)
{
    return {VYR_TR_NOOP("Messages", "%1 was not restored: %2. It is as it was; the backup is kept."),
            {Path(file), Nested(error)}};
}

inline const Text DriverNumbers = VYR_TR_NOOP("Messages", "Driver numbers must be between 1-40.");
inline const Text RaceLapsRange = VYR_TR_NOOP("Messages", "All values must be between 3-127");
// The platform's range error report, as a RangeError says it: a value no control can hold.
inline constexpr Source RangeCheckSource = VYR_TR_NOOP("Messages", "Range check error");
inline constexpr const char* RangeCheck = RangeCheckSource.text;

// Edit > Check Set...
inline const Text SetKeepsTheRules = VYR_TR_NOOP("Messages", "Every value of the set is one the editors would store.");
inline const Text SetBreaksTheRules = VYR_TR_NOOP("Messages", "These values of the set would not be stored by the "
                                                              "editors, or the game is known to go wrong on them:");

// The converter run: teams whose vyrjam.exe did not start, one line per reason.
inline const Text ConverterNotStarted = VYR_TR_NOOP("Messages", "vyrjam.exe could not be started for these teams:");

inline Text ConverterNotFound(std::string_view textureFolder)
{
    return {VYR_TR_NOOP("Messages", "vyrjam.exe is neither in %1 nor on the PATH"), {Path(textureFolder)}};
}

// Why a converter that was found did not start, in the player's words: each
// names the converter's whole path and, where the set-up can mend it, the
// README section that tells how (the README's own English heading).
inline constexpr char ConverterReadme[] = "README \u203a The texture converter on Linux";

inline Text ConverterNotExecutable(std::string_view path)
{
    return {VYR_TR_NOOP("Messages", "%1 is not marked as a program that may be started: make it one with chmod +x, "
                                    "as described in %2"),
            {Path(path), Words(ConverterReadme)}};
}

inline Text ConverterNoHandler(std::string_view path, bool windowsProgram)
{
    if (windowsProgram)
        return {VYR_TR_NOOP("Messages", "%1 is a Windows program and this system has no handler for it: set up Wine "
                                        "as described in %2"),
                {Path(path), Words(ConverterReadme)}};
    return {VYR_TR_NOOP("Messages", "%1 is not a program this system can start"), {Path(path)}};
}

inline Text ConverterHandlerMissing(std::string_view path, bool windowsProgram)
{
    if (windowsProgram)
        return {VYR_TR_NOOP("Messages", "%1 is a Windows program and the Wine that is to start it is missing: set up "
                                        "Wine as described in %2"),
                {Path(path), Words(ConverterReadme)}};
    return {VYR_TR_NOOP("Messages", "%1 names a program to start it (on its first line) that is missing"),
            {Path(path)}};
}

inline Text ConverterNoWine32(std::string_view path)
{
    return {VYR_TR_NOOP("Messages", "%1 is a 32-bit Windows program and this system has only the 64-bit Wine: "
                                    "install wine32:i386 as described in %2"),
            {Path(path), Words(ConverterReadme)}};
}

// `reason` is the system's own words (Text::Verbatim) or the program's.
inline Text ConverterStartError(std::string_view path, const Text& reason)
{
    return {VYR_TR_NOOP("Messages", "%1 could not be started: %2"), {Path(path), Nested(reason)}};
}

// Game › Play: what stops the game from starting, what it did, and the
// questions while it runs. Each refusal names vyr.exe's whole path and the
// README section that mends it (the README's own English heading).
inline constexpr char PlayReadme[] = "README \u203a Playing the game";

inline Text GameNeedsWine(std::string_view path)
{
    return {VYR_TR_NOOP("Messages", "%1 is a Windows program, and Wine, which starts it on this system, is not "
                                    "installed: set up Wine as described in %2"),
            {Path(path), Words(PlayReadme)}};
}

inline Text GameNeedsWine32(std::string_view path)
{
    return {VYR_TR_NOOP("Messages", "%1 is a 32-bit Windows program and this system has only the 64-bit Wine: "
                                    "install wine32:i386 as described in %2"),
            {Path(path), Words(PlayReadme)}};
}

inline Text GameNeedsDosBox(std::string_view path)
{
    return {VYR_TR_NOOP("Messages", "%1 is a DOS program, and DOSBox, which starts it on this system, is not "
                                    "installed: install DOSBox as described in %2"),
            {Path(path), Words(PlayReadme)}};
}

inline Text GameNotAProgram(std::string_view path)
{
    return {VYR_TR_NOOP("Messages", "%1 is neither a Windows nor a DOS program, so the editor does not know what "
                                    "starts it: give the command that does as your own in Configure, as described "
                                    "in %2"),
            {Path(path), Words(PlayReadme)}};
}

inline Text PlayCommandQuote(std::string_view command)
{
    return {VYR_TR_NOOP("Messages", "Your own command for Play has a quote that is not closed, so it was not "
                                    "started: %1"),
            {Path(command)}};
}

// `reason` is the system's own words (Text::Verbatim) or the program's.
inline Text GameStartFailed(std::string_view program, const Text& reason)
{
    return {VYR_TR_NOOP("Messages", "VYR could not be started: %1: %2"), {Path(program), Nested(reason)}};
}
inline const Text NoSuchProgram = VYR_TR_NOOP("Messages", "no such program");

inline Text GameStarted(std::string_view folder)
{
    return {VYR_TR_NOOP("Messages", "VYR started in %1"), {Path(folder)}};
}

inline const Text GameEnded = VYR_TR_NOOP("Messages", "VYR has ended.");

inline Text GameEndedWith(const Text& reason)
{
    return {VYR_TR_NOOP("Messages", "VYR has ended: %1."), {Nested(reason)}};
}

inline Text GameExited(int status)
{
    return {VYR_TR_NOOP("Messages", "it exited with status %1"), {Number(status)}};
}

inline Text GameKilled(int signal, std::string_view signalName)
{
    if (signalName.empty())
        return {VYR_TR_NOOP("Messages", "it was killed by signal %1"), {Number(signal)}};
    return {VYR_TR_NOOP("Messages", "it was killed by signal %1 (SIG%2)"), {Number(signal), Words(signalName)}};
}

// An exception code as Windows writes it: 0xC0000005.
inline std::string ExceptionCodeText(unsigned exceptionCode)
{
    static constexpr char Digits[] = "0123456789ABCDEF";
    std::string hex = "0x";
    for (int shift = 28; shift >= 0; shift -= 4)
        hex += Digits[(exceptionCode >> static_cast<unsigned>(shift)) & 0xFU];
    return hex;
}

inline Text GameCrashed(unsigned exceptionCode)
{
    return {VYR_TR_NOOP("Messages", "it crashed with exception %1"), {Words(ExceptionCodeText(exceptionCode))}};
}

inline const Text GameRunningExport =
    VYR_TR_NOOP("Messages", "VYR is still running and may be using its files, so what it writes may replace the "
                            "export, or the export may fail. Export all the same?");
inline const Text GameRunningPlay = VYR_TR_NOOP(
    "Messages",
    "VYR is still running and may be using its files. Export both files and start it once more all the same?");

// Asked after the game has ended when its qelstate.sav is not what Play
// exported; No leaves the offer in the Game menu.
inline const Text GameChangedState =
    VYR_TR_NOOP("Messages", "VYR has changed qelstate.sav while it ran (records, or options set in the game). Look "
                            "at what it changed, to take it into the set?\r\n(Later: Game \u203a Import What the Game "
                            "Changed.)");

// Asked before a run whose converter is a Windows program, when a team's
// bitmap name is not UTF-8: the name reaches it changed.
inline const Text BitmapNamesNotUtf8 =
    VYR_TR_NOOP("Messages", "The bitmap names of these teams are not UTF-8, so vyrjam.exe, a Windows program, gets "
                            "them with the sign \"\uFFFD\" in place of each byte that is not, and will not find those "
                            "files:");
inline const Text RunAllTheSame = VYR_TR_NOOP("Messages", "Run vyrjam.exe all the same?");

// In the running window, on a Windows converter's first run in a new Wine prefix.
inline Text WinePrefixNew(std::string_view prefix)
{
    return {VYR_TR_NOOP("Messages", "Wine is setting up %1 for its first start, which takes a minute or so; its own "
                                    "window \"The Wine configuration is being updated\" closes by itself."),
            {Path(prefix)}};
}

// A second run while the converters of the last one still run.
inline const Text ConverterRunGoing =
    VYR_TR_NOOP("Messages", "vyrjam.exe is still converting the bitmaps of the last run. Wait until it has ended, or "
                            "press Stop in the window \"Converting Bitmaps\", then run it again.");

// The converters once they have ended: one line per team whose converter
// failed or left no new texture file, "TEAM: " and its reasons joined by "; ".
inline const Text ConverterFailed = VYR_TR_NOOP("Messages", "vyrjam.exe did not convert the bitmaps of these teams:");

inline Text ConverterExited(int status)
{
    return {VYR_TR_NOOP("Messages", "vyrjam.exe exited with status %1"), {Number(status)}};
}

// On Windows a converter that crashes ends with the exception's code as its status.
inline Text ConverterCrashed(unsigned exceptionCode)
{
    return {VYR_TR_NOOP("Messages", "vyrjam.exe crashed with exception %1"), {Words(ExceptionCodeText(exceptionCode))}};
}

inline const Text ConverterStopped = VYR_TR_NOOP("Messages", "vyrjam.exe was stopped");

inline Text ConverterKilled(int signal, std::string_view signalName)
{
    if (signalName.empty())
        return {VYR_TR_NOOP("Messages", "vyrjam.exe was killed by signal %1"), {Number(signal)}};
    return {VYR_TR_NOOP("Messages", "vyrjam.exe was killed by signal %1 (SIG%2)"), {Number(signal), Words(signalName)}};
}

inline Text TextureMissing(std::string_view texture)
{
    return {VYR_TR_NOOP("Messages", "%1 is missing"), {Path(texture)}};
}

inline Text TextureOlderThanRun(std::string_view texture)
{
    return {VYR_TR_NOOP("Messages", "%1 is older than the run"), {Path(texture)}};
}

// `limit` as "10 minutes" or "90 seconds".
inline Text ConverterStillRunning(const Text& limit)
{
    return {VYR_TR_NOOP("Messages", "vyrjam.exe was still running after %1 (no longer watched)"), {Nested(limit)}};
}
inline Text Minutes(long long minutes)
{
    return {VYR_TR_N_NOOP("Messages", "%n minute(s)"), minutes};
}
inline Text Seconds(long long seconds)
{
    return {VYR_TR_N_NOOP("Messages", "%n second(s)"), seconds};
}

// The command-line tool's own texts.
inline Text UnknownKind(std::string_view name, unsigned long long size)
{
    return {VYR_TR_NOOP("Messages", "%1: not a set file, saved-state file or game executable (%2 bytes)."),
            {Path(name), Number(static_cast<long long>(size))}};
}
// The set keeps the game folder in a short string; a longer one would name another folder.
inline Text GameFolderTooLong(std::string_view folder)
{
    return {VYR_TR_NOOP("Messages", "%1: a game folder may have at most %2 characters, its final / included."),
            {Path(folder), Number(ShortString::MaxLength)}};
}
inline Text BackupKept(std::string_view path, std::string_view backup)
{
    return {VYR_TR_NOOP("Messages", "The old %1 is kept as %2."), {Path(path), Path(backup)}};
}
// A command that rewrites its file takes a plain file only.
inline Text NotPlainFile(std::string_view path)
{
    return {VYR_TR_NOOP("Messages", "%1: not a plain file; nothing changed."), {Path(path)}};
}
// A file shorter than its loader reads, in the words that loader ends with.
inline Text ShortFile(std::string_view kind, unsigned long long needed)
{
    return {VYR_TR_NOOP("Messages", "Read beyond end of file (a %1 has %2 bytes)"),
            {Words(kind), Number(static_cast<long long>(needed))}};
}
// A set dump that cannot be what vyr-set dump wrote.
inline Text JsonTooDeep(int levels)
{
    return {VYR_TR_NOOP("Messages", "not a set dump: arrays and objects are nested more than %1 deep"),
            {Number(levels)}};
}
inline Text JsonKeyTwice(std::string_view key)
{
    return {VYR_TR_NOOP("Messages", "the key \"%1\" is given twice in one object"), {Path(key)}};
}
inline const Text ExeNameNeeded = VYR_TR_NOOP("Messages", "(its values are read from a file named vyr.exe)");
inline const Text ChecksumHolds = VYR_TR_NOOP("Messages", "checksum holds");
inline const Text NoChecksum = VYR_TR_NOOP("Messages", "no checksum");
inline const Text ChecksumRenewed = VYR_TR_NOOP("Messages", "checksum renewed");

// Tables for spreadsheets: what a cell, a row or the file lacks. A cell the
// windows would refuse gets the window's own message. A column is named by
// its caption, a word of the file's format, which stays as it is.
inline Text TableCell(int row, std::string_view column, const Text& message)
{
    return {VYR_TR_NOOP("Messages", "Row %1, column \"%2\": %3"), {Number(row), Words(column), Nested(message)}};
}
inline Text NameTooLong(int limit)
{
    return {VYR_TR_NOOP("Messages", "A name here holds at most %1 characters."), {Number(limit)}};
}
inline const Text NotLatin1 =
    VYR_TR_NOOP("Messages", "The game's names hold Latin-1 characters only (no \u20AC, no Greek, no Cyrillic).");
inline const Text YesOrNo = VYR_TR_NOOP("Messages", "Select driver is yes or no.");
inline const Text NoCarCell = VYR_TR_NOOP("Messages", "This seat holds no car number, so its cells stay empty.");
// `what` is the row's first cell as the file holds it.
inline Text UnknownRow(std::string_view what)
{
    return {VYR_TR_NOOP("Messages", "%1 is not a row of this table."), {Path(what)}};
}
inline Text RowTwice(std::string_view what, int firstRow)
{
    return {VYR_TR_NOOP("Messages", "%1 is already in row %2."), {Path(what), Number(firstRow)}};
}
inline Text RowMissing(std::string_view what)
{
    return {VYR_TR_NOOP("Messages", "The table has no row for %1; every row must be there."), {Path(what)}};
}
inline const Text TableHeaderMissing =
    VYR_TR_NOOP("Messages", "The file is empty: the first row must hold the column captions.");
inline Text TableColumnMissing(std::string_view column)
{
    return {VYR_TR_NOOP("Messages", "The first row has no column \"%1\"."), {Path(column)}};
}
inline Text TableColumnUnknown(std::string_view column)
{
    return {VYR_TR_NOOP("Messages", "The first row holds \"%1\", which is not a column of this table."),
            {Path(column)}};
}
inline Text TableColumnTwice(std::string_view column)
{
    return {VYR_TR_NOOP("Messages", "The first row holds the column \"%1\" twice."), {Path(column)}};
}
inline Text TableRowShape(int row, bool tooFew)
{
    if (tooFew)
        return {VYR_TR_NOOP("Messages", "Row %1 has too few cells."), {Number(row)}};
    return {VYR_TR_NOOP("Messages", "Row %1 has too many cells."), {Number(row)}};
}
inline Text TableQuoteOpen(int row)
{
    return {VYR_TR_NOOP("Messages", "Row %1 has a quoted cell that is not closed on its line."), {Number(row)}};
}
// A cell of column `column` (counted from 1) where the first row names no
// column there: the first row itself, or a cell beyond its captions.
inline Text TableCellAt(int row, std::size_t column, const Text& message)
{
    return {VYR_TR_NOOP("Messages", "Row %1, column %2: %3"),
            {Number(row), Number(static_cast<long long>(column)), Nested(message)}};
}
inline const Text TableNotUtf8 = VYR_TR_NOOP(
    "Messages",
    "The file begins with the UTF-8 mark but is not UTF-8 text; save it from the spreadsheet as CSV UTF-8.");
inline const Text TableUtf16 = VYR_TR_NOOP(
    "Messages", "The file is UTF-16 text, which a table is not read in; save it from the spreadsheet as CSV UTF-8.");
inline const Text TableNul = VYR_TR_NOOP("Messages", "A cell cannot hold a NUL byte.");
inline const Text TableLineBreak =
    VYR_TR_NOOP("Messages", "A cell cannot hold a line break (or a quote in it is not closed).");
// Put after a message, when the cells may not be separated as the editor reads them.
inline const Text TableSeparators = VYR_TR_NOOP("Messages", " Cells must be separated by commas, semicolons or tabs.");
inline Text WithSeparatorsHint(const Text& message)
{
    return {VYR_TR_NOOP("Messages", "%1%2"), {Nested(message), Nested(TableSeparators)}};
}
inline const Text NameControl = VYR_TR_NOOP("Messages", "A name cannot hold control characters (tabs, line breaks).");
// A cell's text in a message: a cell longer than a readable line is cut,
// and the cut said; a control character (a tab, a line break, a NUL) is
// shown as ?, so the message stays one line of text.
inline constexpr std::size_t QuotedCellLimit = 40;
inline std::string QuotedCell(std::string_view text)
{
    std::size_t end = text.size();
    if (end > QuotedCellLimit) {
        end = QuotedCellLimit;
        while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
            --end;  // never in the middle of a UTF-8 character
    }
    std::string shown(text.substr(0, end));
    for (char& c : shown)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            c = '?';
    return end == text.size() ? shown : shown + "... (" + std::to_string(text.size()) + " bytes)";
}

}  // namespace vyr::msg
