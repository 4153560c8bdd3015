#include "spoken.h"

#include "attributes.h"
#include "profession.h"
#include "utf8.h"

#include <QStringList>

using namespace Qt::StringLiterals;
using feuille::Field;

namespace {

QString fieldName(Field f) { return qs(feuille::kFields[static_cast<int>(f)].name); }

QString fieldSaid(const feuille::CharacterSheet& sheet, Field f)
{
    return fieldName(f) + u" : "_s + QString::fromStdString(sheet.field(f));
}

} // namespace

void ActionSpeech::before(const feuille::CharacterSheet& sheet)
{
    pool_ = sheet.field(Field::PointPool);
    pointsLeft_ = PointsLeftText(sheet);
}

QString ActionSpeech::after(const feuille::CharacterSheet& sheet, Said said)
{
    QStringList spoken;
    if (said == Said::Computed)
        spoken << u"Compétences calculées."_s;
    if (sheet.messageWrites() != messageWritesSaid_) {
        messageWritesSaid_ = sheet.messageWrites();
        spoken << QString::fromStdString(sheet.field(Field::Message));
    } else if (said == Said::Pool
        || (said == Said::PoolIfChanged && sheet.field(Field::PointPool) != pool_)) {
        spoken << fieldSaid(sheet, Field::PointPool) + u'.';
    } else if (said == Said::PointsLeftIfChanged) {
        // Screen readers read a box's description when it takes the focus, not (Orca, from Qt)
        // when it changes under the focus: the new count is said as well.
        if (const QString left = PointsLeftText(sheet); left != pointsLeft_)
            spoken << left + u'.';
    }
    return spoken.join(u' ');
}

QString PointsLeftText(const feuille::CharacterSheet& sheet)
{
    return qs(feuille::kPointsLeftCaption) + u" : "_s + QString::number(feuille::PointsLeft(sheet));
}

QString DrawnText(const feuille::CharacterSheet& sheet)
{
    QStringList drawn;
    for (const Field f : { Field::Caste, Field::Rank, Field::Age })
        drawn << fieldSaid(sheet, f);
    return drawn.join(u", "_s) + u'.';
}

QString RefusedText(feuille::Profession refused, feuille::Profession kept)
{
    const auto name = [](feuille::Profession p) { return qs(feuille::InfoOf(p).name); };
    return name(refused) + u", non choisi ; "_s
        + (kept == feuille::Profession::None ? u"aucune profession n'est choisie."_s
                                             : u"la profession reste "_s + name(kept) + u'.');
}

QString ZoomText(int percent) { return u"Zoom %1 %"_s.arg(percent); }
