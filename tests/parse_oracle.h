// A second, independent reading of the integer syntax, to check ParseInteger against: a regular
// expression for the form, the C library for the value.
#pragma once

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <regex>
#include <string>
#include <string_view>

namespace feuille::testing {

inline std::optional<std::int32_t> ReferenceParse(std::string_view s)
{
    static const std::regex form(R"(^ *([+-]?)(\$[0-9A-Fa-f]+|[0-9]+)$)");
    const std::string str(s);
    if (str.find('\0') != std::string::npos)
        return std::nullopt;
    std::smatch m;
    if (!std::regex_match(str, m, form))
        return std::nullopt;
    const bool negative = m[1] == "-";
    const std::string digits = m[2];
    errno = 0;
    if (digits[0] == '$') {
        const unsigned long long v = std::strtoull(digits.c_str() + 1, nullptr, 16);
        if (errno == ERANGE || v > 0xFFFFFFFFull)
            return std::nullopt;
        const std::uint32_t bits
            = negative ? static_cast<std::uint32_t>(-v) : static_cast<std::uint32_t>(v);
        return static_cast<std::int32_t>(bits);
    }
    const long long v = std::strtoll(digits.c_str(), nullptr, 10);
    if (errno == ERANGE)
        return std::nullopt;
    const long long value = negative ? -v : v;
    if (value < INT32_MIN || value > INT32_MAX)
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

} // namespace feuille::testing
