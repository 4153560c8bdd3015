/*
 * Turns a choice of profession into the sheet's pool of points. One template adds karma and base,
 * over plain integers to store the pool and over Worked numbers to explain it, so both follow the
 * same sum.
 */
#include "profession.h"

#include "check.h"
#include "text.h"
#include "writers.h"

namespace feuille {

const ProfessionInfo& InfoOf(Profession p)
{
    // A negative value casts to a huge size_t, so this one comparison covers both ends.
    Check(static_cast<std::size_t>(p) < kProfessions.size(), "a profession");
    return kProfessions[static_cast<std::size_t>(p)];
}

std::int64_t ProfessionBase(Profession p) { return InfoOf(p).base; }

namespace {

    template <typename N>
    N poolOf(std::int64_t karma, Profession p)
    {
        return Term<N>(kSpins[static_cast<std::size_t>(Spin::Karma)].caption, karma,
                   Inputs(Input::Karma))
            + Term<N>([p] { return "base " + std::string(InfoOf(p).name); }, ProfessionBase(p),
                Inputs(Input::Profession));
    }

} // namespace

void SetPointPool(CharacterSheet& sheet, Profession p)
{
    // Karma 12 with Bushi gives 12 + 95 = 107; ComputeSheet compares this number with the points
    // spread.
    sheet.values.pointPool = poolOf<std::int64_t>(sheet.readSpin(Spin::Karma), p);
    sheet.setField(Field::PointPool, text(sheet.values.pointPool));
}

std::optional<RuleWorking> WorkPointPool(const CharacterSheet& sheet)
{
    if (sheet.profession() == Profession::None)
        return std::nullopt;
    WorkingWriter out({ TextRef::Kind::Field, static_cast<std::uint8_t>(Field::PointPool) });
    out.field(Field::PointPool, poolOf<Worked>(sheet.readSpin(Spin::Karma), sheet.profession()));
    return out.take();
}

void ChooseProfession(CharacterSheet& sheet, Profession p)
{
    const Profession previous = sheet.profession();
    if (p == previous)
        return;
    sheet.setProfession(p);
    // Clearing the choice computes no new pool.
    if (p == Profession::None)
        return;
    const Caste needed = InfoOf(p).casteNeeded;
    // A caste still at None is refused too, as it differs from Eta.
    if (needed != Caste::None && sheet.values.caste != needed) {
        sheet.setProfession(previous);
        sheet.setField(Field::Message, kNinjaRefused);
        return;
    }
    SetPointPool(sheet, p);
}

} // namespace feuille
