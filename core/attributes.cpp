#include "attributes.h"

#include "profession.h"
#include "reader.h"
#include "text.h"
#include "writers.h"

namespace feuille {

void SpinChange(CharacterSheet& sheet, Spin s)
{
    if (s == Spin::Karma)
        ChangeKarma(sheet);
    else
        AttributeChange(sheet, static_cast<Attribute>(s));
}

namespace {

    // The attributes as the sheet holds them now, for the rules that read nothing else.
    template <typename N>
    struct SheetAttributes {
        const CharacterSheet& sheet;
        N attribute(Attribute a) const { return AttributeTerm<N>(a, sheet.attribute(a)); }
    };

    template <typename N>
    N pointsLeft(const CharacterSheet& sheet)
    {
        return Term<N>(
                   kFields[static_cast<std::size_t>(Field::PointPool)].name, sheet.values.pointPool)
            - AttributeSum<N>(SheetAttributes<N> { sheet });
    }

} // namespace

std::int64_t AttributeTotal(const CharacterSheet& sheet)
{
    return AttributeSum<std::int64_t>(SheetAttributes<std::int64_t> { sheet });
}

std::int64_t PointsLeft(const CharacterSheet& sheet) { return pointsLeft<std::int64_t>(sheet); }

RuleWorking WorkTotal(const CharacterSheet& sheet)
{
    WorkingWriter out({ TextRef::Kind::Field, static_cast<std::uint8_t>(Field::Total) });
    out.field(Field::Total, AttributeSum<Worked>(SheetAttributes<Worked> { sheet }));
    return *out.take();
}

RuleWorking WorkPointsLeft(const CharacterSheet& sheet)
{
    const Worked left = pointsLeft<Worked>(sheet);
    RuleWorking w { {}, text(left.value()), left.inputs() };
    w.lines.push_back(
        std::string(kPointsLeftCaption) + " : " + left.text() + " = " + text(left.value()));
    return w;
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
