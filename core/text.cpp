/*
 * Turns integers into decimal text and reads signed 32-bit integers back from text, in one
 * left-to-right pass that gives no value, rather than a clamped one, for input out of form or
 * range.
 */
#include "text.h"

namespace feuille {

std::string text(std::int64_t n) { return std::to_string(n); }

namespace {

    int hexDigit(char c)
    {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    }

} // namespace

std::optional<std::int32_t> ParseInteger(std::string_view s)
{
    std::size_t i = 0;
    while (i < s.size() && s[i] == ' ')
        ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        negative = s[i] == '-';
        ++i;
    }
    // A sign or blanks alone must stop here, since the decimal loop would run zero times and
    // return 0.
    if (i == s.size())
        return std::nullopt;

    if (s[i] == '$') {
        ++i;
        if (i == s.size())
            return std::nullopt;
        std::uint64_t magnitude = 0;
        for (; i < s.size(); ++i) {
            const int d = hexDigit(s[i]);
            if (d < 0)
                return std::nullopt;
            magnitude = magnitude * 16 + static_cast<std::uint64_t>(d);
            // Testing after each digit keeps the next multiplication by 16 far inside 64 bits,
            // however long the text.
            if (magnitude > 0xFFFFFFFFu)
                return std::nullopt;
        }
        // Hex texts are 32-bit patterns: "$FFFFFFFF" is -1. Negation wraps the same way.
        std::uint32_t bits = static_cast<std::uint32_t>(magnitude);
        if (negative)
            bits = 0u - bits;
        return static_cast<std::int32_t>(bits);
    }

    std::int64_t magnitude = 0;
    // The negative side reaches one further: "-2147483648" is read, "2147483648" is refused.
    const std::int64_t limit = negative ? 2147483648LL : 2147483647LL;
    for (; i < s.size(); ++i) {
        if (s[i] < '0' || s[i] > '9')
            return std::nullopt;
        magnitude = magnitude * 10 + (s[i] - '0');
        if (magnitude > limit)
            return std::nullopt;
    }
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

} // namespace feuille
