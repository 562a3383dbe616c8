// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The editor's start-up and run, shared by main() and the start-up benchmark.

#include <string>

struct EditorRunOptions {
    // Ends the run as soon as the main window has been painted once.
    bool quitAfterFirstPaint = false;
    // Ends the run as soon as the main window has prepared its editors after
    // its first paint (what start-up leaves for after the first paint).
    bool quitAfterPreparing = false;
};

int RunEditor(int argc, char** argv, const EditorRunOptions& options = {});

// What the command line asks for: vyr-editor [-h|--help] [-v|--version] [--lang=LANG] [FILE].
struct EditorArguments {
    enum class Action { Run, Help, Version, Error };
    Action action = Action::Run;
    // The set to open, the bytes as given (a file name may be in any character set).
    std::string file;
    // The language --lang asks for this run ("de"); empty: the configuration's.
    std::string language;
    // The help or version text for standard output, or the error for standard error.
    std::string text;
};

// With `strict`, an unknown option is an error; without it (before the
// toolkit has taken its own options out), unknown options are passed over.
EditorArguments ParseEditorArguments(int argc, char** argv, bool strict);
