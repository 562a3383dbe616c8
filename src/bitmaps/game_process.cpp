// SPDX-License-Identifier: GPL-3.0-or-later
#include "bitmaps/game_process.h"

#include "bitmaps/converter_process.h"

namespace game_process {

State Poll(pid_t process, vyr::msg::Text& reason)
{
    // The converter's watch sees the game end too; only the words differ.
    int status = 0;
    switch (jam_process::Poll(process, status)) {
    case jam_process::State::Running: return State::Running;
    case jam_process::State::Lost: return State::Lost;
    case jam_process::State::Ended: break;
    }
    reason = EndReason(status);
    return State::Ended;
}

}  // namespace game_process
