// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/editor_app.h"

namespace {

using Action = EditorArguments::Action;

// Turns command lines into an action, a file name, a language and a text, and checks each result.
// The tests hand their words to Parse, which lays them out as a C argument vector for
// ParseEditorArguments and returns the EditorArguments it gets. They share no state, so each
// stands on its own.
EditorArguments Parse(std::vector<std::string> words, bool strict = true)
{
    words.insert(words.begin(), "vyr-editor");
    // The pointers lead into `words`, which must not grow or change until the parser has returned.
    std::vector<char*> argv;
    argv.reserve(words.size() + 1);
    for (auto& word : words)
        argv.push_back(word.data());
    // C ends argv with a null pointer that the count leaves out: for one given word the vector
    // holds three entries and the count is 2.
    argv.push_back(nullptr);
    return ParseEditorArguments(static_cast<int>(words.size()), argv.data(), strict);
}

}  // namespace

TEST(EditorArguments, NoArgumentsRunsWithTheLastFile)
{
    const EditorArguments a = Parse({});
    EXPECT_EQ(a.action, Action::Run);
    EXPECT_TRUE(a.file.empty());
}

TEST(EditorArguments, TheFileIsKeptByteForByte)
{
    // "--" ends the options, so a name with a leading dash can follow it.
    const struct {
        std::vector<std::string> words;
        std::string file;
    } cases[] = {
        {{"season.vye"}, "season.vye"},
        {{"/home/p/Sets/ein Satz.vye"}, "/home/p/Sets/ein Satz.vye"},
        {{"/home/p/caf\xe9.vye"}, "/home/p/caf\xe9.vye"},  // Latin-1, not UTF-8
        {{"--", "-dash.vye"}, "-dash.vye"},
    };
    for (const auto& c : cases) {
        const EditorArguments a = Parse(c.words);
        EXPECT_EQ(a.action, Action::Run) << c.file;
        EXPECT_EQ(a.file, c.file);
    }
}

TEST(EditorArguments, HelpAndVersion)
{
    for (const char* option : {"-h", "--help"}) {
        // A file beside the option must not turn help into a run.
        const EditorArguments a = Parse({option, "x.vye"});
        EXPECT_EQ(a.action, Action::Help);
        EXPECT_NE(a.text.find("Usage: vyr-editor [options] [FILE]"), std::string::npos) << a.text;
        EXPECT_NE(a.text.find("--version"), std::string::npos) << a.text;
    }
    for (const char* option : {"-v", "-V", "--version"}) {
        const EditorArguments a = Parse({option});
        EXPECT_EQ(a.action, Action::Version);
        EXPECT_EQ(a.text, "vyr-editor " VYR_VERSION "\n");
    }
    // Before the toolkit has taken its own options out, they do not hide --version.
    EXPECT_EQ(Parse({"-platform", "offscreen", "--version"}, false).action, Action::Version);
    // With `strict` off, neither the unknown option nor its value beside the file makes an error.
    EXPECT_EQ(Parse({"-platform", "offscreen", "x.vye"}, false).action, Action::Run);
}

TEST(EditorArguments, UnknownOptionsAndSeveralFilesAreErrors)
{
    const EditorArguments unknown = Parse({"--frobnicate", "x.vye"});
    EXPECT_EQ(unknown.action, Action::Error);
    EXPECT_NE(unknown.text.find("frobnicate"), std::string::npos) << unknown.text;
    EXPECT_NE(unknown.text.find("vyr-editor --help"), std::string::npos) << unknown.text;

    const EditorArguments two = Parse({"a.vye", "b.vye"});
    EXPECT_EQ(two.action, Action::Error);
    EXPECT_EQ(two.text, "vyr-editor: give at most one FILE\nTry 'vyr-editor --help'.\n");
}

TEST(EditorArguments, TheLanguageForOneRun)
{
    // The value may be joined by "=" or be the next word, where it must not be taken for the file.
    for (const auto& words : {std::vector<std::string>{"--lang=de", "x.vye"}, {"--lang", "de", "x.vye"}}) {
        const EditorArguments a = Parse(words);
        EXPECT_EQ(a.action, Action::Run);
        EXPECT_EQ(a.language, "de");
        EXPECT_EQ(a.file, "x.vye");
    }
    EXPECT_EQ(Parse({"--lang=en"}).language, "en");
    EXPECT_EQ(Parse({"--lang=fr"}).language, "fr");
    EXPECT_EQ(Parse({}).language, "");

    // Only a language the editor ships, by its code.
    for (const char* wrong : {"--lang=xx", "--lang=DE", "--lang=de-CH", "--lang="}) {
        // The empty value must be an error, since an empty language already means that the option
        // was not given.
        const EditorArguments a = Parse({wrong});
        EXPECT_EQ(a.action, Action::Error) << wrong;
        EXPECT_NE(a.text.find("choose en, de or fr\nTry 'vyr-editor --help'.\n"), std::string::npos) << a.text;
    }
    EXPECT_EQ(Parse({"--lang"}).action, Action::Error);

    const EditorArguments help = Parse({"--help"});
    EXPECT_NE(help.text.find("--lang <LANG>"), std::string::npos) << help.text;
    EXPECT_NE(help.text.find("en, de or fr"), std::string::npos) << help.text;
}
