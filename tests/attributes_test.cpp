/*
 * Checks how the sum of the six attributes is held to the profession's point pool, and how Karma
 * moves that pool. A guard test prepares a sheet, changes one attribute through stepSpin or
 * typeSpinText, and reads back the texts. Where a Recorder is used it is attached after the
 * preparation, so it holds only the texts of the change under test. The pool is the profession's
 * base plus Karma: the base is 95 for a Bushi, 100 for a Budoka and 80 for a Gakusho, so a Bushi
 * with 10 Karma has 105.
 */
#include "attributes.h"
#include "profession.h"
#include "recorder.h"
#include "sheet_setup.h"

#include "text.h"

#include <gtest/gtest.h>

namespace feuille {
namespace {

    using testing::Recorder;
    using testing::ref;
    using testing::setAttributes;

    std::string cannotExceed(const char* pool)
    {
        return std::string("Vous ne pouvez pas dépasser ") + pool;
    }

    TEST(AttributeGuard, WithNoProfessionEveryRaiseIsRefused)
    {
        CharacterSheet sheet(SpinChange);
        Recorder recorder;
        sheet.setListener(&recorder);
        sheet.stepSpin(Spin::Vitesse, +1);

        // The order matters: the raise to 1 is shown with its total before the rule compares it
        // with the pool of 0 and steps back, and the message comes last.
        const std::vector<std::pair<TextRef, std::string>> expected {
            { ref(Spin::Vitesse), "1" },
            { ref(Field::Total), "1" },
            { ref(Spin::Vitesse), "0" },
            { ref(Field::Total), "0" },
            { ref(Field::Message), cannotExceed("0") },
        };
        EXPECT_EQ(recorder.texts, expected);
        EXPECT_EQ(sheet.field(Field::Total), "0");
    }

    TEST(AttributeGuard, StepsBackTheRaiseThatPassesThePool)
    {
        CharacterSheet sheet(SpinChange);
        sheet.writeSpin(Spin::Karma, 10);
        ChooseProfession(sheet, Profession::Bushi);
        // Five times 20 plus 5 fills the 105 exactly, so one more point gives 106 and a single
        // step back.
        setAttributes(sheet, { 20, 20, 20, 20, 20, 5 });
        Recorder recorder;
        sheet.setListener(&recorder);

        sheet.stepSpin(Spin::Volonte, +1);

        EXPECT_EQ(recorder.of(ref(Field::Total)), (std::vector<std::string> { "106", "105" }));
        EXPECT_EQ(sheet.spinText(Spin::Volonte), "5");
        EXPECT_EQ(sheet.field(Field::Message), cannotExceed("105"));
    }

    TEST(AttributeGuard, TypedValueComesDownToTheLargestThatFits)
    {
        CharacterSheet sheet(SpinChange);
        sheet.writeSpin(Spin::Karma, 10);
        ChooseProfession(sheet, Profession::Bushi);
        setAttributes(sheet, { 20, 17, 17, 17, 17, 17 });
        Recorder recorder;
        sheet.setListener(&recorder);

        sheet.typeSpinText(Spin::Force, "30");

        EXPECT_EQ(sheet.spinText(Spin::Force), "20");
        EXPECT_EQ(sheet.field(Field::Total), "105");
        // Five attributes at 17 leave 20 for FORCE. The value goes down one point at a time, each
        // shown, so 30 gives eleven texts.
        EXPECT_EQ(recorder.of(ref(Spin::Force)),
            (std::vector<std::string> {
                "30", "29", "28", "27", "26", "25", "24", "23", "22", "21", "20" }));
        EXPECT_EQ(sheet.field(Field::Message), cannotExceed("105"));
    }

    TEST(AttributeGuard, ALowerPoolTakesEffectAtTheNextChangeAndTheChainStopsAtZero)
    {
        CharacterSheet sheet(SpinChange);
        ChooseProfession(sheet, Profession::Bushi); // 95
        setAttributes(sheet, { 18, 18, 18, 18, 18, 5 });
        ChooseProfession(sheet, Profession::Gakusho); // 80
        EXPECT_EQ(sheet.field(Field::Total), "95")
            << "nothing changes until the next attribute change";

        // VOLONTE goes to 6 and the total to 96. Taking that attribute down to 0 still leaves 90,
        // above 80, and the rule neither goes negative nor touches the other five.
        sheet.stepSpin(Spin::Volonte, +1);

        EXPECT_EQ(sheet.spinText(Spin::Volonte), "0");
        EXPECT_EQ(sheet.field(Field::Total), "90");
        EXPECT_EQ(sheet.field(Field::Message), cannotExceed("80"));
    }

    TEST(AttributeGuard, LoweringToZeroAboveThePoolEndsTheChain)
    {
        CharacterSheet sheet(SpinChange);
        ChooseProfession(sheet, Profession::Budoka); // 100
        setAttributes(sheet, { 18, 18, 18, 1, 18, 18 });
        ChooseProfession(sheet, Profession::Gakusho); // 80
        Recorder recorder;
        sheet.setListener(&recorder);

        sheet.stepSpin(Spin::Sante, -1);

        // SANTE goes from 1 to 0 and the total from 91 to 90, still above 80. With nothing left to
        // take away "0" is the one text shown, yet the message is written.
        EXPECT_EQ(recorder.of(ref(Spin::Sante)), (std::vector<std::string> { "0" }));
        EXPECT_EQ(sheet.field(Field::Total), "90");
        EXPECT_EQ(sheet.field(Field::Message), cannotExceed("80"));
    }

    // Pool 95 with 80 placed: a value typed past the bounds is written back at 40 and stepped
    // down to the 15 that fit; one below them keeps the sum within the pool and stays as typed.
    // Nothing wraps round.
    TEST(AttributeGuard, AnyTypedValueEndsWithinBoundsAndNothingWraps)
    {
        struct Typed {
            const char* text;
            const char* force; // shown after the rule
            const char* total;
        };
        // The negative row adds 80 to -2147483648, giving -2147483568; the $ row is 2147483647
        // written in hexadecimal.
        for (const Typed& t : { Typed { "2147483647", "15", "95" }, Typed { "55", "15", "95" },
                 Typed { "-2147483648", "-2147483648", "-2147483568" },
                 Typed { "$7FFFFFFF", "15", "95" } }) {
            CharacterSheet sheet(SpinChange);
            ChooseProfession(sheet, Profession::Bushi); // 95
            setAttributes(sheet, { 0, 20, 20, 20, 20, 0 });
            sheet.typeSpinText(Spin::Force, t.text);
            EXPECT_EQ(sheet.spinText(Spin::Force), t.force) << t.text;
            EXPECT_EQ(sheet.field(Field::Total), t.total) << t.text;
        }
    }

    TEST(Karma, MovesThePoolOfTheChosenProfession)
    {
        CharacterSheet sheet(SpinChange);
        sheet.writeSpin(Spin::Karma, 10);
        EXPECT_EQ(sheet.field(Field::PointPool), "0") << "no profession: the pool stays";
        ChooseProfession(sheet, Profession::Bushi);
        EXPECT_EQ(sheet.field(Field::PointPool), "105");

        sheet.stepSpin(Spin::Karma, +1);
        EXPECT_EQ(sheet.field(Field::PointPool), "106");
        EXPECT_EQ(sheet.values.pointPool, 106);
        sheet.stepSpin(Spin::Karma, -1);
        EXPECT_EQ(sheet.field(Field::PointPool), "105");
        sheet.writeSpin(Spin::Karma, 50);
        EXPECT_EQ(sheet.field(Field::PointPool), "145");

        setAttributes(sheet, { 40, 40, 40, 20, 0, 0 });
        // Pool 95, attributes holding 140: handled at their next change.
        sheet.writeSpin(Spin::Karma, 0);
        EXPECT_EQ(sheet.field(Field::Total), "140");
        // SANTE drops to 19 and then on to 0, as the three attributes at 40 hold 120, more than
        // the pool of 95.
        sheet.stepSpin(Spin::Sante, -1);
        EXPECT_EQ(sheet.spinText(Spin::Sante), "0");
        EXPECT_EQ(sheet.field(Field::Message), cannotExceed("95"));
    }

} // namespace
} // namespace feuille
