// The castes, and the caste draw: a birth caste, a rank within it and an age at random, and the
// honour and status that follow from caste and rank.
#pragma once

#include "sheet.h"
#include "table.h"
#include "worked_number.h"

#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <string_view>

namespace feuille {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // Called at the start of every draw.
    virtual void seedFromTimeOfDay() = 0;
    // A uniform integer in 0..n-1.
    virtual int random(int n) = 0;
};

// A reading of the clock, in local time: 0..23 hours, 0..59 minutes and seconds, 0..99
// hundredths.
struct TimeOfDay {
    int hours, minutes, seconds, hundredths;
};

// The clock's reading now.
TimeOfDay ReadTimeOfDay();

// The hundredths of a reading from its thousandths: 0..999 milliseconds give 0..99.
constexpr int HundredthsOf(std::int64_t millisecondsSinceTheEpoch)
{
    return static_cast<int>(millisecondsSinceTheEpoch % 1000 / 10);
}

// A reading's seed: the hundredths of a second since midnight, so each of the day's 8,640,000
// readings gives a seed of its own, 0 to 8,639,999, and two draws started at the same reading
// give the same result.
constexpr std::uint32_t SeedOf(TimeOfDay t)
{
    return static_cast<std::uint32_t>(((t.hours * 60 + t.minutes) * 60 + t.seconds) * 100)
        + static_cast<std::uint32_t>(t.hundredths);
}

// Seeds from the time of day (hours, minutes, seconds, hundredths).
class TimeOfDayRandom final : public RandomSource {
public:
    void seedFromTimeOfDay() override { seed(SeedOf(ReadTimeOfDay())); }
    void seed(std::uint32_t seed) { engine_.seed(seed); }
    int random(int n) override;

private:
    std::mt19937 engine_;
};

// A draw known in advance: the caste roll (1..100) and the age (16..21) it holds, at every
// draw. The tests, the benchmarks and the screenshot replay known characters with it.
class FixedDraw final : public RandomSource {
public:
    FixedDraw(int casteRoll, int drawnAge)
        : roll(casteRoll)
        , age(drawnAge)
    {
    }
    void seedFromTimeOfDay() override { }
    int random(int n) override { return n == 100 ? roll - 1 : age - 16; }

    int roll;
    int age;
};

// What the Katakana line's CSB is worked from, besides its Score: the 5 everyone gets, the rank
// term (10 per rank level), or the rank term and the age. A caste that sets one takes it whatever
// the profession; otherwise the profession's (profession.h) applies.
enum class KatakanaWork : std::uint8_t { PlusFive, Rank, RankAndAge };

// The social status bounds, as tenths of the group status.
struct SocialBounds {
    int minTenths;
    int maxTenths;
};

// Everything the sheet knows of a caste: the text the draw shows (and casteName holds), its social
// status bounds (none for a caste the social table leaves out), what its Katakana CSB is worked
// from, and whether a Shugenja or Gakusho of the caste reads Hiragana with the rank term.
struct CasteInfo {
    Caste caste;
    std::string_view text;
    std::optional<SocialBounds> social;
    KatakanaWork katakana;
    bool letteredHiragana;
};

// In the order of Caste. None is the sheet before the first draw: no text, and no fact of its
// own in any rule.
// clang-format off
inline constexpr auto kCastes = std::to_array<CasteInfo>({
    { Caste::None, {}, {}, KatakanaWork::PlusFive, false },
    { Caste::SamouraiEnService, "Samouraï en Service", {}, KatakanaWork::PlusFive, false },
    { Caste::Samourai, "Samouraï", SocialBounds { 6, 10 }, KatakanaWork::PlusFive, false },
    { Caste::Ronin, "Ronin", {}, KatakanaWork::PlusFive, false },
    { Caste::Heimin, "Heimin", SocialBounds { 1, 3 }, KatakanaWork::RankAndAge, false },
    { Caste::Artisan, "Artisan", {}, KatakanaWork::PlusFive, false },
    { Caste::Marchand, "Marchand", SocialBounds { 1, 1 }, KatakanaWork::PlusFive, true },
    { Caste::Eta, "Eta (Ninja?)", SocialBounds { 3, 8 }, KatakanaWork::Rank, true },
});
// clang-format on
static_assert(RowsFollowTheEnum(kCastes, &CasteInfo::caste),
    "kCastes (core/caste.h): one row per caste, in the order of Caste");

constexpr const CasteInfo& CasteOf(Caste c) { return kCastes[static_cast<std::size_t>(c)]; }

// Caste name, rank, age, honour and status fields from a roll in 1..100 and an age in 16..21,
// which the program-wide values keep.
void ApplyCasteDraw(CharacterSheet& sheet, int casteRoll, int age);

// The working of a field the draw writes, from the roll and age `values` keep, after a draw.
RuleWorking WorkDrawField(const ProgramValues& values, Field f);

// The draw the user asks for: seeds the source, then rolls the caste (1..100) and the age.
void DrawCaste(CharacterSheet& sheet, RandomSource& random);

} // namespace feuille
