#include "catalogue.h"

#include "table.h"

#include <utility>

namespace feuille {

namespace {

    constexpr Formula weight(Attribute a)
    {
        Formula f;
        f.weight[static_cast<int>(a)] = 1;
        return f;
    }
    constexpr Formula FORCE = weight(Attribute::Force);
    constexpr Formula AGILITE = weight(Attribute::Agilite);
    constexpr Formula VITESSE = weight(Attribute::Vitesse);
    constexpr Formula SANTE = weight(Attribute::Sante);
    constexpr Formula INTELLIGENCE = weight(Attribute::Intelligence);
    constexpr Formula VOLONTE = weight(Attribute::Volonte);

    constexpr ProfessionSet only(Profession p) { return ProfessionSet {} | p; }
    constexpr ProfessionSet Bushi = only(Profession::Bushi);
    constexpr ProfessionSet Shugenja = only(Profession::Shugenja);
    constexpr ProfessionSet Budoka = only(Profession::Budoka);
    constexpr ProfessionSet Ninja = only(Profession::Ninja);
    constexpr ProfessionSet Gakusho = only(Profession::Gakusho);
    constexpr ProfessionSet Yakuza = only(Profession::Yakuza);

    constexpr Condition none {};
    constexpr Condition when(ProfessionSet p) { return { p, Caste::None, false }; }
    constexpr Condition casteOr(Caste caste, ProfessionSet p = {}) { return { p, caste, false }; }
    constexpr Condition casteAnd(Caste caste, ProfessionSet p) { return { p, caste, true }; }

    using G = SkillGroup;
    using R = LineRule;

} // namespace

// One row per skill line: caption, group, display column, base formula, bonus condition, marker,
// and, for the lines with a rule of their own, that rule. The bonus adds 5 before the CSB is
// taken and sets the marker.
// clang-format off
constexpr std::array<SkillLineInfo, kSkillLineCount> kSkillLines { {
    // Bugeï, column 1
    { "Atemi Waza", G::Bugei, 1, FORCE + AGILITE + VOLONTE, when(Budoka | Ninja), '+' },
    { "Bajutsu", G::Bugei, 1, 2 * VOLONTE, when(Bushi), '+' },
    { "Bojutsu", G::Bugei, 1, FORCE + VITESSE + VOLONTE, when(Gakusho | Yakuza), '+' },
    { "ChikujoJutsu", G::Bugei, 1, INTELLIGENCE + VOLONTE, when(Bushi), '+' },
    { "HayagakeJutsu", G::Bugei, 1, SANTE + VOLONTE, when(Ninja), '+' },
    { "HojoJutsu", G::Bugei, 1, AGILITE + VITESSE, when(Bushi), '+' },
    { "IaiJutsu", G::Bugei, 1, AGILITE + VITESSE, when(Bushi | Ninja), '+' },
    { "Jittejutsu", G::Bugei, 1, AGILITE + VITESSE + VOLONTE, when(Bushi), '+' },
    { "JoJutsu", G::Bugei, 1, AGILITE + VOLONTE, when(Budoka | Yakuza), '+' },
    // Bugeï, column 2
    { "JuJutsu", G::Bugei, 2, AGILITE + VITESSE + VOLONTE, when(Gakusho | Budoka | Ninja), '+' },
    { "KamaJutsu", G::Bugei, 2, FORCE + AGILITE + VOLONTE, when(Budoka), '+' },
    { "KarumiJutsu", G::Bugei, 2, AGILITE + VOLONTE, when(Budoka | Ninja), '+' },
    { "KenJutsu", G::Bugei, 2, FORCE + AGILITE + VOLONTE, when(Bushi), '+', R::KenJutsu },
    { "KiseruJutsu", G::Bugei, 2, FORCE + AGILITE + VOLONTE, when(Yakuza), '+' },
    { "KusariJutsu", G::Bugei, 2, FORCE + AGILITE + VOLONTE, when(Ninja), '+' },
    { "KyuJutsu", G::Bugei, 2, FORCE + AGILITE + VOLONTE, when(Bushi), '+' },
    { "MasakariJutsu", G::Bugei, 2, FORCE + AGILITE + VOLONTE, none, '+' },
    { "NaginataJutsu", G::Bugei, 2, FORCE + AGILITE + VOLONTE, when(Bushi), '+' },
    // Bugeï, column 3
    { "Ni-To-KenJutsu", G::Bugei, 3, FORCE + AGILITE + VOLONTE, when(Bushi), '+' },
    { "Nunchaku-Te", G::Bugei, 3, FORCE + AGILITE + VOLONTE, when(Budoka), '+' },
    { "OnoJutsu", G::Bugei, 3, FORCE + AGILITE + VOLONTE, none, '+' },
    { "Saï-te", G::Bugei, 3, FORCE + AGILITE + VOLONTE, when(Budoka), '+' },
    { "Senjo-Jutsu", G::Bugei, 3, INTELLIGENCE + VOLONTE, when(Bushi), '+' },
    { "Shinobi-Jutsu", G::Bugei, 3, AGILITE + VITESSE + VOLONTE, when(Yakuza), '+' },
    { "ShurikenJutsu", G::Bugei, 3, VITESSE + VOLONTE, when(Ninja | Shugenja), '+' },
    { "Sodegarami", G::Bugei, 3, FORCE + VITESSE + VOLONTE, none, '+' },
    { "SoJutsu", G::Bugei, 3, FORCE + VITESSE + VOLONTE, when(Bushi), '+' },
    // Bugeï, column 4
    { "SuieiJutsu", G::Bugei, 4, FORCE + SANTE + VOLONTE, when(Ninja), '+' },
    { "Sumaï", G::Bugei, 4, FORCE + AGILITE + VOLONTE, when(Yakuza), '+' },
    { "TantoJutsu", G::Bugei, 4, FORCE + AGILITE + VOLONTE, when(Shugenja | Ninja | Yakuza), '+' },
    { "TessenJutsu", G::Bugei, 4, AGILITE + VITESSE + VOLONTE, none, '+' },
    { "Tonfa-te", G::Bugei, 4, FORCE + AGILITE + VOLONTE, when(Budoka), '+' },
    { "YadomeJutsu", G::Bugei, 4, VITESSE + VOLONTE, none, '+' },
    { "Yari-nage-Jutsu", G::Bugei, 4, AGILITE + VOLONTE, when(Budoka), '+' },

    // Compétences Ninja and Arts Ninja: no bonus, no marker, CSB one point above Score div 5.
    { "NinJutsu", G::NinjaSkills, 1, INTELLIGENCE + VITESSE + AGILITE, none, 0, R::Ninja, "Edit163", "Edit172" },
    { "NawanukeJutsu", G::NinjaSkills, 1, VOLONTE + VITESSE + AGILITE, none, 0, R::Ninja, "Edit164", "Edit173" },
    { "Meurtre Silenc.", G::NinjaSkills, 1, VITESSE, none, 0, R::Ninja, "Edit165", "Edit174" },
    { "Garrot", G::NinjaSkills, 1, VITESSE + FORCE, none, 0, R::Ninja, "Edit166", "Edit175" },
    { "Fuki-Buri-Jutsu", G::NinjaSkills, 1, AGILITE, none, 0, R::Ninja, "Edit167", "Edit176" },
    { "Yogen", G::NinjaArts, 1, AGILITE + INTELLIGENCE, none, 0, R::Ninja, "Edit169", "Edit178" },
    { "Langage clan", G::NinjaArts, 1, 2 * INTELLIGENCE, none, 0, R::Ninja, "Edit168", "Edit177" },
    { "Kuji-Kuri", G::NinjaArts, 1, AGILITE + 2 * INTELLIGENCE, none, 0, R::Ninja, "Edit170", "Edit179" },
    { "Hensu-Jutsu", G::NinjaArts, 1, VOLONTE + INTELLIGENCE, none, 0, R::Ninja, "Edit171", "Edit180" },

    // Arts Fins, column 1
    { "Art dramatique", G::FineArts, 1, AGILITE + INTELLIGENCE, none, '+' },
    { "Armurerie", G::FineArts, 1, AGILITE + VOLONTE, when(Bushi), '+' },
    { "Archerie", G::FineArts, 1, AGILITE + VOLONTE, when(Bushi), '+' },
    { "Calligraphie", G::FineArts, 1, 2 * AGILITE + VOLONTE, when(Shugenja | Gakusho), '+' },
    { "Littérature cl.", G::FineArts, 1, 2 * INTELLIGENCE, when(Shugenja | Gakusho), '+' },
    { "Danse Kagaku", G::FineArts, 1, AGILITE + VITESSE + INTELLIGENCE, when(Bushi), '+' },
    { "Danse Dengaku", G::FineArts, 1, AGILITE + VITESSE + INTELLIGENCE, casteOr(Caste::Heimin), '+' },
    { "Danse Kagura", G::FineArts, 1, AGILITE + VITESSE + INTELLIGENCE, when(Gakusho), '+' },
    // Arts Fins, column 2
    { "Divination", G::FineArts, 2, 2 * VOLONTE, when(Shugenja), '+' },
    { "Go", G::FineArts, 2, INTELLIGENCE + VOLONTE, when(Bushi), '+' },
    { "Fauconnerie", G::FineArts, 2, INTELLIGENCE + VOLONTE, when(Bushi), '+' },
    { "Héraldique", G::FineArts, 2, INTELLIGENCE, when(Bushi | Shugenja), '+' },
    { "Médecine Phy.", G::FineArts, 2, AGILITE + INTELLIGENCE + VOLONTE, when(Gakusho), '+' },
    { "Médecine Herb.", G::FineArts, 2, 2 * INTELLIGENCE, when(Gakusho), '+' },
    { "Musique Comp.", G::FineArts, 2, 2 * INTELLIGENCE, none, '+' },
    { "Musique Instru.", G::FineArts, 2, AGILITE + INTELLIGENCE, none, '+' },
    // Arts Fins, column 3
    { "Musique Chant", G::FineArts, 3, INTELLIGENCE + VOLONTE, none, '+' },
    { "Méditation", G::FineArts, 3, VOLONTE, when(Shugenja | Gakusho), '+' },
    { "Peinture", G::FineArts, 3, AGILITE + INTELLIGENCE + VOLONTE, when(Shugenja | Gakusho), '+' },
    { "Poésie", G::FineArts, 3, 2 * INTELLIGENCE + VOLONTE, none, '+' },
    { "Rhétorique", G::FineArts, 3, INTELLIGENCE + 2 * VOLONTE, when(Shugenja | Gakusho), '+' },
    { "Cha-no-yu", G::FineArts, 3, AGILITE + INTELLIGENCE + VOLONTE, when(Bushi), '+' },
    { "Théo. Shinten", G::FineArts, 3, INTELLIGENCE + VOLONTE, when(Gakusho), '+' },
    { "Théo. Butsu-do", G::FineArts, 3, INTELLIGENCE + VOLONTE, when(Gakusho), '+' },

    // Arts Pratiques
    { "Commerce", G::PracticalArts, 1, INTELLIGENCE + VOLONTE, casteOr(Caste::Marchand, Yakuza), '+' },
    { "Artisanat", G::PracticalArts, 1, AGILITE + INTELLIGENCE, none, '+' },
    { "Pêche", G::PracticalArts, 1, AGILITE + INTELLIGENCE + VOLONTE, casteOr(Caste::Heimin, Yakuza), '+' },
    { "Faussaire", G::PracticalArts, 1, 2 * AGILITE + VOLONTE, when(Yakuza | Ninja), '+' },
    { "Jeu", G::PracticalArts, 1, AGILITE + INTELLIGENCE + VOLONTE, when(Yakuza), '+' },
    { "Chasse", G::PracticalArts, 1, AGILITE + INTELLIGENCE + VOLONTE, casteOr(Caste::Heimin, Yakuza), '+' },
    { "Crocheter", G::PracticalArts, 1, INTELLIGENCE + VOLONTE, when(Yakuza | Ninja), '+' },
    { "Massage", G::PracticalArts, 1, AGILITE + INTELLIGENCE, when(Yakuza), '+' },
    { "Torture", G::PracticalArts, 1, AGILITE + VOLONTE, when(Ninja), '+' },
    { "Pistage", G::PracticalArts, 1, INTELLIGENCE + VOLONTE, when(Ninja), '+' },

    // Langues. Katakana and Hiragana build their CSB from caste, rank and age (rules of their
    // own); Kanji needs a Bushi of the caste Samouraï.
    { "Katakana", G::Languages, 1, 2 * INTELLIGENCE, none, '+', R::Katakana },
    { "Hiragana", G::Languages, 1, 2 * INTELLIGENCE, when(Bushi | Shugenja | Gakusho), '+', R::Hiragana },
    { "Kanji", G::Languages, 1, 2 * INTELLIGENCE, casteAnd(Caste::Samourai, Bushi), '*' },

    { "Eau Feu Terre ...", G::MagicSchool, 1, INTELLIGENCE, when(Shugenja), '*' },
    { "Karma Gnana ...", G::Yoga, 1, INTELLIGENCE + VOLONTE, when(Gakusho), '*' },
} };
// clang-format on

namespace {
    constexpr int countMarkers()
    {
        int n = 0;
        for (const auto& line : kSkillLines)
            n += line.marker != 0;
        return n;
    }
    static_assert(
        countMarkers() == kMarkerCount, "every line but the nine Ninja lines has a marker");

    constexpr std::array<std::int8_t, kSkillLineCount> markerIndices()
    {
        std::array<std::int8_t, kSkillLineCount> index {};
        int next = 0;
        for (int i = 0; i < kSkillLineCount; ++i)
            index[i] = static_cast<std::int8_t>(kSkillLines[i].marker ? next++ : -1);
        return index;
    }
    constexpr auto kMarkerIndex = markerIndices();

    constexpr std::array<LineRange, kSkillGroupCount> groupRanges()
    {
        std::array<LineRange, kSkillGroupCount> ranges {};
        for (int i = kSkillLineCount - 1; i >= 0; --i) {
            LineRange& r = ranges[static_cast<int>(kSkillLines[i].group)];
            if (r.end == 0)
                r.end = i + 1;
            r.begin = i;
        }
        return ranges;
    }
    constexpr auto kGroupRanges = groupRanges();

    // Every line between a group's first and last line belongs to that group.
    constexpr bool groupsAreContiguous()
    {
        for (int g = 0; g < kSkillGroupCount; ++g)
            for (int i = kGroupRanges[g].begin; i < kGroupRanges[g].end; ++i)
                if (static_cast<int>(kSkillLines[i].group) != g)
                    return false;
        return true;
    }
    static_assert(groupsAreContiguous(), "a group's lines stand together in the catalogue");

    // Display order: the groups in the order of SkillGroup, none empty, and within a group the
    // columns from left to right.
    constexpr bool inDisplayOrder()
    {
        for (int g = 0; g < kSkillGroupCount; ++g)
            if (kGroupRanges[g].begin >= kGroupRanges[g].end
                || (g > 0 && kGroupRanges[g].begin != kGroupRanges[g - 1].end))
                return false;
        for (int i = 1; i < kSkillLineCount; ++i)
            if (kSkillLines[i].group == kSkillLines[i - 1].group
                && kSkillLines[i].column < kSkillLines[i - 1].column)
                return false;
        return kSkillLines[0].column == 1;
    }
    static_assert(inDisplayOrder(), "the catalogue lists its lines in display order");

    // The Ninja lines, and they alone, follow the Ninja rule, have no marker and carry the
    // sheet's own control names; every other line has a "+" or "*" marker.
    constexpr bool ninjaLinesApart()
    {
        for (const SkillLineInfo& line : kSkillLines) {
            const bool ninjaGroup
                = line.group == SkillGroup::NinjaSkills || line.group == SkillGroup::NinjaArts;
            const bool ninjaRule = line.rule == LineRule::Ninja;
            const bool named = !line.scoreControl.empty() && !line.csbControl.empty();
            const bool unnamed = line.scoreControl.empty() && line.csbControl.empty();
            if (ninjaGroup != ninjaRule || (ninjaRule ? line.marker != 0 || !named : !unnamed))
                return false;
            if (!ninjaRule && line.marker != '+' && line.marker != '*')
                return false;
        }
        return true;
    }
    static_assert(ninjaLinesApart());

    // KenJutsu, Katakana and Hiragana have rules of their own, each on its one line.
    constexpr bool ownRulesOnTheirLines()
    {
        constexpr std::array<std::pair<LineRule, std::string_view>, 3> own { {
            { LineRule::KenJutsu, "KenJutsu" },
            { LineRule::Katakana, "Katakana" },
            { LineRule::Hiragana, "Hiragana" },
        } };
        for (const SkillLineInfo& line : kSkillLines)
            for (const auto& [rule, caption] : own)
                if ((line.rule == rule) != (line.caption == caption))
                    return false;
        return true;
    }
    static_assert(ownRulesOnTheirLines());

    constexpr bool captionsUnique()
    {
        for (int i = 0; i < kSkillLineCount; ++i)
            for (int j = i + 1; j < kSkillLineCount; ++j)
                if (kSkillLines[i].caption == kSkillLines[j].caption)
                    return false;
        return true;
    }
    static_assert(captionsUnique(), "a caption names one line");

    struct GroupInfo {
        SkillGroup group;
        std::string_view header;
    };
    constexpr std::array<GroupInfo, kSkillGroupCount> kGroups { {
        { SkillGroup::Bugei, "Bugeï" },
        { SkillGroup::NinjaSkills, "Compétences Ninja" },
        { SkillGroup::NinjaArts, "Arts Ninja" },
        { SkillGroup::FineArts, "Arts Fins" },
        { SkillGroup::PracticalArts, "Arts Pratiques" },
        { SkillGroup::Languages, "Langues" },
        { SkillGroup::MagicSchool, "Ecoles de magie" },
        { SkillGroup::Yoga, "Yogas" },
    } };
    static_assert(RowsFollowTheEnum(kGroups, &GroupInfo::group), "one row per group, in order");
} // namespace

LineRange GroupLines(SkillGroup g) { return kGroupRanges[static_cast<int>(g)]; }

int MarkerIndex(int line) { return kMarkerIndex[line]; }

std::string_view GroupHeader(SkillGroup g) { return kGroups[static_cast<int>(g)].header; }

int SkillLineIndex(std::string_view caption)
{
    for (int i = 0; i < kSkillLineCount; ++i)
        if (kSkillLines[i].caption == caption)
            return i;
    return -1;
}

} // namespace feuille
