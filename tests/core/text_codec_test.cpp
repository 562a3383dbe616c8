// SPDX-License-Identifier: GPL-3.0-or-later
// The two text rules: names one byte per Latin-1 character, paths UTF-8
// where valid and byte for byte where not; and the short strings' length byte.

#include <gtest/gtest.h>

#include "model/layout/editor_file.h"
#include "model/layout/defaults.h"
#include "model/files/path_text.h"
#include "model/text/text_codec.h"
#include "model/text/text_field.h"
#include "support/core/test_util.h"

using namespace vyr;

namespace {

struct PathCase {
    const char* name;
    std::string bytes;
    bool utf8;
    std::string shown;  // UTF-8
    // On Windows, where it differs: bytes 0x80..0x9F show as the code page
    // 1252 characters the system gets for them.
    const char* shownOnWindows = nullptr;
};

const std::vector<PathCase>& PathCases()
{
    static const std::vector<PathCase> cases = {
        {"ASCII", "/games/vyr/", true, "/games/vyr/"},
        {"Latin-1 only", "sp\xE9l/", false, "sp\u00e9l/"},
        {"two-byte UTF-8",
         "\xC5\x81\xC3\xB3"
         "d\xC5\xBA",
         true, "\u0141\u00f3d\u017a"},
        {"three-byte UTF-8", "5\xE2\x82\xAC", true, "5\u20ac"},
        {"four-byte UTF-8", "\xF0\x9F\x8F\x81", true, "\U0001F3C1"},
        {"invalid lead byte", "\xFF\xFE", false, "\u00ff\u00fe"},
        {"cut character at the end", "a\xC3", false, "a\u00c3"},
        {"overlong slash", "\xC0\xAF", false, "\u00c0\u00af"},
        {"surrogate", "\xED\xA0\x80", false, "\u00ed\u00a0\u0080", "\u00ed\u00a0\u20ac"},
        {"above U+10FFFF", "\xF4\x90\x80\x80", false, "\u00f4\u0090\u0080\u0080", "\u00f4\u0090\u20ac\u20ac"},
        {"code page 1252 bytes", "\x80\x8A\x9F\x81", false, "\u0080\u008a\u009f\u0081", "\u20ac\u0160\u0178\u0081"},
        {"mixed: Latin-1 byte after UTF-8", "\xC3\xA9\xE9", false, "\u00c3\u00a9\u00e9"},
    };
    return cases;
}

}  // namespace

TEST(TextCodec, PathsShowAsUtf8WhereValidAndByteForByteWhereNot)
{
    for (const PathCase& c : PathCases()) {
        EXPECT_EQ(IsUtf8(c.bytes), c.utf8) << c.name;
        const std::string shown = !NamesAreBytes && c.shownOnWindows ? c.shownOnWindows : c.shown;
        EXPECT_EQ(PathAsUtf8(c.bytes), shown) << c.name;
        // What was shown and not changed stores the bytes it came from.
        EXPECT_EQ(StoredPath(shown, c.bytes, 79), c.bytes) << c.name;
        // A changed text is stored as its UTF-8.
        EXPECT_EQ(StoredPath(shown + "x", c.bytes, 79), shown + "x") << c.name;
    }
}

// What a Windows system call is given for a path's bytes: UTF-8 kept as it
// is, anything else read as code page 1252, the game's tools' own.
TEST(TextCodec, PathsReachWindowsAsUtf8OrAsCodePage1252)
{
    struct Case {
        const char* name;
        std::string bytes;
        std::string system;
    };
    const Case cases[] = {
        {"ASCII stays", "C:\\VYR\\", "C:\\VYR\\"},
        {"UTF-8 stays", "C:\\Sp\xC3\xA9l\\", "C:\\Sp\xC3\xA9l\\"},
        {"Latin-1 letter", "C:\\Sp\xE9l\\", "C:\\Sp\xC3\xA9l\\"},
        {"euro and ellipsis of 1252", "\x80\x85.bmp", "\xE2\x82\xAC\xE2\x80\xA6.bmp"},
        {"a byte 1252 leaves free keeps its number", "a\x81", "a\xC2\x81"},
        {"last of the high row", "\x9F", "\xC5\xB8"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SystemPathText(c.bytes), c.system) << c.name;
}

// Every byte of code page 1252 comes back from its character (the five the
// code page leaves free from the control characters of their number);
// a character the code page lacks, or text that is not UTF-8, gives nothing.
TEST(TextCodec, CodePage1252BytesComeBackFromTheirCharacters)
{
    std::string every;
    for (int b = 1; b < 256; ++b)
        every += static_cast<char>(b);
    EXPECT_EQ(Utf8AsCp1252(Cp1252AsUtf8(every)), every);
    EXPECT_EQ(Utf8AsCp1252("Caf\xC3\xA9 \xE2\x82\xAC"), std::optional<std::string>("Caf\xE9 \x80"));
    for (const char* text : {"\xC5\x81\xC3\xB3\x64\xC5\xBA", "\xE6\x97\xA5", "\xF0\x9F\x98\x80", "Caf\xE9", "\xC3"})
        EXPECT_EQ(Utf8AsCp1252(text), std::nullopt) << text;
}

TEST(TextCodec, NamesAreOneLatin1CharacterPerByte)
{
    std::string all;
    for (int b = 1; b < 256; ++b)
        all += static_cast<char>(b);
    const std::string text = Latin1AsUtf8(all);
    EXPECT_TRUE(IsUtf8(text));
    EXPECT_EQ(Utf8AsLatin1(text), all);
    EXPECT_EQ(Latin1AsUtf8("Zef\xE9"), "Zef\u00e9");
    EXPECT_EQ(Latin1AsUtf8("\xC3\xA9"), "\u00c3\u00a9");  // bytes that happen to be UTF-8 stay two characters

    EXPECT_EQ(Utf8AsLatin1("Ji\u0159\u00ed"), std::nullopt);  // never "Ji?\xED"
    EXPECT_EQ(Utf8AsLatin1("5\u20ac"), std::nullopt);
    EXPECT_EQ(Utf8AsLatin1("\xE9"), std::nullopt);  // not UTF-8 at all
}

TEST(TextCodec, ACutNeverSplitsACharacter)
{
    const std::string a78(78, 'a');
    const std::string a77(77, 'a');
    EXPECT_EQ(CutUtf8(a78 + "\u00e9", 79), a78);             // é would end at byte 80
    EXPECT_EQ(CutUtf8(a77 + "\u00e9", 79), a77 + "\u00e9");  // ends at byte 79
    EXPECT_EQ(CutUtf8(a77 + "\u20ac", 79), a77);
    EXPECT_EQ(CutUtf8(a77 + "b\u20ac", 79), a77 + "b");
    EXPECT_EQ(CutUtf8(std::string(100, 'z'), 79), std::string(79, 'z'));
    EXPECT_EQ(CutUtf8("\U0001F3C1\U0001F3C1", 7), "\U0001F3C1");
    EXPECT_EQ(StoredPath(a78 + "\u00e9", "", 79), a78);
    EXPECT_EQ(StoredPath(a77 + "\u20ac", "", 79), a77);
    // Stored bytes of 79 shown unchanged stay whole, split character included.
    EXPECT_EQ(StoredPath(a78 + "\u00c3", a78 + "\xC3", 79), a78 + "\xC3");
}

// A length byte above 79 is read, shown and written as 79; nothing else changes.
TEST(TextCodec, ALengthByteAboveTheCapacityIsTheCapacity)
{
    for (const int length : {0, 5, 79, 80, 200, 255}) {
        std::array<std::uint8_t, 80> field{};
        field[0] = static_cast<std::uint8_t>(length);
        for (std::size_t i = 1; i < field.size(); ++i)
            field[i] = static_cast<std::uint8_t>('a' + i % 26);
        const ShortString s = ShortString::Read(field.data());
        const int expected = std::min(length, 79);
        EXPECT_EQ(s.bytes[0], expected) << length;
        EXPECT_EQ(s.Str().size(), std::size_t(expected)) << length;
        EXPECT_TRUE(std::equal(field.begin() + 1, field.end(), s.bytes.begin() + 1)) << length;

        ShortString raw;
        raw.bytes = field;  // as a loaded document may hold it
        std::array<std::uint8_t, 80> written{};
        raw.Write(written.data());
        EXPECT_EQ(written[0], expected) << length;
        EXPECT_TRUE(std::equal(field.begin() + 1, field.end(), written.begin() + 1)) << length;
    }
}

TEST(TextCodec, TheEditorFileKeepsLengthBytesAtMost79)
{
    EditSet set;
    SetDefaults(set);
    set.BitmapName[2].bytes.fill('q');
    set.BitmapName[2].bytes[0] = 255;
    set.PathSlot[1].bytes.fill('p');
    set.PathSlot[1].bytes[0] = 80;
    EditorFileBytes file = EncodeEditorFile(set);
    EXPECT_EQ(file[editor_file::BitmapNames + 80], 79);
    EXPECT_EQ(file[editor_file::PathSlots], 79);

    // A file that holds 255 reads as 79, and the rest of the field as it was.
    file[editor_file::BitmapNames + 80] = 255;
    EditSet read;
    DecodeEditorFile(file, read);
    EXPECT_EQ(read.BitmapName[2].bytes[0], 79);
    EXPECT_EQ(read.BitmapName[2].Str(), std::string(79, 'q'));
    EXPECT_EQ(read.PathSlot[1].Str(), std::string(79, 'p'));
}

TEST(TextCodec, LettersWithSeparateAccentsAreComposedIntoTheirLatin1Letters)
{
    const struct {
        const char* name;
        std::string text, composed;
    } cases[] = {
        {"every accent on e",
         "e\xCC\x80"
         "e\xCC\x81"
         "e\xCC\x82"
         "e\xCC\x88",
         "\xC3\xA8\xC3\xA9\xC3\xAA\xC3\xAB"},
        {"tilde, ring, cedilla",
         "N\xCC\x83"
         "a\xCC\x8A"
         "C\xCC\xA7",
         "\xC3\x91\xC3\xA5\xC3\x87"},
        {"y with acute and diaeresis", "Y\xCC\x81y\xCC\x88", "\xC3\x9D\xC3\xBF"},
        {"tone mark for the acute", "o\xCD\x81", "\xC3\xB3"},
        {"Angstrom and Kelvin signs", "\xE2\x84\xAB\xE2\x84\xAA", "\xC3\x85K"},
        {"already composed", "Jos\xC3\xA9", "Jos\xC3\xA9"},
        {"no Latin-1 letter: kept",
         "q\xCC\x81"
         "Y\xCC\x88",
         "q\xCC\x81"
         "Y\xCC\x88"},
        {"an accent alone",
         "\xCC\x81"
         "a",
         "\xCC\x81"
         "a"},
        {"two accents: the first one composes", "e\xCC\x81\xCC\x81", "\xC3\xA9\xCC\x81"},
        {"bytes that are not UTF-8 kept", "e\xCC", "e\xCC"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ComposedLatin1(c.text), c.composed);
    }
}

TEST(TextCodec, ControlCharactersAreC0DeleteAndC1)
{
    // The tab, the line breaks, NUL, DEL and the next line of C1 are control
    // characters; the space, the no-break space and the letters are not.
    for (const char* control : {"A\tB", "A\rB", "A\nB", "\x01", "\x1F", "A\x7F", "A\x85", "\x9F"})
        EXPECT_TRUE(HoldsControl(control)) << control;
    EXPECT_TRUE(HoldsControl(std::string("A\0B", 3)));
    for (const char* text : {"", "Mara Quell", " ~", "\xA0", "Jos\xE9", "\xFF"})
        EXPECT_FALSE(HoldsControl(text)) << text;
}
