// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/commands.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <sstream>

#include "cli/read_input.h"
#include "cli/std_streams.h"
#include "cli/set_json.h"
#include "cli/summary.h"
#include "exchange/exe_exchange.h"
#include "exchange/file_kind.h"
#include "exchange/game_files.h"
#include "exchange/sav_exchange.h"
#include "model/checksum.h"
#include "model/defaults.h"
#include "model/editor_file.h"
#include "model/errors.h"
#include "model/file_io.h"
#include "model/messages.h"
#include "model/set_compare.h"
#include "model/set_rules.h"
#include "model/set_tables.h"
#include "model/set_take.h"
#include "model/state_image.h"

namespace vyr::cli {

namespace {

// The longest file the tool reads whole: the game's executable is under 2 MB.
constexpr std::uint64_t FileBound = 8ull << 20;
// The longest JSON dump it takes; a set's dump is well under 100 kB.
constexpr std::uint64_t JsonBound = 4ull << 20;

// A file error names the file: the terminal has no dialog that says which one.
template <typename Fn>
auto OnFile(const std::string& path, Fn fn)
{
    try {
        return fn();
    } catch (const IoError& e) {
        throw Failure(FileErrorText(path, e));
    }
}

enum class Kind { SetFile, StateFile, Executable };

const char* KindName(Kind kind)
{
    switch (kind) {
    case Kind::SetFile: return "set";
    case Kind::StateFile: return "state";
    case Kind::Executable: return "executable";
    }
    return "";
}

const char* KindText(Kind kind)
{
    switch (kind) {
    case Kind::SetFile: return "set file";
    case Kind::StateFile: return "saved-state file";
    case Kind::Executable: return "game executable";
    }
    return "";
}

// What a file is, by the rule the loaders follow (KindOfContent), so a
// verdict never contradicts a load. A file beyond the bound is judged by its
// length and the block a loader would read of it.
Kind KindOf(Input& input)
{
    if (!input.complete && input.regular && input.size >= StateImageSize)
        input.bytes = OnFile(input.path, [&] {
            return ReadFileStart(input.path, input.size >= EditorFileSize ? EditorFileSize : StateImageSize);
        });
    const auto kind = KindOfContent(input.path == "-" ? std::string() : input.path, input.size, input.bytes);
    if (!kind) {
        if (!input.complete)
            throw Failure(input.name + ": not a set file, saved-state file or game executable (more than " +
                          std::to_string(FileBound >> 20) + " MiB).");
        throw Failure(msg::UnknownKind(input.name, input.size));
    }
    switch (*kind) {
    case FileKind::SetFile: return Kind::SetFile;
    case FileKind::StateFile: return Kind::StateFile;
    case FileKind::Executable: return Kind::Executable;
    }
    return Kind::Executable;
}

template <typename Bytes>
Bytes Block(const std::vector<std::uint8_t>& data)
{
    Bytes bytes;
    std::copy_n(data.begin(), bytes.size(), bytes.begin());
    return bytes;
}

// The window names the game's file in its message; another name gets the set file's form.
std::string StateFileError(const std::string& path)
{
    std::string name = FileNamePart(path);
    std::string lower = name;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower == "qelstate.sav" ? std::string(msg::SavError) : msg::ErrorIn(name);
}

std::string SetFileError(const std::string& path)
{
    return msg::ErrorIn(path == "-" ? std::string("the set") : FileNamePart(path));
}

// The first 24577 bytes of a set file, its checksum checked. With
// --force or --ignore-checksum a set whose checksum fails is taken all the
// same, and stderr says so.
EditorFileBytes ReadSetFile(const std::string& path, const Invocation& run)
{
    Input input = ReadInput(path, FileBound);
    // The loader reads the first block of a longer file, and so does this.
    if (!input.complete && input.regular)
        input.bytes = OnFile(path, [&] { return ReadFileStart(path, EditorFileSize); });
    if ((!input.complete && !input.regular) || input.size < EditorFileSize)
        throw Failure(input.name + ": not a set file (" +
                      (input.complete ? std::to_string(input.size) + " bytes" : std::string("more than 8 MiB")) + ", " +
                      std::to_string(EditorFileSize) + " expected).");
    const auto bytes = Block<EditorFileBytes>(input.bytes);
    if (!EditorFileChecksumHolds(bytes)) {
        if (!run.options.force && !run.options.ignoreChecksum)
            throw Failure(input.name + ": " + SetFileError(path) + " (its checksum fails; --force shows it anyway)");
        run.Note(input.name + ": the checksum fails; shown as the file holds it");
    }
    return bytes;
}

// A file the command makes: "-" is the standard output; an existing file is
// replaced only with --force.
void WriteResult(const Invocation& run, const std::string& path, const std::string& what,
                 std::span<const std::uint8_t> bytes, bool binary)
{
    if (path == "-") {
        if (binary && StandardOutputIsTerminal())
            throw Failure("will not write " + what + " to a terminal; redirect the standard output");
        run.out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return;
    }
    OnFile(path, [&] {
        if (run.options.force) {
            ReplaceFile(path, bytes);
        } else if (!CreateFileOnce(path, bytes)) {
            // A folder or a device is there, or a file that may not be written: --force would not help.
            RequireReplaceable(path);
            throw Failure(path + " already exists (--force replaces it).");
        }
    });
}

// The folder as the set keeps it: ending with its separator, at most 79 characters.
std::string GamePathFor(const std::string& folder)
{
    std::string path = folder;
    if (!path.empty() && !EndsWithSeparator(path))
        path += PathSeparator();
    if (path.size() > ShortString::MaxLength)
        throw Failure(msg::GameFolderTooLong(folder));
    return path;
}

struct Verdict {
    bool holds;
    const char* checksum;  // "holds", "fails", "short", "none"
    std::string text;
    bool tooShort = false;  // shorter than its loader reads
};

FileKind FileKindOf(Kind kind)
{
    switch (kind) {
    case Kind::SetFile: return FileKind::SetFile;
    case Kind::StateFile: return FileKind::StateFile;
    case Kind::Executable: return FileKind::Executable;
    }
    return FileKind::Executable;
}

Verdict VerdictOf(Kind kind, const Input& input)
{
    // Shorter than its loader reads: refused by it, so never sound here.
    if (const std::uint64_t needed = LoaderReads(FileKindOf(kind)); input.size < needed) {
        if (kind == Kind::Executable)
            return {false, "short", msg::ExeTooShort(input.name, input.size, needed), true};
        return {false, "short", msg::ShortFile(KindText(kind), needed), true};
    }
    switch (kind) {
    case Kind::SetFile:
        if (EditorFileChecksumHolds(Block<EditorFileBytes>(input.bytes)))
            return {true, "holds", msg::ChecksumHolds};
        return {false, "fails", SetFileError(input.path)};
    case Kind::StateFile:
        if (StateFileAccepted(Block<StateImageBytes>(input.bytes)))
            return {true, "holds", msg::ChecksumHolds};
        return {false, "fails", StateFileError(input.path)};
    case Kind::Executable: return {true, "none", msg::NoChecksum};
    }
    return {};
}

// The machine forms name files by the path rule, and never stop on a text
// that is not UTF-8: a message that quotes such a name gets U+FFFD in its place.
std::string JsonLine(const Json& doc, int indent = -1)
{
    return doc.dump(indent, ' ', false, Json::error_handler_t::replace);
}

// The entries of diff --json, and of every command that prints its changes in diff's form.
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

Json FileJson(const Input& input, Kind kind, const Verdict& verdict)
{
    return {{"file", PathJson(input.path)},
            {"kind", KindName(kind)},
            {"size", input.size},
            {"checksum", verdict.checksum},
            {"message", verdict.text}};
}

// ---- the commands ----

int Info(const Invocation& run)
{
    Input input = ReadInput(run.args[0], FileBound);
    const Kind kind = KindOf(input);
    const Verdict verdict = VerdictOf(kind, input);
    Json doc = FileJson(input, kind, verdict);
    std::ostringstream text;
    // A line break or an escape in the name cannot reach the terminal as such.
    text << OneLine(input.name) << ": " << KindText(kind) << " (" << input.size << " bytes), " << verdict.text << '\n';
    const auto print = [&] {
        if (!run.options.quiet)
            run.out << (run.options.json ? JsonLine(doc, 2) + "\n" : text.str());
        return verdict.holds ? ExitOk : ExitFailedCheck;
    };
    // A file too short for its loader has nothing to show.
    if (verdict.tooShort)
        return print();
    EditSet set;
    switch (kind) {
    case Kind::SetFile:
        DecodeEditorFile(Block<EditorFileBytes>(input.bytes), set);
        DescribeSetOnly(set, text);
        DescribeStateImage(set, text);
        DescribeExeSettings(set, text);
        SetOnlyJson(set, doc);
        StateImageJson(set, doc);
        ExeSettingsJson(set, doc);
        break;
    case Kind::StateFile:
        set.StateImage = Block<StateImageBytes>(input.bytes);
        UnpackStateImage(set);
        DescribeStateImage(set, text);
        StateImageJson(set, doc);
        break;
    case Kind::Executable:
        // The exchange names the executable by the game folder; another name has no values to show.
        if (!input.regular || FileNamePart(input.path) != ExecutableName) {
            text << msg::ExeNameNeeded << '\n';
            break;
        }
        set.GamePath().Assign(GamePathFor(FolderPart(input.path)));
        if (const ExeResult result = OnFile(input.path, [&] { return ImportExecutable(set); });
            result.outcome != ExeOutcome::Done)
            throw Failure(MessageFor(result));
        DescribeExeSettings(set, text);
        ExeSettingsJson(set, doc);
        break;
    }
    return print();
}

// The values of a set that the windows would refuse or the game mishandles.
std::vector<Finding> RuleFindings(const EditorFileBytes& bytes)
{
    EditSet set;
    DecodeEditorFile(bytes, set);
    std::vector<Finding> findings;
    for (const CheckOutcome& outcome : CheckSetRules(set))
        findings.insert(findings.end(), outcome.findings.begin(), outcome.findings.end());
    return findings;
}

Json FindingJson(const Finding& finding)
{
    return {{"field", finding.field},
            {"value", finding.value},
            {"rule", finding.rule},
            {"refused", finding.kind == Finding::Kind::Refused}};
}

// check --rules: one line per finding, "FILE: Race laps, Monte Carlo: 200 (must be 3-127)".
int CheckRules(const Invocation& run)
{
    int status = ExitOk;
    for (const auto& path : run.args) {
        try {
            const std::vector<Finding> findings = RuleFindings(ReadSetFile(path, run));
            const std::string name = OneLine(DisplayName(path));
            if (!run.options.quiet) {
                if (run.options.json) {
                    Json list = Json::array();
                    for (const auto& finding : findings)
                        list.push_back(FindingJson(finding));
                    run.out << JsonLine({{"file", PathJson(path)}, {"findings", list}}) << '\n';
                } else {
                    for (const auto& finding : findings)
                        run.out << name << ": " << FindingText(finding) << '\n';
                }
            }
            if (!findings.empty() && status == ExitOk)
                status = ExitFailedCheck;
        } catch (const Failure& e) {
            run.err << "vyr-set: " << e.what() << '\n';
            if (run.options.json && !run.options.quiet)
                run.out << JsonLine({{"file", PathJson(path)}, {"error", e.what()}}) << '\n';
            status = ExitError;
        }
        run.out.flush();
    }
    return status;
}

int Check(const Invocation& run)
{
    if (std::count(run.args.begin(), run.args.end(), "-") > 1)
        throw UsageError("only one FILE can be - (the standard input is read once)");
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
        run.out.flush();
    }
    return status;
}

int New(const Invocation& run)
{
    EditSet set;
    SetDefaults(set);
    WriteResult(run, run.args[0], "a set file", EncodeEditorFile(set), true);
    return ExitOk;
}

int Dump(const Invocation& run)
{
    if (SameFile(run.args[0], run.options.output))
        throw Failure(run.options.output + " is the set being dumped; write the dump to another file.");
    const EditorFileBytes bytes = ReadSetFile(run.args[0], run);
    Json doc = DumpSetJson(bytes);
    // Values no window would store are marked, so that the reader sees why
    // loading the dump back needs --force.
    Json refused = Json::array();
    for (const Finding& finding : RuleFindings(bytes))
        if (finding.kind == Finding::Kind::Refused)
            refused.push_back(FindingText(finding));
    if (!refused.empty())
        doc[RefusedKey] = refused;
    const std::string text = FormatSetJson(doc);
    WriteResult(run, run.options.output, "a dump", {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()},
                false);
    return ExitOk;
}

// nlohmann's texts start with "[json.exception...] "; the reader needs only the rest.
std::string ParseErrorText(const std::string& what)
{
    const auto close = what.find("] ");
    return close == std::string::npos ? what : what.substr(close + 2);
}

int Load(const Invocation& run)
{
    if (SameFile(run.args[0], run.args[1]))
        throw Failure(run.args[1] + " is the dump being loaded; write the set to another file.");
    const Input input = ReadInput(run.args[0], JsonBound);
    if (!input.complete)
        throw Failure(input.name + ": not a set dump (more than " + std::to_string(JsonBound >> 20) + " MiB).");
    EditorFileBytes bytes;
    try {
        bytes = LoadSetJson(ParseSetJson(input.bytes));
    } catch (const JsonError& e) {
        throw Failure(input.name + ": " + e.what());
    } catch (const nlohmann::json::exception& e) {
        // A syntax error, and a number too large for any value (1e999).
        throw Failure(input.name + ": not valid JSON: " + ParseErrorText(e.what()));
    }
    RefuseAllZero(bytes, run.args[1] == "-" ? std::string("the standard output") : run.args[1]);
    // The windows' rules hold here too: a value no window would store is
    // written only with --force, and then said.
    EditSet set;
    DecodeEditorFile(bytes, set);
    const std::vector<CheckOutcome> outcomes = CheckSetRules(set);
    if (AnyRefused(outcomes)) {
        std::string refused;
        for (const CheckOutcome& outcome : outcomes)
            for (const Finding& finding : outcome.findings)
                if (finding.kind == Finding::Kind::Refused)
                    refused += (refused.empty() ? "" : "; ") + FindingText(finding) +
                               (outcome.message.empty() ? "" : ": " + outcome.message);
        if (!run.options.force)
            throw Failure(input.name + ": " + refused + " (--force writes it as given)");
        run.Note(input.name + ": written as given: " + refused);
    }
    WriteResult(run, run.args[1], "a set file", bytes, true);
    return ExitOk;
}

// diff --stat: how many entries of each field differ, in the order of the
// dump, and a last line with the totals; nothing when the sets are the same.
void PrintStat(const std::vector<FieldDifference>& entries, std::ostream& out)
{
    if (entries.empty())
        return;
    std::vector<std::pair<std::string, int>> fields;
    for (const auto& entry : entries) {
        const std::string field = entry.key.substr(0, entry.key.find('['));
        if (fields.empty() || fields.back().first != field)
            fields.emplace_back(field, 0);
        ++fields.back().second;
    }
    std::size_t width = 0;
    for (const auto& [field, count] : fields)
        width = std::max(width, field.size());
    for (const auto& [field, count] : fields)
        out << ' ' << field << std::string(width - field.size(), ' ') << " | " << count << '\n';
    out << ' ' << entries.size() << (entries.size() == 1 ? " entry" : " entries") << " in " << fields.size()
        << (fields.size() == 1 ? " field" : " fields") << (entries.size() == 1 ? " differs\n" : " differ\n");
}

int Diff(const Invocation& run)
{
    if (run.args[0] == "-" && run.args[1] == "-")
        throw UsageError("only one of A and B can be -");
    if (run.options.json && run.options.stat)
        throw UsageError("--json and --stat cannot be combined");
    const auto a = ReadSetFile(run.args[0], run);
    const auto b = ReadSetFile(run.args[1], run);
    const auto entries = CompareSets(a, b);
    if (run.options.quiet)
        return entries.empty() ? ExitOk : ExitFailedCheck;
    if (run.options.json) {
        const Json doc{
            {"a", PathJson(run.args[0])}, {"b", PathJson(run.args[1])}, {"differences", DifferencesJson(entries)}};
        run.out << JsonLine(doc, 2) << '\n';
    } else if (run.options.stat) {
        PrintStat(entries, run.out);
    } else {
        for (const auto& entry : entries)
            run.out << ForTerminal(DescribeDifference(entry)) << '\n';
    }
    return entries.empty() ? ExitOk : ExitFailedCheck;
}

int FixChecksum(const Invocation& run)
{
    const std::string& path = run.args[0];
    if (path == "-")
        throw UsageError("FILE cannot be - (the file is renewed in place)");
    RefuseUnlessPlain(path);
    const Input input = ReadInput(path, FileBound);
    if (!input.regular)
        throw Failure(msg::NotPlainFile(path));
    // Only a file of the state file's size: the same four bytes of a set file
    // lie inside its image, and renewing them would break the set's own checksum.
    const std::string size = std::to_string(input.size) + (input.size == 1 ? " byte" : " bytes");
    const std::string expected = "a saved-state file (" + std::to_string(StateImageSize) + " bytes)";
    if (input.size < StateImageSize)
        throw Failure(path + ": " + size + ", shorter than " + expected + "; nothing changed.");
    if (input.size == EditorFileSize)
        throw Failure(path + ": " + size + ", a set file rather than " + expected +
                      "; nothing changed (the editor renews a set file's checksum when it saves the set).");
    if (input.size > StateImageSize)
        throw Failure(path + ": " + size + ", longer than " + expected + "; nothing changed.");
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
            run.out << " (old file kept as " << OneLine(backup) << ")";
        run.out << '\n';
    }
    return ExitOk;
}

// ---- the exchanges with the game folder ----

// A set file's set, pointed at the game folder of the command line.
struct ExchangeSet {
    EditSet set;
    ShortString storedGamePath;
};

ExchangeSet SetForExchange(const Invocation& run)
{
    const auto bytes = ReadSetFile(run.args[0], run);
    ExchangeSet e;
    DecodeEditorFile(bytes, e.set);
    e.storedGamePath = e.set.GamePath();
    e.set.GamePath().Assign(GamePathFor(run.args[1]));
    return e;
}

void RequireRewritable(const Invocation& run)
{
    if (run.args[0] == "-")
        throw UsageError("SET cannot be - (the set file is rewritten)");
    RefuseUnlessPlain(run.args[0]);
}

// An import leaves the set's own game folder as the set file had it.
void SaveAfterImport(ExchangeSet& e, const std::string& setPath)
{
    e.set.GamePath() = e.storedGamePath;
    OnFile(setPath, [&] { SaveEditorFile(e.set, setPath); });
}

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

int ImportSav(const Invocation& run)
{
    RequireRewritable(run);
    ExchangeSet e = SetForExchange(run);
    const std::string statePath = StateFilePath(e.set);
    switch (OnFile(statePath, [&] { return ImportStateFile(e.set); })) {
    case SavImportOutcome::Imported: break;
    case SavImportOutcome::Missing: throw Failure(msg::DontExist(statePath));
    case SavImportOutcome::BadChecksum: throw Failure(statePath + ": " + msg::SavError);
    }
    SaveAfterImport(e, run.args[0]);
    return ExitOk;
}

int ExportSav(const Invocation& run)
{
    ExchangeSet e = SetForExchange(run);
    const std::string statePath = StateFilePath(e.set);
    const std::string backup = StateBackupPath(e.set);
    const bool hadBackup = FileExists(backup);
    OnFile(statePath, [&] { ExportStateFile(e.set); });
    ReportBackup(run, hadBackup, statePath, backup);
    return ExitOk;
}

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

// ---- sharing: taking fields of another set, tables for spreadsheets ----

// The biggest table a spreadsheet hands back; a table is a few kB.
constexpr std::uint64_t TableBound = 1ull << 20;

std::string GroupList()
{
    std::string list;
    for (const TakeGroup& g : TakeGroups)
        list += (list.empty() ? "" : ", ") + std::string(g.shortName);
    return list;
}

std::string TableList()
{
    std::string list;
    for (const SetTableInfo& t : SetTables)
        list += (list.empty() ? "" : ", ") + std::string(t.shortName);
    return list;
}

SetTable TableOf(const std::string& name)
{
    const auto table = SetTableNamed(name);
    if (!table)
        throw UsageError("unknown table '" + name + "'; the tables are " + TableList());
    return *table;
}

// The changed entries as diff prints them, or as diff --json does. Printed
// once the write is over, so that "written" says what happened.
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

// The set a command made from `before`: to -o OUT (replaced only with
// --force), or to SET itself, atomically, where its bytes changed. A SET that
// would get back the bytes it holds is left alone. Returns whether a file was
// written; a failed write throws, before anything is reported.
bool WriteChangedSet(const Invocation& run, const std::string& setPath, EditSet before, EditSet& set)
{
    if (run.options.outputGiven) {
        WriteResult(run, run.options.output, "a set file", EncodeEditorFile(set), true);
        return true;
    }
    if (EncodeEditorFile(before) == EncodeEditorFile(set))
        return false;
    OnFile(setPath, [&] { SaveEditorFile(set, setPath); });
    return true;
}

// -o OUT naming a file the command reads would put the result in that file's
// place, under any name or link, as dump and load refuse it.
void RefuseOutputOver(const Invocation& run, const std::string& input, const std::string& what)
{
    if (run.options.outputGiven && SameFile(input, run.options.output))
        throw Failure(run.options.output + " is " + what);
}

void RequireRewritableOrOutput(const Invocation& run, const std::string& setPath)
{
    if (setPath == "-" && !run.options.outputGiven)
        throw UsageError("SET is - : give -o OUT for the set written");
}

int Take(const Invocation& run)
{
    const std::string& otherPath = run.args[0];
    const std::string& setPath = run.args[1];
    if (otherPath == "-" && setPath == "-")
        throw UsageError("only one of OTHER and SET can be -");
    if (run.options.only.empty() && run.options.fields.empty())
        throw UsageError("name what to take with --only GROUP[,GROUP...] or --field NAME");
    std::vector<std::string> groups;
    for (const std::string& name : run.options.only) {
        const char* group = TakeGroupNamed(name);
        if (!group)
            throw UsageError("unknown group '" + name + "'; the groups are " + GroupList());
        groups.emplace_back(group);
    }
    if (!run.options.dryRun)
        RequireRewritableOrOutput(run, setPath);
    RefuseOutputOver(run, otherPath, "the set being taken from; write the set to another file.");
    RefuseOutputOver(run, setPath, "the set being taken into; leave out -o to rewrite it, or write to another file.");

    EditSet mine, other;
    DecodeEditorFile(ReadSetFile(setPath, run), mine);
    DecodeEditorFile(ReadSetFile(otherPath, run), other);
    const auto differences = CompareSets(mine, other);

    std::vector<std::string> keys;
    for (const auto& d : differences)
        if (CanTake(d) && std::find(groups.begin(), groups.end(), d.group) != groups.end())
            keys.push_back(d.key);
    for (const std::string& field : run.options.fields) {
        const auto found = std::find_if(differences.begin(), differences.end(),
                                        [&](const FieldDifference& d) { return d.key == field; });
        if (found != differences.end() && !CanTake(*found))
            throw Failure(field + ": " + found->label + " cannot be taken (a set keeps its own)");
        if (found == differences.end() && SharesByteWith(field).empty()) {
            // Not a difference: either the same in both sets, or no field at all.
            try {
                (void)TakeFields(mine, other, {field});
            } catch (const RangeError&) {
                throw Failure(field + ": no field of that name can be taken (the names are those of dump and diff)");
            }
        }
        if (found != differences.end())
            keys.push_back(field);
    }

    const TakeOutcome outcome = TakeFields(mine, other, keys);
    if (!outcome.taken) {
        throw Failure(DisplayName(otherPath) + ": " + outcome.refusedField + ": " + outcome.message +
                      " (nothing was taken)");
    }
    EditSet result = outcome.result;
    const auto changes = CompareSets(mine, result);
    const bool written = !run.options.dryRun && WriteChangedSet(run, setPath, mine, result);
    PrintChanges(run, changes, setPath, otherPath, written);
    if (changes.empty())
        run.Note("nothing to take: " + DisplayName(setPath) + " already holds those values");
    return ExitOk;
}

int ExportCsv(const Invocation& run)
{
    const SetTable table = TableOf(run.args[1]);
    EditSet set;
    DecodeEditorFile(ReadSetFile(run.args[0], run), set);
    const auto separator = std::find_if(TableSeparators.begin(), TableSeparators.end(),
                                        [&](const TableSeparator& s) { return run.options.separator == s.name; });
    if (separator == TableSeparators.end())
        throw UsageError("unknown separator '" + run.options.separator + "'; the separators are comma, semicolon, tab");
    const std::string text = TableCsv(set, table, run.options.bom, separator->separator);
    WriteResult(run, run.options.output, "a table", {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()},
                false);
    return ExitOk;
}

int ImportCsv(const Invocation& run)
{
    const std::string& setPath = run.args[0];
    const SetTable table = TableOf(run.args[1]);
    const std::string& tablePath = run.args[2];
    if (setPath == "-" && tablePath == "-")
        throw UsageError("only one of SET and FILE can be -");
    if (!run.options.dryRun)
        RequireRewritableOrOutput(run, setPath);
    RefuseOutputOver(run, tablePath, "the table being imported; write the set to another file.");
    RefuseOutputOver(run, setPath,
                     "the set being imported into; leave out -o to rewrite it, or write to another file.");
    EditSet set;
    DecodeEditorFile(ReadSetFile(setPath, run), set);
    const Input input = ReadInput(tablePath, TableBound);
    if (!input.complete)
        throw Failure(input.name + ": not a table (more than " + std::to_string(TableBound >> 20) + " MiB).");
    const EditSet before = set;
    const TableImport outcome =
        ImportTableCsv(set, table, {reinterpret_cast<const char*>(input.bytes.data()), input.bytes.size()});
    if (!outcome.stored)
        throw Failure(input.name + ": " + outcome.message + " (nothing was stored)");
    const auto changes = CompareSets(before, set);
    const bool written = !run.options.dryRun && WriteChangedSet(run, setPath, before, set);
    PrintChanges(run, changes, setPath, tablePath, written);
    if (changes.empty())
        run.Note("nothing to store: " + DisplayName(setPath) + " already holds those values");
    return ExitOk;
}

// The arguments and flags several commands share.
struct SharedUses {
    Argument set{"SET", "a .vye set file, or - for the standard input"};
    Argument gameDir{"GAMEDIR", "the game folder, which holds vyr.exe and qelstate.sav"};
    FlagUse quiet{Flag::Quiet, "print nothing but errors"};
    FlagUse ignore{Flag::IgnoreChecksum, "take a set whose checksum fails, saying so on stderr"};
};

// One command each: its help, its flags and what runs it.
Command InfoCommand(const SharedUses& shared)
{
    return {"info",
            "What FILE is, whether its checksum holds, and a summary of it",
            "Tells a set file, a saved-state file and a game executable apart by their\n"
            "length, checks the checksum and summarises teams, seats, race laps, pit\n"
            "order, driving aids and speed limit.",
            {{"FILE", "a .vye set file, a qelstate.sav or a vyr.exe; - for the standard input"}},
            {{Flag::Json, "print one JSON object (see the README for its fields)"}, shared.quiet},
            {"vyr-set info season.vye", "vyr-set info --json ~/vyr/qelstate.sav | jq .teams[0]"},
            "the checksum fails",
            Info};
}

Command CheckCommand(const SharedUses& shared)
{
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

Command NewCommand(const SharedUses& shared)
{
    return {"new",
            "Write a set holding the defaults",
            "Writes a new set file holding the game's defaults.",
            {{"SET", "the .vye file to create, or - for the standard output"}},
            {{Flag::Force, "replace SET if it exists"}, shared.quiet},
            {"vyr-set new season.vye", "vyr-set new - | vyr-set dump -"},
            "",
            New};
}

Command DumpCommand(const SharedUses& shared)
{
    return {"dump",
            "Print the whole set as JSON",
            "Prints every field of the set as JSON, and every byte no field gives back,\n"
            "so that `load` gives back the same file byte for byte.",
            {shared.set},
            {{Flag::Output, "write the dump to FILE rather than the standard output"},
             {Flag::Force, "take a set whose checksum fails; replace FILE"},
             shared.ignore,
             shared.quiet},
            {"vyr-set dump season.vye > season.json", "vyr-set dump --force damaged.vye | jq .Description"},
            "",
            Dump};
}

Command LoadCommand(const SharedUses& shared)
{
    return {"load",
            "Write the set a JSON dump describes",
            "Reads a dump, edited or not, and writes the set file it describes, its\n"
            "checksum renewed. A value that does not fit writes nothing at all, nor\n"
            "does a value that no editor window would store (--force writes it).",
            {{"JSON", "the dump, or - for the standard input"},
             {"SET", "the .vye file to write, or - for the standard output"}},
            {{Flag::Force, "replace SET if it exists; write values no window would store"}, shared.quiet},
            {"vyr-set load season.json season.vye",
             "vyr-set dump a.vye | jq '.RaceLaps[0] = 20' | vyr-set load --force - a.vye"},
            "",
            Load};
}

Command DiffCommand(const SharedUses& shared)
{
    return {
        "diff",
        "The fields in which two sets differ; status 1 when any does",
        "Prints one line per field that differs, named as the editor shows it:\n"
        "\"Race laps, Imola: 61 \u2192 62\". One of A and B may be -.",
        {{"A", "a .vye set file, or - for the standard input"}, {"B", "a .vye set file, or - for the standard input"}},
        {{Flag::Json, "print one JSON object listing the differences"},
         {Flag::Stat, "print how many entries of each field differ"},
         {Flag::Quiet, "print nothing; the status tells whether the sets differ"},
         {Flag::Force, "take a set whose checksum fails, saying so on stderr"},
         shared.ignore},
        {"vyr-set diff old.vye new.vye", "vyr-set diff --json a.vye b.vye | jq -r '.differences[].name'"},
        "the sets differ",
        Diff};
}

Command FixChecksumCommand(const SharedUses& shared)
{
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

// import-sav, export-sav, import-exe, export-exe: one shape, SET and GAMEDIR.
void AddExchangeCommands(CommandTable& table, const SharedUses& shared)
{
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

Command TakeCommand(const SharedUses& shared)
{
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

Command ExportCsvCommand(const SharedUses& shared)
{
    return {"export-csv",
            "Print one of SET's tables as CSV for a spreadsheet",
            "Prints a table of the set as CSV (RFC 4180, UTF-8), a row per team,\n"
            "driver or track with the editor's captions in the first row. Tables:\n"
            "names, teams, drivers, laps. A name that a spreadsheet would read as a\n"
            "number, a formula, a date or a truth value (007, +1, 1e5, =1+1, @SUM(1),\n"
            "1/2, Jan 5, TRUE), or that begins with ', is written with a ' in front,\n"
            "the form spreadsheets keep as text; import-csv takes it off again.",
            {shared.set, {"TABLE", "names, teams, drivers or laps"}},
            {{Flag::Output, "write the table to FILE rather than the standard output"},
             {Flag::Bom, "begin with the UTF-8 byte order mark some spreadsheets need"},
             {Flag::Separator, "SEP is comma (the default), semicolon or tab"},
             {Flag::Force, "replace FILE if it exists; take a set whose checksum fails"},
             shared.ignore,
             shared.quiet},
            {"vyr-set export-csv season.vye names > names.csv", "vyr-set export-csv --bom -o laps.csv season.vye laps",
             "vyr-set export-csv --separator semicolon --bom -o names.csv season.vye names"},
            "",
            ExportCsv};
}

Command ImportCsvCommand(const SharedUses& shared)
{
    return {"import-csv",
            "Store a table edited in a spreadsheet into SET (rewrites SET)",
            "Reads a table as export-csv writes it (columns and rows in any order,\n"
            "a byte order mark allowed), checks every cell as the editor's window\n"
            "does and stores the table as its OK would. The first bad cell is named\n"
            "by row and column, and then nothing is written. The text is UTF-8, or\n"
            "Windows-1252 when it is not UTF-8 (UTF-16 is refused); cells are\n"
            "separated by commas, semicolons or tabs, as the first row's captions\n"
            "are; lines end in CR LF, LF or CR, and empty rows at the end are left\n"
            "out. A ' in front of a name is taken off, as export-csv puts it there.",
            {{"SET", "the .vye set to store into"},
             {"TABLE", "names, teams, drivers or laps"},
             {"FILE", "the CSV file, or - for the standard input"}},
            {{Flag::Output, "write the new set to FILE and leave SET as it is"},
             {Flag::DryRun, "print what would change and write nothing"},
             {Flag::Json, "print the changes as diff --json does"},
             {Flag::Force, "replace the FILE of -o; take a set whose checksum fails"},
             shared.ignore,
             shared.quiet},
            {"vyr-set import-csv season.vye names names.csv", "vyr-set import-csv --dry-run season.vye laps laps.csv"},
            "",
            ImportCsv};
}

}  // namespace

void Invocation::Note(const std::string& text) const
{
    if (!options.quiet)
        err << "vyr-set: " << OneLine(text) << '\n';
}

void AddCommand(CommandTable& table, Command command)
{
    table.push_back(std::move(command));
}

// The commands in the order of the tool's help.
CommandTable BuiltInCommands()
{
    using Row = Command (*)(const SharedUses&);
    const SharedUses shared;
    CommandTable table;
    for (const Row row :
         {&InfoCommand, &CheckCommand, &NewCommand, &DumpCommand, &LoadCommand, &DiffCommand, &FixChecksumCommand})
        AddCommand(table, row(shared));
    AddExchangeCommands(table, shared);
    for (const Row row : {&TakeCommand, &ExportCsvCommand, &ImportCsvCommand})
        AddCommand(table, row(shared));
    return table;
}

}  // namespace vyr::cli
