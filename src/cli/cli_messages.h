// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// vyr-set's own texts, for stderr after "vyr-set: ", word for word in one
// place as the windows' are in model/text/messages.h. A text that the windows say
// too belongs there, not here. Names and paths in them are as given.

#include <cstdint>
#include <string>
#include <string_view>

namespace vyr::cli::climsg {

// Which standard input, and which file to rewrite.
inline constexpr char OneFileFromStdin[] = "only one FILE can be - (the standard input is read once)";
inline constexpr char OneOfAAndB[] = "only one of A and B can be -";
inline constexpr char OneOfOtherAndSet[] = "only one of OTHER and SET can be -";
inline constexpr char OneOfSetAndFile[] = "only one of SET and FILE can be -";
inline constexpr char SetNotStdin[] = "SET cannot be - (the set file is rewritten)";
inline constexpr char FileNotStdin[] = "FILE cannot be - (the file is renewed in place)";
inline constexpr char SetStdinNeedsOutput[] = "SET is - : give -o OUT for the set written";
inline constexpr char JsonWithStat[] = "--json and --stat cannot be combined";
inline constexpr char NameWhatToTake[] = "name what to take with --only GROUP[,GROUP...] or --field NAME";

inline std::string UnknownGroup(std::string_view name, std::string_view groups)
{
    return "unknown group '" + std::string(name) + "'; the groups are " + std::string(groups);
}
inline std::string UnknownTable(std::string_view name, std::string_view tables)
{
    return "unknown table '" + std::string(name) + "'; the tables are " + std::string(tables);
}
inline std::string UnknownSeparator(std::string_view name)
{
    return "unknown separator '" + std::string(name) + "'; the separators are comma, semicolon, tab";
}

// A text about the file `name`.
inline std::string InFile(std::string_view name, std::string_view text)
{
    return std::string(name) + ": " + std::string(text);
}

// Files too long, or of another kind, for what the command reads.
inline std::string NotAnyKind(std::string_view name, std::uint64_t boundMiB)
{
    return std::string(name) + ": not a set file, saved-state file or game executable (more than " +
           std::to_string(boundMiB) + " MiB).";
}
// `size` is the file's length when it was read whole.
inline std::string NotSetFile(std::string_view name, bool complete, std::uint64_t size, std::uint64_t expected)
{
    return std::string(name) + ": not a set file (" +
           (complete ? std::to_string(size) + " bytes" : std::string("more than 8 MiB")) + ", " +
           std::to_string(expected) + " expected).";
}
inline std::string NotSetDump(std::string_view name, std::uint64_t boundMiB)
{
    return std::string(name) + ": not a set dump (more than " + std::to_string(boundMiB) + " MiB).";
}
inline std::string NotTable(std::string_view name, std::uint64_t boundMiB)
{
    return std::string(name) + ": not a table (more than " + std::to_string(boundMiB) + " MiB).";
}
inline std::string NotValidJson(std::string_view name, std::string_view detail)
{
    return std::string(name) + ": not valid JSON: " + std::string(detail);
}

// A set whose checksum fails; `error` is the editor's message for it.
inline std::string ChecksumFailsNeedsForce(std::string_view name, std::string_view error)
{
    return std::string(name) + ": " + std::string(error) + " (its checksum fails; --force shows it anyway)";
}
inline std::string ChecksumFailsShown(std::string_view name)
{
    return std::string(name) + ": the checksum fails; shown as the file holds it";
}

// Values no window would store, for load.
inline std::string RefusedNeedsForce(std::string_view name, std::string_view refused)
{
    return std::string(name) + ": " + std::string(refused) + " (--force writes it as given)";
}
inline std::string WrittenAsGiven(std::string_view name, std::string_view refused)
{
    return std::string(name) + ": written as given: " + std::string(refused);
}

// What the command writes.
inline std::string NotToTerminal(std::string_view what)
{
    return "will not write " + std::string(what) + " to a terminal; redirect the standard output";
}
inline std::string AlreadyExistsNeedsForce(std::string_view path)
{
    return std::string(path) + " already exists (--force replaces it).";
}
// -o OUT, or load's SET, naming a file the command reads: `what` is one of those below.
inline std::string OutputIsInput(std::string_view output, std::string_view what)
{
    return std::string(output) + " is " + std::string(what);
}
inline constexpr char SetBeingDumped[] = "the set being dumped; write the dump to another file.";
inline constexpr char DumpBeingLoaded[] = "the dump being loaded; write the set to another file.";
inline constexpr char SetBeingTakenFrom[] = "the set being taken from; write the set to another file.";
inline constexpr char SetBeingTakenInto[] =
    "the set being taken into; leave out -o to rewrite it, or write to another file.";
inline constexpr char TableBeingImported[] = "the table being imported; write the set to another file.";
inline constexpr char SetBeingImportedInto[] =
    "the set being imported into; leave out -o to rewrite it, or write to another file.";

// take and import-csv.
inline std::string CannotBeTaken(std::string_view field, std::string_view label)
{
    return std::string(field) + ": " + std::string(label) + " cannot be taken (a set keeps its own)";
}
inline std::string NoFieldToTake(std::string_view field)
{
    return std::string(field) + ": no field of that name can be taken (the names are those of dump and diff)";
}
inline std::string NothingTaken(std::string_view name, std::string_view field, std::string_view message)
{
    return std::string(name) + ": " + std::string(field) + ": " + std::string(message) + " (nothing was taken)";
}
inline std::string NothingToTake(std::string_view name)
{
    return "nothing to take: " + std::string(name) + " already holds those values";
}
inline std::string NothingStored(std::string_view name, std::string_view message)
{
    return std::string(name) + ": " + std::string(message) + " (nothing was stored)";
}
inline std::string NothingToStore(std::string_view name)
{
    return "nothing to store: " + std::string(name) + " already holds those values";
}

// fix-checksum on a file of the wrong length; `size` is "15 bytes", `expected`
// "a saved-state file (15946 bytes)".
inline std::string ShorterThanState(std::string_view path, std::string_view size, std::string_view expected)
{
    return std::string(path) + ": " + std::string(size) + ", shorter than " + std::string(expected) +
           "; nothing changed.";
}
inline std::string SetFileNotState(std::string_view path, std::string_view size, std::string_view expected)
{
    return std::string(path) + ": " + std::string(size) + ", a set file rather than " + std::string(expected) +
           "; nothing changed (the editor renews a set file's checksum when it saves the set).";
}
inline std::string LongerThanState(std::string_view path, std::string_view size, std::string_view expected)
{
    return std::string(path) + ": " + std::string(size) + ", longer than " + std::string(expected) +
           "; nothing changed.";
}

// The command line itself, before any command runs.
inline constexpr char CommandNeeded[] = "a command is needed; see 'vyr-set help'";
inline std::string NotACommand(std::string_view name)
{
    return "'" + std::string(name) + "' is not a command; see 'vyr-set help'";
}
inline std::string UnknownToolOption(std::string_view spelled)
{
    return "unknown option '" + std::string(spelled) + "'; see 'vyr-set help'";
}
inline std::string HelpUnexpectedArgument(std::string_view argument)
{
    return "help: unexpected argument '" + std::string(argument) + "'; see 'vyr-set help'";
}
// A command's own line that it cannot take, `error` one of those below.
inline std::string CommandUsage(std::string_view command, std::string_view error)
{
    return std::string(command) + ": " + std::string(error) + "; see 'vyr-set help " + std::string(command) + "'";
}
inline std::string UnknownOption(std::string_view spelled)
{
    return "unknown option '" + std::string(spelled) + "'";
}
// `what` is the option's argument after a blank: " a FILE", " GROUP[,GROUP...]".
inline std::string OptionNeeds(std::string_view name, std::string_view what)
{
    return "option --" + std::string(name) + " needs" + std::string(what);
}
inline std::string OptionTakesNoValue(std::string_view name)
{
    return "option --" + std::string(name) + " takes no value";
}
inline constexpr char OutputNeedsFile[] = "option -o needs a FILE";
inline std::string MissingArgument(std::string_view name)
{
    return "missing argument " + std::string(name);
}
inline std::string UnexpectedArgument(std::string_view argument)
{
    return "unexpected argument '" + std::string(argument) + "'";
}

// The streams, as a file's name in a text about it.
inline constexpr char StandardInput[] = "standard input";
inline constexpr char StandardOutput[] = "standard output";

// restore's list of the backups.
inline constexpr char NoBackup[] = "none";
inline constexpr char BackupNotAFile[] = "not a file";
inline std::string BackupSizeAndTime(std::uint64_t size, std::string_view time)
{
    return std::to_string(size) + " bytes, " + std::string(time);
}
inline constexpr char GiveSavOrExe[] = "Give --sav or --exe to put a backup back.";

// fix-checksum: a file's length, the length it must have, and the backup kept.
inline std::string ByteCount(std::uint64_t size)
{
    return std::to_string(size) + (size == 1 ? " byte" : " bytes");
}
inline std::string SavedStateOfSize(std::uint64_t size)
{
    return "a saved-state file (" + std::to_string(size) + " bytes)";
}
inline std::string OldFileKept(std::string_view backup)
{
    return " (old file kept as " + std::string(backup) + ")";
}

// A dump that load refuses. `field` names where ("RaceLaps[3]",
// "other_bytes[0].hex"), `value` is the JSON given there, `why` one of the
// texts after it.
inline std::string JsonRefused(std::string_view field, std::string_view value, std::string_view why)
{
    return std::string(field) + ": " + std::string(value) + " " + std::string(why);
}
inline constexpr char JsonNotWholeNumber[] = "is not a whole number";
inline std::string JsonOutOfRange(long long lo, long long hi)
{
    return "is out of range (" + std::to_string(lo) + " to " + std::to_string(hi) + ")";
}
inline constexpr char JsonNotText[] = "is not a text";
inline constexpr char JsonNotLatin1[] = "holds a character that is not Latin-1 (above U+00FF)";
inline constexpr char JsonNotHexText[] = "is not a hex text";
inline constexpr char JsonNotHexPairs[] = "is not a whole number of hex byte pairs";
inline constexpr char JsonNotHex[] = "is not hex";
inline constexpr char JsonHoldsNul[] = "holds a NUL character";
inline std::string JsonLongerThan(std::size_t size)
{
    return "is longer than " + std::to_string(size) + " bytes";
}
inline std::string JsonLongerThanAfterNul(std::size_t room)
{
    return "is longer than the " + std::to_string(room) + " bytes after the NUL";
}
inline std::string JsonLengthMismatch(std::size_t characters)
{
    return "does not match the text's " + std::to_string(characters) + " characters";
}
inline std::string JsonNeedsTextOf(std::size_t characters)
{
    return "needs a text of " + std::to_string(characters) + " characters";
}
inline std::string JsonLongerThanBehind(std::size_t room)
{
    return "is longer than the " + std::to_string(room) + " bytes behind the text";
}
inline constexpr char JsonNotEntries[] = "is not an object of entries";
inline constexpr char JsonNotList[] = "is not a list";
inline constexpr char JsonNotOffsetAndHex[] = "is not an object with offset and hex";
inline constexpr char JsonNotFields[] = "is not an object of fields";
inline std::string JsonNotFormat(std::string_view format)
{
    return "is not \"" + std::string(format) + "\"";
}
// Texts about a field as a whole, without its value.
inline std::string JsonEntryCount(std::string_view field, bool list, std::size_t size, std::size_t expected)
{
    const std::string what = list ? "has " + std::to_string(size) + " entries" : std::string(JsonNotList);
    return std::string(field) + ": " + what + ", " + std::to_string(expected) + " expected";
}
inline std::string JsonMissing(std::string_view field)
{
    return std::string(field) + ": missing";
}
inline std::string JsonNotAField(std::string_view field)
{
    return std::string(field) + ": not a field of a set";
}
inline std::string JsonNotAnEntry(std::string_view field)
{
    return std::string(field) + ": not an entry the set file holds";
}
inline std::string JsonByteOfField(std::string_view field, std::size_t at)
{
    return std::string(field) + ": byte " + std::to_string(at) + " belongs to a field";
}
inline std::string JsonByteIsChecksum(std::string_view field, std::size_t at)
{
    return std::string(field) + ": byte " + std::to_string(at) + " is the file's checksum";
}

}  // namespace vyr::cli::climsg
