/*
 * Derives each skill group's index range from the skill table at compile time and gives that range
 * and the group's heading to callers. The ranges come first, because the contiguity and display
 * order checks read them; the other checks scan the table's rows directly. A table that breaks a
 * rule stops the build, so both lookups at the end can index constant arrays by the enum's value,
 * with no search or failure path.
 */
#include "catalogue.h"

#include "table.h"

#include <utility>

namespace feuille {

// The checks of the skill table (catalogue.h), made once here.
namespace {

    constexpr std::array<LineRange, kSkillGroupCount> groupRanges()
    {
        // Every range starts as { 0, 0 }, and a group without lines keeps it, which the display
        // order check then rejects as empty.
        std::array<LineRange, kSkillGroupCount> ranges {};
        for (int i = kSkillLineCount - 1; i >= 0; --i) {
            LineRange& r = ranges[static_cast<int>(kSkillLines[i].group)];
            // Walking backwards, the first line met is the group's last. Its end is at least 1, so
            // 0 can only mean the group has not been met yet.
            if (r.end == 0)
                r.end = i + 1;
            // Overwritten at each earlier line, so it finishes on the group's lowest index.
            // Bugei's 34 lines give [0, 34), and the five of NinjaSkills give [34, 39).
            r.begin = i;
        }
        return ranges;
    }
    constexpr auto kGroupRanges = groupRanges();

    // Every line between a group's first and last line belongs to that group.
    constexpr bool groupsAreContiguous()
    {
        // A Yoga line placed at index 3 would fall inside Bugei's range and fail here.
        for (int g = 0; g < kSkillGroupCount; ++g)
            for (int i = kGroupRanges[g].begin; i < kGroupRanges[g].end; ++i)
                if (static_cast<int>(kSkillLines[i].group) != g)
                    return false;
        return true;
    }
    static_assert(groupsAreContiguous(),
        "kSkillLines (core/catalogue.h): put a line among the other lines of its group");

    // Display order: the groups in the order of SkillGroup, none empty, and within a group the
    // columns from left to right.
    constexpr bool inDisplayOrder()
    {
        // Each group must begin exactly where the previous one ends, which leaves no gap or
        // overlap between neighbours.
        for (int g = 0; g < kSkillGroupCount; ++g)
            if (kGroupRanges[g].begin >= kGroupRanges[g].end
                || (g > 0 && kGroupRanges[g].begin != kGroupRanges[g - 1].end))
                return false;
        for (int i = 1; i < kSkillLineCount; ++i)
            if (kSkillLines[i].group == kSkillLines[i - 1].group
                && kSkillLines[i].column < kSkillLines[i - 1].column)
                return false;
        return kSkillLines[0].column == 1;
    }
    static_assert(inDisplayOrder(),
        "kSkillLines (core/catalogue.h): the groups in the order of SkillGroup, none empty, and "
        "each group's lines column by column from 1");

    // The Ninja lines, and they alone, follow the Ninja rule and have no marker; every other
    // line has a "+" or "*" marker.
    constexpr bool ninjaLinesApart()
    {
        for (const SkillLineInfo& line : kSkillLines) {
            const bool ninjaGroup
                = line.group == SkillGroup::NinjaSkills || line.group == SkillGroup::NinjaArts;
            const bool ninjaRule = line.rule == LineRule::Ninja;
            if (ninjaGroup != ninjaRule || (ninjaRule && line.marker != 0))
                return false;
            if (!ninjaRule && line.marker != '+' && line.marker != '*')
                return false;
        }
        return true;
    }
    static_assert(ninjaLinesApart(),
        "kSkillLines (core/catalogue.h): the Ninja groups' lines take R::Ninja and marker 0, every "
        "other line a '+' or '*' marker and another rule");

    // KenJutsu, Katakana and Hiragana have rules of their own, each on its one line.
    constexpr bool ownRulesOnTheirLines()
    {
        constexpr std::array<std::pair<LineRule, std::string_view>, 3> own { {
            { LineRule::KenJutsu, "KenJutsu" },
            { LineRule::Katakana, "Katakana" },
            { LineRule::Hiragana, "Hiragana" },
        } };
        // Comparing the two booleans rejects both mistakes: the special rule on another caption,
        // and the caption with another rule.
        for (const SkillLineInfo& line : kSkillLines)
            for (const auto& [rule, caption] : own)
                if ((line.rule == rule) != (line.caption == caption))
                    return false;
        return true;
    }
    static_assert(ownRulesOnTheirLines(),
        "kSkillLines (core/catalogue.h): R::KenJutsu, R::Katakana and R::Hiragana go on the lines "
        "of those captions, and there only");

    // SkillLineIndex returns the first match, so a second line with the same caption could never
    // be found by it.
    constexpr bool captionsUnique()
    {
        for (int i = 0; i < kSkillLineCount; ++i)
            for (int j = i + 1; j < kSkillLineCount; ++j)
                if (kSkillLines[i].caption == kSkillLines[j].caption)
                    return false;
        return true;
    }
    static_assert(
        captionsUnique(), "kSkillLines (core/catalogue.h): give each line a caption of its own");

    // The group is stored beside its header so that the assertion below can prove the row order
    // GroupHeader relies on.
    struct GroupInfo {
        SkillGroup group;
        std::string_view header;
    };
    constexpr std::array<GroupInfo, kSkillGroupCount> kGroups { {
        { SkillGroup::Bugei, "Bugeï" },
        { SkillGroup::NinjaSkills, "Compétences Ninja" },
        { SkillGroup::NinjaArts, "Arts Ninja" },
        { SkillGroup::FineArts, "Arts Fins" },
        { SkillGroup::PracticalArts, "Arts Pratiques" },
        { SkillGroup::Languages, "Langues" },
        { SkillGroup::MagicSchool, "Ecoles de magie" },
        { SkillGroup::Yoga, "Yogas" },
    } };
    static_assert(RowsFollowTheEnum(kGroups, &GroupInfo::group),
        "kGroups (core/catalogue.cpp): one row per group, in the order of SkillGroup");
} // namespace

LineRange GroupLines(SkillGroup g) { return kGroupRanges[static_cast<int>(g)]; }

std::string_view GroupHeader(SkillGroup g) { return kGroups[static_cast<int>(g)].header; }

} // namespace feuille
