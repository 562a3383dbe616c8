// SPDX-License-Identifier: GPL-3.0-or-later
// How Game › Play starts vyr.exe: the program, its arguments, its working
// folder and WINEPREFIX, from the executable's kind, the tools the system has
// and the player's own command.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "exchange/game_launch.h"
#include "exchange/program_kind.h"

namespace {

using vyr::LaunchSystem;
using vyr::ProgramKind;

// Checks how a launch is worked out as data: PlanGameLaunch takes the folder, the program kind,
// the player's command, the tools and the system, and returns either a refusal or a program with
// its arguments, working folder and prefix. Each row of the plan table feeds one such call.
// WinePrefixOf and SplitCommand are then tested directly, as their rules on drive_c folders and on
// quotes also decide what a plan holds.
struct PlanCase {
    const char* name;
    const char* folder;
    ProgramKind kind;
    // Text here wins over the kind and the tools, so even a program of neither kind can be started
    // with it. Blanks and tabs alone count as no command, and the kind decides again.
    const char* ownCommand;
    vyr::LaunchTools tools;
    LaunchSystem system;
    std::string program;
    // One entry for each word, without shell quoting, so a path with a blank in it stays a single
    // argument.
    std::vector<std::string> arguments;
    // Empty means that the plan names no prefix. That is expected outside a drive_c folder, and
    // also with an own command, even when the game lies under a prefix.
    std::string winePrefix;
    std::string refusalStart;  // empty: none
};

// The third member is left out and takes its default, which has to allow 32-bit programs: the
// first row expects Wine to be chosen for one. The rows for the 64-bit Wine alone set it to false.
const vyr::LaunchTools Both{"/usr/bin/wine", "/usr/bin/dosbox"};
// Without tools a Windows program is refused on Posix, yet the same value does for a start on
// Windows and for an own command, as neither needs Wine or DOSBox.
const vyr::LaunchTools None{};

}  // namespace

TEST(GameLaunch, PlanFollowsTheKindTheToolsAndTheOwnCommand)
{
    // The rows keep c_str() pointers into this string, so it must outlive them and stay unchanged.
    // Its prefix is the part before /drive_c, /home/p/.wine.
    const std::string prefixGame = "/home/p/.wine/drive_c/Games/VYR";
    // Some rows differ in one input to pin down one choice: with the 64-bit Wine alone, /g is
    // refused as Windows32 and started as Windows64. In the lutris row the command splits into
    // four words; the first becomes the program, and %GAME% is replaced both in the quoted word
    // and after --dir=.
    const PlanCase cases[] = {
        {"a Windows game under a prefix gets Wine and the prefix",
         prefixGame.c_str(),
         ProgramKind::Windows32,
         "",
         Both,
         LaunchSystem::Posix,
         "/usr/bin/wine",
         {prefixGame + "/vyr.exe"},
         "/home/p/.wine",
         ""},
        {"a 64-bit one the same",
         "/srv/pfx/drive_c/VYR",
         ProgramKind::Windows64,
         "",
         Both,
         LaunchSystem::Posix,
         "/usr/bin/wine",
         {"/srv/pfx/drive_c/VYR/vyr.exe"},
         "/srv/pfx",
         ""},
        {"outside any prefix Wine keeps its own",
         "/home/p/games/vyr",
         ProgramKind::Windows,
         "",
         Both,
         LaunchSystem::Posix,
         "/usr/bin/wine",
         {"/home/p/games/vyr/vyr.exe"},
         "",
         ""},
        {"a DOS game goes to DOSBox, which mounts its folder",
         "/home/p/dos/vyr",
         ProgramKind::Dos,
         "",
         Both,
         LaunchSystem::Posix,
         "/usr/bin/dosbox",
         {"/home/p/dos/vyr/vyr.exe", "-exit"},
         "",
         ""},
        {"no Wine: refused, named",
         prefixGame.c_str(),
         ProgramKind::Windows32,
         "",
         None,
         LaunchSystem::Posix,
         "",
         {},
         "",
         prefixGame + "/vyr.exe is a Windows program, and Wine"},
        {"32-bit game with the 64-bit Wine alone: refused, named",
         "/g",
         ProgramKind::Windows32,
         "",
         {"/usr/bin/wine", "", false},
         LaunchSystem::Posix,
         "",
         {},
         "",
         "/g/vyr.exe is a 32-bit Windows program and this system has only the 64-bit Wine"},
        {"64-bit game with the 64-bit Wine alone",
         "/g",
         ProgramKind::Windows64,
         "",
         {"/usr/bin/wine", "", false},
         LaunchSystem::Posix,
         "/usr/bin/wine",
         {"/g/vyr.exe"},
         "",
         ""},
        {"no DOSBox: refused, named",
         "/g",
         ProgramKind::Dos,
         "",
         {"/usr/bin/wine", ""},
         LaunchSystem::Posix,
         "",
         {},
         "",
         "/g/vyr.exe is a DOS program, and DOSBox"},
        {"neither kind: refused",
         "/g",
         ProgramKind::Other,
         "",
         Both,
         LaunchSystem::Posix,
         "",
         {},
         "",
         "/g/vyr.exe is neither a Windows nor a DOS program"},
        {"Windows starts the game itself, whatever its kind",
         "C:\\Games\\VYR",
         ProgramKind::Dos,
         "",
         None,
         LaunchSystem::Windows,
         "C:\\Games\\VYR\\vyr.exe",
         {},
         "",
         ""},
        {"own command replaces the choice, %GAME% in every word",
         prefixGame.c_str(),
         ProgramKind::Windows32,
         "lutris  rungame \"%GAME%/vyr.exe\" --dir=%GAME%",
         None,
         LaunchSystem::Posix,
         "lutris",
         {"rungame", prefixGame + "/vyr.exe", "--dir=" + prefixGame},
         "",
         ""},
        {"own command with a quote in quotes",
         "/g",
         ProgramKind::Other,
         "\"/opt/my launcher/run\" \"say \"\"hi\"\"\"",
         None,
         LaunchSystem::Posix,
         "/opt/my launcher/run",
         {"say \"hi\""},
         "",
         ""},
        {"blank own command is none",
         "/g",
         ProgramKind::Dos,
         "  \t ",
         Both,
         LaunchSystem::Posix,
         "/usr/bin/dosbox",
         {"/g/vyr.exe", "-exit"},
         "",
         ""},
        {"own command with an open quote is refused",
         "/g",
         ProgramKind::Dos,
         "run \"/g",
         Both,
         LaunchSystem::Posix,
         "",
         {},
         "",
         "Your own command for Play has a quote that is not closed"},
    };
    for (const PlanCase& c : cases) {
        // The checks below don't print the row's name themselves, so this adds it to each failure.
        SCOPED_TRACE(c.name);
        const vyr::LaunchPlan plan = vyr::PlanGameLaunch(c.folder, c.kind, c.ownCommand, c.tools, c.system);
        if (!c.refusalStart.empty()) {
            // With a start position of 0, rfind can match only at the very beginning, so this
            // tests how the refusal starts and leaves the rest of its wording open.
            EXPECT_EQ(plan.refusal.rfind(c.refusalStart, 0), 0U) << plan.refusal;
            // A missing program is mended by the README's set-up; a typo in the player's own command by the player.
            if (*c.ownCommand == '\0') {
                // The row with neither kind has no own command either, so its refusal must point
                // to the README as well.
                EXPECT_NE(plan.refusal.find("README \u203a Playing the game"), std::string::npos) << plan.refusal;
            }
            // A refused plan is judged by its text alone; its program and arguments are not
            // compared.
            continue;
        }
        EXPECT_EQ(plan.refusal, "");
        EXPECT_EQ(plan.program, c.program);
        EXPECT_EQ(plan.arguments, c.arguments);
        // The game's own folder is expected in each accepted row, also when another launcher is
        // the program.
        EXPECT_EQ(plan.workingFolder, c.folder);
        EXPECT_EQ(plan.winePrefix, c.winePrefix);
    }
}

// The name must match a whole path part, so drive_c_backup doesn't count. With two matches the
// last one decides: /a/drive_c/b/drive_c/VYR gives /a/drive_c/b. The result is empty when nothing
// matches or no folder stands above the match.
TEST(GameLaunch, WinePrefixIsTheFolderAboveTheLastDriveC)
{
    const struct {
        const char* folder;
        const char* prefix;
    } cases[] = {
        {"/home/p/.wine/drive_c/Program Files/VYR", "/home/p/.wine"},
        {"/home/p/.wine/drive_c", "/home/p/.wine"},
        {"/home/p/.wine/drive_c/", "/home/p/.wine"},
        {"/a/drive_c/b/drive_c/VYR", "/a/drive_c/b"},  // a prefix kept inside another one's C: drive
        {"/home/p/drive_c_backup/VYR", ""},
        {"/home/p/games/VYR", ""},
        {"/drive_c/VYR", ""},  // no folder above it to be the prefix
        {"drive_c/VYR", ""},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(vyr::WinePrefixOf(c.folder), c.prefix) << c.folder;
}

// Blanks and tabs part words only outside quotes, and a quoted piece joins the text it touches:
// a"b c"d is one word, ab cd. Inside quotes a doubled quote stands for one. In """quoted""" the
// first quote opens, each inner pair gives a quote sign and the last one closes. Shell signs such
// as && and $HOME are plain text.
TEST(GameLaunch, SplitCommandKeepsQuotedBlanksAndBackslashes)
{
    using Words = std::vector<std::string>;
    const struct {
        const char* text;
        // No value means a quote left open, which differs from an empty list for a blank command.
        // A pair of quotes with nothing between them still gives one word, an empty one.
        std::optional<Words> words;
    } cases[] = {
        {"", Words{}},
        {"   ", Words{}},
        {"wine vyr.exe", Words{"wine", "vyr.exe"}},
        {"  a\t b  ", Words{"a", "b"}},
        {"\"C:\\Program Files\\Launcher\\run.exe\" -g", Words{"C:\\Program Files\\Launcher\\run.exe", "-g"}},
        {"a\"b c\"d", Words{"ab cd"}},
        {"\"\"", Words{""}},
        {"say \"\"\"quoted\"\"\"", Words{"say", "\"quoted\""}},
        {"; rm -rf ~ && echo $HOME", Words{";", "rm", "-rf", "~", "&&", "echo", "$HOME"}},
        {"open \"quote", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(vyr::SplitCommand(c.text), c.words) << c.text;
}
