// SPDX-License-Identifier: GPL-3.0-or-later
// "Find the game" over a home folder made in the test: Wine prefixes holding
// the game, a tree deeper than the bound, copies the import would refuse, and
// on Linux a named pipe in the game's place and links that lead round in a
// circle or out to the whole disk. The clock is the test's, so the time
// bound is a count of looks.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "exchange/exe_exchange.h"
#include "exchange/game_finder.h"
#include "model/files/file_io.h"
#include "support/core/game_folder.h"
#include "support/core/test_util.h"

namespace {

namespace fs = std::filesystem;

std::string Sep()
{
    return std::string(1, vyr::PathSeparator());
}

// The game's two files in `folder` (made with the folders above it).
void PutGame(const std::string& folder, std::size_t exeSize = vyr::ExeMinimumSize, bool stateSound = true)
{
    fs::create_directories(folder);
    WriteAllBytes(folder + Sep() + "vyr.exe", std::vector<std::uint8_t>(exeSize, 0x90));
    std::vector<std::uint8_t> state = SyntheticStateFile();
    if (!stateSound)
        state[100] ^= 0xFF;
    WriteAllBytes(folder + Sep() + "qelstate.sav", state);
}

std::vector<std::string> FoundFolders(const vyr::GameFinder& finder)
{
    std::vector<std::string> folders;
    for (const vyr::FoundGame& game : finder.Found())
        folders.push_back(game.folder);
    std::sort(folders.begin(), folders.end());
    return folders;
}

// Runs the search to its end in small steps, as the window does.
void RunToEnd(vyr::GameFinder& finder)
{
    for (int turn = 0; turn < 100000 && finder.Step(3); ++turn) {
    }
    ASSERT_TRUE(finder.Done());
}

class FakeHome : public ::testing::Test {
protected:
    TempDir root;
    std::string home = root.File("home");
    std::string Under(const std::string& relative) const
    {
        std::string path = home;
        for (const char c : "/" + relative)
            path += c == '/' ? vyr::PathSeparator() : c;
        return path;
    }
};

}  // namespace

// The places of Linux, which name their folders with '/'.
#ifndef _WIN32
TEST_F(FakeHome, FindsTheGameInThePrefixesAndTheHomeFolderWithinTheirBounds)
{
    PutGame(Under(".wine/drive_c/Games/VYR"));
    PutGame(Under(".local/share/wineprefixes/racing/drive_c/Program Files/Vendor/VYR"));
    PutGame(Under("Games/vyr/drive_c/GOG Games/VYR"));  // a Lutris prefix
    PutGame(Under("old copy"));
    // Deeper below the home folder than it is looked into.
    PutGame(Under("deep/a/b/c/d/e/VYR"));
    // Copies the import or the export would refuse.
    PutGame(Under("short exe"), vyr::ExeMinimumSize - 1);
    PutGame(Under("bad checksum"), vyr::ExeMinimumSize, false);
    fs::create_directories(Under("only exe"));
    WriteAllBytes(Under("only exe/vyr.exe"), std::vector<std::uint8_t>(vyr::ExeMinimumSize, 1));
    std::vector<std::uint8_t> zeros(vyr::StateImageSize, 0);
    PutGame(Under("zeros"));
    WriteAllBytes(Under("zeros/qelstate.sav"), zeros);

    vyr::GameFinder finder(vyr::UsualGamePlacesOnLinux(home, ""), std::chrono::hours(1));
    RunToEnd(finder);
    EXPECT_FALSE(finder.OutOfTime());
    const std::vector<std::string> want = [&] {
        std::vector<std::string> w = {Under(".wine/drive_c/Games/VYR") + Sep(),
                                      Under(".local/share/wineprefixes/racing/drive_c/Program Files/Vendor/VYR") +
                                          Sep(),
                                      Under("Games/vyr/drive_c/GOG Games/VYR") + Sep(), Under("old copy") + Sep()};
        std::sort(w.begin(), w.end());
        return w;
    }();
    EXPECT_EQ(FoundFolders(finder), want);
    // Each folder once, though the prefixes lie inside the home folder too.
    EXPECT_EQ(finder.Found().size(), want.size());
}

TEST_F(FakeHome, WinePrefixOfTheEnvironmentIsLookedInFirst)
{
    const std::string prefix = root.File("elsewhere");
    PutGame(prefix + Sep() + "drive_c" + Sep() + "VYR");
    fs::create_directories(home);
    vyr::GameFinder finder(vyr::UsualGamePlacesOnLinux(home, prefix), std::chrono::hours(1));
    RunToEnd(finder);
    EXPECT_EQ(FoundFolders(finder), std::vector<std::string>{prefix + Sep() + "drive_c" + Sep() + "VYR" + Sep()});
}

#endif

TEST_F(FakeHome, TheTimeBoundStopsTheSearchWithWhatItFound)
{
    // Breadth first: the shallow game is found before the deep tree is through.
    PutGame(Under("VYR"));
    for (int i = 0; i < 30; ++i)
        fs::create_directories(Under("tree/" + std::to_string(i) + "/x/y"));
    std::chrono::milliseconds now{0};
    // Every look at the clock is one millisecond later.
    vyr::GameFinder finder({{home, 4}}, std::chrono::milliseconds(10), [&now] { return now++; });
    RunToEnd(finder);
    EXPECT_TRUE(finder.OutOfTime());
    EXPECT_EQ(finder.FoldersSeen(), 10U);
    EXPECT_EQ(FoundFolders(finder), std::vector<std::string>{Under("VYR") + Sep()});
}

TEST_F(FakeHome, DepthZeroLooksAtThePlaceAlone)
{
    PutGame(home);
    PutGame(Under("below"));
    vyr::GameFinder finder({{home, 0}, {root.File("not there"), 5}}, std::chrono::hours(1));
    RunToEnd(finder);
    EXPECT_EQ(finder.FoldersSeen(), 1U);
    EXPECT_EQ(FoundFolders(finder), std::vector<std::string>{home + Sep()});
}

TEST_F(FakeHome, FolderReachedFromTwoPlacesIsLookedThroughOnce)
{
    PutGame(Under("Games/VYR"));
    vyr::GameFinder finder({{Under("Games"), 2}, {home, 3}}, std::chrono::hours(1));
    RunToEnd(finder);
    EXPECT_EQ(FoundFolders(finder), std::vector<std::string>{Under("Games/VYR") + Sep()});
    // home, Games and Games/VYR: each once.
    EXPECT_EQ(finder.FoldersSeen(), 3U);
}

TEST_F(FakeHome, LongFolderIsShownAsTooLongForTheSet)
{
    const std::string longName(80, 'v');
    PutGame(Under(longName));
    vyr::GameFinder finder({{home, 1}}, std::chrono::hours(1));
    RunToEnd(finder);
    ASSERT_EQ(finder.Found().size(), 1U);
    EXPECT_TRUE(finder.Found()[0].tooLong);
}

#ifndef _WIN32
TEST_F(FakeHome, PipesAndLinksNeitherStopNorLoopTheSearch)
{
    // A named pipe where qelstate.sav should be: never opened, so never waited on.
    fs::create_directories(Under("pipe"));
    WriteAllBytes(Under("pipe/vyr.exe"), std::vector<std::uint8_t>(vyr::ExeMinimumSize, 1));
    ASSERT_TRUE(MakeNamedPipe(Under("pipe/qelstate.sav")));
    // A pipe named as a folder would be, and links round in a circle and out to the whole disk.
    ASSERT_TRUE(MakeNamedPipe(Under("fifo folder")));
    PutGame(Under(".wine/drive_c/VYR"));
    fs::create_directories(Under(".wine/dosdevices"));
    fs::create_directory_symlink("/", Under(".wine/dosdevices/z:"));
    fs::create_directory_symlink("..", Under(".wine/drive_c/VYR/loop"));
    fs::create_directory_symlink(Under("a"), Under("b"));
    fs::create_directory_symlink(Under("b"), Under("a"));
    // The game reached through a link alone is not found: links are not followed.
    PutGame(root.File("linked game"));
    fs::create_directory_symlink(root.File("linked game"), Under("shortcut"));
    // Links to the two files are as good as the files; a link that leads nowhere or to a pipe is not.
    fs::create_directories(Under("linked files"));
    fs::create_symlink(root.File("linked game/vyr.exe"), Under("linked files/vyr.exe"));
    fs::create_symlink(root.File("linked game/qelstate.sav"), Under("linked files/qelstate.sav"));
    fs::create_directories(Under("dangling"));
    fs::create_symlink(root.File("linked game/vyr.exe"), Under("dangling/vyr.exe"));
    fs::create_symlink(root.File("gone.sav"), Under("dangling/qelstate.sav"));
    fs::create_directories(Under("to a pipe"));
    fs::create_symlink(root.File("linked game/vyr.exe"), Under("to a pipe/vyr.exe"));
    fs::create_symlink(Under("pipe/qelstate.sav"), Under("to a pipe/qelstate.sav"));

    vyr::GameFinder finder(vyr::UsualGamePlacesOnLinux(home, ""), std::chrono::hours(1));
    RunToEnd(finder);
    EXPECT_EQ(FoundFolders(finder),
              (std::vector<std::string>{Under(".wine/drive_c/VYR") + Sep(), Under("linked files") + Sep()}));
    // The pipe is still a pipe that nobody opened.
    EXPECT_TRUE(fs::is_fifo(Under("pipe/qelstate.sav")));
}

TEST_F(FakeHome, PlaceThatIsALinkIsFollowedOnce)
{
    PutGame(root.File("real prefix/drive_c/VYR"));
    fs::create_directories(home);
    fs::create_directory_symlink(root.File("real prefix"), Under(".wine"));
    vyr::GameFinder finder(vyr::UsualGamePlacesOnLinux(home, ""), std::chrono::hours(1));
    RunToEnd(finder);
    EXPECT_EQ(FoundFolders(finder), std::vector<std::string>{Under(".wine/drive_c/VYR") + Sep()});
}
#endif

namespace {

bool HasPlace(const std::vector<vyr::SearchPlace>& places, const std::string& folder, int depth)
{
    return std::any_of(places.begin(), places.end(),
                       [&](const vyr::SearchPlace& p) { return p.folder == folder && p.depth == depth; });
}

}  // namespace

#ifdef _WIN32
TEST(UsualGamePlaces, AreTheProgramFoldersTheUsersFolderAndTheFixedDrives)
{
    const std::vector<vyr::SearchPlace> places = vyr::UsualGamePlaces();
    const char* programs = std::getenv("ProgramFiles");
    const char* profile = std::getenv("USERPROFILE");
    ASSERT_TRUE(programs && profile);
    EXPECT_TRUE(HasPlace(places, programs, 3));
    EXPECT_TRUE(HasPlace(places, profile, 4));
    EXPECT_TRUE(HasPlace(places, "C:\\", 2));
}
#else
TEST(UsualGamePlaces, AreThePrefixesOfTheEnvironmentAndTheHomeFolder)
{
    const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
    const char* prefix = std::getenv("WINEPREFIX");
    const std::string oldPrefix = prefix ? prefix : "";
    ::setenv("WINEPREFIX", "/opt/prefix", 1);
    const std::vector<vyr::SearchPlace> places = vyr::UsualGamePlaces();
    if (oldPrefix.empty())
        ::unsetenv("WINEPREFIX");
    else
        ::setenv("WINEPREFIX", oldPrefix.c_str(), 1);
    ASSERT_FALSE(places.empty());
    EXPECT_EQ(places.front().folder, "/opt/prefix/drive_c");
    EXPECT_TRUE(HasPlace(places, home + "/.wine/drive_c", 5));
    EXPECT_TRUE(HasPlace(places, home + "/.steam/steam/steamapps/compatdata", 8));
    EXPECT_TRUE(HasPlace(places, home, 4));
}
#endif
