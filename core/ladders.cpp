#include "ladders.h"

#include <utility>

namespace feuille {

std::string BandPhrase(std::int64_t from, std::int64_t to)
{
    if (from == kBelowAll)
        return "jusqu'à " + std::to_string(to);
    if (to == kAboveAll)
        return "à partir de " + std::to_string(from);
    return "de " + std::to_string(from) + " à " + std::to_string(to);
}

WorkedPick Lookup(
    std::span<const Band> ladder, const Worked& value, std::string_view whose, InputSet whoseInputs)
{
    const std::int64_t v = value.value();
    std::string how = value.withValue() + ", ";
    std::string_view text = kNotApplicable;
    // The bands touch (the ladders are checked at compile time), so a value in none lies below
    // the first or above the last.
    if (const Band* band = BandOf(ladder, v)) {
        how += BandPhrase(band->from, band->to);
        text = band->text;
    } else if (v < ladder.front().from) {
        how += BandPhrase(kBelowAll, ladder.front().from - 1) + ", aucun palier";
    } else {
        how += BandPhrase(ladder.back().to + 1, kAboveAll) + ", aucun palier";
    }
    if (!whose.empty())
        how += ", échelle de " + std::string(whose);
    return { text, std::move(how), value.inputs() | whoseInputs, value.preamble() };
}

} // namespace feuille
