// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "model/text/errors.h"
#include "model/sections/section.h"

using namespace vyr;

// The guard at the head of every section's Store: a value refused out loud
// is never stored, one refused quietly only by a section whose window takes
// it over, and a value the game mishandles is stored.
TEST(Section, StoreRefusesWhatCheckRefuses)
{
    const auto outcome = [](const char* kind) {
        CheckOutcome o;
        const std::string k = kind;
        if (k == "loud")
            o.Refuse("All values must be between 3-127", {"Race laps, Monza", "200", "must be 3-127"});
        else if (k == "quiet")
            o.RefuseQuietly({"Driving aids, Ace: Auto-breaking", "2", "must be 0 or 1"});
        else if (k == "noted")
            o.Note({"Car number, team 1 1st driver", "40", "the game shows no name"});
        return o;
    };
    const struct {
        const char* kind;
        QuietRefusals quiet;
        bool throws;
    } cases[] = {
        {"none", QuietRefusals::Refused, false},  {"none", QuietRefusals::TakenOver, false},
        {"loud", QuietRefusals::Refused, true},   {"loud", QuietRefusals::TakenOver, true},
        {"quiet", QuietRefusals::Refused, true},  {"quiet", QuietRefusals::TakenOver, false},
        {"noted", QuietRefusals::Refused, false}, {"noted", QuietRefusals::TakenOver, false},
    };
    for (const auto& c : cases) {
        const CheckOutcome o = outcome(c.kind);
        const bool taken = c.quiet == QuietRefusals::TakenOver;
        if (c.throws)
            EXPECT_THROW(RequireStorable(o, c.quiet), RangeError) << c.kind << " " << taken;
        else
            EXPECT_NO_THROW(RequireStorable(o, c.quiet)) << c.kind << " " << taken;
        EXPECT_EQ(o.AnyRefused(), std::string(c.kind) == "loud" || std::string(c.kind) == "quiet") << c.kind;
    }
}
