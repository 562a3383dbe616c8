// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/sections/aids_section.h"

#include <string>
#include <type_traits>

#include "model/text/labels.h"

namespace vyr {

static_assert(LevelNames.size() == LevelCount && AidNames.size() == AidCount);
// Original walks this table and the default array side by side without testing for the array's
// end, so both must have the same levels and aids.
static_assert(std::is_same_v<AidsTable, Table<Table<std::uint8_t, 0, AidCount - 1>, 1, LevelCount>>);

AidsSection AidsSection::FromSet(const EditSet& set)
{
    AidsSection section;
    section.Aids = set.DrivingAids;
    return section;
}

AidsSection AidsSection::Original()
{
    AidsSection section;
    auto level = OrigDrivingAids.begin();
    for (auto& aids : section.Aids) {
        auto value = level->begin();
        for (std::uint8_t& aid : aids)
            aid = *value++;
        ++level;
    }
    return section;
}

CheckOutcome AidsSection::Check() const
{
    CheckOutcome outcome;
    // The loops go on after a refusal, so each byte above 1 gets its own entry naming its level
    // and aid.
    for (int level = Aids.Low; level <= Aids.High; ++level)
        for (int aid = Aids[level].Low; aid <= Aids[level].High; ++aid)
            if (Aids[level][aid] > 1)
                outcome.RefuseQuietly({{VYR_TR_NOOP("Messages", "Driving aids, %1: %2"),
                                        {msg::Nested(msg::Word("Driving aids", LevelName(level))),
                                         msg::Nested(msg::Word("Driving aids", AidName(aid)))}},
                                       std::to_string(Aids[level][aid]),
                                       VYR_TR_NOOP("Messages", "must be 0 or 1")});
    return outcome;
}

void AidsSection::Store(EditSet& set) const
{
    RequireStorable(Check(), QuietRefusals::TakenOver);
    // Both sides are compared as on or off: a stored 2 against 1 leaves Saved alone, a stored 0
    // against 2 clears it. This has to come before the next loop overwrites the stored bytes.
    for (int level = Aids.Low; level <= Aids.High; ++level)
        for (int aid = Aids[level].Low; aid <= Aids[level].High; ++aid)
            if ((set.DrivingAids[level][aid] != 0) != Enabled(level, aid))
                set.Saved = false;
    // Writing through Enabled turns a 2 in Aids into 1, so the set's grid holds only 0 and 1
    // afterwards.
    for (int level = Aids.Low; level <= Aids.High; ++level)
        for (int aid = Aids[level].Low; aid <= Aids[level].High; ++aid)
            set.DrivingAids[level][aid] = Enabled(level, aid) ? 1 : 0;
}

}  // namespace vyr
