// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "model/layout/edit_set.h"
#include "model/files/file_io.h"

using namespace vyr;

// Every way into GamePath (the configuration dialog, Find the Game, vyr-set's
// GAMEDIR) goes through this one rule.
TEST(GameFolderName, EndsWithTheSeparatorAndFitsInTheSetOrSaysItDoesNot)
{
    // The separator comes from the platform, so the expected paths are built from it and hold with
    // a slash as well as a backslash.
    const std::string sep(1, PathSeparator());
    const std::string a78(78, 'a');
    // This length fills the limit by itself. 78 characters plus the separator make 79 and fit, but
    // 79 plus the separator make 80, so the kept form goes without it and Fits() is false.
    const std::string a79(79, 'a');
    // "é" is two bytes: the cut never splits it.
    const std::string wide = std::string(78, 'b') + "\xc3\xa9" + "cc";
    // The whole name is never shortened, the kept one is cut to the limit, and they are equal
    // exactly in the rows that fit.
    const struct {
        const char* name;
        std::string folder;
        std::string whole;
        std::string kept;
        bool fits;
    } cases[] = {
        {"empty is the current folder", "", "", "", true},
        {"separator appended", "games" + sep + "vyr", "games" + sep + "vyr" + sep, "games" + sep + "vyr" + sep, true},
        {"separator kept", "games" + sep + "vyr" + sep, "games" + sep + "vyr" + sep, "games" + sep + "vyr" + sep, true},
        {"the root", sep, sep, sep, true},
        {"78 and its separator fit", a78, a78 + sep, a78 + sep, true},
        {"79 with its own separator fits", a78 + sep, a78 + sep, a78 + sep, true},
        {"79 without one: no room left", a79, a79 + sep, a79, false},
        {"longer: cut to 79", std::string(90, 'z'), std::string(90, 'z') + sep, std::string(79, 'z'), false},
        {"cut at a whole character, then the separator", wide, wide + sep, std::string(78, 'b') + sep, false},
    };
    for (const auto& c : cases) {
        const GameFolderName game = AsGameFolder(c.folder);
        EXPECT_EQ(game.whole, c.whole) << c.name;
        EXPECT_EQ(game.kept, c.kept) << c.name;
        EXPECT_EQ(game.Fits(), c.fits) << c.name;
        // The bound holds for refused names too, since a cut name must still go into the short
        // string.
        EXPECT_LE(game.kept.size(), ShortString::MaxLength) << c.name;
    }
}
