/*
 * Holds the parser of whole numbers to tables of worked cases, and the decimal writers and
 * ThirdPlusStart to fixed results. Each table row gives a text and the result it must have, and
 * the same text also names the row's test. The parser then meets ReferenceParse, a second reading
 * of the same syntax, on every short text and on long ones around the 32-bit limits. The tests
 * share no state, so they can run in any order.
 */
#include "parse_oracle.h"
#include "text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <utility>

namespace feuille {
namespace {

    // An empty value means that the text must be refused, which keeps a refusal apart from a
    // parsed 0.
    struct ParseCase {
        const char* text;
        std::optional<std::int32_t> value;
    };

    // A row is named after its text, each character that a name cannot hold spelt out:
    // " +$A" is "BlankPlusDollarA", "3.5" is "3Dot5", the empty text "Empty".
    std::string textName(std::string_view text)
    {
        // A row with another character that is no letter, digit or "_" needs an entry here first,
        // as the loop copies unlisted characters unchanged.
        constexpr std::array<std::pair<char, std::string_view>, 8> spelt { {
            { ' ', "Blank" },
            { '+', "Plus" },
            { '-', "Minus" },
            { '$', "Dollar" },
            { '.', "Dot" },
            { ',', "Comma" },
            { '\t', "Tab" },
            { '\n', "Newline" },
        } };
        std::string name = text.empty() ? "Empty" : "";
        for (char c : text) {
            const auto* word = std::find_if(
                spelt.begin(), spelt.end(), [c](const auto& s) { return s.first == c; });
            if (word != spelt.end())
                name += word->second;
            else
                name += c;
        }
        return name;
    }
    // GoogleTest finds this through the namespace of ParseCase. Without it a row would be printed
    // as raw bytes, the pointer's among them.
    void PrintTo(const ParseCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }
    auto parseName = [](const auto& row) { return textName(row.param.text); };

    // The underscore matters: inside a fixture named ParseInteger, that name would mean the class
    // and hide the function under test.
    class ParseInteger_ : public ::testing::TestWithParam<ParseCase> { };

    TEST_P(ParseInteger_, FollowsTheSheetSyntax)
    {
        EXPECT_EQ(ParseInteger(GetParam().text), GetParam().value) << '"' << GetParam().text << '"';
    }

    // Hexadecimal digits fill the 32 bits as a pattern, so "$FFFFFFFF" is -1, and a sign applies
    // afterwards: "-$10" is 16 negated.
    INSTANTIATE_TEST_SUITE_P(Accepted, ParseInteger_,
        ::testing::Values(ParseCase { "0", 0 }, ParseCase { "105", 105 }, ParseCase { " 105", 105 },
            ParseCase { "   7", 7 }, ParseCase { "+105", 105 }, ParseCase { "-3", -3 },
            ParseCase { "07", 7 }, ParseCase { "000000000000042", 42 },
            ParseCase { "2147483647", 2147483647 }, ParseCase { "-2147483648", INT32_MIN },
            ParseCase { "$69", 105 }, ParseCase { "$1f", 31 }, ParseCase { "$1F", 31 },
            ParseCase { "-$10", -16 }, ParseCase { " +$A", 10 },
            ParseCase { "$7FFFFFFF", 2147483647 }, ParseCase { "$FFFFFFFF", -1 },
            ParseCase { "$80000000", INT32_MIN }),
        parseName);

    // Blanks count only in front of the sign, and a tab is no blank. Decimal 2147483648 is refused
    // although "$80000000", the same 32 bits, is accepted; "$100000000" needs a 33rd bit.
    INSTANTIATE_TEST_SUITE_P(Refused, ParseInteger_,
        ::testing::Values(ParseCase { "", std::nullopt }, ParseCase { "   ", std::nullopt },
            ParseCase { "105 ", std::nullopt }, ParseCase { "abc", std::nullopt },
            ParseCase { "12a", std::nullopt }, ParseCase { "-", std::nullopt },
            ParseCase { "+", std::nullopt }, ParseCase { "+-3", std::nullopt },
            ParseCase { "- 3", std::nullopt }, ParseCase { "3.5", std::nullopt },
            ParseCase { "3,5", std::nullopt }, ParseCase { "2147483648", std::nullopt },
            ParseCase { "-2147483649", std::nullopt }, ParseCase { "99999999999", std::nullopt },
            ParseCase { "$", std::nullopt }, ParseCase { "$G", std::nullopt },
            ParseCase { "$100000000", std::nullopt }, ParseCase { "\t5", std::nullopt },
            ParseCase { "5\n", std::nullopt }, ParseCase { "0x10", std::nullopt }),
        parseName);

    TEST(Text, WritesPlainDecimal)
    {
        EXPECT_EQ(text(0), "0");
        EXPECT_EQ(text(17), "17");
        EXPECT_EQ(text(-3), "-3");
        // Past 32 bits: cut to an int, this number would come out as -6.
        EXPECT_EQ(text(12884901882), "12884901882");
    }

    // The number written in place holds every 64-bit value, the longest included.
    TEST(Text, NumberTextHoldsEveryWidth)
    {
        for (const std::int64_t n :
            { std::int64_t { 0 }, std::int64_t { -3 }, std::numeric_limits<std::int64_t>::max(),
                std::numeric_limits<std::int64_t>::min() })
            EXPECT_EQ(std::string_view(NumberText(n)), text(n));
        // The loop only compares the two writers with each other; this literal would catch an
        // error they share. The lowest value has no positive counterpart in 64 bits, so it cannot
        // simply be negated first.
        EXPECT_EQ(std::string_view(NumberText(std::numeric_limits<std::int64_t>::min())),
            "-9223372036854775808");
    }

    // A view that stops after blanks, a sign or "$" holds no number, whatever lies past its end.
    TEST(ParseInteger, ReadsNothingPastTheEndOfItsText)
    {
        // Each buffer holds a whole number beyond the cut, so an overrun shows as a value: "+5"
        // cut after 1 would give 5.
        for (const auto& [buffer, length] :
            { std::pair { "   7", 2 }, std::pair { " +5", 1 }, std::pair { "+5", 1 },
                std::pair { "-9", 1 }, std::pair { " -$F", 3 }, std::pair { "$F", 1 } })
            EXPECT_EQ(ParseInteger(std::string_view(buffer, static_cast<std::size_t>(length))),
                std::nullopt)
                << '"' << buffer << "\" cut after " << length;
    }

    TEST(ThirdPlusStart, IsOneMoreThanATruncatedThird)
    {
        EXPECT_EQ(ThirdPlusStart(0), 1);
        EXPECT_EQ(ThirdPlusStart(1), 1);
        EXPECT_EQ(ThirdPlusStart(2), 1);
        EXPECT_EQ(ThirdPlusStart(3), 2);
        // 40 / 3 is cut to 13, then one is added.
        EXPECT_EQ(ThirdPlusStart(40), 14);
    }

} // namespace
} // namespace feuille

namespace feuille {
namespace {

    // Every text of up to five characters over an alphabet that reaches each branch of the
    // syntax: blanks, both signs, "$", decimal and hex digits of both cases, and refused bytes.
    TEST(ParseInteger, AgreesWithTheReferenceOnEveryShortText)
    {
        constexpr std::string_view alphabet = " +-$09aFg.\t";
        std::string s;
        long checked = 0;
        auto visit = [&](auto& self, std::size_t length) -> void {
            // Compared before the length check, so the empty text and every shorter prefix are
            // covered too.
            EXPECT_EQ(ParseInteger(s), testing::ReferenceParse(s)) << '"' << s << '"';
            ++checked;
            if (length == 5)
                return;
            for (char c : alphabet) {
                s.push_back(c);
                self(self, length + 1);
                // All levels share one string; each must hand it back as it found it.
                s.pop_back();
            }
        };
        visit(visit, 0);
        // A new letter in the alphabet or another depth changes this total.
        EXPECT_EQ(checked, 177156); // 1 + 11 + 11^2 + ... + 11^5
    }

    TEST(ParseInteger, AgreesWithTheReferenceAtTheLimits)
    {
        // These need more than five characters, out of the walk's reach. 4294967296 is 2^32, which
        // would wrap to 0 in 32 bits, and the longest two overflow 64 bits as well.
        for (const char* s :
            { "2147483647", "2147483648", "-2147483648", "-2147483649", "+2147483647",
                "00000000002147483647", "4294967296", "$FFFFFFFF", "$100000000", "-$80000000",
                "$0000000000FF", "99999999999999999999999", "$FFFFFFFFFFFFFFFFFFFF" })
            EXPECT_EQ(ParseInteger(s), testing::ReferenceParse(s)) << s;
    }

} // namespace
} // namespace feuille
