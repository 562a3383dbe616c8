// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/game_finder.h"

#include "exchange/exe_exchange.h"
#include "exchange/sav_exchange.h"
#include "model/files/file_io.h"
#include "model/layout/edit_set.h"
#include "model/layout/state_image.h"
#include "model/text/errors.h"

namespace vyr {

namespace {

// Where the system gives no folder identity (Windows), a folder is known by
// its name, whose letters' case does not matter there.
std::string CaseFolded(std::string name)
{
    for (char& c : name)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return name;
}

}  // namespace

std::vector<SearchPlace> UsualGamePlacesOnLinux(const std::string& home, const std::string& winePrefix)
{
    std::vector<SearchPlace> places;
    // The prefixes first, deep enough for drive_c/Program Files/Publisher/VYR,
    // then the home folder, shallower; a folder already looked through is not
    // looked through again.
    if (!winePrefix.empty())
        places.push_back({winePrefix + "/drive_c", 5});
    if (!home.empty()) {
        const std::string h = home == "/" ? std::string() : home;
        const SearchPlace prefixes[] = {
            {h + "/.wine/drive_c", 5},
            {h + "/.local/share/wineprefixes", 7},     // winetricks: NAME/drive_c/...
            {h + "/.PlayOnLinux/wineprefix", 7},       // PlayOnLinux
            {h + "/.local/share/bottles/bottles", 7},  // Bottles
            {h + "/.var/app/com.usebottles.bottles/data/bottles/bottles", 7},
            {h + "/.cxoffice", 7},                          // CrossOver
            {h + "/Games", 8},                              // Lutris: GAME/drive_c/...
            {h + "/.steam/steam/steamapps/compatdata", 8},  // Steam: ID/pfx/drive_c/...
            {h + "/.local/share/Steam/steamapps/compatdata", 8},
            {h + "/.steam/steam/steamapps/common", 3},
            {h + "/.local/share/Steam/steamapps/common", 3},
            {h.empty() ? std::string("/") : h, 4},
        };
        places.insert(places.end(), std::begin(prefixes), std::end(prefixes));
    }
    return places;
}

bool HoldsTheGame(const std::string& folder)
{
    // Sizes first: a folder without the two files costs two looks and no open.
    const FileStatus exe = StatusOf(folder + ExecutableName);
    if (!exe.regular || exe.size < ExeMinimumSize)
        return false;
    const std::string state = folder + StateFileName;
    const FileStatus stateStatus = StatusOf(state);
    if (!stateStatus.regular || stateStatus.size < StateImageSize)
        return false;
    try {
        StateImageBytes image{};
        const auto bytes = ReadFileStart(state, StateImageSize);
        std::copy(bytes.begin(), bytes.end(), image.begin());
        return StateFileAccepted(image);
    } catch (const IoError&) {
        return false;  // unreadable, or replaced by something else since it was looked at
    }
}

GameFinder::GameFinder(const std::vector<SearchPlace>& places, std::chrono::milliseconds timeLimit, Clock clock)
    : timeLimit_(timeLimit), clock_(std::move(clock))
{
    if (!clock_) {
        const auto start = std::chrono::steady_clock::now();
        clock_ = [start] {
            return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
        };
    }
    for (const SearchPlace& place : places) {
        // A place may itself be a link (~/.wine to another disk): it is
        // named as the place, so it is followed, once.
        if (!place.folder.empty() && StatusOf(place.folder).folder)
            pending_.push_back({AsGameFolder(place.folder).whole, place.depth});
    }
    done_ = pending_.empty();
}

bool GameFinder::Step(std::size_t folders)
{
    for (std::size_t n = 0; n < folders && !done_; ++n) {
        if (clock_() >= timeLimit_) {
            outOfTime_ = true;
            done_ = true;
            break;
        }
        const Pending at = std::move(pending_.front());
        pending_.pop_front();
        LookInto(at);
        done_ = pending_.empty();
    }
    return !done_;
}

void GameFinder::LookInto(const Pending& at)
{
    current_ = at.folder;
    FolderListing listing;
    try {
        listing = ListFolder(at.folder);
    } catch (const IoError&) {
        return;  // a folder the player may not read is not where the game is
    }
    // The same folder reached twice (a place inside another, a bind mount)
    // is looked through once.
    if (listing.node != 0 ? !visited_.insert({listing.device, listing.node}).second
                          : !visitedNames_.insert(CaseFolded(at.folder)).second)
        return;
    ++seen_;
    const std::vector<FolderEntry>& entries = listing.entries;
    std::vector<Pending> below;
    bool hasExe = false;
    bool hasState = false;
    for (const FolderEntry& entry : entries) {
        // A link to the game's file is as good as the file (the exports
        // write through it); HoldsTheGame looks at what it leads to.
        if (entry.kind == FolderEntry::Kind::File || entry.kind == FolderEntry::Kind::Link) {
            hasExe = hasExe || entry.name == ExecutableName;
            hasState = hasState || entry.name == StateFileName;
        } else if (entry.kind == FolderEntry::Kind::Folder && at.depthLeft > 0) {
            below.push_back({at.folder + entry.name + PathSeparator(), at.depthLeft - 1});
        }
    }
    if (hasExe && hasState && foundNames_.insert(at.folder).second && HoldsTheGame(at.folder))
        found_.push_back({at.folder, !AsGameFolder(at.folder).Fits()});
    // Breadth first: a shallow game is found before the time is up in a deep tree.
    for (Pending& p : below)
        pending_.push_back(std::move(p));
}

}  // namespace vyr
