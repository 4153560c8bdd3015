#include "attributes.h"

#include "profession.h"
#include "text.h"

namespace feuille {

void SpinChange(CharacterSheet& sheet, Spin s)
{
    if (s == Spin::Karma)
        ChangeKarma(sheet);
    else
        AttributeChange(sheet, static_cast<Attribute>(s));
}

std::int64_t AttributeTotal(const CharacterSheet& sheet)
{
    std::int64_t total = 0;
    for (int a = 0; a < kAttributeCount; ++a)
        total += sheet.attribute(static_cast<Attribute>(a));
    return total;
}

std::int64_t PointsLeft(const CharacterSheet& sheet)
{
    return sheet.values.pointPool - AttributeTotal(sheet);
}

void AttributeChange(CharacterSheet& sheet, Attribute changed)
{
    const std::int64_t attributeTotal = AttributeTotal(sheet);
    sheet.setField(Field::Total, text(attributeTotal));
    if (attributeTotal <= sheet.values.pointPool)
        return;
    // Stepping back is itself a change: when the text moves, the write runs this rule again,
    // nested, and the chain goes down until the total fits or the attribute sits at 0.
    sheet.writeSpin(SpinOf(changed), std::int64_t { sheet.attribute(changed) } - 1);
    sheet.setField(Field::Message, std::string(kCannotExceed) + text(sheet.values.pointPool));
}

void ChangeKarma(CharacterSheet& sheet)
{
    // The pool is the karma points plus the chosen profession's base, so it follows the karma.
    if (sheet.profession() != Profession::None)
        SetPointPool(sheet, sheet.profession());
}

} // namespace feuille
