// The French words in which the workings give the reasons of a rule's decisions: the profession
// and the caste as they are, what made a bonus condition hold or fail, whose edge a profession's
// flag is.
#pragma once

#include "catalogue.h"
#include "profession.h"

#include <string>

namespace feuille {

// "la profession est Bushi", "aucune profession n'est choisie".
std::string ProfessionIs(Profession p);
// "la caste est « Heimin »".
std::string CasteIs(Caste c);
// "caste « Heimin »": the caste's text is quoted, for it may hold the signs of the arithmetic
// ("Eta (Ninja?)").
std::string CasteNamed(Caste c);
// What made a bonus condition hold ("Bushi", "caste « Heimin »", "Bushi de caste « Samouraï »"),
// or why it failed ("réservé à Budoka ou Ninja, la profession est Bushi").
std::string ConditionWhy(
    const Condition& c, Profession p, Caste caste, bool byProfession, bool byCaste, bool holds);
// A profession's edge: the profession that has it, or the professions it is kept for.
std::string EdgeWhy(bool ProfessionInfo::*edge, Profession p, bool holds);

} // namespace feuille
