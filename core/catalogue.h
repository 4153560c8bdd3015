// The sheet's fixed vocabulary: professions, castes, attributes and the skill lines, each with
// what the window needs to show it and what the computation needs to fill it.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string_view>

namespace feuille {

enum class Profession : std::uint8_t { None, Bushi, Shugenja, Budoka, Ninja, Gakusho, Yakuza };

// A set of professions, written `Bushi | Ninja` in the skill table: one bit per value of
// Profession (profession.h proves they all fit).
struct ProfessionSet {
    std::uint8_t bits = 0;
    static constexpr std::size_t kCapacity = std::numeric_limits<decltype(bits)>::digits;
    constexpr bool contains(Profession p) const
    {
        return p != Profession::None && (bits >> static_cast<int>(p)) & 1u;
    }
};
constexpr ProfessionSet operator|(ProfessionSet a, ProfessionSet b)
{
    return { static_cast<std::uint8_t>(a.bits | b.bits) };
}
constexpr ProfessionSet operator|(ProfessionSet a, Profession b)
{
    return a | ProfessionSet { static_cast<std::uint8_t>(1u << static_cast<int>(b)) };
}
constexpr ProfessionSet operator|(Profession a, Profession b) { return ProfessionSet {} | a | b; }

// The birth castes, None before the first draw. Rules decide on these values; each caste's text
// and its other facts are its row of kCastes (caste.h). SamouraiEnService is a caste of its own,
// not a kind of Samourai.
enum class Caste : std::uint8_t {
    None,
    SamouraiEnService,
    Samourai,
    Ronin,
    Heimin,
    Artisan,
    Marchand,
    Eta,
};

enum class Attribute : std::uint8_t { Force, Agilite, Vitesse, Sante, Intelligence, Volonte };
inline constexpr int kAttributeCount = static_cast<int>(Attribute::Volonte) + 1;

// A base formula: a weight per attribute, in the order of `Attribute`.
struct Formula {
    std::array<std::int8_t, kAttributeCount> weight {};
};
constexpr Formula operator+(Formula a, Formula b)
{
    for (int i = 0; i < kAttributeCount; ++i)
        a.weight[i] = static_cast<std::int8_t>(a.weight[i] + b.weight[i]);
    return a;
}
constexpr Formula operator*(int k, Formula f)
{
    for (auto& w : f.weight)
        w = static_cast<std::int8_t>(k * w);
    return f;
}

enum class SkillGroup : std::uint8_t {
    Bugei,
    NinjaSkills,
    NinjaArts,
    FineArts,
    PracticalArts,
    Languages,
    MagicSchool,
    Yoga
};
inline constexpr int kSkillGroupCount = static_cast<int>(SkillGroup::Yoga) + 1;
std::string_view GroupHeader(SkillGroup g);

// How a line turns its formula into Score, CSB and marker. Standard is the common rule; the
// others are the few lines with rules of their own.
enum class LineRule : std::uint8_t { Standard, Ninja, KenJutsu, Katakana, Hiragana };

// The bonus condition: the chosen profession is in `professions`, and/or the caste drawn is
// `caste`. `bothNeeded` asks for both (only Kanji); otherwise either one is enough.
struct Condition {
    ProfessionSet professions {};
    Caste caste = Caste::None;
    bool bothNeeded = false;
};

struct SkillLineInfo {
    std::string_view caption;
    SkillGroup group;
    std::uint8_t column; // display column within the group, from 1
    Formula formula;
    Condition bonus;
    char marker; // '+', '*', or 0 for the Ninja lines, which have no marker
    LineRule rule = LineRule::Standard;
};

// The words the skill table is written in: the attributes as formulas, the conditions, the
// groups and the rules.
namespace catalogue_terms {

    constexpr Formula weight(Attribute a)
    {
        Formula f;
        f.weight[static_cast<int>(a)] = 1;
        return f;
    }
    inline constexpr Formula FORCE = weight(Attribute::Force);
    inline constexpr Formula AGILITE = weight(Attribute::Agilite);
    inline constexpr Formula VITESSE = weight(Attribute::Vitesse);
    inline constexpr Formula SANTE = weight(Attribute::Sante);
    inline constexpr Formula INTELLIGENCE = weight(Attribute::Intelligence);
    inline constexpr Formula VOLONTE = weight(Attribute::Volonte);

    inline constexpr Condition none {};
    constexpr Condition when(ProfessionSet p) { return { p, Caste::None, false }; }
    constexpr Condition when(Profession p) { return when(ProfessionSet {} | p); }
    constexpr Condition casteOr(Caste caste, ProfessionSet p = {}) { return { p, caste, false }; }
    constexpr Condition casteOr(Caste caste, Profession p)
    {
        return casteOr(caste, ProfessionSet {} | p);
    }
    constexpr Condition casteAnd(Caste caste, Profession p)
    {
        return { ProfessionSet {} | p, caste, true };
    }

    using P = Profession;
    using G = SkillGroup;
    using R = LineRule;

    // One row per skill line: caption, group, display column, base formula, bonus condition,
    // marker, and, for the lines with a rule of their own, that rule. The bonus adds 5 before the
    // CSB is taken and sets the marker.
    // clang-format off
    inline constexpr auto kSkillLines = std::to_array<SkillLineInfo>({
        // Bugeï, column 1
        { "Atemi Waza", G::Bugei, 1, FORCE + AGILITE + VOLONTE, when(P::Budoka | P::Ninja), '+' },
        { "Bajutsu", G::Bugei, 1, 2 * VOLONTE, when(P::Bushi), '+' },
        { "Bojutsu", G::Bugei, 1, FORCE + VITESSE + VOLONTE, when(P::Gakusho | P::Yakuza), '+' },
        { "ChikujoJutsu", G::Bugei, 1, INTELLIGENCE + VOLONTE, when(P::Bushi), '+' },
        { "HayagakeJutsu", G::Bugei, 1, SANTE + VOLONTE, when(P::Ninja), '+' },
        { "HojoJutsu", G::Bugei, 1, AGILITE + VITESSE, when(P::Bushi), '+' },
        { "IaiJutsu", G::Bugei, 1, AGILITE + VITESSE, when(P::Bushi | P::Ninja), '+' },
        { "Jittejutsu", G::Bugei, 1, AGILITE + VITESSE + VOLONTE, when(P::Bushi), '+' },
        { "JoJutsu", G::Bugei, 1, AGILITE + VOLONTE, when(P::Budoka | P::Yakuza), '+' },
        // Bugeï, column 2
        { "JuJutsu", G::Bugei, 2, AGILITE + VITESSE + VOLONTE, when(P::Gakusho | P::Budoka | P::Ninja), '+' },
        { "KamaJutsu", G::Bugei, 2, FORCE + AGILITE + VOLONTE, when(P::Budoka), '+' },
        { "KarumiJutsu", G::Bugei, 2, AGILITE + VOLONTE, when(P::Budoka | P::Ninja), '+' },
        { "KenJutsu", G::Bugei, 2, FORCE + AGILITE + VOLONTE, when(P::Bushi), '+', R::KenJutsu },
        { "KiseruJutsu", G::Bugei, 2, FORCE + AGILITE + VOLONTE, when(P::Yakuza), '+' },
        { "KusariJutsu", G::Bugei, 2, FORCE + AGILITE + VOLONTE, when(P::Ninja), '+' },
        { "KyuJutsu", G::Bugei, 2, FORCE + AGILITE + VOLONTE, when(P::Bushi), '+' },
        { "MasakariJutsu", G::Bugei, 2, FORCE + AGILITE + VOLONTE, none, '+' },
        { "NaginataJutsu", G::Bugei, 2, FORCE + AGILITE + VOLONTE, when(P::Bushi), '+' },
        // Bugeï, column 3
        { "Ni-To-KenJutsu", G::Bugei, 3, FORCE + AGILITE + VOLONTE, when(P::Bushi), '+' },
        { "Nunchaku-Te", G::Bugei, 3, FORCE + AGILITE + VOLONTE, when(P::Budoka), '+' },
        { "OnoJutsu", G::Bugei, 3, FORCE + AGILITE + VOLONTE, none, '+' },
        { "Saï-te", G::Bugei, 3, FORCE + AGILITE + VOLONTE, when(P::Budoka), '+' },
        { "Senjo-Jutsu", G::Bugei, 3, INTELLIGENCE + VOLONTE, when(P::Bushi), '+' },
        { "Shinobi-Jutsu", G::Bugei, 3, AGILITE + VITESSE + VOLONTE, when(P::Yakuza), '+' },
        { "ShurikenJutsu", G::Bugei, 3, VITESSE + VOLONTE, when(P::Ninja | P::Shugenja), '+' },
        { "Sodegarami", G::Bugei, 3, FORCE + VITESSE + VOLONTE, none, '+' },
        { "SoJutsu", G::Bugei, 3, FORCE + VITESSE + VOLONTE, when(P::Bushi), '+' },
        // Bugeï, column 4
        { "SuieiJutsu", G::Bugei, 4, FORCE + SANTE + VOLONTE, when(P::Ninja), '+' },
        { "Sumaï", G::Bugei, 4, FORCE + AGILITE + VOLONTE, when(P::Yakuza), '+' },
        { "TantoJutsu", G::Bugei, 4, FORCE + AGILITE + VOLONTE, when(P::Shugenja | P::Ninja | P::Yakuza), '+' },
        { "TessenJutsu", G::Bugei, 4, AGILITE + VITESSE + VOLONTE, none, '+' },
        { "Tonfa-te", G::Bugei, 4, FORCE + AGILITE + VOLONTE, when(P::Budoka), '+' },
        { "YadomeJutsu", G::Bugei, 4, VITESSE + VOLONTE, none, '+' },
        { "Yari-nage-Jutsu", G::Bugei, 4, AGILITE + VOLONTE, when(P::Budoka), '+' },

        // Compétences Ninja and Arts Ninja: no bonus, no marker, CSB one point above Score div 5.
        { "NinJutsu", G::NinjaSkills, 1, INTELLIGENCE + VITESSE + AGILITE, none, 0, R::Ninja },
        { "NawanukeJutsu", G::NinjaSkills, 1, VOLONTE + VITESSE + AGILITE, none, 0, R::Ninja },
        { "Meurtre Silenc.", G::NinjaSkills, 1, VITESSE, none, 0, R::Ninja },
        { "Garrot", G::NinjaSkills, 1, VITESSE + FORCE, none, 0, R::Ninja },
        { "Fuki-Buri-Jutsu", G::NinjaSkills, 1, AGILITE, none, 0, R::Ninja },
        { "Yogen", G::NinjaArts, 1, AGILITE + INTELLIGENCE, none, 0, R::Ninja },
        { "Langage clan", G::NinjaArts, 1, 2 * INTELLIGENCE, none, 0, R::Ninja },
        { "Kuji-Kuri", G::NinjaArts, 1, AGILITE + 2 * INTELLIGENCE, none, 0, R::Ninja },
        { "Hensu-Jutsu", G::NinjaArts, 1, VOLONTE + INTELLIGENCE, none, 0, R::Ninja },

        // Arts Fins, column 1
        { "Art dramatique", G::FineArts, 1, AGILITE + INTELLIGENCE, none, '+' },
        { "Armurerie", G::FineArts, 1, AGILITE + VOLONTE, when(P::Bushi), '+' },
        { "Archerie", G::FineArts, 1, AGILITE + VOLONTE, when(P::Bushi), '+' },
        { "Calligraphie", G::FineArts, 1, 2 * AGILITE + VOLONTE, when(P::Shugenja | P::Gakusho), '+' },
        { "Littérature cl.", G::FineArts, 1, 2 * INTELLIGENCE, when(P::Shugenja | P::Gakusho), '+' },
        { "Danse Kagaku", G::FineArts, 1, AGILITE + VITESSE + INTELLIGENCE, when(P::Bushi), '+' },
        { "Danse Dengaku", G::FineArts, 1, AGILITE + VITESSE + INTELLIGENCE, casteOr(Caste::Heimin), '+' },
        { "Danse Kagura", G::FineArts, 1, AGILITE + VITESSE + INTELLIGENCE, when(P::Gakusho), '+' },
        // Arts Fins, column 2
        { "Divination", G::FineArts, 2, 2 * VOLONTE, when(P::Shugenja), '+' },
        { "Go", G::FineArts, 2, INTELLIGENCE + VOLONTE, when(P::Bushi), '+' },
        { "Fauconnerie", G::FineArts, 2, INTELLIGENCE + VOLONTE, when(P::Bushi), '+' },
        { "Héraldique", G::FineArts, 2, INTELLIGENCE, when(P::Bushi | P::Shugenja), '+' },
        { "Médecine Phy.", G::FineArts, 2, AGILITE + INTELLIGENCE + VOLONTE, when(P::Gakusho), '+' },
        { "Médecine Herb.", G::FineArts, 2, 2 * INTELLIGENCE, when(P::Gakusho), '+' },
        { "Musique Comp.", G::FineArts, 2, 2 * INTELLIGENCE, none, '+' },
        { "Musique Instru.", G::FineArts, 2, AGILITE + INTELLIGENCE, none, '+' },
        // Arts Fins, column 3
        { "Musique Chant", G::FineArts, 3, INTELLIGENCE + VOLONTE, none, '+' },
        { "Méditation", G::FineArts, 3, VOLONTE, when(P::Shugenja | P::Gakusho), '+' },
        { "Peinture", G::FineArts, 3, AGILITE + INTELLIGENCE + VOLONTE, when(P::Shugenja | P::Gakusho), '+' },
        { "Poésie", G::FineArts, 3, 2 * INTELLIGENCE + VOLONTE, none, '+' },
        { "Rhétorique", G::FineArts, 3, INTELLIGENCE + 2 * VOLONTE, when(P::Shugenja | P::Gakusho), '+' },
        { "Cha-no-yu", G::FineArts, 3, AGILITE + INTELLIGENCE + VOLONTE, when(P::Bushi), '+' },
        { "Théo. Shinten", G::FineArts, 3, INTELLIGENCE + VOLONTE, when(P::Gakusho), '+' },
        { "Théo. Butsu-do", G::FineArts, 3, INTELLIGENCE + VOLONTE, when(P::Gakusho), '+' },

        // Arts Pratiques
        { "Commerce", G::PracticalArts, 1, INTELLIGENCE + VOLONTE, casteOr(Caste::Marchand, P::Yakuza), '+' },
        { "Artisanat", G::PracticalArts, 1, AGILITE + INTELLIGENCE, none, '+' },
        { "Pêche", G::PracticalArts, 1, AGILITE + INTELLIGENCE + VOLONTE, casteOr(Caste::Heimin, P::Yakuza), '+' },
        { "Faussaire", G::PracticalArts, 1, 2 * AGILITE + VOLONTE, when(P::Yakuza | P::Ninja), '+' },
        { "Jeu", G::PracticalArts, 1, AGILITE + INTELLIGENCE + VOLONTE, when(P::Yakuza), '+' },
        { "Chasse", G::PracticalArts, 1, AGILITE + INTELLIGENCE + VOLONTE, casteOr(Caste::Heimin, P::Yakuza), '+' },
        { "Crocheter", G::PracticalArts, 1, INTELLIGENCE + VOLONTE, when(P::Yakuza | P::Ninja), '+' },
        { "Massage", G::PracticalArts, 1, AGILITE + INTELLIGENCE, when(P::Yakuza), '+' },
        { "Torture", G::PracticalArts, 1, AGILITE + VOLONTE, when(P::Ninja), '+' },
        { "Pistage", G::PracticalArts, 1, INTELLIGENCE + VOLONTE, when(P::Ninja), '+' },

        // Langues. Katakana and Hiragana build their CSB from caste, rank and age (rules of their
        // own); Kanji needs a Bushi of the caste Samouraï.
        { "Katakana", G::Languages, 1, 2 * INTELLIGENCE, none, '+', R::Katakana },
        { "Hiragana", G::Languages, 1, 2 * INTELLIGENCE, when(P::Bushi | P::Shugenja | P::Gakusho), '+', R::Hiragana },
        { "Kanji", G::Languages, 1, 2 * INTELLIGENCE, casteAnd(Caste::Samourai, P::Bushi), '*' },

        { "Eau Feu Terre ...", G::MagicSchool, 1, INTELLIGENCE, when(P::Shugenja), '*' },
        { "Karma Gnana ...", G::Yoga, 1, INTELLIGENCE + VOLONTE, when(P::Gakusho), '*' },
    });
    // clang-format on

} // namespace catalogue_terms

using catalogue_terms::kSkillLines;
inline constexpr int kSkillLineCount = static_cast<int>(kSkillLines.size());

// The display indices [begin, end) of a group's lines; the catalogue keeps each group together.
struct LineRange {
    int begin, end;
};
LineRange GroupLines(SkillGroup g);

// Display index of the line with that caption, or -1.
constexpr int SkillLineIndex(std::string_view caption)
{
    const auto* found = std::find_if(kSkillLines.begin(), kSkillLines.end(),
        [caption](const SkillLineInfo& line) { return line.caption == caption; });
    return found == kSkillLines.end() ? -1 : static_cast<int>(found - kSkillLines.begin());
}

} // namespace feuille
