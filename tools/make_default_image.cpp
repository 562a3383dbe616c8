// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the editor's built-in factory state image (src/resources/default_qelstate.sav).
//
// The game's own factory file is not ours to ship, so this builds a stand-in
// from what is known of it: the factory car numbers in seats 1..28 (each
// seat's original driver grip equals the grip table entry of that number),
// the car-to-seat index, every standard option at its factory value (the init
// string at both of its places), the factory cockpit colours, zero names, zero
// everywhere else, and a valid checksum.
//
//   make_default_image OUTPUT

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

constexpr std::size_t ImageSize = 15946;
constexpr std::size_t ChecksumAt = 15942;

constexpr int SlotBytes = 14322;
constexpr int CarSeats = 14422;
constexpr int CockpitColours = 14362;

constexpr std::array<int, 28> FactoryCarNumbers{1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 14, 15,
                                                19, 20, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34};

constexpr std::array<std::uint8_t, 42> FactoryCockpitColours{
    16,  144, 16, 16,  16, 1,   124, 124, 214, 16, 32, 16, 16, 16, 144, 1,   16, 1,   218, 32, 144,
    214, 214, 1,  148, 67, 148, 148, 148, 1,   32, 32, 1,  1,  1,  1,   146, 1,  146, 8,   8,  8};

struct Option {
    int imageOffset;
    std::uint8_t value;
};

// Factory values of the standard options, by image byte.
constexpr std::array<Option, 35> FactoryOptions{{
    {644, 11},    // quick race track: Italy
    {643, 6},     // grid position
    {647, 5},     // quick race length %
    {6474, 15},   // practice minutes
    {6472, 15},   // qualifying minutes
    {6470, 20},   // race %
    {6480, 255},  // pit stop strategy: automatic
    {6481, 0},    // decide strategy at race start
    {6464, 2},    // turns in multiplayer mode
    {6466, 0},    // opposition standard: rookie
    {6468, 1},    // opposition spread: 1994 levels
    {6478, 0},    // player cars only: no
    {6476, 0},    // show distance: miles
    {6477, 0},    // ... kept twice
    {133, 0},     // date format
    {134, 255},   // hard disk swap file: yes
    {128, 0},     // BIOS palette: no
    {125, 1},     // mouse speed: medium
    {135, 0},     // disable joystick in menus: no
    {123, 2},     // menu delay
    {129, 0},     // fade speed (shown as 255)
    {136, 80},    // music volume
    {137, 80},    // background music
    {138, 80},    // engine volume
    {139, 80},    // skid volume
    {140, 80},    // sound effects
    {192, 0},     // comm port 1
    {193, 2},     // 9600 baud
    {148, 255},   // link type: direct
    {149, 0},     // modem link: wait for call
    {150, 255},   // dial using: pulse
    {151, 255},   // direct link: follow
    {143, 0},     // printer type: other
    {145, 0},     // printer port: LPT1
    {144, 255},   // end of line: LF
}};
// Printer form feed (146) and car failures (390) are 0 in the factory file.

constexpr char InitString[] = "ATZ&K0&M0^M";
constexpr std::array<int, 2> InitStringPlaces{194, 258};

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT\n", argv[0]);
        return 2;
    }
    std::vector<std::uint8_t> image(ImageSize, 0);

    for (std::size_t seat = 0; seat < FactoryCarNumbers.size(); ++seat) {
        const int number = FactoryCarNumbers[seat];
        image[SlotBytes + seat] = static_cast<std::uint8_t>(number);
        image[CarSeats + number - 1] = static_cast<std::uint8_t>(seat);
    }
    std::memcpy(&image[CockpitColours], FactoryCockpitColours.data(), FactoryCockpitColours.size());
    for (const auto& option : FactoryOptions)
        image[option.imageOffset] = option.value;
    for (const int place : InitStringPlaces)
        std::memcpy(&image[place], InitString, sizeof InitString);

    std::uint16_t byteSum = 0;
    std::uint16_t rotateAdd = 0;
    for (std::size_t i = 0; i < ChecksumAt; ++i) {
        byteSum = static_cast<std::uint16_t>(byteSum + image[i]);
        rotateAdd = static_cast<std::uint16_t>(((rotateAdd << 3) | (rotateAdd >> 13)) + image[i]);
    }
    image[ChecksumAt] = byteSum & 0xFF;
    image[ChecksumAt + 1] = byteSum >> 8;
    image[ChecksumAt + 2] = rotateAdd & 0xFF;
    image[ChecksumAt + 3] = rotateAdd >> 8;

    std::FILE* out = std::fopen(argv[1], "wb");
    if (!out || std::fwrite(image.data(), 1, image.size(), out) != image.size() || std::fclose(out) != 0) {
        std::perror(argv[1]);
        return 1;
    }
    return 0;
}
