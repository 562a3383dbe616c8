// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A fixed table indexed the way the game indexes it (1..40, 0..6, ...).
// Every access is checked: an index that a damaged file could supply
// throws RangeError instead of reaching outside the table.

#include <array>
#include <cstddef>

#include "model/text/errors.h"

namespace vyr {

template <typename T, int Lo, int Hi>
class Table {
    static_assert(Hi >= Lo);

public:
    static constexpr int Low = Lo;
    static constexpr int High = Hi;
    static constexpr std::size_t Count = static_cast<std::size_t>(Hi - Lo) + 1;

    static constexpr bool Contains(int i) { return i >= Lo && i <= Hi; }

    T& operator[](int i)
    {
        if (!Contains(i))
            throw RangeError();
        return items_[static_cast<std::size_t>(i - Lo)];
    }
    const T& operator[](int i) const
    {
        if (!Contains(i))
            throw RangeError();
        return items_[static_cast<std::size_t>(i - Lo)];
    }

    void Fill(const T& value) { items_.fill(value); }
    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

    bool operator==(const Table&) const = default;

private:
    std::array<T, Count> items_{};
};

}  // namespace vyr
