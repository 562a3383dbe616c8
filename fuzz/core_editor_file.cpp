// The editor-file loader on any bytes: a file that fails its checksum must
// change nothing; one that passes must decode and encode back to itself.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

#include "model/checksum.h"
#include "model/defaults.h"
#include "model/editor_file.h"
#include "model/errors.h"

using namespace vyr;

namespace {

const std::string& ScratchFile()
{
    static const std::string name = std::string(access("/dev/shm", W_OK) == 0 ? "/dev/shm/vyr-fuzz-editor-" : "/tmp/vyr-fuzz-editor-") + std::to_string(::getpid()) + ".vye";
    return name;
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

// Byte ranges that encoding does not give back as they were read.
struct Range {
    std::size_t first, last;
};
constexpr Range Rewritten[] = {
    {258, 298}, {6477, 6477},                 // the image keeps these twice
    {17811, 17814}, {17871, 17871}, {18567, EditorChecksumOffset - 1},  // reserved, written as zero
    {17991, 17991},                           // shared by two fields
    {EditorChecksumOffset, EditorFileSize - 1},
};

void Blank(EditorFileBytes& bytes)
{
    for (const auto& r : Rewritten)
        std::memset(bytes.data() + r.first, 0, r.last - r.first + 1);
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
        if (!EditorFileChecksumHolds(again))
            std::abort();
        // A short string's length byte above 79 is read and written as 79.
        for (int k = 0; k < 20; ++k)
            bytes[editor_file::BitmapNames + 80 * k] = std::min<std::uint8_t>(bytes[editor_file::BitmapNames + 80 * k], 79);
        for (int k = 0; k < 3; ++k)
            bytes[editor_file::PathSlots + 80 * k] = std::min<std::uint8_t>(bytes[editor_file::PathSlots + 80 * k], 79);
        Blank(bytes);
        Blank(again);
        if (std::memcmp(bytes.data(), again.data(), EditorFileSize) != 0)
            std::abort();
    }
    return 0;
}
