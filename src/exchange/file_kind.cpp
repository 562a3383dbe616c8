#include "exchange/file_kind.h"

#include <algorithm>
#include <cctype>

#include "exchange/exe_exchange.h"
#include "exchange/sav_exchange.h"
#include "model/editor_file.h"
#include "model/file_io.h"
#include "model/state_image.h"

namespace vyr {

namespace {

std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

bool EndsWith(const std::string& text, const std::string& end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

FileKindResult KindOfFile(const std::string& path)
{
    FileKindResult result;
    result.size = RegularFileSize(path);
    const std::uint64_t size = result.size;
    if (size < StateImageSize)
        return result;
    const auto is = [&result](FileKind kind) {
        result.kind = kind;
        return result;
    };

    const std::size_t head = size >= EditorFileSize ? EditorFileSize : StateImageSize;
    const auto bytes = ReadFileStart(path, head);
    const std::string name = Lower(FileNamePart(path));
    if (head == EditorFileSize) {
        EditorFileBytes set;
        std::copy_n(bytes.begin(), EditorFileSize, set.begin());
        if (EditorFileChecksumHolds(set) || EndsWith(name, ".vye"))
            return is(FileKind::SetFile);
    }
    StateImageBytes image;
    std::copy_n(bytes.begin(), StateImageSize, image.begin());
    if (name == StateFileName || StateFileAccepted(image))
        return is(FileKind::StateFile);
    if (size >= ExeMinimumSize)
        return is(FileKind::Executable);
    return is(size >= EditorFileSize ? FileKind::SetFile : FileKind::StateFile);
}

}  // namespace vyr
