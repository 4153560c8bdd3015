// Profession choice: the pool of points to distribute is the karma points plus the profession's
// base. Ninja is open only to the caste "Eta (Ninja?)".
#pragma once

#include "sheet.h"

namespace feuille {

inline constexpr std::string_view kNinjaRefused = "ATTENTION, il faut être de naissance Ninja !!!";
inline constexpr std::string_view kNinjaCaste = "Eta (Ninja?)";

// The base added to the karma points (0 for no profession).
std::int64_t ProfessionBase(Profession p);

// The pool := the karma points as read + the base of `p`, shown in the point pool field.
void SetPointPool(CharacterSheet& sheet, Profession p);

// The user picks a profession: it becomes the choice, then the rule of its button runs. Picking
// the profession already chosen runs nothing. A refused Ninja leaves the earlier choice.
void ChooseProfession(CharacterSheet& sheet, Profession p);

// The rules of the buttons. Yakuza's button runs the Budoka rule; both have the same base.
void RadioButton1Click(CharacterSheet& sheet); // Bushi
void RadioButton2Click(CharacterSheet& sheet); // Shugenja
void RadioButton4Click(CharacterSheet& sheet); // Gakusho
void RadioButton5Click(CharacterSheet& sheet); // Budoka and Yakuza
// Ninja. `previous` is the choice before the click, restored when the caste forbids Ninja.
void RadioButton6Click(CharacterSheet& sheet, Profession previous);

} // namespace feuille
