// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cerrno>

#include "model/text/errors.h"
#include "support/core/test_util.h"

using namespace vyr;

// Several errno values share one text: EACCES, EPERM and EROFS all read as denied access, and a
// used-up quota reads as a full disk. A code without its own text falls back to its number, as EIO
// does with 5.
TEST(IoErrorText, PlatformTexts)
{
    EXPECT_EQ(IoErrorText(ENOENT), "File not found");
    EXPECT_EQ(IoErrorText(EACCES), "File access denied");
    EXPECT_EQ(IoErrorText(EPERM), "File access denied");
    EXPECT_EQ(IoErrorText(EROFS), "File access denied");
    EXPECT_EQ(IoErrorText(ENOSPC), "Disk full");
    EXPECT_EQ(IoErrorText(EDQUOT), "Disk full");
    EXPECT_EQ(IoErrorText(EIO), "I/O error 5");
    EXPECT_STREQ(IoError::ShortRead().what(), "Read beyond end of file");
}

TEST(StrToInt, AcceptsDecimal32BitNumbers)
{
    // A leading zero does not mean octal, so "0100" is 100. The smallest value is written as a
    // subtraction because 2147483648 does not fit an int literal.
    const struct {
        const char* text;
        int value;
    } good[] = {{"0", 0},
                {"40", 40},
                {"-1", -1},
                {"+7", 7},
                {"0100", 100},
                {"2147483647", 2147483647},
                {"-2147483648", -2147483647 - 1}};
    for (const auto& c : good)
        EXPECT_EQ(StrToInt(c.text), c.value) << c.text;
}

TEST(StrToInt, RefusesEverythingElseWithTheConversionText)
{
    // Surrounding blanks are not trimmed, and 2147483648 is refused for being one above the
    // largest int.
    for (const char* text : {"", "-", "+", "abc", "1a", " 1", "1 ", "2147483648", "--1", "+-1", "0x10", "1.5"}) {
        try {
            StrToInt(text);
            ADD_FAILURE() << "accepted '" << text << "'";
        } catch (const ConvertError& e) {
            EXPECT_EQ(std::string(e.what()), "'" + std::string(text) + "' is not a valid integer value");
        }
    }
}

TEST(RangeError, Text)
{
    EXPECT_STREQ(RangeError().what(), "Range check error");
}
