// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/sharing/set_take.h"

#include <algorithm>
#include <optional>

#include "model/layout/editor_file.h"
#include "model/text/errors.h"
#include "model/sections/set_rules.h"

namespace vyr {

namespace {

// One element of a field row, where its bytes lie in the set file, and the
// dump names it answers to (a slot byte holds two fields).
struct Element {
    const FieldRow* row;
    std::size_t k;
    std::size_t begin, end;  // bytes of the set file
    std::vector<std::string> keys;
};

// Every element a set holds, in the order of the field tables; the image's
// rows lie at the start of the set file.
const std::vector<Element>& Elements()
{
    static const std::vector<Element> elements = [] {
        std::vector<Element> all;
        const auto add = [&all](const FieldRow& row) {
            for (std::size_t k = 0; k < row.count; ++k) {
                Element e{&row, k, row.offset + k * row.width, row.offset + (k + 1) * row.width, {}};
                if (row.kind == FieldKind::Slot) {
                    const std::string seat = "[" + std::to_string(row.Index(k)) + "]";
                    e.keys = {"SlotCarNumber" + seat, "SlotFlag" + seat};
                } else {
                    e.keys = {ElementName(row, k)};
                }
                all.push_back(std::move(e));
            }
        };
        for (const FieldRow& row : StateImageFields)
            if (!row.copy && row.kind != FieldKind::Checksum)
                add(row);
        for (const FieldRow& row : EditorFileFields)
            if (row.kind != FieldKind::Image && row.kind != FieldKind::Reserved && row.kind != FieldKind::Checksum &&
                !(row.id == FieldId::PathSlot))
                add(row);
        return all;
    }();
    return elements;
}

std::optional<std::size_t> ElementOf(const std::string& key)
{
    const auto& all = Elements();
    for (std::size_t i = 0; i < all.size(); ++i)
        if (std::find(all[i].keys.begin(), all[i].keys.end(), key) != all[i].keys.end())
            return i;
    return std::nullopt;
}

bool Overlap(const Element& a, const Element& b)
{
    return a.begin < b.end && b.begin < a.end;
}

// The elements of `keys` and every element sharing a byte with one of them.
std::vector<std::size_t> Closure(const std::vector<std::string>& keys)
{
    const auto& all = Elements();
    std::vector<bool> chosen(all.size(), false);
    for (const std::string& key : keys) {
        const auto at = ElementOf(key);
        if (!at)
            throw RangeError();
        chosen[*at] = true;
    }
    // Sharing is never more than one step deep, but a loop costs nothing.
    for (bool grew = true; grew;) {
        grew = false;
        for (std::size_t i = 0; i < all.size(); ++i)
            if (chosen[i])
                for (std::size_t j = 0; j < all.size(); ++j)
                    if (!chosen[j] && Overlap(all[i], all[j]))
                        chosen[j] = grew = true;
    }
    std::vector<std::size_t> out;
    for (std::size_t i = 0; i < all.size(); ++i)
        if (chosen[i])
            out.push_back(i);
    return out;
}

bool SameFinding(const Finding& a, const Finding& b)
{
    return a.kind == b.kind && a.field == b.field && a.value == b.value && a.rule == b.rule;
}

// The first value the windows would refuse in `after` that `before` did not
// hold already, with its window's message: a take answers for what it brings,
// not for what the player's own set holds.
std::optional<std::pair<msg::Text, msg::Text>> NewRefusal(const EditSet& before, const EditSet& after)
{
    const std::vector<CheckOutcome> old = CheckSetRules(before);
    const auto wasThere = [&old](const Finding& finding) {
        return std::any_of(old.begin(), old.end(), [&](const CheckOutcome& o) {
            return std::any_of(o.findings.begin(), o.findings.end(),
                               [&](const Finding& f) { return SameFinding(f, finding); });
        });
    };
    for (const CheckOutcome& outcome : CheckSetRules(after))
        for (const Finding& finding : outcome.findings)
            if (finding.IsRefused() && !wasThere(finding))
                // A value refused quietly has no window's words: its rule says it.
                return std::make_pair(finding.field,
                                      outcome.message.Empty()
                                          ? msg::Text(VYR_TR_NOOP("Messages", "%1 (%2)"),
                                                      {msg::Name(finding.value), msg::Nested(finding.rule)})
                                          : outcome.message);
    return std::nullopt;
}

}  // namespace

const char* TakeGroupNamed(std::string_view shortName)
{
    for (const TakeGroup& g : TakeGroups)
        if (shortName == g.shortName)
            return g.group;
    return nullptr;
}

bool CanTake(const FieldDifference& difference)
{
    return std::any_of(TakeGroups.begin(), TakeGroups.end(),
                       [&](const TakeGroup& g) { return difference.group == g.group; }) &&
           ElementOf(difference.key).has_value();
}

std::vector<std::string> SharesByteWith(const std::string& key)
{
    const auto at = ElementOf(key);
    if (!at)
        return {};
    const auto& all = Elements();
    std::vector<std::string> partners;
    for (std::size_t j = 0; j < all.size(); ++j)
        if (Overlap(all[*at], all[j]))
            for (const std::string& k : all[j].keys)
                if (k != key)
                    partners.push_back(k);
    return partners;
}

TakeOutcome TakeFields(const EditSet& mine, const EditSet& other, const std::vector<std::string>& keys)
{
    // The values as the other set's file holds them: what the comparison shows.
    EditSet source;
    DecodeEditorFile(EncodeEditorFile(other), source);
    const auto& all = Elements();
    const std::vector<std::size_t> chosen = Closure(keys);

    TakeOutcome outcome;
    outcome.result = mine;
    EditSet& result = outcome.result;
    bool changed = false;
    for (const std::size_t i : chosen) {
        const FieldRow& row = *all[i].row;
        const std::size_t k = all[i].k;
        switch (row.kind) {
        case FieldKind::Byte:
        case FieldKind::Word:
        case FieldKind::Slot: {
            const std::uint32_t value = ElementValue(source, row, k);
            changed = changed || ElementValue(result, row, k) != value;
            SetElementValue(result, row, k, value);
            break;
        }
        case FieldKind::Text:
        case FieldKind::ShortText: {
            const auto from = ElementBytes(source, row, k);
            const auto to = ElementBytes(result, row, k);
            changed = changed || !std::equal(from.begin(), from.end(), to.begin(), to.end());
            std::copy(from.begin(), from.end(), to.begin());
            break;
        }
        case FieldKind::Image:
        case FieldKind::Reserved:
        case FieldKind::Checksum: break;
        }
    }
    if (auto refused = NewRefusal(mine, result)) {
        outcome.result = EditSet();
        outcome.refusedField = std::move(refused->first);
        outcome.message = std::move(refused->second);
        return outcome;
    }
    if (changed)
        result.Saved = false;
    outcome.taken = true;
    return outcome;
}

}  // namespace vyr
