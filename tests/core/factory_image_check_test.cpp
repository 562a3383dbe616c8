// SPDX-License-Identifier: GPL-3.0-or-later
// The build's check of the factory image: a file dropped under src/resources
// that is not the game's 15946-byte qelstate.sav with a checksum that holds
// stops the build, naming the file and what is wrong with it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "model/layout/defaults.h"
#include "support/core/test_util.h"

namespace {

const std::string Script = VYR_EMBED_SCRIPT;

struct Embedded {
    int status;
    std::string log;
};

Embedded Embed(const TempDir& dir, const std::vector<std::uint8_t>& image)
{
    const std::string input = dir.File("image.sav");
    WriteAllBytes(input, image);
    const std::string log = dir.File("log");
    const std::string command = "cmake -DINPUT='" + input + "' -DOUTPUT='" + dir.File("out.c") +
                                "' -DSYMBOL=image -DEXPECT_SIZE=15946 -DCHECKSUM_AT=15942 -P '" + Script + "' >'" +
                                log + "' 2>&1";
    const int status = std::system(command.c_str());
    // CMake wraps and indents its messages: spaces and line ends become one space.
    std::string text;
    for (const char c : ReadText(log)) {
        const bool space = c == ' ' || c == '\n';
        if (!space || (!text.empty() && text.back() != ' '))
            text += space ? ' ' : c;
    }
    return {status, text};
}

}  // namespace

TEST(FactoryImageCheck, OnlyTheGamesImageWithAChecksumThatHoldsIsEmbedded)
{
    if (std::system("cmake --version >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "cmake is not on the PATH";
    TempDir dir;
    const auto image = vyr::DefaultStateImage();
    const std::vector<std::uint8_t> good(image.begin(), image.end());
    const Embedded ok = Embed(dir, good);
    EXPECT_EQ(ok.status, 0) << ok.log;
    EXPECT_TRUE(std::filesystem::exists(dir.File("out.c")));

    auto flipped = good;
    flipped[100] ^= 1;
    auto longer = good;
    longer.push_back(0);
    const struct {
        const char* what;
        std::vector<std::uint8_t> bytes;
        const char* says;
    } bad[] = {
        {"a byte changed", flipped, "the checksum does not hold"},
        {"a byte more", longer, "is 15947 bytes long"},
        {"cut short", std::vector<std::uint8_t>(good.begin(), good.begin() + 1000), "is 1000 bytes long"},
        {"all zeros", std::vector<std::uint8_t>(15946, 0), "is all zeros"},
    };
    for (const auto& c : bad) {
        const Embedded r = Embed(dir, c.bytes);
        EXPECT_NE(r.status, 0) << c.what;
        EXPECT_NE(r.log.find("image.sav"), std::string::npos) << c.what << ": " << r.log;
        EXPECT_NE(r.log.find(c.says), std::string::npos) << c.what << ": " << r.log;
    }
}
