// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/layout/editor_file.h"

#include <algorithm>
#include <cerrno>
#include <vector>

#include "model/files/file_io.h"
#include "model/layout/checksum.h"
#include "model/layout/defaults.h"
#include "model/layout/state_image.h"

namespace vyr {

bool EditorFileChecksumHolds(const EditorFileBytes& bytes)
{
    // A file of zeros would pass; saving refuses to write one, so none is a set.
    return !AllZero(bytes.data(), bytes.size()) && ChecksumHolds(bytes.data(), EditorChecksumOffset);
}

EditorFileBytes EncodeEditorFile(const EditSet& set)
{
    EditorFileBytes bytes{};
    WriteFields(EditorFileFields, set, bytes);
    // The fields are packed over the image as the file holds it, not into the
    // set's own image: the set stays as it is.
    const FieldRow& image = RowOfKind(EditorFileFields, FieldKind::Image);
    WriteFields(StateImageFields, set, std::span(bytes).subspan(image.offset, image.width));
    StoreChecksum(bytes.data(), EditorChecksumOffset);
    return bytes;
}

void DecodeEditorFile(const EditorFileBytes& bytes, EditSet& set)
{
    ReadFields(EditorFileFields, bytes, set);
    UnpackStateImage(set);
}

SetFileRead ReadSetFile(const std::string& path, Source source)
{
    SetFileRead read;
    std::vector<std::uint8_t> data;
    const auto judge = [&](std::span<const std::uint8_t> block) {
        std::copy_n(block.begin(), read.bytes.size(), read.bytes.begin());
        read.verdict =
            EditorFileChecksumHolds(read.bytes) ? SetFileRead::Verdict::Sound : SetFileRead::Verdict::ChecksumFails;
        return read;
    };
    const bool stream = source == Source::Streams && (path == "-" || !StatusOf(path).regular);
    if (!stream) {
        const auto size = RegularFileSizeIfPresent(path);
        if (!size)
            return read;
        read.size = *size;
        if (read.size < EditorFileSize) {
            // Opened and read all the same: a file that cannot be read (one
            // another program holds) says so before its length does.
            try {
                read.size = ReadWholeFile(path, EditorFileSize - 1).size();
                read.verdict = SetFileRead::Verdict::TooShort;
                return read;
            } catch (const FileTooLargeError&) {
                // It grew to a set's length meanwhile: read as one.
            }
        }
        return judge(ReadFileStart(path, EditorFileSize));
    }
    try {
        data = path == "-" ? ReadStandardInput(SetStreamLimit) : ReadWholeFile(path, SetStreamLimit, source);
    } catch (const FileTooLargeError&) {
        read.verdict = SetFileRead::Verdict::TooLong;
        read.size = SetStreamLimit + 1;
        return read;
    } catch (const IoError& e) {
        // Nothing there: no stream either.
        if (e.Code() == ENOENT && path != "-" && !FileExists(path))
            return read;
        throw;
    }
    read.size = data.size();
    if (read.size < EditorFileSize) {
        read.verdict = SetFileRead::Verdict::TooShort;
        return read;
    }
    return judge(data);
}

LoadOutcome LoadEditorFile(EditSet& set, const std::string& name)
{
    const SetFileRead read = ReadSetFile(name);
    if (read.verdict == SetFileRead::Verdict::Missing) {
        set.CurrentFileName.clear();
        SetDefaults(set);
        return LoadOutcome::Missing;
    }
    if (read.verdict == SetFileRead::Verdict::TooShort)
        throw IoError::ShortRead();
    if (read.verdict != SetFileRead::Verdict::Sound)
        return LoadOutcome::BadChecksum;
    DecodeEditorFile(read.bytes, set);
    set.CurrentFileName = name;
    return LoadOutcome::Loaded;
}

void SaveEditorFile(EditSet& set, const std::string& name)
{
    PackStateImage(set);
    const auto bytes = EncodeEditorFile(set);
    RefuseAllZero(bytes, name);
    ReplaceFile(name, bytes);
}

}  // namespace vyr
