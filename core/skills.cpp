#include "skills.h"

#include "check.h"
#include "reader.h"
#include "reasons.h"
#include "writers.h"

namespace feuille {

namespace {

    // The cap of a doubled language working value (a Shugenja's).
    constexpr std::int64_t kDoubledLanguageCap = 100;

    // What a Ninja line shows for any other profession: its start text.
    constexpr std::string_view kNinjaLineStart = "0";

    std::string_view markerText(const SkillLineInfo& info)
    {
        return info.marker == '*' ? "*" : "+";
    }

    const SkillLineInfo& infoOf(int line) { return kSkillLines[static_cast<std::size_t>(line)]; }

    // The skill line rule: Score shows the base value, the bonus adds 5 to the value the CSB is
    // taken from and sets the line's marker.
    template <typename Out>
    void standardLine(Out& out, const Reader<typename Out::Number>& r, int line)
    {
        const SkillLineInfo& info = infoOf(line);
        const auto score = out.score(line, Evaluate(info.formula, r));
        const auto bonus = Holds(info.bonus, r);
        out.marker(line, bonus, markerText(info));
        out.csb(line, Div(score + Because(bonus, 5), 5));
    }

    // A profession of the caste its row names (a Bushi of the caste Samouraï, not Samouraï en
    // Service) gets a second bonus on KenJutsu. Another profession's caste is not looked at.
    template <typename N>
    Truth<N> secondKenJutsuBonus(const Reader<N>& r)
    {
        const Caste second = r.profession().kenJutsuCaste;
        const Caste caste = r.basis().caste;
        const bool holds = second != Caste::None && caste == second;
        const InputSet read
            = second == Caste::None ? Inputs(Input::Profession) : Input::Profession | Input::Caste;
        return Decided<N>(holds, read, [&] {
            if (second == Caste::None)
                return std::string();
            return holds
                ? CasteNamed(second)
                : "second bonus réservé à la " + CasteNamed(second) + ", " + CasteIs(caste);
        });
    }

    // The one marker "+" for either bonus.
    template <typename Out>
    void kenJutsuLine(Out& out, const Reader<typename Out::Number>& r, int line)
    {
        const SkillLineInfo& info = infoOf(line);
        const auto score = out.score(line, Evaluate(info.formula, r));
        const auto first = Holds(info.bonus, r);
        const auto second = secondKenJutsuBonus(r);
        // The marker is the profession's: the caste only adds the second 5.
        out.marker(line, first, markerText(info));
        out.csb(line, Div(score + Because(first, 5) + Because(second, 5), 5));
    }

    // A Shugenja's language CSB is taken from twice its working value, at most 100.
    template <typename N>
    N languageWork(const N& work, const Reader<N>& r)
    {
        const auto doubled = HasEdge(r, &ProfessionInfo::doubledLanguages);
        if (doubled)
            return Min(Because(doubled, 2) * work, kDoubledLanguageCap);
        return Given(work, doubled);
    }

    // The line that states a decision as the rule the value followed: "Règle : rang et âge pour
    // Bushi". Built in worked mode only.
    template <typename T>
    auto ruleFollowed(const T& decision)
    {
        return [&decision] { return "Règle : " + std::string(WhyOf(decision)); };
    }

    std::string_view katakanaTerms(KatakanaWork w)
    {
        switch (w) {
        case KatakanaWork::PlusFive:
            return "5";
        case KatakanaWork::Rank:
            return "rang";
        case KatakanaWork::RankAndAge:
            return "rang et âge";
        }
        return {};
    }

    // What the Katakana CSB is worked from: what the caste sets (the rank for the Eta, rank and
    // age for a Heimin), else what the profession sets (rank and age for a Bushi), else the 5.
    template <typename N>
    Choice<N, KatakanaWork> katakanaWork(const Reader<N>& r)
    {
        const KatakanaWork byCaste = r.caste().katakana;
        const bool casteSets = byCaste != KatakanaWork::PlusFive;
        const KatakanaWork from = casteSets ? byCaste : r.profession().katakana;
        const InputSet read = casteSets ? Inputs(Input::Caste) : Input::Caste | Input::Profession;
        return Decided<N>(from, read, [&] {
            std::string who;
            if (casteSets)
                who = "la " + CasteNamed(r.basis().caste);
            else if (from != KatakanaWork::PlusFive)
                who = r.profession().name;
            else
                who = "tout autre personnage";
            return std::string(katakanaTerms(from)) + " pour " + who;
        });
    }

    // Every character earns the Katakana marker. The 5 belongs to the characters whose caste or
    // profession sets nothing.
    template <typename Out>
    void katakanaLine(Out& out, const Reader<typename Out::Number>& r, int line)
    {
        using N = typename Out::Number;
        const SkillLineInfo& info = infoOf(line);
        const N score = out.score(line, Evaluate(info.formula, r));
        const auto from = katakanaWork(r);
        N work = score + 5;
        if (from == KatakanaWork::Rank)
            work = score + 10 * r.rank();
        else if (from == KatakanaWork::RankAndAge)
            work = score + 10 * r.rank() + r.age();
        out.marker(line, Decided<N>(true, InputSet {}, [] { return "tout personnage"; }),
            markerText(info));
        out.csb(line, Div(languageWork(Noted(Given(work, from), ruleFollowed(from)), r), 5));
    }

    // The Hiragana rank term goes to a Bushi, and to a Shugenja or Gakusho of a lettered caste
    // (Eta, Marchand).
    template <typename N>
    Truth<N> hiraganaRank(const Reader<N>& r)
    {
        const ProfessionInfo& profession = r.profession();
        const HiraganaRank rank = profession.hiraganaRank;
        const bool byCaste = rank == HiraganaRank::LetteredCaste;
        const bool holds = rank == HiraganaRank::Always || (byCaste && r.caste().letteredHiragana);
        const InputSet read
            = byCaste ? Input::Profession | Input::Caste : Inputs(Input::Profession);
        return Decided<N>(holds, read, [&] {
            if (profession.profession == Profession::None)
                return "sans rang, " + ProfessionIs(Profession::None);
            std::string who(profession.name);
            if (byCaste)
                who += " de " + CasteNamed(r.basis().caste);
            return (holds ? "rang pour " : "sans rang pour ") + who;
        });
    }

    // The bonus of the row's condition comes on top of the rank term.
    template <typename Out>
    void hiraganaLine(Out& out, const Reader<typename Out::Number>& r, int line)
    {
        using N = typename Out::Number;
        const SkillLineInfo& info = infoOf(line);
        const N score = out.score(line, Evaluate(info.formula, r));
        const auto rank = hiraganaRank(r);
        N work = score;
        if (rank)
            work = score + 10 * r.rank();
        const auto bonus = Holds(info.bonus, r);
        work = Noted(Given(work, rank), ruleFollowed(rank)) + Because(bonus, 5);
        out.marker(line, bonus, markerText(info));
        out.csb(line, Div(languageWork(work, r), 5));
    }

    // No bonus and no marker; the CSB carries one point more than Score div 5. For any other
    // profession than a Ninja, the start texts.
    template <typename Out>
    void ninjaLine(Out& out, const Reader<typename Out::Number>& r, int line)
    {
        const auto ninja = HasEdge(r, &ProfessionInfo::ninjaEdge);
        if (ninja) {
            const auto score = out.score(line, Given(Evaluate(infoOf(line).formula, r), ninja));
            out.csb(line, Div(score, 5) + Because(ninja, 1));
        } else {
            out.score(line, Chosen(ninja, kNinjaLineStart));
            // The CSB's working starts from the line's Score, as every other line's does.
            out.csb(line, Noted(Chosen(ninja, kNinjaLineStart), [&] {
                return std::string(infoOf(line).caption) + " : " + std::string(WhyOf(ninja)) + " → "
                    + std::string(kNinjaLineStart);
            }));
        }
    }

    template <typename Out>
    void computeLine(Out& out, const Reader<typename Out::Number>& r, int line)
    {
        switch (infoOf(line).rule) {
        case LineRule::Standard:
            return standardLine(out, r, line);
        case LineRule::Ninja:
            return ninjaLine(out, r, line);
        case LineRule::KenJutsu:
            return kenJutsuLine(out, r, line);
        case LineRule::Katakana:
            return katakanaLine(out, r, line);
        case LineRule::Hiragana:
            return hiraganaLine(out, r, line);
        }
    }

    // The groups from `first` to `last`, each in the order of its lines in the catalogue, which
    // is the order they are computed in.
    void computeGroups(
        CharacterSheet& sheet, const ComputeBasis& basis, SkillGroup first, SkillGroup last)
    {
        SheetWriter out(sheet);
        const Reader<std::int64_t> read(basis);
        for (int g = static_cast<int>(first); g <= static_cast<int>(last); ++g) {
            const LineRange lines = GroupLines(static_cast<SkillGroup>(g));
            for (int line = lines.begin; line < lines.end; ++line)
                computeLine(out, read, line);
        }
    }

} // namespace

void ComputeNinja(CharacterSheet& sheet, const ComputeBasis& basis)
{
    computeGroups(sheet, basis, SkillGroup::NinjaSkills, SkillGroup::NinjaArts);
}

void ComputeBugei(CharacterSheet& sheet, const ComputeBasis& basis)
{
    computeGroups(sheet, basis, SkillGroup::Bugei, SkillGroup::Bugei);
}

void ComputeFineArts(CharacterSheet& sheet, const ComputeBasis& basis)
{
    computeGroups(sheet, basis, SkillGroup::FineArts, SkillGroup::FineArts);
}

void ComputePracticalArtsAndLanguages(CharacterSheet& sheet, const ComputeBasis& basis)
{
    computeGroups(sheet, basis, SkillGroup::PracticalArts, SkillGroup::Yoga);
}

RuleWorking WorkSkillText(const ComputeBasis& basis, TextRef which)
{
    WorkingWriter out(which);
    computeLine(out, Reader<Worked>(basis), which.index);
    std::optional<RuleWorking> found = out.take();
    Check(found.has_value(), "the text of a skill line");
    return std::move(*found);
}

} // namespace feuille
