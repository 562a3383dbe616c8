#pragma once
// The one comparison of two sets, field by field, walked from the field
// tables. vyr-set diff and the compare window both print what it returns, so
// the two always agree.

#include <string>
#include <vector>

#include "model/editor_file.h"

namespace vyr {

struct FieldDifference {
    // The editor the field belongs to, as the main window's buttons name it
    // ("Names and Car Numbers", "Number of laps in 100% races", ...), or
    // "Description", "Game folder", "Other bytes" for what no editor shows.
    std::string group;
    // The field as a player knows it: "Race laps, Monaco", "Driver 14 name".
    std::string label;
    // The stable machine name of the dump: "RaceLaps[3]", "StateImage[5000]".
    std::string key;
    // The values as text (UTF-8), as the editor shows them.
    std::string before;
    std::string after;
};

// Every field in which `b` differs from `a`, in the order of the field tables.
std::vector<FieldDifference> CompareSets(const EditorFileBytes& a, const EditorFileBytes& b);

// "Race laps, Monaco: 78 → 70".
std::string DescribeDifference(const FieldDifference& difference);

}  // namespace vyr
