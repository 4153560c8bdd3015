/*
 * Reads a rule's inputs, words the reasons for its decisions, and explains its results. LookedUp
 * turns a ladder lookup into a text plus the phrase that justifies it, and the phrase builders
 * supply the reasons a decision carries. WorkingWriter receives every result a rule writes but
 * keeps only the one whose TextRef equals its target, so a rule can run in full while a single
 * text is explained. The field, score and csb overloads just choose the reference and label, then
 * hand over to number or pick.
 */
#include "rule_io.h"

#include <algorithm>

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
            if (i > 0)
                out += i + 1 == names.size() ? " ou " : ", ";
            out += names[i];
        }
        return out;
    }

    TextRef fieldRef(Field f) { return { TextRef::Kind::Field, static_cast<std::uint8_t>(f) }; }
    TextRef lineRef(TextRef::Kind kind, int line)
    {
        return { kind, static_cast<std::uint8_t>(line) };
    }

    // The line must be a valid index into kSkillLines, for nothing here checks it. The score
    // overloads call this before the target is compared, so that goes for every line a rule
    // writes, not just the target's.
    std::string_view caption(int line)
    {
        return kSkillLines[static_cast<std::size_t>(line)].caption;
    }

} // namespace

ComputeBasis ReadBasis(const CharacterSheet& sheet)
{
    // The loop counter is cast to Attribute, so slot 0 receives the attribute with value 0 and so
    // on, the same order in which Reader indexes the array.
    std::array<std::int64_t, kAttributeCount> attributes {};
    int a = 0;
    for (std::int64_t& value : attributes)
        value = sheet.attribute(static_cast<Attribute>(a++));
    const ProgramValues& v = sheet.values;
    return { attributes, sheet.readSpin(Spin::Karma), sheet.profession(), v.caste, v.rankLevel,
        v.ageValue, v.startValue };
}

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
    // With no profession and no caste to name, the "réservé à" wording below would have no object.
    if (!professions && !ofCaste)
        return "aucun bonus pour cette compétence";
    if (holds) {
        const std::string name(InfoOf(p).name);
        if (c.bothNeeded)
            return name + " de " + CasteNamed(caste);
        if (byProfession && byCaste)
            return name + " et " + CasteNamed(caste);
        return byProfession ? name : CasteNamed(caste);
    }
    // The list is drawn from the profession table, so the names come in table order, whatever
    // order the condition was written in.
    const std::string who = professionList(
        [&c](const ProfessionInfo& info) { return c.professions.contains(info.profession); });
    std::string needed;
    // The final text starts with "réservé à ", which governs only the first item; the either-or
    // case therefore repeats the "à", as in "réservé à la caste « Heimin » ou à Bushi".
    if (c.bothNeeded)
        needed = who + " de " + CasteNamed(c.caste);
    else if (ofCaste)
        needed = "la " + CasteNamed(c.caste) + (professions ? " ou à " + who : "");
    else
        needed = who;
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
    // The member pointer lets one function serve each flag: the same flag is read in every row to
    // list the professions that have it.
    return "réservé à " + professionList([edge](const ProfessionInfo& info) { return info.*edge; })
        + ", " + ProfessionIs(p);
}

std::string BandPhrase(std::int64_t from, std::int64_t to)
{
    // An open end is stored as the extreme 64-bit value, which must be turned into words rather
    // than printed as a number.
    if (from == kBelowAll)
        return "jusqu'à " + std::to_string(to);
    if (to == kAboveAll)
        return "à partir de " + std::to_string(from);
    return "de " + std::to_string(from) + " à " + std::to_string(to);
}

// The ladder must hold at least one band, as its ends are read when no band matches. The text
// starts as the "not applicable" mark and changes only on a match, while the phrase is built
// either way, so a miss is explained too.
WorkedPick LookedUp(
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
        // If the first band starts at 3, a value of 1 gives "jusqu'à 2, aucun palier". The
        // subtraction cannot overflow, since a value below the bound exists.
        how += BandPhrase(kBelowAll, ladder.front().from - 1) + ", aucun palier";
    } else {
        // If the last band ends at 25, a value of 30 gives "à partir de 26, aucun palier". Adding
        // one is within range because the value already exceeds the bound.
        how += BandPhrase(ladder.back().to + 1, kAboveAll) + ", aucun palier";
    }
    if (!whose.empty())
        how += ", échelle de " + std::string(whose);
    // The inputs of the decision that chose the ladder are joined in, because they shape the text
    // as much as the value does.
    return { text, std::move(how), value.inputs() | whoseInputs, value.preamble() };
}

void WorkingWriter::number(TextRef which, std::string_view label, const Worked& v)
{
    if (which != target_)
        return;
    // The preamble's lines go in first, so named terms are explained before the line that uses
    // them. A value worked as 2 × AGILITE 18 + VOLONTE 19 then ends that line with "= 55".
    RuleWorking w { v.preamble().lines(), std::to_string(v.value()), v.inputs() };
    w.lines.push_back(std::string(label) + " : " + v.text() + " = " + w.text);
    // A later write to the same target replaces this one, so the working kept is that of the last
    // write.
    found_ = std::move(w);
}

void WorkingWriter::pick(TextRef which, std::string_view label, const WorkedPick& p)
{
    if (which != target_)
        return;
    RuleWorking w { p.preamble.lines(), std::string(p.text), p.inputs };
    w.lines.push_back(std::string(label) + " : " + p.how + " → " + w.text);
    found_ = std::move(w);
}

void WorkingWriter::field(Field f, const Worked& v)
{
    number(fieldRef(f), kFields[static_cast<std::size_t>(f)].name, v);
}

void WorkingWriter::field(Field f, const WorkedPick& p)
{
    pick(fieldRef(f), kFields[static_cast<std::size_t>(f)].name, p);
}

Worked WorkingWriter::score(int line, const Worked& v)
{
    number(lineRef(TextRef::Kind::Score, line), caption(line), v);
    // The named term is returned even when this Score is not the target: a CSB computed from it
    // later needs the Score's line in its preamble.
    return v.named(kScoreHeading,
        std::string(caption(line)) + " : " + v.text() + " = " + std::to_string(v.value()));
}

void WorkingWriter::score(int line, const WorkedPick& p)
{
    pick(lineRef(TextRef::Kind::Score, line), caption(line), p);
}

void WorkingWriter::csb(int line, const Worked& v)
{
    number(lineRef(TextRef::Kind::Csb, line), kCsbHeading, v);
}

void WorkingWriter::csb(int line, const WorkedPick& p)
{
    pick(lineRef(TextRef::Kind::Csb, line), kCsbHeading, p);
}

void WorkingWriter::marker(int line, const Traced<bool>& holds, std::string_view marker)
{
    if (lineRef(TextRef::Kind::Marker, line) != target_)
        return;
    // A marker that does not hold gives an empty text, as SheetWriter writes, yet its working is
    // still kept so the absence can be explained.
    RuleWorking w { {}, holds.value ? std::string(marker) : std::string(), holds.inputs };
    if (holds.value) {
        // Each kind stores its marker as a single character, viewed here as a one-character
        // string. A marker that matches no kind gets an empty meaning.
        const auto* kind = std::find_if(kMarkerKinds.begin(), kMarkerKinds.end(),
            [marker](const MarkerKind& k) { return marker == std::string_view(&k.marker, 1); });
        const std::string_view meaning = kind == kMarkerKinds.end() ? "" : kind->meaning;
        w.lines.push_back(
            "Marqueur " + w.text + " : " + std::string(meaning) + ", pour " + holds.why);
    } else {
        w.lines.push_back("Pas de marqueur : " + holds.why);
    }
    found_ = std::move(w);
}

} // namespace feuille
