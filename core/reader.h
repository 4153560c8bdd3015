// What a rule reads, in both of its modes (worked_number.h): the inputs through a Reader, the
// formulas over the attributes, and the decisions it takes on the catalogue's conditions and on
// the profession's row, each saying in worked mode what it read and why it went so.
#pragma once

#include "caste.h"
#include "profession.h"
#include "reasons.h"
#include "sheet.h"
#include "worked_number.h"

#include <cstddef>
#include <cstdint>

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

} // namespace feuille
