#pragma once
// The fields in which two set files differ, one line each: "NAME: A -> B".

#include <string>
#include <vector>

#include "model/editor_file.h"

namespace vyr::cli {

// Fields by the names of the JSON dump, table entries one by one
// ("RaceLaps[3]: 61 -> 62"); then the bytes no field gives back
// ("StateImage[5000]: 0x00 -> 0x07", "reserved byte 18600: ...").
std::vector<std::string> DiffSets(const EditorFileBytes& a, const EditorFileBytes& b);

}  // namespace vyr::cli
