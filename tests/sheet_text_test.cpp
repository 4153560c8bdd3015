#include "sheet_text.h"

#include "compute.h"
#include "sheet_setup.h"
#include "text_difference.h"
#include "worked_bushi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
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
        EXPECT_EQ(testing::FirstDifference(SheetText(sheet), worked::kBushiText), "");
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
