// The table checks at compile time: a row left out, one too many of a value, or rows out of order
// must fail them, so that a table read by an enum cannot lose a row silently.
#include "table.h"

#include <array>

namespace {

enum class Colour { Red, Green, Blue };
struct Row {
    Colour colour;
    int value;
};
using Rows = std::array<Row, 3>;
using feuille::RowsCoverTheEnum;
using feuille::RowsFollowTheEnum;

constexpr Rows kInOrder { { { Colour::Red, 1 }, { Colour::Green, 2 }, { Colour::Blue, 3 } } };
constexpr Rows kOwnOrder { { { Colour::Blue, 3 }, { Colour::Red, 1 }, { Colour::Green, 2 } } };
constexpr Rows kLastLeftOut { { { Colour::Red, 1 }, { Colour::Green, 2 } } };
constexpr Rows kTwice { { { Colour::Red, 1 }, { Colour::Red, 1 }, { Colour::Blue, 3 } } };

// Every row is checked, the first as much as the others.
constexpr Rows kFirstWrong { { { Colour::Blue, 3 }, { Colour::Green, 2 }, { Colour::Blue, 3 } } };

static_assert(RowsFollowTheEnum(kInOrder, &Row::colour),
    "RowsFollowTheEnum (core/table.h) takes one row per value, in order");
static_assert(!RowsFollowTheEnum(kFirstWrong, &Row::colour),
    "RowsFollowTheEnum (core/table.h) checks the first row too");
static_assert(!RowsFollowTheEnum(kOwnOrder, &Row::colour),
    "RowsFollowTheEnum (core/table.h) refuses rows in an order of their own");
static_assert(!RowsFollowTheEnum(kLastLeftOut, &Row::colour),
    "RowsFollowTheEnum (core/table.h) refuses a row left out at the end");
static_assert(!RowsFollowTheEnum(kTwice, &Row::colour),
    "RowsFollowTheEnum (core/table.h) refuses a value twice");

static_assert(RowsCoverTheEnum(kInOrder, &Row::colour),
    "RowsCoverTheEnum (core/table.h) takes one row per value, in order");
static_assert(RowsCoverTheEnum(kOwnOrder, &Row::colour),
    "RowsCoverTheEnum (core/table.h) takes one row per value in any order");
static_assert(!RowsCoverTheEnum(kLastLeftOut, &Row::colour),
    "RowsCoverTheEnum (core/table.h) refuses a row left out at the end");
static_assert(!RowsCoverTheEnum(kTwice, &Row::colour),
    "RowsCoverTheEnum (core/table.h) refuses a value twice");

// From a first value other than the zero one (the professions, after None): a row left out
// names the zero value, which lies before the first.
using Shorter = std::array<Row, 2>;
constexpr Shorter kFromGreen { { { Colour::Blue, 3 }, { Colour::Green, 2 } } };
constexpr Shorter kFromGreenLeftOut { { { Colour::Blue, 3 } } };
static_assert(RowsCoverTheEnum(kFromGreen, &Row::colour, Colour::Green),
    "RowsCoverTheEnum (core/table.h) takes the values from the first one it is given");
static_assert(!RowsCoverTheEnum(kFromGreenLeftOut, &Row::colour, Colour::Green),
    "RowsCoverTheEnum (core/table.h) refuses a row left out, from a first value other than 0");
// A value past the last the rows stand for (Blue, for two rows from Red) is no row of theirs.
constexpr Shorter kPastTheEnd { { { Colour::Red, 1 }, { Colour::Blue, 3 } } };
static_assert(!RowsCoverTheEnum(kPastTheEnd, &Row::colour),
    "RowsCoverTheEnum (core/table.h) refuses a value past those the rows stand for");

} // namespace
