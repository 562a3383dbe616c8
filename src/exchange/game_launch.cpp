// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/game_launch.h"

#include "exchange/exe_exchange.h"
#include "model/text/messages.h"

namespace vyr {

namespace {

// Matched against a whole path component and with exact case, so a folder called "my_drive_c" or
// "Drive_C" does not count as Wine's.
constexpr char WineDriveFolder[] = "drive_c";

// Works on its own copy of the word and replaces every mark in it; a word without the mark comes
// back unchanged.
std::string ReplacedMarks(std::string word, const std::string& folder)
{
    const std::string mark = GameFolderMark;
    // The search goes on behind the inserted folder. Looking at the same place again would never
    // end for a folder whose own name contains the mark.
    for (std::size_t at = word.find(mark); at != std::string::npos; at = word.find(mark, at + folder.size()))
        word.replace(at, mark.size(), folder);
    return word;
}

}  // namespace

// Walks the components from the right, so the innermost "drive_c" wins:
// "/home/a/.wine/drive_c/Games/Vyr" passes "Vyr" and "Games", then gives "/home/a/.wine". A
// separator at the end only adds an empty component, which matches nothing.
std::string WinePrefixOf(const std::string& folder)
{
    // A Wine prefix is a Unix folder tree: '/' alone separates.
    std::size_t end = folder.size();
    while (end > 0) {
        const std::size_t start = folder.rfind('/', end - 1);
        const std::size_t from = start == std::string::npos ? 0 : start + 1;
        // Something must stand before the component: "drive_c/x" and "/drive_c/x" would both leave
        // an empty prefix, so neither counts.
        if (folder.compare(from, end - from, WineDriveFolder) == 0 && start != std::string::npos && start > 0)
            return folder.substr(0, start);
        if (start == std::string::npos)
            break;
        end = start;
    }
    return {};
}

// Goes through the text once, character by character. Quotes may open and close inside a word, so
// a"b c"d is the single word ab cd.
std::optional<std::vector<std::string>> SplitCommand(const std::string& text)
{
    std::vector<std::string> words;
    std::string word;
    // Kept apart from word.empty(), so that a pair of quotes with nothing between them still
    // yields an empty argument.
    bool inWord = false;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c != '"') {
                word += c;
            } else if (i + 1 < text.size() && text[i + 1] == '"') {
                word += '"';
                ++i;
            } else {
                quoted = false;
            }
        } else if (c == ' ' || c == '\t') {
            if (inWord)
                words.push_back(std::move(word));
            // A moved-from string holds an unspecified value; clearing it makes the next word
            // start empty.
            word.clear();
            inWord = false;
        } else if (c == '"') {
            quoted = true;
            inWord = true;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (quoted)
        return std::nullopt;
    if (inWord)
        words.push_back(std::move(word));
    return words;
}

// The player's command is tried first, whatever the system or the kind of program. Each refusal
// returns with `program` still empty, so a caller has to look at `refusal` before starting
// anything.
LaunchPlan PlanGameLaunch(const std::string& gameFolder, ProgramKind kind, const std::string& ownCommand,
                          const LaunchTools& tools, LaunchSystem system)
{
    LaunchPlan plan;
    plan.workingFolder = gameFolder;
    const char separator = system == LaunchSystem::Windows ? '\\' : '/';
    const std::string game = gameFolder + separator + ExecutableName;

    const auto words = SplitCommand(ownCommand);
    if (!words) {
        plan.refusal = msg::PlayCommandQuote(ownCommand);
        return plan;
    }
    if (!words->empty()) {
        // The marks are replaced after the splitting, so a game folder with blanks in its name
        // stays within one word and needs no quotes.
        plan.program = ReplacedMarks(words->front(), gameFolder);
        for (std::size_t i = 1; i < words->size(); ++i)
            plan.arguments.push_back(ReplacedMarks((*words)[i], gameFolder));
        return plan;
    }

    if (system == LaunchSystem::Windows) {
        plan.program = game;
        return plan;
    }
    if (IsWindowsProgram(kind)) {
        if (tools.wine.empty()) {
            plan.refusal = msg::GameNeedsWine(game);
            return plan;
        }
        // Only a program known to be 32-bit is refused here; one whose width is unknown still goes
        // to Wine.
        if (kind == ProgramKind::Windows32 && !tools.wineRuns32Bit) {
            plan.refusal = msg::GameNeedsWine32(game);
            return plan;
        }
        plan.program = tools.wine;
        plan.arguments = {game};
        plan.winePrefix = WinePrefixOf(gameFolder);
        return plan;
    }
    if (kind == ProgramKind::Dos) {
        if (tools.dosbox.empty()) {
            plan.refusal = msg::GameNeedsDosBox(game);
            return plan;
        }
        // DOSBox mounts the folder of the program it is given as C:, starts
        // it there, and ends with it.
        plan.program = tools.dosbox;
        plan.arguments = {game, "-exit"};
        return plan;
    }
    // What is left is ProgramKind::Other, which ProgramKindOf also gives for a vyr.exe that is
    // missing or cannot be read.
    plan.refusal = msg::GameNotAProgram(game);
    return plan;
}

}  // namespace vyr
