#include "caste.h"

#include "text.h"

#include <chrono>
#include <ctime>

namespace feuille {

namespace {

    // The draw table: each row covers the rolls from the previous row's lastRoll + 1 up to its
    // own, with the caste, the rank and the honour term they give.
    struct DrawRow {
        int lastRoll;
        Caste caste;
        std::string_view rankLetter;
        int honourTerm;
    };
    constexpr auto kDraws = std::to_array<DrawRow>({
        { 1, Caste::SamouraiEnService, "H", 60 },
        { 3, Caste::SamouraiEnService, "M", 40 },
        { 5, Caste::SamouraiEnService, "I", 20 },
        { 9, Caste::Samourai, "H", 45 },
        { 14, Caste::Samourai, "M", 20 },
        { 20, Caste::Samourai, "I", 15 },
        { 27, Caste::Ronin, "H", 30 },
        { 35, Caste::Ronin, "M", 20 },
        { 45, Caste::Ronin, "I", 10 },
        { 52, Caste::Heimin, "H", 15 },
        { 60, Caste::Heimin, "M", 10 },
        { 70, Caste::Heimin, "I", 5 },
        { 73, Caste::Artisan, "H", 9 },
        { 76, Caste::Artisan, "M", 6 },
        { 80, Caste::Artisan, "I", 3 },
        { 81, Caste::Marchand, "H", 3 },
        { 83, Caste::Marchand, "M", 2 },
        { 85, Caste::Marchand, "I", 1 },
        { 89, Caste::Eta, "H", 5 },
        { 94, Caste::Eta, "M", 3 },
        { 100, Caste::Eta, "I", 1 },
    });

    struct RankRow {
        std::string_view letter;
        int level;
        std::string_view text;
    };
    constexpr std::array<RankRow, 3> kRanks { {
        { "H", 3, "Haut" },
        { "M", 2, "Moyen" },
        { "I", 1, "Inférieur" },
    } };

    constexpr bool isRankLetter(std::string_view letter)
    {
        for (const RankRow& rank : kRanks)
            if (rank.letter == letter)
                return true;
        return false;
    }

    // The rows cover every roll from 1 to 100 once, in order, each with a caste and a rank: a
    // row left out would leave its rolls to the next row, or no caste at the end.
    constexpr bool coversEveryRollOnce()
    {
        int next = 1;
        for (const DrawRow& row : kDraws) {
            if (row.lastRoll < next || row.caste == Caste::None || !isRankLetter(row.rankLetter))
                return false;
            next = row.lastRoll + 1;
        }
        return next == 101;
    }
    static_assert(coversEveryRollOnce(), "every roll from 1 to 100 selects one filled row");

    // Every caste but None can be drawn, has a text, and social bounds in order where it has any.
    constexpr bool everyCasteDrawn()
    {
        for (const CasteInfo& info : kCastes) {
            bool drawn = false;
            for (const DrawRow& row : kDraws)
                drawn = drawn || row.caste == info.caste;
            if (drawn == (info.caste == Caste::None) || info.text.empty() == drawn)
                return false;
            if (info.social && info.social->minTenths > info.social->maxTenths)
                return false;
        }
        return true;
    }
    static_assert(everyCasteDrawn(), "the draw gives every caste, and only castes with a text");

} // namespace

TimeOfDay ReadTimeOfDay()
{
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    std::tm local {};
    localtime_r(&seconds, &local);
    return { local.tm_hour, local.tm_min, local.tm_sec,
        HundredthsOf(duration_cast<milliseconds>(now.time_since_epoch()).count()) };
}

int TimeOfDayRandom::random(int n) { return std::uniform_int_distribution<int>(0, n - 1)(engine_); }

void ApplyCasteDraw(CharacterSheet& sheet, int casteRoll, int age)
{
    ProgramValues& v = sheet.values;
    v.ageValue = age;
    sheet.setField(Field::Age, text(v.ageValue));

    const DrawRow* row = &kDraws.back();
    for (const DrawRow& r : kDraws) {
        if (casteRoll <= r.lastRoll) {
            row = &r;
            break;
        }
    }
    v.rankLetter = row->rankLetter;
    v.caste = row->caste;
    v.casteName = CasteOf(v.caste).text;
    v.honourTerm = row->honourTerm;
    sheet.setField(Field::Caste, v.casteName);

    for (const RankRow& rank : kRanks) {
        if (v.rankLetter == rank.letter) {
            v.rankLevel = rank.level;
            sheet.setField(Field::Rank, rank.text);
        }
    }

    const std::int64_t group = 10 * v.rankLevel;
    sheet.setField(Field::StatusGroup, text(group));
    sheet.setField(Field::Honour, text(5 * v.startValue + v.honourTerm));
    sheet.setField(Field::StatusPersonal, text(group + 5 * v.startValue + v.honourTerm / 50));

    std::string minText(kNotApplicable), maxText(kNotApplicable);
    if (const std::optional<SocialBounds>& social = CasteOf(v.caste).social) {
        minText = text(group * social->minTenths / 10);
        maxText = text(group * social->maxTenths / 10);
    }
    sheet.setField(Field::SocialMin, minText);
    sheet.setField(Field::SocialMax, maxText);
}

void DrawCaste(CharacterSheet& sheet, RandomSource& random)
{
    random.seedFromTimeOfDay();
    const int roll = random.random(100) + 1;
    const int age = random.random(6) + 16;
    ApplyCasteDraw(sheet, roll, age);
}

} // namespace feuille
