// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/layout/editor_file.h"

#include "model/layout/checksum.h"
#include "model/layout/defaults.h"
#include "model/files/file_io.h"
#include "model/text/messages.h"
#include "model/layout/state_image.h"

namespace vyr {

ZeroFileError::ZeroFileError(const std::string& name) : VyrError(msg::ZeroFile(name)) {}

void RefuseAllZero(std::span<const std::uint8_t> bytes, const std::string& name)
{
    if (AllZero(bytes.data(), bytes.size()))
        throw ZeroFileError(name);
}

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

LoadOutcome LoadEditorFile(EditSet& set, const std::string& name)
{
    EditorFileBytes bytes{};
    if (!ReadFileStartIfPresent(name, bytes)) {
        set.CurrentFileName.clear();
        SetDefaults(set);
        return LoadOutcome::Missing;
    }
    if (!EditorFileChecksumHolds(bytes))
        return LoadOutcome::BadChecksum;
    DecodeEditorFile(bytes, set);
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
