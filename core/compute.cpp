#include "compute.h"

#include "skills.h"
#include "text.h"

#include <limits>
#include <span>

namespace feuille {

namespace {

    // A ladder maps a value to the text of the one band that holds it. A value in no band gets
    // "-", the sheet's mark for "not applicable", so no text of an earlier run stays behind.
    struct Band {
        std::int64_t from; // inclusive
        std::int64_t to; // inclusive
        std::string_view text;
    };
    constexpr std::int64_t kBelowAll = std::numeric_limits<std::int64_t>::min();
    constexpr std::int64_t kAboveAll = std::numeric_limits<std::int64_t>::max();

    constexpr std::string_view lookup(std::span<const Band> ladder, std::int64_t value)
    {
        for (const Band& band : ladder)
            if (value >= band.from && value <= band.to)
                return band.text;
        return kNotApplicable;
    }

    // Bands must rise and touch, so that a value falls into at most one and the gaps are only at
    // the ends.
    constexpr bool wellFormed(std::span<const Band> ladder)
    {
        for (std::size_t i = 0; i < ladder.size(); ++i) {
            if (ladder[i].from > ladder[i].to)
                return false;
            if (i > 0 && ladder[i].from != ladder[i - 1].to + 1)
                return false;
        }
        return true;
    }

    // Movement actions, from VITESSE.
    constexpr std::array<Band, 3> kNma { {
        { kBelowAll, 15, "1" },
        { 16, 25, "2" },
        { 26, kAboveAll, "3" },
    } };
    static_assert(wellFormed(kNma));

    // From AGILITE + VOLONTE + VITESSE; a single band from 3 to 89.
    constexpr std::array<Band, 2> kZanshin { {
        { 3, 89, "1" },
        { 90, kAboveAll, "2" },
    } };
    static_assert(wellFormed(kZanshin));

    // V.A, from (INTELLIGENCE + VOLONTE) div 2: "1" from 1, then "2" and "3" from the profession's
    // two thresholds.
    constexpr std::array<Band, 3> vaLadder(VaThresholds t)
    {
        return { { { 1, t.two - 1, "1" }, { t.two, t.three - 1, "2" },
            { t.three, kAboveAll, "3" } } };
    }
    constexpr bool vaLaddersWellFormed()
    {
        for (const ProfessionInfo& p : kProfessions)
            if (p.va && !wellFormed(vaLadder(*p.va)))
                return false;
        return true;
    }
    static_assert(vaLaddersWellFormed());

    // Bonus aux dommages, from FORCE.
    constexpr std::array<Band, 9> kDamageBonus { {
        { 1, 1, "-3" },
        { 2, 4, "-2" },
        { 5, 7, "-1" },
        { 8, 15, "+0" },
        { 16, 20, "+1" },
        { 21, 25, "+2" },
        { 26, 30, "+3" },
        { 31, 35, "+4" },
        { 36, 40, "+5" },
    } };
    static_assert(wellFormed(kDamageBonus));

    // Dommages à mains nues, from FORCE.
    constexpr std::array<Band, 3> kBareHandDamage { {
        { 2, 10, "D3" },
        { 11, 30, "D6" },
        { 31, 40, "D10" },
    } };
    static_assert(wellFormed(kBareHandDamage));

    // With no profession chosen V.A does not apply.
    std::string_view va(const SheetInputs& in)
    {
        const std::optional<VaThresholds>& thresholds = in.professionInfo().va;
        if (!thresholds)
            return kNotApplicable;
        const std::int64_t w = (in[Attribute::Intelligence] + in[Attribute::Volonte]) / 2;
        return lookup(vaLadder(*thresholds), w);
    }

    // The attribute-derived values: saving values, TOTAL, characteristics, secondary abilities
    // and damage.
    void computeDerivedValues(CharacterSheet& sheet, const SheetInputs& in)
    {
        const std::int64_t force = in[Attribute::Force];
        const std::int64_t agilite = in[Attribute::Agilite];
        const std::int64_t vitesse = in[Attribute::Vitesse];
        const std::int64_t sante = in[Attribute::Sante];
        const std::int64_t intelligence = in[Attribute::Intelligence];
        const std::int64_t volonte = in[Attribute::Volonte];
        const ProfessionInfo& profession = in.professionInfo();
        // The Ninja's edge in climbing, jumping and swimming, the magicians' in Magie.
        const std::int64_t ninjaPlus = profession.ninjaEdge ? in.values.startValue : 0;
        const std::int64_t magicPlus = profession.magicianEdge ? in.values.startValue : 0;

        for (int a = 0; a < kAttributeCount; ++a)
            sheet.setField(
                JdpOf(static_cast<Attribute>(a)), NumberText(ThirdPlusStart(in.attributes[a])));
        sheet.setField(Field::Total, NumberText(in.attributeSum()));
        sheet.setField(Field::Nma, lookup(kNma, vitesse));
        sheet.setField(Field::Zanshin, lookup(kZanshin, agilite + volonte + vitesse));
        sheet.setField(Field::Mb, NumberText(vitesse / 3));
        sheet.setField(Field::Va, va(in));
        sheet.setField(Field::Pab, NumberText(agilite / 2));
        sheet.setField(Field::Pap, NumberText(agilite / 3));
        sheet.setField(Field::Pas, NumberText(agilite / 2 / 3));
        sheet.setField(Field::Bagarre,
            NumberText(
                (ThirdPlusStart(volonte) + ThirdPlusStart(agilite) + ThirdPlusStart(force)) / 3));
        sheet.setField(Field::Escalade, NumberText(agilite / 2 + ninjaPlus));
        sheet.setField(Field::Saut, NumberText(agilite / 2 + ninjaPlus));
        sheet.setField(Field::Natation,
            NumberText((ThirdPlusStart(sante) + ThirdPlusStart(agilite) + ThirdPlusStart(force)) / 3
                + ninjaPlus));
        if (profession.ninjaEdge)
            sheet.setField(Field::EquipNinja,
                NumberText((ThirdPlusStart(agilite) + ThirdPlusStart(volonte)) / 2
                    + in.values.startValue));
        else
            sheet.setField(Field::EquipNinja, kNotApplicable);
        sheet.setField(Field::Magie, NumberText((intelligence + volonte) / 5 + magicPlus));
        sheet.setField(Field::DamageBonus, lookup(kDamageBonus, force));
        sheet.setField(Field::BareHandDamage, lookup(kBareHandDamage, force));
    }

} // namespace

std::string NotAnIntegerSentence(std::string_view text)
{
    return "'" + std::string(text) + "' n'est pas une valeur entière correcte.";
}

SheetInputs ReadInputs(const CharacterSheet& sheet)
{
    SheetInputs in { {}, sheet.profession(), sheet.values };
    int a = 0;
    for (std::int64_t& value : in.attributes)
        value = sheet.attribute(static_cast<Attribute>(a++));
    return in;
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

    // Nothing below writes a spin value, so the attributes read now hold for the whole run.
    const SheetInputs in = ReadInputs(sheet);

    // The TOTAL field can be typed into: the points are all distributed only when both the
    // TOTAL read and the attributes' real sum equal the pool.
    if (*total != sheet.values.pointPool || in.attributeSum() != sheet.values.pointPool)
        sheet.setField(Field::Message, kPointsLeft);

    // Every skill step writes the marker of each of its lines, "" where the line earns nothing:
    // that clears every marker of an earlier run with one write each, and a run that changes
    // nothing reports no change.
    computeDerivedValues(sheet, in);
    if (in.professionInfo().ninjaEdge)
        ComputeNinja(sheet, in);
    else
        ResetNinjaLines(sheet);
    ComputeBugei(sheet, in);
    ComputeFineArts(sheet, in);
    ComputePracticalArtsAndLanguages(sheet, in);
    return { ComputeEnd::Completed, {} };
}

} // namespace feuille
