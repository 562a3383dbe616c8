// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every settings group shares: the outcome of checking its values
// against the game's rules. A group's section (names_section.h,
// race_laps_section.h, ...) is a plain value type of one shape:
//
//   static X FromSet(const EditSet& set);  // the values as the set holds them
//   CheckOutcome Check() const;            // the game's rules, in the window's words
//   void Store(EditSet& set) const;        // checked values into the set, with the Saved rule
//
// Store refuses what Check refuses: it begins with RequireStorable, which
// throws RangeError, before a byte of the set changes, on every value Check
// refuses out loud (with the window's message) and on every value it refuses
// quietly, unless the section's window takes such values over. Those a window
// takes over (a name longer than its edit, an aid's 2, a pit lane order that
// is not each team once) the section's Store keeps in the window's form (the
// name cut, the aid as 1, the order as the window reordered it), as the
// window would; vyr-set load refuses them all the same.
//
// The windows fill their controls from a section, hand the values back and
// show the outcome's message; vyr-set checks and loads sets by the same
// sections, so the two refuse the same values in the same words.

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/text/errors.h"
#include "model/text/message.h"

namespace vyr {

// One value of a set, named as the editors name it.
struct Finding {
    enum class Kind {
        Refused,     // no window would store it, or make it: vyr-set load refuses it
        Mishandled,  // a window stores it, but the game is known to go wrong on it
    };
    // The field and the rule are messages, so a window shows them in the
    // player's language; vyr-set says their English.
    msg::Text field;    // "Race laps, Monte Carlo"
    std::string value;  // "200"
    msg::Text rule;     // "must be 3-127"
    Kind kind = Kind::Refused;

    bool IsRefused() const { return kind == Kind::Refused; }
};

struct CheckOutcome {
    // The window's own words for the first value it refuses ("All values must
    // be between 3-127"); empty when the values may be stored.
    msg::Text message;
    // Every value the check found, in the order of the window's controls.
    std::vector<Finding> findings;
    // The window says it in an information box rather than an error box.
    bool information = false;

    // The window refuses to store the values (vyr-set load refuses every
    // finding of kind Refused, the quiet ones too).
    bool Refused() const { return !message.Empty(); }
    // A value is refused, out loud or quietly: what vyr-set load refuses.
    bool AnyRefused() const
    {
        return std::any_of(findings.begin(), findings.end(), [](const Finding& f) { return f.IsRefused(); });
    }
    // Notes a refused value; the first one gives the message.
    void Refuse(const msg::Text& windowMessage, Finding finding)
    {
        if (message.Empty())
            message = windowMessage;
        findings.push_back(std::move(finding));
    }
    // Notes a value that no window makes but its window takes over without a
    // word (a team twice in the pit lane, a 2 among the aids' 0s and 1s): the
    // window stores it, in its own form, and vyr-set load refuses it.
    void RefuseQuietly(Finding finding)
    {
        finding.kind = Finding::Kind::Refused;
        findings.push_back(std::move(finding));
    }
    void Note(Finding finding)
    {
        finding.kind = Finding::Kind::Mishandled;
        findings.push_back(std::move(finding));
    }
};

// Whether a section's window takes over the values its check refuses quietly.
enum class QuietRefusals {
    Refused,    // no window gathers them: Store refuses them too
    TakenOver,  // the window shows and stores them in its form: so does Store
};

// The guard every section's Store begins with (see the top of this file).
inline void RequireStorable(const CheckOutcome& outcome, QuietRefusals quiet)
{
    if (outcome.Refused() || (quiet == QuietRefusals::Refused && outcome.AnyRefused()))
        throw RangeError();
}

// The one rule for a NUL-ended text field (names, the modem texts, the
// description), on every path: its NUL lies within the first `limit` + 1
// bytes, so the window's edit, which takes `limit` characters, shows the text
// whole and stores it back as it was. A field without one there is a value no
// window makes: its window shows it cut to `limit` characters and stores it so
// (the names dialog's OK counts that as a change), vyr-set load and take
// refuse it and check --rules lists it. `bytes` is the field, or the text read from it up to its NUL.
inline std::optional<Finding> UnendedText(msg::Text field, std::string_view bytes, std::size_t limit)
{
    const std::size_t window = std::min(bytes.size(), limit + 1);
    if (bytes.substr(0, window).find('\0') != std::string_view::npos || bytes.size() <= limit)
        return std::nullopt;
    return Finding{
        std::move(field), "no NUL in its first " + std::to_string(limit + 1) + " bytes",
        msg::Text(VYR_TR_N_NOOP("Messages", "must be at most %n character(s)"), static_cast<long long>(limit)),
        Finding::Kind::Refused};
}

// The rule of a value between two bounds: "must be 3-127".
inline msg::Text RangeRule(long long low, long long high)
{
    return {VYR_TR_NOOP("Messages", "must be %1-%2"), {msg::Number(low), msg::Number(high)}};
}

// "Race laps, Monte Carlo: 200 (must be 3-127)", as a message.
inline msg::Text FindingMessage(const Finding& finding)
{
    return {VYR_TR_NOOP("Messages", "%1: %2 (%3)"),
            // The value by the rule of a text that is not the program's words.
            {msg::Nested(finding.field), msg::Path(finding.value), msg::Nested(finding.rule)}};
}

// The same in English, as vyr-set says it.
inline std::string FindingText(const Finding& finding)
{
    return FindingMessage(finding).English();
}

}  // namespace vyr
