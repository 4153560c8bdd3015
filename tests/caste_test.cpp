/*
 * Checks the caste draw, the seeds taken from the time of day and the random sources behind the
 * draw. DrawCaste seeds its source, asks for random(100) and then random(6), and turns them into a
 * roll of 1 to 100 and an age of 16 to 21; ApplyCasteDraw takes roll and age ready made.
 * FixedRandom serves where a test chooses the raw numbers and looks at the requests, FixedDraw
 * where it chooses the roll and the age. SeedOf, HundredthsOf and TimeOfDayRandom are also tested
 * on their own.
 */
#include "attributes.h"
#include "caste.h"

#include "test_names.h"
#include "text.h"

#include <gtest/gtest.h>

#include <deque>
#include <set>
#include <tuple>
#include <vector>

namespace feuille {
namespace {

    // Hands out fixed numbers and counts the seedings.
    struct FixedRandom : RandomSource {
        // Queued in the order the draw asks for them: roll minus 1 first, then age minus 16.
        // front() on an empty deque is undefined, so a test must queue as many numbers as will be
        // asked for.
        std::deque<int> numbers;
        std::vector<int> asked;
        int seeded = 0;
        void seedFromTimeOfDay() override { ++seeded; }
        int random(int n) override
        {
            asked.push_back(n);
            const int v = numbers.front();
            numbers.pop_front();
            return v;
        }
    };

    struct DrawCase {
        int firstRoll, lastRoll;
        const char *caste, *rank, *honneur, *groupe, *personnel, *socialMin, *socialMax;
        int level;
    };

    std::string drawName(const DrawCase& c)
    {
        // The names go through Identifier since GoogleTest takes only letters, digits and
        // underscores in a parameter's name, and a caste such as "Eta (Ninja?)" has more.
        return testing::Identifier(c.caste) + testing::Identifier(c.rank);
    }
    void PrintTo(const DrawCase& c, std::ostream* os)
    {
        *os << c.caste << ", " << c.rank << " (rolls " << c.firstRoll << " to " << c.lastRoll
            << ")";
    }

    class CasteDraw : public ::testing::TestWithParam<DrawCase> { };

    TEST_P(CasteDraw, FillsEveryFieldOfItsRow)
    {
        const DrawCase& c = GetParam();
        // Both ends of the band are drawn. The rows follow each other without a gap from 1 to 100,
        // so a boundary moved by one roll makes a row fail.
        for (int roll : { c.firstRoll, c.lastRoll }) {
            CharacterSheet sheet(SpinChange);
            FixedRandom random;
            // For the row 6 to 9 the source returns 5 on the first pass and 8 on the second, which
            // DrawCaste takes as rolls 6 and 9; the 2 gives the age 16 + 2 = 18.
            random.numbers = { roll - 1, 2 };
            DrawCaste(sheet, random);
            EXPECT_EQ(random.seeded, 1);
            EXPECT_EQ(random.asked, (std::vector<int> { 100, 6 }));
            EXPECT_EQ(sheet.values.casteName, c.caste) << roll;
            EXPECT_EQ(sheet.values.rankLevel, c.level) << roll;
            EXPECT_EQ(sheet.field(Field::Caste), c.caste) << roll;
            EXPECT_EQ(sheet.field(Field::Rank), c.rank) << roll;
            EXPECT_EQ(sheet.field(Field::Age), "18");
            EXPECT_EQ(sheet.values.ageValue, 18);
            EXPECT_EQ(sheet.field(Field::Honour), c.honneur) << roll;
            EXPECT_EQ(sheet.field(Field::StatusGroup), c.groupe) << roll;
            EXPECT_EQ(sheet.field(Field::StatusPersonal), c.personnel) << roll;
            EXPECT_EQ(sheet.field(Field::SocialMin), c.socialMin) << roll;
            EXPECT_EQ(sheet.field(Field::SocialMax), c.socialMax) << roll;
        }
    }

    // Where a row has social bounds, they are the lowest rank's bounds times the level: an Eta has
    // 3 and 8 at level 1, 6 and 16 at level 2, 9 and 24 at level 3. A dash is the text of a row
    // without bounds. A new row must keep the bands contiguous and its pair of caste and rank
    // unique, as the pair names the test.
    INSTANTIATE_TEST_SUITE_P(EveryRow, CasteDraw,
        ::testing::Values(
            DrawCase { 1, 1, "Samouraï en Service", "Haut", "65", "30", "36", "-", "-", 3 },
            DrawCase { 2, 3, "Samouraï en Service", "Moyen", "45", "20", "25", "-", "-", 2 },
            DrawCase { 4, 5, "Samouraï en Service", "Inférieur", "25", "10", "15", "-", "-", 1 },
            DrawCase { 6, 9, "Samouraï", "Haut", "50", "30", "35", "18", "30", 3 },
            DrawCase { 10, 14, "Samouraï", "Moyen", "25", "20", "25", "12", "20", 2 },
            DrawCase { 15, 20, "Samouraï", "Inférieur", "20", "10", "15", "6", "10", 1 },
            DrawCase { 21, 27, "Ronin", "Haut", "35", "30", "35", "-", "-", 3 },
            DrawCase { 28, 35, "Ronin", "Moyen", "25", "20", "25", "-", "-", 2 },
            DrawCase { 36, 45, "Ronin", "Inférieur", "15", "10", "15", "-", "-", 1 },
            DrawCase { 46, 52, "Heimin", "Haut", "20", "30", "35", "3", "9", 3 },
            DrawCase { 53, 60, "Heimin", "Moyen", "15", "20", "25", "2", "6", 2 },
            DrawCase { 61, 70, "Heimin", "Inférieur", "10", "10", "15", "1", "3", 1 },
            DrawCase { 71, 73, "Artisan", "Haut", "14", "30", "35", "-", "-", 3 },
            DrawCase { 74, 76, "Artisan", "Moyen", "11", "20", "25", "-", "-", 2 },
            DrawCase { 77, 80, "Artisan", "Inférieur", "8", "10", "15", "-", "-", 1 },
            DrawCase { 81, 81, "Marchand", "Haut", "8", "30", "35", "3", "3", 3 },
            DrawCase { 82, 83, "Marchand", "Moyen", "7", "20", "25", "2", "2", 2 },
            DrawCase { 84, 85, "Marchand", "Inférieur", "6", "10", "15", "1", "1", 1 },
            DrawCase { 86, 89, "Eta (Ninja?)", "Haut", "10", "30", "35", "9", "24", 3 },
            DrawCase { 90, 94, "Eta (Ninja?)", "Moyen", "8", "20", "25", "6", "16", 2 },
            DrawCase { 95, 100, "Eta (Ninja?)", "Inférieur", "6", "10", "15", "3", "8", 1 }),
        [](const auto& row) { return drawName(row.param); });

    TEST(CasteDraw, AgeCoversSixteenToTwentyOne)
    {
        for (int n = 0; n < 6; ++n) {
            CharacterSheet sheet(SpinChange);
            FixedRandom random;
            random.numbers = { 50, n };
            DrawCaste(sheet, random);
            EXPECT_EQ(sheet.field(Field::Age), text(16 + n));
        }
    }

    TEST(CasteDraw, ASocialStatusFromAnEarlierDrawDoesNotStay)
    {
        CharacterSheet sheet(SpinChange);
        ApplyCasteDraw(sheet, 6, 16);
        EXPECT_EQ(sheet.field(Field::SocialMax), "30");
        // Roll 6 is a Samouraï with bounds 18 and 30, roll 30 a Ronin without; the dashes have to
        // be written over the old numbers.
        ApplyCasteDraw(sheet, 30, 16);
        EXPECT_EQ(sheet.field(Field::SocialMin), "-");
        EXPECT_EQ(sheet.field(Field::SocialMax), "-");
    }

    TEST(CasteDraw, TouchesNothingButItsOwnFields)
    {
        CharacterSheet sheet(SpinChange);
        sheet.writeSpin(Spin::Karma, 4);
        sheet.setField(Field::Total, "abc");
        // A copy, so the draw cannot change it. Karma 4 and the TOTAL "abc" were put in first so
        // that a text cleared or recomputed by the draw would show.
        const SheetTexts before = sheet.texts();
        ApplyCasteDraw(sheet, 97, 20);
        const SheetTexts& after = sheet.texts();
        const std::set<Field> own { Field::Caste, Field::Rank, Field::Age, Field::Honour,
            Field::StatusGroup, Field::StatusPersonal, Field::SocialMin, Field::SocialMax };
        for (int f = 0; f < kFieldCount; ++f) {
            if (!own.contains(static_cast<Field>(f))) {
                EXPECT_EQ(after.fields[f], before.fields[f]) << kFields[f].name;
            }
        }
        EXPECT_EQ(after.spins, before.spins);
        EXPECT_TRUE(after.lines == before.lines) << "a skill line changed";
        EXPECT_EQ(after.profession, before.profession);
    }

    TEST(TimeOfDayRandom, StaysInRange)
    {
        TimeOfDayRandom random;
        random.seedFromTimeOfDay();
        for (int i = 0; i < 1000; ++i) {
            const int v = random.random(6);
            EXPECT_GE(v, 0);
            EXPECT_LT(v, 6);
        }
    }

    // Every reading of a day has a seed of its own, and every hundredth of the day is one
    // reading's: two draws give the same result only when started at the same reading.
    TEST(TimeOfDay, EachReadingOfADayHasItsOwnSeed)
    {
        constexpr std::uint32_t kReadings = 24 * 60 * 60 * 100;
        std::vector<bool> taken(kReadings);
        std::uint32_t outside = 0, twice = 0;
        for (int h = 0; h < 24; ++h)
            for (int m = 0; m < 60; ++m)
                for (int s = 0; s < 60; ++s)
                    for (int c = 0; c < 100; ++c) {
                        const std::uint32_t seed = SeedOf({ h, m, s, c });
                        // The range is tested before the seed is used as an index. With 8,640,000
                        // readings and as many slots, no seed outside and none taken twice means
                        // each slot is filled once.
                        if (seed >= kReadings) {
                            ++outside;
                        } else {
                            twice += taken[seed] ? 1 : 0;
                            taken[seed] = true;
                        }
                    }
        EXPECT_EQ(outside, 0u);
        EXPECT_EQ(twice, 0u);
        EXPECT_EQ(SeedOf({ 0, 0, 0, 0 }), 0u);
        EXPECT_EQ(SeedOf({ 23, 59, 59, 99 }), kReadings - 1);
    }

    // A reading's hundredths are the thousandths of its second, divided by ten: 0..99.
    TEST(TimeOfDay, HundredthsAreTheSecondsThousandthsDividedByTen)
    {
        using Case = std::pair<std::int64_t, int>;
        // The last case drops the whole seconds, leaves 456 thousandths and cuts them to 45.
        for (const auto& [milliseconds, hundredths] :
            { Case { 0, 0 }, Case { 9, 0 }, Case { 10, 1 }, Case { 999, 99 }, Case { 1000, 0 },
                Case { 1009, 0 }, Case { 1010, 1 }, Case { 1'700'000'123'456, 45 } })
            EXPECT_EQ(HundredthsOf(milliseconds), hundredths) << milliseconds;
    }

    // random(n) draws each of 0..n-1, and nothing else; the same seed, the same draws.
    TEST(TimeOfDayRandom, DrawsEveryValueFromZeroToNMinusOne)
    {
        // 6 and 100 are the ranges DrawCaste asks for. The fixed seed makes the run repeatable,
        // and 100 draws per value leave hardly a chance of one being missed.
        for (const int n : { 6, 100 }) {
            TimeOfDayRandom random;
            random.seed(SeedOf({ 12, 34, 56, 78 }));
            std::set<int> drawn;
            for (int i = 0; i < 100 * n; ++i)
                drawn.insert(random.random(n));
            // A set is sorted and free of duplicates, so n entries running from 0 to n - 1 can
            // only be the whole range.
            EXPECT_EQ(drawn.size(), static_cast<std::size_t>(n)) << n;
            EXPECT_EQ(*drawn.begin(), 0) << n;
            EXPECT_EQ(*drawn.rbegin(), n - 1) << n;
        }
        TimeOfDayRandom one, other;
        one.seed(SeedOf({ 9, 0, 0, 1 }));
        other.seed(SeedOf({ 9, 0, 0, 1 }));
        // The two are drawn in turn: were their state shared, each draw would move the other on
        // and the numbers would part.
        for (int i = 0; i < 10; ++i)
            EXPECT_EQ(one.random(100), other.random(100));
    }

    // The fixed draw of the tests, benchmarks and screenshot gives its roll and its age.
    TEST(FixedDraw, DrawsItsRollAndItsAge)
    {
        for (const auto& [roll, age, caste, rank] :
            { std::tuple { 1, 16, "Samouraï en Service", "Haut" },
                std::tuple { 2, 17, "Samouraï en Service", "Moyen" },
                std::tuple { 86, 20, "Eta (Ninja?)", "Haut" },
                std::tuple { 100, 21, "Eta (Ninja?)", "Inférieur" } }) {
            CharacterSheet sheet(SpinChange);
            // FixedDraw takes the roll and the age themselves, not the zero-based numbers that
            // FixedRandom queues.
            FixedDraw draw(roll, age);
            DrawCaste(sheet, draw);
            EXPECT_EQ(sheet.field(Field::Caste), caste);
            EXPECT_EQ(sheet.field(Field::Rank), rank);
            EXPECT_EQ(sheet.field(Field::Age), text(age));
        }
    }

} // namespace
} // namespace feuille
