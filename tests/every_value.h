// The enums the tests key hand-written tables by, value by value: a table of expectations per
// profession, caste or skill group walks them all, so a value added to the enum (a seventh
// profession, say) fails the table's test, which names the values that still need their rows.
#pragma once

#include "caste.h"
#include "catalogue.h"
#include "profession.h"
#include "table.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace feuille::testing {

// Every value of the enum, in order, None first where it has one: as many as the core's table of
// its facts has rows (tables that the core checks to follow the enum).
template <typename E>
std::vector<E> EveryValue();

// The keys of a table's rows, in its order.
template <typename Row, std::size_t N, typename E>
std::vector<E> KeysOf(const std::array<Row, N>& rows, E Row::*key)
{
    std::vector<E> all;
    all.reserve(N);
    for (const Row& row : rows)
        all.push_back(row.*key);
    return all;
}

template <>
inline std::vector<Profession> EveryValue()
{
    return KeysOf(kProfessions, &ProfessionInfo::profession);
}

template <>
inline std::vector<Caste> EveryValue()
{
    return KeysOf(kCastes, &CasteInfo::caste);
}

template <>
inline std::vector<SkillGroup> EveryValue()
{
    std::vector<SkillGroup> all;
    all.reserve(kSkillGroupCount);
    for (int g = 0; g < kSkillGroupCount; ++g)
        all.push_back(static_cast<SkillGroup>(g));
    return all;
}

inline std::string NameOf(Profession p) { return std::string(InfoOf(p).name); }
inline std::string NameOf(Caste c)
{
    return c == Caste::None ? "no caste" : std::string(CasteOf(c).text);
}
inline std::string NameOf(SkillGroup g) { return std::string(GroupHeader(g)); }

// The values from `first` on for which `has` finds no row, by name, or "" when every one has its
// row. A test writes EXPECT_EQ(Uncovered<E>(has), "") << the table to fill.
template <typename E, typename Has>
std::string Uncovered(Has has, E first = E {})
{
    std::string missing;
    for (const E v : EveryValue<E>())
        if (static_cast<std::size_t>(v) >= static_cast<std::size_t>(first) && !has(v))
            missing += (missing.empty() ? "" : ", ") + NameOf(v);
    return missing;
}

// For a table of constant rows keyed by profession: true when it has one row for each
// profession to choose (None left out), so that a table missing one fails its static_assert.
template <typename Row, std::size_t N>
constexpr bool OnePerProfession(const std::array<Row, N>& rows, Profession Row::*key)
{
    return N == static_cast<std::size_t>(kProfessionCount)
        && RowsCoverTheEnum(rows, key, Profession::Bushi);
}

} // namespace feuille::testing
