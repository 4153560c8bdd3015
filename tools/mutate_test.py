#!/usr/bin/python3
"""The mutation run's own check: the changes it makes of a sample that holds every kind of
token it must change or leave alone. `make mutate-selftest` runs it."""

import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import mutate  # noqa: E402

# Comments, preprocessor lines, strings and characters, digits in a name, template brackets, a
# pointer declarator, unary minus and a pure specifier change nothing; the enum names, the
# constants standing for enum values and the caste texts change only inside table rows. A line
# that stands twice in one function numbers its tokens across both. Two rows whose bands touch
# (the end of one, then the integer after it starting the next) have their boundary moved both
# ways; rows with a gap between them have none. A change at namespace scope is named after the
# declaration it stands in: a table's rows, std::to_array's too, and its type after the table.
SAMPLE = r"""// A comment: 12 < 13 && Profession::Bushi
#include <array>
#define TWICE(x) (2 * (x))
enum class Profession : std::uint8_t { None, Bushi, Shugenja };
enum class Group { A, B };
using G = Group;
constexpr Formula BUSHI = only(Profession::Bushi);
constexpr Formula SHUGENJA = only(Profession::Shugenja);
inline constexpr std::string_view kHigh = "Haute";
struct Row {
    Profession profession;
    std::string_view caste;
    int level = 0;
    int twice() const { return level * 2; }
    G group;
};
struct Pick {
    std::string_view who;
    Formula formula;
};
constexpr std::array<Row, 2> kRows { {
    { Profession::Bushi, "Basse", 0x1F, G::A },
    { Profession::Shugenja, "Haute", 7u, G::B },
} };
constexpr std::array<Pick, 1> kPicks { { { kHigh, 2 * SHUGENJA + BUSHI } } };
struct Base {
    virtual int draw(int n) = 0;
};
int f(const Row* row, int n)
{
    const char* text = u8"a < b && 3" R"(5 < 6)"; /* 4 */
    if (n <= 10 && !row->caste.empty() && Edit163 != '7')
        return static_cast<int>(n) - 1;
    std::array<std::array<int, 3>, 2> grid {};
    n += grid[0][1];
    return n >= 2 || n % 7 == 0 ? -n : n * 3;
}
int g(int n)
{
    n += f(nullptr, 1);
    n += f(nullptr, 1);
    return n;
}
struct Band {
    int from, to;
    std::string_view text;
};
constexpr std::array<Band, 3> kBands { {
    { 1, 4, "low" },
    { 5, 9, "mid" },
    { 11, 20, "far" },
} };
constexpr auto kMore = std::to_array<Row>({
    { Profession::Shugenja, "Basse", 3, G::A },
});
"""

# Line -> its changes, in the order of their tokens.
EXPECTED = {
    13: ['0 -> -1 #1 in Row', '0 -> 1 #1 in Row'],
    14: ['* -> / #1 in twice', '2 -> 1 #1 in twice', '2 -> 3 #1 in twice'],
    21: ['2 -> 1 #1 in kRows', '2 -> 3 #1 in kRows'],
    22: ['Bushi -> Shugenja #1 in kRows', '"Basse" -> "Haute" #1 in kRows',
        '0x1F -> 0x1E #1 in kRows', '0x1F -> 0x20 #1 in kRows', 'A -> B #1 in kRows'],
    23: ['Shugenja -> Bushi #1 in kRows', '"Haute" -> "Basse" #1 in kRows',
        '7u -> 6u #1 in kRows', '7u -> 8u #1 in kRows', 'B -> A #1 in kRows'],
    25: ['1 -> 0 #1 in kPicks', '1 -> 2 #1 in kPicks', 'kHigh -> "Basse" #1 in kPicks', '2 -> 1 #1 in kPicks',
        '2 -> 3 #1 in kPicks', '* -> / #1 in kPicks', 'SHUGENJA -> BUSHI #1 in kPicks',
        '+ -> - #1 in kPicks', 'BUSHI -> SHUGENJA #1 in kPicks'],
    32: ['<= -> < #1 in f', '<= -> > #1 in f', '10 -> 9 #1 in f', '10 -> 11 #1 in f',
        '&& -> || #1 in f', '! -> (removed) #1 in f', '&& -> || #2 in f', '!= -> == #1 in f'],
    33: ['- -> + #1 in f', '1 -> 0 #1 in f', '1 -> 2 #1 in f'],
    34: ['3 -> 2 #1 in f', '3 -> 4 #1 in f', '2 -> 1 #1 in f', '2 -> 3 #1 in f'],
    35: ['+= -> -= #1 in f', '0 -> -1 #1 in f', '0 -> 1 #1 in f', '1 -> 0 #1 in f',
        '1 -> 2 #1 in f'],
    36: ['>= -> > #1 in f', '>= -> < #1 in f', '2 -> 1 #1 in f', '2 -> 3 #1 in f',
        '|| -> && #1 in f', '% -> * #1 in f', '7 -> 6 #1 in f', '7 -> 8 #1 in f',
        '== -> != #1 in f', '0 -> -1 #1 in f', '0 -> 1 #1 in f', '* -> / #1 in f',
        '3 -> 2 #1 in f', '3 -> 4 #1 in f'],
    40: ['+= -> -= #1 in g', '1 -> 0 #1 in g', '1 -> 2 #1 in g'],
    41: ['+= -> -= #2 in g', '1 -> 0 #2 in g', '1 -> 2 #2 in g'],
    48: ['3 -> 2 #1 in kBands', '3 -> 4 #1 in kBands'],
    49: ['1 -> 0 #1 in kBands', '1 -> 2 #1 in kBands', '4 -> 3 #1 in kBands',
        '4 -> 5 #1 in kBands', '4/5 -> 3/4 #1 in kBands', '4/5 -> 5/6 #1 in kBands'],
    50: ['5 -> 4 #1 in kBands', '5 -> 6 #1 in kBands', '9 -> 8 #1 in kBands',
        '9 -> 10 #1 in kBands'],
    51: ['11 -> 10 #1 in kBands', '11 -> 12 #1 in kBands', '20 -> 19 #1 in kBands',
        '20 -> 21 #1 in kBands'],
    54: ['Shugenja -> Bushi #1 in kMore', '"Basse" -> "Haute" #1 in kMore', '3 -> 2 #1 in kMore',
        '3 -> 4 #1 in kMore', 'A -> B #1 in kMore'],
}


class Generator(unittest.TestCase):
    def setUp(self):
        self.tree = tempfile.TemporaryDirectory()
        os.mkdir(os.path.join(self.tree.name, "core"))
        mutate.write(os.path.join(self.tree.name, "core", "sample.h"), SAMPLE)
        self.changes = mutate.all_changes(self.tree.name)

    def tearDown(self):
        self.tree.cleanup()

    def test_every_change_and_no_other(self):
        found = {}
        for c in self.changes:
            found.setdefault(c.line, []).append(c.change_text())
        self.assertEqual(found, EXPECTED)

    def test_a_change_stands_where_its_token_does(self):
        for c in self.changes:
            self.assertEqual("/".join(SAMPLE[start:end] for start, end, _ in c.edits()), c.before)
            self.assertEqual(SAMPLE.count("\n", 0, c.start) + 1, c.line)

    def test_a_moved_boundary_changes_both_rows(self):
        down, up = [c for c in self.changes if c.kind == "boundary"]
        self.assertIn('{ 1, 3, "low" },\n    { 4, 9, "mid" },', down.apply(SAMPLE))
        self.assertIn('{ 1, 5, "low" },\n    { 6, 9, "mid" },', up.apply(SAMPLE))
        # Listed as an equivalent, it is read back as itself.
        path = os.path.join(self.tree.name, "equivalents.txt")
        mutate.write(path, mutate.printed_change(up) + "\n    why: the reason\n")
        [read] = mutate.read_equivalents(path)
        self.assertEqual(read.key(), up.key())

    def test_an_equivalent_entry_matches_its_change_wherever_the_line_moves(self):
        change = next(c for c in self.changes if c.before == "&&" and c.occurrence == 2)
        entry = mutate.printed_change(change) + "\n    why: the reason\n"
        moved = "\n\n" + SAMPLE.replace("struct Base", "// a new line\nstruct Base")
        mutate.write(os.path.join(self.tree.name, "core", "sample.h"), moved)
        path = os.path.join(self.tree.name, "equivalents.txt")
        mutate.write(path, "# a comment\n\n" + entry)
        [read] = mutate.read_equivalents(path)
        [again] = [c for c in mutate.all_changes(self.tree.name) if c.key() == read.key()]
        self.assertEqual((again.line, read.reason), (change.line + 3, "the reason"))


if __name__ == "__main__":
    unittest.main()
