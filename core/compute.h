// The sheet computation: saving values, derived values, damage and every skill line.
#pragma once

#include "caste.h"
#include "profession.h"
#include "sheet.h"

#include <array>
#include <cstdint>
#include <string>

namespace feuille {

inline constexpr std::string_view kDrawCasteFirst
    = "Tirez la caste de votre personnage avant tout !";
inline constexpr std::string_view kPointsLeft = "Vous n'avez pas réparti tous vos points !!!";

enum class ComputeEnd { NoCaste, Abandoned, Completed };

struct ComputeResult {
    ComputeEnd end;
    // For Abandoned: the TOTAL text that is no integer. The error box says
    // NotAnIntegerSentence(unread).
    std::string unread;
};

// "'<text>' n'est pas une valeur entière correcte."
std::string NotAnIntegerSentence(std::string_view text);

ComputeResult ComputeSheet(CharacterSheet& sheet);

// Everything the computation reads, taken once at its start: the attributes as read (not
// clamped), widened so that no formula over typed 32-bit values can overflow, the profession,
// and the program-wide values (the caste drawn, its rank, the age, startValue), which nothing in
// the computation writes. The skill steps (skills.h) read the same record.
struct SheetInputs {
    std::array<std::int64_t, kAttributeCount> attributes;
    Profession profession;
    const ProgramValues& values;

    std::int64_t operator[](Attribute a) const { return attributes[static_cast<int>(a)]; }
    std::int64_t attributeSum() const
    {
        std::int64_t sum = 0;
        for (std::int64_t a : attributes)
            sum += a;
        return sum;
    }
    // The rows of the profession chosen (None's for none) and of the caste drawn.
    const ProfessionInfo& professionInfo() const { return InfoOf(profession); }
    const CasteInfo& casteInfo() const { return CasteOf(values.caste); }
};

// The inputs as the sheet holds them now; the sheet must outlive them.
SheetInputs ReadInputs(const CharacterSheet& sheet);

} // namespace feuille
