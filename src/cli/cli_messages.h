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

}  // namespace vyr::cli::climsg
