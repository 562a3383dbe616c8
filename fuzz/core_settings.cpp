// SPDX-License-Identifier: GPL-3.0-or-later
// The settings-file reader on any bytes, and the update of such a file.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "model/files/settings_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string content(reinterpret_cast<const char*>(data), size);
    const vyr::Settings read = vyr::ParseSettings(content);

    // Writing the two keys into any text and reading it again gives them back.
    const vyr::Settings wanted{"/home/player/set one.vye", "C:\\VYR\\"};
    const std::string updated = vyr::UpdateSettingsText(content, wanted);
    const vyr::Settings back = vyr::ParseSettings(updated);
    if (back.LastFile != wanted.LastFile || back.VyrPath != wanted.VyrPath)
        std::abort();
    (void)read;
    return 0;
}
