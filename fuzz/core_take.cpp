// SPDX-License-Identifier: GPL-3.0-or-later
// Taking groups of another set on any bytes: the first two bytes pick the
// groups (one bit a group of TakeGroups), the rest is the other set's file.
// A refused take names a field and a message; a take changes no field
// outside the groups taken (and the fields that share their bytes), leaves
// each field taken holding what the other set holds (so taking the same
// groups again finds nothing), and clears Saved exactly when it changed a field.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "model/layout/defaults.h"
#include "model/layout/editor_file.h"
#include "model/sharing/set_compare.h"
#include "model/sharing/set_take.h"

using namespace vyr;

namespace {

void Require(bool holds)
{
    if (!holds)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const EditSet mine = [] {
        EditSet s;
        SetDefaults(s);
        s.Saved = true;
        return s;
    }();
    if (size < 2)
        return 0;
    const unsigned mask = data[0] | (static_cast<unsigned>(data[1]) << 8);
    EditorFileBytes file{};
    std::memcpy(file.data(), data + 2, std::min(size - 2, file.size()));
    EditSet other = mine;
    DecodeEditorFile(file, other);

    std::vector<const char*> groups;
    for (std::size_t g = 0; g < TakeGroups.size(); ++g)
        if (mask & (1u << g))
            groups.push_back(TakeGroups[g].group);
    std::vector<std::string> keys;
    for (const FieldDifference& d : CompareSets(mine, other))
        if (CanTake(d) && std::find(groups.begin(), groups.end(), d.group) != groups.end())
            keys.push_back(d.key);

    const TakeOutcome outcome = TakeFields(mine, other, keys);
    if (!outcome.taken) {
        Require(!outcome.message.Empty() && !outcome.refusedField.Empty());
        return 0;
    }
    // Only what was named, and what shares a byte with it, changed.
    const std::set<std::string> named(keys.begin(), keys.end());
    std::set<std::string> allowed = named;
    for (const std::string& key : keys)
        for (const std::string& shared : SharesByteWith(key))
            allowed.insert(shared);
    const auto changed = CompareSets(mine, outcome.result);
    for (const FieldDifference& d : changed)
        Require(allowed.count(d.key) == 1);
    Require(outcome.result.Saved == changed.empty());
    // Every field named now holds what the other set holds: taking the same
    // groups again would find nothing to take.
    for (const FieldDifference& d : CompareSets(outcome.result, other))
        Require(named.count(d.key) == 0);
    return 0;
}
