#include "caste.h"

#include "text.h"

#include <chrono>
#include <ctime>

namespace feuille {

constexpr std::array<CasteRow, 21> kCasteTable { {
    { 1, "Samouraï en Service", "H", 60 },
    { 3, "Samouraï en Service", "M", 40 },
    { 5, "Samouraï en Service", "I", 20 },
    { 9, "Samouraï", "H", 45 },
    { 14, "Samouraï", "M", 20 },
    { 20, "Samouraï", "I", 15 },
    { 27, "Ronin", "H", 30 },
    { 35, "Ronin", "M", 20 },
    { 45, "Ronin", "I", 10 },
    { 52, "Heimin", "H", 15 },
    { 60, "Heimin", "M", 10 },
    { 70, "Heimin", "I", 5 },
    { 73, "Artisan", "H", 9 },
    { 76, "Artisan", "M", 6 },
    { 80, "Artisan", "I", 3 },
    { 81, "Marchand", "H", 3 },
    { 83, "Marchand", "M", 2 },
    { 85, "Marchand", "I", 1 },
    { 89, "Eta (Ninja?)", "H", 5 },
    { 94, "Eta (Ninja?)", "M", 3 },
    { 100, "Eta (Ninja?)", "I", 1 },
} };

namespace {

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

    // Social status bounds as tenths of the group status G.
    struct SocialRow {
        std::string_view caste;
        int minTenths;
        int maxTenths;
    };
    constexpr std::array<SocialRow, 4> kSocial { {
        { "Samouraï", 6, 10 },
        { "Heimin", 1, 3 },
        { "Eta (Ninja?)", 3, 8 },
        { "Marchand", 1, 1 },
    } };

    constexpr bool isRankLetter(std::string_view letter)
    {
        for (const RankRow& rank : kRanks)
            if (rank.letter == letter)
                return true;
        return false;
    }

    // The rows cover every roll from 1 to 100 once, in order, each with a caste and a rank: a
    // row left out would leave its rolls to the next row, or a nameless caste at the end.
    constexpr bool coversEveryRollOnce()
    {
        int next = 1;
        for (const CasteRow& row : kCasteTable) {
            if (row.lastRoll < next || row.caste.empty() || !isRankLetter(row.rankLetter))
                return false;
            next = row.lastRoll + 1;
        }
        return next == 101;
    }
    static_assert(coversEveryRollOnce(), "every roll from 1 to 100 selects one filled row");

    constexpr bool socialRowsNameCastes()
    {
        for (const SocialRow& social : kSocial) {
            bool drawn = false;
            for (const CasteRow& row : kCasteTable)
                drawn = drawn || row.caste == social.caste;
            if (!drawn || social.minTenths > social.maxTenths)
                return false;
        }
        return true;
    }
    static_assert(socialRowsNameCastes());

    constexpr bool isDrawn(std::string_view caste)
    {
        for (const CasteRow& row : kCasteTable)
            if (row.caste == caste)
                return true;
        return false;
    }
    static_assert(
        isDrawn(kSamourai) && isDrawn(kHeimin) && isDrawn(kMarchand) && isDrawn(kNinjaCaste),
        "every caste that a rule names can be drawn");

} // namespace

void TimeOfDayRandom::seedFromTimeOfDay()
{
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    std::tm local {};
    localtime_r(&seconds, &local);
    const auto hundredths = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000 / 10;
    const auto clock
        = ((local.tm_hour * 60L + local.tm_min) * 60 + local.tm_sec) * 100 + hundredths;
    engine_.seed(static_cast<std::mt19937::result_type>(clock));
}

int TimeOfDayRandom::random(int n) { return std::uniform_int_distribution<int>(0, n - 1)(engine_); }

void ApplyCasteDraw(CharacterSheet& sheet, int casteRoll, int age)
{
    ProgramValues& v = sheet.values;
    v.casteRoll = casteRoll;
    v.ageValue = age;
    sheet.setField(Field::Age, text(v.ageValue));

    const CasteRow* row = &kCasteTable.back();
    for (const CasteRow& r : kCasteTable) {
        if (casteRoll <= r.lastRoll) {
            row = &r;
            break;
        }
    }
    v.rankLetter = row->rankLetter;
    v.casteName = row->caste;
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
    for (const SocialRow& social : kSocial) {
        if (v.casteName == social.caste) {
            minText = text(group * social.minTenths / 10);
            maxText = text(group * social.maxTenths / 10);
        }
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
