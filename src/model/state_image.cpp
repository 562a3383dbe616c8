/*
 * Moves the editable values between the raw saved-state image and the separate fields of an
 * EditSet, both held in the same set. Unpacking fills the fields from the image; packing writes
 * them back over the same bytes and leaves the rest of the image as it was. Both walk
 * GameOptionRuns in table order, which matters to packing because runs overlap. Packing does not
 * renew the checksum, so RenewStateImageChecksum has to follow it.
 */
#include "model/state_image.h"

#include <algorithm>

#include "model/checksum.h"

namespace vyr {

// Entry 32 (show distance) is written after the run of 6..23, over the two
// image bytes that entries 18 and 19 also map to; the pack writes it to 6477 too.
const std::array<OptionRun, 12> GameOptionRuns{{
    {1, 5, 643},
    {6, 23, 6464},
    {24, 24, 390},
    {25, 31, 123},
    {32, 32, 6476},
    {33, 37, 131},
    {39, 43, 136},
    {45, 46, 192},
    {47, 50, 148},
    {51, 90, 152},
    {91, 131, 194},
    {133, 136, 143},
}};

namespace {

template <std::size_t N>
void CopyOut(const StateImageBytes& image, int offset, FixedText<N>& field)
{
    // All N bytes are copied, whatever follows a terminator included, so an unedited text packs
    // back unchanged.
    std::copy_n(image.begin() + offset, N, field.begin());
}

template <std::size_t N>
void CopyIn(StateImageBytes& image, int offset, const FixedText<N>& field)
{
    std::copy(field.begin(), field.end(), image.begin() + offset);
}

}  // namespace

void UnpackStateImage(EditSet& set)
{
    const auto& image = set.StateImage;
    for (int i = 1; i <= 40; ++i) {
        // Fields count from 1, image bytes from 0. A slot byte of 0x85 gives flag 1 and car number
        // 5.
        const std::uint8_t slot = image[image::SlotBytes + i - 1];
        set.SlotFlag[i] = (slot & 0x80) ? 1 : 0;
        set.SlotCarNumber[i] = slot & 0x7F;
        set.CarSeat[i] = image[image::CarSeats + i - 1];
        CopyOut(image, image::DriverNames + 24 * (i - 1), set.DriverName[i]);
    }
    for (int t = 1; t <= 20; ++t) {
        CopyOut(image, image::TeamNames + 13 * (t - 1), set.TeamName[t]);
        CopyOut(image, image::EngineNames + 13 * (t - 1), set.EngineName[t]);
    }
    // Entry 8 comes from byte 6464 + 8 - 6 = 6466. Entries 38, 44 and 132 are in no run and keep
    // their values.
    for (const auto& run : GameOptionRuns)
        for (int e = run.FirstEntry; e <= run.LastEntry; ++e)
            set.GameOptions[e] = image[run.ImageOffset + e - run.FirstEntry];
    for (int c = 1; c <= 42; ++c)
        set.CockpitColour[c] = image[image::CockpitColours + c - 1];
}

void PackStateImage(EditSet& set)
{
    auto& image = set.StateImage;
    for (int i = 1; i <= 40; ++i) {
        const std::uint8_t number = set.SlotCarNumber[i];
        // Any nonzero flag sets bit 7, so it reads back as 1.
        image[image::SlotBytes + i - 1] = set.SlotFlag[i] != 0 ? (number | 0x80) : number;
        image[image::CarSeats + i - 1] = set.CarSeat[i];
        CopyIn(image, image::DriverNames + 24 * (i - 1), set.DriverName[i]);
    }
    for (int t = 1; t <= 20; ++t) {
        CopyIn(image, image::TeamNames + 13 * (t - 1), set.TeamName[t]);
        CopyIn(image, image::EngineNames + 13 * (t - 1), set.EngineName[t]);
    }
    for (const auto& run : GameOptionRuns) {
        for (int e = run.FirstEntry; e <= run.LastEntry; ++e)
            image[run.ImageOffset + e - run.FirstEntry] = set.GameOptions[e];
        // Entries 18, 19 and 32 all unpack to entry 32's value after this.
        if (run.FirstEntry == 32)
            image[image::ShowDistanceCopy] = set.GameOptions[32];
        // Unpacking reads only the first copy, at 194; this keeps the second, bytes 258 to 298,
        // equal to it.
        if (run.FirstEntry == 91)
            for (int e = 91; e <= 131; ++e)
                image[image::InitStringCopy + e - 91] = set.GameOptions[e];
    }
    for (int c = 1; c <= 42; ++c)
        image[image::CockpitColours + c - 1] = set.CockpitColour[c];
}

bool StateImageChecksumHolds(const StateImageBytes& image)
{
    return ChecksumHolds(image.data(), StateChecksumOffset);
}

void RenewStateImageChecksum(StateImageBytes& image)
{
    StoreChecksum(image.data(), StateChecksumOffset);
}

}  // namespace vyr
