#include "caste.h"

#include "check.h"
#include "ladders.h"
#include "reasons.h"
#include "text.h"
#include "writers.h"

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
    static_assert(coversEveryRollOnce(),
        "kDraws (core/caste.cpp): the rows' last rolls rise to 100, each row with a caste and a "
        "rank of kRanks");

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
    static_assert(everyCasteDrawn(),
        "kDraws and kCastes (core/caste.h): every caste but None has a row of the draw and a text, "
        "and "
        "its social bounds, if any, in order");

    // The row of a roll: each row takes the rolls from the previous row's last + 1 to its own
    // last; the first also takes any roll below, the last any roll above.
    template <typename N>
    Choice<N, const DrawRow*> drawRowOf(const N& roll)
    {
        std::size_t i = 0;
        while (i + 1 < kDraws.size() && ValueOf(roll) > kDraws[i].lastRoll)
            ++i;
        const DrawRow* row = &kDraws[i];
        return Decided<N>(row, InputSet {}, [&] {
            const std::int64_t from = i == 0 ? kBelowAll : kDraws[i - 1].lastRoll + 1;
            const std::int64_t to = i + 1 == kDraws.size() ? kAboveAll : row->lastRoll;
            return WithValue(roll) + ", " + BandPhrase(from, to);
        });
    }

    // The rank of a row, by its letter; every row has one (coversEveryRollOnce). Said by its
    // name: the letter is only the table's.
    template <typename N>
    Choice<N, const RankRow*> rankOf(const Choice<N, const DrawRow*>& row)
    {
        const DrawRow* drawn = ValueOf(row);
        const RankRow* rank = &kRanks.front();
        for (const RankRow& r : kRanks)
            if (r.letter == drawn->rankLetter)
                rank = &r;
        return Decided<N>(rank, InputSet {}, [&] { return std::string(WhyOf(row)); });
    }

    // The social status bounds of a caste, none for a caste the social table leaves out.
    template <typename N>
    Choice<N, std::optional<SocialBounds>> socialOf(Caste caste)
    {
        const std::optional<SocialBounds>& social = CasteOf(caste).social;
        // The bounds are tenths of the group status: "× 6 caste « Samouraï » div 10".
        return Decided<N>(social, InputSet {}, [&] {
            return social ? CasteNamed(caste) : "pas de statut social pour la " + CasteNamed(caste);
        });
    }

    // The fields the draw writes, from the roll and the age it keeps.
    template <typename Out>
    void drawFields(Out& out, const ProgramValues& v)
    {
        using N = typename Out::Number;
        out.field(Field::Age, Term<N>("âge tiré", v.ageValue));

        const auto row = drawRowOf(Term<N>("jet", v.casteRoll));
        const DrawRow& drawn = *ValueOf(row);
        out.field(Field::Caste, Chosen(row, CasteOf(drawn.caste).text));

        const auto rank = rankOf<N>(row);
        const RankRow& ranked = *ValueOf(rank);
        out.field(Field::Rank, Chosen(rank, ranked.text));

        const N level = Noted(Term<N>("rang", ranked.level), [&] {
            return std::string(kFields[static_cast<int>(Field::Rank)].name) + " : "
                + std::string(WhyOf(rank)) + " → " + std::string(ranked.text) + ", rang "
                + text(ranked.level);
        });
        const N honourTerm = Noted(Term<N>("honneur", drawn.honourTerm), [&] {
            return "Tirage : " + std::string(WhyOf(row)) + " → "
                + std::string(CasteOf(drawn.caste).text) + ", " + std::string(ranked.text)
                + ", honneur " + text(drawn.honourTerm);
        });
        const N start(v.startValue);
        const N group = 10 * level;
        out.field(Field::StatusGroup, group);
        out.field(Field::Honour, 5 * start + honourTerm);
        out.field(Field::StatusPersonal, group + 5 * start + Div(honourTerm, 50));

        const auto social = socialOf<N>(drawn.caste);
        if (const std::optional<SocialBounds>& bounds = social) {
            out.field(Field::SocialMin, Div(group * Because(social, bounds->minTenths), 10));
            out.field(Field::SocialMax, Div(group * Because(social, bounds->maxTenths), 10));
        } else {
            out.field(Field::SocialMin, Chosen(social, kNotApplicable));
            out.field(Field::SocialMax, Chosen(social, kNotApplicable));
        }
    }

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
    v.casteRoll = casteRoll;
    v.ageValue = age;
    const DrawRow& row = *drawRowOf<std::int64_t>(casteRoll);
    v.rankLetter = row.rankLetter;
    v.caste = row.caste;
    v.casteName = CasteOf(v.caste).text;
    v.honourTerm = row.honourTerm;
    v.rankLevel = rankOf<std::int64_t>(&row)->level;
    SheetWriter out(sheet);
    drawFields(out, v);
}

RuleWorking WorkDrawField(const ProgramValues& values, Field f)
{
    WorkingWriter out({ TextRef::Kind::Field, static_cast<std::uint8_t>(f) });
    drawFields(out, values);
    std::optional<RuleWorking> found = out.take();
    Check(found.has_value(), "a field the draw writes");
    return std::move(*found);
}

void DrawCaste(CharacterSheet& sheet, RandomSource& random)
{
    random.seedFromTimeOfDay();
    const int roll = random.random(100) + 1;
    const int age = random.random(6) + 16;
    ApplyCasteDraw(sheet, roll, age);
}

} // namespace feuille
