// Sheets set up for the computation tests: a caste draw, a profession and six attributes.
#pragma once

#include "attributes.h"
#include "caste.h"
#include "profession.h"
#include "sheet.h"

#include <array>
#include <cstdint>
#include <string>

namespace feuille::testing {

// FORCE, AGILITE, VITESSE, SANTE, INTELLIGENCE, VOLONTE.
using Attributes = std::array<int, kAttributeCount>;

// Caste rolls of the draw table, named after the caste and rank they give.
namespace roll {
    inline constexpr int SamouraiEnService = 1;
    inline constexpr int SamouraiHaut = 6;
    inline constexpr int SamouraiMoyen = 10;
    inline constexpr int Ronin = 21;
    inline constexpr int HeiminHaut = 46;
    inline constexpr int HeiminMoyen = 53;
    inline constexpr int HeiminInferieur = 61;
    inline constexpr int Artisan = 71;
    inline constexpr int MarchandMoyen = 82;
    inline constexpr int EtaHaut = 86;
    inline constexpr int EtaMoyen = 90;
    inline constexpr int EtaInferieur = 95;
}

// The six attributes' sum, as the sheet reads them.
inline std::int64_t AttributesSum(const CharacterSheet& sheet)
{
    std::int64_t sum = 0;
    for (int a = 0; a < kAttributeCount; ++a)
        sum += sheet.attribute(static_cast<Attribute>(a));
    return sum;
}

// Types each attribute's text under a pool large enough that the attribute guard lets every
// value stand, so typed values outside the bounds reach the computation as they are.
inline void typeAttributes(
    CharacterSheet& sheet, const std::array<std::string, kAttributeCount>& texts)
{
    const std::int64_t pool = sheet.values.pointPool;
    sheet.values.pointPool = std::int64_t { 1 } << 40;
    for (int a = 0; a < kAttributeCount; ++a)
        sheet.typeSpinText(SpinOf(static_cast<Attribute>(a)), texts[a]);
    sheet.values.pointPool = pool;
}

inline void setAttributes(CharacterSheet& sheet, const Attributes& values)
{
    std::array<std::string, kAttributeCount> texts;
    for (int a = 0; a < kAttributeCount; ++a)
        texts[a] = std::to_string(values[a]);
    typeAttributes(sheet, texts);
}

// The profession as the user picks it. A Ninja of another caste than "Eta (Ninja?)" is one whose
// caste was drawn again after Ninja was chosen; the record is set to Ninja directly to get there.
inline void choose(CharacterSheet& sheet, Profession p)
{
    ChooseProfession(sheet, p);
    sheet.setProfession(p);
}

inline void prepare(
    CharacterSheet& sheet, int casteRoll, int age, Profession p, const Attributes& values)
{
    ApplyCasteDraw(sheet, casteRoll, age);
    choose(sheet, p);
    setAttributes(sheet, values);
}

inline int line(std::string_view caption) { return SkillLineIndex(caption); }

} // namespace feuille::testing
