#pragma once
// The editor's start-up and run, shared by main() and the start-up benchmark.

struct EditorRunOptions {
    // Ends the run as soon as the main window has been painted once.
    bool quitAfterFirstPaint = false;
};

int RunEditor(int argc, char** argv, const EditorRunOptions& options = {});
