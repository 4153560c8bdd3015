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

} // namespace feuille
