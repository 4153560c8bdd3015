// The skill steps of the computation: the Ninja lines, the Bugei, the fine arts, and the
// practical arts with the languages, the magic school and the yogas. Each step fills its lines
// from the catalogue rows by one skill line rule; the few lines with rules of their own are
// written out in skills.cpp.
#pragma once

#include "sheet.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace feuille {

// Everything the computation reads, taken once at its start. The attributes are the spin values
// as read (not clamped), widened so that no formula over typed 32-bit values can overflow.
struct SheetInputs {
    std::array<std::int64_t, kAttributeCount> attributes {};
    Profession profession = Profession::None;
    Caste caste = Caste::None;
    std::int64_t rankLevel = 0;
    std::int64_t ageValue = 0;
    std::int64_t startValue = 1;

    std::int64_t operator[](Attribute a) const { return attributes[static_cast<int>(a)]; }
    bool is(Profession p) const { return profession == p && p != Profession::None; }
    std::int64_t attributeSum() const
    {
        std::int64_t sum = 0;
        for (std::int64_t a : attributes)
            sum += a;
        return sum;
    }
};

// The inputs as the sheet holds them now.
SheetInputs ReadInputs(const CharacterSheet& sheet);

// The nine lines of the two Ninja groups (Ninja skills and Ninja arts), for a Ninja.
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
