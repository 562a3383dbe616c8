// SPDX-License-Identifier: GPL-3.0-or-later
// The editor-file loader on any bytes: a file that fails its checksum must
// change nothing; one that passes must decode and encode back to itself, and
// what loads and saves loads again (or its save is refused before writing,
// when the set would be a file of zeros).

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

#include "model/layout/checksum.h"
#include "model/layout/defaults.h"
#include "model/layout/editor_file.h"
#include "model/text/errors.h"
#include "model/layout/field_table.h"

using namespace vyr;

namespace {

std::string ScratchName(const char* suffix)
{
    return std::string(access("/dev/shm", W_OK) == 0 ? "/dev/shm/vyr-fuzz-editor-" : "/tmp/vyr-fuzz-editor-") +
           std::to_string(::getpid()) + suffix;
}

const std::string& ScratchFile()
{
    static const std::string name = ScratchName(".vye");
    return name;
}

const std::string& SavedFile()
{
    static const std::string name = ScratchName(".saved.vye");
    return name;
}

// Saves the loaded set; the file it writes loads again to the same set. A set
// that would save as zeros is refused, and no file is made.
void SaveAndLoadAgain(EditSet& loaded)
{
    std::remove(SavedFile().c_str());
    try {
        SaveEditorFile(loaded, SavedFile());
    } catch (const ZeroFileError&) {
        if (access(SavedFile().c_str(), F_OK) == 0)
            std::abort();
        return;
    }
    EditSet again;
    if (LoadEditorFile(again, SavedFile()) != LoadOutcome::Loaded)
        std::abort();
    if (EncodeEditorFile(again) != EncodeEditorFile(loaded))
        std::abort();
}

void WriteFile(const std::uint8_t* data, std::size_t size)
{
    FILE* f = std::fopen(ScratchFile().c_str(), "wb");
    if (!f)
        std::abort();
    if (size)
        std::fwrite(data, 1, size, f);
    std::fclose(f);
}

// The bytes that encoding does not give back as they were read, from the
// field table: reserved bytes (written as zero), the second copies the image
// keeps, a byte two fields share, and the file's checksum.
std::array<bool, EditorFileSize> RewrittenBytes()
{
    std::array<bool, EditorFileSize> rewritten{};
    const auto mark = [&](std::size_t first, std::size_t end) {
        for (std::size_t at = first; at < end; ++at)
            rewritten.at(at) = true;
    };
    for (const FieldRow& row : EditorFileFields) {
        if (row.kind == FieldKind::Reserved || row.kind == FieldKind::Checksum)
            mark(row.offset, row.End());
        if (row.kind == FieldKind::Image)
            for (const FieldRow& inner : StateImageFields)
                if (inner.copy)
                    mark(row.offset + inner.offset, row.offset + inner.End());
        for (const FieldRow& other : EditorFileFields)
            if (&other != &row && other.kind != FieldKind::Image && row.kind != FieldKind::Image)
                mark(std::max(row.offset, other.offset), std::min(row.End(), other.End()));
    }
    return rewritten;
}

void Blank(EditorFileBytes& bytes)
{
    static const std::array<bool, EditorFileSize> rewritten = RewrittenBytes();
    for (std::size_t at = 0; at < EditorFileSize; ++at)
        if (rewritten[at])
            bytes[at] = 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static EditSet reference = [] {
        EditSet set;
        SetDefaults(set);
        return set;
    }();

    // As it comes: a short file is an I/O error, a bad checksum changes nothing.
    WriteFile(data, size);
    EditSet set = reference;
    try {
        const LoadOutcome outcome = LoadEditorFile(set, ScratchFile());
        if (outcome == LoadOutcome::Loaded)
            SaveAndLoadAgain(set);
        if (outcome == LoadOutcome::BadChecksum &&
            (set.StateImage != reference.StateImage || set.CarPerfA != reference.CarPerfA ||
             set.CurrentFileName != reference.CurrentFileName))
            std::abort();
    } catch (const IoError&) {
        if (size >= EditorFileSize)
            std::abort();
    }

    // With the checksum made valid: decode, encode, compare.
    if (size >= EditorFileSize) {
        EditorFileBytes bytes;
        std::memcpy(bytes.data(), data, EditorFileSize);
        StoreChecksum(bytes.data(), EditorChecksumOffset);
        EditSet decoded = reference;
        DecodeEditorFile(bytes, decoded);
        EditorFileBytes again = EncodeEditorFile(decoded);
        if (AllZero(again.data(), again.size()))
            SaveAndLoadAgain(decoded);  // must be refused
        else if (!EditorFileChecksumHolds(again))
            std::abort();
        // A short string's length byte above its room is read and written as its room.
        for (const FieldRow& row : EditorFileFields)
            if (row.kind == FieldKind::ShortText)
                for (std::size_t k = 0; k < row.count; ++k) {
                    std::uint8_t& length = bytes[row.offset + row.width * k];
                    length = std::min<std::uint8_t>(length, static_cast<std::uint8_t>(row.width - 1));
                }
        Blank(bytes);
        Blank(again);
        if (std::memcmp(bytes.data(), again.data(), EditorFileSize) != 0)
            std::abort();
    }
    return 0;
}
