// SPDX-License-Identifier: GPL-3.0-or-later
// The English rendering of the core's messages, as vyr-set and what() say them.
#include <gtest/gtest.h>

#include "model/text/errors.h"
#include "model/text/message.h"
#include "model/text/messages.h"

namespace {

using vyr::msg::Text;

// Checks how a message turns into English. A Text keeps its source text and its arguments apart,
// and English() picks the plural form and fills the markers. Arguments can be messages themselves,
// and exceptions carry a Text whose English form is what what() returns.
TEST(MessageEnglish, PluralFollowsTheCount)
{
    struct Case {
        long long count;
        const char* english;
    };
    // Only 1 takes the singular; 0 and 11 guard against treating zero or a final digit 1 like it.
    for (const Case& c :
         {Case{0, "vyrjam.exe started for 0 teams in /g/"}, Case{1, "vyrjam.exe started for 1 team in /g/"},
          Case{2, "vyrjam.exe started for 2 teams in /g/"}, Case{11, "vyrjam.exe started for 11 teams in /g/"}})
        EXPECT_EQ(vyr::msg::ConverterStarted(static_cast<std::size_t>(c.count), "/g/").English(), c.english) << c.count;
}

TEST(MessageEnglish, ArgumentsAreFilledInOnePass)
{
    // An argument that holds a marker of its own is shown as it stands.
    const Text text{VYR_TR_NOOP("Messages", "%1 and %2 and %1"), {vyr::msg::Path("a%2b"), vyr::msg::Words("%1")}};
    EXPECT_EQ(text.English(), "a%2b and %1 and a%2b");
    // A percent sign without a number stays, and so does %3, as only one argument is given.
    EXPECT_EQ(vyr::msg::FillArgs("100% of %3 %1", {"x"}), "100% of %3 x");
    // Markers count from 1 and take all their digits: %12 is marker twelve, beyond the two
    // arguments, so it stays literal instead of becoming %1 and a 2.
    const std::vector<vyr::msg::ArgPiece> pieces = vyr::msg::ArgPieces("100% of %3 %1%12", 2);
    ASSERT_EQ(pieces.size(), 3U);
    EXPECT_EQ(pieces[0].literal, "100% of %3 ");
    EXPECT_EQ(pieces[1].arg, 1U);
    EXPECT_EQ(pieces[2].literal, "%12");
    // With a count of 1 each (s) is dropped, not just the first; without a count the text stays
    // untouched.
    EXPECT_EQ(vyr::msg::EnglishForm("%n file(s) (s)", 1), "1 file ");
    EXPECT_EQ(vyr::msg::EnglishForm("%n file(s)", std::nullopt), "%n file(s)");
}

TEST(MessageEnglish, NestedMessagesAndVerbatimTexts)
{
    const Text nested = vyr::msg::RestoreFailed("vyr.exe", vyr::msg::GameExited(3));
    EXPECT_EQ(nested.English(),
              "vyr.exe was not restored: it exited with status 3. It is as it was; the backup is kept.");
    ASSERT_EQ(nested.Args().size(), 2U);
    // The inner message is kept as a message, not flattened into finished English.
    EXPECT_EQ(nested.Args()[1].kind, vyr::msg::Arg::Kind::Message);
    // A verbatim text is never filled or translated: its %1 stays.
    EXPECT_EQ(Text::Verbatim("50% of %1").English(), "50% of %1");
    EXPECT_STREQ(Text::Verbatim("x").Context(), "");
}

TEST(MessageEnglish, ExceptionsCarryTheirMessage)
{
    const vyr::IoError error = vyr::IoError::FromErrno(ENOENT, "/x");
    EXPECT_STREQ(error.what(), "File not found");
    EXPECT_STREQ(error.Message().Context(), "Messages");
    EXPECT_EQ(error.Message().SourceText(), "File not found");
    const vyr::ConvertError convert("4x");
    EXPECT_STREQ(convert.what(), "'4x' is not a valid integer value");
    // The source text keeps its %1 while what() has 4x filled in.
    EXPECT_EQ(convert.Message().SourceText(), "'%1' is not a valid integer value");
    const vyr::VyrError plain(std::string("as it stands %1"));
    EXPECT_STREQ(plain.what(), "as it stands %1");
}

}  // namespace
