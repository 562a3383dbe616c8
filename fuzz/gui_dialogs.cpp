// Every editor dialog, shown and confirmed offscreen on a set decoded from
// the fuzz bytes (a set file whose checksum is made to hold).

#include <QApplication>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "model/checksum.h"
#include "model/editor_file.h"
#include "support/editors.h"
#include "support/fake_prompter.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed: the fuzzer ends the process from inside its loop, and
    // Qt's objects must not be torn down by exit handlers after their libraries.
    new QApplication(*argc, *argv);
    // The font machinery fills its caches on first use; do that before the
    // first input, so those lasting allocations are not taken for leaks.
    vyr::EditSet set;
    vyr::DecodeEditorFile(vyr::EditorFileBytes{}, set);
    for (const EditorEntry& editor : AllEditors()) {
        FakePrompter prompter;
        auto dialog = editor.make(set, prompter);
        ShowAndConfirm(*dialog);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    vyr::EditorFileBytes bytes{};
    std::memcpy(bytes.data(), data, std::min(size, bytes.size()));
    vyr::StoreChecksum(bytes.data(), vyr::EditorChecksumOffset);
    vyr::EditSet set;
    vyr::DecodeEditorFile(bytes, set);

    for (const EditorEntry& editor : AllEditors()) {
        FakePrompter prompter;
        auto dialog = editor.make(set, prompter);
        ShowAndConfirm(*dialog);
    }
    return 0;
}
