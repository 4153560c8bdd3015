/*
 * Gathers the attributes, karma, profession and program values from the sheet into one basis, the
 * form in which a Reader hands them to the rules.
 */
#include "reader.h"

#include <array>

namespace feuille {

ComputeBasis ReadBasis(const CharacterSheet& sheet)
{
    std::array<std::int64_t, kAttributeCount> attributes {};
    int a = 0;
    for (std::int64_t& value : attributes)
        value = sheet.attribute(static_cast<Attribute>(a++));
    const ProgramValues& v = sheet.values;
    return { attributes, sheet.readSpin(Spin::Karma), sheet.profession(), v.caste, v.rankLevel,
        v.ageValue, v.startValue };
}

} // namespace feuille
