// Attribute allocation: every change of an attribute recomputes the total and steps the
// attribute back while the total passes the point pool. Karma changes move the pool.
#pragma once

#include "sheet.h"

namespace feuille {

inline constexpr std::string_view kCannotExceed = "Vous ne pouvez pas dépasser ";

// The change rule of a spin box: the attribute rule for the six attributes, the karma rule for
// Points de Karma. The record runs it on every real change of a spin's text.
void RunSpinChangeRule(CharacterSheet& sheet, Spin s);

void AttributeChange(CharacterSheet& sheet, Attribute changed);
void SpinEdit7Change(CharacterSheet& sheet);

} // namespace feuille
