/*
 * Checks the skill lines of a character sheet: the column each stands in, and the marker, Score
 * and CSB it shows once ComputeSheet has run. A typical test takes a table row, puts its caste
 * roll, age, profession and attributes on a new sheet, runs ComputeSheet and compares the strings
 * shown with the row's. Tests of whole sheets walk the catalogue kSkillLines and look up what each
 * line should show, while tests of one line go from its caption to its number. The table
 * kMarkerCases serves three tests: the check of each row on a new sheet, the check that one sheet
 * reused across rows keeps no old marker, and the check that the rows leave out no profession or
 * caste.
 */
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
    using Captions = std::vector<std::string_view>;

    // Six different values, so a Score taken from one attribute tells which one it read: the 16
    // expected for "Meurtre Silenc." below can only be VITESSE.
    constexpr Attributes kBalanced { 20, 18, 16, 15, 17, 19 };

    // The lines each profession favours, by group.
    const Captions kBushiBugei { "Bajutsu", "ChikujoJutsu", "HojoJutsu", "IaiJutsu", "Jittejutsu",
        "KenJutsu", "KyuJutsu", "NaginataJutsu", "Ni-To-KenJutsu", "Senjo-Jutsu", "SoJutsu" };
    // A caption may stand in several professions' lists, as "Atemi Waza" does here and for the
    // Ninja. Each must be spelled exactly as in kSkillLines, accents included, because
    // expectMarkers compares the text.
    const Captions kBudokaBugei { "Atemi Waza", "JoJutsu", "JuJutsu", "KamaJutsu", "KarumiJutsu",
        "Nunchaku-Te", "Saï-te", "Tonfa-te", "Yari-nage-Jutsu" };
    const Captions kNinjaBugei { "Atemi Waza", "HayagakeJutsu", "IaiJutsu", "JuJutsu",
        "KarumiJutsu", "KusariJutsu", "ShurikenJutsu", "SuieiJutsu", "TantoJutsu" };
    const Captions kYakuzaBugei { "Bojutsu", "JoJutsu", "KiseruJutsu", "Shinobi-Jutsu", "Sumaï",
        "TantoJutsu" };
    const Captions kGakushoBugei { "Bojutsu", "JuJutsu" };
    const Captions kShugenjaBugei { "ShurikenJutsu", "TantoJutsu" };
    const Captions kBushiFineArts { "Armurerie", "Archerie", "Danse Kagaku", "Go", "Fauconnerie",
        "Héraldique", "Cha-no-yu" };
    const Captions kShugenjaFineArts { "Calligraphie", "Littérature cl.", "Divination",
        "Héraldique", "Méditation", "Peinture", "Rhétorique" };
    const Captions kGakushoFineArts { "Calligraphie", "Littérature cl.", "Danse Kagura",
        "Médecine Phy.", "Médecine Herb.", "Méditation", "Peinture", "Rhétorique", "Théo. Shinten",
        "Théo. Butsu-do" };
    const Captions kYakuzaPracticalArts { "Commerce", "Pêche", "Faussaire", "Jeu", "Chasse",
        "Crocheter", "Massage" };
    const Captions kNinjaPracticalArts { "Faussaire", "Crocheter", "Torture", "Pistage" };
    // Earned by caste and not by profession: the Heimin rows of kMarkerCases take these lines both
    // without a profession and on top of the Budoka's.
    const Captions kHeiminLines { "Danse Dengaku", "Pêche", "Chasse" };

    // Builds the expected set of a row from shared lists plus a few captions of its own. The lists
    // come as pointers, so they are not copied into the initializer list. The order of the result
    // and any repeated caption do not matter, since expectMarkers only asks whether a caption is
    // present.
    Captions join(std::initializer_list<const Captions*> parts, Captions more = {})
    {
        Captions all = std::move(more);
        for (const Captions* part : parts)
            all.insert(all.end(), part->begin(), part->end());
        return all;
    }

    // One combination of caste and profession with the markers it should earn. A line named in
    // neither list is expected to show "", so a row must name every line it marks; leaving one out
    // makes the test fail.
    struct MarkerCase {
        const char* name;
        int casteRoll;
        Profession profession;
        Captions plus; // lines marked "+"
        Captions star; // lines marked "*"
    };

    // Every marker of the sheet: "+" or "*" exactly where expected, "" everywhere else. Where
    // a line's own rule applies, its CSB carries the bonus exactly when its marker is set.
    void expectMarkers(const CharacterSheet& sheet, const MarkerCase& c)
    {
        // Goes from the catalogue to the lists and not the other way round, so lines that should
        // stay unmarked are checked too.
        for (int line = 0; line < kSkillLineCount; ++line) {
            const SkillLineInfo& info = kSkillLines[line];
            // Lines that can carry no marker, such as the Ninja ones, are left to the tests of
            // their own rules.
            if (info.marker == 0)
                continue;
            const auto in = [&](const Captions& set) {
                return std::find(set.begin(), set.end(), info.caption) != set.end();
            };
            // "+" is looked up first, so it would win for a caption standing in both lists; no row
            // has such a caption.
            const std::string expected = in(c.plus) ? "+" : in(c.star) ? "*" : "";
            EXPECT_EQ(sheet.marker(line), expected) << c.name << ": " << info.caption;
            // The plain sum below holds for this rule only. KenJutsu, for one, gives a Samourai
            // Bushi 10 instead of 5, and Katakana can add rank and age, so for such lines only the
            // marker is checked here and the CSB has tables further down.
            if (info.rule == LineRule::Standard) {
                // Reads the Score back from the sheet, so this checks the CSB against the Score
                // shown and not the Score itself. ComputeSheet must have run before, because
                // std::stoi throws on text that holds no number.
                const int score = std::stoi(sheet.score(line));
                // "+" and "*" are worth the same 5 on a Standard line.
                const int bonus = expected.empty() ? 0 : 5;
                // The bonus goes in before the integer division: a Score of 22 gives 27 / 5 = 5
                // with a marker and 22 / 5 = 4 without.
                EXPECT_EQ(sheet.csb(line), std::to_string((score + bonus) / 5))
                    << c.name << ": " << info.caption;
            }
        }
    }

    // Ronin, Artisan and Eta earn no marker of their own.
    const std::vector<MarkerCase> kMarkerCases {
        { "NoProfession", roll::Ronin, Profession::None, { "Katakana" }, {} },
        { "Bushi", roll::Ronin, Profession::Bushi,
            join({ &kBushiBugei, &kBushiFineArts }, { "Katakana", "Hiragana" }), {} },
        { "BushiSamourai", roll::SamouraiMoyen, Profession::Bushi,
            join({ &kBushiBugei, &kBushiFineArts }, { "Katakana", "Hiragana" }), { "Kanji" } },
        { "BushiSamouraiEnService", roll::SamouraiEnService, Profession::Bushi,
            join({ &kBushiBugei, &kBushiFineArts }, { "Katakana", "Hiragana" }), {} },
        { "Shugenja", roll::Ronin, Profession::Shugenja,
            join({ &kShugenjaBugei, &kShugenjaFineArts }, { "Katakana", "Hiragana" }),
            { "Eau Feu Terre ..." } },
        { "ShugenjaSamourai", roll::SamouraiMoyen, Profession::Shugenja,
            join({ &kShugenjaBugei, &kShugenjaFineArts }, { "Katakana", "Hiragana" }),
            { "Eau Feu Terre ..." } },
        { "Budoka", roll::Ronin, Profession::Budoka, join({ &kBudokaBugei }, { "Katakana" }), {} },
        { "Ninja", roll::EtaMoyen, Profession::Ninja,
            join({ &kNinjaBugei, &kNinjaPracticalArts }, { "Katakana" }), {} },
        { "Gakusho", roll::Ronin, Profession::Gakusho,
            join({ &kGakushoBugei, &kGakushoFineArts }, { "Katakana", "Hiragana" }),
            { "Karma Gnana ..." } },
        { "Yakuza", roll::Ronin, Profession::Yakuza,
            join({ &kYakuzaBugei, &kYakuzaPracticalArts }, { "Katakana" }), {} },
        { "HeiminNoProfession", roll::HeiminMoyen, Profession::None,
            join({ &kHeiminLines }, { "Katakana" }), {} },
        { "HeiminBudoka", roll::HeiminHaut, Profession::Budoka,
            join({ &kBudokaBugei, &kHeiminLines }, { "Katakana" }), {} },
        { "MarchandNoProfession", roll::MarchandMoyen, Profession::None, { "Commerce", "Katakana" },
            {} },
        { "ArtisanNoProfession", roll::Artisan, Profession::None, { "Katakana" }, {} },
    };

    // The sheet's columns, as the sheet shows them: each group's lines column by column, top to
    // bottom. The layout places every line from its column, so a line moved to the next column
    // would move the whole sheet's lines without any other test telling.
    struct SheetColumn {
        SkillGroup group;
        int column;
        std::vector<std::string_view> lines;
    };
    TEST(SkillColumns, AreTheSheets)
    {
        using G = SkillGroup;
        // Every pair of group and column appears once, which the count after the loop relies on.
        // The order inside each list matters as well, since the vectors are compared element by
        // element.
        const std::vector<SheetColumn> kColumns {
            { G::Bugei, 1,
                { "Atemi Waza", "Bajutsu", "Bojutsu", "ChikujoJutsu", "HayagakeJutsu", "HojoJutsu",
                    "IaiJutsu", "Jittejutsu", "JoJutsu" } },
            { G::Bugei, 2,
                { "JuJutsu", "KamaJutsu", "KarumiJutsu", "KenJutsu", "KiseruJutsu", "KusariJutsu",
                    "KyuJutsu", "MasakariJutsu", "NaginataJutsu" } },
            { G::Bugei, 3,
                { "Ni-To-KenJutsu", "Nunchaku-Te", "OnoJutsu", "Saï-te", "Senjo-Jutsu",
                    "Shinobi-Jutsu", "ShurikenJutsu", "Sodegarami", "SoJutsu" } },
            { G::Bugei, 4,
                { "SuieiJutsu", "Sumaï", "TantoJutsu", "TessenJutsu", "Tonfa-te", "YadomeJutsu",
                    "Yari-nage-Jutsu" } },
            { G::NinjaSkills, 1,
                { "NinJutsu", "NawanukeJutsu", "Meurtre Silenc.", "Garrot", "Fuki-Buri-Jutsu" } },
            { G::NinjaArts, 1, { "Yogen", "Langage clan", "Kuji-Kuri", "Hensu-Jutsu" } },
            { G::FineArts, 1,
                { "Art dramatique", "Armurerie", "Archerie", "Calligraphie", "Littérature cl.",
                    "Danse Kagaku", "Danse Dengaku", "Danse Kagura" } },
            { G::FineArts, 2,
                { "Divination", "Go", "Fauconnerie", "Héraldique", "Médecine Phy.",
                    "Médecine Herb.", "Musique Comp.", "Musique Instru." } },
            { G::FineArts, 3,
                { "Musique Chant", "Méditation", "Peinture", "Poésie", "Rhétorique", "Cha-no-yu",
                    "Théo. Shinten", "Théo. Butsu-do" } },
            { G::PracticalArts, 1,
                { "Commerce", "Artisanat", "Pêche", "Faussaire", "Jeu", "Chasse", "Crocheter",
                    "Massage", "Torture", "Pistage" } },
            { G::Languages, 1, { "Katakana", "Hiragana", "Kanji" } },
            { G::MagicSchool, 1, { "Eau Feu Terre ..." } },
            { G::Yoga, 1, { "Karma Gnana ..." } },
        };
        // Adds up the catalogue lines found in the listed columns. No pair of group and column is
        // repeated, so no line is counted twice.
        std::size_t seen = 0;
        for (const SheetColumn& c : kColumns) {
            // Collected in catalogue order, so two lines swapped within a column fail as surely as
            // a line in the wrong column.
            std::vector<std::string_view> lines;
            for (const SkillLineInfo& line : kSkillLines)
                if (line.group == c.group && line.column == c.column)
                    lines.push_back(line.caption);
            EXPECT_EQ(lines, c.lines) << GroupHeader(c.group) << ", column " << c.column;
            seen += lines.size();
        }
        // The comparisons above look only at listed columns, so an extra line put in, say, a
        // second column of Languages would pass them all. It would still count in
        // kSkillLines.size() and make the two totals differ.
        EXPECT_EQ(seen, kSkillLines.size()) << "a line stands in a column the sheet does not have";
    }

    // A case for every profession, and one for every caste that can be drawn.
    TEST(MarkerCases, CoverEveryProfessionAndCaste)
    {
        // A row holds a caste roll and not a caste, so the caste is obtained by making the draw on
        // a throwaway sheet. The parameter hides the namespace alias roll inside this lambda.
        const auto casteOf = [](int roll) {
            CharacterSheet sheet(SpinChange);
            ApplyCasteDraw(sheet, roll, 18);
            return sheet.values.caste;
        };
        const auto hasProfession = [](Profession p) {
            return std::any_of(kMarkerCases.begin(), kMarkerCases.end(),
                [p](const MarkerCase& c) { return c.profession == p; });
        };
        const auto hasCaste = [&](Caste caste) {
            return std::any_of(kMarkerCases.begin(), kMarkerCases.end(),
                [&](const MarkerCase& c) { return casteOf(c.casteRoll) == caste; });
        };
        // The expected "" means that no value was reported as uncovered. A profession added
        // without a row in kMarkerCases fails here, and the message says where the row belongs.
        EXPECT_EQ(testing::Uncovered<Profession>(hasProfession), "")
            << "kMarkerCases (tests/skills_test.cpp) needs the markers of these professions";
        EXPECT_EQ(testing::Uncovered<Caste>(hasCaste, Caste::SamouraiEnService), "")
            << "kMarkerCases (tests/skills_test.cpp) needs the markers of these castes";
    }

    // gtest finds this overload through the namespace of its argument, so it must stay in the same
    // namespace as the struct. Without it a failing row would be printed as raw bytes instead of
    // its name.
    void PrintTo(const MarkerCase& c, std::ostream* os) { *os << c.name; }

    // An empty fixture that only carries the row type. It is spelled ::testing:: because that is
    // gtest, while plain testing:: in these tests reaches helpers such as prepare and line.
    class Markers : public ::testing::TestWithParam<MarkerCase> { };

    TEST_P(Markers, AreSetExactlyOnTheFavouredLines)
    {
        // A new sheet for each row, so nothing can be left from another one; the reuse of a sheet
        // is tested separately below.
        CharacterSheet sheet(SpinChange);
        testing::prepare(sheet, GetParam().casteRoll, 18, GetParam().profession, kBalanced);
        ComputeSheet(sheet);
        expectMarkers(sheet, GetParam());
    }

    // ValuesIn copies the rows, and each becomes a test of its own, so one wrong combination does
    // not hide the others.
    INSTANTIATE_TEST_SUITE_P(
        ByProfessionAndCaste, Markers, ::testing::ValuesIn(kMarkerCases), testing::RowName);

    // One sheet through every case in turn, each with another profession or caste than the last:
    // a marker the former run set and this one does not earn shows "".
    TEST(Markers, OfAnEarlierRunAreCleared)
    {
        // Declared outside the loop on purpose: a sheet made anew for each row would have no
        // earlier markers to clear. The sharpest step is from BushiSamourai to
        // BushiSamouraiEnService, where the "+" lines stay the same and only the "*" of Kanji has
        // to go.
        CharacterSheet sheet(SpinChange);
        // Set once, since only caste and profession change from row to row.
        testing::setAttributes(sheet, kBalanced);
        for (const MarkerCase& c : kMarkerCases) {
            ApplyCasteDraw(sheet, c.casteRoll, 18);
            testing::choose(sheet, c.profession);
            ComputeSheet(sheet);
            expectMarkers(sheet, c);
        }
    }

    // One skill line after a run: the worked examples of the sheet's rules.
    struct LineCase {
        const char* name;
        Profession profession;
        int casteRoll;
        int age;
        Attributes attributes; // FORCE, AGILITE, VITESSE, SANTE, INTELLIGENCE, VOLONTE
        std::string_view caption;
        const char* score;
        const char* csb;
        const char* marker;
    };

    void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

    class SkillLine : public ::testing::TestWithParam<LineCase> { };

    TEST_P(SkillLine, ShowsScoreCsbAndMarker)
    {
        const LineCase& c = GetParam();
        CharacterSheet sheet(SpinChange);
        testing::prepare(sheet, c.casteRoll, c.age, c.profession, c.attributes);
        // Stops the test if the run did not complete, since the strings read below would then not
        // be its results.
        ASSERT_EQ(ComputeSheet(sheet).end, ComputeEnd::Completed);
        const int line = testing::line(c.caption);
        // Stops before a negative number can be used to index the sheet, and prints the caption
        // that was not found.
        ASSERT_GE(line, 0) << c.caption;
        EXPECT_EQ(sheet.score(line), c.score);
        EXPECT_EQ(sheet.csb(line), c.csb);
        EXPECT_EQ(sheet.marker(line), c.marker);
    }

    constexpr Profession None = Profession::None, Bushi = Profession::Bushi,
                         Shugenja = Profession::Shugenja, Budoka = Profession::Budoka,
                         Ninja = Profession::Ninja, Gakusho = Profession::Gakusho,
                         Yakuza = Profession::Yakuza;
    // With every attribute at 10, a Score is ten times the number of attribute values it adds: 20
    // for Commerce, 30 for Jeu.
    constexpr Attributes kTens { 10, 10, 10, 10, 10, 10 };
    // Empty braces give six zeros. The CSB then shows the bonus alone, as in the 2 of a Samourai
    // Bushi's KenJutsu, which is 10 / 5.
    constexpr Attributes kZeros {};
    constexpr Attributes kForties { 40, 40, 40, 40, 40, 40 };
    constexpr Attributes kKen { 10, 12, 10, 10, 10, 8 };
    // Changes INTELLIGENCE alone, so that rows built with it differ only in the value the
    // languages depend on.
    constexpr Attributes withIntelligence(int i) { return { 10, 10, 10, 10, i, 10 }; }

    // Pairs of rows hold the attributes still and change what earns the marker. Bajutsu has Score
    // 14 for both a Bushi and a Budoka: (14 + 5) / 5 = 3 with the marker, 14 / 5 = 2 without. The
    // row at zero shows that the 5 counts even on an empty Score, and "Eau Feu Terre ..." that "*"
    // is worth 5 too: (12 + 5) / 5 = 3.
    INSTANTIATE_TEST_SUITE_P(Standard, SkillLine,
        ::testing::Values(LineCase { "ArmurerieBushi", Bushi, roll::Ronin, 18,
                              { 10, 10, 10, 10, 14, 12 }, "Armurerie", "22", "5", "+" },
            LineCase { "ArtDramatiqueBushi", Bushi, roll::Ronin, 18, { 10, 10, 10, 10, 14, 12 },
                "Art dramatique", "24", "4", "" },
            LineCase { "DivinationShugenja", Shugenja, roll::Ronin, 18, { 10, 10, 10, 10, 10, 13 },
                "Divination", "26", "6", "+" },
            LineCase { "DivinationGakusho", Gakusho, roll::Ronin, 18, { 10, 10, 10, 10, 10, 13 },
                "Divination", "26", "5", "" },
            LineCase { "HeraldiqueShugenjaAtZero", Shugenja, roll::Ronin, 18, withIntelligence(0),
                "Héraldique", "0", "1", "+" },
            LineCase { "DanseDengakuHeiminNoProfession", None, roll::HeiminMoyen, 18, kTens,
                "Danse Dengaku", "30", "7", "+" },
            LineCase { "DanseDengakuSamouraiEnService", Bushi, roll::SamouraiEnService, 18, kTens,
                "Danse Dengaku", "30", "6", "" },
            LineCase { "JeuYakuza", Yakuza, roll::Ronin, 18, kTens, "Jeu", "30", "7", "+" },
            LineCase {
                "ArtisanatYakuza", Yakuza, roll::Ronin, 18, kTens, "Artisanat", "20", "4", "" },
            LineCase { "CommerceMarchandNoProfession", None, roll::MarchandMoyen, 18, kTens,
                "Commerce", "20", "5", "+" },
            LineCase { "BajutsuBushi", Bushi, roll::Ronin, 18, { 10, 10, 10, 10, 10, 7 }, "Bajutsu",
                "14", "3", "+" },
            LineCase { "BajutsuBudoka", Budoka, roll::Ronin, 18, { 10, 10, 10, 10, 10, 7 },
                "Bajutsu", "14", "2", "" },
            LineCase { "TantoJutsuNinjaAt40", Ninja, roll::EtaMoyen, 18, kForties, "TantoJutsu",
                "120", "25", "+" },
            LineCase { "TessenJutsuNinjaAt40", Ninja, roll::EtaMoyen, 18, kForties, "TessenJutsu",
                "120", "24", "" },
            LineCase { "EauFeuTerreShugenja", Shugenja, roll::Ronin, 18, withIntelligence(12),
                "Eau Feu Terre ...", "12", "3", "*" },
            LineCase { "EauFeuTerreGakusho", Gakusho, roll::Ronin, 18, withIntelligence(12),
                "Eau Feu Terre ...", "12", "2", "" },
            LineCase { "KarmaGnanaGakusho", Gakusho, roll::Ronin, 18, kTens, "Karma Gnana ...",
                "20", "5", "*" }),
        testing::RowName);

    // The bonus has three levels over the same Score of 30: none gives 30 / 5 = 6, a Bushi's 5
    // gives 7, and a Bushi who is also a Samourai gets 10, so 8. The caste counts only together
    // with the profession, as the Budoka and the Samourai without profession stay at 6, and
    // SamouraiEnService earns no more than a Ronin. The marker is "+" at both levels, so only the
    // CSB tells them apart.
    INSTANTIATE_TEST_SUITE_P(KenJutsu, SkillLine,
        ::testing::Values(LineCase { "BushiSamourai", Bushi, roll::SamouraiMoyen, 18, kKen,
                              "KenJutsu", "30", "8", "+" },
            LineCase { "BushiSamouraiEnService", Bushi, roll::SamouraiEnService, 18, kKen,
                "KenJutsu", "30", "7", "+" },
            LineCase { "BushiRonin", Bushi, roll::Ronin, 18, kKen, "KenJutsu", "30", "7", "+" },
            LineCase { "BudokaSamourai", Budoka, roll::SamouraiMoyen, 18, kKen, "KenJutsu", "30",
                "6", "" },
            LineCase { "NoProfessionSamourai", None, roll::SamouraiMoyen, 18, kKen, "KenJutsu",
                "30", "6", "" },
            LineCase { "BushiSamouraiAtZero", Bushi, roll::SamouraiHaut, 18, kZeros, "KenJutsu",
                "0", "2", "+" },
            LineCase { "BushiSamouraiAt40", Bushi, roll::SamouraiHaut, 18, kForties, "KenJutsu",
                "120", "26", "+" }),
        testing::RowName);

    // Work is Score plus the terms the row earns, then div 5. Katakana for a Bushi SamouraiMoyen
    // aged 18 is 40 + 20 + 18 = 78, so 15. For a Shugenja the sum is doubled, then capped:
    // HeiminHaut at 21 has 60 + 30 + 21 = 111, doubled to 222, cut to 100, so 20. A Shugenja
    // Ronin's Hiragana takes no rank: (20 + 5) x 2 = 50, so 10. Kanji adds 5 for a Bushi Samourai
    // alone, 45 / 5 = 9 against 8.
    INSTANTIATE_TEST_SUITE_P(Languages, SkillLine,
        ::testing::Values(LineCase { "KatakanaNoProfessionSamourai", None, roll::SamouraiMoyen, 18,
                              withIntelligence(20), "Katakana", "40", "9", "+" },
            LineCase { "KatakanaBushiSamourai", Bushi, roll::SamouraiMoyen, 18,
                withIntelligence(20), "Katakana", "40", "15", "+" },
            LineCase { "KatakanaBushiEta", Bushi, roll::EtaInferieur, 18, withIntelligence(20),
                "Katakana", "40", "10", "+" },
            LineCase { "KatakanaBudokaHeimin", Budoka, roll::HeiminHaut, 16, withIntelligence(10),
                "Katakana", "20", "13", "+" },
            LineCase { "KatakanaShugenjaHeiminCapped", Shugenja, roll::HeiminHaut, 21,
                withIntelligence(30), "Katakana", "60", "20", "+" },
            LineCase { "KatakanaShugenjaArtisanDoubled", Shugenja, roll::Artisan, 18,
                withIntelligence(10), "Katakana", "20", "10", "+" },
            LineCase { "HiraganaBushiSamourai", Bushi, roll::SamouraiMoyen, 18,
                withIntelligence(20), "Hiragana", "40", "13", "+" },
            LineCase { "HiraganaNoProfessionSamourai", None, roll::SamouraiMoyen, 18,
                withIntelligence(20), "Hiragana", "40", "8", "" },
            LineCase { "HiraganaBudokaMarchand", Budoka, roll::MarchandMoyen, 18,
                withIntelligence(20), "Hiragana", "40", "8", "" },
            LineCase { "HiraganaNinjaEta", Ninja, roll::EtaMoyen, 18, withIntelligence(20),
                "Hiragana", "40", "8", "" },
            LineCase { "HiraganaYakuzaHeimin", Yakuza, roll::HeiminMoyen, 18, withIntelligence(20),
                "Hiragana", "40", "8", "" },
            LineCase { "HiraganaGakushoMarchand", Gakusho, roll::MarchandMoyen, 18,
                withIntelligence(15), "Hiragana", "30", "11", "+" },
            LineCase { "HiraganaGakushoHeimin", Gakusho, roll::HeiminMoyen, 18,
                withIntelligence(15), "Hiragana", "30", "7", "+" },
            LineCase { "HiraganaShugenjaRoninDoubled", Shugenja, roll::Ronin, 18,
                withIntelligence(10), "Hiragana", "20", "10", "+" },
            LineCase { "HiraganaShugenjaEtaCapped", Shugenja, roll::EtaInferieur, 18,
                withIntelligence(40), "Hiragana", "80", "20", "+" },
            LineCase { "KanjiBushiSamourai", Bushi, roll::SamouraiMoyen, 18, withIntelligence(20),
                "Kanji", "40", "9", "*" },
            LineCase { "KanjiBushiSamouraiEnService", Bushi, roll::SamouraiEnService, 18,
                withIntelligence(20), "Kanji", "40", "8", "" },
            LineCase { "KanjiShugenjaSamourai", Shugenja, roll::SamouraiMoyen, 18,
                withIntelligence(20), "Kanji", "40", "8", "" }),
        testing::RowName);

    // A Ninja line has no marker; its CSB is one point above Score div 5.
    INSTANTIATE_TEST_SUITE_P(NinjaExtraPoint, SkillLine,
        ::testing::Values(LineCase { "Vitesse4", Ninja, roll::EtaMoyen, 18,
                              { 10, 10, 4, 10, 10, 10 }, "Meurtre Silenc.", "4", "1", "" },
            LineCase { "Vitesse5", Ninja, roll::EtaMoyen, 18, { 10, 10, 5, 10, 10, 10 },
                "Meurtre Silenc.", "5", "2", "" },
            LineCase { "Vitesse9", Ninja, roll::EtaMoyen, 18, { 10, 10, 9, 10, 10, 10 },
                "Meurtre Silenc.", "9", "2", "" },
            LineCase { "Vitesse10", Ninja, roll::EtaMoyen, 18, { 10, 10, 10, 10, 10, 10 },
                "Meurtre Silenc.", "10", "3", "" }),
        testing::RowName);

    // The Katakana and Hiragana CSB over every INTELLIGENCE from 0 to 40, against their rules
    // written out here: Score 2 x INTELLIGENCE, and a CSB of work div 5 whose work takes the rank
    // term (10 per level), the age, the 5, and a Shugenja's doubling capped at 100 as the case has
    // them.
    struct LanguageCase {
        const char* name;
        Profession profession;
        int casteRoll, age;
        const char* line;
        // A plain function pointer, which only a lambda without captures converts to. The lambda
        // cannot see its row, so rank and age are written into it as numbers and must be changed
        // together with casteRoll and age.
        int (*work)(int intelligence);
    };

    // Doubles first and caps second. A sum of 85 becomes 170 and is cut to 100, so a Shugenja's
    // CSB stops at 100 / 5 = 20.
    int cap(int work) { return std::min(100, 2 * work); } // a Shugenja's

    // Trying every value covers both sides of each step of the division, which single examples can
    // miss: with 2 x INTELLIGENCE + 5, the CSB is 9 / 5 = 1 at 2 and 11 / 5 = 2 at 3. It also
    // finds where the cap sets in: the Shugenja of HeiminHaut reaches 100 at INTELLIGENCE 2, with
    // 2 x (4 + 46).
    TEST(Languages, CsbFollowsItsRuleAtEveryIntelligence)
    {
        // Each formula is written out from the rule and calls none of the code under test except
        // through the sheet. The same caste can count differently by profession and language: a
        // Ronin gives a Budoka's Katakana just the 5, but a Bushi's Hiragana three levels and the
        // 5.
        const std::vector<LanguageCase> cases {
            { "KatakanaNoProfessionSamourai", Profession::None, roll::SamouraiMoyen, 18, "Katakana",
                [](int i) { return 2 * i + 5; } },
            { "KatakanaBushiSamouraiMoyen", Profession::Bushi, roll::SamouraiMoyen, 18, "Katakana",
                [](int i) { return 2 * i + 10 * 2 + 18; } },
            { "KatakanaBudokaEtaHaut", Profession::Budoka, roll::EtaHaut, 18, "Katakana",
                [](int i) { return 2 * i + 10 * 3; } },
            { "KatakanaYakuzaHeiminInferieur", Profession::Yakuza, roll::HeiminInferieur, 21,
                "Katakana", [](int i) { return 2 * i + 10 * 1 + 21; } },
            { "KatakanaShugenjaArtisan", Profession::Shugenja, roll::Artisan, 18, "Katakana",
                [](int i) { return cap(2 * i + 5); } },
            // The castes that give Katakana nothing of their own: the 5, not the rank.
            { "KatakanaYakuzaSamouraiEnService", Profession::Yakuza, roll::SamouraiEnService, 18,
                "Katakana", [](int i) { return 2 * i + 5; } },
            { "KatakanaBudokaRonin", Profession::Budoka, roll::Ronin, 18, "Katakana",
                [](int i) { return 2 * i + 5; } },
            { "KatakanaGakushoMarchand", Profession::Gakusho, roll::MarchandMoyen, 18, "Katakana",
                [](int i) { return 2 * i + 5; } },
            { "KatakanaShugenjaHeiminHaut", Profession::Shugenja, roll::HeiminHaut, 16, "Katakana",
                [](int i) { return cap(2 * i + 10 * 3 + 16); } },
            { "HiraganaBushiRoninHaut", Profession::Bushi, roll::Ronin, 18, "Hiragana",
                [](int i) { return 2 * i + 10 * 3 + 5; } },
            { "HiraganaGakushoMarchandMoyen", Profession::Gakusho, roll::MarchandMoyen, 18,
                "Hiragana", [](int i) { return 2 * i + 10 * 2 + 5; } },
            { "HiraganaGakushoHeimin", Profession::Gakusho, roll::HeiminMoyen, 18, "Hiragana",
                [](int i) { return 2 * i + 5; } },
            { "HiraganaShugenjaEtaInferieur", Profession::Shugenja, roll::EtaInferieur, 18,
                "Hiragana", [](int i) { return cap(2 * i + 10 * 1 + 5); } },
            { "HiraganaBudokaEta", Profession::Budoka, roll::EtaMoyen, 18, "Hiragana",
                [](int i) { return 2 * i; } },
        };
        for (const LanguageCase& c : cases)
            for (int intelligence = 0; intelligence <= 40; ++intelligence) {
                // Made anew for every value, so no result can depend on the INTELLIGENCE tried
                // before.
                CharacterSheet sheet(SpinChange);
                testing::prepare(
                    sheet, c.casteRoll, c.age, c.profession, { 10, 10, 10, 10, intelligence, 10 });
                ComputeSheet(sheet);
                const int line = testing::line(c.line);
                // The Score is the same for every row, because rank, age and doubling enter only
                // the CSB.
                EXPECT_EQ(sheet.score(line), std::to_string(2 * intelligence)) << c.name;
                EXPECT_EQ(sheet.csb(line), std::to_string(c.work(intelligence) / 5))
                    << c.name << ", INTELLIGENCE " << intelligence;
            }
    }

    // Expected values for all the Ninja lines of one sheet. The pairs carry no caption, so a pair
    // belongs to a line by position alone. Each row must give all nine, since a shorter list would
    // leave null pointers at the end.
    struct NinjaCase {
        const char* name;
        int casteRoll;
        Attributes attributes;
        std::array<std::pair<const char*, const char*>, 9> lines; // Score, CSB in catalogue order
    };

    void PrintTo(const NinjaCase& c, std::ostream* os) { *os << c.name; }

    class NinjaLines : public ::testing::TestWithParam<NinjaCase> { };

    // Covers the lines that expectMarkers passes over, and checks them in full for a Ninja
    // whatever the caste drawn.
    TEST_P(NinjaLines, AreFilledForANinjaOfAnyCaste)
    {
        const NinjaCase& c = GetParam();
        CharacterSheet sheet(SpinChange);
        testing::prepare(sheet, c.casteRoll, 18, Profession::Ninja, c.attributes);
        ComputeSheet(sheet);
        // Counts the Ninja lines met so far, and so is also the index of the expected pair. A
        // Ninja line moved within the catalogue needs its pair moved in every row.
        int next = 0;
        for (int line = 0; line < kSkillLineCount; ++line) {
            if (kSkillLines[line].rule != LineRule::Ninja)
                continue;
            // Stops before a tenth Ninja line would read past the end of the array.
            ASSERT_LT(next, 9);
            EXPECT_EQ(sheet.score(line), c.lines[next].first) << kSkillLines[line].caption;
            EXPECT_EQ(sheet.csb(line), c.lines[next].second) << kSkillLines[line].caption;
            ++next;
        }
        // The loop alone would pass with too few Ninja lines, or with none; this makes sure every
        // expected pair was compared.
        EXPECT_EQ(next, 9);
    }

    // NinJutsu, NawanukeJutsu, Meurtre Silenc., Garrot, Fuki-Buri-Jutsu, Yogen, Langage clan,
    // Kuji-Kuri, Hensu-Jutsu.
    INSTANTIATE_TEST_SUITE_P(Cases, NinjaLines,
        ::testing::Values(
            NinjaCase { "BalancedEta", roll::EtaMoyen, kBalanced,
                { { { "51", "11" }, { "53", "11" }, { "16", "4" }, { "36", "8" }, { "18", "4" },
                    { "35", "8" }, { "34", "7" }, { "52", "11" }, { "36", "8" } } } },
            NinjaCase { "BalancedRonin", roll::Ronin, kBalanced,
                { { { "51", "11" }, { "53", "11" }, { "16", "4" }, { "36", "8" }, { "18", "4" },
                    { "35", "8" }, { "34", "7" }, { "52", "11" }, { "36", "8" } } } },
            NinjaCase { "AllZero", roll::EtaMoyen, kZeros,
                { { { "0", "1" }, { "0", "1" }, { "0", "1" }, { "0", "1" }, { "0", "1" },
                    { "0", "1" }, { "0", "1" }, { "0", "1" }, { "0", "1" } } } },
            NinjaCase { "All40", roll::EtaMoyen, kForties,
                { { { "120", "25" }, { "120", "25" }, { "40", "9" }, { "80", "17" }, { "40", "9" },
                    { "80", "17" }, { "80", "17" }, { "120", "25" }, { "80", "17" } } } }),
        testing::RowName);

} // namespace
} // namespace feuille
