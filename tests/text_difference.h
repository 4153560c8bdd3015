// Where two texts of many lines first part, for a failing comparison of two sheet texts: the
// differing line says more than the first few hundred characters of each.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace feuille::testing {

// "" when the texts are equal; otherwise the number of the first line that differs (from 1) and
// that line of each, or which text ends first.
inline std::string FirstDifference(std::string_view actual, std::string_view expected)
{
    // One line of a text and how it ends: a line break, or the text's end.
    const auto shown = [](std::string_view line, bool broken) {
        if (!broken && line.empty())
            return std::string("(the text ends)");
        return std::string(line) + (broken ? "" : " (no line break after it)");
    };
    for (std::size_t number = 1;; ++number) {
        const std::size_t actualEnd = actual.find('\n');
        const std::size_t expectedEnd = expected.find('\n');
        const bool actualBroken = actualEnd != std::string_view::npos;
        const bool expectedBroken = expectedEnd != std::string_view::npos;
        const std::string_view a = actual.substr(0, actualEnd);
        const std::string_view e = expected.substr(0, expectedEnd);
        if (a != e || actualBroken != expectedBroken)
            return "line " + std::to_string(number) + " differs:\n  actual:   "
                + shown(a, actualBroken) + "\n  expected: " + shown(e, expectedBroken);
        if (!actualBroken)
            return {}; // the same to their ends
        actual.remove_prefix(actualEnd + 1);
        expected.remove_prefix(expectedEnd + 1);
    }
}

} // namespace feuille::testing
