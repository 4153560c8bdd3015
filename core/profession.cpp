#include "profession.h"

#include "check.h"
#include "text.h"

namespace feuille {

const ProfessionInfo& InfoOf(Profession p)
{
    Check(static_cast<std::size_t>(p) < kProfessions.size(), "a profession");
    return kProfessions[static_cast<std::size_t>(p)];
}

std::int64_t ProfessionBase(Profession p) { return InfoOf(p).base; }

void SetPointPool(CharacterSheet& sheet, Profession p)
{
    sheet.values.pointPool = sheet.readSpin(Spin::Karma) + ProfessionBase(p);
    sheet.setField(Field::PointPool, text(sheet.values.pointPool));
}

void ChooseProfession(CharacterSheet& sheet, Profession p)
{
    const Profession previous = sheet.profession();
    if (p == previous)
        return;
    sheet.setProfession(p);
    if (p == Profession::None)
        return;
    const Caste needed = InfoOf(p).casteNeeded;
    if (needed != Caste::None && sheet.values.caste != needed) {
        sheet.setProfession(previous);
        sheet.setField(Field::Message, kNinjaRefused);
        return;
    }
    SetPointPool(sheet, p);
}

} // namespace feuille
