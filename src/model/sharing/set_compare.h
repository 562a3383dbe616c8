// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one comparison of two sets, field by field, walked from the field
// tables. vyr-set diff and the compare window both print what it returns, so
// the two always agree.

#include <array>
#include <string>
#include <vector>

#include "model/layout/editor_file.h"
#include "model/text/message.h"

namespace vyr {

// The groups a difference falls in: the main window's editor buttons, then
// what no editor shows. In the order a list of differences is grouped. They
// stay English in a difference (vyr-set diff prints them, the compare window
// groups by them); the window shows them by SectionWord().
namespace compare_group {
inline constexpr char Names[] = VYR_TR_WORD("Sections", "Names and Car Numbers");
inline constexpr char Performance[] = VYR_TR_WORD("Sections", "Teams and Drivers Performance");
inline constexpr char Options[] = VYR_TR_WORD("Sections", "Standard VYR Options");
inline constexpr char SpeedAndDamage[] = VYR_TR_WORD("Sections", "Speed Limit and Car Damage");
inline constexpr char RaceLaps[] = VYR_TR_WORD("Sections", "Number of laps in 100% races");
inline constexpr char PitOrder[] = VYR_TR_WORD("Sections", "Pitlane Teams Order");
inline constexpr char DrivingAids[] = VYR_TR_WORD("Sections", "Driving Aids");
inline constexpr char Cockpit[] = VYR_TR_WORD("Sections", "Cockpit Colors");
inline constexpr char Bitmaps[] = VYR_TR_WORD("Sections", "Bitmaps");
inline constexpr char Description[] = VYR_TR_WORD("Sections", "Description");
inline constexpr char GameFolder[] = VYR_TR_WORD("Sections", "Game folder");
inline constexpr char OtherBytes[] = VYR_TR_WORD("Sections", "Other bytes");
}  // namespace compare_group

// A group's name as a message to show in the player's language.
inline msg::Text SectionWord(const std::string& group)
{
    return msg::Word("Sections", group.c_str());
}

inline constexpr std::array<const char*, 12> CompareGroups{
    compare_group::Names,    compare_group::Performance, compare_group::Options,     compare_group::SpeedAndDamage,
    compare_group::RaceLaps, compare_group::PitOrder,    compare_group::DrivingAids, compare_group::Cockpit,
    compare_group::Bitmaps,  compare_group::Description, compare_group::GameFolder,  compare_group::OtherBytes,
};

struct FieldDifference {
    // The editor the field belongs to, as the main window's buttons name it
    // ("Names and Car Numbers", "Number of laps in 100% races", ...), or
    // "Description", "Game folder", "Other bytes" for what no editor shows.
    std::string group;
    // The field as a player knows it: "Race laps, Monte Carlo", "Driver 14 name".
    std::string label;
    // The stable machine name of the dump: "RaceLaps[3]", "StateImage[5000]",
    // "SlotCarNumber[3]", "Reserved[18600]".
    std::string key;
    // The values as text (UTF-8), as the editor shows them.
    std::string before;
    std::string after;
    // The label as a message, for a window to show in the player's language;
    // empty where the label is not yet one of the program's messages, and the
    // window shows `label` as it stands.
    msg::Text labelText{};

    // labelText says what label says: it makes no difference of its own.
    bool operator==(const FieldDifference& other) const
    {
        return group == other.group && label == other.label && key == other.key && before == other.before &&
               after == other.after;
    }
};

// Every field in which `b` differs from `a`, in the order of the field
// tables: the image's fields, then the set file's own, then the bytes no
// field gives back (image bytes outside every field, the image's checksum, a
// second copy that disagrees with its field, reserved bytes) by offset. The
// files' own checksums are not compared; they follow from the rest.
std::vector<FieldDifference> CompareSets(const EditorFileBytes& a, const EditorFileBytes& b);
// The same for two sets in memory, as saving them would write them.
std::vector<FieldDifference> CompareSets(const EditSet& a, const EditSet& b);

// "Race laps, Monte Carlo: 78 → 70"; an empty value reads "(empty)".
std::string DescribeDifference(const FieldDifference& difference);

}  // namespace vyr
