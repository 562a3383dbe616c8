// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Taking fields of another set into this one: the Compare window's "Take
// into my set" and `vyr-set take`. A field is named by its dump name, as the
// comparison of two sets gives it ("RaceLaps[3]", "SlotFlag[5]"). Fields
// that share a byte in the set file (a seat's car number and its "Select
// driver" mark; the low byte of TeamPerf[3][20] and the high byte of
// CarPerfA[1]) are taken together, and everything else stays as it was.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "model/layout/edit_set.h"
#include "model/text/message.h"
#include "model/sharing/set_compare.h"

namespace vyr {

// The groups that can be taken, by their short names on the command line.
struct TakeGroup {
    const char* shortName;
    const char* group;  // as the comparison names it
};

inline constexpr std::array<TakeGroup, 10> TakeGroups{{
    {"names", compare_group::Names},
    {"performance", compare_group::Performance},
    {"options", compare_group::Options},
    {"speed", compare_group::SpeedAndDamage},
    {"laps", compare_group::RaceLaps},
    {"pitorder", compare_group::PitOrder},
    {"aids", compare_group::DrivingAids},
    {"cockpit", compare_group::Cockpit},
    {"bitmaps", compare_group::Bitmaps},
    {"description", compare_group::Description},
}};

// The group of a short name ("laps"), or nullptr.
const char* TakeGroupNamed(std::string_view shortName);

// Whether a difference can be taken: the game folder and the bytes that no
// field holds cannot (a set keeps its own folder; those bytes are rewritten on
// every save).
bool CanTake(const FieldDifference& difference);

// The other fields that share a byte of the set file with `key`, by dump name.
std::vector<std::string> SharesByteWith(const std::string& key);

struct TakeOutcome {
    bool taken = false;
    // `mine` with the fields taken from the other set.
    EditSet result;
    // When refused: the field as the editors name it ("Race laps, Monte
    // Carlo"), and the window's message.
    msg::Text refusedField;
    msg::Text message;
};

// Takes the fields named by `keys` (and those sharing a byte with them) from
// `other` into a copy of `mine`. The other set is taken as a save would write
// it. The result goes through the set's rules (CheckSetRules): a value a
// window would refuse that the set did not hold before refuses the whole
// take, so a value already in my own set does not block taking other fields.
// Clears Saved in the result when a value changes. Throws RangeError for a
// key that names no field that can be taken.
TakeOutcome TakeFields(const EditSet& mine, const EditSet& other, const std::vector<std::string>& keys);

}  // namespace vyr
