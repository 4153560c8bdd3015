/*
 * Turns a kept computation basis and the sheet as it stands into explanatory lines. WorkingOf
 * picks the rule behind a text, runs it, and passes the result to finish, which adds the warnings
 * that precede the rule's own lines. Staleness comes from one comparison, changesSince:
 * ChangedInputs applies it to every input, WorkingOf only to those its rule names. The sheet is
 * only read here, so these functions can be called at any moment, even before the first
 * computation.
 */
#include "sheet_workings.h"

#include "attributes.h"
#include "caste.h"
#include "compute.h"
#include "profession.h"
#include "reader.h"
#include "skills.h"
#include "text.h"

namespace feuille {

namespace {

    // The default case relies on Input giving the attributes the same numbers as Attribute. A new
    // input that is not an attribute needs its own case, or it would index the attributes array
    // wrongly.
    std::int64_t inputValue(const ComputeBasis& b, Input i)
    {
        switch (i) {
        case Input::Karma:
            return b.karma;
        case Input::Profession:
            return static_cast<std::int64_t>(b.profession);
        case Input::Caste:
            return static_cast<std::int64_t>(b.caste);
        case Input::Rank:
            return b.rankLevel;
        case Input::Age:
            return b.ageValue;
        default:
            return b.attributes[static_cast<std::size_t>(i)];
        }
    }

    // Walks the inputs in the order of Input, so the result is sorted that way. With AGILITE 21 in
    // `then` and 20 in `now`, the entry is { AGILITE, 20, 21 }: the present value comes first.
    std::vector<InputChange> changesSince(
        const ComputeBasis& then, const ComputeBasis& now, InputSet among)
    {
        std::vector<InputChange> changes;
        for (int i = 0; i < kInputCount; ++i) {
            const auto input = static_cast<Input>(i);
            if (!among.contains(input))
                continue;
            const std::int64_t a = inputValue(now, input), b = inputValue(then, input);
            if (a != b)
                changes.push_back({ input, a, b });
        }
        return changes;
    }

    // One bit per input: shifting 1 by the count and subtracting 1 sets exactly that many low
    // bits.
    constexpr InputSet kEveryInput { (1u << kInputCount) - 1 };

    std::string professionName(std::int64_t p)
    {
        return std::string(InfoOf(static_cast<Profession>(p)).name);
    }

    std::string casteText(std::int64_t c)
    {
        return "« " + std::string(CasteOf(static_cast<Caste>(c)).text) + " »";
    }

    Working notYet(std::string_view line)
    {
        return { Working::State::NotYet, false, { std::string(line) } };
    }

    // Pushes lines in the order the header promises: stale, typed over, then the rule's own. An
    // empty `changes` means Current.
    Working finish(const CharacterSheet& sheet, TextRef which, RuleWorking rule,
        const std::vector<InputChange>& changes)
    {
        Working w;
        w.state = changes.empty() ? Working::State::Current : Working::State::Stale;
        if (!changes.empty())
            w.lines.push_back(NotUpToDateLine(changes));
        // The rule ran over the kept inputs, so an outdated value still matches its text and is
        // not taken for a manual edit. If the rule gives 12 and the field shows 15, the line says
        // "donne 12."; an empty result, as a marker may have, needs the other sentence.
        if (sheet.text(which) != rule.text) {
            w.typedOver = true;
            w.lines.push_back("Modifié à la main : la règle "
                + (rule.text.empty() ? std::string("laisse la case vide.")
                                     : "donne " + rule.text + "."));
        }
        for (std::string& line : rule.lines)
            w.lines.push_back(std::move(line));
        return w;
    }

} // namespace

std::vector<InputChange> ChangedInputs(const CharacterSheet& sheet)
{
    const std::optional<ComputeBasis>& then = sheet.values.lastComputation;
    if (!then)
        return {};
    return changesSince(*then, ReadBasis(sheet), kEveryInput);
}

std::string InputChangeText(const InputChange& change)
{
    const std::string now = text(change.now), then = text(change.atComputation);
    switch (change.input) {
    case Input::Profession:
        return (change.now == static_cast<std::int64_t>(Profession::None)
                       ? std::string("aucune profession n'est choisie")
                       : "la profession est " + professionName(change.now))
            + ", " + professionName(change.atComputation) + " au calcul";
    case Input::Caste:
        return "la caste est " + casteText(change.now) + ", " + casteText(change.atComputation)
            + " au calcul";
    case Input::Rank:
        return "le rang vaut " + now + ", " + then + " au calcul";
    case Input::Age:
        return "l'âge vaut " + now + ", " + then + " au calcul";
    // Indexing kSpins needs these inputs to be numbered as in Spin, karma included.
    default:
        // The attributes and the karma points, by their spin's caption.
        return std::string(kSpins[static_cast<std::size_t>(change.input)].caption) + " vaut " + now
            + ", " + then + " au calcul";
    }
}

std::string NotUpToDateLine(const std::vector<InputChange>& changes)
{
    // SheetText tests for this empty string to leave out the line and the blank after it.
    if (changes.empty())
        return {};
    std::string line = "Pas à jour : ";
    for (std::size_t i = 0; i < changes.size(); ++i) {
        if (i > 0)
            line += " ; ";
        line += InputChangeText(changes[i]);
    }
    return line + ".";
}

std::optional<Working> WorkingOf(const CharacterSheet& sheet, TextRef which)
{
    std::optional<RuleWorking> rule;
    const std::optional<ComputeBasis>& basis = sheet.values.lastComputation;
    switch (which.kind) {
    case TextRef::Kind::Spin:
        return std::nullopt;
    case TextRef::Kind::Field: {
        // The index is a raw byte, so it is checked before it becomes a Field.
        if (which.index >= kFieldCount)
            return std::nullopt;
        const auto f = static_cast<Field>(which.index);
        switch (kFields.at(which.index).rule) {
        case FieldRule::Message:
            return std::nullopt;
        case FieldRule::Pool:
            rule = WorkPointPool(sheet);
            if (!rule)
                return notYet("Pas encore de profession choisie.");
            return finish(sheet, which, std::move(*rule), {});
        case FieldRule::Total:
            // TOTAL, like the pool and the draw, is worked from present values, so there is no
            // older input to compare and the change list is empty.
            return finish(sheet, which, WorkTotal(sheet), {});
        case FieldRule::Draw:
            if (sheet.values.caste == Caste::None)
                return notYet("Pas encore tiré.");
            return finish(sheet, which, WorkDrawField(sheet.values, f), {});
        case FieldRule::Computation:
            if (!basis)
                return notYet("Pas encore calculé.");
            rule = WorkDerivedValue(*basis, f);
            break;
        }
        break;
    }
    case TextRef::Kind::Score:
    case TextRef::Kind::Csb:
    case TextRef::Kind::Marker:
        // This must come before finish reads the text, because asking the sheet for a line out of
        // range or for a marker the line lacks stops the program.
        if (which.index >= kSkillLineCount
            || (which.kind == TextRef::Kind::Marker && kSkillLines[which.index].marker == 0))
            return std::nullopt;
        if (!basis)
            return notYet("Pas encore calculé.");
        rule = WorkSkillText(*basis, which);
        break;
    }
    if (!rule)
        return std::nullopt;
    // Both paths that reach this point have checked `basis`, so it can be dereferenced. The inputs
    // are read here, before the rule is moved into finish.
    const std::vector<InputChange> changes = changesSince(*basis, ReadBasis(sheet), rule->inputs);
    return finish(sheet, which, std::move(*rule), changes);
}

// The points left have no field on the record to compare with, so finish is bypassed and the state
// stays Current.
Working PointsLeftWorking(const CharacterSheet& sheet)
{
    RuleWorking rule = WorkPointsLeft(sheet);
    Working w;
    w.lines = std::move(rule.lines);
    return w;
}

} // namespace feuille
