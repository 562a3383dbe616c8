// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A text the core gives the player, kept as a value until it is shown: a
// translation context, the English source with its arguments as %1..%N, the
// arguments, and for a text that shows a number, the count that picks its
// plural form. The core stays without Qt: a window translates the source
// (ShownText, widgets/text.h) and then fills in the arguments; vyr-set and
// the logs take the English rendering (English()), which is also what an
// exception's what() says.
//
// Every source is written once, inside one of the two markers below, with a
// literal context and a literal text, so that Qt's lupdate finds it. lupdate
// is told the markers' names with
//   -tr-function-alias QT_TRANSLATE_NOOP+=VYR_TR_NOOP,QT_TRANSLATE_NOOP+=VYR_TR_WORD,QT_TRANSLATE_N_NOOP+=VYR_TR_N_NOOP
// A counted source holds %n for the number and "(s)" where English adds the
// plural's "s" ("vyrjam.exe started for %n team(s) in %1"); a text whose
// English plural is not a plain "s" is two sources, chosen in code.
//
// The sources and the words arguments are UTF-8; an argument that is a path
// or a name of the game keeps the display rule of its kind (Arg::Kind).

#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace vyr::msg {

// A source text as lupdate records it: its context and its English text.
struct Source {
    const char* context;
    const char* text;
    bool counted = false;  // holds %n and "(s)": the form follows a count
};

}  // namespace vyr::msg

// The markers, which lupdate reads; they stand for a Source. VYR_TR_WORD
// marks a word of a table that stays a plain `const char*` (an option row's
// caption, a name of the game's): it stands for the text itself, and the
// table's comment names its context, which Word() below is given to show it.
#define VYR_TR_NOOP(context, text) (::vyr::msg::Source{context, text, false})
#define VYR_TR_N_NOOP(context, text) (::vyr::msg::Source{context, text, true})
#define VYR_TR_WORD(context, text) text

namespace vyr::msg {

class Text;

// One argument of a text, with the rule its bytes are shown by.
struct Arg {
    enum class Kind {
        Words,    // the program's own words or a number: UTF-8
        Path,     // a file's name: its bytes, UTF-8 where they are UTF-8
        Name,     // a name or text of the game: one Latin-1 character a byte
        Message,  // a message of its own, translated in its turn
    };
    Kind kind = Kind::Words;
    std::string bytes;                    // Words, Path, Name
    std::shared_ptr<const Text> message;  // Message
    bool oneLine = false;                 // shown with its line breaks and runs of blanks as one blank
};

Arg Words(std::string_view words);
Arg Number(long long value);
Arg Path(std::string_view path);
Arg Name(std::string_view bytes);
Arg Nested(const Text& message);
// A message of its own put on one line, as a caption is named in a sentence.
Arg NestedOnOneLine(const Text& message);

// A text put on one line: line breaks and runs of blanks become one blank.
std::string OnOneLine(std::string_view text);

class Text {
public:
    Text() = default;
    // A marked source: implicit, so a constant message is its Source.
    Text(const Source& source)
        : context_(source.context),
          source_(source.text),
          counted_(source.counted) {}  // NOLINT(google-explicit-constructor)
    Text(const Source& source, std::vector<Arg> args) : Text(source) { args_ = std::move(args); }
    Text(const Source& source, long long count, std::vector<Arg> args = {}) : Text(source, std::move(args))
    {
        count_ = count;
    }
    // A text that is not the program's words (a system's reason, a library's
    // words): shown as it stands, in every language. A plain string where a
    // message is taken is one too, so English texts compare with messages.
    static Text Verbatim(std::string text);
    Text(std::string text) : source_(std::move(text)) {}  // NOLINT(google-explicit-constructor)
    Text(const char* text) : source_(text) {}             // NOLINT(google-explicit-constructor)

    // Empty context: a verbatim text, which no translation reaches.
    const char* Context() const { return context_; }
    const std::string& SourceText() const { return source_; }
    const std::vector<Arg>& Args() const { return args_; }
    // The number that chooses the plural form, for a counted source.
    std::optional<long long> Count() const { return counted_ ? std::optional<long long>(count_) : std::nullopt; }
    bool Empty() const { return source_.empty(); }

    // The English text, arguments filled in: what vyr-set prints and what()
    // of an exception says.
    std::string English() const;
    // The English rendering, as for vyr-set and the logs.
    operator std::string() const { return English(); }  // NOLINT(google-explicit-constructor)

    // A search in the English rendering, as in vyr-set's output.
    std::size_t find(std::string_view part, std::size_t from = 0) const { return English().find(part, from); }
    std::size_t rfind(std::string_view part, std::size_t from = std::string::npos) const
    {
        return English().rfind(part, from);
    }

    // Two messages are equal when they say the same in English.
    friend bool operator==(const Text& a, const Text& b) { return a.English() == b.English(); }

private:
    const char* context_ = "";
    std::string source_;
    std::vector<Arg> args_;
    long long count_ = 0;
    bool counted_ = false;
};

// A word marked with VYR_TR_WORD in `context`, as a message to show.
inline Text Word(const char* context, const char* text)
{
    return Source{context, text};
}

// The English form of a source for a count: "(s)" becomes "" for 1 and "s"
// otherwise, and %n the count. A source without a count is returned as it is.
std::string EnglishForm(std::string_view source, std::optional<long long> count);

// One piece of a text with %1..%N in it: a literal run (`arg` 0), or the
// number of the argument that stands there (`arg` 1..N, `literal` empty).
struct ArgPiece {
    std::string_view literal;
    std::size_t arg = 0;
};

// `text` cut into its pieces in one pass, for `argCount` arguments: %1..%N
// with an argument are argument pieces, everything else (a number with no
// argument, a lone %) is literal. The one reading of %N, for the English
// filling below and for the windows' filling of a translated text.
std::vector<ArgPiece> ArgPieces(std::string_view text, std::size_t argCount);

// `text` with %1..%N replaced by `args` in one pass, so an argument that
// holds "%2" is left as it is; a number with no argument stays as written.
std::string FillArgs(std::string_view text, const std::vector<std::string>& args);

// The English rendering joined to other English text, as vyr-set writes it.
inline std::string operator+(const std::string& a, const Text& b)
{
    return a + b.English();
}
inline std::string operator+(const Text& a, const std::string& b)
{
    return a.English() + b;
}
inline std::string operator+(const Text& a, const Text& b)
{
    return a.English() + b.English();
}
inline std::string operator+(const char* a, const Text& b)
{
    return a + b.English();
}
inline std::string operator+(const Text& a, const char* b)
{
    return a.English() + b;
}

inline std::ostream& operator<<(std::ostream& out, const Text& text)
{
    return out << text.English();
}

}  // namespace vyr::msg
