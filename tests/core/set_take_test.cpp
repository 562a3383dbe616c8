// SPDX-License-Identifier: GPL-3.0-or-later
// Taking fields of another set: exactly the fields named and those sharing a
// byte with them change, every other field stays, and a value a window would
// refuse takes nothing.

#include <gtest/gtest.h>

#include <algorithm>

#include "model/layout/defaults.h"
#include "model/layout/editor_file.h"
#include "model/text/messages.h"
#include "model/sections/set_rules.h"
#include "model/sharing/set_take.h"
#include "support/core/sets.h"

using namespace vyr;

namespace {

// My set: the defaults with a season of my own names and a few values.
EditSet MySet()
{
    // Both sets grow from the same defaults, so they differ only where MySet and FriendSet store
    // different values. A test can therefore tell from a single field which set it came from.
    EditSet set;
    SetDefaults(set);
    set.GamePath().Assign("/games/mine/");
    for (int t = 1; t <= TeamCount; ++t)
        StoreText(set.TeamName[t], "Mine " + std::to_string(t));
    StoreText(set.DriverName[1], "My Driver");
    set.RaceLaps[3] = 20;
    set.PitOrder[1] = 4;
    set.PitOrder[2] = 1;
    set.DrivingAids[5][0] = 1;
    StoreText(set.Description, "my own set");
    return set;
}

// A friend's set that differs from mine in every group.
EditSet FriendSet()
{
    // Each group in TakeGroups needs at least one field here that differs from MySet, or the group
    // test stops at its check for keys. A new group needs a value of its own here.
    EditSet set;
    SetDefaults(set);
    set.GamePath().Assign("/games/friend/");
    for (int t = 1; t <= TeamCount; ++t) {
        StoreText(set.TeamName[t], "Team of " + std::to_string(t));
        StoreText(set.EngineName[t], "Engine " + std::to_string(t));
    }
    StoreText(set.DriverName[1], "Mara Quell");
    StoreText(set.DriverName[14], "Ilse Varga");
    set.SlotFlag[3] = 1;
    set.RaceLaps[3] = 40;
    set.RaceLaps[16] = 99;
    set.TeamPerf[1][2] = StoredPower(900);
    set.CarPerfA[5] = 30000;
    set.GameOptions[12] = 2;
    set.SpeedLimit = 19832;  // 60 mph
    set.CockpitColour[4] = 200;
    set.BitmapName[2].Assign("/home/p/team2.bmp");
    StoreText(set.Description, "the friend's season");
    return set;
}

// The keys keep the order of the difference list and can go straight into TakeFields.
std::vector<std::string> KeysOfGroup(const std::vector<FieldDifference>& differences, const std::string& group)
{
    std::vector<std::string> keys;
    for (const auto& d : differences)
        if (d.group == group)
            keys.push_back(d.key);
    return keys;
}

// The list is taken by value, so the caller's copy stays whole for the next group. The order of
// what remains is kept, which lets two results be compared as they are.
std::vector<FieldDifference> Without(std::vector<FieldDifference> differences, const std::string& group)
{
    differences.erase(std::remove_if(differences.begin(), differences.end(),
                                     [&](const FieldDifference& d) { return d.group == group; }),
                      differences.end());
    return differences;
}

}  // namespace

TEST(SetTake, EachGroupTakesItsFieldsAndLeavesEveryOtherFieldAsItWas)
{
    const EditSet mine = MySet();
    const EditSet other = FriendSet();
    // This list is the yardstick for all groups. Each round starts again from the untouched set,
    // so no group builds on what another has taken.
    const auto before = CompareSets(mine, other);
    for (const TakeGroup& g : TakeGroups) {
        SCOPED_TRACE(g.shortName);
        const auto keys = KeysOfGroup(before, g.group);
        ASSERT_FALSE(keys.empty()) << "the friend's set differs in every group";
        const TakeOutcome outcome = TakeFields(mine, other, keys);
        ASSERT_TRUE(outcome.taken) << outcome.message;
        // Comparing the result with the friend's set shows both halves at once: the taken group
        // drops out of the list, and the other differences remain with the same values.
        const auto after = CompareSets(outcome.result, other);
        // The group now holds the friend's values ...
        EXPECT_TRUE(KeysOfGroup(after, g.group).empty());
        // ... and every other field is as it was, mine where mine differed.
        EXPECT_EQ(Without(after, g.group), Without(before, g.group));
        // The same is checked from my side: nothing outside the group moved. Seat 3's mark shares
        // a byte with its car number, but both sets have the same number there, so taking the mark
        // changes nothing else.
        for (const auto& change : CompareSets(mine, outcome.result))
            EXPECT_EQ(change.group, g.group) << change.key;
        EXPECT_FALSE(outcome.result.Saved);
    }
}

TEST(SetTake, SingleFieldsTakeOnlyThemselves)
{
    const EditSet mine = MySet();
    const TakeOutcome outcome = TakeFields(mine, FriendSet(), {"RaceLaps[3]", "DriverName[14]"});
    ASSERT_TRUE(outcome.taken);
    // The changes come in the order of CompareSets, not in the order the keys were asked for, so
    // the driver name is first.
    const auto changes = CompareSets(mine, outcome.result);
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[0].key, "DriverName[14]");
    EXPECT_EQ(changes[1].key, "RaceLaps[3]");
    EXPECT_EQ(outcome.result.RaceLaps[3], 40);
    // The friend has 99 laps for this track, so a take that copied the whole array would show
    // here.
    EXPECT_EQ(outcome.result.RaceLaps[16], mine.RaceLaps[16]);
}

TEST(SetTake, FieldsSharingAByteAreTakenTogether)
{
    struct Case {
        const char* key;
        const char* partner;
    };
    // Sharing is looked up from either side for the first two pairs: naming one field has to lead
    // to the other.
    for (const Case& c : {Case{"SlotFlag[3]", "SlotCarNumber[3]"}, Case{"SlotCarNumber[3]", "SlotFlag[3]"},
                          Case{"CarPerfA[1]", "TeamPerf[3][20]"}, Case{"TeamPerf[3][20]", "CarPerfA[1]"},
                          Case{"GameOptions[32]", "GameOptions[18]"}}) {
        SCOPED_TRACE(c.key);
        const auto partners = SharesByteWith(c.key);
        EXPECT_NE(std::find(partners.begin(), partners.end(), c.partner), partners.end());
    }
    EXPECT_TRUE(SharesByteWith("RaceLaps[3]").empty());

    // The friend's seat 3 holds another car number and a mark; taking the mark takes the number.
    EditSet other = FriendSet();
    // Only the mark is named below. The number 33 has to come along because the two are stored in
    // one byte and cannot be split.
    other.SlotCarNumber[3] = 33;
    const EditSet mine = MySet();
    const TakeOutcome outcome = TakeFields(mine, other, {"SlotFlag[3]"});
    ASSERT_TRUE(outcome.taken);
    EXPECT_EQ(outcome.result.SlotFlag[3], 1);
    EXPECT_EQ(outcome.result.SlotCarNumber[3], 33);

    // CarPerfA[1]'s high byte is TeamPerf[3][20]'s low byte in the file.
    other = FriendSet();
    // The high byte of 0x7B00 is 0x7B. Only CarPerfA[1] is changed in the friend's set, and the
    // mask leaves the high byte of TeamPerf[3][20] out of the check.
    other.CarPerfA[1] = 0x7B00;
    const TakeOutcome perf = TakeFields(mine, other, {"CarPerfA[1]"});
    ASSERT_TRUE(perf.taken);
    EXPECT_EQ(perf.result.CarPerfA[1], 0x7B00);
    EXPECT_EQ(perf.result.TeamPerf[3][20] & 0xFF, 0x7B);
}

TEST(SetTake, AValueAWindowRefusesTakesNothing)
{
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas below capture nothing.
        void (*damage)(EditSet&);
        std::vector<std::string> keys;
        std::string message;
        std::string field;
    };
    // In the second case the bad car number is not named at all: it comes in through SlotFlag[5],
    // which shares its byte, and the good RaceLaps[3] is then not taken either. Seat 5 is team 3's
    // 1st driver. The power word 100 lies below the shift of 32817 and would show as -32717.
    const Case cases[] = {
        {"car number 0",
         [](EditSet& s) { s.SlotCarNumber[5] = 0; },
         {"SlotCarNumber[5]"},
         msg::DriverNumbers,
         "Car number, team 3 1st driver"},
        {"car number 41 with a good field",
         [](EditSet& s) { s.SlotCarNumber[5] = 41; },
         {"RaceLaps[3]", "SlotFlag[5]"},
         msg::DriverNumbers,
         "Car number, team 3 1st driver"},
        {"2 laps",
         [](EditSet& s) { s.RaceLaps[7] = 2; },
         {"RaceLaps[7]"},
         msg::RaceLapsRange,
         "Race laps, Magny-Cours"},
        {"128 laps",
         [](EditSet& s) { s.RaceLaps[7] = 128; },
         {"RaceLaps[7]"},
         msg::RaceLapsRange,
         "Race laps, Magny-Cours"},
        {"power word below its shift",
         [](EditSet& s) { s.TeamPerf[2][4] = 100; },
         {"TeamPerf[2][4]"},
         "Range check error",
         "Performance, team 4 power in qualifying"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EditSet other = FriendSet();
        c.damage(other);
        const TakeOutcome outcome = TakeFields(MySet(), other, c.keys);
        EXPECT_FALSE(outcome.taken);
        EXPECT_EQ(outcome.message, c.message);
        // The field is reported in readable words, not as the key that was passed in.
        EXPECT_EQ(outcome.refusedField, c.field);
    }
    // Car failure has no shift: a small word is a good value.
    EditSet other = FriendSet();
    // The first index picks the kind of value and the second the team, so this is team 4 again,
    // with the same word 100 that was refused as its power in qualifying.
    other.TeamPerf[3][4] = 100;
    EXPECT_TRUE(TakeFields(MySet(), other, {"TeamPerf[3][4]"}).taken);
}

TEST(SetTake, AValueMyOwnSetAlreadyHoldsDoesNotBlockTakingOthers)
{
    EditSet mine = MySet();
    // Two bad values are put into my own set. The 2 laps are not among the keys and must stay as
    // they are, while the bad power is named and gets replaced by the friend's good one.
    mine.RaceLaps[7] = 2;
    mine.TeamPerf[2][4] = 100;
    const TakeOutcome outcome = TakeFields(mine, FriendSet(), {"RaceLaps[3]", "DriverName[14]", "TeamPerf[2][4]"});
    ASSERT_TRUE(outcome.taken) << outcome.refusedField << ": " << outcome.message;
    EXPECT_EQ(outcome.result.RaceLaps[3], 40);
    EXPECT_EQ(outcome.result.RaceLaps[7], 2);

    // Taking another refused value into the same field is a new refusal.
    EditSet other = FriendSet();
    // A bad value already in the field is no licence for another: 2 laps are there, and taking 128
    // is still refused.
    other.RaceLaps[7] = 128;
    const TakeOutcome worse = TakeFields(mine, other, {"RaceLaps[7]"});
    EXPECT_FALSE(worse.taken);
    EXPECT_EQ(worse.refusedField, "Race laps, Magny-Cours");
    // Taking a good value over my bad one mends it.
    const TakeOutcome mended = TakeFields(mine, FriendSet(), {"RaceLaps[7]"});
    ASSERT_TRUE(mended.taken);
    EXPECT_EQ(mended.result.RaceLaps[7], FriendSet().RaceLaps[7]);
}

// Whatever the set's rules refuse in the other set, taking all of it refuses
// with that rule's message and field; a set they pass is taken whole.
TEST(SetTake, TakingEveryGroupRefusesWhatTheSetsRulesRefuse)
{
    // Keys that CanTake turns down are left out, because TakeFields throws for them and the test
    // would never reach the rules.
    const auto everything = [](const EditSet& mine, const EditSet& other) {
        std::vector<std::string> keys;
        for (const auto& d : CompareSets(mine, other))
            if (CanTake(d))
                keys.push_back(d.key);
        return keys;
    };
    const EditSet mine = MySet();
    // Both sets have to pass the rules before the damage. Only then does a refusal further down
    // come from DamageValues.
    ASSERT_FALSE(AnyRefused(CheckSetRules(mine)));
    ASSERT_FALSE(AnyRefused(CheckSetRules(FriendSet())));
    EXPECT_TRUE(TakeFields(mine, FriendSet(), everything(mine, FriendSet())).taken);

    EditSet damaged = FriendSet();
    DamageValues(damaged);
    const auto rules = CheckSetRules(damaged);
    // The damage can break several rules, so the first refused outcome, and the first refused
    // finding in it, are what TakeFields must report. This ties it to the order in which
    // CheckSetRules works.
    const auto first = std::find_if(rules.begin(), rules.end(), [](const CheckOutcome& o) { return o.Refused(); });
    ASSERT_NE(first, rules.end());
    const auto refused =
        std::find_if(first->findings.begin(), first->findings.end(), [](const Finding& f) { return f.IsRefused(); });
    ASSERT_NE(refused, first->findings.end());

    const TakeOutcome outcome = TakeFields(mine, damaged, everything(mine, damaged));
    EXPECT_FALSE(outcome.taken);
    EXPECT_EQ(outcome.message, first->message);
    EXPECT_EQ(outcome.refusedField, refused->field);
}

TEST(SetTake, TheGameFolderAndUnknownNamesCannotBeTaken)
{
    // The two sets have different game folders, so the folder is in the list of differences even
    // though it cannot be taken.
    const auto differences = CompareSets(MySet(), FriendSet());
    const auto folder = std::find_if(differences.begin(), differences.end(),
                                     [](const FieldDifference& d) { return d.key == "PathSlot[1]"; });
    ASSERT_NE(folder, differences.end());
    EXPECT_FALSE(CanTake(*folder));
    // A key that cannot be taken is an error of the caller and throws, unlike a refused value,
    // which comes back in the outcome. RaceLaps ends at 16, so index 17 counts as an unknown name.
    EXPECT_THROW(TakeFields(MySet(), FriendSet(), {"PathSlot[1]"}), RangeError);
    EXPECT_THROW(TakeFields(MySet(), FriendSet(), {"RaceLaps[17]"}), RangeError);
    EXPECT_THROW(TakeFields(MySet(), FriendSet(), {"Nonsense"}), RangeError);
    // Wrapping the expected name in std::string makes this a comparison of the text and not of two
    // addresses. A short name that no group has gives a null pointer.
    EXPECT_EQ(TakeGroupNamed("laps"), std::string(compare_group::RaceLaps));
    EXPECT_EQ(TakeGroupNamed("folder"), nullptr);
}
