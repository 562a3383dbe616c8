// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/file_kind.h"

#include <algorithm>
#include <cctype>

#include "exchange/exe_exchange.h"
#include "exchange/sav_exchange.h"
#include "model/layout/editor_file.h"
#include "model/files/file_io.h"
#include "model/layout/state_image.h"

namespace vyr {

namespace {

std::string Lower(std::string text)
{
    // std::tolower is undefined for negative values other than EOF, so each character passes
    // through unsigned char first.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

bool EndsWith(const std::string& text, const std::string& end)
{
    // The length test comes first because the subtraction is unsigned: for "a" against ".vye", 1 -
    // 4 would wrap to a huge position and compare would throw.
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

std::optional<FileKind> KindOfContent(const std::string& path, std::uint64_t size, std::span<const std::uint8_t> head)
{
    // The copies below rely on this: a 20000-byte file must come with all its bytes.
    if (head.size() < std::min<std::uint64_t>(size, EditorFileSize))
        return std::nullopt;
    // The name says what the editor and the exchanges would take the file
    // for, whatever its length: a short one is a damaged file of that kind,
    // as its loader refuses it.
    const std::string name = Lower(FileNamePart(path));
    if (EndsWith(name, ".vye"))
        return FileKind::SetFile;
    if (name == StateFileName)
        return FileKind::StateFile;
    if (name == ExecutableName)
        return FileKind::Executable;
    if (size < StateImageSize)
        return std::nullopt;
    // Tried before the state image because a set file begins with one and could otherwise pass for
    // a state file.
    if (size >= EditorFileSize) {
        EditorFileBytes set;
        std::copy_n(head.begin(), EditorFileSize, set.begin());
        if (EditorFileChecksumHolds(set))
            return FileKind::SetFile;
    }
    StateImageBytes image;
    std::copy_n(head.begin(), StateImageSize, image.begin());
    if (StateFileAccepted(image))
        return FileKind::StateFile;
    // Neither check accepted the content, so length decides: 1954115 bytes or more is an
    // executable, 30000 a set file, 20000 a state file.
    if (size >= ExeMinimumSize)
        return FileKind::Executable;
    return size >= EditorFileSize ? FileKind::SetFile : FileKind::StateFile;
}

std::uint64_t LoaderReads(FileKind kind)
{
    switch (kind) {
    case FileKind::SetFile: return EditorFileSize;
    case FileKind::StateFile: return StateImageSize;
    case FileKind::Executable: return ExeMinimumSize;
    }
    return 0;
}

}  // namespace vyr
