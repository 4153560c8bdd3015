/*
 * Checks the sheet record apart from the game's rules: its start texts, how spins read, clamp and
 * step, what it reports, and which misuses stop the program. The sheets here are built with no
 * rule, or with the small recordRun(), so each effect seen comes from the record or from that
 * rule. A Recorder attached as listener shows which writes were real changes and in what order.
 * The catalogue test at the end needs no sheet and holds the skill table to sizes written by hand.
 */
#include "every_value.h"
#include "recorder.h"
#include "sheet.h"

#include <gtest/gtest.h>

#include <map>

namespace feuille {
namespace {

    using testing::Recorder;
    using testing::ref;

    TEST(Sheet, StartsWithTheStartTexts)
    {
        const CharacterSheet sheet(nullptr);
        for (int s = 0; s < kSpinCount; ++s)
            EXPECT_EQ(sheet.spinText(static_cast<Spin>(s)), "0");
        EXPECT_EQ(sheet.field(Field::Caste), "?");
        EXPECT_EQ(sheet.field(Field::Age), "?");
        EXPECT_EQ(sheet.field(Field::Rank), "???");
        EXPECT_EQ(sheet.field(Field::Message),
            "Répartissez vos points dans les attributs (Force, Agilité, ...)");
        for (Field f :
            { Field::PointPool, Field::Total, Field::Honour, Field::SocialMax, Field::JdpVolonte,
                Field::Zanshin, Field::Magie, Field::BareHandDamage, Field::DamageBonus })
            EXPECT_EQ(sheet.field(f), "0");
        for (int i = 0; i < kSkillLineCount; ++i) {
            EXPECT_EQ(sheet.score(i), "0");
            EXPECT_EQ(sheet.csb(i), "0");
            // A line without a marker shows an empty text and not "-", which is how the two sorts
            // of line differ before any computation.
            EXPECT_EQ(sheet.marker(i), kSkillLines[i].marker ? "-" : "");
        }
        EXPECT_EQ(sheet.profession(), Profession::None);
        EXPECT_TRUE(sheet.values.casteName.empty());
        EXPECT_EQ(sheet.values.startValue, 1);
    }

    TEST(Sheet, ReadsSpinTextsWithoutClamping)
    {
        CharacterSheet sheet(nullptr);
        sheet.values.pointPool = 1000; // keep the guard out of the way
        // A "$" text is read as hexadecimal, so "$1F" is 31. A space is accepted before the number
        // but not after it, and 2147483648, one past the 32-bit limit, gives 0 instead of wrapping
        // round.
        const std::map<std::string, std::int32_t> cases {
            { "12a", 0 },
            { "55", 55 },
            { "", 0 },
            { "-", 0 },
            { "3.5", 0 },
            { "-3", -3 },
            { "07", 7 },
            { "2147483647", 2147483647 },
            { "2147483648", 0 },
            { " 5", 5 },
            { "5 ", 0 },
            { "$1F", 31 },
        };
        // A std::map goes in key order, so "-" is typed right after "$1F": its 0 cannot be a value
        // left from the text before, which read as 31.
        for (const auto& [typed, value] : cases) {
            sheet.typeSpinText(Spin::Karma, typed);
            EXPECT_EQ(sheet.readSpin(Spin::Karma), value) << '"' << typed << '"';
        }
    }

    TEST(Sheet, WritingASpinClampsAndReportsOnlyRealChanges)
    {
        CharacterSheet sheet(nullptr);
        Recorder recorder;
        sheet.setListener(&recorder);

        sheet.writeSpin(Spin::Karma, 0);
        EXPECT_TRUE(recorder.texts.empty()) << "writing the text the box shows changes nothing";

        sheet.writeSpin(Spin::Karma, 99);
        EXPECT_EQ(sheet.spinText(Spin::Karma), "50");
        sheet.writeSpin(Spin::Karma, -7);
        EXPECT_EQ(sheet.spinText(Spin::Karma), "0");
        // The reports carry the clamped texts: 99 arrives as "50" and -7 as "0", with nothing in
        // between.
        EXPECT_EQ(recorder.of(ref(Spin::Karma)), (std::vector<std::string> { "50", "0" }));

        // Typing keeps the text as it is, and committing rewrites it from the number read: "55" is
        // clamped to "50", "07" loses its zero, and "3.5", which reads as 0, becomes "0".
        sheet.typeSpinText(Spin::Karma, "55");
        sheet.commitSpin(Spin::Karma);
        EXPECT_EQ(sheet.spinText(Spin::Karma), "50");
        sheet.typeSpinText(Spin::Karma, "07");
        sheet.commitSpin(Spin::Karma);
        EXPECT_EQ(sheet.spinText(Spin::Karma), "7");
        sheet.typeSpinText(Spin::Karma, "3.5");
        sheet.commitSpin(Spin::Karma);
        EXPECT_EQ(sheet.spinText(Spin::Karma), "0");
    }

    // The record knows no rule of its own: it runs the one it was given, once for every real
    // change of a spin's text, nested inside the write that made it.
    std::vector<std::pair<Spin, std::string>> ruleRuns;
    // Notes the text first, then lowers a Force above 2 by one. That write changes the text and so
    // runs this rule again, nested, until Force reads 2.
    void recordRun(CharacterSheet& sheet, Spin s)
    {
        ruleRuns.emplace_back(s, sheet.spinText(s));
        if (s == Spin::Force && sheet.readSpin(s) > 2)
            sheet.writeSpin(s, sheet.readSpin(s) - 1);
    }

    TEST(Sheet, RunsTheRuleItWasGivenOnEveryRealSpinChange)
    {
        // The list is shared at file level, so runs left by an earlier pass of this test would
        // otherwise be counted.
        ruleRuns.clear();
        CharacterSheet sheet(recordRun);
        sheet.writeSpin(Spin::Karma, 0);
        sheet.typeSpinText(Spin::Karma, "0");
        EXPECT_TRUE(ruleRuns.empty()) << "the text did not change";

        sheet.stepSpin(Spin::Karma, +1);
        sheet.typeSpinText(Spin::Force, "4");
        // Typing "4" runs the rule at 4, whose write of 3 runs it again, whose write of 2 runs it
        // a last time. Each run notes its text before writing, so the order is 4, 3, 2.
        const std::vector<std::pair<Spin, std::string>> expected {
            { Spin::Karma, "1" },
            { Spin::Force, "4" },
            { Spin::Force, "3" },
            { Spin::Force, "2" },
        };
        EXPECT_EQ(ruleRuns, expected);
    }

    TEST(Sheet, WithoutARuleASpinChangeChangesOnlyItsText)
    {
        CharacterSheet sheet(nullptr);
        Recorder recorder;
        sheet.setListener(&recorder);
        // A single report is expected: with no rule given, not even the TOTAL follows the
        // attribute.
        sheet.typeSpinText(Spin::Force, "30");
        const std::vector<std::pair<TextRef, std::string>> expected { { ref(Spin::Force), "30" } };
        EXPECT_EQ(recorder.texts, expected);
    }

    TEST(SheetDeathTest, AMarkerOfANinjaLineStopsTheProgram)
    {
        CharacterSheet sheet(nullptr);
        const int ninjaLine = SkillLineIndex("NinJutsu");
        // EXPECT_DEATH runs its statement in a child process and matches the message on the error
        // stream, so this sheet is unchanged for the checks that follow.
        EXPECT_DEATH(sheet.setMarker(ninjaLine, "+"), "a marker of a line that has one");
        const TextRef ninjaMarker { TextRef::Kind::Marker, static_cast<std::uint8_t>(ninjaLine) };
        // The marker already shows an empty text, so this write would change nothing; it is
        // refused all the same, because the line is checked and not the text.
        EXPECT_DEATH(sheet.setText(ninjaMarker, ""), "a marker of a line that has one");
        EXPECT_DEATH(sheet.setScore(kSkillLineCount, "1"), "a skill line's Score");
        EXPECT_DEATH((void)sheet.csb(-1), "a skill line's display index");
    }

    // A text past the last of its kind is a fault of the caller's: the program stops rather than
    // write or read outside the record.
    TEST(SheetDeathTest, ATextPastTheLastOfItsKindStopsTheProgram)
    {
        CharacterSheet sheet(nullptr);
        // The last valid index is count - 1, so the count itself is the first index outside.
        const auto past = [](TextRef::Kind kind, int count) {
            return TextRef { kind, static_cast<std::uint8_t>(count) };
        };
        EXPECT_DEATH(sheet.setText(past(TextRef::Kind::Field, kFieldCount), "1"), "a field");
        EXPECT_DEATH(sheet.setText(past(TextRef::Kind::Spin, kSpinCount), "1"), "a spin");
        EXPECT_DEATH(sheet.setCsb(kSkillLineCount, "1"), "a skill line's CSB");
        EXPECT_DEATH(sheet.setMarker(kSkillLineCount, "+"), "a marker of a line that has one");
        EXPECT_DEATH((void)sheet.score(kSkillLineCount), "a skill line's display index");
        EXPECT_DEATH((void)sheet.text(past(TextRef::Kind::Field, kFieldCount)), "a field");
    }

    TEST(Sheet, StepsSpinsWithinTheirBounds)
    {
        CharacterSheet sheet(nullptr);
        sheet.stepSpin(Spin::Karma, -1);
        EXPECT_EQ(sheet.spinText(Spin::Karma), "0");
        sheet.stepSpin(Spin::Karma, +1);
        EXPECT_EQ(sheet.spinText(Spin::Karma), "1");
        sheet.typeSpinText(Spin::Karma, "50");
        sheet.stepSpin(Spin::Karma, +1);
        EXPECT_EQ(sheet.spinText(Spin::Karma), "50");
        // The typed 77 is brought to the upper bound of 50 before the step is taken, which gives
        // 49 and not 76.
        sheet.typeSpinText(Spin::Karma, "77");
        sheet.stepSpin(Spin::Karma, -1);
        EXPECT_EQ(sheet.spinText(Spin::Karma), "49");
    }

    // Every spin's bounds, written here by hand: 0..40 for the six attributes, 0..50 for the
    // karma points; a write and a committed typed text end within them, a step stops at them.
    TEST(Sheet, EverySpinKeepsToItsBounds)
    {
        for (const auto& [spin, upper] : { std::pair { Spin::Force, 40 },
                 std::pair { Spin::Agilite, 40 }, std::pair { Spin::Vitesse, 40 },
                 std::pair { Spin::Sante, 40 }, std::pair { Spin::Intelligence, 40 },
                 std::pair { Spin::Volonte, 40 }, std::pair { Spin::Karma, 50 } }) {
            // A fresh sheet for each spin, so no text or bound of one can affect the next.
            CharacterSheet sheet(nullptr);
            const std::string top = std::to_string(upper);
            sheet.writeSpin(spin, upper + 1);
            EXPECT_EQ(sheet.spinText(spin), top) << kSpins[static_cast<int>(spin)].caption;
            sheet.writeSpin(spin, upper - 1);
            EXPECT_EQ(sheet.spinText(spin), std::to_string(upper - 1));
            // From one below the bound, the first step reaches it and the second must stay there:
            // for Force 39, 40, 40.
            sheet.stepSpin(spin, +1);
            sheet.stepSpin(spin, +1);
            EXPECT_EQ(sheet.spinText(spin), top);
            sheet.writeSpin(spin, -1);
            EXPECT_EQ(sheet.spinText(spin), "0");
            sheet.typeSpinText(spin, std::to_string(upper + 1));
            EXPECT_EQ(sheet.readSpin(spin), upper + 1) << "read as typed, not clamped";
            sheet.commitSpin(spin);
            EXPECT_EQ(sheet.spinText(spin), top);
        }
    }

    TEST(Sheet, FieldWritesReportOnlyRealChanges)
    {
        CharacterSheet sheet(nullptr);
        Recorder recorder;
        sheet.setListener(&recorder);
        // Of the four writes, this one and the marker's "-" repeat the start texts, so two reports
        // remain.
        sheet.setField(Field::Total, "0");
        sheet.setField(Field::Total, "12");
        sheet.setMarker(0, "-");
        sheet.setMarker(0, "+");
        // An ASSERT, since the lines below index the list and must not run if it is shorter.
        ASSERT_EQ(recorder.texts.size(), 2u);
        EXPECT_EQ(recorder.texts[0].first, ref(Field::Total));
        EXPECT_EQ(recorder.texts[1].first, (TextRef { TextRef::Kind::Marker, 0 }));
        EXPECT_EQ(recorder.texts[1].second, "+");
    }

    // Each write of the message line is a rule saying something, the same sentence again too,
    // and the window says each one: a write of another field is none.
    TEST(Sheet, CountsEveryWriteOfTheMessageLineAndNoOther)
    {
        CharacterSheet sheet(nullptr);
        EXPECT_EQ(sheet.messageWrites(), 0u);
        sheet.setField(Field::Total, "12");
        sheet.setField(Field::PointPool, "95");
        EXPECT_EQ(sheet.messageWrites(), 0u);
        sheet.setField(Field::Message, "Vous ne pouvez pas dépasser 0");
        // The same sentence again changes no text, yet the count goes to 2, so a listener's
        // reports alone could not tell that it was said twice.
        sheet.setField(Field::Message, "Vous ne pouvez pas dépasser 0");
        EXPECT_EQ(sheet.messageWrites(), 2u);
    }

    TEST(Catalogue, HoldsEachGroupsLinesInDisplayOrder)
    {
        // The sizes add up to the 82 lines checked below: 34 + 5 + 4 + 24 + 10 + 3 + 1 + 1. A line
        // added to the catalogue needs both figures changed.
        const std::map<SkillGroup, int> expected { { SkillGroup::Bugei, 34 },
            { SkillGroup::NinjaSkills, 5 }, { SkillGroup::NinjaArts, 4 },
            { SkillGroup::FineArts, 24 }, { SkillGroup::PracticalArts, 10 },
            { SkillGroup::Languages, 3 }, { SkillGroup::MagicSchool, 1 }, { SkillGroup::Yoga, 1 } };
        // Asks for every value of the enumeration, so a new group missing from the table above is
        // named here even if no line uses it yet.
        EXPECT_EQ(
            testing::Uncovered<SkillGroup>([&](SkillGroup g) { return expected.contains(g); }), "")
            << "the group sizes of this test (tests/sheet_test.cpp) need these groups";
        std::map<SkillGroup, int> perGroup;
        for (const auto& line : kSkillLines)
            ++perGroup[line.group];
        EXPECT_EQ(perGroup, expected);
        EXPECT_EQ(kSkillLineCount, 82);

        // The first and last captions pin both ends of the display order, and an unknown caption
        // gives -1, which a caller must not use as an index.
        EXPECT_EQ(SkillLineIndex("Atemi Waza"), 0);
        EXPECT_EQ(SkillLineIndex("Karma Gnana ..."), kSkillLineCount - 1);
        EXPECT_EQ(SkillLineIndex("Nothing"), -1);
    }

} // namespace
} // namespace feuille
