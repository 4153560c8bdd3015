/*
 * Builds the French phrases that say why a decision went as it did. ConditionWhy and EdgeWhy
 * decide nothing: they take the outcome from the caller and word it, naming what held, or on
 * failure whom the bonus or edge is kept for and what the character has instead. Both build the
 * failure text from professionList and ProfessionIs.
 */
#include "reasons.h"

#include "caste.h"

#include <string_view>
#include <vector>

namespace feuille {

namespace {

    std::string quoted(std::string_view s) { return "« " + std::string(s) + " »"; }

    // "Bushi", "Budoka ou Ninja", "Shugenja, Ninja ou Yakuza".
    template <typename Has>
    std::string professionList(Has has)
    {
        std::vector<std::string_view> names;
        for (const ProfessionInfo& info : kProfessions)
            if (info.profession != Profession::None && has(info))
                names.push_back(info.name);
        std::string out;
        for (std::size_t i = 0; i < names.size(); ++i) {
            // With three names the separators are ", " before the second and " ou " before the
            // third; a single name gets none.
            if (i > 0)
                out += i + 1 == names.size() ? " ou " : ", ";
            out += names[i];
        }
        return out;
    }

} // namespace

std::string ProfessionIs(Profession p)
{
    return p == Profession::None ? "aucune profession n'est choisie"
                                 : "la profession est " + std::string(InfoOf(p).name);
}

std::string CasteIs(Caste c)
{
    return c == Caste::None ? "aucune caste n'est tirée"
                            : "la caste est " + quoted(CasteOf(c).text);
}

std::string CasteNamed(Caste c) { return "caste " + quoted(CasteOf(c).text); }

std::string ConditionWhy(
    const Condition& c, Profession p, Caste caste, bool byProfession, bool byCaste, bool holds)
{
    const bool professions = c.professions.bits != 0;
    const bool ofCaste = c.caste != Caste::None;
    // A condition that names nobody has to leave here, or the text below would read "réservé à"
    // with nothing after it.
    if (!professions && !ofCaste)
        return "aucun bonus pour cette compétence";
    if (holds) {
        const std::string name(InfoOf(p).name);
        if (c.bothNeeded)
            return name + " de " + CasteNamed(caste);
        if (byProfession && byCaste)
            return name + " et " + CasteNamed(caste);
        // The condition holds and at most one side matched, so a false byProfession means the
        // caste did it. The three flags must therefore come from the same evaluation.
        return byProfession ? name : CasteNamed(caste);
    }
    const std::string who = professionList(
        [&c](const ProfessionInfo& info) { return c.professions.contains(info.profession); });
    std::string needed;
    if (c.bothNeeded)
        needed = who + " de " + CasteNamed(c.caste);
    else if (ofCaste)
        needed = "la " + CasteNamed(c.caste) + (professions ? " ou à " + who : "");
    else
        needed = who;
    // Only what the condition asks about is reported: one on the caste alone never mentions the
    // profession.
    std::string is;
    if (professions)
        is = ProfessionIs(p);
    if (ofCaste)
        is += (is.empty() ? "" : " et ") + CasteIs(caste);
    return "réservé à " + needed + ", " + is;
}

std::string EdgeWhy(bool ProfessionInfo::*edge, Profession p, bool holds)
{
    if (holds)
        return std::string(InfoOf(p).name);
    return "réservé à " + professionList([edge](const ProfessionInfo& info) { return info.*edge; })
        + ", " + ProfessionIs(p);
}

} // namespace feuille
