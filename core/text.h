// Text conventions shared by every rule: how numbers become texts and texts become numbers.
#pragma once

#include <array>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace feuille {

// Decimal text of n: no leading zeros or blanks, "-" for negatives ("0", "17", "-3").
std::string text(std::int64_t n);

// The same decimal text held in place, for writing into the record without building a string.
class NumberText {
public:
    explicit NumberText(std::int64_t n)
        : size_(static_cast<std::size_t>(
            std::to_chars(digits_.data(), digits_.data() + digits_.size(), n).ptr - digits_.data()))
    {
    }
    operator std::string_view() const { return { digits_.data(), size_ }; }

private:
    std::array<char, 20> digits_; // "-9223372036854775808" is the longest
    std::size_t size_;
};

// Parses an integer the way every text of the sheet is read: leading blanks, an optional "+" or
// "-", then decimal digits whose value fits 32 bits signed, or "$" and hexadecimal digits (at
// most 32 bits, read as a 32-bit two's-complement value). Nothing may follow. Empty text, blanks
// only, a trailing blank or any other character give no value.
std::optional<std::int32_t> ParseInteger(std::string_view s);

// x div d: integer division truncating toward zero.
constexpr std::int64_t Div(std::int64_t x, std::int64_t d) { return x / d; }

// x div 3 + 1, the "third plus one" used by the saving values and the secondary abilities.
// Defined for every x: an attribute at 0 counts 1. A template over the number type, so that the
// explanation of a value (worked_number.h) follows the same arithmetic.
template <typename N>
constexpr auto ThirdPlusStart(const N& x)
{
    return Div(x, 3) + 1;
}

} // namespace feuille
