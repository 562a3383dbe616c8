// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/text/message.h"

namespace vyr::msg {

// Builds message arguments and renders messages in English. The small builders tag bytes with
// their display kind, and Text::English turns each argument into a string, recursing into nested
// messages. It then settles the plural form with EnglishForm and lets FillArgs insert the
// arguments at the places ArgPieces finds.
Arg Words(std::string_view words)
{
    return Arg{Arg::Kind::Words, std::string(words), nullptr};
}

Arg Number(long long value)
{
    return Words(std::to_string(value));
}

Arg Path(std::string_view path)
{
    return Arg{Arg::Kind::Path, std::string(path), nullptr};
}

Arg Name(std::string_view bytes)
{
    return Arg{Arg::Kind::Name, std::string(bytes), nullptr};
}

Arg Nested(const Text& message)
{
    // The argument owns a copy, so the caller's message need not outlive it. The pointer is also
    // what lets a Text hold arguments that hold a Text.
    return Arg{Arg::Kind::Message, {}, std::make_shared<const Text>(message)};
}

Arg NestedOnOneLine(const Text& message)
{
    Arg arg = Nested(message);
    arg.oneLine = true;
    return arg;
}

std::string OnOneLine(std::string_view text)
{
    std::string line;
    for (const char c : text) {
        const bool space = c == ' ' || c == '\n';
        if (!space)
            line += c;
        else if (!line.empty() && line.back() != ' ')
            line += ' ';
    }
    if (!line.empty() && line.back() == ' ')
        line.pop_back();
    return line;
}

Text Text::Verbatim(std::string text)
{
    return {std::move(text)};
}

std::string EnglishForm(std::string_view source, std::optional<long long> count)
{
    if (!count)
        return std::string(source);
    static constexpr std::string_view Plural = "(s)";
    static constexpr std::string_view Number = "%n";
    const std::string countText = std::to_string(*count);
    std::string english;
    english.reserve(source.size() + countText.size());
    // With "%n team(s)", a count of 1 gives "1 team" and 0 gives "0 teams".
    for (std::size_t i = 0; i < source.size();) {
        if (source.substr(i, Plural.size()) == Plural) {
            if (*count != 1)
                english += 's';
            i += Plural.size();
        } else if (source.substr(i, Number.size()) == Number) {
            english += countText;
            i += Number.size();
        } else {
            english += source[i++];
        }
    }
    return english;
}

std::vector<ArgPiece> ArgPieces(std::string_view text, std::size_t argCount)
{
    // The literals are views into the given text, which must outlive the pieces.
    std::vector<ArgPiece> pieces;
    std::size_t runStart = 0;
    const auto endRun = [&](std::size_t at) {
        if (at > runStart)
            pieces.push_back({text.substr(runStart, at - runStart), 0});
    };
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
            std::size_t end = i + 1;
            std::size_t number = 0;
            // All digits are read before the test, so "%12" with one argument stays literal
            // instead of becoming argument 1 and a "2". Stopping once the number reaches 100 keeps
            // a long run of digits from overflowing.
            while (end < text.size() && text[end] >= '0' && text[end] <= '9' && number < 100)
                number = number * 10 + static_cast<std::size_t>(text[end++] - '0');
            if (number >= 1 && number <= argCount) {
                endRun(i);
                pieces.push_back({{}, number});
                i = end;
                runStart = end;
                continue;
            }
        }
        ++i;
    }
    endRun(text.size());
    return pieces;
}

std::string FillArgs(std::string_view text, const std::vector<std::string>& args)
{
    std::string filled;
    filled.reserve(text.size());
    for (const ArgPiece& piece : ArgPieces(text, args.size())) {
        if (piece.arg == 0)
            filled += piece.literal;
        else
            filled += args[piece.arg - 1];
    }
    return filled;
}

std::string Text::English() const
{
    std::vector<std::string> filled;
    filled.reserve(args_.size());
    for (const Arg& arg : args_) {
        std::string text = arg.kind == Arg::Kind::Message && arg.message ? arg.message->English() : arg.bytes;
        filled.push_back(arg.oneLine ? OnOneLine(text) : std::move(text));
    }
    // A verbatim text returns before any filling, so a "%1" or "(s)" in it survives.
    if (context_ == nullptr || *context_ == '\0')
        return source_;
    // The plural step runs first, so a folder named "a(s)" is inserted unchanged.
    return FillArgs(EnglishForm(source_, Count()), filled);
}

}  // namespace vyr::msg
