// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/summary.h"

#include <array>
#include <string>

#include "model/text/labels.h"
#include "model/files/path_text.h"
#include "model/text/text_codec.h"

namespace vyr::cli {

namespace {

// A text field's bytes for a terminal: Latin-1 shown as such, control bytes
// as '?' so that a damaged name cannot drive the terminal. Padded to `width`.
std::string Shown(const std::string& bytes, std::size_t width = 0)
{
    // An empty text is shown as "-", so its column does not look missing.
    std::string safe = bytes.empty() ? std::string("-") : bytes;
    for (char& c : safe) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 || (b >= 0x7F && b < 0xA0))
            c = '?';
    }
    // Padding comes before the conversion, while one byte is still one character; afterwards "é"
    // would count as two and shift the column.
    if (safe.size() < width)
        safe.append(width - safe.size(), ' ');
    return Latin1AsUtf8(safe);
}

// A path for a terminal: by the path rule (UTF-8 where its bytes are UTF-8,
// Latin-1 characters where not), control characters as '?'.
std::string ShownPath(const std::string& bytes)
{
    if (bytes.empty())
        return "-";
    return ForTerminal(PathAsUtf8(bytes));
}

// Text already as wide as the column is returned whole, not cut.
std::string Right(const std::string& text, std::size_t width)
{
    return text.size() < width ? std::string(width - text.size(), ' ') + text : text;
}

// The description's lines: the window separates them by CR LF; a lone CR or LF counts too.
std::vector<std::string> Lines(const std::string& text)
{
    // Starts with one empty line, so callers can use front() even for an empty text. "a\r\nb"
    // gives two lines, and a text ending in a line break gives an empty last one.
    std::vector<std::string> lines(1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            lines.emplace_back();
        } else {
            lines.back() += c;
        }
    }
    return lines;
}

// A stored 16592 gives (16592 - 392) / 324 = 50 mph. The cast wraps a value below 392 instead of
// letting it go negative, so a stored 0 reads as 65144 / 324 = 201. The division drops any
// remainder.
int SpeedLimitMph(const EditSet& set)
{
    // The game keeps the limit as mph x 324 + 392 in 16 bits.
    return static_cast<std::uint16_t>(set.SpeedLimit - 392) / 324;
}

// Control bytes stay as they are, unlike in Shown, so the JSON carries the field's own text.
std::string Text(const std::string& bytes)
{
    return Latin1AsUtf8(bytes);
}

}  // namespace

std::string ForTerminal(const std::string& utf8)
{
    std::string safe;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        const bool c1 = b == 0xC2 && i + 1 < utf8.size() && static_cast<unsigned char>(utf8[i + 1]) < 0xA0;
        if (b < 0x20 || b == 0x7F) {
            safe += '?';
        } else if (c1) {
            safe += '?';
            ++i;
        } else {
            safe += utf8[i];
        }
    }
    return safe;
}

void DescribeSetOnly(const EditSet& set, std::ostream& out)
{
    const std::string label = "Description: ";
    // The text is split before Shown sees it, because Shown would turn the line breaks into '?'.
    const auto lines = Lines(TextOf(set.Description));
    out << label << Shown(lines.front()) << '\n';
    // Later lines are indented by the label's 13 characters, so they line up under the first.
    for (std::size_t i = 1; i < lines.size(); ++i)
        out << std::string(label.size(), ' ') << Shown(lines[i]) << '\n';
    out << "Game folder: " << ShownPath(set.GamePath().Str()) << '\n';
}

void DescribeStateImage(const EditSet& set, std::ostream& out)
{
    out << "Teams:\n";
    for (int t = 1; t <= TeamCount; ++t)
        out << Right(std::to_string(t), 4) << "  " << Shown(TextOf(set.TeamName[t]), 13) << "  engine "
            << Shown(TextOf(set.EngineName[t])) << '\n';
    out << "Seats:\n";
    for (int s = 1; s <= SeatCount; ++s) {
        const int car = set.SlotCarNumber[s];
        // The number comes from the set and may name no car, so it is checked before it indexes
        // DriverName.
        const bool known = car >= 1 && car <= MaxCarNumber;
        const std::string driver = known ? TextOf(set.DriverName[car]) : std::string("(no such car)");
        // Two seats make a team: seats 1 and 2 give team 1, seats 3 and 4 give team 2.
        out << Right(std::to_string(s), 4) << "  team " << Right(std::to_string((s + 1) / 2), 2) << "  car "
            << Right(std::to_string(car), 3) << "  ";
        // The name is padded only when "selected" follows it, which avoids trailing spaces.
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
    // The loop takes its bounds from the field, which counts from 1, while TrackNames counts from
    // 0.
    for (int t = set.RaceLaps.Low; t <= set.RaceLaps.High; ++t)
        out << "  " << Shown(TrackNames[t - 1], 12) << Right(std::to_string(set.RaceLaps[t]), 4) << '\n';
    out << "Pit order:";
    // Without the cast, a byte-sized element would be printed as a character.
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
    const int mph = SpeedLimitMph(set);
    // The kph figure is whole-number arithmetic, rounded down: 50 mph gives 80, and 51 gives 816 /
    // 10 = 81.
    out << "Speed limit: " << mph << " mph (= " << mph * 16 / 10 << " kph)" << (set.NoSpeedLimit ? ", removed" : "")
        << '\n';
}

// Sets its keys in an object the caller owns, as the two functions below do, so one object can
// collect all three parts.
void SetOnlyJson(const EditSet& set, Json& object)
{
    object["description"] = Text(TextOf(set.Description));
    object["game_folder"] = PathJson(set.GamePath().Str());
}

void StateImageJson(const EditSet& set, Json& object)
{
    Json teams = Json::array();
    for (int t = 1; t <= TeamCount; ++t)
        teams.push_back(
            {{"team", t}, {"name", Text(TextOf(set.TeamName[t]))}, {"engine", Text(TextOf(set.EngineName[t]))}});
    object["teams"] = std::move(teams);
    Json seats = Json::array();
    for (int s = 1; s <= SeatCount; ++s) {
        const int car = set.SlotCarNumber[s];
        // A seat whose number names no car gets a null driver, so a reader need not recognise the
        // "(no such car)" of the text form.
        const bool known = car >= 1 && car <= MaxCarNumber;
        seats.push_back({{"seat", s},
                         {"team", (s + 1) / 2},
                         {"car", car},
                         {"driver", known ? Json(Text(TextOf(set.DriverName[car]))) : Json(nullptr)},
                         {"selected", set.SlotFlag[s] != 0}});
    }
    object["seats"] = std::move(seats);
}

void ExeSettingsJson(const EditSet& set, Json& object)
{
    // Json is an ordered type, so the tracks stay in the order they are added, not sorted by name.
    Json laps = Json::object();
    for (int t = 1; t <= 16; ++t)
        laps[TrackNames[t - 1]] = set.RaceLaps[t];
    object["race_laps"] = std::move(laps);
    Json pits = Json::array();
    for (int p = 1; p <= 20; ++p)
        pits.push_back(set.PitOrder[p]);
    object["pit_order"] = std::move(pits);
    Json aids = Json::object();
    for (int level = 1; level <= 5; ++level) {
        // Only the aids that are switched on are listed; a level without any gets an empty array.
        Json on = Json::array();
        for (int aid = 0; aid <= 6; ++aid)
            if (set.DrivingAids[level][aid] != 0)
                on.push_back(AidNames[aid]);
        aids[LevelNames[level - 1]] = std::move(on);
    }
    object["driving_aids"] = std::move(aids);
    const int mph = SpeedLimitMph(set);
    object["speed_limit"] = {{"mph", mph}, {"kph", mph * 16 / 10}, {"removed", set.NoSpeedLimit != 0}};
}

}  // namespace vyr::cli
