// SPDX-License-Identifier: GPL-3.0-or-later
// vyr-set load on any text: a text that is not a dump is refused with one
// of the two errors load reports (and no set file comes of it); a dump that
// loads gives a set file whose dump, as dump writes it, loads to the same
// file again.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "cli/set_json.h"

using namespace vyr;
using namespace vyr::cli;

namespace {

void Require(bool holds)
{
    if (!holds)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::vector<std::uint8_t> text(data, data + size);
    EditorFileBytes file;
    try {
        file = LoadSetJson(ParseSetJson(text));
    } catch (const JsonError&) {
        return 0;
    } catch (const nlohmann::json::exception&) {
        return 0;
    }
    const std::string dumped = FormatSetJson(DumpSetJson(file));
    const EditorFileBytes again = LoadSetJson(ParseSetJson({dumped.begin(), dumped.end()}));
    Require(again == file);
    // And the dump of that file is the same text: dump, load, dump is stable.
    Require(FormatSetJson(DumpSetJson(again)) == dumped);
    return 0;
}
