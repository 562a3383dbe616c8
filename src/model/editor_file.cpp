/*
 * Turns the set into one checksummed block of EditorFileSize bytes and back, and moves that block
 * to and from disk. Loading reads the block into a local copy and tests it before the set is
 * touched, so a rejected or unreadable file leaves the set alone. Saving builds the block in
 * memory first and then hands it to ReplaceFile.
 */
#include "model/editor_file.h"

#include <algorithm>

#include "model/checksum.h"
#include "model/defaults.h"
#include "model/file_io.h"
#include "model/state_image.h"

namespace vyr {

bool EditorFileChecksumHolds(const EditorFileBytes& bytes)
{
    return ChecksumHolds(bytes.data(), EditorChecksumOffset);
}

EditorFileBytes EncodeEditorFile(EditSet& set)
{
    // The image row copies StateImage as it stands, so packing has to come first.
    PackStateImage(set);
    EditorFileBytes bytes{};
    WriteFields(EditorFileFields, set, bytes);
    // Last, because the sum runs over the bytes written above.
    StoreChecksum(bytes.data(), EditorChecksumOffset);
    return bytes;
}

void DecodeEditorFile(const EditorFileBytes& bytes, EditSet& set)
{
    ReadFields(EditorFileFields, bytes, set);
    UnpackStateImage(set);
}

EditorFileRead ReadEditorFile(const std::string& name)
{
    const auto data = ReadFileStart(name, EditorFileSize);
    EditorFileRead read;
    std::copy(data.begin(), data.end(), read.bytes.begin());
    read.checksumHolds = EditorFileChecksumHolds(read.bytes);
    return read;
}

LoadOutcome LoadEditorFile(EditSet& set, const std::string& name)
{
    if (!FileExists(name)) {
        set.CurrentFileName.clear();
        SetDefaults(set);
        return LoadOutcome::Missing;
    }
    const EditorFileRead read = ReadEditorFile(name);
    if (!read.checksumHolds)
        return LoadOutcome::BadChecksum;
    DecodeEditorFile(read.bytes, set);
    set.CurrentFileName = name;
    return LoadOutcome::Loaded;
}

void SaveEditorFile(EditSet& set, const std::string& name)
{
    const auto bytes = EncodeEditorFile(set);
    ReplaceFile(name, bytes);
}

}  // namespace vyr
