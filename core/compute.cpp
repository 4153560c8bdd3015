#include "compute.h"

#include "check.h"
#include "ladders.h"
#include "reader.h"
#include "skills.h"
#include "writers.h"

#include <algorithm>

namespace feuille {

namespace {

    // The values written before the skill lines, in the order they are written.
    // clang-format off
    constexpr std::array kDerivedFields {
        Field::JdpForce, Field::JdpAgilite, Field::JdpVitesse, Field::JdpSante,
        Field::JdpIntelligence, Field::JdpVolonte,
        Field::Total,
        Field::Nma, Field::Zanshin, Field::Mb, Field::Va, Field::Pab, Field::Pap, Field::Pas,
        Field::Bagarre, Field::Escalade, Field::Saut, Field::Natation, Field::EquipNinja, Field::Magie,
        Field::DamageBonus, Field::BareHandDamage,
    };
    // clang-format on

    // Every field the field table says the computation writes is written once.
    constexpr bool writesEveryComputedField()
    {
        for (int f = 0; f < kFieldCount; ++f) {
            const auto field = static_cast<Field>(f);
            const auto writes = std::count(kDerivedFields.begin(), kDerivedFields.end(), field);
            if (writes != (ComputationWrites(field) ? 1 : 0))
                return false;
        }
        return true;
    }
    static_assert(writesEveryComputedField(),
        "kDerivedFields (core/compute.cpp) holds each field whose rule in kFields (core/sheet.h) "
        "is the computation or TOTAL, once, and no other");

    // The profession's V.A ladder; with no profession V.A does not apply.
    template <typename N>
    Choice<N, std::optional<VaThresholds>> vaThresholds(const Reader<N>& r)
    {
        const std::optional<VaThresholds>& thresholds = r.profession().va;
        return Decided<N>(thresholds, Inputs(Input::Profession), [&] {
            return thresholds ? std::string(r.profession().name)
                              : ProfessionIs(r.basis().profession);
        });
    }

    // The one rule that writes the field f, of those the computation writes before the skill
    // lines.
    template <typename Out>
    void derivedValue(Out& out, const Reader<typename Out::Number>& r, Field f)
    {
        using A = Attribute;
        const auto a = [&r](Attribute x) { return r.attribute(x); };
        switch (f) {
        case Field::JdpForce:
        case Field::JdpAgilite:
        case Field::JdpVitesse:
        case Field::JdpSante:
        case Field::JdpIntelligence:
        case Field::JdpVolonte:
            out.field(f,
                ThirdPlusStart(
                    a(static_cast<A>(static_cast<int>(f) - static_cast<int>(Field::JdpForce)))));
            return;
        case Field::Total:
            out.field(f, AttributeSum<typename Out::Number>(r));
            return;
        case Field::Nma:
            out.field(f, Lookup(kNma, a(A::Vitesse)));
            return;
        case Field::Zanshin:
            out.field(f, Lookup(kZanshin, a(A::Agilite) + a(A::Volonte) + a(A::Vitesse)));
            return;
        case Field::Mb:
            out.field(f, Div(a(A::Vitesse), 3));
            return;
        case Field::Va: {
            const auto thresholds = vaThresholds(r);
            if (const std::optional<VaThresholds>& t = thresholds)
                out.field(f,
                    Lookup(VaLadder(*t), Div(a(A::Intelligence) + a(A::Volonte), 2), thresholds));
            else
                out.field(f, Chosen(thresholds, kNotApplicable));
            return;
        }
        case Field::Pab:
            out.field(f, Div(a(A::Agilite), 2));
            return;
        case Field::Pap:
            out.field(f, Div(a(A::Agilite), 3));
            return;
        case Field::Pas:
            out.field(f, Div(Div(a(A::Agilite), 2), 3));
            return;
        case Field::Bagarre:
            out.field(f,
                Div(ThirdPlusStart(a(A::Volonte)) + ThirdPlusStart(a(A::Agilite))
                        + ThirdPlusStart(a(A::Force)),
                    3));
            return;
        // The Ninja's edge in climbing, jumping and swimming, the magicians' in Magie.
        case Field::Escalade:
        case Field::Saut:
            out.field(f,
                Div(a(A::Agilite), 2) + Because(HasEdge(r, &ProfessionInfo::ninjaEdge), r.start()));
            return;
        case Field::Natation:
            out.field(f,
                Div(ThirdPlusStart(a(A::Sante)) + ThirdPlusStart(a(A::Agilite))
                        + ThirdPlusStart(a(A::Force)),
                    3)
                    + Because(HasEdge(r, &ProfessionInfo::ninjaEdge), r.start()));
            return;
        case Field::EquipNinja: {
            const auto ninja = HasEdge(r, &ProfessionInfo::ninjaEdge);
            if (ninja)
                out.field(f,
                    Div(ThirdPlusStart(a(A::Agilite)) + ThirdPlusStart(a(A::Volonte)), 2)
                        + Because(ninja, r.start()));
            else
                out.field(f, Chosen(ninja, kNotApplicable));
            return;
        }
        case Field::Magie:
            out.field(f,
                Div(a(A::Intelligence) + a(A::Volonte), 5)
                    + Because(HasEdge(r, &ProfessionInfo::magicianEdge), r.start()));
            return;
        case Field::DamageBonus:
            out.field(f, Lookup(kDamageBonus, a(A::Force)));
            return;
        case Field::BareHandDamage:
            out.field(f, Lookup(kBareHandDamage, a(A::Force)));
            return;
        default:
            Check(false, "a field the computation writes before the skill lines");
        }
    }

} // namespace

std::string NotAnIntegerSentence(std::string_view text)
{
    // Appended piece by piece: g++ 12 optimised warns falsely (-Wrestrict) on "'" + string.
    std::string sentence = "'";
    sentence.append(text).append("' n'est pas une valeur entière correcte.");
    return sentence;
}

std::string OverSpentSentence(std::int64_t spread, std::int64_t pool)
{
    return "Vous avez réparti " + text(spread) + " points sur " + text(pool) + " !!!";
}

ComputeResult ComputeSheet(CharacterSheet& sheet)
{
    if (sheet.values.caste == Caste::None) {
        sheet.setField(Field::Message, kDrawCasteFirst);
        return { ComputeEnd::NoCaste, {} };
    }

    // The one field read back. A text that is no integer abandons the run before any write.
    const std::string& totalText = sheet.field(Field::Total);
    const std::optional<std::int32_t> total = ParseInteger(totalText);
    if (!total)
        return { ComputeEnd::Abandoned, totalText };

    // Nothing below writes a spin value, so the inputs read now hold for the whole run.
    const ComputeBasis basis = ReadBasis(sheet);
    const Reader<std::int64_t> read(basis);

    // The TOTAL field can be typed into: the points are all distributed only when both the
    // TOTAL read and the attributes' real sum equal the pool. More points spread than there are
    // (the pool made smaller by another profession) is said as such, with both numbers; fewer,
    // with the sentence that some are left. The real sum decides where it is off, the TOTAL read
    // where only the TOTAL is: a second run, which reads the TOTAL the first wrote, then says
    // the same.
    const std::int64_t pool = sheet.values.pointPool;
    const std::int64_t sum = AttributeSum<std::int64_t>(read);
    const std::int64_t spread = sum != pool ? sum : std::int64_t { *total };
    if (spread > pool)
        sheet.setField(Field::Message, OverSpentSentence(spread, pool));
    else if (spread < pool)
        sheet.setField(Field::Message, kPointsLeft);

    // Every skill step writes the marker of each of its lines, "" where the line earns nothing:
    // that clears every marker of an earlier run with one write each, and a run that changes
    // nothing reports no change.
    SheetWriter out(sheet);
    for (Field f : kDerivedFields)
        derivedValue(out, read, f);
    ComputeNinja(sheet, basis);
    ComputeBugei(sheet, basis);
    ComputeFineArts(sheet, basis);
    ComputePracticalArtsAndLanguages(sheet, basis);
    sheet.values.lastComputation = basis;
    return { ComputeEnd::Completed, {} };
}

RuleWorking WorkDerivedValue(const ComputeBasis& basis, Field f)
{
    WorkingWriter out({ TextRef::Kind::Field, static_cast<std::uint8_t>(f) });
    derivedValue(out, Reader<Worked>(basis), f);
    std::optional<RuleWorking> found = out.take();
    Check(found.has_value(), "a field the computation writes");
    return std::move(*found);
}

} // namespace feuille
