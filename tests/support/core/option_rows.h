// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The options window's row of a control, by the control's name; a name
// without a row ends the run with that name.

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "model/sections/options_section.h"

inline const vyr::options::OptionRow& RowOf(std::string_view control)
{
    for (const vyr::options::OptionRow& row : vyr::options::OptionRows())
        if (control == row.control)
            return row;
    std::fprintf(stderr, "no option row %.*s\n", static_cast<int>(control.size()), control.data());
    std::abort();
}
