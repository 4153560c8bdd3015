// The skill steps of the computation: the Ninja lines, the Bugei, the fine arts, and the
// practical arts with the languages, the magic school and the yogas. Each step fills its lines
// from the catalogue rows by one skill line rule; the few lines with rules of their own are
// written out in skills.cpp.
#pragma once

#include "compute.h"

namespace feuille {

// The nine lines of the two Ninja groups (Ninja skills and Ninja arts): computed for a
// profession with the Ninja edge, back to their start texts for any other, so that no value of
// an earlier Ninja run stays on the sheet.
void ComputeNinja(CharacterSheet& sheet, const ComputeBasis& basis);

// Each of these writes Score, CSB and marker of every line of its groups. A marker is written
// "" when its line earns nothing, so every run leaves exactly the markers it earned.
void ComputeBugei(CharacterSheet& sheet, const ComputeBasis& basis);
void ComputeFineArts(CharacterSheet& sheet, const ComputeBasis& basis);
void ComputePracticalArtsAndLanguages(CharacterSheet& sheet, const ComputeBasis& basis);

// The working of a skill line's Score, CSB or marker (of a line that has one) over the inputs
// `basis`.
RuleWorking WorkSkillText(const ComputeBasis& basis, TextRef which);

} // namespace feuille
