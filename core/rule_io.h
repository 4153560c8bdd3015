// What a rule reads and writes, in both of its modes (worked.h): the inputs it reads through a
// Reader, the decisions it takes on the catalogue and the profession and caste rows, the ladders
// it looks values up in, and the writer it gives its results to. SheetWriter writes them into
// the record; WorkingWriter keeps the working of one text and nothing else.
#pragma once

#include "caste.h"
#include "profession.h"
#include "sheet.h"
#include "text.h"
#include "worked.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace feuille {

// The computation's inputs as the sheet holds them now.
ComputeBasis ReadBasis(const CharacterSheet& sheet);

// An attribute's value as the rules read it: in worked mode named by its spin's caption, with
// its input.
template <typename N>
N AttributeTerm(Attribute a, std::int64_t value)
{
    return Term<N>(kSpins[static_cast<std::size_t>(a)].caption, value, Inputs(InputOf(a)));
}

// What the rules read, from a basis: in worked mode each number comes named and with its input.
template <typename N>
class Reader {
public:
    // The basis must outlive the reader.
    explicit Reader(const ComputeBasis& basis)
        : basis_(basis)
        , profession_(InfoOf(basis.profession))
        , caste_(CasteOf(basis.caste))
    {
    }
    N attribute(Attribute a) const
    {
        return AttributeTerm<N>(a, basis_.attributes[static_cast<std::size_t>(a)]);
    }
    N rank() const { return Term<N>("rang", basis_.rankLevel, Inputs(Input::Rank)); }
    N age() const { return Term<N>("âge", basis_.ageValue, Inputs(Input::Age)); }
    std::int64_t start() const { return basis_.startValue; }
    // The profession and caste and their rows. A rule decides on them through the decisions
    // below and in its own unit, which say what they read.
    const ComputeBasis& basis() const { return basis_; }
    const ProfessionInfo& profession() const { return profession_; }
    const CasteInfo& caste() const { return caste_; }

private:
    const ComputeBasis& basis_;
    const ProfessionInfo& profession_;
    const CasteInfo& caste_;
};

// The six attributes' sum, from a Reader or any other source of attribute(a).
template <typename N, typename Source>
N AttributeSum(const Source& r)
{
    N sum {};
    for (int a = 0; a < kAttributeCount; ++a)
        sum = sum + r.attribute(static_cast<Attribute>(a));
    return sum;
}

// A base formula over the attributes: "2 × AGILITE 18 + VOLONTE 19".
template <typename N>
N Evaluate(const Formula& f, const Reader<N>& r)
{
    N sum {};
    for (int a = 0; a < kAttributeCount; ++a)
        sum = sum
            + Weighted(
                f.weight[static_cast<std::size_t>(a)], r.attribute(static_cast<Attribute>(a)));
    return sum;
}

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

// A skill line's bonus condition: the chosen profession is among the condition's, and/or the
// caste drawn is its caste.
template <typename N>
Truth<N> Holds(const Condition& c, const Reader<N>& r)
{
    const Profession p = r.basis().profession;
    const Caste caste = r.basis().caste;
    const bool byProfession = c.professions.contains(p);
    const bool byCaste = c.caste != Caste::None && caste == c.caste;
    const bool holds = c.bothNeeded ? byProfession && byCaste : byProfession || byCaste;
    InputSet read;
    if (c.professions.bits != 0)
        read = read | Input::Profession;
    if (c.caste != Caste::None)
        read = read | Input::Caste;
    return Decided<N>(
        holds, read, [&] { return ConditionWhy(c, p, caste, byProfession, byCaste, holds); });
}

// One of the profession's flags (ProfessionInfo::ninjaEdge, magicianEdge, doubledLanguages).
template <typename N>
Truth<N> HasEdge(const Reader<N>& r, bool ProfessionInfo::*edge)
{
    const bool holds = r.profession().*edge;
    return Decided<N>(holds, Inputs(Input::Profession),
        [&] { return EdgeWhy(edge, r.basis().profession, holds); });
}

// A ladder maps a value to the text of the one band that holds it. A value in no band gets "-",
// the sheet's mark for "not applicable", so no text of an earlier run stays behind.
struct Band {
    std::int64_t from; // inclusive
    std::int64_t to; // inclusive
    std::string_view text;
};
inline constexpr std::int64_t kBelowAll = std::numeric_limits<std::int64_t>::min();
inline constexpr std::int64_t kAboveAll = std::numeric_limits<std::int64_t>::max();

// "de 16 à 25", "jusqu'à 15", "à partir de 26".
std::string BandPhrase(std::int64_t from, std::int64_t to);
// The band of `ladder` that holds `value`, or none.
constexpr const Band* BandOf(std::span<const Band> ladder, std::int64_t value)
{
    for (const Band& band : ladder)
        if (value >= band.from && value <= band.to)
            return &band;
    return nullptr;
}
// The worked lookup: "VITESSE 16, de 16 à 25", or for a value in no band the gap that holds it,
// "…, jusqu'à 2, aucun palier"; `whose` names the ladder where a decision chose it.
WorkedPick LookedUp(std::span<const Band> ladder, const Worked& value, std::string_view whose = {},
    InputSet whoseInputs = {});

constexpr std::string_view Lookup(std::span<const Band> ladder, std::int64_t value)
{
    const Band* band = BandOf(ladder, value);
    return band ? band->text : kNotApplicable;
}
inline WorkedPick Lookup(std::span<const Band> ladder, const Worked& value)
{
    return LookedUp(ladder, value);
}
// A ladder that a decision chose (V.A's, by the profession).
template <typename T>
constexpr std::string_view Lookup(std::span<const Band> ladder, std::int64_t value, const T&)
{
    return Lookup(ladder, value);
}
template <typename T>
WorkedPick Lookup(std::span<const Band> ladder, const Worked& value, const Traced<T>& whose)
{
    return LookedUp(ladder, value, whose.why, whose.inputs);
}

// Writes what the rules give into the record, as the computation does.
class SheetWriter {
public:
    using Number = std::int64_t;
    explicit SheetWriter(CharacterSheet& sheet)
        : sheet_(sheet)
    {
    }
    void field(Field f, std::int64_t v) { sheet_.setField(f, NumberText(v)); }
    void field(Field f, std::string_view text) { sheet_.setField(f, text); }
    // The Score as the rest of the line goes on from it.
    std::int64_t score(int line, std::int64_t v)
    {
        sheet_.setScore(line, NumberText(v));
        return v;
    }
    void score(int line, std::string_view text) { sheet_.setScore(line, text); }
    void csb(int line, std::int64_t v) { sheet_.setCsb(line, NumberText(v)); }
    void csb(int line, std::string_view text) { sheet_.setCsb(line, text); }
    void marker(int line, bool holds, std::string_view marker)
    {
        sheet_.setMarker(line, holds ? marker : std::string_view {});
    }

private:
    CharacterSheet& sheet_;
};

// Keeps the working of the one text `target` out of all a rule writes.
//
// Lines: "<label> : <expr> = <value>" for a number, "<label> : <how> → <text>" for a chosen text,
// "Marqueur + : Compétence à bonus, pour Bushi" or "Pas de marqueur : <why not>" for a marker;
// the lines the value's named terms and rules bring come first. Labels are the sheet's own
// captions; a Score line is labelled with its skill, a CSB line "CSB".
class WorkingWriter {
public:
    using Number = Worked;
    explicit WorkingWriter(TextRef target)
        : target_(target)
    {
    }
    void field(Field f, const Worked& v);
    void field(Field f, const WorkedPick& p);
    // The Score as the term "Score 57", its line before whatever uses it.
    Worked score(int line, const Worked& v);
    void score(int line, const WorkedPick& p);
    void csb(int line, const Worked& v);
    void csb(int line, const WorkedPick& p);
    void marker(int line, const Traced<bool>& holds, std::string_view marker);

    std::optional<RuleWorking> take() { return std::move(found_); }

private:
    void number(TextRef which, std::string_view label, const Worked& v);
    void pick(TextRef which, std::string_view label, const WorkedPick& p);

    TextRef target_;
    std::optional<RuleWorking> found_;
};

} // namespace feuille
