#include "sheet.h"

#include "check.h"
#include "table.h"
#include "text.h"

#include <algorithm>

namespace feuille {

constexpr std::array<SpinInfo, kSpinCount> kSpins { {
    { Spin::Force, "SpinEdit6", "FORCE", 0, 40 },
    { Spin::Agilite, "SpinEdit5", "AGILITE", 0, 40 },
    { Spin::Vitesse, "SpinEdit4", "VITESSE", 0, 40 },
    { Spin::Sante, "SpinEdit3", "SANTE", 0, 40 },
    { Spin::Intelligence, "SpinEdit2", "INTELLIGENCE", 0, 40 },
    { Spin::Volonte, "SpinEdit1", "VOLONTE", 0, 40 },
    { Spin::Karma, "SpinEdit7", "Points de Karma", 0, 50 },
} };
static_assert(RowsFollowTheEnum(kSpins, &SpinInfo::spin), "one row per spin, in the order of Spin");

// Controls without a historical number are named "Edit" plus the field's French name.
constexpr std::array<FieldInfo, kFieldCount> kFields { {
    { Field::PointPool, "Edit2", "Nombre de points à répartir", "0" },
    { Field::Total, "Edit183", "TOTAL", "0" },
    { Field::Caste, "EditCaste", "Caste de naissance", "?" },
    { Field::Rank, "EditRang", "Rang", "???" },
    { Field::Age, "EditAge", "Age", "?" },
    { Field::Honour, "EditHonneur", "HONNEUR", "0" },
    { Field::StatusGroup, "EditGroupe", "De groupe", "0" },
    { Field::StatusPersonal, "EditPersonnel", "Personnel", "0" },
    { Field::SocialMin, "EditSocialMini", "Social Mini.", "0" },
    { Field::SocialMax, "EditSocialMaxi", "Social Maxi.", "0" },
    { Field::Message, "Edit194", "Message", kStartMessage },
    { Field::JdpForce, "Edit1", "Jdp FORCE", "0" },
    { Field::JdpAgilite, "Edit5", "Jdp AGILITE", "0" },
    { Field::JdpVitesse, "Edit6", "Jdp VITESSE", "0" },
    { Field::JdpSante, "Edit19", "Jdp SANTE", "0" },
    { Field::JdpIntelligence, "Edit20", "Jdp INTELLIGENCE", "0" },
    { Field::JdpVolonte, "Edit21", "Jdp VOLONTE", "0" },
    { Field::Nma, "Edit4", "NMA", "0" },
    { Field::Zanshin, "Edit7", "ZANSHIN", "0" },
    { Field::Mb, "Edit8", "MB", "0" },
    { Field::Va, "Edit9", "V.A", "0" },
    { Field::Pab, "Edit10", "PAB", "0" },
    { Field::Pap, "Edit12", "PAP", "0" },
    { Field::Pas, "Edit11", "PAS", "0" },
    { Field::Bagarre, "Edit14", "Bagarre", "0" },
    { Field::Escalade, "Edit16", "Escalade", "0" },
    { Field::Saut, "Edit17", "Saut", "0" },
    { Field::Natation, "Edit28", "Natation", "0" },
    { Field::EquipNinja, "Edit29", "Equip. Ninja", "0" },
    { Field::Magie, "Edit18", "Magie", "0" },
    { Field::BareHandDamage, "Edit22", "Dommages à mains nues", "0" },
    { Field::DamageBonus, "Edit3", "Bonus aux dommages", "0" },
} };
static_assert(
    RowsFollowTheEnum(kFields, &FieldInfo::field), "one row per field, in the order of Field");

CharacterSheet::CharacterSheet(SpinRule onSpinChange)
    : onSpinChange_(onSpinChange)
{
    texts_.spins.fill("0");
    for (int f = 0; f < kFieldCount; ++f)
        texts_.fields[f] = kFields[f].startText;
    for (int i = 0; i < kSkillLineCount; ++i)
        texts_.lines[i] = { "0", "0", kSkillLines[i].marker ? "-" : "" };
}

std::int32_t CharacterSheet::readSpin(Spin s) const
{
    return ParseInteger(spinText(s)).value_or(kSpins[idx(s)].lower);
}

void CharacterSheet::writeSpin(Spin s, std::int64_t value)
{
    const SpinInfo& info = kSpins[idx(s)];
    const std::string t = feuille::text(std::clamp<std::int64_t>(value, info.lower, info.upper));
    typeSpinText(s, t);
}

void CharacterSheet::typeSpinText(Spin s, std::string_view text)
{
    if (texts_.spins[idx(s)] == text)
        return;
    replace({ TextRef::Kind::Spin, static_cast<std::uint8_t>(s) }, text);
    if (onSpinChange_)
        onSpinChange_(*this, s);
}

void CharacterSheet::stepSpin(Spin s, int delta)
{
    const SpinInfo& info = kSpins[idx(s)];
    const std::int64_t from = std::clamp<std::int64_t>(readSpin(s), info.lower, info.upper);
    writeSpin(s, from + delta);
}

void CharacterSheet::setField(Field f, std::string_view text)
{
    if (f == Field::Message)
        ++messageWrites_;
    replace({ TextRef::Kind::Field, static_cast<std::uint8_t>(f) }, text);
}

void CharacterSheet::setScore(int line, std::string_view text)
{
    replace({ TextRef::Kind::Score, static_cast<std::uint8_t>(line) }, text);
}

void CharacterSheet::setCsb(int line, std::string_view text)
{
    replace({ TextRef::Kind::Csb, static_cast<std::uint8_t>(line) }, text);
}

void CharacterSheet::setMarker(int line, std::string_view text)
{
    replace({ TextRef::Kind::Marker, static_cast<std::uint8_t>(line) }, text);
}

const SheetTexts::Line& CharacterSheet::lineTexts(int line) const
{
    Check(line >= 0 && line < kSkillLineCount, "a skill line's display index");
    return texts_.lines[static_cast<std::size_t>(line)];
}

const std::string& CharacterSheet::text(TextRef which) const
{
    return const_cast<CharacterSheet*>(this)->slot(which);
}

void CharacterSheet::setText(TextRef which, std::string_view text)
{
    if (which.kind == TextRef::Kind::Spin)
        typeSpinText(static_cast<Spin>(which.index), text);
    else
        replace(which, text);
}

std::string& CharacterSheet::slot(TextRef which)
{
    switch (which.kind) {
    case TextRef::Kind::Field:
        Check(which.index < kFieldCount, "a field");
        return texts_.fields[which.index];
    case TextRef::Kind::Spin:
        Check(which.index < kSpinCount, "a spin");
        return texts_.spins[which.index];
    case TextRef::Kind::Score:
        Check(which.index < kSkillLineCount, "a skill line's Score");
        return texts_.lines[which.index].score;
    case TextRef::Kind::Csb:
        Check(which.index < kSkillLineCount, "a skill line's CSB");
        return texts_.lines[which.index].csb;
    case TextRef::Kind::Marker:
        break;
    }
    // The window has no marker control for a Ninja line: a marker text there would be lost, or
    // reach a control that is not there.
    Check(which.index < kSkillLineCount && kSkillLines[which.index].marker != 0,
        "a marker of a line that has one");
    return texts_.lines[which.index].marker;
}

void CharacterSheet::replace(TextRef which, std::string_view text)
{
    std::string& current = slot(which);
    if (current == text)
        return;
    current = text;
    if (listener_)
        listener_->textChanged(which, current);
}

void CharacterSheet::setProfession(Profession p)
{
    if (texts_.profession == p)
        return;
    texts_.profession = p;
    if (listener_)
        listener_->professionChanged(p);
}

} // namespace feuille
