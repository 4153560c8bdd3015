// Profession choice: the pool of points to distribute is the karma points plus the profession's
// base. Ninja is open only to the caste Eta.
#pragma once

#include "caste.h"
#include "sheet.h"
#include "table.h"
#include "worked_number.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace feuille {

inline constexpr std::string_view kNinjaRefused = "ATTENTION, il faut être de naissance Ninja !!!";

// Where a V.A ladder reads "2" and "3"; (INTELLIGENCE + VOLONTE) div 2 from 1 reads "1".
struct VaThresholds {
    std::int64_t two, three;
};

// Whether the Hiragana CSB takes the rank term: never, always, or for a caste whose Shugenja and
// Gakusho read it so (CasteInfo::letteredHiragana).
enum class HiraganaRank : std::uint8_t { Never, Always, LetteredCaste };

// Everything the sheet knows of a profession, its special cases included: a column left out of a
// row is the common case.
struct ProfessionInfo {
    Profession profession;
    std::string_view name; // what its button says, and the text copy
    std::int64_t base = 0; // added to the karma points for the pool
    Caste casteNeeded = Caste::None; // None: open to every caste
    std::optional<VaThresholds> va {}; // none: V.A does not apply
    // The Ninja lines and Equip. Ninja are computed, and Escalade, Saut and Natation get
    // startValue.
    bool ninjaEdge = false;
    bool magicianEdge = false; // Magie gets startValue
    Caste kenJutsuCaste = Caste::None; // of this caste, KenJutsu takes a second bonus
    // The Katakana and Hiragana CSB are taken from twice their working value, at most 100.
    bool doubledLanguages = false;
    KatakanaWork katakana = KatakanaWork::PlusFive; // where the caste sets none
    HiraganaRank hiraganaRank = HiraganaRank::Never;
};

// Yakuza's button runs the Budoka rule, so Yakuza has the Budoka base: one number, in both rows.
inline constexpr std::int64_t kBudokaBase = 100;

// In the order of Profession. None is no profession chosen: no base, no V.A, no special case.
// clang-format off
inline constexpr auto kProfessions = std::to_array<ProfessionInfo>({
    { .profession = Profession::None, .name = "aucune" },
    { .profession = Profession::Bushi, .name = "Bushi", .base = 95, .va = VaThresholds { 8, 18 },
        .kenJutsuCaste = Caste::Samourai, .katakana = KatakanaWork::RankAndAge,
        .hiraganaRank = HiraganaRank::Always },
    { .profession = Profession::Shugenja, .name = "Shugenja", .base = 80, .va = VaThresholds { 20, 30 },
        .magicianEdge = true, .doubledLanguages = true, .hiraganaRank = HiraganaRank::LetteredCaste },
    { .profession = Profession::Budoka, .name = "Budoka", .base = kBudokaBase, .va = VaThresholds { 10, 20 } },
    { .profession = Profession::Ninja, .name = "Ninja", .base = 95, .casteNeeded = Caste::Eta,
        .va = VaThresholds { 10, 20 }, .ninjaEdge = true },
    { .profession = Profession::Gakusho, .name = "Gakusho", .base = 80, .va = VaThresholds { 20, 30 },
        .magicianEdge = true, .hiraganaRank = HiraganaRank::LetteredCaste },
    { .profession = Profession::Yakuza, .name = "Yakuza", .base = kBudokaBase, .va = VaThresholds { 15, 25 } },
});
// clang-format on
static_assert(RowsFollowTheEnum(kProfessions, &ProfessionInfo::profession),
    "kProfessions (core/profession.h): one row per profession, in the order of Profession");
static_assert(kProfessions.size() <= ProfessionSet::kCapacity,
    "ProfessionSet (core/catalogue.h) holds a bit per profession: widen its bits");

// The professions to choose from, None left out.
inline constexpr int kProfessionCount = static_cast<int>(kProfessions.size()) - 1;

// The row of a profession, None's for no profession.
const ProfessionInfo& InfoOf(Profession p);

// The base added to the karma points (0 for no profession).
std::int64_t ProfessionBase(Profession p);

// The pool := the karma points as read + the base of `p`, shown in the point pool field.
void SetPointPool(CharacterSheet& sheet, Profession p);
// The pool's working, from the karma points and the profession chosen now (the pool follows
// both); none while no profession is chosen.
std::optional<RuleWorking> WorkPointPool(const CharacterSheet& sheet);

// The user picks a profession: it becomes the choice and sets the pool. Picking the profession
// already chosen runs nothing. A profession refused for the caste (Ninja) leaves the earlier
// choice and says so in the message line.
void ChooseProfession(CharacterSheet& sheet, Profession p);

} // namespace feuille
