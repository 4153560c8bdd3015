// The sheet computation: saving values, derived values, damage and every skill line.
#pragma once

#include "sheet.h"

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

} // namespace feuille
