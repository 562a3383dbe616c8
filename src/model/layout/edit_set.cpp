// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/layout/edit_set.h"

#include "model/files/file_io.h"
#include "model/text/text_codec.h"

namespace vyr {

// Works out a game folder's full and shortened names; the separator is added before measuring, so
// 79 bytes without one become 80 and are cut.
GameFolderName AsGameFolder(const std::string& folder)
{
    constexpr std::size_t MaxLength = ShortString::MaxLength;
    GameFolderName game;
    game.whole = folder;
    if (!folder.empty() && !EndsWithSeparator(folder))
        game.whole += PathSeparator();
    if (game.whole.size() <= MaxLength) {
        game.kept = game.whole;
        return game;
    }
    game.kept = CutUtf8(folder, MaxLength);
    // Cutting at whole characters can stop at 78 bytes, which leaves room for the separator.
    if (!EndsWithSeparator(game.kept) && game.kept.size() < MaxLength)
        game.kept += PathSeparator();
    return game;
}

}  // namespace vyr
