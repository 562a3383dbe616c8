// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The editor's own messages, word for word, shared by the window and the
// command-line tool.

#include <cstdint>
#include <string>
#include <string_view>

#include "model/text/errors.h"
#include "model/text/text_field.h"

namespace vyr::msg {

inline std::string DontExist(std::string_view fileNamePart)
{
    return std::string(fileNamePart) + " don't exist.";
}

inline std::string ErrorIn(std::string_view fileNamePart)
{
    return "Error in " + std::string(fileNamePart) + "!";
}

inline constexpr char SaveChanges[] = "Do you want to save changes?";

// The confirmations of the commands that change the game's files; `folder`
// as the player knows it (the game folder, or "the current folder").
inline std::string StateExported(std::string_view folder)
{
    return "qelstate.sav exported to " + std::string(folder) + " (the original is kept as qelstate.sav.bak)";
}
inline std::string ExeExported(std::string_view folder)
{
    return "vyr.exe exported to " + std::string(folder) + " (the original is kept as vyr.exe.bak)";
}
inline std::string ConverterStarted(std::size_t teams, std::string_view folder)
{
    return "vyrjam.exe started for " + std::to_string(teams) + (teams == 1 ? " team" : " teams") + " in " +
           std::string(folder);
}
// The confirmations of File › Export Table and Import Table: the table
// as the menu names it, and the file in full.
inline std::string TableExported(std::string_view table, std::string_view file)
{
    return std::string(table) + " exported to " + std::string(file);
}
inline std::string TableImported(std::string_view table, std::string_view file)
{
    return std::string(table) + " imported from " + std::string(file);
}
// The status line after Take into my set, whose step name says what was taken.
inline std::string TakeDone(std::string_view step)
{
    return std::string(step) + ": done (Edit \u203a Undo takes it back)";
}
// Before File › Import Table stores: how many fields the table changes.
inline std::string TableImportQuestion(std::string_view table, std::string_view file, std::size_t changes)
{
    return std::string(table) + " from " + std::string(file) + " changes " + std::to_string(changes) +
           (changes == 1 ? " value" : " values") + " of the set. Import it?";
}
inline std::string TableUnchanged(std::string_view table, std::string_view file)
{
    return std::string(table) + " from " + std::string(file) + " holds what the set holds; nothing was changed.";
}
inline constexpr char CurrentFolder[] = "the current folder";
inline constexpr char NoFileName[] = "[no file name]";
// An empty value in a list of differences, as the compare window and vyr-set diff show it.
inline constexpr char EmptyValue[] = "(empty)";

inline constexpr char SavDontExist[] = "Qelstate.sav don't exist.\r\nCheck VYR path in File/Config.";
inline constexpr char SavError[] = "Error in qelstate.sav file!";
inline constexpr char ExeDontExist[] = "vyr.exe don't exist.\r\nCheck VYR path in File/Config.";

// An executable that cannot hold every place the exchange reads or writes is
// another build of the game, or a damaged copy: it is refused untouched.
inline std::string ExeTooShort(std::string_view path, std::uint64_t size, std::uint64_t needed)
{
    return "The file " + std::string(path) + " is only " + std::to_string(size) + (size == 1 ? " byte" : " bytes") +
           " long, shorter than the game's vyr.exe (at least " + std::to_string(needed) +
           " bytes), so neither the file nor the set was changed.";
}

// The file layer's refusals: each names the file, as the player typed or picked it.
inline std::string NotRegularFile(std::string_view name, std::string_view kind)
{
    return std::string(name) + " is not a regular file (it is " + std::string(kind) + ").";
}
inline std::string LinkLoop(std::string_view name)
{
    return std::string(name) + " is a symbolic link that leads round in a circle to no file.";
}
inline std::string DanglingLink(std::string_view name)
{
    return std::string(name) + " is a symbolic link that leads to no file.";
}
inline std::string FileTooLarge(std::string_view name, unsigned long long limit)
{
    return std::string(name) + " is larger than " + std::to_string(limit) + " bytes, more than is ever read from it.";
}
// A backup that could not be made: the game's own file was not touched.
inline std::string BackupFailed(std::string_view backupName, std::string_view reason)
{
    return "The backup " + std::string(backupName) + " could not be made: " + std::string(reason);
}
// A file of zeros passes its checksum yet reads as damaged, so none is written.
inline std::string ZeroFile(std::string_view name)
{
    return "Nothing was written to " + std::string(name) +
           ": every byte of it would be zero, and a file of zeros cannot be told from a damaged one.";
}
// Windows' reason for a file another program holds open without sharing it:
// "File access denied" alone would send the player to the file's rights.
inline constexpr char HeldByAnotherProgram[] = "another program holds the file open";
// The editor's words with the system's reason beside them, as vyr-set
// shows them: "File access denied (Read-only file system)".
inline std::string WithSystemReason(const IoError& error)
{
    const std::string reason = SystemReason(error);
    return reason.empty() ? std::string(error.what()) : std::string(error.what()) + " (" + reason + ")";
}
// A failed file operation in a window: the editor's words as they stand, and
// on a line of their own the file and the system's reason, so that a
// read-only disk is told from a missing right ("File access denied" /
// "/home/player/season.vye: Read-only file system").
inline std::string FileErrorReport(const IoError& error)
{
    const std::string reason = SystemReason(error);
    if (reason.empty() || error.Path().empty())
        return error.what();
    return std::string(error.what()) + "\r\n" + error.Path() + ": " + reason;
}
// The settings file is kept as it is when its content could not be read.
inline std::string SettingsLeftAlone(std::string_view path, std::string_view reason)
{
    return "The settings file " + std::string(path) +
           " was left as it is, since it could not be read: " + std::string(reason);
}

// Putting the game's files back from their backups.
inline std::string RestoreQuestion(std::string_view backup, std::string_view file)
{
    return "Put " + std::string(backup) + " back as " + std::string(file) + "?\r\nThe present " + std::string(file) +
           " is replaced; the backup is kept.";
}
inline std::string Restored(std::string_view file, std::string_view backup)
{
    return std::string(file) + " was put back from " + std::string(backup) + ". The backup is kept.";
}
inline std::string RestoreSame(std::string_view file, std::string_view backup)
{
    return std::string(file) + " already holds what " + std::string(backup) + " holds; nothing was written.";
}
inline std::string NoBackup(std::string_view backup)
{
    return "There is no backup " + std::string(backup) + ", so nothing was restored.";
}
inline std::string BackupNotAFile(std::string_view backup)
{
    return std::string(backup) + " is not a file, so nothing was restored.";
}
inline std::string RestoreSizeMismatch(std::string_view file, std::uint64_t size, std::string_view backup,
                                       std::uint64_t backupSize)
{
    return std::string(backup) + " is " + std::to_string(backupSize) + " bytes long but " + std::string(file) + " is " +
           std::to_string(size) + ": they are not the same build of the game, so " + std::string(file) +
           " was not changed.";
}

inline std::string RestoreFailed(std::string_view file, std::string_view error)
{
    return std::string(file) + " was not restored: " + std::string(error) + ". It is as it was; the backup is kept.";
}

inline constexpr char DriverNumbers[] = "Driver numbers must be between 1-40.";
inline constexpr char RaceLapsRange[] = "All values must be between 3-127";
// The platform's range error report, as a RangeError says it: a value no control can hold.
inline constexpr char RangeCheck[] = "Range check error";

// Edit > Check Set...
inline constexpr char SetKeepsTheRules[] = "Every value of the set is one the editors would store.";
inline constexpr char SetBreaksTheRules[] = "These values of the set would not be stored by the editors, or the "
                                            "game is known to go wrong on them:";

// The converter run: teams whose vyrjam.exe did not start, one line per reason.
inline constexpr char ConverterNotStarted[] = "vyrjam.exe could not be started for these teams:";

inline std::string ConverterNotFound(std::string_view textureFolder)
{
    return "vyrjam.exe is neither in " + std::string(textureFolder) + " nor on the PATH";
}

// Why a converter that was found did not start, in the player's words: each
// names the converter's whole path and, where the set-up can mend it, the
// README section that tells how.
inline constexpr char ConverterReadme[] = "README \u203a The texture converter on Linux";

inline std::string ConverterNotExecutable(std::string_view path)
{
    return std::string(path) + " is not marked as a program that may be started: make it one with chmod +x, " +
           "as described in " + ConverterReadme;
}

inline std::string ConverterNoHandler(std::string_view path, bool windowsProgram)
{
    if (windowsProgram)
        return std::string(path) + " is a Windows program and this system has no handler for it: set up Wine " +
               "as described in " + ConverterReadme;
    return std::string(path) + " is not a program this system can start";
}

inline std::string ConverterHandlerMissing(std::string_view path, bool windowsProgram)
{
    if (windowsProgram)
        return std::string(path) + " is a Windows program and the Wine that is to start it is missing: set up " +
               "Wine as described in " + ConverterReadme;
    return std::string(path) + " names a program to start it (on its first line) that is missing";
}

inline std::string ConverterNoWine32(std::string_view path)
{
    return std::string(path) + " is a 32-bit Windows program and this system has only the 64-bit Wine: " +
           "install wine32:i386 as described in " + ConverterReadme;
}

inline std::string ConverterStartError(std::string_view path, std::string_view reason)
{
    return std::string(path) + " could not be started: " + std::string(reason);
}

// Game › Play: what stops the game from starting, what it did, and the
// questions while it runs. Each refusal names vyr.exe's whole path and the
// README section that mends it.
inline constexpr char PlayReadme[] = "README \u203a Playing the game";

inline std::string GameNeedsWine(std::string_view path)
{
    return std::string(path) + " is a Windows program, and Wine, which starts it on this system, is not " +
           "installed: set up Wine as described in " + PlayReadme;
}

inline std::string GameNeedsWine32(std::string_view path)
{
    return std::string(path) + " is a 32-bit Windows program and this system has only the 64-bit Wine: " +
           "install wine32:i386 as described in " + PlayReadme;
}

inline std::string GameNeedsDosBox(std::string_view path)
{
    return std::string(path) + " is a DOS program, and DOSBox, which starts it on this system, is not " +
           "installed: install DOSBox as described in " + PlayReadme;
}

inline std::string GameNotAProgram(std::string_view path)
{
    return std::string(path) + " is neither a Windows nor a DOS program, so the editor does not know what " +
           "starts it: give the command that does as your own in Configure, as described in " + PlayReadme;
}

inline std::string PlayCommandQuote(std::string_view command)
{
    return "Your own command for Play has a quote that is not closed, so it was not started: " + std::string(command);
}

inline std::string GameStartFailed(std::string_view program, std::string_view reason)
{
    return "VYR could not be started: " + std::string(program) + ": " + std::string(reason);
}

inline std::string GameStarted(std::string_view folder)
{
    return "VYR started in " + std::string(folder);
}

inline constexpr char GameEnded[] = "VYR has ended.";

inline std::string GameEndedWith(std::string_view reason)
{
    return "VYR has ended: " + std::string(reason) + ".";
}

inline std::string GameExited(int status)
{
    return "it exited with status " + std::to_string(status);
}

inline std::string GameKilled(int signal, std::string_view signalName)
{
    std::string text = "it was killed by signal " + std::to_string(signal);
    if (!signalName.empty())
        text += " (SIG" + std::string(signalName) + ")";
    return text;
}

inline std::string GameCrashed(unsigned exceptionCode)
{
    static constexpr char Digits[] = "0123456789ABCDEF";
    std::string hex = "0x";
    for (int shift = 28; shift >= 0; shift -= 4)
        hex += Digits[(exceptionCode >> static_cast<unsigned>(shift)) & 0xFU];
    return "it crashed with exception " + hex;
}

inline constexpr char GameRunningExport[] =
    "VYR is still running and may be using its files, so what it writes may replace the export, or the "
    "export may fail. Export all the same?";
inline constexpr char GameRunningPlay[] =
    "VYR is still running and may be using its files. Export both files and start it once more all the same?";

// Asked after the game has ended when its qelstate.sav is not what Play
// exported; No leaves the offer in the Game menu.
inline constexpr char GameChangedState[] =
    "VYR has changed qelstate.sav while it ran (records, or options set in the game). Look at what it "
    "changed, to take it into the set?\r\n(Later: Game \u203a Import What the Game Changed.)";

// Asked before a run whose converter is a Windows program, when a team's
// bitmap name is not UTF-8: the name reaches it changed.
inline constexpr char BitmapNamesNotUtf8[] =
    "The bitmap names of these teams are not UTF-8, so vyrjam.exe, a Windows program, gets them with "
    "the sign \"\uFFFD\" in place of each byte that is not, and will not find those files:";
inline constexpr char RunAllTheSame[] = "Run vyrjam.exe all the same?";

// In the running window, on a Windows converter's first run in a new Wine prefix.
inline std::string WinePrefixNew(std::string_view prefix)
{
    return "Wine is setting up " + std::string(prefix) + " for its first start, which takes a minute or so; " +
           "its own window \"The Wine configuration is being updated\" closes by itself.";
}

// A second run while the converters of the last one still run.
inline constexpr char ConverterRunGoing[] =
    "vyrjam.exe is still converting the bitmaps of the last run. Wait until it has ended, or press Stop in "
    "the window \"Converting Bitmaps\", then run it again.";

// The converters once they have ended: one line per team whose converter
// failed or left no new texture file, "TEAM: " and its reasons joined by "; ".
inline constexpr char ConverterFailed[] = "vyrjam.exe did not convert the bitmaps of these teams:";

inline std::string ConverterExited(int status)
{
    return "vyrjam.exe exited with status " + std::to_string(status);
}

// On Windows a converter that crashes ends with the exception's code as its status.
inline std::string ConverterCrashed(unsigned exceptionCode)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string hex = "0x";
    for (int shift = 28; shift >= 0; shift -= 4)
        hex += digits[(exceptionCode >> shift) & 0xF];
    return "vyrjam.exe crashed with exception " + hex;
}

inline constexpr char ConverterStopped[] = "vyrjam.exe was stopped";

inline std::string ConverterKilled(int signal, std::string_view signalName)
{
    return "vyrjam.exe was killed by signal " + std::to_string(signal) +
           (signalName.empty() ? std::string() : " (SIG" + std::string(signalName) + ")");
}

inline std::string TextureMissing(std::string_view texture)
{
    return std::string(texture) + " is missing";
}

inline std::string TextureOlderThanRun(std::string_view texture)
{
    return std::string(texture) + " is older than the run";
}

// `limit` as "10 minutes" or "90 seconds".
inline std::string ConverterStillRunning(std::string_view limit)
{
    return "vyrjam.exe was still running after " + std::string(limit) + " (no longer watched)";
}

// The command-line tool's own texts.
inline std::string UnknownKind(std::string_view name, unsigned long long size)
{
    return std::string(name) + ": not a set file, saved-state file or game executable (" + std::to_string(size) +
           " bytes).";
}
// The set keeps the game folder in a short string; a longer one would name another folder.
inline std::string GameFolderTooLong(std::string_view folder)
{
    return std::string(folder) + ": a game folder may have at most " + std::to_string(ShortString::MaxLength) +
           " characters, its final / included.";
}
inline std::string BackupKept(std::string_view path, std::string_view backup)
{
    return "The old " + std::string(path) + " is kept as " + std::string(backup) + ".";
}
// A command that rewrites its file takes a plain file only.
inline std::string NotPlainFile(std::string_view path)
{
    return std::string(path) + ": not a plain file; nothing changed.";
}
// A file shorter than its loader reads, in the words that loader ends with.
inline std::string ShortFile(std::string_view kind, unsigned long long needed)
{
    return "Read beyond end of file (a " + std::string(kind) + " has " + std::to_string(needed) + " bytes)";
}
// A set dump that cannot be what vyr-set dump wrote.
inline std::string JsonTooDeep(int levels)
{
    return "not a set dump: arrays and objects are nested more than " + std::to_string(levels) + " deep";
}
inline std::string JsonKeyTwice(std::string_view key)
{
    return "the key \"" + std::string(key) + "\" is given twice in one object";
}
inline constexpr char ExeNameNeeded[] = "(its values are read from a file named vyr.exe)";
inline constexpr char ChecksumHolds[] = "checksum holds";
inline constexpr char NoChecksum[] = "no checksum";
inline constexpr char ChecksumRenewed[] = "checksum renewed";

// Tables for spreadsheets: what a cell, a row or the file lacks. A cell the
// windows would refuse gets the window's own message.
inline std::string TableCell(int row, std::string_view column, std::string_view message)
{
    return "Row " + std::to_string(row) + ", column \"" + std::string(column) + "\": " + std::string(message);
}
inline std::string NameTooLong(int limit)
{
    return "A name here holds at most " + std::to_string(limit) + " characters.";
}
inline constexpr char NotLatin1[] = "The game's names hold Latin-1 characters only (no \u20AC, no Greek, no Cyrillic).";
inline constexpr char YesOrNo[] = "Select driver is yes or no.";
inline constexpr char NoCarCell[] = "This seat holds no car number, so its cells stay empty.";
inline std::string UnknownRow(std::string_view what)
{
    return std::string(what) + " is not a row of this table.";
}
inline std::string RowTwice(std::string_view what, int firstRow)
{
    return std::string(what) + " is already in row " + std::to_string(firstRow) + ".";
}
inline std::string RowMissing(std::string_view what)
{
    return "The table has no row for " + std::string(what) + "; every row must be there.";
}
inline constexpr char TableHeaderMissing[] = "The file is empty: the first row must hold the column captions.";
inline std::string TableColumnMissing(std::string_view column)
{
    return "The first row has no column \"" + std::string(column) + "\".";
}
inline std::string TableColumnUnknown(std::string_view column)
{
    return "The first row holds \"" + std::string(column) + "\", which is not a column of this table.";
}
inline std::string TableColumnTwice(std::string_view column)
{
    return "The first row holds the column \"" + std::string(column) + "\" twice.";
}
inline std::string TableRowShape(int row, bool tooFew)
{
    return "Row " + std::to_string(row) + " has too " + (tooFew ? "few" : "many") + " cells.";
}
inline std::string TableQuoteOpen(int row)
{
    return "Row " + std::to_string(row) + " has a quoted cell that is not closed on its line.";
}
// A cell of column `column` (counted from 1) where the first row names no
// column there: the first row itself, or a cell beyond its captions.
inline std::string TableCellAt(int row, std::size_t column, std::string_view message)
{
    return "Row " + std::to_string(row) + ", column " + std::to_string(column) + ": " + std::string(message);
}
inline constexpr char TableNotUtf8[] =
    "The file begins with the UTF-8 mark but is not UTF-8 text; save it from the spreadsheet as CSV UTF-8.";
inline constexpr char TableUtf16[] =
    "The file is UTF-16 text, which a table is not read in; save it from the spreadsheet as CSV UTF-8.";
inline constexpr char TableNul[] = "A cell cannot hold a NUL byte.";
inline constexpr char TableLineBreak[] = "A cell cannot hold a line break (or a quote in it is not closed).";
inline constexpr char TableSeparators[] = " Cells must be separated by commas, semicolons or tabs.";
inline constexpr char NameControl[] = "A name cannot hold control characters (tabs, line breaks).";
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
