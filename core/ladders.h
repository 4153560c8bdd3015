// The ladders the rules look values up in, as data beside the other rule tables: each maps a
// value to the text of the one band that holds it. A value in no band gets "-", the sheet's mark
// for "not applicable", so no text of an earlier run stays behind. The lookup runs in both modes
// of a rule (worked_number.h): in worked mode it says which band it took.
#pragma once

#include "profession.h"
#include "sheet.h"
#include "worked_number.h"

#include <array>
#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <string_view>

namespace feuille {

struct Band {
    std::int64_t from; // inclusive
    std::int64_t to; // inclusive
    std::string_view text;
};
inline constexpr std::int64_t kBelowAll = std::numeric_limits<std::int64_t>::min();
inline constexpr std::int64_t kAboveAll = std::numeric_limits<std::int64_t>::max();

// Bands rise and touch, so that a value falls into at most one and the gaps are only at the ends.
constexpr bool WellFormed(std::span<const Band> ladder)
{
    for (std::size_t i = 0; i < ladder.size(); ++i) {
        if (ladder[i].from > ladder[i].to)
            return false;
        if (i > 0 && ladder[i].from != ladder[i - 1].to + 1)
            return false;
    }
    return true;
}

// clang-format off

// NMA, the movement actions, from VITESSE.
inline constexpr std::array<Band, 3> kNma { {
    { kBelowAll, 15, "1" },
    { 16, 25, "2" },
    { 26, kAboveAll, "3" },
} };
static_assert(WellFormed(kNma),
    "kNma (core/ladders.h): a band ends at or after its start, and the next starts "
    "one past its end");

// ZANSHIN, from AGILITE + VOLONTE + VITESSE; a single band from 3 to 89.
inline constexpr std::array<Band, 2> kZanshin { {
    { 3, 89, "1" },
    { 90, kAboveAll, "2" },
} };
static_assert(WellFormed(kZanshin),
    "kZanshin (core/ladders.h): a band ends at or after its start, and the next starts "
    "one past its end");

// Bonus aux dommages, from FORCE.
inline constexpr std::array<Band, 9> kDamageBonus { {
    { 1, 1, "-3" },
    { 2, 4, "-2" },
    { 5, 7, "-1" },
    { 8, 15, "+0" },
    { 16, 20, "+1" },
    { 21, 25, "+2" },
    { 26, 30, "+3" },
    { 31, 35, "+4" },
    { 36, 40, "+5" },
} };
static_assert(WellFormed(kDamageBonus),
    "kDamageBonus (core/ladders.h): a band ends at or after its start, and the next starts "
    "one past its end");

// Dommages à mains nues, from FORCE.
inline constexpr std::array<Band, 3> kBareHandDamage { {
    { 2, 10, "D3" },
    { 11, 30, "D6" },
    { 31, 40, "D10" },
} };
static_assert(WellFormed(kBareHandDamage),
    "kBareHandDamage (core/ladders.h): a band ends at or after its start, and the next starts "
    "one past its end");

// clang-format on

// V.A, from (INTELLIGENCE + VOLONTE) div 2: "1" from 1, then "2" and "3" from the profession's
// two thresholds (kProfessions, profession.h).
constexpr std::array<Band, 3> VaLadder(VaThresholds t)
{
    return { { { 1, t.two - 1, "1" }, { t.two, t.three - 1, "2" }, { t.three, kAboveAll, "3" } } };
}
constexpr bool VaLaddersWellFormed()
{
    for (const ProfessionInfo& p : kProfessions)
        if (p.va && !WellFormed(VaLadder(*p.va)))
            return false;
    return true;
}
static_assert(VaLaddersWellFormed(),
    "a profession's V.A thresholds (kProfessions, core/profession.h): the first is 2 or more, the "
    "second above it");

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

// The text of the band that holds `value`, "-" for none.
constexpr std::string_view Lookup(std::span<const Band> ladder, std::int64_t value)
{
    const Band* band = BandOf(ladder, value);
    return band ? band->text : kNotApplicable;
}
// The worked lookup: "VITESSE 16, de 16 à 25", or for a value in no band the gap that holds it,
// "…, jusqu'à 2, aucun palier"; `whose` names the ladder where a decision chose it.
WorkedPick Lookup(std::span<const Band> ladder, const Worked& value, std::string_view whose = {},
    InputSet whoseInputs = {});

// A ladder that a decision chose (V.A's, by the profession).
template <typename T>
constexpr std::string_view Lookup(std::span<const Band> ladder, std::int64_t value, const T&)
{
    return Lookup(ladder, value);
}
template <typename T>
WorkedPick Lookup(std::span<const Band> ladder, const Worked& value, const Traced<T>& whose)
{
    return Lookup(ladder, value, whose.why, whose.inputs);
}

} // namespace feuille
