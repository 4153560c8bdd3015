#include "profession.h"

#include "text.h"

namespace feuille {

std::int64_t ProfessionBase(Profession p)
{
    switch (p) {
    case Profession::Bushi:
    case Profession::Ninja:
        return 95;
    case Profession::Shugenja:
    case Profession::Gakusho:
        return 80;
    case Profession::Budoka:
    case Profession::Yakuza:
        return 100;
    case Profession::None:
        break;
    }
    return 0;
}

void SetPointPool(CharacterSheet& sheet, Profession p)
{
    sheet.values.pointPool = sheet.readSpin(Spin::Karma) + ProfessionBase(p);
    sheet.setField(Field::PointPool, text(sheet.values.pointPool));
}

void RadioButton1Click(CharacterSheet& sheet) { SetPointPool(sheet, Profession::Bushi); }
void RadioButton2Click(CharacterSheet& sheet) { SetPointPool(sheet, Profession::Shugenja); }
void RadioButton4Click(CharacterSheet& sheet) { SetPointPool(sheet, Profession::Gakusho); }
void RadioButton5Click(CharacterSheet& sheet) { SetPointPool(sheet, Profession::Budoka); }

void RadioButton6Click(CharacterSheet& sheet, Profession previous)
{
    if (sheet.values.casteName != kNinjaCaste) {
        sheet.setProfession(previous);
        sheet.setField(Field::Message, kNinjaRefused);
        return;
    }
    SetPointPool(sheet, Profession::Ninja);
}

void ChooseProfession(CharacterSheet& sheet, Profession p)
{
    const Profession previous = sheet.profession();
    if (p == previous)
        return;
    sheet.setProfession(p);
    switch (p) {
    case Profession::Bushi:
        RadioButton1Click(sheet);
        break;
    case Profession::Shugenja:
        RadioButton2Click(sheet);
        break;
    case Profession::Gakusho:
        RadioButton4Click(sheet);
        break;
    case Profession::Budoka:
    case Profession::Yakuza:
        RadioButton5Click(sheet);
        break;
    case Profession::Ninja:
        RadioButton6Click(sheet, previous);
        break;
    case Profession::None:
        break;
    }
}

} // namespace feuille
