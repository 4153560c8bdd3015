#include "layout.h"

#include "table.h"

using feuille::Field;
using feuille::Profession;
using feuille::RowsCoverTheEnum;
using feuille::RowsFollowTheEnum;
using feuille::SkillGroup;
using feuille::Spin;

namespace {

// Headers painted over their panels, which take them as their names.
constexpr std::string_view kAttributesHeader = "Attributs";
constexpr std::string_view kStatusHeader = "STATUT";

struct PanelInfo {
    Panel panel;
    std::string_view name; // empty for the skill groups, named by their headers
};

// The names of the blocks that have no header of their own say what the block holds.
constexpr std::array<PanelInfo, kPanelCount> kPanels { {
    { Panel::None, {} },
    { Panel::Birth, "Naissance" },
    { Panel::Points, "Points" },
    { Panel::Profession, "Profession" },
    { Panel::Status, kStatusHeader },
    { Panel::Attributes, kAttributesHeader },
    { Panel::Derived, "Caractéristiques dérivées" },
    { Panel::Secondary, "Aptitudes secondaires" },
    { Panel::Damage, "Dommages" },
    { Panel::Bugei, {} },
    { Panel::NinjaSkills, {} },
    { Panel::NinjaArts, {} },
    { Panel::FineArts, {} },
    { Panel::PracticalArts, {} },
    { Panel::Languages, {} },
    { Panel::MagicSchool, {} },
    { Panel::Yoga, {} },
    { Panel::Legend, "Légende" },
} };
static_assert(
    RowsFollowTheEnum(kPanels, &PanelInfo::panel), "one row per panel, in the order of Panel");

constexpr int kAttributeRowY = 128; // first attribute row, 24 pixels apart
constexpr int kDerivedRowY = 112; // first row of NMA .. PAS and of Bagarre .. Magie

constexpr QRect attributeRow(int x, int row, int w, int h)
{
    return { x, kAttributeRowY + 24 * row, w, h };
}
// The attribute captions end at x 100, 8 pixels below the top of their row.
constexpr Caption attributeCaption(std::string_view text, int row)
{
    return { text, 100, kAttributeRowY + 8 + 24 * row, true };
}
constexpr QRect derivedRow(int x, int row, int w) { return { x, kDerivedRowY + 24 * row, w, 24 }; }
constexpr Caption derivedCaption(std::string_view text, int valueX, int row)
{
    return { text, valueX - 4, kDerivedRowY + 24 * row, true };
}

constexpr SpinPlace attributeSpin(Spin s, std::string_view caption, int row)
{
    return { s, Panel::Attributes, attributeCaption(caption, row), attributeRow(104, row, 41, 26) };
}

} // namespace

// Sized by their rows: a field left out does not compile. The Jdp boxes share the attribute rows
// and have no caption of their own.
// clang-format off
constexpr std::array<FieldPlace, feuille::kFieldCount> kFieldPlaces = std::to_array<FieldPlace>({
    { Field::Caste, Panel::Birth, { "Caste de naissance", 240, 8, false, Look::HeaderCaption }, { 344, 8, 161, 17 } },
    { Field::Age, Panel::Birth, { "Age", 240, 32, false, Look::HeaderCaption }, { 272, 32, 33, 17 } },
    { Field::Rank, Panel::Birth, { "Rang", 320, 32, false, Look::HeaderCaption }, { 352, 32, 81, 17 } },
    { Field::PointPool, Panel::Points, { "Nombre de points à répartir", 176, 56 }, { 360, 56, 33, 24 } },
    { Field::Honour, Panel::Birth, { "HONNEUR", 416, 56, false, Look::HeaderCaption }, { 480, 56, 33, 17 } },
    { Field::StatusGroup, Panel::Status, { "De groupe", 440, 96, false, Look::HeaderCaption }, { 512, 96, 33, 17 } },
    { Field::StatusPersonal, Panel::Status, { "Personnel", 440, 112, false, Look::HeaderCaption }, { 512, 112, 33, 17 } },
    { Field::SocialMin, Panel::Status, { "Social Mini.", 440, 128, false, Look::HeaderCaption }, { 512, 128, 33, 17 } },
    { Field::SocialMax, Panel::Status, { "Social Maxi.", 440, 144, false, Look::HeaderCaption }, { 512, 144, 33, 17 } },
    { Field::Message, Panel::None, {}, { 16, 88, 409, 17 } },
    { Field::JdpForce, Panel::Attributes, attributeCaption({}, 0), attributeRow(168, 0, 33, 24) },
    { Field::JdpAgilite, Panel::Attributes, attributeCaption({}, 1), attributeRow(168, 1, 33, 24) },
    { Field::JdpVitesse, Panel::Attributes, attributeCaption({}, 2), attributeRow(168, 2, 33, 24) },
    { Field::JdpSante, Panel::Attributes, attributeCaption({}, 3), attributeRow(168, 3, 33, 24) },
    { Field::JdpIntelligence, Panel::Attributes, attributeCaption({}, 4), attributeRow(168, 4, 33, 24) },
    { Field::JdpVolonte, Panel::Attributes, attributeCaption({}, 5), attributeRow(168, 5, 33, 24) },
    { Field::Nma, Panel::Derived, derivedCaption("NMA", 280, 0), derivedRow(280, 0, 25) },
    { Field::Zanshin, Panel::Derived, derivedCaption("ZANSHIN", 280, 1), derivedRow(280, 1, 25) },
    { Field::Mb, Panel::Derived, derivedCaption("MB", 280, 2), derivedRow(280, 2, 17) },
    { Field::Va, Panel::Derived, derivedCaption("V.A", 280, 3), derivedRow(280, 3, 17) },
    { Field::Pab, Panel::Derived, derivedCaption("PAB", 280, 4), derivedRow(280, 4, 25) },
    { Field::Pap, Panel::Derived, derivedCaption("PAP", 280, 5), derivedRow(280, 5, 25) },
    { Field::Pas, Panel::Derived, derivedCaption("PAS", 280, 6), derivedRow(280, 6, 25) },
    { Field::Bagarre, Panel::Secondary, derivedCaption("Bagarre", 392, 0), derivedRow(392, 0, 25) },
    { Field::Escalade, Panel::Secondary, derivedCaption("Escalade", 392, 1), derivedRow(392, 1, 25) },
    { Field::Saut, Panel::Secondary, derivedCaption("Saut", 392, 2), derivedRow(392, 2, 25) },
    { Field::Natation, Panel::Secondary, derivedCaption("Natation", 392, 3), derivedRow(392, 3, 25) },
    { Field::EquipNinja, Panel::Secondary, derivedCaption("Equip. Ninja", 392, 4), derivedRow(392, 4, 25) },
    { Field::Magie, Panel::Secondary, derivedCaption("Magie", 392, 5), derivedRow(392, 5, 25) },
    { Field::Total, Panel::Attributes, { "TOTAL", 56, 272, false, Look::Total }, { 104, 272, 33, 17 } },
    { Field::BareHandDamage, Panel::Damage, { "Dommages à mains nues", 224, 280 }, { 400, 280, 33, 17 } },
    { Field::DamageBonus, Panel::Damage, { "Bonus aux dommages", 464, 280 }, { 616, 280, 25, 17 } },
});
// clang-format on
static_assert(RowsCoverTheEnum(kFieldPlaces, &FieldPlace::field), "one place per field");

constexpr std::array<SpinPlace, feuille::kSpinCount> kSpinPlaces { {
    attributeSpin(Spin::Force, "FORCE", 0),
    attributeSpin(Spin::Agilite, "AGILITE", 1),
    attributeSpin(Spin::Vitesse, "VITESSE", 2),
    attributeSpin(Spin::Sante, "SANTE", 3),
    attributeSpin(Spin::Intelligence, "INTELLIGENCE", 4),
    attributeSpin(Spin::Volonte, "VOLONTE", 5),
    { Spin::Karma, Panel::Points, { "Points de Karma", 8, 56 }, { 120, 54, 41, 26 } },
} };
static_assert(
    RowsFollowTheEnum(kSpinPlaces, &SpinPlace::spin), "one row per spin, in the order of Spin");

// Sized by their rows too.
constexpr std::array<ProfessionPlace, feuille::kProfessionCount> kProfessionPlaces
    = std::to_array<ProfessionPlace>({
        { Profession::Shugenja, "RadioButton2", { 0, 0 } },
        { Profession::Budoka, "RadioButton5", { 80, 0 } },
        { Profession::Yakuza, "RadioButton3", { 152, 0 }, true },
        { Profession::Bushi, "RadioButton1", { 0, 24 } },
        { Profession::Ninja, "RadioButton6", { 80, 24 } },
        { Profession::Gakusho, "RadioButton4", { 152, 24 }, true },
    });
static_assert(RowsCoverTheEnum(kProfessionPlaces, &ProfessionPlace::profession, Profession::Bushi),
    "one place per profession");

constexpr std::array<Caption, 8> kStaticCaptions { {
    { kAttributesHeader, 16, 112, false, Look::BlockHeader, Panel::Attributes },
    { "Permanent", 88, 112, false, Look::BlockHeader, Panel::Attributes },
    { "Jdp", 176, 112, false, Look::BlockHeader, Panel::Attributes },
    { kStatusHeader, 472, 80, false, Look::Statut, Panel::Status },
    { "Mars 1997", 240, 704, false, Look::Plain },
    { "Légende :", 536, 696, false, Look::Legend, Panel::Legend },
    { kMarkerKinds[0].legend, 536, 712, false, Look::Legend, Panel::Legend },
    { kMarkerKinds[1].legend, 536, 728, false, Look::Legend, Panel::Legend },
} };

constexpr std::array<PicturePlace, 4> kPictures { {
    { Motif::Landscape, true, { 448, 168, 105, 97 } },
    { Motif::Lantern, false, { 312, 672, 57, 97 } },
    { Motif::Sword, false, { 376, 672, 57, 97 } },
    { Motif::Gate, false, { 440, 672, 57, 97 } },
} };

// clang-format off
constexpr std::array<SkillColumn, 13> kSkillColumns { {
    { SkillGroup::Bugei, 1, QPoint(0, 288), 0, 104, 136, 168, 312, Look::FieldCaption },
    { SkillGroup::Bugei, 2, {}, 184, 288, 320, 352, 312, Look::FieldCaption },
    { SkillGroup::Bugei, 3, {}, 368, 472, 504, 536, 312, Look::FieldCaption },
    { SkillGroup::Bugei, 4, {}, 552, 672, 704, 736, 304, Look::FieldCaption },
    { SkillGroup::NinjaSkills, 1, QPoint(552, 72), 584, 688, 720, kNoMarker, 88, Look::NinjaCaption },
    { SkillGroup::NinjaArts, 1, QPoint(584, 176), 584, 688, 720, kNoMarker, 192, Look::NinjaCaption },
    { SkillGroup::FineArts, 1, QPoint(0, 456), 0, 104, 136, 168, 472, Look::FineArtsCaption },
    { SkillGroup::FineArts, 2, {}, 184, 288, 320, 352, 472, Look::FineArtsCaption },
    { SkillGroup::FineArts, 3, {}, 368, 472, 504, 536, 472, Look::FineArtsCaption },
    { SkillGroup::PracticalArts, 1, QPoint(560, 432), 560, 664, 696, 728, 448, Look::PracticalCaption },
    { SkillGroup::Languages, 1, QPoint(0, 608), 0, 104, 136, 168, 624, Look::PracticalCaption },
    { SkillGroup::MagicSchool, 1, QPoint(176, 608), 184, 288, 320, 352, 624, Look::PracticalCaption },
    { SkillGroup::Yoga, 1, QPoint(368, 608), 368, 472, 504, 536, 624, Look::PracticalCaption },
} };
// clang-format on

namespace {

// The columns group by group in the order of SkillGroup, each group's numbered from 1 without a
// gap and headed on its first column.
constexpr bool columnsInOrder()
{
    int group = 0, column = 0;
    for (const SkillColumn& c : kSkillColumns) {
        const int g = static_cast<int>(c.group);
        if (g == group + 1 && column > 0) {
            group = g;
            column = 0;
        }
        if (g != group || c.column != ++column || c.header.has_value() != (column == 1))
            return false;
    }
    return group == feuille::kSkillGroupCount - 1;
}
static_assert(columnsInOrder(), "every skill group has its columns, in order");

// Where each group's columns begin in kSkillColumns, and (one past the last group) their end.
constexpr std::array<std::size_t, feuille::kSkillGroupCount + 1> firstColumns()
{
    std::array<std::size_t, feuille::kSkillGroupCount + 1> first {};
    for (std::size_t i = kSkillColumns.size(); i-- > 0;)
        first[static_cast<std::size_t>(kSkillColumns[i].group)] = i;
    first.back() = kSkillColumns.size();
    return first;
}
constexpr auto kFirstColumn = firstColumns();

} // namespace

std::string_view PanelName(Panel p)
{
    if (p >= Panel::Bugei && p <= Panel::Yoga)
        return feuille::GroupHeader(
            static_cast<SkillGroup>(static_cast<int>(p) - static_cast<int>(Panel::Bugei)));
    return kPanels[static_cast<std::size_t>(p)].name;
}

std::size_t ColumnIndex(const feuille::SkillLineInfo& line)
{
    // The catalogue, compiled apart, gives each line its column; one the layout lacks is a fault
    // to stop at in every build, not a line placed in another group's column.
    const auto group = static_cast<std::size_t>(line.group);
    const std::size_t i = kFirstColumn[group] + line.column - 1;
    if (line.column < 1 || i >= kFirstColumn[group + 1])
        qFatal("no layout column %d for the skill group of \"%.*s\"", line.column,
            static_cast<int>(line.caption.size()), line.caption.data());
    return i;
}
