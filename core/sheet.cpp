#include "sheet.h"

#include "attributes.h"
#include "text.h"

#include <algorithm>
#include <cassert>

namespace feuille {

const std::array<SpinInfo, kSpinCount> kSpins { {
    { "SpinEdit6", "FORCE", 0, 40 },
    { "SpinEdit5", "AGILITE", 0, 40 },
    { "SpinEdit4", "VITESSE", 0, 40 },
    { "SpinEdit3", "SANTE", 0, 40 },
    { "SpinEdit2", "INTELLIGENCE", 0, 40 },
    { "SpinEdit1", "VOLONTE", 0, 40 },
    { "SpinEdit7", "Points de Karma", 0, 50 },
} };

// Controls without a historical number are named "Edit" plus the field's French name.
const std::array<FieldInfo, kFieldCount> kFields { {
    { "Edit2", "Nombre de points à répartir", "0" },
    { "Edit183", "TOTAL", "0" },
    { "EditCaste", "Caste de naissance", "?" },
    { "EditRang", "Rang", "???" },
    { "EditAge", "Age", "?" },
    { "EditHonneur", "HONNEUR", "0" },
    { "EditGroupe", "De groupe", "0" },
    { "EditPersonnel", "Personnel", "0" },
    { "EditSocialMini", "Social Mini.", "0" },
    { "EditSocialMaxi", "Social Maxi.", "0" },
    { "Edit194", "Message", kStartMessage },
    { "Edit1", "Jdp FORCE", "0" },
    { "Edit5", "Jdp AGILITE", "0" },
    { "Edit6", "Jdp VITESSE", "0" },
    { "Edit19", "Jdp SANTE", "0" },
    { "Edit20", "Jdp INTELLIGENCE", "0" },
    { "Edit21", "Jdp VOLONTE", "0" },
    { "Edit4", "NMA", "0" },
    { "Edit7", "ZANSHIN", "0" },
    { "Edit8", "MB", "0" },
    { "Edit9", "V.A", "0" },
    { "Edit10", "PAB", "0" },
    { "Edit12", "PAP", "0" },
    { "Edit11", "PAS", "0" },
    { "Edit14", "Bagarre", "0" },
    { "Edit16", "Escalade", "0" },
    { "Edit17", "Saut", "0" },
    { "Edit28", "Natation", "0" },
    { "Edit29", "Equip. Ninja", "0" },
    { "Edit18", "Magie", "0" },
    { "Edit22", "Dommages à mains nues", "0" },
    { "Edit3", "Bonus aux dommages", "0" },
} };

CharacterSheet::CharacterSheet()
{
    spins_.fill("0");
    for (int f = 0; f < kFieldCount; ++f)
        fields_[f] = kFields[f].startText;
    for (int i = 0; i < kSkillLineCount; ++i)
        lines_[i] = { "0", "0", kSkillLines[i].marker ? "-" : "" };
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
    if (spins_[idx(s)] == text)
        return;
    replace({ TextRef::Kind::Spin, static_cast<std::uint8_t>(s) }, text);
    RunSpinChangeRule(*this, s);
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
    assert(kSkillLines[line].marker != 0 && "the Ninja lines have no marker");
    replace({ TextRef::Kind::Marker, static_cast<std::uint8_t>(line) }, text);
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
        return fields_[which.index];
    case TextRef::Kind::Spin:
        return spins_[which.index];
    case TextRef::Kind::Score:
        return lines_[which.index].score;
    case TextRef::Kind::Csb:
        return lines_[which.index].csb;
    case TextRef::Kind::Marker:
        break;
    }
    return lines_[which.index].marker;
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
    if (profession_ == p)
        return;
    profession_ = p;
    if (listener_)
        listener_->professionChanged(p);
}

} // namespace feuille
