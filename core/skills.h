// The skill steps of the computation: the Ninja lines, the Bugei, the fine arts, and the
// practical arts with the languages, the magic school and the yogas. Each step fills its lines
// from the catalogue rows by one skill line rule; the few lines with rules of their own are
// written out in skills.cpp.
#pragma once

#include "compute.h"

namespace feuille {

// The nine lines of the two Ninja groups (Ninja skills and Ninja arts), for a profession with the
// Ninja edge.
void ComputeNinja(CharacterSheet& sheet, const SheetInputs& in);
// The same nine lines for any other profession: back to their start texts, so that no value of
// an earlier Ninja run stays on the sheet.
void ResetNinjaLines(CharacterSheet& sheet);

// Each of these writes Score, CSB and marker of every line of its groups. A marker is written
// "" when its line earns nothing, so every run leaves exactly the markers it earned.
void ComputeBugei(CharacterSheet& sheet, const SheetInputs& in);
void ComputeFineArts(CharacterSheet& sheet, const SheetInputs& in);
void ComputePracticalArtsAndLanguages(CharacterSheet& sheet, const SheetInputs& in);

} // namespace feuille
