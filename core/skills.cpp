#include "skills.h"

#include "text.h"

#include <algorithm>

namespace feuille {

namespace {

    // The cap of a doubled language working value (a Shugenja's).
    constexpr std::int64_t kDoubledLanguageCap = 100;

    std::int64_t evaluate(const Formula& f, const SheetInputs& in)
    {
        std::int64_t sum = 0;
        for (int a = 0; a < kAttributeCount; ++a)
            sum += f.weight[a] * in.attributes[a];
        return sum;
    }

    bool holds(const Condition& c, const SheetInputs& in)
    {
        const bool profession = c.professions.contains(in.profession);
        const bool caste = c.caste != Caste::None && in.values.caste == c.caste;
        return c.bothNeeded ? profession && caste : profession || caste;
    }

    std::string_view markerText(const SkillLineInfo& info)
    {
        return info.marker == '*' ? "*" : "+";
    }

    // The skill line rule: Score shows the base value, each bonus adds 5 to the value the CSB is
    // taken from, and any bonus sets the line's marker.
    void fillLine(CharacterSheet& sheet, int line, std::int64_t base, int bonuses)
    {
        sheet.setScore(line, NumberText(base));
        sheet.setMarker(line, bonuses > 0 ? markerText(kSkillLines[line]) : "");
        sheet.setCsb(line, NumberText((base + 5 * static_cast<std::int64_t>(bonuses)) / 5));
    }

    void standardLine(CharacterSheet& sheet, int line, const SheetInputs& in)
    {
        const SkillLineInfo& info = kSkillLines[line];
        fillLine(sheet, line, evaluate(info.formula, in), holds(info.bonus, in) ? 1 : 0);
    }

    // A profession of the caste its row names (a Bushi of the caste Samouraï, not Samouraï en
    // Service) gets a second bonus; the marker stays the one "+".
    void kenJutsuLine(CharacterSheet& sheet, int line, const SheetInputs& in)
    {
        const SkillLineInfo& info = kSkillLines[line];
        int bonuses = holds(info.bonus, in) ? 1 : 0;
        const Caste second = in.professionInfo().kenJutsuCaste;
        if (second != Caste::None && in.values.caste == second)
            ++bonuses;
        fillLine(sheet, line, evaluate(info.formula, in), bonuses);
    }

    std::int64_t languageWork(std::int64_t work, const SheetInputs& in)
    {
        return in.professionInfo().doubledLanguages ? std::min(2 * work, kDoubledLanguageCap)
                                                    : work;
    }

    // Every character earns the Katakana marker. The CSB is worked from what the caste sets (the
    // rank for the Eta, rank and age for a Heimin), else from what the profession sets (rank and
    // age for a Bushi); the 5 belongs to everyone else only.
    void katakanaLine(CharacterSheet& sheet, int line, const SheetInputs& in)
    {
        const std::int64_t base = evaluate(kSkillLines[line].formula, in);
        KatakanaWork from = in.casteInfo().katakana;
        if (from == KatakanaWork::PlusFive)
            from = in.professionInfo().katakana;
        std::int64_t work = base + 5;
        if (from == KatakanaWork::Rank)
            work = base + 10 * in.values.rankLevel;
        else if (from == KatakanaWork::RankAndAge)
            work = base + 10 * in.values.rankLevel + in.values.ageValue;
        sheet.setScore(line, NumberText(base));
        sheet.setMarker(line, markerText(kSkillLines[line]));
        sheet.setCsb(line, NumberText(languageWork(work, in) / 5));
    }

    // The rank term goes to a Bushi, and to a Shugenja or Gakusho of a lettered caste (Eta,
    // Marchand); the bonus of the row's condition comes on top of it.
    void hiraganaLine(CharacterSheet& sheet, int line, const SheetInputs& in)
    {
        const SkillLineInfo& info = kSkillLines[line];
        const std::int64_t base = evaluate(info.formula, in);
        std::int64_t work = base;
        const HiraganaRank rank = in.professionInfo().hiraganaRank;
        if (rank == HiraganaRank::Always
            || (rank == HiraganaRank::LetteredCaste && in.casteInfo().letteredHiragana))
            work = base + 10 * in.values.rankLevel;
        const bool bonus = holds(info.bonus, in);
        if (bonus)
            work += 5;
        sheet.setScore(line, NumberText(base));
        sheet.setMarker(line, bonus ? markerText(info) : "");
        sheet.setCsb(line, NumberText(languageWork(work, in) / 5));
    }

    // No bonus and no marker; the CSB carries one point more than Score div 5.
    void ninjaLine(CharacterSheet& sheet, int line, const SheetInputs& in)
    {
        const std::int64_t work = evaluate(kSkillLines[line].formula, in);
        sheet.setScore(line, NumberText(work));
        sheet.setCsb(line, NumberText(work / 5 + 1));
    }

    void computeLine(CharacterSheet& sheet, int line, const SheetInputs& in)
    {
        switch (kSkillLines[line].rule) {
        case LineRule::Standard:
            return standardLine(sheet, line, in);
        case LineRule::Ninja:
            return ninjaLine(sheet, line, in);
        case LineRule::KenJutsu:
            return kenJutsuLine(sheet, line, in);
        case LineRule::Katakana:
            return katakanaLine(sheet, line, in);
        case LineRule::Hiragana:
            return hiraganaLine(sheet, line, in);
        }
    }

    // The groups from `first` to `last`, each in the order of its lines in the catalogue, which
    // is the order they are computed in.
    void computeGroups(
        CharacterSheet& sheet, const SheetInputs& in, SkillGroup first, SkillGroup last)
    {
        for (int g = static_cast<int>(first); g <= static_cast<int>(last); ++g) {
            const LineRange lines = GroupLines(static_cast<SkillGroup>(g));
            for (int line = lines.begin; line < lines.end; ++line)
                computeLine(sheet, line, in);
        }
    }

} // namespace

void ComputeNinja(CharacterSheet& sheet, const SheetInputs& in)
{
    computeGroups(sheet, in, SkillGroup::NinjaSkills, SkillGroup::NinjaArts);
}

void ResetNinjaLines(CharacterSheet& sheet)
{
    for (SkillGroup g : { SkillGroup::NinjaSkills, SkillGroup::NinjaArts }) {
        const LineRange lines = GroupLines(g);
        for (int line = lines.begin; line < lines.end; ++line) {
            sheet.setScore(line, "0");
            sheet.setCsb(line, "0");
        }
    }
}

void ComputeBugei(CharacterSheet& sheet, const SheetInputs& in)
{
    computeGroups(sheet, in, SkillGroup::Bugei, SkillGroup::Bugei);
}

void ComputeFineArts(CharacterSheet& sheet, const SheetInputs& in)
{
    computeGroups(sheet, in, SkillGroup::FineArts, SkillGroup::FineArts);
}

void ComputePracticalArtsAndLanguages(CharacterSheet& sheet, const SheetInputs& in)
{
    computeGroups(sheet, in, SkillGroup::PracticalArts, SkillGroup::Yoga);
}

} // namespace feuille
