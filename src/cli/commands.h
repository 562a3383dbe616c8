// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The commands of vyr-set. Each is one entry of a table that the command
// line, the help text and `vyr-set help` are all made from, so adding a
// command is one call: `AddCommand(table, MyCommand())` in AllCommands().
//
// A command returns its exit status (0 done, 1 a check or diff that failed)
// or throws Failure (status 2) with the text for stderr.

#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace vyr::cli {

// The text after "vyr-set: " on stderr; it names the path it is about. A
// failure of several files has a line for each; what() joins them.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    explicit Failure(const std::vector<std::string>& lines) : std::runtime_error(Joined(lines)), lines_(lines) {}
    // Its lines: the one text, or those it was made of.
    std::vector<std::string> Lines() const { return lines_.empty() ? std::vector<std::string>{what()} : lines_; }

private:
    static std::string Joined(const std::vector<std::string>& lines)
    {
        std::string text;
        for (const auto& line : lines)
            text += (text.empty() ? "" : "\n") + line;
        return text;
    }
    std::vector<std::string> lines_;
};

// A text for one line of the terminal: a line break, a tab or any other
// control character in it (a file name may hold them) is shown as an escape
// ("\n", "\x1b"), so no name can begin a line that looks like the tool's own.
std::string OneLine(const std::string& text);

// A command line that does not fit the command: status 2, and a hint to its help.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr int ExitOk = 0;
inline constexpr int ExitFailedCheck = 1;
inline constexpr int ExitError = 2;

// The options a command may take; each command lists those it takes.
enum class Flag {
    Force,
    IgnoreChecksum,
    Quiet,
    Json,
    Stat,
    Output,
    Sav,
    Exe,
    Rules,
    Only,
    Field,
    DryRun,
    Bom,
    Separator
};

struct FlagUse {
    Flag flag;
    std::string help;
};

struct Argument {
    std::string name;  // "SET", "GAMEDIR", "FILE"
    std::string help;
    bool many = false;  // one or more
};

struct Options {
    bool force = false;
    bool ignoreChecksum = false;
    bool quiet = false;
    bool json = false;
    bool stat = false;
    bool sav = false;
    bool exe = false;
    bool rules = false;
    std::string output = "-";
    bool dryRun = false;
    bool bom = false;
    std::string separator = "comma";  // --separator comma|semicolon|tab
    std::vector<std::string> only;    // --only GROUP[,GROUP...], each list split
    std::vector<std::string> fields;  // --field NAME, as often as given
    bool outputGiven = false;
};

// One run of a command: its arguments in order, its options, its streams.
struct Invocation {
    std::vector<std::string> args;
    Options options;
    std::ostream& out;
    std::ostream& err;

    // Says `text` on stderr as "vyr-set: text" unless --quiet.
    void Note(const std::string& text) const;
};

struct Command {
    std::string name;
    std::string summary;      // one line for the command list
    std::string description;  // a paragraph, lines of at most 76 characters
    std::vector<Argument> arguments;
    std::vector<FlagUse> flags;
    std::vector<std::string> examples;
    // What status 1 means, for a command that has it ("a checksum fails").
    std::string failedCheck;
    std::function<int(const Invocation&)> run;
};

using CommandTable = std::vector<Command>;

void AddCommand(CommandTable& table, Command command);

// The help of one command, and of the whole tool; `vyr-set help X` and
// `vyr-set X --help` both print HelpText.
std::string HelpText(const Command& command);
std::string ToolHelpText(const CommandTable& table);

// The names the command line gives a flag ("-f, --force").
std::string FlagNames(Flag flag);

// Runs vyr-set on `args` (without the program name): parses them, runs the
// command, and prints every error as "vyr-set: ..." on `err`. Returns the exit status.
int RunTool(const CommandTable& table, const std::vector<std::string>& args, const std::string& version,
            std::ostream& out, std::ostream& err);

}  // namespace vyr::cli
