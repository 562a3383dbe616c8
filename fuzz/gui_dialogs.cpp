// SPDX-License-Identifier: GPL-3.0-or-later
// One editor dialog, built once per process and then shown and confirmed on
// a fresh set decoded from each input's bytes (a set file whose checksum is
// made to hold). The dialog refills its controls from the set every time it
// opens, as it does for the player; it is never painted (Qt::WA_DontShowOnScreen),
// so an input costs the dialog's own work, not the raster engine's.
//
// Built once per dialog (fuzz/CMakeLists.txt): VYR_FUZZ_DIALOG is the dialog's
// place in AllEditors().

#include <QApplication>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "model/layout/checksum.h"
#include "model/layout/editor_file.h"
#include "support/editors.h"
#include "support/fake_prompter.h"

#ifndef VYR_FUZZ_DIALOG
#error "VYR_FUZZ_DIALOG names the dialog this target fuzzes"
#endif

namespace {

// The set the dialog edits, its prompter and the dialog itself, for the whole run.
struct Fixture {
    vyr::EditSet set;
    FakePrompter prompter;
    std::unique_ptr<QDialog> dialog;
};

Fixture* fixture = nullptr;

void Run(const vyr::EditSet& fresh)
{
    fixture->set = fresh;
    fixture->prompter.Clear();
    ShowAndConfirm(*fixture->dialog);
}

}  // namespace

// libFuzzer calls it by this signature.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)  // NOLINT(readability-non-const-parameter)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed: the fuzzer ends the process from inside its loop, and
    // Qt's objects must not be torn down by exit handlers after their libraries.
    new QApplication(*argc, *argv);
    fixture = new Fixture;
    const EditorEntry& editor = AllEditors().at(VYR_FUZZ_DIALOG);
    fixture->dialog = editor.make(fixture->set, fixture->prompter);
    fixture->dialog->setAttribute(Qt::WA_DontShowOnScreen);
    // Every page built, as a player who has looked at each tab: the inputs
    // then reach the cells of every page, also those built on first use.
    ShowEveryPage(*fixture->dialog);
    // The font machinery and the dialog fill their caches on first use; do
    // that before the first input, so those lasting allocations are not
    // taken for leaks.
    vyr::EditSet set;
    vyr::DecodeEditorFile(vyr::EditorFileBytes{}, set);
    Run(set);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    vyr::EditorFileBytes bytes{};
    std::memcpy(bytes.data(), data, std::min(size, bytes.size()));
    vyr::StoreChecksum(bytes.data(), vyr::EditorChecksumOffset);
    vyr::EditSet set;
    vyr::DecodeEditorFile(bytes, set);
    Run(set);
    return 0;
}
