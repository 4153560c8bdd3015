/*
 * Checks how choosing a profession sets the point pool and when Ninja is turned away. Each test
 * builds a fresh CharacterSheet, sets the karma spin and sometimes a caste draw, calls
 * ChooseProfession, then reads back the sheet's fields and stored values. The pool is worked out
 * at the moment of choosing, so karma and the draw have to be in place before the call. The
 * refusal tests also attach a Recorder to see which notifications the call sends.
 */
#include "attributes.h"
#include "caste.h"
#include "every_value.h"
#include "profession.h"
#include "recorder.h"
#include "test_names.h"

#include "text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace feuille {
namespace {

    using testing::Recorder;
    using testing::ref;

    struct BaseCase {
        Profession profession;
        int karma;
        // The expected text, karma plus the profession's base: Budoka with 50 karma points gives
        // 50 + 100 = "150".
        const char* pool;
    };

    std::string professionName(Profession p) { return testing::Identifier(InfoOf(p).name); }
    void PrintTo(const BaseCase& c, std::ostream* os)
    {
        *os << professionName(c.profession) << " with " << c.karma << " karma points";
    }

    class ProfessionPool : public ::testing::TestWithParam<BaseCase> { };

    TEST_P(ProfessionPool, IsKarmaPlusTheBase)
    {
        CharacterSheet sheet(SpinChange);
        ApplyCasteDraw(sheet, 90, 18); // Eta (Ninja?), so Ninja is open too
        sheet.writeSpin(Spin::Karma, GetParam().karma);
        ChooseProfession(sheet, GetParam().profession);
        // The pool is held twice, as the field's text and as a number in values; both have to
        // agree with the row.
        EXPECT_EQ(sheet.field(Field::PointPool), GetParam().pool);
        EXPECT_EQ(text(sheet.values.pointPool), GetParam().pool);
        EXPECT_EQ(sheet.profession(), GetParam().profession);
    }

    const std::vector<BaseCase> kBaseCases { { Profession::Bushi, 10, "105" },
        { Profession::Bushi, 0, "95" }, { Profession::Budoka, 0, "100" },
        { Profession::Yakuza, 0, "100" }, { Profession::Shugenja, 0, "80" },
        { Profession::Gakusho, 0, "80" }, { Profession::Budoka, 50, "150" },
        { Profession::Ninja, 5, "100" } };

    INSTANTIATE_TEST_SUITE_P(
        Bases, ProfessionPool, ::testing::ValuesIn(kBaseCases), [](const auto& row) {
            // Googletest needs a unique name for each row, and Bushi has two, so the karma is part
            // of it: BushiKarma10 and BushiKarma0.
            return professionName(row.param.profession) + "Karma" + std::to_string(row.param.karma);
        });

    TEST(ProfessionPools, CoverEveryProfession)
    {
        // kBaseCases has no row for None, so a scan that took None in would report it; hence Bushi
        // is passed along with the predicate.
        const auto has = [](Profession p) {
            return std::any_of(kBaseCases.begin(), kBaseCases.end(),
                [p](const BaseCase& c) { return c.profession == p; });
        };
        EXPECT_EQ(testing::Uncovered<Profession>(has, Profession::Bushi), "")
            << "kBaseCases (tests/profession_test.cpp) needs the pool of these professions";
    }

    // Yakuza's button runs the Budoka rule: the two pools are one, whatever the karma points.
    TEST(Profession, YakuzaHasTheBudokaPool)
    {
        // Each call starts from a new sheet, so neither pool can be left over from the other
        // profession's choice.
        const auto poolOf = [](Profession p, int karma) {
            CharacterSheet sheet(SpinChange);
            sheet.writeSpin(Spin::Karma, karma);
            ChooseProfession(sheet, p);
            return sheet.field(Field::PointPool);
        };
        for (const int karma : { 0, 50 })
            EXPECT_EQ(poolOf(Profession::Yakuza, karma), poolOf(Profession::Budoka, karma))
                << "with " << karma << " karma points: Yakuza takes the Budoka base "
                << "(kBudokaBase, core/profession.h)";
    }

    // A profession outside the enum is a fault of the caller's: the program stops.
    TEST(ProfessionDeathTest, OneOutsideTheTableStopsTheProgram)
    {
        // The table's size is the first index past its last row. The second argument is a pattern
        // that the dying process's error output has to match.
        EXPECT_DEATH((void)InfoOf(static_cast<Profession>(kProfessions.size())), "a profession");
    }

    TEST(Profession, UnreadableKarmaCountsAsZero)
    {
        CharacterSheet sheet(SpinChange);
        sheet.typeSpinText(Spin::Karma, "1-2");
        ChooseProfession(sheet, Profession::Bushi);
        // The bare Bushi base: 0 + 95.
        EXPECT_EQ(sheet.field(Field::PointPool), "95");
    }

    TEST(Profession, ChoosingTheChosenOneRunsNothing)
    {
        CharacterSheet sheet(SpinChange);
        ChooseProfession(sheet, Profession::Bushi);
        // 7 is written straight into the stored value, and the Bushi rule would put 95 there, so
        // finding 7 afterwards shows that the second choice did nothing.
        sheet.values.pointPool = 7; // would be rewritten if the rule ran again
        ChooseProfession(sheet, Profession::Bushi);
        EXPECT_EQ(sheet.values.pointPool, 7);
    }

    TEST(Profession, ChoosingLeavesAttributesAndTotalAlone)
    {
        CharacterSheet sheet(SpinChange);
        ChooseProfession(sheet, Profession::Budoka);
        sheet.writeSpin(Spin::Force, 40);
        sheet.writeSpin(Spin::Agilite, 40);
        ChooseProfession(sheet, Profession::Shugenja);
        EXPECT_EQ(sheet.spinText(Spin::Agilite), "40");
        // The two 80s have different sources: the total is Force 40 + Agilite 40, the pool is
        // karma 0 + the Shugenja base 80. Points already spent are not taken off the pool.
        EXPECT_EQ(sheet.field(Field::Total), "80");
        EXPECT_EQ(sheet.field(Field::PointPool), "80");
    }

    struct RefusalCase {
        const char* name;
        int casteRoll; // 0: no draw
        Profession before;
    };

    void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

    class NinjaRefused : public ::testing::TestWithParam<RefusalCase> { };

    TEST_P(NinjaRefused, RestoresTheEarlierChoiceAndChangesNothingElse)
    {
        CharacterSheet sheet(SpinChange);
        if (GetParam().casteRoll)
            ApplyCasteDraw(sheet, GetParam().casteRoll, 16);
        sheet.writeSpin(Spin::Karma, 3);
        ChooseProfession(sheet, GetParam().before);
        // Text and number are both saved before the refused choice, to be compared after it.
        const std::string pool = sheet.field(Field::PointPool);
        const std::int64_t poolValue = sheet.values.pointPool;

        Recorder recorder;
        // Attached after the setup, so that the draw, the karma and the first choice are not
        // recorded and the counts below belong to the Ninja attempt alone.
        sheet.setListener(&recorder);
        ChooseProfession(sheet, Profession::Ninja);

        EXPECT_EQ(sheet.profession(), GetParam().before);
        // The listener hears of Ninja first and then of the earlier profession: the refusal shows
        // up as a choice followed by its reversal, in that order.
        EXPECT_EQ(recorder.professions,
            (std::vector<Profession> { Profession::Ninja, GetParam().before }));
        // An ASSERT, because the next line reads element 0. Exactly one text means that the
        // message was written and the pool's field was not.
        ASSERT_EQ(recorder.texts.size(), 1u);
        EXPECT_EQ(recorder.texts[0].first, ref(Field::Message));
        EXPECT_EQ(sheet.field(Field::Message), "ATTENTION, il faut être de naissance Ninja !!!");
        EXPECT_EQ(sheet.field(Field::PointPool), pool);
        EXPECT_EQ(sheet.values.pointPool, poolValue);
    }

    // Ninja is refused both with no draw at all and after rolls of 1, 10 and 85; the tests that
    // accept it draw 90 or 95. Two rows start from None, so going back to no profession is covered
    // too.
    INSTANTIATE_TEST_SUITE_P(Cases, NinjaRefused,
        ::testing::Values(RefusalCase { "BeforeAnyDraw", 0, Profession::None },
            RefusalCase { "SamouraiAfterBushi", 10, Profession::Bushi },
            RefusalCase { "MarchandAfterGakusho", 85, Profession::Gakusho },
            RefusalCase { "SamouraiEnServiceNoneBefore", 1, Profession::None }),
        testing::RowName);

    TEST(Profession, NinjaAcceptedAfterARefusalAndALaterDraw)
    {
        CharacterSheet sheet(SpinChange);
        sheet.writeSpin(Spin::Karma, 4);
        ChooseProfession(sheet, Profession::Ninja);
        EXPECT_EQ(sheet.profession(), Profession::None);
        ApplyCasteDraw(sheet, 95, 16);
        ChooseProfession(sheet, Profession::Ninja);
        EXPECT_EQ(sheet.profession(), Profession::Ninja);
        // Karma 4 + the Ninja base 95. The karma set before the refusal still counts in the later,
        // accepted choice.
        EXPECT_EQ(sheet.field(Field::PointPool), "99");
        EXPECT_EQ(sheet.field(Field::Message), "ATTENTION, il faut être de naissance Ninja !!!")
            << "an accepted choice does not clear the message line";
    }

} // namespace
} // namespace feuille
