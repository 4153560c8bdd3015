// How each value of the sheet was reached, and whether the sheet has changed since.
//
// Nothing is built while the sheet is computed: the computation keeps the inputs it read
// (ProgramValues::lastComputation), and WorkingOf re-runs the one rule that wrote a text, in its
// worked mode (worked.h), over those inputs. The rule's arithmetic, its decisions and its table
// lookups are the very code that computed the value, so the working cannot disagree with it. The
// fields of the draw, the pool and TOTAL, which their own rules keep up to date, are explained
// from the values they are made from now.
//
// A working is a few lines of French text, of three kinds:
//
//   arithmetic   <label> : <expr> = <integer>
//                "KenJutsu : FORCE 20 + AGILITE 18 + VOLONTE 19 = 57"
//                "CSB : (Score 57 + 5 Bushi + 5 caste « Samouraï ») div 5 = 13"
//   choice       <label> : <subject>[, <how>] → <text>
//                "NMA : VITESSE 16, de 16 à 25 → 2"
//                "Equip. Ninja : réservé à Ninja, la profession est Bushi → -"
//   note         any other line: "Pas à jour : …", "Modifié à la main : …", "Règle : …",
//                "Marqueur + : Compétence à bonus, pour Bushi", "Pas de marqueur : …",
//                "Pas encore calculé."
//
// The label is what precedes the first " : ", a caption of the sheet. An expr is built of terms,
// " + " and " - " (always with blanks around, so "Ni-To-KenJutsu" or "-3" hold no operator),
// " × " (U+00D7) and " div " (integer division truncating toward zero), which bind tighter and
// from the left, parentheses, and "min(<expr> ; <expr>)". A term is a run of words holding
// exactly one integer: a name before its value ("FORCE 20", "Points de Karma 10", "rang 2") or a
// constant before its reason ("5 Bushi", "2 Shugenja"). Text between « and » is a name that may
// hold any sign ("Eta (Ninja?)"), to be skipped. In a choice, the subject is what precedes the
// first ", ": an expr, with " = <integer>" after it when it is more than one term, or words
// without a number; a band in <how> ("de A à B", "jusqu'à B", "à partir de A") holds the
// subject's value, and <text> is the text given.
//
// The lines come in this order: "Pas à jour : …" when an input the rule read has changed since
// (the input named with both values, "AGILITE vaut 20, 21 au calcul"); "Modifié à la main : la
// règle donne 12." when the text shown is not the rule's; the lines of the rule's named terms and
// rules; and last the line that gives the text the rule wrote, or for a marker the marker line.
#pragma once

#include "sheet.h"
#include "worked_number.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace feuille {

// An input of the computation whose value now differs from the one it was computed with. For
// the profession and the caste, the values are those of Profession and Caste.
struct InputChange {
    Input input;
    std::int64_t now;
    std::int64_t atComputation;
    friend bool operator==(const InputChange&, const InputChange&) = default;
};

// Every input that has changed since the last computation that ran to its end, in the order of
// Input; none before the first.
std::vector<InputChange> ChangedInputs(const CharacterSheet& sheet);
// "AGILITE vaut 20, 21 au calcul", "la profession est Yakuza, Bushi au calcul".
std::string InputChangeText(const InputChange& change);
// "Pas à jour : AGILITE vaut 20, 21 au calcul ; la caste est « Heimin », « Samouraï » au calcul.";
// empty for no change.
std::string NotUpToDateLine(const std::vector<InputChange>& changes);

struct Working {
    enum class State : std::uint8_t {
        NotYet, // the text is still the start text: one line, "Pas encore calculé." (or tiré)
        Current, // every input the rule read is as it was
        Stale, // the first line is "Pas à jour : …"
    };
    State state = State::Current;
    bool typedOver = false; // a "Modifié à la main" line says what the rule gives
    std::vector<std::string> lines;
};

// How the text `which` was reached. None for the texts no rule writes: the spins (which are
// inputs) and the message line; none either for a marker of a line that has none. A computed
// value before the first computation says "Pas encore calculé.", a field of the draw before
// the first draw "Pas encore tiré.", the point pool before a profession is chosen "Pas encore
// de profession choisie.".
std::optional<Working> WorkingOf(const CharacterSheet& sheet, TextRef which);

// How the points left to place are reached:
// "Points restants : Nombre de points à répartir 105 - (FORCE 20 + … + VOLONTE 19) = 0".
Working PointsLeftWorking(const CharacterSheet& sheet);

} // namespace feuille
