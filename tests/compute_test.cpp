/*
 * Checks ComputeSheet against values worked out beforehand. A test prepares a sheet with a
 * profession and six attributes, runs the computation and compares the texts it leaves, the way it
 * ended, or the texts a Recorder saw. Attribute sets are in the order FORCE, AGILITE, VITESSE,
 * SANTE, INTELLIGENCE, VOLONTE. Two full sheets are tried for the professions, tables then probe
 * the edges of the bands, and the last tests cover the reading of TOTAL, repeated runs and extreme
 * input. A caste has to be drawn first, or the run stops before anything is computed.
 */
#include "compute.h"

#include "every_value.h"
#include "recorder.h"
#include "sheet_setup.h"
#include "test_names.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

namespace feuille {
namespace {

    using testing::Attributes;
    using testing::Recorder;
    using testing::ref;
    namespace roll = testing::roll;

    using Expected = std::vector<std::pair<Field, std::string_view>>;

    // FORCE 20, AGILITE 18, VITESSE 16, SANTE 15, INTELLIGENCE 17, VOLONTE 19 as Bushi.
    const Attributes kBalanced { 20, 18, 16, 15, 17, 19 };
    // The figures can be followed from the attributes with whole-number division. A JDP is a third
    // plus one: FORCE 20 gives 6 + 1 = 7. PAB, PAP and PAS fit a half, a third and a sixth of
    // AGILITE: 18 gives 9, 6 and 3. V.A takes w = (17 + 19) div 2 = 18, the Bushi's threshold for
    // "3". MAGIE fits (17 + 19) div 5 = 7. The attributes add up to the TOTAL of 105.
    const Expected kBalancedBushi {
        { Field::JdpForce, "7" },
        { Field::JdpAgilite, "7" },
        { Field::JdpVitesse, "6" },
        { Field::JdpSante, "6" },
        { Field::JdpIntelligence, "6" },
        { Field::JdpVolonte, "7" },
        { Field::Total, "105" },
        { Field::Nma, "2" },
        { Field::Zanshin, "1" },
        { Field::Mb, "5" },
        { Field::Va, "3" },
        { Field::Pab, "9" },
        { Field::Pap, "6" },
        { Field::Pas, "3" },
        { Field::Bagarre, "7" },
        { Field::Escalade, "9" },
        { Field::Saut, "9" },
        { Field::Natation, "6" },
        { Field::EquipNinja, "-" },
        { Field::Magie, "7" },
        { Field::DamageBonus, "+1" },
        { Field::BareHandDamage, "D6" },
    };
    // FORCE 8, AGILITE 5, VITESSE 30, SANTE 3, INTELLIGENCE 1, VOLONTE 2 as Bushi.
    const Attributes kUneven { 8, 5, 30, 3, 1, 2 };
    // Small and lopsided attributes show where the divisions cut off: INTELLIGENCE 1 gives a JDP
    // of 0 + 1 = 1, (1 + 2) div 5 leaves MAGIE at 0, and AGILITE 5 gives a PAS of 0. VITESSE 30
    // lies in the NMA band that starts at 26. V.A has w = (1 + 2) div 2 = 1, the lowest w that
    // shows a number.
    const Expected kUnevenBushi {
        { Field::JdpForce, "3" },
        { Field::JdpAgilite, "2" },
        { Field::JdpVitesse, "11" },
        { Field::JdpSante, "2" },
        { Field::JdpIntelligence, "1" },
        { Field::JdpVolonte, "1" },
        { Field::Total, "49" },
        { Field::Nma, "3" },
        { Field::Zanshin, "1" },
        { Field::Mb, "10" },
        { Field::Va, "1" },
        { Field::Pab, "2" },
        { Field::Pap, "1" },
        { Field::Pas, "0" },
        { Field::Bagarre, "2" },
        { Field::Escalade, "2" },
        { Field::Saut, "2" },
        { Field::Natation, "2" },
        { Field::EquipNinja, "-" },
        { Field::Magie, "0" },
        { Field::DamageBonus, "+0" },
        { Field::BareHandDamage, "D3" },
    };

    struct DerivedCase {
        const char* name;
        Profession profession;
        // Points to kBalanced or kUneven themselves, not to a copy: the coverage test below tells
        // the two sheets apart by address.
        const Attributes* attributes;
        const Expected* bushi;
        // Each entry replaces the text of a field the Bushi's list already has; a field not in
        // that list is never compared. With w = 18 a Ninja gets V.A "2" and a Shugenja "1", where
        // the Bushi has "3". With w = 1 the six professions all show "1", so among the uneven rows
        // V.A differs only without a profession.
        Expected differences; // where this profession's sheet differs from the Bushi's
    };

    // GoogleTest calls this to show the row in a failure; without it the struct would be printed
    // as raw bytes.
    void PrintTo(const DerivedCase& c, std::ostream* os) { *os << c.name; }

    class DerivedValues : public ::testing::TestWithParam<DerivedCase> { };

    TEST_P(DerivedValues, MatchTheWorkedSheets)
    {
        const DerivedCase& c = GetParam();
        CharacterSheet sheet(SpinChange);
        // The caste is needed for the run to complete; its roll and the age have no expected value
        // here. ASSERT_EQ stops the test when the run ends otherwise, since comparing the fields
        // of an uncomputed sheet would only bury the cause.
        testing::prepare(sheet, roll::EtaMoyen, 18, c.profession, *c.attributes);
        ASSERT_EQ(ComputeSheet(sheet).end, ComputeEnd::Completed);

        // A copy is patched, as the rows of one sheet share the same Bushi list.
        Expected expected = *c.bushi;
        for (const auto& [field, text] : c.differences)
            for (auto& row : expected)
                if (row.first == field)
                    row.second = text;
        for (const auto& [field, text] : expected)
            EXPECT_EQ(sheet.field(field), text) << kFields[static_cast<int>(field)].name;
    }

    // Both worked sheets, as every profession and as none.
    const std::vector<DerivedCase> kDerivedCases {
        DerivedCase { "BalancedBushi", Profession::Bushi, &kBalanced, &kBalancedBushi, {} },
        DerivedCase { "BalancedNinja", Profession::Ninja, &kBalanced, &kBalancedBushi,
            { { Field::Va, "2" }, { Field::Escalade, "10" }, { Field::Saut, "10" },
                { Field::Natation, "7" }, { Field::EquipNinja, "8" } } },
        DerivedCase { "BalancedShugenja", Profession::Shugenja, &kBalanced, &kBalancedBushi,
            { { Field::Va, "1" }, { Field::Magie, "8" } } },
        DerivedCase { "BalancedGakusho", Profession::Gakusho, &kBalanced, &kBalancedBushi,
            { { Field::Va, "1" }, { Field::Magie, "8" } } },
        DerivedCase { "BalancedBudoka", Profession::Budoka, &kBalanced, &kBalancedBushi,
            { { Field::Va, "2" } } },
        DerivedCase { "BalancedYakuza", Profession::Yakuza, &kBalanced, &kBalancedBushi,
            { { Field::Va, "2" } } },
        DerivedCase { "BalancedNoProfession", Profession::None, &kBalanced, &kBalancedBushi,
            { { Field::Va, "-" } } },
        DerivedCase { "UnevenBushi", Profession::Bushi, &kUneven, &kUnevenBushi, {} },
        DerivedCase { "UnevenNinja", Profession::Ninja, &kUneven, &kUnevenBushi,
            { { Field::Escalade, "3" }, { Field::Saut, "3" }, { Field::Natation, "3" },
                { Field::EquipNinja, "2" } } },
        DerivedCase { "UnevenShugenja", Profession::Shugenja, &kUneven, &kUnevenBushi,
            { { Field::Magie, "1" } } },
        DerivedCase { "UnevenGakusho", Profession::Gakusho, &kUneven, &kUnevenBushi,
            { { Field::Magie, "1" } } },
        DerivedCase { "UnevenBudoka", Profession::Budoka, &kUneven, &kUnevenBushi, {} },
        DerivedCase { "UnevenYakuza", Profession::Yakuza, &kUneven, &kUnevenBushi, {} },
        DerivedCase { "UnevenNoProfession", Profession::None, &kUneven, &kUnevenBushi,
            { { Field::Va, "-" } } },
    };

    // RowName gives each test its row's name, so names must be unique within the table and made of
    // letters, digits and underscores, as GoogleTest requires.
    INSTANTIATE_TEST_SUITE_P(
        EveryProfession, DerivedValues, ::testing::ValuesIn(kDerivedCases), testing::RowName);

    // Keeps the table complete: a profession added to the enum makes this fail until it has a row
    // on both sheets.
    TEST(DerivedValues, CoverEveryProfessionOnBothSheets)
    {
        for (const Attributes* attributes : { &kBalanced, &kUneven }) {
            const auto has = [attributes](Profession p) {
                return std::any_of(
                    kDerivedCases.begin(), kDerivedCases.end(), [&](const DerivedCase& c) {
                        return c.attributes == attributes && c.profession == p;
                    });
            };
            EXPECT_EQ(testing::Uncovered<Profession>(has), "")
                << "kDerivedCases (tests/compute_test.cpp) needs the "
                << (attributes == &kBalanced ? "balanced" : "uneven")
                << " sheet's values for these professions";
        }
    }

    // One attribute set per row, and the fields whose bands it tests.
    struct LadderCase {
        const char* name;
        Profession profession;
        Attributes attributes;
        Expected expected;
    };

    void PrintTo(const LadderCase& c, std::ostream* os) { *os << c.name; }

    class Ladders : public ::testing::TestWithParam<LadderCase> { };

    // The damage bonus and the bare-hand damage both go by FORCE but change at different values:
    // from 10 to 11 the bonus stays "+0" while the damage goes from D3 to D6, and at 1 the bonus
    // is "-3" while the damage has no band. A row at such a value therefore checks both fields.
    TEST_P(Ladders, GiveTheTextOfTheBandHoldingTheValue)
    {
        const LadderCase& c = GetParam();
        CharacterSheet sheet(SpinChange);
        testing::prepare(sheet, roll::EtaMoyen, 18, c.profession, c.attributes);
        ASSERT_EQ(ComputeSheet(sheet).end, ComputeEnd::Completed);
        for (const auto& [field, text] : c.expected)
            EXPECT_EQ(sheet.field(field), text) << kFields[static_cast<int>(field)].name;
    }

    constexpr Profession Bushi = Profession::Bushi;
    // Edges such as VITESSE 15 and 16 are tried from both sides. ZANSHIN goes by AGILITE + VITESSE
    // + VOLONTE: 0 + 1 + 1 = 2 shows "-", 1 + 1 + 1 = 3 shows "1", 30 + 29 + 30 = 89 is still "1"
    // and 90 gives "2". V.A halves INTELLIGENCE + VOLONTE and drops the remainder, so 8 and 9
    // count as 8, and 1 and 0 as 0, which has no band. The damage bonus has bands for FORCE 1 to
    // 40; -1, 0 and 41 fall outside and show "-".
    INSTANTIATE_TEST_SUITE_P(BandEdges, Ladders,
        ::testing::Values(
            LadderCase { "Vitesse15", Bushi, { 10, 10, 15, 10, 10, 10 }, { { Field::Nma, "1" } } },
            LadderCase { "Vitesse16", Bushi, { 10, 10, 16, 10, 10, 10 }, { { Field::Nma, "2" } } },
            LadderCase { "Vitesse25", Bushi, { 10, 10, 25, 10, 10, 10 }, { { Field::Nma, "2" } } },
            LadderCase { "Vitesse26", Bushi, { 10, 10, 26, 10, 10, 10 }, { { Field::Nma, "3" } } },
            LadderCase {
                "ZanshinSum2", Bushi, { 10, 0, 1, 10, 10, 1 }, { { Field::Zanshin, "-" } } },
            LadderCase {
                "ZanshinSum3", Bushi, { 10, 1, 1, 10, 10, 1 }, { { Field::Zanshin, "1" } } },
            LadderCase {
                "ZanshinSum60", Bushi, { 10, 20, 20, 10, 10, 20 }, { { Field::Zanshin, "1" } } },
            LadderCase {
                "ZanshinSum89", Bushi, { 10, 30, 29, 10, 10, 30 }, { { Field::Zanshin, "1" } } },
            LadderCase {
                "ZanshinSum90", Bushi, { 10, 30, 30, 10, 10, 30 }, { { Field::Zanshin, "2" } } },
            LadderCase { "VaBushi7", Bushi, { 10, 10, 10, 10, 7, 7 }, { { Field::Va, "1" } } },
            LadderCase { "VaBushi8", Bushi, { 10, 10, 10, 10, 8, 9 }, { { Field::Va, "2" } } },
            LadderCase { "VaBushi17", Bushi, { 10, 10, 10, 10, 17, 17 }, { { Field::Va, "2" } } },
            LadderCase { "VaBushi18", Bushi, { 10, 10, 10, 10, 18, 18 }, { { Field::Va, "3" } } },
            LadderCase { "VaBushiW0", Bushi, { 10, 10, 10, 10, 1, 0 }, { { Field::Va, "-" } } },
            LadderCase {
                "VaBudoka9", Profession::Budoka, { 10, 10, 10, 10, 9, 9 }, { { Field::Va, "1" } } },
            LadderCase { "VaBudoka10", Profession::Budoka, { 10, 10, 10, 10, 10, 10 },
                { { Field::Va, "2" } } },
            LadderCase { "VaBudoka20", Profession::Budoka, { 10, 10, 10, 10, 20, 20 },
                { { Field::Va, "3" } } },
            LadderCase { "VaNinja19", Profession::Ninja, { 10, 10, 10, 10, 19, 19 },
                { { Field::Va, "2" } } },
            LadderCase { "VaNinja20", Profession::Ninja, { 10, 10, 10, 10, 20, 20 },
                { { Field::Va, "3" } } },
            LadderCase { "VaShugenja19", Profession::Shugenja, { 10, 10, 10, 10, 19, 19 },
                { { Field::Va, "1" } } },
            LadderCase { "VaShugenja20", Profession::Shugenja, { 10, 10, 10, 10, 20, 20 },
                { { Field::Va, "2" } } },
            LadderCase { "VaGakusho29", Profession::Gakusho, { 10, 10, 10, 10, 29, 29 },
                { { Field::Va, "2" } } },
            LadderCase { "VaGakusho30", Profession::Gakusho, { 10, 10, 10, 10, 30, 30 },
                { { Field::Va, "3" } } },
            LadderCase { "VaYakuza14", Profession::Yakuza, { 10, 10, 10, 10, 14, 14 },
                { { Field::Va, "1" } } },
            LadderCase { "VaYakuza15", Profession::Yakuza, { 10, 10, 10, 10, 15, 15 },
                { { Field::Va, "2" } } },
            LadderCase { "VaYakuza24", Profession::Yakuza, { 10, 10, 10, 10, 24, 24 },
                { { Field::Va, "2" } } },
            LadderCase { "VaYakuza25", Profession::Yakuza, { 10, 10, 10, 10, 25, 25 },
                { { Field::Va, "3" } } },
            LadderCase { "VaNoProfession", Profession::None, { 10, 10, 10, 10, 18, 18 },
                { { Field::Va, "-" } } },
            // Before any profession is chosen INTELLIGENCE and VOLONTE are often both low: w = 0
            // is no reason to show anything else.
            LadderCase { "VaNoProfessionW0", Profession::None, { 10, 10, 10, 10, 1, 0 },
                { { Field::Va, "-" } } },
            LadderCase { "ForceMinus1Typed", Bushi, { -1, 10, 10, 10, 10, 10 },
                { { Field::DamageBonus, "-" }, { Field::BareHandDamage, "-" } } },
            LadderCase { "Force0", Bushi, { 0, 10, 10, 10, 10, 10 },
                { { Field::DamageBonus, "-" }, { Field::BareHandDamage, "-" } } },
            LadderCase { "Force1", Bushi, { 1, 10, 10, 10, 10, 10 },
                { { Field::DamageBonus, "-3" }, { Field::BareHandDamage, "-" } } },
            LadderCase { "Force2", Bushi, { 2, 10, 10, 10, 10, 10 },
                { { Field::DamageBonus, "-2" }, { Field::BareHandDamage, "D3" } } },
            LadderCase {
                "Force4", Bushi, { 4, 10, 10, 10, 10, 10 }, { { Field::DamageBonus, "-2" } } },
            LadderCase {
                "Force5", Bushi, { 5, 10, 10, 10, 10, 10 }, { { Field::DamageBonus, "-1" } } },
            LadderCase {
                "Force7", Bushi, { 7, 10, 10, 10, 10, 10 }, { { Field::DamageBonus, "-1" } } },
            LadderCase {
                "Force8", Bushi, { 8, 10, 10, 10, 10, 10 }, { { Field::DamageBonus, "+0" } } },
            LadderCase { "Force10", Bushi, { 10, 10, 10, 10, 10, 10 },
                { { Field::DamageBonus, "+0" }, { Field::BareHandDamage, "D3" } } },
            LadderCase { "Force11", Bushi, { 11, 10, 10, 10, 10, 10 },
                { { Field::DamageBonus, "+0" }, { Field::BareHandDamage, "D6" } } },
            LadderCase {
                "Force15", Bushi, { 15, 10, 10, 10, 10, 10 }, { { Field::DamageBonus, "+0" } } },
            LadderCase {
                "Force16", Bushi, { 16, 10, 10, 10, 10, 10 }, { { Field::DamageBonus, "+1" } } },
            LadderCase {
                "Force21", Bushi, { 21, 10, 10, 10, 10, 10 }, { { Field::DamageBonus, "+2" } } },
            LadderCase {
                "Force26", Bushi, { 26, 10, 10, 10, 10, 10 }, { { Field::DamageBonus, "+3" } } },
            LadderCase { "Force30", Bushi, { 30, 10, 10, 10, 10, 10 },
                { { Field::DamageBonus, "+3" }, { Field::BareHandDamage, "D6" } } },
            LadderCase { "Force31", Bushi, { 31, 10, 10, 10, 10, 10 },
                { { Field::DamageBonus, "+4" }, { Field::BareHandDamage, "D10" } } },
            LadderCase {
                "Force36", Bushi, { 36, 10, 10, 10, 10, 10 }, { { Field::DamageBonus, "+5" } } },
            LadderCase { "Force40", Bushi, { 40, 10, 10, 10, 10, 10 },
                { { Field::DamageBonus, "+5" }, { Field::BareHandDamage, "D10" } } },
            LadderCase { "Force41Typed", Bushi, { 41, 10, 10, 10, 10, 10 },
                { { Field::DamageBonus, "-" }, { Field::BareHandDamage, "-" } } },
            LadderCase { "Agilite11", Bushi, { 10, 11, 10, 10, 10, 10 },
                { { Field::Pab, "5" }, { Field::Pap, "3" }, { Field::Pas, "1" } } },
            LadderCase { "Agilite5", Bushi, { 10, 5, 10, 10, 10, 10 },
                { { Field::Pab, "2" }, { Field::Pap, "1" }, { Field::Pas, "0" } } },
            // An attribute at 0 counts 1 wherever a third plus one is taken.
            LadderCase { "AllZeroNinja", Profession::Ninja, { 0, 0, 0, 0, 0, 0 },
                { { Field::JdpForce, "1" }, { Field::JdpVolonte, "1" }, { Field::Bagarre, "1" },
                    { Field::Natation, "2" }, { Field::EquipNinja, "2" }, { Field::Zanshin, "-" },
                    { Field::Va, "-" } } }),
        testing::RowName);

    // V.A on both sides of each profession's two thresholds, written here by hand: w =
    // (INTELLIGENCE + VOLONTE) div 2, from 1 "1", from the first threshold "2", from the second
    // "3".
    TEST(ComputeSheet, VaReadsEachProfessionsBandsOnBothSides)
    {
        // two and three are the lowest w that show "2" and "3"; below two, down to 1, the text is
        // "1".
        struct Bands {
            Profession profession;
            int two, three;
        };
        const std::vector<Bands> bands { { Profession::Bushi, 8, 18 },
            { Profession::Shugenja, 20, 30 }, { Profession::Budoka, 10, 20 },
            { Profession::Ninja, 10, 20 }, { Profession::Gakusho, 20, 30 },
            { Profession::Yakuza, 15, 25 } };
        const auto has = [&bands](Profession p) {
            return std::any_of(
                bands.begin(), bands.end(), [p](const Bands& b) { return b.profession == p; });
        };
        // None has no thresholds and so no row; the second argument keeps it out of the check.
        EXPECT_EQ(testing::Uncovered<Profession>(has, Profession::Bushi), "")
            << "this test's bands (tests/compute_test.cpp) need these professions' thresholds";
        for (const Bands& b : bands) {
            // For a Bushi the six values of w are 1, 7, 8, 17, 18 and 40: the start of the first
            // band, both sides of the two thresholds, and a value far up in the last band.
            for (const auto& [w, va] : { std::pair { 1, "1" }, std::pair { b.two - 1, "1" },
                     std::pair { b.two, "2" }, std::pair { b.three - 1, "2" },
                     std::pair { b.three, "3" }, std::pair { 40, "3" } }) {
                CharacterSheet sheet(SpinChange);
                // INTELLIGENCE and VOLONTE are both w, so their sum halves back to w with no
                // remainder, whether w is odd or even.
                testing::prepare(sheet, roll::EtaMoyen, 18, b.profession, { 10, 10, 10, 10, w, w });
                ASSERT_EQ(ComputeSheet(sheet).end, ComputeEnd::Completed);
                EXPECT_EQ(sheet.field(Field::Va), va) << InfoOf(b.profession).name << ", w = " << w;
            }
        }
    }

    TEST(ComputeSheet, WithoutACasteOnlyTheMessageChanges)
    {
        CharacterSheet sheet(SpinChange);
        testing::choose(sheet, Profession::Bushi);
        testing::setAttributes(sheet, kBalanced);
        // "abc" cannot be read as a number, so the NoCaste end also shows that the caste is
        // checked before the TOTAL; the other way round the run would end as Abandoned.
        sheet.setField(Field::Total, "abc");
        Recorder recorder;
        sheet.setListener(&recorder);

        EXPECT_EQ(ComputeSheet(sheet).end, ComputeEnd::NoCaste);
        const std::vector<std::pair<TextRef, std::string>> expected {
            { ref(Field::Message), "Tirez la caste de votre personnage avant tout !" },
        };
        EXPECT_EQ(recorder.texts, expected);
    }

    struct TotalCase {
        const char* name;
        const char* total;
        ComputeEnd end;
        // nullptr in the Abandoned rows, whose branch of the test never looks at it.
        const char* message; // after a completed run
    };

    void PrintTo(const TotalCase& c, std::ostream* os) { *os << c.name; }

    class TotalText : public ::testing::TestWithParam<TotalCase> { };

    // Bushi with 10 karma points: a pool of 105, all of it distributed.
    TEST_P(TotalText, IsReadOnceAndCheckedAgainstThePool)
    {
        const TotalCase& c = GetParam();
        CharacterSheet sheet(SpinChange);
        ApplyCasteDraw(sheet, roll::SamouraiMoyen, 18);
        sheet.writeSpin(Spin::Karma, 10);
        testing::choose(sheet, Profession::Bushi);
        testing::setAttributes(sheet, kBalanced);
        // Base 95 plus 10 Karma, matched exactly by kBalanced: 20 + 18 + 16 + 15 + 17 + 19. With
        // the points fully placed, a warning can only come from the typed TOTAL.
        ASSERT_EQ(sheet.values.pointPool, 105);
        // Both texts are set after the attributes, whose change rule writes the TOTAL itself and
        // would replace the one under test. "earlier" marks the message, so that a run with
        // nothing to say can be seen to leave it alone.
        sheet.setField(Field::Message, "earlier");
        sheet.setField(Field::Total, c.total);
        Recorder recorder;
        sheet.setListener(&recorder);

        const ComputeResult result = ComputeSheet(sheet);

        EXPECT_EQ(result.end, c.end);
        // An abandoned run must leave the sheet as it was, with no text changed before the TOTAL
        // is read. unread hands back the text as typed, so "105 " keeps its blank and the sentence
        // quotes it.
        if (c.end == ComputeEnd::Abandoned) {
            EXPECT_EQ(result.unread, c.total);
            EXPECT_EQ(NotAnIntegerSentence(result.unread),
                std::string("'") + c.total + "' n'est pas une valeur entière correcte.");
            EXPECT_TRUE(recorder.texts.empty());
        } else {
            EXPECT_EQ(sheet.field(Field::Message), c.message);
            // The TOTAL is written anew from the attributes whatever was typed. The message of the
            // 106 row still speaks of 106, since the typed value was read before it was replaced.
            EXPECT_EQ(sheet.field(Field::Total), "105");
        }
    }

    // The reading takes a blank in front, a plus sign and hexadecimal after $, where $69 is 6 x 16
    // + 9 = 105. A blank behind, letters and an empty text abandon the run.
    INSTANTIATE_TEST_SUITE_P(Cases, TotalText,
        ::testing::Values(TotalCase { "Letters", "abc", ComputeEnd::Abandoned, nullptr },
            TotalCase { "TrailingBlank", "105 ", ComputeEnd::Abandoned, nullptr },
            TotalCase { "Empty", "", ComputeEnd::Abandoned, nullptr },
            TotalCase { "LeadingBlank", " 105", ComputeEnd::Completed, "earlier" },
            TotalCase { "LeadingPlus", "+105", ComputeEnd::Completed, "earlier" },
            TotalCase { "Hexadecimal", "$69", ComputeEnd::Completed, "earlier" },
            TotalCase { "OneBelowThePool", "104", ComputeEnd::Completed,
                "Vous n'avez pas réparti tous vos points !!!" },
            TotalCase { "OneAboveThePool", "106", ComputeEnd::Completed,
                "Vous avez réparti 106 points sur 105 !!!" }),
        testing::RowName);

    // Found by the random sessions: a TOTAL typed to equal the pool hid points left to
    // distribute, and the warning only came on the run after, once the TOTAL showed the sum.
    TEST(ComputeSheet, WarnsOfPointsLeftEvenWhenTheTotalWasTypedAsThePool)
    {
        CharacterSheet sheet(SpinChange);
        ApplyCasteDraw(sheet, roll::SamouraiMoyen, 18);
        sheet.writeSpin(Spin::Karma, 10);
        testing::choose(sheet, Profession::Bushi);
        // The attributes hold 100 of the 105 points. Comparing only the typed TOTAL with the pool
        // would find them equal, so the warning has to come from the sum itself.
        testing::setAttributes(sheet, { 20, 20, 20, 20, 20, 0 });
        sheet.setField(Field::Total, "105");

        EXPECT_EQ(ComputeSheet(sheet).end, ComputeEnd::Completed);
        EXPECT_EQ(sheet.field(Field::Message), "Vous n'avez pas réparti tous vos points !!!");
        EXPECT_EQ(sheet.field(Field::Total), "100");
    }

    // A Ninja's points kept by a Gakusho, whose pool is smaller: more points spread than there
    // are, said with both numbers, and the computation goes on.
    TEST(ComputeSheet, SaysWhenMorePointsWereSpreadThanThePoolHolds)
    {
        CharacterSheet sheet(SpinChange);
        ApplyCasteDraw(sheet, roll::EtaMoyen, 18);
        sheet.writeSpin(Spin::Karma, 12);
        testing::choose(sheet, Profession::Ninja);
        // 107 points, placed while the Ninja's pool still holds them. Choosing Gakusho lowers the
        // pool to 80 + 12 = 92 without running the attribute rule, so all 107 stay until the
        // computation.
        testing::setAttributes(sheet, { 20, 20, 20, 20, 20, 7 });
        testing::choose(sheet, Profession::Gakusho);
        ASSERT_EQ(sheet.field(Field::PointPool), "92");

        EXPECT_EQ(ComputeSheet(sheet).end, ComputeEnd::Completed);
        EXPECT_EQ(sheet.field(Field::Message), "Vous avez réparti 107 points sur 92 !!!");
        EXPECT_EQ(sheet.field(Field::Total), "107");
        // (20 + 7) div 5 = 5, plus the 1 a Gakusho gets: the values after the TOTAL are computed
        // in spite of the warning.
        EXPECT_EQ(sheet.field(Field::Magie), "6");
    }

    TEST(ComputeSheet, ASecondRunWithNothingChangedChangesNothing)
    {
        for (const Profession p : testing::EveryValue<Profession>()) {
            CharacterSheet sheet(SpinChange);
            testing::prepare(sheet, roll::EtaMoyen, 18, p, kBalanced);
            ComputeSheet(sheet);
            // Attached between the runs, so it sees the second alone. The first run is allowed its
            // changes, such as filling the fields for the first time.
            Recorder recorder;
            sheet.setListener(&recorder);
            ComputeSheet(sheet);
            EXPECT_TRUE(recorder.texts.empty()) << testing::NameOf(p);
        }
    }

    // Nothing an earlier run wrote stays where the ladders have no band or the profession has
    // no Ninja lines.
    TEST(ComputeSheet, LeavesNoValueOfAnEarlierRun)
    {
        CharacterSheet sheet(SpinChange);
        testing::prepare(sheet, roll::EtaMoyen, 18, Profession::Ninja, kBalanced);
        ComputeSheet(sheet);
        // Makes sure there is something to leave behind; with a Score of "0" from the start, the
        // checks on the Ninja lines would prove nothing.
        ASSERT_EQ(sheet.score(testing::line("NinJutsu")), "51");

        testing::choose(sheet, Profession::Bushi);
        // Chosen to fall out of the bands: AGILITE + VITESSE + VOLONTE = 2 for ZANSHIN, (0 + 1)
        // div 2 = 0 for V.A, and FORCE 1, which has a damage bonus but no bare-hand damage.
        testing::setAttributes(sheet, { 1, 0, 1, 10, 0, 1 });
        ComputeSheet(sheet);
        EXPECT_EQ(sheet.field(Field::Zanshin), "-");
        EXPECT_EQ(sheet.field(Field::Va), "-");
        EXPECT_EQ(sheet.field(Field::DamageBonus), "-3");
        EXPECT_EQ(sheet.field(Field::BareHandDamage), "-");
        EXPECT_EQ(sheet.field(Field::EquipNinja), "-");
        for (int line = 0; line < kSkillLineCount; ++line) {
            if (kSkillLines[line].rule == LineRule::Ninja) {
                EXPECT_EQ(sheet.score(line), "0") << kSkillLines[line].caption;
                EXPECT_EQ(sheet.csb(line), "0") << kSkillLines[line].caption;
            }
        }

        testing::setAttributes(sheet, { 0, 0, 1, 10, 0, 1 });
        ComputeSheet(sheet);
        EXPECT_EQ(sheet.field(Field::DamageBonus), "-");
    }

    // Any 32-bit value typed in a box reaches the formulas; none of them may overflow. (The
    // TOTAL the attribute rule writes for such a sum no longer parses, so it is typed over.)
    TEST(ComputeSheet, TypedExtremesDoNotOverflow)
    {
        CharacterSheet sheet(SpinChange);
        ApplyCasteDraw(sheet, roll::EtaMoyen, 18);
        testing::choose(sheet, Profession::Shugenja);
        const std::string high = "2147483647";
        testing::typeAttributes(sheet, { high, high, high, high, high, high });
        sheet.setField(Field::Total, "0");
        ASSERT_EQ(ComputeSheet(sheet).end, ComputeEnd::Completed);
        // 6 x 2147483647 is beyond 32 bits, so the sum has to be formed in a wider type. MAGIE
        // adds two attributes before dividing: 4294967294 div 5 = 858993458, plus 1 for a
        // Shugenja. The CSB stays at 20 even for such attributes.
        EXPECT_EQ(sheet.field(Field::Total), "12884901882");
        EXPECT_EQ(sheet.field(Field::Magie), "858993459");
        EXPECT_EQ(sheet.csb(testing::line("Katakana")), "20");

        const std::string low = "-2147483648";
        // The same sheet at the other end: the sum is 6 x -2147483648, and the NMA still shows its
        // lowest band, while ZANSHIN, with a sum below 3, has none.
        testing::typeAttributes(sheet, { low, low, low, low, low, low });
        sheet.setField(Field::Total, "0");
        ASSERT_EQ(ComputeSheet(sheet).end, ComputeEnd::Completed);
        EXPECT_EQ(sheet.field(Field::Total), "-12884901888");
        EXPECT_EQ(sheet.field(Field::Nma), "1");
        EXPECT_EQ(sheet.field(Field::Zanshin), "-");
    }

} // namespace
} // namespace feuille
