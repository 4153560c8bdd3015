// The sheet computation against a floor: the same number of text writes into the record with no
// rule behind them. Both alternate between two inputs so that their writes really change texts.
#include "attributes.h"
#include "caste.h"
#include "compute.h"
#include "profession.h"

#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <vector>

namespace feuille {
namespace {

    // A Bushi of caste "Samouraï" under a pool that takes any attribute set.
    void fill(CharacterSheet& sheet)
    {
        ApplyCasteDraw(sheet, 10, 18);
        ChooseProfession(sheet, Profession::Bushi);
        sheet.values.pointPool = 1000;
    }

    void setAttributes(CharacterSheet& sheet, int value)
    {
        for (int a = 0; a < kAttributeCount; ++a)
            sheet.writeSpin(SpinOf(static_cast<Attribute>(a)), value + a);
    }

    constexpr int kLowSet = 8;
    constexpr int kHighSet = 30;

    // Two attribute sets in turn, so every run computes other values than the one before. The
    // six attribute writes this takes are measured alone below.
    void BM_ComputeSheet(benchmark::State& state)
    {
        CharacterSheet sheet(SpinChange);
        fill(sheet);
        bool high = false;
        for ([[maybe_unused]] auto _ : state) {
            high = !high;
            setAttributes(sheet, high ? kHighSet : kLowSet);
            benchmark::DoNotOptimize(ComputeSheet(sheet));
        }
    }
    BENCHMARK(BM_ComputeSheet);

    void BM_AttributeWritesAlone(benchmark::State& state)
    {
        CharacterSheet sheet(SpinChange);
        fill(sheet);
        bool high = false;
        for ([[maybe_unused]] auto _ : state) {
            high = !high;
            setAttributes(sheet, high ? kHighSet : kLowSet);
            benchmark::ClobberMemory();
        }
    }
    BENCHMARK(BM_AttributeWritesAlone);

    // The lines with a marker: all but the Ninja lines.
    constexpr int kMarkerCount = [] {
        int n = 0;
        for (const SkillLineInfo& line : kSkillLines)
            n += line.marker != 0;
        return n;
    }();

    // What a run writes: the value fields, every Score and CSB, and every marker.
    constexpr std::array kValueFields { Field::JdpForce, Field::JdpAgilite, Field::JdpVitesse,
        Field::JdpSante, Field::JdpIntelligence, Field::JdpVolonte, Field::Total, Field::Nma,
        Field::Zanshin, Field::Mb, Field::Va, Field::Pab, Field::Pap, Field::Pas, Field::Bagarre,
        Field::Escalade, Field::Saut, Field::Natation, Field::EquipNinja, Field::Magie,
        Field::BareHandDamage, Field::DamageBonus };
    constexpr int kWrites
        = static_cast<int>(kValueFields.size()) + 2 * kSkillLineCount + kMarkerCount;

    // Two sets of texts, different at every position, written in turn.
    void BM_FloorWrites(benchmark::State& state)
    {
        CharacterSheet sheet(SpinChange);
        fill(sheet);
        constexpr int kNumbers = kWrites - kMarkerCount;
        std::array<std::vector<std::string>, 2> texts;
        for (int i = 0; i < kNumbers; ++i) {
            texts[0].push_back(std::to_string(i % 40));
            texts[1].push_back(std::to_string(i % 40 + 50));
        }
        int set = 0;
        for ([[maybe_unused]] auto _ : state) {
            set ^= 1;
            const std::vector<std::string>& t = texts[set];
            int next = 0;
            for (Field f : kValueFields)
                sheet.setField(f, t[next++]);
            for (int line = 0; line < kSkillLineCount; ++line) {
                sheet.setScore(line, t[next++]);
                sheet.setCsb(line, t[next++]);
                if (kSkillLines[line].marker != 0)
                    sheet.setMarker(line, set ? "+" : "");
            }
            benchmark::ClobberMemory();
        }
    }
    BENCHMARK(BM_FloorWrites);

} // namespace
} // namespace feuille
