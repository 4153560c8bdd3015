// The sheet computation: saving values, derived values, damage and every skill line.
#pragma once

#include "sheet.h"
#include "worked_number.h"

#include <optional>
#include <string>
#include <string_view>

namespace feuille {

inline constexpr std::string_view kDrawCasteFirst
    = "Tirez la caste de votre personnage avant tout !";
inline constexpr std::string_view kPointsLeft = "Vous n'avez pas réparti tous vos points !!!";
// "Vous avez réparti 107 points sur 92 !!!": more points spread than the pool holds.
std::string OverSpentSentence(std::int64_t spread, std::int64_t pool);

enum class ComputeEnd { NoCaste, Abandoned, Completed };

struct ComputeResult {
    ComputeEnd end;
    // For Abandoned: the TOTAL text that is no integer. The error box says
    // NotAnIntegerSentence(unread).
    std::string unread;
};

// "'<text>' n'est pas une valeur entière correcte."
std::string NotAnIntegerSentence(std::string_view text);

// A run that completes keeps the inputs it read in values.lastComputation, from which every value
// it wrote can be explained later (sheet_workings.h).
ComputeResult ComputeSheet(CharacterSheet& sheet);

// The working of one of the values the computation writes before the skill lines (the Jdp,
// TOTAL, the derived and secondary values, the damage), over the inputs `basis`.
RuleWorking WorkDerivedValue(const ComputeBasis& basis, Field f);

} // namespace feuille
