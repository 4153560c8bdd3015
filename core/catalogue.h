// The sheet's fixed vocabulary: professions, attributes and the 82 skill lines, each with what
// the window needs to show it and what the computation needs to fill it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace feuille {

enum class Profession : std::uint8_t { None, Bushi, Shugenja, Budoka, Ninja, Gakusho, Yakuza };

// A set of professions, written `Bushi | Ninja` in the skill table: one bit per value of
// Profession (profession.h proves they all fit).
struct ProfessionSet {
    static constexpr std::size_t kCapacity = 8;
    std::uint8_t bits = 0;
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
// and its other facts are its row of kCastes (caste.h). "Samouraï en Service" is a caste of its
// own, not a kind of "Samouraï".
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
    std::string_view scoreControl {}; // fixed control names where the sheet has them
    std::string_view csbControl {};
};

inline constexpr int kSkillLineCount = 82;
inline constexpr int kMarkerCount = 73;

// All skill lines, in display order (group by group, column by column, top to bottom).
extern const std::array<SkillLineInfo, kSkillLineCount> kSkillLines;

// Position of the line's marker among the 73 markers, in display order, or -1 for a line
// without one.
int MarkerIndex(int line);

// The display indices [begin, end) of a group's lines; the catalogue keeps each group together.
struct LineRange {
    int begin, end;
};
LineRange GroupLines(SkillGroup g);

// Display index of the line with that caption, or -1.
int SkillLineIndex(std::string_view caption);

} // namespace feuille
