// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Find the game": looks in the usual places for a folder that holds the
// game's vyr.exe (a file as long as the build the editor knows) and a
// qelstate.sav the import takes. It only looks: nothing is written, no file
// is opened beyond its size and its first 15946 bytes, a named pipe or a
// device is never opened, and links are not followed (a Wine prefix's
// dosdevices lead to the whole disk), so a link that leads round in a
// circle cannot keep it going. It is bounded by a depth per place and by
// time; the clock is handed in, so what it finds within a bound does not
// depend on the machine's speed in tests.
//
// The search goes in steps, so a window can keep drawing and offer Cancel
// between them; nothing of it is chosen for the player.

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace vyr {

struct SearchPlace {
    std::string folder;  // as the system names it, with or without a separator at its end
    int depth = 0;       // how many folders below it are looked into
};

// Where the game usually is on this system (game_places_posix.cpp,
// game_places_win.cpp): the Wine prefixes and the home folder on Linux; the
// fixed drives' roots, the program folders and the user's folder on Windows.
// Places that are not there are left out.
std::vector<SearchPlace> UsualGamePlaces();

// The same from what they are built of on Linux, for tests: the home folder
// and $WINEPREFIX (empty where unset).
std::vector<SearchPlace> UsualGamePlacesOnLinux(const std::string& home, const std::string& winePrefix);

// A folder the search found. `folder` ends with the separator, as GamePath does.
struct FoundGame {
    std::string folder;
    // Longer than the set keeps (79 bytes with its separator): shown, not taken.
    bool tooLong = false;
};

// Whether `folder` (ending with its separator) holds the game as the search
// wants it. Reads nothing of a file but its size and, for qelstate.sav, the
// bytes the import reads.
bool HoldsTheGame(const std::string& folder);

class GameFinder {
public:
    // The time since the search began; the real steady clock by default.
    using Clock = std::function<std::chrono::milliseconds()>;

    GameFinder(const std::vector<SearchPlace>& places, std::chrono::milliseconds timeLimit, Clock clock = {});

    // Looks into at most `folders` more folders. False once the search is
    // over: every place looked through, or the time is up.
    bool Step(std::size_t folders);
    bool Done() const { return done_; }
    // It stopped because the time was up, with folders left unseen.
    bool OutOfTime() const { return outOfTime_; }
    const std::vector<FoundGame>& Found() const { return found_; }
    std::size_t FoldersSeen() const { return seen_; }
    // The folder looked into last, for a progress window.
    const std::string& Current() const { return current_; }

private:
    struct Pending {
        std::string folder;  // ends with the separator
        int depthLeft = 0;
    };
    void LookInto(const Pending& at);

    std::deque<Pending> pending_;
    std::set<std::pair<std::uint64_t, std::uint64_t>> visited_;
    std::set<std::string> visitedNames_;
    std::set<std::string> foundNames_;
    std::vector<FoundGame> found_;
    std::chrono::milliseconds timeLimit_;
    Clock clock_;
    std::string current_;
    std::size_t seen_ = 0;
    bool done_ = false;
    bool outOfTime_ = false;
};

}  // namespace vyr
