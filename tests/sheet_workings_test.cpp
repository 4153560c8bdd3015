// The workings of the sheet's values, written out by hand for a few characters: lines of every
// kind (a skill line with and without its bonus, KenJutsu's second bonus, a Ninja line, each
// case of Katakana and Hiragana, a Shugenja's cap, ladder bands at their edges and outside every
// band, the draw's rows, the pool), and what "Pas à jour" says after each kind of input change.
#include "sheet_workings.h"

#include "attributes.h"
#include "compute.h"
#include "sheet_setup.h"
#include "test_names.h"
#include "working_checker.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace feuille {
namespace {

    using testing::Attributes;
    namespace roll = testing::roll;

    // One set of inputs for a whole sheet. The characters below are constants at namespace scope,
    // so the test cases can keep pointers to them, and many cases share one character.
    struct Character {
        // The roll is passed on as it is and may lie outside 1..100: with 0 the working reads
        // "jusqu'à 1", with 101 "à partir de 95".
        int casteRoll, age, karma;
        Profession profession;
        // The initialisers are positional, so swapping two numbers still compiles and gives
        // another character. For kBushi, KenJutsu reads the first, second and last: 20 + 18 + 19 =
        // 57.
        Attributes attributes; // FORCE, AGILITE, VITESSE, SANTE, INTELLIGENCE, VOLONTE
    };

    // The README's Bushi: "Samouraï", rank 2, age 18, 10 karma points, the 105 points placed.
    const Character kBushi { 12, 18, 10, Profession::Bushi, { 20, 18, 17, 15, 16, 19 } };
    // VITESSE 16 is the lowest value of the second NMA band (16 to 25), and INTELLIGENCE 15 with
    // rank 2 gives the Eta case of Katakana: (30 + 20) div 5 = 10. SANTE 12 is also what the
    // staleness cases expect to see quoted as the computed value.
    const Character kNinja { roll::EtaMoyen, 17, 0, Profession::Ninja, { 10, 14, 16, 12, 15, 11 } };
    // The numbers are chosen together so that Katakana meets its cap: 2 × (24 + 10 + 21) = 110 is
    // cut to 100 and gives 20, where an uncapped value would give 22. VITESSE 15 is the top of the
    // first NMA band. Changing INTELLIGENCE or the age can lose the cap case.
    const Character kShugenja { roll::HeiminInferieur, 21, 0, Profession::Shugenja,
        { 5, 6, 15, 8, 12, 9 } };
    // INTELLIGENCE 13 makes the general Katakana rule visible in the result: (26 + 5) div 5 = 6,
    // while Hiragana, with neither rank nor bonus for a Budoka, gives 26 div 5 = 5.
    const Character kBudoka { roll::Artisan, 16, 0, Profession::Budoka,
        { 10, 10, 10, 10, 13, 10 } };
    // The very low attributes fall below some ladders: AGILITE 1 + VOLONTE 0 + VITESSE 1 = 2 is in
    // no ZANSHIN band, and FORCE 1 is in none for bare-hand damage but still has a damage bonus of
    // -3. Having no profession also leaves V.A at "-".
    const Character kNobody { roll::Ronin, 20, 0, Profession::None, { 1, 1, 1, 0, 1, 0 } };
    // A Bushi of another caste than "Samouraï", his FORCE typed above its box's bound.
    const Character kStrongRonin { roll::Ronin, 19, 0, Profession::Bushi,
        { 45, 12, 11, 10, 9, 8 } };
    // Rolls outside 1..100, which the first and the last rows take.
    const Character kRollBelow { 0, 18, 0, Profession::Budoka, { 10, 10, 10, 10, 10, 10 } };
    // Apart from the roll this is kRollBelow again, so a difference between their castes can come
    // from the roll alone.
    const Character kRollAbove { 101, 18, 0, Profession::Budoka, { 10, 10, 10, 10, 10, 10 } };
    // The first row gives rank 3 and honour 60, enough for the honour term of the personal status
    // to count: 10 × 3 + 5 × 1 + 60 div 50 = 36.
    const Character kFirstRoll { roll::SamouraiEnService, 16, 0, Profession::Gakusho,
        { 10, 10, 10, 10, 10, 10 } };

    // The character drawn, chosen and computed.
    void computed(CharacterSheet& sheet, const Character& c)
    {
        // The karma points are written separately because prepare takes none; they enter the pool,
        // 10 + 95 = 105 for kBushi. The function returns void because ASSERT_EQ needs that, and a
        // failed assertion leaves only this function, not the test that called it.
        sheet.writeSpin(Spin::Karma, c.karma);
        // The draw, the profession and the attributes have to be on the sheet before the
        // computation, since the values a test changes later are compared with those the
        // computation saw.
        testing::prepare(sheet, c.casteRoll, c.age, c.profession, c.attributes);
        ASSERT_EQ(ComputeSheet(sheet).end, ComputeEnd::Completed);
    }

    // The number in a TextRef counts within its kind, so the same number under Field and under
    // Score means two different texts. The cast is explicit because braces refuse a narrowing
    // conversion.
    TextRef field(Field f) { return { TextRef::Kind::Field, static_cast<std::uint8_t>(f) }; }
    TextRef score(std::string_view caption)
    {
        // A caption is looked up to get the index of its skill line, so the cases don't depend on
        // the order of the lines. The Score, the CSB and the marker of a line share that index and
        // differ only in their kind.
        return { TextRef::Kind::Score, static_cast<std::uint8_t>(testing::line(caption)) };
    }
    TextRef csb(std::string_view caption)
    {
        return { TextRef::Kind::Csb, static_cast<std::uint8_t>(testing::line(caption)) };
    }
    TextRef marker(std::string_view caption)
    {
        return { TextRef::Kind::Marker, static_cast<std::uint8_t>(testing::line(caption)) };
    }

    // A working expected word for word: the character is computed, the text named by which is
    // looked up, and its lines are compared with those written here.
    struct HandCase {
        const char* name;
        // Points at one of the constants above; a case does not own its character, so a temporary
        // must not be used here.
        const Character* character;
        TextRef which;
        // The whole list is compared, so the order and the number of lines count. The lines a
        // value rests on come first and its own comes last: for the Bushi's honour, the "Tirage"
        // line giving 20, then "HONNEUR : 5 × 1 + honneur 20 = 25".
        std::vector<std::string> lines;
    };
    // GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
    // the struct. Without it a failing case would be printed as raw bytes.
    void PrintTo(const HandCase& c, std::ostream* os) { *os << c.name; }

    // The fixture holds no state: each case builds and computes its own sheet, so no case can see
    // the changes of another.
    class HandWorking : public ::testing::TestWithParam<HandCase> { };

    // Each working as written out, current, and read back by the test's own checker.
    TEST_P(HandWorking, ReadsAsWrittenOut)
    {
        const HandCase& c = GetParam();
        CharacterSheet sheet(SpinChange);
        computed(sheet, *c.character);
        // The result is empty for a text that has no working, so the assertion after it must stop
        // the test before w is dereferenced.
        const std::optional<Working> w = WorkingOf(sheet, c.which);
        ASSERT_TRUE(w);
        EXPECT_EQ(w->lines, c.lines);
        // Nothing has been changed since the computation, so the inputs recorded then and the
        // inputs now are the same.
        EXPECT_EQ(w->state, Working::State::Current);
        // The sheet still shows the text the rule gave; the flag goes up when that text is
        // replaced by hand, even by an empty one.
        EXPECT_FALSE(w->typedOver);
        // The comparison with c.lines proves the wording only. This second reading ties the lines
        // to the text the sheet really shows, so a wrong sum copied into both the code and the
        // case still fails. The last argument singles out markers, whose line is a sentence and
        // not a formula with a result.
        EXPECT_EQ(testing::WorkingChecker::check(
                      w->lines, sheet.text(c.which), c.which.kind == TextRef::Kind::Marker),
            "");
    }

    // clang-format off
    INSTANTIATE_TEST_SUITE_P(Working, HandWorking, ::testing::Values(
        // Skill lines: the Score, the CSB from it with each 5 and its reason, the marker.
        HandCase { "KenJutsuScore", &kBushi, score("KenJutsu"),
            { "KenJutsu : FORCE 20 + AGILITE 18 + VOLONTE 19 = 57" } },
        HandCase { "KenJutsuCsbOfABushiSamourai", &kBushi, csb("KenJutsu"),
            { "KenJutsu : FORCE 20 + AGILITE 18 + VOLONTE 19 = 57",
              "CSB : (Score 57 + 5 Bushi + 5 caste « Samouraï ») div 5 = 13" } },
        HandCase { "KenJutsuMarker", &kBushi, marker("KenJutsu"),
            { "Marqueur + : Compétence à bonus, pour Bushi" } },
        HandCase { "BajutsuCsbWithItsBonus", &kBushi, csb("Bajutsu"),
            { "Bajutsu : 2 × VOLONTE 19 = 38", "CSB : (Score 38 + 5 Bushi) div 5 = 8" } },
        HandCase { "KenJutsuCsbOfABushiRonin", &kStrongRonin, csb("KenJutsu"),
            { "KenJutsu : FORCE 45 + AGILITE 12 + VOLONTE 8 = 65",
              "CSB : (Score 65 + 5 Bushi) div 5 = 14" } },
        HandCase { "KenJutsuMarkerOfABushiRonin", &kStrongRonin, marker("KenJutsu"),
            { "Marqueur + : Compétence à bonus, pour Bushi" } },
        HandCase { "KenJutsuMarkerOfABudoka", &kBudoka, marker("KenJutsu"),
            { "Pas de marqueur : réservé à Bushi, la profession est Budoka" } },
        HandCase { "AtemiWazaCsbWithoutBonus", &kBushi, csb("Atemi Waza"),
            { "Atemi Waza : FORCE 20 + AGILITE 18 + VOLONTE 19 = 57", "CSB : Score 57 div 5 = 11" } },
        HandCase { "AtemiWazaMarkerForAnotherProfession", &kBushi, marker("Atemi Waza"),
            { "Pas de marqueur : réservé à Budoka ou Ninja, la profession est Bushi" } },
        HandCase { "MasakariJutsuMarkerOfNoCondition", &kBushi, marker("MasakariJutsu"),
            { "Pas de marqueur : aucun bonus pour cette compétence" } },
        HandCase { "DanseDengakuMarkerOfAnotherCaste", &kBushi, marker("Danse Dengaku"),
            { "Pas de marqueur : réservé à la caste « Heimin », la caste est « Samouraï »" } },
        HandCase { "DanseDengakuMarkerOfAHeimin", &kShugenja, marker("Danse Dengaku"),
            { "Marqueur + : Compétence à bonus, pour caste « Heimin »" } },
        HandCase { "CommerceMarkerWithoutProfession", &kNobody, marker("Commerce"),
            { "Pas de marqueur : réservé à la caste « Marchand » ou à Yakuza, aucune profession "
              "n'est choisie et la caste est « Ronin »" } },
        HandCase { "KanjiCsbOfABushiSamourai", &kBushi, csb("Kanji"),
            { "Kanji : 2 × INTELLIGENCE 16 = 32",
              "CSB : (Score 32 + 5 Bushi de caste « Samouraï ») div 5 = 7" } },
        HandCase { "KanjiMarker", &kBushi, marker("Kanji"),
            { "Marqueur * : Compétence acquise au départ, pour Bushi de caste « Samouraï »" } },
        // The Ninja lines: their extra point, and the start texts for another profession.
        HandCase { "NinJutsuCsbOfANinja", &kNinja, csb("NinJutsu"),
            { "NinJutsu : AGILITE 14 + VITESSE 16 + INTELLIGENCE 15 = 45",
              "CSB : Score 45 div 5 + 1 Ninja = 10" } },
        HandCase { "KujiKuriScoreOfANinja", &kNinja, score("Kuji-Kuri"),
            { "Kuji-Kuri : AGILITE 14 + 2 × INTELLIGENCE 15 = 44" } },
        HandCase { "NinJutsuScoreOfABushi", &kBushi, score("NinJutsu"),
            { "NinJutsu : réservé à Ninja, la profession est Bushi → 0" } },
        HandCase { "NinJutsuCsbOfABushi", &kBushi, csb("NinJutsu"),
            { "NinJutsu : réservé à Ninja, la profession est Bushi → 0",
              "CSB : réservé à Ninja, la profession est Bushi → 0" } },
        // Katakana: each case, and a Shugenja's doubled and capped value.
        HandCase { "KatakanaCsbOfABushi", &kBushi, csb("Katakana"),
            { "Katakana : 2 × INTELLIGENCE 16 = 32", "Règle : rang et âge pour Bushi",
              "CSB : (Score 32 + 10 × rang 2 + âge 18) div 5 = 14" } },
        HandCase { "KatakanaCsbOfAnEta", &kNinja, csb("Katakana"),
            { "Katakana : 2 × INTELLIGENCE 15 = 30", "Règle : rang pour la caste « Eta (Ninja?) »",
              "CSB : (Score 30 + 10 × rang 2) div 5 = 10" } },
        HandCase { "KatakanaCsbOfAShugenjaHeiminCapped", &kShugenja, csb("Katakana"),
            { "Katakana : 2 × INTELLIGENCE 12 = 24", "Règle : rang et âge pour la caste « Heimin »",
              "CSB : min(2 Shugenja × (Score 24 + 10 × rang 1 + âge 21) ; 100) div 5 = 20" } },
        HandCase { "KatakanaCsbOfAnyOtherCharacter", &kBudoka, csb("Katakana"),
            { "Katakana : 2 × INTELLIGENCE 13 = 26", "Règle : 5 pour tout autre personnage",
              "CSB : (Score 26 + 5) div 5 = 6" } },
        HandCase { "KatakanaMarkerForEveryone", &kBudoka, marker("Katakana"),
            { "Marqueur + : Compétence à bonus, pour tout personnage" } },
        // Hiragana: the rank term or not, the bonus, the doubling.
        HandCase { "HiraganaCsbOfABushi", &kBushi, csb("Hiragana"),
            { "Hiragana : 2 × INTELLIGENCE 16 = 32", "Règle : rang pour Bushi",
              "CSB : (Score 32 + 10 × rang 2 + 5 Bushi) div 5 = 11" } },
        HandCase { "HiraganaCsbOfAShugenjaHeimin", &kShugenja, csb("Hiragana"),
            { "Hiragana : 2 × INTELLIGENCE 12 = 24",
              "Règle : sans rang pour Shugenja de caste « Heimin »",
              "CSB : min(2 Shugenja × (Score 24 + 5 Shugenja) ; 100) div 5 = 11" } },
        HandCase { "HiraganaCsbOfABudoka", &kBudoka, csb("Hiragana"),
            { "Hiragana : 2 × INTELLIGENCE 13 = 26", "Règle : sans rang pour Budoka",
              "CSB : Score 26 div 5 = 5" } },
        HandCase { "HiraganaMarkerOfABudoka", &kBudoka, marker("Hiragana"),
            { "Pas de marqueur : réservé à Bushi, Shugenja ou Gakusho, la profession est Budoka" } },
        // Derived values: ladders at their band edges and outside every band, the edges.
        HandCase { "NmaAtFifteen", &kShugenja, field(Field::Nma), { "NMA : VITESSE 15, jusqu'à 15 → 1" } },
        HandCase { "NmaAtSixteen", &kNinja, field(Field::Nma), { "NMA : VITESSE 16, de 16 à 25 → 2" } },
        HandCase { "ZanshinInNoBand", &kNobody, field(Field::Zanshin),
            { "ZANSHIN : AGILITE 1 + VOLONTE 0 + VITESSE 1 = 2, jusqu'à 2, aucun palier → -" } },
        HandCase { "VaAtTheTopOfABushisBand", &kBushi, field(Field::Va),
            { "V.A : (INTELLIGENCE 16 + VOLONTE 19) div 2 = 17, de 8 à 17, échelle de Bushi → 2" } },
        HandCase { "VaWithoutProfession", &kNobody, field(Field::Va),
            { "V.A : aucune profession n'est choisie → -" } },
        HandCase { "DamageBonusAtOne", &kNobody, field(Field::DamageBonus),
            { "Bonus aux dommages : FORCE 1, de 1 à 1 → -3" } },
        HandCase { "BareHandDamageBelowEveryBand", &kNobody, field(Field::BareHandDamage),
            { "Dommages à mains nues : FORCE 1, jusqu'à 1, aucun palier → -" } },
        HandCase { "DamageBonusAboveEveryBand", &kStrongRonin, field(Field::DamageBonus),
            { "Bonus aux dommages : FORCE 45, à partir de 41, aucun palier → -" } },
        HandCase { "Bagarre", &kBushi, field(Field::Bagarre),
            { "Bagarre : (VOLONTE 19 div 3 + 1 + AGILITE 18 div 3 + 1 + FORCE 20 div 3 + 1) div 3 = 7" } },
        HandCase { "EscaladeOfANinja", &kNinja, field(Field::Escalade),
            { "Escalade : AGILITE 14 div 2 + 1 Ninja = 8" } },
        HandCase { "EquipNinjaOfANinja", &kNinja, field(Field::EquipNinja),
            { "Equip. Ninja : (AGILITE 14 div 3 + 1 + VOLONTE 11 div 3 + 1) div 2 + 1 Ninja = 5" } },
        HandCase { "EquipNinjaOfABushi", &kBushi, field(Field::EquipNinja),
            { "Equip. Ninja : réservé à Ninja, la profession est Bushi → -" } },
        HandCase { "MagieOfAShugenja", &kShugenja, field(Field::Magie),
            { "Magie : (INTELLIGENCE 12 + VOLONTE 9) div 5 + 1 Shugenja = 5" } },
        // The draw: the row of the roll, at the first row too, honour and status from it.
        HandCase { "CasteOfAnEta", &kNinja, field(Field::Caste),
            { "Caste de naissance : jet 90, de 90 à 94 → Eta (Ninja?)" } },
        HandCase { "CasteOfTheFirstRoll", &kFirstRoll, field(Field::Caste),
            { "Caste de naissance : jet 1, jusqu'à 1 → Samouraï en Service" } },
        HandCase { "CasteOfARollBelowTheFirst", &kRollBelow, field(Field::Caste),
            { "Caste de naissance : jet 0, jusqu'à 1 → Samouraï en Service" } },
        HandCase { "CasteOfARollAboveTheLast", &kRollAbove, field(Field::Caste),
            { "Caste de naissance : jet 101, à partir de 95 → Eta (Ninja?)" } },
        HandCase { "RankOfARonin", &kNobody, field(Field::Rank),
            { "Rang : jet 21, de 21 à 27 → Haut" } },
        HandCase { "Age", &kFirstRoll, field(Field::Age), { "Age : âge tiré 16 = 16" } },
        HandCase { "Honour", &kBushi, field(Field::Honour),
            { "Tirage : jet 12, de 10 à 14 → Samouraï, Moyen, honneur 20",
              "HONNEUR : 5 × 1 + honneur 20 = 25" } },
        HandCase { "PersonalStatusOfTheFirstRoll", &kFirstRoll, field(Field::StatusPersonal),
            { "Rang : jet 1, jusqu'à 1 → Haut, rang 3",
              "Tirage : jet 1, jusqu'à 1 → Samouraï en Service, Haut, honneur 60",
              "Personnel : 10 × rang 3 + 5 × 1 + honneur 60 div 50 = 36" } },
        HandCase { "SocialMinimumOfASamourai", &kBushi, field(Field::SocialMin),
            { "Rang : jet 12, de 10 à 14 → Moyen, rang 2",
              "Social Mini. : 10 × rang 2 × 6 caste « Samouraï » div 10 = 12" } },
        HandCase { "SocialMinimumOfARonin", &kNobody, field(Field::SocialMin),
            { "Social Mini. : pas de statut social pour la caste « Ronin » → -" } },
        // The pool and TOTAL, from the karma points, the profession and the attributes now.
        HandCase { "PointPool", &kBushi, field(Field::PointPool),
            { "Nombre de points à répartir : Points de Karma 10 + base Bushi 95 = 105" } },
        HandCase { "Total", &kBushi, field(Field::Total),
            { "TOTAL : FORCE 20 + AGILITE 18 + VITESSE 17 + SANTE 15 + INTELLIGENCE 16 + VOLONTE 19 = 105" } }),
        testing::RowName);
    // clang-format on

    // The worked number's operators: each value, and its text with the parentheses that make
    // the test's own reading of it give that value.
    TEST(WorkedNumber, WritesWhatItComputes)
    {
        const Worked a = Term<Worked>("A", 2), b = Term<Worked>("B", 3), x = Term<Worked>("X", 7);
        // Naming a sum turns it into a single term: later formulas write "Score 5" in place of "A
        // 2 + B 3", and the line given here is kept as the preamble that explains where the 5
        // comes from.
        const Worked score = (a + b).named("Score", "S : A 2 + B 3 = 5");
        // The text and the value are both written by hand, so an operator that computes well but
        // prints badly, or the reverse, fails its row.
        struct Row {
            const char* name;
            Worked w;
            std::string text;
            std::int64_t value;
        };
        // Several rows exist for their parentheses. "10 - (A 2 + B 3)" is 5, but without them it
        // would read as 11; "2 × (X 7 div 2)" is 6, but "2 × X 7 div 2" would be 7. Chained
        // products and quotients need none, since they are read from left to right. Division drops
        // the fraction toward zero, so -7 div 2 is -3 and not -4.
        const std::vector<Row> rows {
            { "Sum", a + b, "A 2 + B 3", 5 },
            { "DifferenceOfASum", Worked(10) - (a + b), "10 - (A 2 + B 3)", 5 },
            { "ProductOfASum", (a + b) * 4, "(A 2 + B 3) × 4", 20 },
            { "ProductOfAQuotient", 2 * Div(x, 2), "2 × (X 7 div 2)", 6 },
            { "ProductOfAProduct", 2 * x * 3, "2 × X 7 × 3", 42 },
            { "QuotientOfASum", Div(a + b, 2), "(A 2 + B 3) div 2", 2 },
            { "QuotientOfAQuotient", Div(Div(Term<Worked>("X", 17), 2), 3), "X 17 div 2 div 3", 2 },
            { "QuotientTowardZero", Div(Term<Worked>("X", -7), 2), "X -7 div 2", -3 },
            { "Cap", Min(Term<Worked>("X", 70) + 50, 100), "min(X 70 + 50 ; 100)", 100 },
            { "ConstantWithItsReason", Because(Traced<bool> { true, "Bushi", {} }, 5), "5 Bushi",
                5 },
            { "NothingOnEitherSide", Worked() + x + Worked(), "X 7", 7 },
            { "NamedTerm", score + 1, "Score 5 + 1", 6 },
        };
        for (const Row& row : rows) {
            // Names the row in the message of a failure; the checks are EXPECT, so one bad row
            // does not hide those after it.
            SCOPED_TRACE(row.name);
            EXPECT_EQ(row.w.text(), row.text);
            EXPECT_EQ(row.w.value(), row.value);
            // Evaluates the expected text and not the computed one, which proves that the
            // hand-written row itself reads back as its value.
            EXPECT_EQ(testing::WorkingChecker::evaluate(row.text), row.value);
        }
        // The preamble travels with the named term through later operators: adding 1 to the Score
        // keeps the line that explains it.
        EXPECT_EQ((score + 1).preamble().lines(), std::vector<std::string> { "S : A 2 + B 3 = 5" });
        // A constant whose decision fails is nothing, which still depends on what it read.
        const Worked depending
            = Because(Traced<bool> { false, "réservé à Ninja", Inputs(Input::Profession) }, 5) + x;
        // The failed bonus leaves no trace in the text, not even a "+ 0".
        EXPECT_EQ(depending.text(), "X 7");
        // The dependency has to survive although the 5 is gone: if the profession changes, the
        // bonus might apply, so the value must then count as out of date. Losing it would leave
        // such a value marked as current.
        EXPECT_TRUE(depending.inputs().contains(Input::Profession));
        // The set holds what was really read and nothing more; an extra input would make values
        // stale after changes that cannot affect them.
        EXPECT_FALSE(depending.inputs().contains(Input::Force));
    }

    TEST(Working, OfThePointsLeft)
    {
        CharacterSheet sheet(SpinChange);
        computed(sheet, kBushi);
        // SANTE goes from 15 to 14 after the computation and nothing is computed again. The
        // working must use the spins as they stand: 105 - 104 = 1, where the computed attributes
        // would leave 0.
        sheet.writeSpin(Spin::Sante, 14);
        EXPECT_EQ(PointsLeftWorking(sheet).lines,
            std::vector<std::string> { "Points restants : Nombre de points à répartir 105 - "
                                       "(FORCE 20 + AGILITE 18 + VITESSE 17 + SANTE 14 + "
                                       "INTELLIGENCE 16 + VOLONTE 19) = 1" });
    }

    // The texts no rule writes have none; the others say what they wait for.
    TEST(Working, BeforeAnyDrawOrComputation)
    {
        CharacterSheet sheet(SpinChange);
        EXPECT_FALSE(WorkingOf(sheet, field(Field::Message)));
        EXPECT_FALSE(WorkingOf(sheet, { TextRef::Kind::Spin, 0 }));
        // A Ninja line has a Score and a CSB but no marker, so its marker has no working, while
        // the marker of KenJutsu below has one that waits.
        EXPECT_FALSE(WorkingOf(sheet, marker("NinJutsu")));
        // One past the last field, and below it one past the last skill line: an index out of
        // range gives an empty result and is not used to read a table.
        EXPECT_FALSE(WorkingOf(sheet, { TextRef::Kind::Field, kFieldCount }));
        EXPECT_FALSE(WorkingOf(sheet, { TextRef::Kind::Score, kSkillLineCount }));
        // The line depends on the step that is awaited: a draw for the caste, a choice of
        // profession for the pool, and a computation for the rest.
        const std::vector<std::pair<TextRef, std::string>> waiting {
            { field(Field::Caste), "Pas encore tiré." },
            { field(Field::PointPool), "Pas encore de profession choisie." },
            { field(Field::Nma), "Pas encore calculé." },
            { csb("KenJutsu"), "Pas encore calculé." },
            { marker("KenJutsu"), "Pas encore calculé." },
        };
        for (const auto& [which, line] : waiting) {
            const std::optional<Working> w = WorkingOf(sheet, which);
            // The expected line is printed on failure because it is what tells one row from
            // another here.
            ASSERT_TRUE(w) << line;
            EXPECT_EQ(w->state, Working::State::NotYet);
            EXPECT_EQ(w->lines, std::vector<std::string> { line });
        }
    }

    TEST(Working, OfATextTypedOverSaysWhatTheRuleGives)
    {
        CharacterSheet sheet(SpinChange);
        computed(sheet, kBushi);
        // Typed after the computation, so that the text on the sheet and the result of the rule
        // differ: the rule gives (57 + 5 + 5) div 5 = 13.
        sheet.setText(csb("KenJutsu"), "99");
        // An emptied text counts as typed over too, just as a different one does.
        sheet.setText(field(Field::Caste), "");
        const std::optional<Working> ken = WorkingOf(sheet, csb("KenJutsu"));
        ASSERT_TRUE(ken);
        EXPECT_TRUE(ken->typedOver);
        // The notice goes in front and the usual lines follow unchanged, so the reader sees both
        // what the rule gives and how it gets there.
        EXPECT_EQ(ken->lines.front(), "Modifié à la main : la règle donne 13.");
        EXPECT_EQ(
            ken->lines.back(), "CSB : (Score 57 + 5 Bushi + 5 caste « Samouraï ») div 5 = 13");
        // The caste comes from the draw and not from the computation, but a text typed over it is
        // reported in the same way.
        EXPECT_EQ(WorkingOf(sheet, field(Field::Caste))->lines.front(),
            "Modifié à la main : la règle donne Samouraï.");
    }

    // One change made after a computation and one text looked at afterwards. Cases come in
    // contrasting pairs: the same change must reach a value that read the input and leave alone a
    // value that did not.
    struct StaleCase {
        const char* name;
        const Character* character;
        // Must change inputs without computing again; a computation inside it would make every
        // value current and defeat the case.
        std::function<void(CharacterSheet&)> change;
        TextRef which;
        std::string first; // the working's first line if stale, empty if current
    };
    void PrintTo(const StaleCase& c, std::ostream* os) { *os << c.name; }

    class Staleness : public ::testing::TestWithParam<StaleCase> { };

    // After a change, a value whose rule read the input changed begins with "Pas à jour" and
    // both its values; a value whose rule did not read it stays current.
    TEST_P(Staleness, FollowsTheInputsTheRuleRead)
    {
        const StaleCase& c = GetParam();
        CharacterSheet sheet(SpinChange);
        computed(sheet, *c.character);
        // The order matters: computing first records the inputs that were used, and changing them
        // next creates the difference the working reports.
        c.change(sheet);
        const std::optional<Working> w = WorkingOf(sheet, c.which);
        ASSERT_TRUE(w);
        if (c.first.empty()) {
            EXPECT_EQ(w->state, Working::State::Current) << w->lines.front();
            // The state and the wording are checked separately, since a current working could
            // still carry the notice by mistake.
            EXPECT_FALSE(w->lines.front().starts_with("Pas à jour")) << w->lines.front();
        } else {
            EXPECT_EQ(w->state, Working::State::Stale);
            EXPECT_EQ(w->lines.front(), c.first);
        }
        // This holds in both branches. A stale value keeps the numbers of its computation: with
        // AGILITE now 17, the Score of KenJutsu still shows 57 and its line still adds 18. A value
        // that follows its inputs has moved along with its text, as TOTAL does from 105 to 104.
        EXPECT_EQ(testing::WorkingChecker::check(
                      w->lines, sheet.text(c.which), c.which.kind == TextRef::Kind::Marker),
            "");
    }

    // The 17 is one below kBushi's 18, and both numbers appear in the expected lines, so this
    // change belongs with that character.
    void lowerAgilite(CharacterSheet& s) { s.writeSpin(Spin::Agilite, 17); }
    void lowerForce(CharacterSheet& s) { s.writeSpin(Spin::Force, 19); }
    // A raise only for kNinja, whose SANTE is 12; for kBushi, with 15, the same call would lower
    // it.
    void raiseSante(CharacterSheet& s) { s.writeSpin(Spin::Sante, 13); }
    void raiseKarma(CharacterSheet& s) { s.writeSpin(Spin::Karma, 11); }
    // A Yakuza has neither the bonus of a Bushi nor the lines of a Ninja, so this one change
    // touches conditions that held before as well as conditions that failed before and still fail.
    // Even the latter become stale, because the profession was read.
    void becomeYakuza(CharacterSheet& s) { ChooseProfession(s, Profession::Yakuza); }
    // Changes three inputs at once for kBushi: the caste, the rank from 2 to 1 and the age from 18
    // to 20. A working names only those its rule read: all three for Katakana, the rank for
    // Hiragana, the caste for KenJutsu.
    void drawHeimin(CharacterSheet& s) { ApplyCasteDraw(s, roll::HeiminInferieur, 20); }

    // clang-format off
    INSTANTIATE_TEST_SUITE_P(Working, Staleness, ::testing::Values(
        // An attribute: the formulas that hold it, not the others, nor a marker or the draw.
        StaleCase { "AgiliteInKenJutsusScore", &kBushi, lowerAgilite, score("KenJutsu"),
            "Pas à jour : AGILITE vaut 17, 18 au calcul." },
        StaleCase { "AgiliteInKenJutsusCsb", &kBushi, lowerAgilite, csb("KenJutsu"),
            "Pas à jour : AGILITE vaut 17, 18 au calcul." },
        StaleCase { "AgiliteInPab", &kBushi, lowerAgilite, field(Field::Pab),
            "Pas à jour : AGILITE vaut 17, 18 au calcul." },
        StaleCase { "AgiliteNotInChikujoJutsu", &kBushi, lowerAgilite, csb("ChikujoJutsu"), "" },
        StaleCase { "ForceNotInChikujoJutsu", &kBushi, lowerForce, csb("ChikujoJutsu"), "" },
        StaleCase { "AgiliteNotInAMarker", &kBushi, lowerAgilite, marker("KenJutsu"), "" },
        StaleCase { "AgiliteNotInTheDraw", &kBushi, lowerAgilite, field(Field::Honour), "" },
        StaleCase { "AgiliteInTotalWhichFollowsIt", &kBushi, lowerAgilite, field(Field::Total), "" },
        // SANTE is in none of the Ninja lines.
        StaleCase { "SanteNotInNinJutsu", &kNinja, raiseSante, csb("NinJutsu"), "" },
        StaleCase { "SanteNotInGarrot", &kNinja, raiseSante, score("Garrot"), "" },
        StaleCase { "SanteInHayagakeJutsu", &kNinja, raiseSante, score("HayagakeJutsu"),
            "Pas à jour : SANTE vaut 13, 12 au calcul." },
        // Karma: the pool follows it; no computed value read it.
        StaleCase { "KarmaInThePoolWhichFollowsIt", &kBushi, raiseKarma, field(Field::PointPool), "" },
        StaleCase { "KarmaNotInKenJutsu", &kBushi, raiseKarma, csb("KenJutsu"), "" },
        // The profession: what its conditions and edges decide, not a Score or a line without one.
        StaleCase { "ProfessionInBajutsusCsb", &kBushi, becomeYakuza, csb("Bajutsu"),
            "Pas à jour : la profession est Yakuza, Bushi au calcul." },
        StaleCase { "ProfessionInBajutsusMarker", &kBushi, becomeYakuza, marker("Bajutsu"),
            "Pas à jour : la profession est Yakuza, Bushi au calcul." },
        StaleCase { "ProfessionInEquipNinja", &kBushi, becomeYakuza, field(Field::EquipNinja),
            "Pas à jour : la profession est Yakuza, Bushi au calcul." },
        StaleCase { "ProfessionInTheNinjaLines", &kBushi, becomeYakuza, score("NinJutsu"),
            "Pas à jour : la profession est Yakuza, Bushi au calcul." },
        StaleCase { "ProfessionNotInBajutsusScore", &kBushi, becomeYakuza, score("Bajutsu"), "" },
        StaleCase { "ProfessionNotInMasakariJutsu", &kBushi, becomeYakuza, csb("MasakariJutsu"), "" },
        StaleCase { "ProfessionNotInNma", &kBushi, becomeYakuza, field(Field::Nma), "" },
        // A new draw: caste, rank and age where the rule read them.
        StaleCase { "DrawInKatakana", &kBushi, drawHeimin, csb("Katakana"),
            "Pas à jour : la caste est « Heimin », « Samouraï » au calcul ; le rang vaut 1, 2 au "
            "calcul ; l'âge vaut 20, 18 au calcul." },
        StaleCase { "DrawInHiraganaByTheRank", &kBushi, drawHeimin, csb("Hiragana"),
            "Pas à jour : le rang vaut 1, 2 au calcul." },
        StaleCase { "DrawInKenJutsuByTheCaste", &kBushi, drawHeimin, csb("KenJutsu"),
            "Pas à jour : la caste est « Heimin », « Samouraï » au calcul." },
        StaleCase { "DrawInDanseDengakusMarker", &kBushi, drawHeimin, marker("Danse Dengaku"),
            "Pas à jour : la caste est « Heimin », « Samouraï » au calcul." },
        StaleCase { "DrawNotInArtDramatique", &kBushi, drawHeimin, csb("Art dramatique"), "" },
        StaleCase { "DrawInTheCasteFieldWhichFollowsIt", &kBushi, drawHeimin, field(Field::Caste), "" }),
        testing::RowName);
    // clang-format on

    // Every kind of change at once, in the order of the inputs, each in its own words; after a
    // new computation nothing is stale any more.
    TEST(Working, ANewComputationMakesEveryValueCurrent)
    {
        CharacterSheet sheet(SpinChange);
        computed(sheet, kBushi);
        lowerAgilite(sheet);
        raiseKarma(sheet);
        drawHeimin(sheet);
        // Made after the draw yet reported before the caste below, which shows that the line
        // follows the order of the inputs and not the order of the changes.
        sheet.setProfession(Profession::None);
        const std::vector<InputChange> changes = ChangedInputs(sheet);
        // Covers the inputs of the whole sheet, so the karma points are listed here although a
        // single value such as the CSB of KenJutsu stays current when they change.
        EXPECT_EQ(NotUpToDateLine(changes),
            "Pas à jour : AGILITE vaut 17, 18 au calcul ; Points de Karma vaut 11, 10 au calcul ; "
            "aucune profession n'est choisie, Bushi au calcul ; la caste est « Heimin », "
            "« Samouraï » au calcul ; le rang vaut 1, 2 au calcul ; l'âge vaut 20, 18 au calcul.");

        // Only the profession goes back to what it was. AGILITE 17, karma 11 and the Heimin draw
        // remain, so it is the new computation that clears the list, not a return to the old
        // inputs.
        ChooseProfession(sheet, Profession::Bushi);
        ASSERT_EQ(ComputeSheet(sheet).end, ComputeEnd::Completed);
        EXPECT_TRUE(ChangedInputs(sheet).empty());
        // With no change the line is empty, which lets a caller add it without a test of its own.
        EXPECT_EQ(NotUpToDateLine(ChangedInputs(sheet)), "");
        // Covers the two texts that every skill line has. Markers stay out because a Ninja line
        // has no working for its marker, and the arrow would then dereference an empty result.
        for (int i = 0; i < kSkillLineCount; ++i) {
            for (const TextRef::Kind kind : { TextRef::Kind::Score, TextRef::Kind::Csb }) {
                EXPECT_EQ(WorkingOf(sheet, { kind, static_cast<std::uint8_t>(i) })->state,
                    Working::State::Current)
                    << kSkillLines[i].caption;
            }
        }
        for (int f = 0; f < kFieldCount; ++f) {
            // The message is written by no rule and so has no working; without this condition the
            // arrow below would dereference an empty result.
            if (static_cast<Field>(f) != Field::Message) {
                EXPECT_EQ(
                    WorkingOf(sheet, field(static_cast<Field>(f)))->state, Working::State::Current)
                    << kFields[f].name;
            }
        }
    }

} // namespace
} // namespace feuille
