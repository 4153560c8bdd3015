// The ladders read at every edge of every band, from both sides: for a band a..b the values
// a - 1, a, b and b + 1, and the ends of the attributes' range. The texts are written here by
// hand; a value outside every band shows "-". A boundary moved by one (the end of a band and the
// start of the next together) fails at the two values beside it.
#include "compute.h"

#include "every_value.h"
#include "sheet_setup.h"
#include "test_names.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>
#include <vector>

namespace feuille {
namespace {

    using testing::Attributes;
    namespace roll = testing::roll;

    struct Edge {
        int value;
        std::string_view text;
    };

    // The sheet that puts `value` before a ladder, the other attributes at 10.
    using Setting = Attributes (*)(int value);
    Attributes force(int v) { return { v, 10, 10, 10, 10, 10 }; }
    Attributes vitesse(int v) { return { 10, 10, v, 10, 10, 10 }; }
    // AGILITE + VOLONTE + VITESSE = s, filled in that order.
    Attributes zanshinSum(int s)
    {
        const int agilite = std::min(s, 40), volonte = std::min(s - agilite, 40);
        return { 10, agilite, s - agilite - volonte, 10, 10, volonte };
    }
    // (INTELLIGENCE + VOLONTE) div 2 = w with an odd sum below 40, so that the halving is seen to
    // round down.
    Attributes vaW(int w) { return { 10, 10, 10, 10, w, w < 40 ? w + 1 : w }; }

    struct LadderCase {
        const char* name;
        const char* bands; // where the ladder's bands are written
        const char* value; // what the ladder reads
        Setting setting;
        Field field;
        Profession profession;
        std::vector<Edge> edges;
    };

    void PrintTo(const LadderCase& c, std::ostream* os) { *os << c.name; }

    constexpr const char* kVaBands
        = "the profession's V.A thresholds, kProfessions (core/profession.h)";
    constexpr Profession Bushi = Profession::Bushi;

    // clang-format off
    const std::vector<LadderCase> kLadderCases {
        { "DamageBonus", "kDamageBonus in core/ladders.h", "FORCE", force, Field::DamageBonus, Bushi,
            { { 0, "-" }, { 1, "-3" }, { 2, "-2" }, { 4, "-2" }, { 5, "-1" }, { 7, "-1" },
                { 8, "+0" }, { 15, "+0" }, { 16, "+1" }, { 20, "+1" }, { 21, "+2" }, { 25, "+2" },
                { 26, "+3" }, { 30, "+3" }, { 31, "+4" }, { 35, "+4" }, { 36, "+5" }, { 40, "+5" },
                { 41, "-" } } },
        { "BareHandDamage", "kBareHandDamage in core/ladders.h", "FORCE", force, Field::BareHandDamage, Bushi,
            { { 1, "-" }, { 2, "D3" }, { 10, "D3" }, { 11, "D6" }, { 30, "D6" }, { 31, "D10" },
                { 40, "D10" }, { 41, "-" } } },
        { "Nma", "kNma in core/ladders.h", "VITESSE", vitesse, Field::Nma, Bushi,
            { { 0, "1" }, { 15, "1" }, { 16, "2" }, { 25, "2" }, { 26, "3" }, { 40, "3" } } },
        { "Zanshin", "kZanshin in core/ladders.h", "AGILITE + VOLONTE + VITESSE", zanshinSum, Field::Zanshin, Bushi,
            { { 0, "-" }, { 2, "-" }, { 3, "1" }, { 89, "1" }, { 90, "2" }, { 120, "2" } } },
        { "VaBushi", kVaBands, "(INTELLIGENCE + VOLONTE) div 2", vaW, Field::Va, Bushi,
            { { 0, "-" }, { 1, "1" }, { 7, "1" }, { 8, "2" }, { 17, "2" }, { 18, "3" }, { 40, "3" } } },
        { "VaShugenja", kVaBands, "(INTELLIGENCE + VOLONTE) div 2", vaW, Field::Va, Profession::Shugenja,
            { { 0, "-" }, { 1, "1" }, { 19, "1" }, { 20, "2" }, { 29, "2" }, { 30, "3" }, { 40, "3" } } },
        { "VaBudoka", kVaBands, "(INTELLIGENCE + VOLONTE) div 2", vaW, Field::Va, Profession::Budoka,
            { { 0, "-" }, { 1, "1" }, { 9, "1" }, { 10, "2" }, { 19, "2" }, { 20, "3" }, { 40, "3" } } },
        { "VaNinja", kVaBands, "(INTELLIGENCE + VOLONTE) div 2", vaW, Field::Va, Profession::Ninja,
            { { 0, "-" }, { 1, "1" }, { 9, "1" }, { 10, "2" }, { 19, "2" }, { 20, "3" }, { 40, "3" } } },
        { "VaGakusho", kVaBands, "(INTELLIGENCE + VOLONTE) div 2", vaW, Field::Va, Profession::Gakusho,
            { { 0, "-" }, { 1, "1" }, { 19, "1" }, { 20, "2" }, { 29, "2" }, { 30, "3" }, { 40, "3" } } },
        { "VaYakuza", kVaBands, "(INTELLIGENCE + VOLONTE) div 2", vaW, Field::Va, Profession::Yakuza,
            { { 0, "-" }, { 1, "1" }, { 14, "1" }, { 15, "2" }, { 24, "2" }, { 25, "3" }, { 40, "3" } } },
        // With no profession chosen V.A has no band at all.
        { "VaNoProfession", "the row of no profession in kProfessions (core/profession.h), without V.A thresholds", "(INTELLIGENCE + VOLONTE) div 2", vaW, Field::Va, Profession::None,
            { { 0, "-" }, { 1, "-" }, { 18, "-" }, { 40, "-" } } },
    };
    // clang-format on

    class LadderEdges : public ::testing::TestWithParam<LadderCase> { };

    TEST_P(LadderEdges, GiveEachBandsTextOnBothSidesOfItsEdges)
    {
        const LadderCase& c = GetParam();
        for (const Edge& e : c.edges) {
            CharacterSheet sheet(SpinChange);
            testing::prepare(sheet, roll::EtaMoyen, 18, c.profession, c.setting(e.value));
            ASSERT_EQ(ComputeSheet(sheet).end, ComputeEnd::Completed);
            EXPECT_EQ(sheet.field(c.field), e.text)
                << kFields[static_cast<int>(c.field)].name << " at " << c.value << " = " << e.value
                << " for " << testing::NameOf(c.profession) << ": see " << c.bands;
        }
    }

    INSTANTIATE_TEST_SUITE_P(
        EveryLadder, LadderEdges, ::testing::ValuesIn(kLadderCases), testing::RowName);

    // Each profession reads V.A by bands of its own: a profession added without its V.A edges
    // here fails.
    TEST(LadderEdges, CoverTheVaOfEveryProfession)
    {
        const auto has = [](Profession p) {
            return std::any_of(kLadderCases.begin(), kLadderCases.end(),
                [p](const LadderCase& c) { return c.field == Field::Va && c.profession == p; });
        };
        EXPECT_EQ(testing::Uncovered<Profession>(has), "")
            << "kLadderCases (tests/ladder_edges_test.cpp) needs the V.A edges of these "
               "professions";
    }

} // namespace
} // namespace feuille
