// Attribute allocation: every change of an attribute recomputes the total and steps the
// attribute back while the total passes the point pool. Karma changes move the pool.
#pragma once

#include "sheet.h"
#include "worked_number.h"

#include <string_view>

namespace feuille {

inline constexpr std::string_view kCannotExceed = "Vous ne pouvez pas dépasser ";

// The change rule of the spin boxes, given to the record (CharacterSheet sheet(SpinChange)): the
// attribute rule for the six attributes, the karma rule for Points de Karma.
void SpinChange(CharacterSheet& sheet, Spin s);

void AttributeChange(CharacterSheet& sheet, Attribute changed);
// The six attributes' sum, as read, which the attribute rule keeps within the pool.
std::int64_t AttributeTotal(const CharacterSheet& sheet);
// The points of the pool the attributes leave.
std::int64_t PointsLeft(const CharacterSheet& sheet);

// What the points left are called where they are said.
inline constexpr std::string_view kPointsLeftCaption = "Points restants";
// The working of TOTAL and of the points left, from the attributes as they are now (the
// attribute rule keeps TOTAL up to date with every change).
RuleWorking WorkTotal(const CharacterSheet& sheet);
RuleWorking WorkPointsLeft(const CharacterSheet& sheet);
// The karma rule: the pool follows the karma points while a profession is chosen.
void ChangeKarma(CharacterSheet& sheet);

} // namespace feuille
