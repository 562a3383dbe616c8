// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/command_helpers.h"

#include "cli/cli_messages.h"
#include "cli/std_streams.h"
#include "cli/summary.h"
#include "model/files/file_io.h"
#include "model/text/messages.h"

namespace vyr::cli {

// The standard input has no file name to show, so "-" becomes "the set"; any other path is cut to
// its last part.
std::string SetFileError(const std::string& path)
{
    return msg::ErrorIn(path == "-" ? std::string("the set") : FileNamePart(path));
}

// Returns the bytes of a set or throws Failure. A failing checksum is the one verdict that --force
// or ignoreChecksum can let through; a missing file or a wrong length is refused regardless.
EditorFileBytes ReadSetFile(const std::string& path, const Invocation& run)
{
    const std::string name = DisplayName(path);
    SetFileRead read;
    try {
        // Kept inside the try, so that an IoError from this test is reported the same way as one
        // from the read.
        RefuseBeforeOpening(path);
        read = vyr::ReadSetFile(path, Source::Streams);
    } catch (const IoError& e) {
        FailReading(path, e);
    }
    switch (read.verdict) {
    case SetFileRead::Verdict::Missing: throw Failure(msg::DontExist(path));
    // Only for a short file does the message name the size read; for a long one it says "more than
    // 8 MiB" instead.
    case SetFileRead::Verdict::TooShort:
    case SetFileRead::Verdict::TooLong:
        throw Failure(
            climsg::NotSetFile(name, read.verdict == SetFileRead::Verdict::TooShort, read.size, EditorFileSize));
    case SetFileRead::Verdict::ChecksumFails:
        if (!run.options.force && !run.options.ignoreChecksum)
            throw Failure(climsg::ChecksumFailsNeedsForce(name, SetFileError(path)));
        // The bytes are returned unchanged, with the note telling the user that they come from a
        // set whose checksum fails.
        run.Note(climsg::ChecksumFailsShown(name));
        break;
    case SetFileRead::Verdict::Sound: break;
    }
    return read.bytes;
}

// Path "-" means the standard output, where --force plays no part. `what` serves only to name the
// data when a terminal is refused, and text (binary false) may go to a terminal.
void WriteResult(const Invocation& run, const std::string& path, const std::string& what,
                 std::span<const std::uint8_t> bytes, bool binary)
{
    if (path == "-") {
        if (binary && StandardOutputIsTerminal())
            throw Failure(climsg::NotToTerminal(what));
        run.out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return;
    }
    OnFile(path, [&] {
        if (run.options.force) {
            // Only --force may replace what is there; the other branch creates the file or gets
            // false and writes nothing.
            ReplaceFile(path, bytes);
        } else if (!CreateFileOnce(path, bytes)) {
            // A folder or a device is there, or a file that may not be written: --force would not help.
            RequireReplaceable(path);
            throw Failure(climsg::AlreadyExistsNeedsForce(path));
        }
    });
}

// Refuses a folder whose name does not fit the set's game path, rather than cutting it short.
std::string GamePathFor(const std::string& folder)
{
    const GameFolderName game = AsGameFolder(folder);
    if (!game.Fits())
        throw Failure(msg::GameFolderTooLong(folder));
    return game.whole;
}

std::string JsonLine(const Json& doc, int indent)
{
    // Names and paths can hold bytes that are not UTF-8; with `replace` they become U+FFFD, where
    // the library's default would throw. A negative indent gives a single line, 2 a spread-out
    // document.
    return doc.dump(indent, ' ', false, Json::error_handler_t::replace);
}

Json DifferencesJson(const std::vector<FieldDifference>& entries)
{
    Json differences = Json::array();
    for (const auto& entry : entries)
        differences.push_back({{"name", entry.key},
                               {"group", entry.group},
                               {"label", entry.label},
                               {"old", entry.before},
                               {"new", entry.after}});
    return differences;
}

// Joins the findings of all the rule checks into one list, in the order of the checks; an empty
// list means that no rule was broken.
std::vector<Finding> RuleFindings(const EditorFileBytes& bytes)
{
    EditSet set;
    DecodeEditorFile(bytes, set);
    std::vector<Finding> findings;
    for (const CheckOutcome& outcome : CheckSetRules(set))
        findings.insert(findings.end(), outcome.findings.begin(), outcome.findings.end());
    return findings;
}

// With --json a document is printed even when there are no differences, its list then empty; as
// text nothing appears in that case.
void PrintChanges(const Invocation& run, const std::vector<FieldDifference>& entries, const std::string& set,
                  const std::string& from, bool written)
{
    if (run.options.quiet)
        return;
    if (run.options.json) {
        const Json doc{{"a", PathJson(set)},
                       {"b", PathJson(from)},
                       {"written", written},
                       {"differences", DifferencesJson(entries)}};
        run.out << JsonLine(doc, 2) << '\n';
        return;
    }
    for (const auto& entry : entries)
        run.out << ForTerminal(DescribeDifference(entry)) << '\n';
}

// Returns whether anything was written. With -o the output is written even if nothing changed,
// since the user asked for that file.
bool WriteChangedSet(const Invocation& run, const std::string& setPath, const EditSet& before, EditSet& set)
{
    if (run.options.outputGiven) {
        WriteResult(run, run.options.output, "a set file", EncodeEditorFile(set), true);
        return true;
    }
    // Compares the sets as the file would hold them, so a set file that would come out the same is
    // left untouched.
    if (EncodeEditorFile(before) == EncodeEditorFile(set))
        return false;
    OnFile(setPath, [&] { SaveEditorFile(set, setPath); });
    return true;
}

// Has to run before the output is written. --force does not lift this refusal, and SameFile
// compares the files rather than the spelling of the paths.
void RefuseOutputOver(const Invocation& run, const std::string& input, const std::string& what)
{
    if (run.options.outputGiven && SameFile(input, run.options.output))
        throw Failure(climsg::OutputIsInput(run.options.output, what));
}

void RequireRewritableOrOutput(const Invocation& run, const std::string& setPath)
{
    // Without this test WriteChangedSet would take "-" for the name of a file to save to.
    if (setPath == "-" && !run.options.outputGiven)
        throw UsageError(climsg::SetStdinNeedsOutput);
}

}  // namespace vyr::cli
