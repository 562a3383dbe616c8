// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/file_verdict.h"

#include <algorithm>
#include <cctype>

#include "cli/cli_messages.h"
#include "cli/command_helpers.h"
#include "exchange/file_kind.h"
#include "exchange/sav_exchange.h"
#include "model/layout/editor_file.h"
#include "model/files/file_io.h"
#include "model/text/messages.h"
#include "model/layout/state_image.h"

namespace vyr::cli {

namespace {

// Tells which kind of file an input is and whether it is sound. KindOf comes first: it judges by
// size and content, and may refill the input's bytes, which VerdictOf then uses for the checksum.
// VerdictOf weighs the size against what the loader of that kind reads before it looks at a
// checksum. FileJson joins both results in one object, and the small switches translate a kind
// into its texts and into the enum of the exchange code.
const char* KindName(Kind kind)
{
    switch (kind) {
    case Kind::SetFile: return "set";
    case Kind::StateFile: return "state";
    case Kind::Executable: return "executable";
    }
    return "";
}

// The window names the game's file in its message; another name gets the set file's form.
std::string StateFileError(const std::string& path)
{
    std::string name = FileNamePart(path);
    std::string lower = name;
    // Only the copy is lowered, so QELSTATE.SAV matches too while the message keeps the name as
    // given. The lambda takes an unsigned char because std::tolower is undefined for negative
    // values other than EOF.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower == "qelstate.sav" ? msg::SavError.English() : msg::ErrorIn(name).English();
}

// The way back from the mapping at the end of KindOf, needed because LoaderReads takes a FileKind.
// A new kind has to be added to both.
FileKind FileKindOf(Kind kind)
{
    switch (kind) {
    case Kind::SetFile: return FileKind::SetFile;
    case Kind::StateFile: return FileKind::StateFile;
    case Kind::Executable: return FileKind::Executable;
    }
    return FileKind::Executable;
}

}  // namespace

// The wording for messages; KindName gives the short form that goes into the JSON.
const char* KindText(Kind kind)
{
    switch (kind) {
    case Kind::SetFile: return "set file";
    case Kind::StateFile: return "saved-state file";
    case Kind::Executable: return "game executable";
    }
    return "";
}

Kind KindOf(Input& input)
{
    // An input that was not read whole can still be judged by its start, if it is a regular file
    // that can be opened again by its path.
    if (!input.complete && input.regular && input.size >= StateImageSize)
        input.bytes = OnFile(input.path, [&] {
            // Picks a length that the reported size covers: a whole set file's where there is that
            // much, otherwise a state image's, which the condition above has made sure of.
            return ReadFileStart(input.path, input.size >= EditorFileSize ? EditorFileSize : StateImageSize);
        });
    const auto kind = KindOfContent(input.path == "-" ? std::string() : input.path, input.size, input.bytes);
    if (!kind) {
        // An input not read whole gets the message that states the bound, in megabytes: 8 << 20
        // shifted back by 20 gives 8.
        if (!input.complete)
            throw Failure(climsg::NotAnyKind(input.name, FileBound >> 20));
        throw Failure(msg::UnknownKind(input.name, input.size));
    }
    switch (*kind) {
    case FileKind::SetFile: return Kind::SetFile;
    case FileKind::StateFile: return Kind::StateFile;
    case FileKind::Executable: return Kind::Executable;
    }
    return Kind::Executable;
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
        // Block copies a fixed number of bytes and checks no length, so input.bytes must hold at
        // least a whole set file by now. The state image below needs the same of its own size.
        if (EditorFileChecksumHolds(Block<EditorFileBytes>(input.bytes)))
            return {true, "holds", msg::ChecksumHolds};
        return {false, "fails", SetFileError(input.path)};
    case Kind::StateFile:
        if (StateFileAccepted(Block<StateImageBytes>(input.bytes)))
            return {true, "holds", msg::ChecksumHolds};
        return {false, "fails", StateFileError(input.path)};
    // An executable has no checksum to test, so being long enough is all it takes to count as
    // sound here.
    case Kind::Executable: return {true, "none", msg::NoChecksum};
    }
    return {};
}

// The size is that of the whole input, which can be more than the bytes held when KindOf has read
// only the start.
Json FileJson(const Input& input, Kind kind, const Verdict& verdict)
{
    return {{"file", PathJson(input.path)},
            {"kind", KindName(kind)},
            {"size", input.size},
            {"checksum", verdict.checksum},
            {"message", verdict.text}};
}

}  // namespace vyr::cli
