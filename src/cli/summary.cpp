#include "cli/summary.h"

#include <array>
#include <string>

#include "cli/set_json.h"
#include "model/labels.h"

namespace vyr::cli {

namespace {


// A text field's bytes for a terminal: Latin-1 shown as such, control bytes
// as '?' so that a damaged name cannot drive the terminal. Padded to `width`.
std::string Shown(const std::string& bytes, std::size_t width = 0)
{
    std::string safe = bytes.empty() ? std::string("-") : bytes;
    for (char& c : safe) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 || (b >= 0x7F && b < 0xA0))
            c = '?';
    }
    if (safe.size() < width)
        safe.append(width - safe.size(), ' ');
    return Latin1ToUtf8(safe);
}

std::string Right(const std::string& text, std::size_t width)
{
    return text.size() < width ? std::string(width - text.size(), ' ') + text : text;
}

}  // namespace

void DescribeSetOnly(const EditSet& set, std::ostream& out)
{
    out << "Description: " << Shown(TextOf(set.Description)) << '\n';
    out << "Game folder: " << Shown(set.GamePath().Str()) << '\n';
}

void DescribeStateImage(const EditSet& set, std::ostream& out)
{
    out << "Teams:\n";
    for (int t = 1; t <= TeamCount; ++t)
        out << Right(std::to_string(t), 4) << "  " << Shown(TextOf(set.TeamName[t]), 13)
            << "  engine " << Shown(TextOf(set.EngineName[t])) << '\n';
    out << "Seats:\n";
    for (int s = 1; s <= SeatCount; ++s) {
        const int car = set.SlotCarNumber[s];
        const bool known = car >= 1 && car <= MaxCarNumber;
        const std::string driver = known ? TextOf(set.DriverName[car]) : std::string("(no such car)");
        out << Right(std::to_string(s), 4) << "  team " << Right(std::to_string((s + 1) / 2), 2) << "  car "
            << Right(std::to_string(car), 3) << "  ";
        if (set.SlotFlag[s])
            out << Shown(driver, 24) << "  selected";
        else
            out << Shown(driver);
        out << '\n';
    }
}

void DescribeExeSettings(const EditSet& set, std::ostream& out)
{
    out << "Race laps:\n";
    for (int t = set.RaceLaps.Low; t <= set.RaceLaps.High; ++t)
        out << "  " << Shown(TrackNames[t - 1], 12) << Right(std::to_string(set.RaceLaps[t]), 4) << '\n';
    out << "Pit order:";
    for (int p = set.PitOrder.Low; p <= set.PitOrder.High; ++p)
        out << ' ' << static_cast<int>(set.PitOrder[p]);
    out << '\n';
    out << "Driving aids:\n";
    for (int level = set.DrivingAids.Low; level <= set.DrivingAids.High; ++level) {
        out << "  " << Shown(LevelNames[level - 1], 10);
        std::string aids;
        for (int aid = set.DrivingAids[level].Low; aid <= set.DrivingAids[level].High; ++aid)
            if (set.DrivingAids[level][aid] != 0)
                aids += (aids.empty() ? "" : ", ") + std::string(AidNames[aid]);
        out << (aids.empty() ? std::string("none") : aids) << '\n';
    }
    // The game keeps the limit as mph x 324 + 392 in 16 bits.
    const int mph = static_cast<std::uint16_t>(set.SpeedLimit - 392) / 324;
    out << "Speed limit: " << mph << " mph (= " << mph * 16 / 10 << " kph)"
        << (set.NoSpeedLimit ? ", removed" : "") << '\n';
}

}  // namespace vyr::cli
