#include "cli/commands.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cctype>
#include <iterator>

#include "cli/set_diff.h"
#include "cli/set_json.h"
#include "cli/summary.h"
#include "exchange/exe_exchange.h"
#include "exchange/game_files.h"
#include "exchange/sav_exchange.h"
#include "model/checksum.h"
#include "model/defaults.h"
#include "model/editor_file.h"
#include "model/errors.h"
#include "model/file_io.h"
#include "model/messages.h"
#include "model/state_image.h"

namespace vyr::cli {

namespace {

// A file error names the file: the terminal has no dialog that says which one.
template <typename Fn>
auto OnFile(const std::string& path, Fn fn)
{
    try {
        return fn();
    } catch (const IoError& e) {
        throw Failure(path + ": " + e.what());
    }
}

void RequireFile(const std::string& path)
{
    if (!FileExists(path))
        throw Failure(msg::DontExist(FileNamePart(path)));
}

std::uint64_t FileSize(const std::string& path)
{
    struct stat st{};
    if (::stat(path.c_str(), &st) != 0)
        throw Failure(path + ": " + IoError::FromErrno(errno, path).what());
    return static_cast<std::uint64_t>(st.st_size);
}

std::vector<std::uint8_t> ReadStart(const std::string& path, std::size_t count)
{
    return OnFile(path, [&] { return ReadFileStart(path, count); });
}

// A set file whose checksum holds, with the window's messages otherwise.
EditorFileBytes ReadSetFile(const std::string& path)
{
    RequireFile(path);
    const EditorFileRead read = OnFile(path, [&] { return ReadEditorFile(path); });
    if (!read.checksumHolds)
        throw Failure(msg::ErrorIn(FileNamePart(path)));
    return read.bytes;
}

// The window names the game's file in its message; another name gets the set file's form.
std::string StateFileError(const std::string& path)
{
    std::string name = FileNamePart(path);
    std::string lower = name;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower == "qelstate.sav" ? std::string(msg::SavError) : msg::ErrorIn(name);
}

enum class Kind { SetFile, StateFile, Executable };

// An executable is told by its length alone: the game's own build holds
// every place of the patch table.
Kind KindOf(const std::string& path, std::uint64_t size)
{
    if (size == EditorFileSize)
        return Kind::SetFile;
    if (size == StateImageSize)
        return Kind::StateFile;
    if (size >= ExeMinimumSize)
        return Kind::Executable;
    throw Failure(msg::UnknownKind(path, size));
}

// The folder as the set keeps it: ending with its separator, at most 79 characters.
std::string GamePathFor(const std::string& folder)
{
    std::string path = folder;
    if (!path.empty() && path.back() != '/')
        path += '/';
    if (path.size() > ShortString::MaxLength)
        throw Failure(msg::GameFolderTooLong(folder));
    return path;
}

// A set file's set, pointed at the game folder of the command line.
struct ExchangeSet {
    EditSet set;
    ShortString storedGamePath;
};

ExchangeSet SetForExchange(const std::string& setPath, const std::string& gameDir)
{
    const auto bytes = ReadSetFile(setPath);
    ExchangeSet e;
    DecodeEditorFile(bytes, e.set);
    e.storedGamePath = e.set.GamePath();
    e.set.GamePath().Assign(GamePathFor(gameDir));
    return e;
}

// An import leaves the set's own game folder as the set file had it.
void SaveAfterImport(ExchangeSet& e, const std::string& setPath)
{
    e.set.GamePath() = e.storedGamePath;
    OnFile(setPath, [&] { SaveEditorFile(e.set, setPath); });
}

void ReportBackup(bool existedBefore, const std::string& path, const std::string& backup, std::ostream& out)
{
    if (!existedBefore && FileExists(backup))
        out << msg::BackupKept(path, backup) << '\n';
}

struct Verdict {
    bool holds;
    std::string text;
};

Verdict SetVerdict(const std::string& path, const EditorFileBytes& bytes)
{
    if (EditorFileChecksumHolds(bytes))
        return {true, msg::ChecksumHolds};
    return {false, msg::ErrorIn(FileNamePart(path))};
}

Verdict StateVerdict(const std::string& path, const StateImageBytes& image)
{
    if (StateImageChecksumHolds(image))
        return {true, msg::ChecksumHolds};
    return {false, StateFileError(path)};
}

template <typename Bytes>
Bytes Block(const std::vector<std::uint8_t>& data)
{
    Bytes bytes;
    std::copy_n(data.begin(), bytes.size(), bytes.begin());
    return bytes;
}

std::string ReadAllText(const std::string& path, std::istream& in)
{
    if (path == "-")
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    RequireFile(path);
    const auto data = ReadStart(path, FileSize(path));
    return {data.begin(), data.end()};
}

// nlohmann's texts start with "[json.exception...] "; the reader needs only the rest.
std::string ParseErrorText(const std::string& what)
{
    const auto close = what.find("] ");
    return close == std::string::npos ? what : what.substr(close + 2);
}

}  // namespace

int Info(const std::string& path, std::ostream& out)
{
    RequireFile(path);
    const std::uint64_t size = FileSize(path);
    EditSet set;
    Verdict verdict;
    switch (KindOf(path, size)) {
    case Kind::SetFile: {
        const auto bytes = Block<EditorFileBytes>(ReadStart(path, EditorFileSize));
        verdict = SetVerdict(path, bytes);
        DecodeEditorFile(bytes, set);
        out << path << ": set file (" << size << " bytes), " << verdict.text << '\n';
        DescribeSetOnly(set, out);
        DescribeStateImage(set, out);
        DescribeExeSettings(set, out);
        break;
    }
    case Kind::StateFile: {
        set.StateImage = Block<StateImageBytes>(ReadStart(path, StateImageSize));
        verdict = StateVerdict(path, set.StateImage);
        UnpackStateImage(set);
        out << path << ": saved-state file (" << size << " bytes), " << verdict.text << '\n';
        DescribeStateImage(set, out);
        break;
    }
    case Kind::Executable: {
        verdict = {true, msg::NoChecksum};
        out << path << ": game executable (" << size << " bytes), " << verdict.text << '\n';
        // The exchange names the executable by the game folder; another name has no values to show.
        if (FileNamePart(path) != ExecutableName) {
            out << msg::ExeNameNeeded << '\n';
            break;
        }
        set.GamePath().Assign(GamePathFor(FolderPart(path)));
        const ExeResult result = OnFile(path, [&] { return ImportExecutable(set); });
        if (result.outcome != ExeOutcome::Done)
            throw Failure(MessageFor(result));
        DescribeExeSettings(set, out);
        break;
    }
    }
    return verdict.holds ? ExitOk : ExitFailedCheck;
}

int Check(const std::vector<std::string>& paths, std::ostream& out, std::ostream& err)
{
    int status = ExitOk;
    for (const auto& path : paths) {
        try {
            RequireFile(path);
            const std::uint64_t size = FileSize(path);
            Verdict verdict;
            switch (KindOf(path, size)) {
            case Kind::SetFile:
                verdict = SetVerdict(path, Block<EditorFileBytes>(ReadStart(path, EditorFileSize)));
                break;
            case Kind::StateFile:
                verdict = StateVerdict(path, Block<StateImageBytes>(ReadStart(path, StateImageSize)));
                break;
            case Kind::Executable: verdict = {true, msg::NoChecksum}; break;
            }
            out << path << ": " << verdict.text << '\n';
            if (!verdict.holds && status == ExitOk)
                status = ExitFailedCheck;
        } catch (const Failure& e) {
            // One unreadable file does not keep the others from being checked.
            err << e.what() << '\n';
            status = ExitError;
        }
    }
    return status;
}

int New(const std::string& setPath, bool replace)
{
    EditSet set;
    SetDefaults(set);
    const auto bytes = EncodeEditorFile(set);
    OnFile(setPath, [&] {
        if (replace)
            ReplaceFile(setPath, bytes);
        else if (!CreateFileOnce(setPath, bytes))
            throw Failure(msg::AlreadyExists(setPath));
    });
    return ExitOk;
}

int Dump(const std::string& setPath, std::ostream& out)
{
    out << FormatSetJson(DumpSetJson(ReadSetFile(setPath)));
    return ExitOk;
}

int Load(const std::string& jsonPath, const std::string& setPath, std::istream& in)
{
    const std::string text = ReadAllText(jsonPath, in);
    const std::string source = jsonPath == "-" ? std::string("stdin") : jsonPath;
    Json doc;
    try {
        doc = Json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        throw Failure(source + ": not valid JSON: " + ParseErrorText(e.what()));
    }
    EditorFileBytes bytes;
    try {
        bytes = LoadSetJson(doc);
    } catch (const JsonError& e) {
        throw Failure(source + ": " + e.what());
    }
    OnFile(setPath, [&] { ReplaceFile(setPath, bytes); });
    return ExitOk;
}

int Diff(const std::string& pathA, const std::string& pathB, std::ostream& out)
{
    const auto a = ReadSetFile(pathA);
    const auto b = ReadSetFile(pathB);
    const auto lines = DiffSets(a, b);
    for (const auto& line : lines)
        out << line << '\n';
    return lines.empty() ? ExitOk : ExitFailedCheck;
}

int FixChecksum(const std::string& path, std::ostream& out)
{
    RequireFile(path);
    // Only a file of the state file's size: the same four bytes of a set file
    // lie inside its image, and renewing them would break the set's own checksum.
    const std::uint64_t size = FileSize(path);
    if (size > StateImageSize)
        throw Failure(msg::NotStateFile(path, size));
    const auto original = ReadStart(path, StateImageSize);
    auto image = Block<StateImageBytes>(original);
    if (StateImageChecksumHolds(image)) {
        out << path << ": " << msg::ChecksumHolds << '\n';
        return ExitOk;
    }
    const std::string backup = path + ".bak";
    const bool backedUp = OnFile(backup, [&] { return KeepBackupOnce(path, backup); });
    RenewStateImageChecksum(image);
    OnFile(path, [&] { ReplaceFile(path, image); });
    out << path << ": " << msg::ChecksumRenewed;
    if (backedUp)
        out << " (old file kept as " << backup << ")";
    out << '\n';
    return ExitOk;
}

int ImportSav(const std::string& setPath, const std::string& gameDir)
{
    ExchangeSet e = SetForExchange(setPath, gameDir);
    const SavImportOutcome outcome = OnFile(StateFilePath(e.set), [&] { return ImportStateFile(e.set); });
    if (outcome != SavImportOutcome::Imported)
        throw Failure(MessageFor(outcome));
    SaveAfterImport(e, setPath);
    return ExitOk;
}

int ExportSav(const std::string& setPath, const std::string& gameDir, std::ostream& out)
{
    ExchangeSet e = SetForExchange(setPath, gameDir);
    const std::string statePath = StateFilePath(e.set);
    const std::string backup = StateBackupPath(e.set);
    const bool hadBackup = FileExists(backup);
    OnFile(statePath, [&] { ExportStateFile(e.set); });
    ReportBackup(hadBackup, statePath, backup, out);
    return ExitOk;
}

int ImportExe(const std::string& setPath, const std::string& gameDir)
{
    ExchangeSet e = SetForExchange(setPath, gameDir);
    const ExeResult result = OnFile(ExecutablePath(e.set), [&] { return ImportExecutable(e.set); });
    if (result.outcome != ExeOutcome::Done)
        throw Failure(MessageFor(result));
    SaveAfterImport(e, setPath);
    return ExitOk;
}

int ExportExe(const std::string& setPath, const std::string& gameDir, std::ostream& out)
{
    const ExchangeSet e = SetForExchange(setPath, gameDir);
    const std::string exePath = ExecutablePath(e.set);
    const std::string backup = ExecutableBackupPath(e.set);
    const bool hadBackup = FileExists(backup);
    const ExeResult result = OnFile(exePath, [&] { return ExportExecutable(e.set); });
    if (result.outcome != ExeOutcome::Done)
        throw Failure(MessageFor(result));
    ReportBackup(hadBackup, exePath, backup, out);
    return ExitOk;
}

}  // namespace vyr::cli
