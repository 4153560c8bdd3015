#include "sheet_text.h"

#include "compute.h"
#include "sheet_setup.h"
#include "test_names.h"
#include "text_difference.h"
#include "worked_bushi.h"
#include "working_checker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <regex>
#include <sstream>
#include <vector>

namespace feuille {
namespace {

    namespace worked = testing::worked;

    void workedBushi(CharacterSheet& sheet)
    {
        ApplyCasteDraw(sheet, worked::kCasteRoll, worked::kAge);
        sheet.writeSpin(Spin::Karma, worked::kKarma);
        ChooseProfession(sheet, Profession::Bushi);
        for (int a = 0; a < kAttributeCount; ++a)
            sheet.writeSpin(SpinOf(static_cast<Attribute>(a)), worked::kAttributes[a]);
        ASSERT_EQ(ComputeSheet(sheet).end, ComputeEnd::Completed);
    }

    TEST(SheetText, WorkedBushiReadsAsExpected)
    {
        CharacterSheet sheet(SpinChange);
        workedBushi(sheet);
        EXPECT_EQ(testing::FirstDifference(SheetText(sheet), worked::BushiText()), "");
    }

    // The worked Bushi's values are worked out (worked_bushi.h): every working holds by the
    // tests' own reading of the workings, each of its terms reads the Bushi's own inputs, a CSB
    // goes on from its line's Score, and a line has a marker where its CSB takes a bonus of 5.
    TEST(SheetText, WorkedBushisWorkingsHold)
    {
        std::vector<std::string> workings;
        for (const auto* block : { &worked::kBirth, &worked::kStatus })
            workings.insert(workings.end(), block->begin(), block->end());
        workings.emplace_back(worked::kPool);
        for (const worked::AttributeRow& a : worked::kAttributeRows)
            workings.emplace_back(a.jdp);
        workings.emplace_back(worked::kTotal);
        workings.insert(workings.end(), worked::kValues.begin(), worked::kValues.end());
        workings.insert(workings.end(), worked::kSecondary.begin(), worked::kSecondary.end());
        workings.insert(workings.end(), worked::kDamage.begin(), worked::kDamage.end());
        for (const worked::SkillGroupRows& group : worked::kSkillGroups)
            for (const worked::SkillRow& row : group.rows) {
                workings.push_back(std::string(row.caption) + " : " + std::string(row.score));
                workings.push_back("CSB : " + std::string(row.csb));
                if (row.csb.find("Score ") != std::string_view::npos) {
                    EXPECT_NE(row.csb.find("Score " + std::string(worked::GivenBy(row.score))),
                        std::string_view::npos)
                        << row.caption << ": the CSB " << row.csb << " goes on from the Score";
                }
                const bool bonus = row.csb.find(" + 5 ") != std::string_view::npos;
                const bool forEveryone = row.marker == "+ tout personnage";
                EXPECT_EQ(!row.marker.empty(), bonus || forEveryone)
                    << row.caption << ": the marker \"" << row.marker << "\" and the CSB "
                    << row.csb;
                if (bonus && !row.marker.empty()) {
                    EXPECT_NE(row.csb.find("5 " + std::string(row.marker.substr(2))),
                        std::string_view::npos)
                        << row.caption << ": the marker is for whom the bonus of the CSB is";
                }
            }

        // Each term that names an input reads the Bushi's value of it.
        const std::vector<std::pair<std::regex, int>> inputs {
            { std::regex("FORCE (-?[0-9]+)"), worked::kAttributes[0] },
            { std::regex("AGILITE (-?[0-9]+)"), worked::kAttributes[1] },
            { std::regex("VITESSE (-?[0-9]+)"), worked::kAttributes[2] },
            { std::regex("SANTE (-?[0-9]+)"), worked::kAttributes[3] },
            { std::regex("INTELLIGENCE (-?[0-9]+)"), worked::kAttributes[4] },
            { std::regex("VOLONTE (-?[0-9]+)"), worked::kAttributes[5] },
            { std::regex("Points de Karma (-?[0-9]+)"), worked::kKarma },
            { std::regex("jet (-?[0-9]+)"), worked::kCasteRoll },
            { std::regex("âge (tiré )?(-?[0-9]+)"), worked::kAge },
            { std::regex("rang (-?[0-9]+)"), 2 }, // Moyen
        };
        for (const std::string& w : workings) {
            EXPECT_EQ(testing::WorkingChecker::check({ w }, worked::GivenBy(w), false), "") << w;
            for (const auto& [term, value] : inputs)
                for (std::sregex_iterator m(w.begin(), w.end(), term), end; m != end; ++m)
                    EXPECT_EQ(std::stoi((*m)[m->size() - 1]), value) << w;
        }
    }

    // A sheet changed since its computation says so on its first line, every input that
    // changed with both its values, and the copy goes on as before; computed again, it does not.
    TEST(SheetText, BeginsWithTheInputsChangedSinceTheComputation)
    {
        CharacterSheet sheet(SpinChange);
        workedBushi(sheet);
        sheet.writeSpin(Spin::Agilite, 17);
        ChooseProfession(sheet, Profession::Yakuza);
        const std::string stale = SheetText(sheet);
        const std::string_view first = "Pas à jour : AGILITE vaut 17, 18 au calcul ; la "
                                       "profession est Yakuza, Bushi au calcul.\n\n";
        ASSERT_TRUE(stale.starts_with(first)) << stale.substr(0, 200);
        EXPECT_TRUE(stale.substr(first.size()).starts_with("Caste de naissance : Samouraï\n"));

        ASSERT_EQ(ComputeSheet(sheet).end, ComputeEnd::Completed);
        EXPECT_TRUE(SheetText(sheet).starts_with("Caste de naissance : Samouraï\n"));
    }

    std::vector<std::string> linesOf(const std::string& text)
    {
        std::vector<std::string> lines;
        std::istringstream in(text);
        for (std::string l; std::getline(in, l);)
            lines.push_back(l);
        return lines;
    }

    // Whatever a field holds, the copy keeps one line a value and nothing a terminal would act
    // on: every control character and line break is written as the sign that shows it, one
    // character wide, so the columns still line up.
    TEST(SheetText, WritesControlCharactersAsSigns)
    {
        CharacterSheet sheet(SpinChange);
        const std::size_t before = linesOf(SheetText(sheet)).size();
        using namespace std::string_literals;
        sheet.setField(Field::Caste,
            "a\0b\a\b\x1b[31m\x1f\n\r\t\x7f\xc2\x80\xc2\x85\xc2\x9f\u00a0\u2028\u2029\u2027\u2030é"s);
        sheet.setScore(SkillLineIndex("Atemi Waza"), "1\n2");
        sheet.setField(Field::Age, "18\u2029"); // a separator at a text's very end
        const std::string text = SheetText(sheet);
        const std::vector<std::string> lines = linesOf(text);
        ASSERT_EQ(lines.size(), before);
        // The C1 controls from U+0080 to U+009F, the line and paragraph separators too; their
        // neighbours (U+00A0, U+2027, U+2030) stay as they are.
        EXPECT_EQ(lines.at(0), "Caste de naissance : a␀b␇␈␛[31m␟␊␍␉␡���\u00a0��\u2027\u2030é");
        for (const char c : text)
            ASSERT_TRUE(c == '\n' || static_cast<unsigned char>(c) >= 0x20) << int { c };
        for (const std::string_view lineBreak : { "\u2028", "\u2029" })
            EXPECT_EQ(text.find(lineBreak), std::string::npos);
        // Characters, not bytes: the sign is one, as the control was.
        const auto characters = [](const std::string& l) {
            return std::count_if(l.begin(), l.end(),
                [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
        };
        const auto line = [&](std::string_view caption) {
            return *std::find_if(lines.begin(), lines.end(),
                [caption](const std::string& l) { return l.starts_with(caption); });
        };
        EXPECT_NE(line("Atemi Waza").find(" 1␊2 "), std::string::npos) << line("Atemi Waza");
        EXPECT_EQ(characters(line("Atemi Waza")), characters(line("Bajutsu")));
    }

    struct TypedCase {
        const char* name;
        std::string_view typed, copied;
    };
    void PrintTo(const TypedCase& c, std::ostream* os) { *os << c.name; }

    class TypedIntoAField : public ::testing::TestWithParam<TypedCase> { };

    // The two-byte characters around the C1 controls, typed into a field: the controls U+0080 to
    // U+009F are written as U+FFFD, each in place of its two bytes; the letters whose second byte
    // lies in the same range (the accented capitals, under another first byte), the guillemets
    // and the no-break space just past the range stay as typed.
    TEST_P(TypedIntoAField, IsCopiedWithOnlyItsControlsAsSigns)
    {
        CharacterSheet sheet(SpinChange);
        sheet.setField(Field::Caste, GetParam().typed);
        const std::vector<std::string> lines = linesOf(SheetText(sheet));
        EXPECT_EQ(lines.at(0), "Caste de naissance : " + std::string(GetParam().copied));
    }

    INSTANTIATE_TEST_SUITE_P(SheetText, TypedIntoAField,
        ::testing::Values(TypedCase { "AccentedCapitals", "ÀÇÈÉÔÙ", "ÀÇÈÉÔÙ" },
            TypedCase { "Guillemets", "« Eta (Ninja?) »", "« Eta (Ninja?) »" },
            TypedCase { "FirstControl", "a\u0080b", "a�b" },
            TypedCase { "LastControl", "a\u009fb", "a�b" },
            TypedCase { "NoBreakSpace", "a\u00a0b", "a\u00a0b" },
            TypedCase { "ControlBetweenCapitals", "É\u0085À", "É�À" },
            TypedCase { "ControlsInARow", "\u0080\u009fÇ", "��Ç" },
            TypedCase { "CapitalBeforeAControl", "Ç\u0080", "Ç�" }),
        testing::RowName);

    struct TextCase {
        const char* name;
        std::function<void(CharacterSheet&)> setUp;
        std::vector<std::string_view> lines; // each one a whole line of the text
    };

    void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

    class SheetTextCase : public ::testing::TestWithParam<TextCase> { };

    // Whatever the record holds, the text shows it as the controls do, keeps every table's
    // columns aligned and leaves no blank at the end of a line.
    TEST_P(SheetTextCase, ShowsTheRecordAsItIs)
    {
        CharacterSheet sheet(SpinChange);
        GetParam().setUp(sheet);
        const std::string text = SheetText(sheet);
        ASSERT_FALSE(text.empty());
        EXPECT_EQ(text.back(), '\n');
        const std::vector<std::string> lines = linesOf(text);
        for (const std::string& l : lines)
            EXPECT_TRUE(l.empty() || l.back() != ' ') << '"' << l << '"';
        for (std::string_view expected : GetParam().lines)
            EXPECT_NE(std::find(lines.begin(), lines.end(), expected), lines.end())
                << "no line \"" << expected << "\" in\n"
                << text;
    }

    INSTANTIATE_TEST_SUITE_P(SheetText, SheetTextCase,
        ::testing::Values(
            // Before any action: the start texts, the "-" markers, no marker on the Ninja lines.
            TextCase { "StartSheet", [](CharacterSheet&) {},
                { "Caste de naissance : ?", "Age : ?", "Rang : ???", "Profession : aucune",
                    "Points de Karma : 0", "FORCE                      0    0",
                    "TOTAL                      0", "Atemi Waza             0    0  -",
                    "NinJutsu               0    0", "Karma Gnana ...        0    0  -",
                    "Légende :", "+ Compétences à bonus", "* Compétences acquises au départ" } },
            // The profession by its name, without the blank its button's caption starts with.
            TextCase { "Gakusho",
                [](CharacterSheet& s) { ChooseProfession(s, Profession::Gakusho); },
                { "Profession : Gakusho" } },
            // Typed texts as typed: a spin text that reads as 0, an emptied field, a long Score
            // that widens its group's column and no other.
            TextCase { "TypedTexts",
                [](CharacterSheet& s) {
                    s.typeSpinText(Spin::Force, "12a");
                    s.setField(Field::Caste, "");
                    s.setScore(SkillLineIndex("KenJutsu"), "1234567");
                },
                { "FORCE                    12a    0",
                    "Caste de naissance :", "Bugeï                Score  CSB",
                    "KenJutsu           1234567    0  -", "Atemi Waza               0    0  -",
                    "Arts Fins          Score  CSB", "Art dramatique         0    0  -" } },
            // A line's marker shows whatever its boxes hold, an emptied CSB too.
            TextCase { "EmptiedCsb",
                [](CharacterSheet& s) {
                    s.setCsb(SkillLineIndex("KenJutsu"), "");
                    s.setMarker(SkillLineIndex("KenJutsu"), "+");
                },
                { "KenJutsu               0       +" } }),
        [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace feuille
