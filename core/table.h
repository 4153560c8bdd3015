// Compile-time checks for the tables that are read by the value of an enum.
#pragma once

#include <array>
#include <cstddef>

namespace feuille {

// True when row i names the enum value `first` + i, for every row: each value has exactly one
// row, in order. A row left out at the end of an initialiser is a value-initialised row, which
// names the enum's zero value and so fails as well.
template <typename Row, std::size_t N, typename E>
constexpr bool RowsFollowTheEnum(const std::array<Row, N>& rows, E Row::*key, E first = E {})
{
    for (std::size_t i = 0; i < N; ++i)
        if (static_cast<std::size_t>(rows[i].*key) != static_cast<std::size_t>(first) + i)
            return false;
    return true;
}

// True when the N rows name the N enum values from `first` on, each exactly once, in any order:
// for a table in an order of its own (a tab order) that must still have one row per value. A row
// left out of an initialiser is value-initialised and names the enum's zero value: a second time,
// which fails, unless the row left out was that value's own. Such a table takes its rows through
// std::to_array, so that a row left out changes its size and the table no longer compiles.
template <typename Row, std::size_t N, typename E>
constexpr bool RowsCoverTheEnum(const std::array<Row, N>& rows, E Row::*key, E first = E {})
{
    std::array<bool, N> seen {};
    for (const Row& row : rows) {
        const std::size_t i = static_cast<std::size_t>(row.*key) - static_cast<std::size_t>(first);
        if (i >= N || seen[i])
            return false;
        seen[i] = true;
    }
    return true;
}

} // namespace feuille
