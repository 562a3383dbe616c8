// SPDX-License-Identifier: GPL-3.0-or-later
// The command line of vyr-set: the command, its options and arguments, the
// help made from the command table, and one form for every error line.

#include <algorithm>
#include <sstream>

#include "cli/cli_messages.h"
#include "cli/commands.h"

namespace vyr::cli {

namespace {

// The value's placeholder, with its leading space, so that it can be put straight after the
// option's names; switches get an empty text. Parse also uses it in the message for a missing
// value.
std::string FlagArgument(Flag flag)
{
    switch (flag) {
    case Flag::Output: return " FILE";
    case Flag::Only: return " GROUP[,GROUP...]";
    case Flag::Field: return " NAME";
    case Flag::Separator: return " SEP";
    default: return "";
    }
}

// Builds the first line of the help, for example "usage: vyr-set take [OPTIONS] OTHER SET".
// "[OPTIONS]" is left out for a command without flags, and "..." marks an argument that takes
// several words.
std::string Usage(const Command& command)
{
    std::string usage = "usage: vyr-set " + command.name + (command.flags.empty() ? "" : " [OPTIONS]");
    for (const auto& a : command.arguments)
        usage += " " + a.name + (a.many ? "..." : "");
    return usage;
}

// Prints two aligned columns in two passes: the first finds the widest left text, the second pads
// to it plus two spaces. With a widest text of 10 characters, one of 6 gets 10 - 6 + 2 = 6 spaces.
// The width is at least every left size, so the unsigned subtraction cannot wrap.
void Rows(std::ostream& out, const std::vector<std::pair<std::string, std::string>>& rows)
{
    std::size_t width = 0;
    for (const auto& [left, right] : rows)
        width = std::max(width, left.size());
    for (const auto& [left, right] : rows)
        out << "  " << left << std::string(width - left.size() + 2, ' ') << right << '\n';
}

// Matches the exact name and returns a pointer into the table, which must outlive its use, or null
// if there is no such command.
const Command* Find(const CommandTable& table, const std::string& name)
{
    for (const auto& c : table)
        if (c.name == name)
            return &c;
    return nullptr;
}

bool Takes(const Command& command, Flag flag)
{
    return std::any_of(command.flags.begin(), command.flags.end(), [flag](const FlagUse& f) { return f.flag == flag; });
}

// A parsed command line, or the help it asked for.
struct Parsed {
    Options options;
    std::vector<std::string> args;
    // When this is set, parsing stopped early, so options and args may be incomplete and must not
    // be run.
    bool help = false;
};

// Refuses a flag the command does not list, then sets the switch. Flags with a value only pass the
// check here; SetValue stores what they carry. The spelled text is used for the error message
// alone.
void SetFlag(const Command& command, Flag flag, const std::string& spelled, Options& options)
{
    if (!Takes(command, flag))
        throw UsageError(climsg::UnknownOption(spelled));
    switch (flag) {
    case Flag::Force: options.force = true; break;
    case Flag::IgnoreChecksum: options.ignoreChecksum = true; break;
    case Flag::Quiet: options.quiet = true; break;
    case Flag::Json: options.json = true; break;
    case Flag::Stat: options.stat = true; break;
    case Flag::Sav: options.sav = true; break;
    case Flag::Exe: options.exe = true; break;
    case Flag::Rules: options.rules = true; break;
    case Flag::DryRun: options.dryRun = true; break;
    case Flag::Bom: options.bom = true; break;
    case Flag::Output:
    case Flag::Only:
    case Flag::Field:
    case Flag::Separator: break;
    }
}

// Must name the same flags as the cases of SetValue: a flag missing here would never have its
// value read by the long-option branch of Parse.
bool TakesValue(Flag flag)
{
    return flag == Flag::Output || flag == Flag::Only || flag == Flag::Field || flag == Flag::Separator;
}

// The value of an option that takes one.
void SetValue(Flag flag, const std::string& value, Options& options)
{
    switch (flag) {
    case Flag::Output:
        options.output = value;
        // Kept apart from the text, so that "--output=" with an empty value still differs from no
        // option at all.
        options.outputGiven = true;
        break;
    // Splits at commas and appends, so repeated --only options add up. For "laps,aids" the comma
    // is at 4: "laps" is stored, from becomes 5, and the rest "aids" ends the loop. Empty pieces
    // are kept, so "laps,,aids" gives three names, the middle one empty.
    case Flag::Only: {
        std::size_t from = 0;
        for (;;) {
            const auto comma = value.find(',', from);
            options.only.push_back(value.substr(from, comma == std::string::npos ? std::string::npos : comma - from));
            if (comma == std::string::npos)
                break;
            from = comma + 1;
        }
        break;
    }
    // Not split at commas: each --field adds one name.
    case Flag::Field: options.fields.push_back(value); break;
    case Flag::Separator: options.separator = value; break;
    default: break;
    }
}

// Works in two passes: the first sorts the words into options and positionals, the second deals
// the positionals out to the command's arguments. Options may therefore stand before, between or
// after the arguments. Anything that does not fit is thrown as UsageError.
Parsed Parse(const Command& command, const std::vector<std::string>& words)
{
    static const std::pair<const char*, Flag> longNames[] = {
        {"force", Flag::Force}, {"ignore-checksum", Flag::IgnoreChecksum},
        {"quiet", Flag::Quiet}, {"json", Flag::Json},
        {"stat", Flag::Stat},   {"output", Flag::Output},
        {"sav", Flag::Sav},     {"exe", Flag::Exe},
        {"rules", Flag::Rules}, {"only", Flag::Only},
        {"field", Flag::Field}, {"dry-run", Flag::DryRun},
        {"bom", Flag::Bom},     {"separator", Flag::Separator}};
    // Output is the one short option with a value, and the short-option branch below tests for it
    // by name; another one with a value would need that test widened.
    static const std::pair<char, Flag> shortNames[] = {{'f', Flag::Force}, {'q', Flag::Quiet}, {'o', Flag::Output}};

    Parsed parsed;
    std::vector<std::string> positional;
    bool optionsEnd = false;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        // A lone "-" is an argument, as it stands for a standard stream, and so is an empty word.
        // After "--" everything is an argument, even a word that starts with a dash.
        if (optionsEnd || word == "-" || word.empty() || word[0] != '-') {
            positional.push_back(word);
        } else if (word == "--") {
            optionsEnd = true;
        } else if (word.rfind("--", 0) == 0) {
            // The first '=' ends the name, so the value may itself contain one. In "--output=x" it
            // is at 8, and the name is the 6 characters from 2. The word starts with "--", so
            // equals is at least 2 and the subtraction cannot wrap.
            const auto equals = word.find('=');
            const std::string name = word.substr(2, equals == std::string::npos ? std::string::npos : equals - 2);
            // Help wins at once: the words after it are not checked, though a mistake before it
            // has already been thrown.
            if (name == "help") {
                parsed.help = true;
                return parsed;
            }
            const auto known = std::find_if(std::begin(longNames), std::end(longNames),
                                            [&](const auto& n) { return name == n.first; });
            if (known == std::end(longNames))
                throw UsageError(climsg::UnknownOption("--" + name));
            // Comes before the value is read, so an option foreign to this command is reported as
            // unknown and not as lacking a value.
            SetFlag(command, known->second, "--" + name, parsed.options);
            if (TakesValue(known->second)) {
                // A value after '=' is used even when empty. Otherwise the next word is taken
                // whatever it looks like, so "--output --json" names a file "--json"; the ++i
                // keeps that word from being parsed again.
                if (equals != std::string::npos)
                    SetValue(known->second, word.substr(equals + 1), parsed.options);
                else if (i + 1 < words.size())
                    SetValue(known->second, words[++i], parsed.options);
                else
                    throw UsageError(climsg::OptionNeeds(
                        name, known->second == Flag::Output ? std::string(" a FILE") : FlagArgument(known->second)));
            } else if (equals != std::string::npos) {
                throw UsageError(climsg::OptionTakesNoValue(name));
            }
        } else {
            // One dash may carry several letters: "-fq" sets force and quiet. The count starts at
            // 1 to skip the dash.
            for (std::size_t k = 1; k < word.size(); ++k) {
                if (word[k] == 'h') {
                    parsed.help = true;
                    return parsed;
                }
                const auto known = std::find_if(std::begin(shortNames), std::end(shortNames),
                                                [&](const auto& n) { return word[k] == n.first; });
                if (known == std::end(shortNames))
                    throw UsageError(climsg::UnknownOption("-" + std::string(1, word[k])));
                SetFlag(command, known->second, "-" + std::string(1, word[k]), parsed.options);
                // The rest of the word is the file name, so "-fofile" sets force and writes to
                // "file". With nothing left in the word, the next word is the name.
                if (known->second == Flag::Output) {
                    if (k + 1 < word.size())
                        SetValue(Flag::Output, word.substr(k + 1), parsed.options);
                    else if (i + 1 < words.size())
                        SetValue(Flag::Output, words[++i], parsed.options);
                    else
                        throw UsageError(climsg::OutputNeedsFile);
                    // Ends the walk through the letters; without it the characters of the file
                    // name would be read as options too.
                    break;
                }
            }
        }
    }

    // Hands out the positionals in the order the command declares its arguments. An argument
    // marked many needs at least one word and takes all that are left, so it has to be the last
    // one declared: whatever followed it would be reported as missing.
    std::size_t next = 0;
    for (const auto& argument : command.arguments) {
        if (next >= positional.size())
            throw UsageError(climsg::MissingArgument(argument.name));
        if (argument.many) {
            while (next < positional.size())
                parsed.args.push_back(positional[next++]);
        } else {
            parsed.args.push_back(positional[next++]);
        }
    }
    // Words left over are an error, and the first of them is named.
    if (next < positional.size())
        throw UsageError(climsg::UnexpectedArgument(positional[next]));
    return parsed;
}

// Compared character for character with the message, so it must change together with the window's
// text or the hint will show up here.
constexpr char WindowHint[] = "Check VYR path in File/Config.";

// Every error line starts with "vyr-set: "; a failure of several lines gets it on each.
void PrintError(std::ostream& err, const std::vector<std::string>& lines)
{
    for (std::string line : lines) {
        // The window's hint to its own dialog means nothing here.
        const std::string hint = std::string("\r\n") + WindowHint;
        // Removes every occurrence together with the CR LF before it, so no escaped line break is
        // left in its place.
        for (auto at = line.find(hint); at != std::string::npos; at = line.find(hint))
            line.erase(at, hint.size());
        // The prefix and the line break are added outside OneLine, which escapes breaks inside the
        // text; each entry thus stays one line of output.
        err << "vyr-set: " << OneLine(line) << '\n';
    }
}

void PrintError(std::ostream& err, const std::string& text)
{
    // The explicit vector selects the overload above; passing the bare text would call this
    // function again without end.
    PrintError(err, std::vector<std::string>{text});
}

}  // namespace

// Makes control characters visible as escapes and copies the other bytes, including those from
// 0x80 up, so UTF-8 letters stay whole. A backslash already in the text is not doubled, so the
// result cannot be turned back unambiguously.
std::string OneLine(const std::string& text)
{
    static constexpr char Hex[] = "0123456789abcdef";
    std::string line;
    for (const char c : text) {
        // Where char is signed, bytes from 0x80 are negative; without the cast they would fail the
        // test against 0x20 and be escaped.
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte != 0x7F) {
            line += c;
            continue;
        }
        switch (c) {
        case '\n': line += "\\n"; break;
        case '\r': line += "\\r"; break;
        case '\t': line += "\\t"; break;
        // Two hex digits, high half first: 0x1B gives 1 and 11, written as "\x1b".
        default: line += std::string("\\x") + Hex[byte >> 4] + Hex[byte & 0xF]; break;
        }
    }
    return line;
}

// The spellings for the help. They are separate from the name tables in Parse, so a new or renamed
// option has to be changed in both places.
std::string FlagNames(Flag flag)
{
    switch (flag) {
    case Flag::Force: return "-f, --force";
    case Flag::IgnoreChecksum: return "--ignore-checksum";
    case Flag::Quiet: return "-q, --quiet";
    case Flag::Json: return "--json";
    case Flag::Stat: return "--stat";
    case Flag::Output: return "-o, --output";
    case Flag::Sav: return "--sav";
    case Flag::Exe: return "--exe";
    case Flag::Rules: return "--rules";
    case Flag::Only: return "--only";
    case Flag::Field: return "--field";
    case Flag::DryRun: return "--dry-run";
    case Flag::Bom: return "--bom";
    case Flag::Separator: return "--separator";
    }
    return {};
}

// Builds the whole page from the command's table entry, so help and parsing share one list of
// arguments and flags.
std::string HelpText(const Command& command)
{
    std::ostringstream out;
    out << Usage(command) << "\n\n" << command.summary << ".\n\n" << command.description << "\n\nArguments:\n";
    std::vector<std::pair<std::string, std::string>> rows;
    for (const auto& a : command.arguments)
        rows.emplace_back(a.name + (a.many ? "..." : ""), a.help);
    Rows(out, rows);
    out << "\nOptions:\n";
    rows.clear();
    for (const auto& f : command.flags)
        rows.emplace_back(FlagNames(f.flag) + FlagArgument(f.flag), f.help);
    // Added by hand because Parse handles help itself and there is no Flag for it.
    rows.emplace_back("-h, --help", "show this help");
    Rows(out, rows);
    out << "\nExit status:\n";
    // Status 1 is listed only for a command that says what its failed check means.
    if (command.failedCheck.empty())
        Rows(out, {{"0", "done"}, {"2", "an error; stderr says which"}});
    else
        Rows(out, {{"0", "done"}, {"1", command.failedCheck}, {"2", "an error; stderr says which"}});
    if (!command.examples.empty()) {
        out << "\nExamples:\n";
        for (const auto& e : command.examples)
            out << "  " << e << '\n';
    }
    return out.str();
}

std::string ToolHelpText(const CommandTable& table)
{
    std::ostringstream out;
    out << "usage: vyr-set COMMAND [OPTIONS] ARGUMENTS...\n"
           "       vyr-set help [COMMAND]\n"
           "       vyr-set --version\n\n"
           "VYR Editor's set operations from the command line. A file argument - is the\n"
           "standard input where the command reads it, the standard output where it\n"
           "writes it. A file the command creates is never replaced without --force.\n\n"
           "Commands:\n";
    std::vector<std::pair<std::string, std::string>> rows;
    for (const auto& c : table)
        rows.emplace_back(c.name, c.summary);
    // RunTool answers "help" before it searches the table, so the table does not supply this row.
    rows.emplace_back("help", "Show the help of vyr-set or of one command");
    Rows(out, rows);
    out << "\nOptions:\n";
    Rows(out, {{"-h, --help", "show this help"}, {"-V, -v, --version", "print the version"}});
    out << "\nExit status:\n";
    // The row with an empty left side continues the one above: Rows pads it to the same column.
    Rows(out, {{"0", "done"},
               {"1", "a checksum fails (info, check), check --rules lists a value,"},
               {"", "or the sets differ (diff)"},
               {"2", "an error; stderr says which"}});
    out << "\nSee 'vyr-set help COMMAND' for the arguments, options and examples of a command.\n";
    return out.str();
}

// Returns the exit status: what was asked for goes to out, error lines go to err. The tool's own
// options and "help" are tried first, then the command is looked up, parsed and run.
int RunTool(const CommandTable& table, const std::vector<std::string>& args, const std::string& version,
            std::ostream& out, std::ostream& err)
{
    if (args.empty()) {
        PrintError(err, climsg::CommandNeeded);
        return ExitError;
    }
    const std::string& first = args[0];
    // The tool's options count only as the first word; after a command name, Parse reads them as
    // that command's.
    if (first == "-h" || first == "--help") {
        out << ToolHelpText(table);
        return ExitOk;
    }
    if (first == "-V" || first == "-v" || first == "--version") {
        out << "vyr-set " << version << '\n';
        return ExitOk;
    }
    if (first == "help") {
        if (args.size() > 2) {
            PrintError(err, climsg::HelpUnexpectedArgument(args[2]));
            return ExitError;
        }
        if (args.size() == 1) {
            out << ToolHelpText(table);
            return ExitOk;
        }
        // The help of help is the tool's, in whatever form it is asked for.
        if (args[1] == "help" || args[1] == "--help" || args[1] == "-h") {
            out << ToolHelpText(table);
            return ExitOk;
        }
        const Command* command = Find(table, args[1]);
        if (!command) {
            PrintError(err, climsg::NotACommand(args[1]));
            return ExitError;
        }
        out << HelpText(*command);
        return ExitOk;
    }
    // A lone "-" is left out here, so it reaches the search below and is reported as not being a
    // command.
    if (first.size() > 1 && first[0] == '-') {
        PrintError(err, climsg::UnknownToolOption(first));
        return ExitError;
    }
    const Command* command = Find(table, first);
    if (!command) {
        PrintError(err, climsg::NotACommand(first));
        return ExitError;
    }
    try {
        // Inside the try, so that mistakes on the command line and errors from the running command
        // are reported by the same handlers. The first word is the command name and is skipped.
        Parsed parsed = Parse(*command, {args.begin() + 1, args.end()});
        if (parsed.help) {
            out << HelpText(*command);
            return ExitOk;
        }
        const Invocation run{std::move(parsed.args), parsed.options, out, err};
        // The command's own status is passed on, which lets a failed check end with 1 without
        // being an error.
        return command->run(run);
    } catch (const Failure& e) {
        // Handlers are tried in order, so the general one must stay last: Failure may bring
        // several lines, and UsageError gets the command's name added.
        PrintError(err, e.Lines());
    } catch (const UsageError& e) {
        PrintError(err, climsg::CommandUsage(command->name, e.what()));
    } catch (const std::exception& e) {
        // Failure, and what the file layer and the exchanges throw, carry the text for the player.
        PrintError(err, e.what());
    }
    // Reached only after one of the handlers has printed its error.
    return ExitError;
}

}  // namespace vyr::cli
