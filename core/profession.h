// Profession choice: the pool of points to distribute is the karma points plus the profession's
// base. Ninja is open only to the caste Eta.
#pragma once

#include "sheet.h"
#include "table.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace feuille {

inline constexpr std::string_view kNinjaRefused = "ATTENTION, il faut être de naissance Ninja !!!";

inline constexpr int kProfessionCount = static_cast<int>(Profession::Yakuza);

// Everything the sheet knows of a profession: its radio button (the control's name and caption;
// two captions begin with a blank, as the sheet shows them), the base added to the karma points,
// the caste it needs, and where its V.A ladder reads "2" and "3" ((INTELLIGENCE + VOLONTE) div 2
// from 1 reads "1").
struct ProfessionInfo {
    Profession profession;
    std::string_view control;
    std::string_view caption;
    std::int64_t base;
    Caste casteNeeded; // None: open to every caste
    std::int64_t vaTwo, vaThree;
};

// In the order of Profession, from Bushi. Yakuza's button runs the Budoka rule, so it has the
// Budoka base.
inline constexpr std::array<ProfessionInfo, kProfessionCount> kProfessions { {
    { Profession::Bushi, "RadioButton1", "Bushi", 95, Caste::None, 8, 18 },
    { Profession::Shugenja, "RadioButton2", "Shugenja", 80, Caste::None, 20, 30 },
    { Profession::Budoka, "RadioButton5", "Budoka", 100, Caste::None, 10, 20 },
    { Profession::Ninja, "RadioButton6", "Ninja", 95, Caste::Eta, 10, 20 },
    { Profession::Gakusho, "RadioButton4", " Gakusho", 80, Caste::None, 20, 30 },
    { Profession::Yakuza, "RadioButton3", " Yakuza", 100, Caste::None, 15, 25 },
} };
static_assert(RowsFollowTheEnum(kProfessions, &ProfessionInfo::profession, Profession::Bushi),
    "one row per profession, in the order of Profession");

// The row of a chosen profession (not None).
const ProfessionInfo& InfoOf(Profession p);

// The base added to the karma points (0 for no profession).
std::int64_t ProfessionBase(Profession p);

// The pool := the karma points as read + the base of `p`, shown in the point pool field.
void SetPointPool(CharacterSheet& sheet, Profession p);

// The user picks a profession: it becomes the choice and sets the pool. Picking the profession
// already chosen runs nothing. A profession refused for the caste (Ninja) leaves the earlier
// choice and says so in the message line.
void ChooseProfession(CharacterSheet& sheet, Profession p);

} // namespace feuille
