#include "layout.h"

#include "table.h"
#include "utf8.h"

using namespace Qt::StringLiterals;
using feuille::Field;
using feuille::Profession;
using feuille::RowsCoverTheEnum;
using feuille::RowsFollowTheEnum;
using feuille::SkillGroup;
using feuille::Spin;

namespace {

struct PanelInfo {
    Panel panel;
    std::string_view name;
};

// The blocks' names; those that have no header of their own say what the block holds. The skill
// groups' panels are named by their headers.
constexpr std::array<PanelInfo, kBlockCount> kBlocks { {
    { Panel::None, {} },
    { Panel::Birth, "Naissance" },
    { Panel::Points, "Points" },
    { Panel::Profession, feuille::kProfessionHeading },
    { Panel::Status, feuille::kStatusHeading }, // the headers painted over them
    { Panel::Attributes, feuille::kAttributesHeading },
    { Panel::Derived, "Caractéristiques dérivées" },
    { Panel::Secondary, "Aptitudes secondaires" },
    { Panel::Damage, "Dommages" },
    { Panel::Legend, "Légende" },
} };
static_assert(
    RowsFollowTheEnum(kBlocks, &PanelInfo::panel), "one row per block, in the order of Panel");

constexpr int kAttributeRowY = 128; // first attribute row, 24 pixels apart
constexpr int kDerivedRowY = 112; // first row of NMA .. PAS and of Bagarre .. Magie

// The captions are the names of the fields and spins they stand beside (kFields, kSpins).
constexpr std::string_view nameOf(Field f)
{
    return feuille::kFields[static_cast<std::size_t>(f)].name;
}
constexpr std::string_view nameOf(Spin s)
{
    return feuille::kSpins[static_cast<std::size_t>(s)].caption;
}

// A field whose name is painted as its caption, from (x, y).
constexpr FieldPlace named(
    Field f, std::string_view control, Panel panel, int x, int y, Look look, QRect value)
{
    return { f, control, panel, { nameOf(f), x, y, false, look }, value };
}

constexpr QRect attributeRow(int x, int row, int w, int h)
{
    return { x, kAttributeRowY + 24 * row, w, h };
}
// The attribute captions end at x 100, 8 pixels below the top of their row.
constexpr Caption attributeCaption(std::string_view text, int row)
{
    return { text, 100, kAttributeRowY + 8 + 24 * row, true };
}
// A Jdp box stands on its attribute's row, on the line of the attribute's caption.
constexpr FieldPlace jdp(Field f, std::string_view control, int row)
{
    return { f, control, Panel::Attributes, attributeCaption({}, row),
        attributeRow(168, row, 33, 24) };
}
// The derived values and secondary abilities: rows 24 pixels apart, the captions ending 4 pixels
// left of their boxes.
constexpr FieldPlace derived(
    Field f, std::string_view control, Panel panel, int valueX, int row, int width)
{
    const int y = kDerivedRowY + 24 * row;
    return { f, control, panel, { nameOf(f), valueX - 4, y, true }, { valueX, y, width, 24 } };
}

constexpr SpinPlace attributeSpin(Spin s, std::string_view control, int row)
{
    return { s, control, Panel::Attributes, attributeCaption(nameOf(s), row),
        attributeRow(104, row, 41, 26) };
}

} // namespace

// Sized by their rows: a field left out does not compile. The Jdp boxes share the attribute rows
// and have no caption of their own. The sheet's own control names; those without a number of the
// sheet's are "Edit" and the field's French name.
// clang-format off
constexpr std::array<FieldPlace, feuille::kFieldCount> kFieldPlaces = std::to_array<FieldPlace>({
    named(Field::Caste, "EditCaste", Panel::Birth, 240, 8, Look::HeaderCaption, { 344, 8, 161, 17 }),
    named(Field::Age, "EditAge", Panel::Birth, 240, 32, Look::HeaderCaption, { 272, 32, 33, 17 }),
    named(Field::Rank, "EditRang", Panel::Birth, 320, 32, Look::HeaderCaption, { 352, 32, 81, 17 }),
    named(Field::PointPool, "Edit2", Panel::Points, 176, 56, Look::FieldCaption, { 360, 56, 33, 24 }),
    named(Field::Honour, "EditHonneur", Panel::Birth, 416, 56, Look::HeaderCaption, { 480, 56, 33, 17 }),
    named(Field::StatusGroup, "EditGroupe", Panel::Status, 440, 96, Look::HeaderCaption, { 512, 96, 33, 17 }),
    named(Field::StatusPersonal, "EditPersonnel", Panel::Status, 440, 112, Look::HeaderCaption, { 512, 112, 33, 17 }),
    named(Field::SocialMin, "EditSocialMini", Panel::Status, 440, 128, Look::HeaderCaption, { 512, 128, 33, 17 }),
    named(Field::SocialMax, "EditSocialMaxi", Panel::Status, 440, 144, Look::HeaderCaption, { 512, 144, 33, 17 }),
    { Field::Message, "Edit194", Panel::None, {}, { 16, 88, 409, 17 } },
    jdp(Field::JdpForce, "Edit1", 0),
    jdp(Field::JdpAgilite, "Edit5", 1),
    jdp(Field::JdpVitesse, "Edit6", 2),
    jdp(Field::JdpSante, "Edit19", 3),
    jdp(Field::JdpIntelligence, "Edit20", 4),
    jdp(Field::JdpVolonte, "Edit21", 5),
    derived(Field::Nma, "Edit4", Panel::Derived, 280, 0, 25),
    derived(Field::Zanshin, "Edit7", Panel::Derived, 280, 1, 25),
    derived(Field::Mb, "Edit8", Panel::Derived, 280, 2, 17),
    derived(Field::Va, "Edit9", Panel::Derived, 280, 3, 17),
    derived(Field::Pab, "Edit10", Panel::Derived, 280, 4, 25),
    derived(Field::Pap, "Edit12", Panel::Derived, 280, 5, 25),
    derived(Field::Pas, "Edit11", Panel::Derived, 280, 6, 25),
    derived(Field::Bagarre, "Edit14", Panel::Secondary, 392, 0, 25),
    derived(Field::Escalade, "Edit16", Panel::Secondary, 392, 1, 25),
    derived(Field::Saut, "Edit17", Panel::Secondary, 392, 2, 25),
    derived(Field::Natation, "Edit28", Panel::Secondary, 392, 3, 25),
    derived(Field::EquipNinja, "Edit29", Panel::Secondary, 392, 4, 25),
    derived(Field::Magie, "Edit18", Panel::Secondary, 392, 5, 25),
    named(Field::Total, "Edit183", Panel::Attributes, 56, 272, Look::Total, { 104, 272, 33, 17 }),
    named(Field::BareHandDamage, "Edit22", Panel::Damage, 224, 280, Look::FieldCaption, { 400, 280, 33, 17 }),
    named(Field::DamageBonus, "Edit3", Panel::Damage, 464, 280, Look::FieldCaption, { 616, 280, 25, 17 }),
});
// clang-format on
static_assert(RowsCoverTheEnum(kFieldPlaces, &FieldPlace::field), "one place per field");

constexpr std::array<SpinPlace, feuille::kSpinCount> kSpinPlaces { {
    attributeSpin(Spin::Force, "SpinEdit6", 0),
    attributeSpin(Spin::Agilite, "SpinEdit5", 1),
    attributeSpin(Spin::Vitesse, "SpinEdit4", 2),
    attributeSpin(Spin::Sante, "SpinEdit3", 3),
    attributeSpin(Spin::Intelligence, "SpinEdit2", 4),
    attributeSpin(Spin::Volonte, "SpinEdit1", 5),
    { Spin::Karma, "SpinEdit7", Panel::Points, { nameOf(Spin::Karma), 8, 56 },
        { 120, 54, 41, 26 } },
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
    { feuille::kAttributesHeading, 16, 112, false, Look::BlockHeader, Panel::Attributes },
    { feuille::kPermanentHeading, 88, 112, false, Look::BlockHeader, Panel::Attributes },
    { feuille::kJdpHeading, 176, 112, false, Look::BlockHeader, Panel::Attributes },
    { feuille::kStatusHeading, 472, 80, false, Look::Statut, Panel::Status },
    { "Mars 1997", 240, 704, false, Look::Plain },
    { feuille::kLegendHeading, 536, 696, false, Look::Legend, Panel::Legend },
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

// The sheet's own names for the controls of its skill lines, by the line's caption: the Ninja
// lines' Score and CSB boxes, numbered in an order of the sheet's own, and the markers' labels,
// Label164 to Label231 then Label238 to Label242 down the lines in display order. A line the
// sheet did not have keeps out of these tables and takes the names of its display index.
struct SkillBoxNames {
    std::string_view line;
    std::string_view score, csb;
};
// clang-format off
constexpr auto kNinjaBoxNames = std::to_array<SkillBoxNames>({
    { "NinJutsu", "Edit163", "Edit172" },
    { "NawanukeJutsu", "Edit164", "Edit173" },
    { "Meurtre Silenc.", "Edit165", "Edit174" },
    { "Garrot", "Edit166", "Edit175" },
    { "Fuki-Buri-Jutsu", "Edit167", "Edit176" },
    { "Yogen", "Edit169", "Edit178" },
    { "Langage clan", "Edit168", "Edit177" },
    { "Kuji-Kuri", "Edit170", "Edit179" },
    { "Hensu-Jutsu", "Edit171", "Edit180" },
});

struct MarkerLabel {
    std::string_view line;
    int label; // the number of its Label<n>
};
constexpr auto kMarkerLabels = std::to_array<MarkerLabel>({
    // The martial arts
    { "Atemi Waza", 164 }, { "Bajutsu", 165 }, { "Bojutsu", 166 }, { "ChikujoJutsu", 167 },
    { "HayagakeJutsu", 168 }, { "HojoJutsu", 169 }, { "IaiJutsu", 170 }, { "Jittejutsu", 171 },
    { "JoJutsu", 172 }, { "JuJutsu", 173 }, { "KamaJutsu", 174 }, { "KarumiJutsu", 175 },
    { "KenJutsu", 176 }, { "KiseruJutsu", 177 }, { "KusariJutsu", 178 }, { "KyuJutsu", 179 },
    { "MasakariJutsu", 180 }, { "NaginataJutsu", 181 }, { "Ni-To-KenJutsu", 182 },
    { "Nunchaku-Te", 183 }, { "OnoJutsu", 184 }, { "Saï-te", 185 }, { "Senjo-Jutsu", 186 },
    { "Shinobi-Jutsu", 187 }, { "ShurikenJutsu", 188 }, { "Sodegarami", 189 }, { "SoJutsu", 190 },
    { "SuieiJutsu", 191 }, { "Sumaï", 192 }, { "TantoJutsu", 193 }, { "TessenJutsu", 194 },
    { "Tonfa-te", 195 }, { "YadomeJutsu", 196 }, { "Yari-nage-Jutsu", 197 },
    // The fine arts
    { "Art dramatique", 198 }, { "Armurerie", 199 }, { "Archerie", 200 }, { "Calligraphie", 201 },
    { "Littérature cl.", 202 }, { "Danse Kagaku", 203 }, { "Danse Dengaku", 204 },
    { "Danse Kagura", 205 }, { "Divination", 206 }, { "Go", 207 }, { "Fauconnerie", 208 },
    { "Héraldique", 209 }, { "Médecine Phy.", 210 }, { "Médecine Herb.", 211 },
    { "Musique Comp.", 212 }, { "Musique Instru.", 213 }, { "Musique Chant", 214 },
    { "Méditation", 215 }, { "Peinture", 216 }, { "Poésie", 217 }, { "Rhétorique", 218 },
    { "Cha-no-yu", 219 }, { "Théo. Shinten", 220 }, { "Théo. Butsu-do", 221 },
    // The practical arts
    { "Commerce", 222 }, { "Artisanat", 223 }, { "Pêche", 224 }, { "Faussaire", 225 },
    { "Jeu", 226 }, { "Chasse", 227 }, { "Crocheter", 228 }, { "Massage", 229 }, { "Torture", 230 },
    { "Pistage", 231 },
    // The languages, the magic school and the yogas
    { "Katakana", 238 }, { "Hiragana", 239 }, { "Kanji", 240 }, { "Eau Feu Terre ...", 241 },
    { "Karma Gnana ...", 242 },
});
// clang-format on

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

// What names each skill line's controls: the sheet's own, or none (empty, 0).
struct LineNames {
    std::string_view score, csb;
    int markerLabel = 0;
};

constexpr std::array<LineNames, feuille::kSkillLineCount> lineNames()
{
    std::array<LineNames, feuille::kSkillLineCount> names {};
    for (const SkillBoxNames& n : kNinjaBoxNames) {
        LineNames& line = names[static_cast<std::size_t>(feuille::SkillLineIndex(n.line))];
        line.score = n.score;
        line.csb = n.csb;
    }
    for (const MarkerLabel& m : kMarkerLabels)
        names[static_cast<std::size_t>(feuille::SkillLineIndex(m.line))].markerLabel = m.label;
    return names;
}

// Each line of the tables is the caption of one line, once, and a label only that of a line
// with a marker; no number names two labels (nor two boxes: fixedNamesUnique, below).
constexpr bool skillNamesNameLines()
{
    std::array<bool, feuille::kSkillLineCount> boxes {}, markers {};
    for (const SkillBoxNames& n : kNinjaBoxNames) {
        const int line = feuille::SkillLineIndex(n.line);
        if (line < 0 || boxes[static_cast<std::size_t>(line)] || n.score.empty() || n.csb.empty())
            return false;
        boxes[static_cast<std::size_t>(line)] = true;
    }
    for (const MarkerLabel& m : kMarkerLabels) {
        const int line = feuille::SkillLineIndex(m.line);
        if (line < 0 || markers[static_cast<std::size_t>(line)]
            || feuille::kSkillLines[static_cast<std::size_t>(line)].marker == 0)
            return false;
        markers[static_cast<std::size_t>(line)] = true;
        for (const MarkerLabel& other : kMarkerLabels)
            if (&other != &m && other.label == m.label)
                return false;
    }
    return true;
}
static_assert(skillNamesNameLines(), "the sheet's names for skill lines name lines, each once");
constexpr auto kLineNames = lineNames();

// The fields' places by Field, for their names.
constexpr std::array<std::size_t, feuille::kFieldCount> fieldPlaceIndex()
{
    std::array<std::size_t, feuille::kFieldCount> index {};
    for (std::size_t i = 0; i < kFieldPlaces.size(); ++i)
        index[static_cast<std::size_t>(kFieldPlaces[i].field)] = i;
    return index;
}
constexpr auto kFieldPlaceIndex = fieldPlaceIndex();

// No two controls share a fixed name: the fields', the spins', the profession buttons' and the
// Ninja boxes'.
constexpr bool fixedNamesUnique()
{
    std::array<std::string_view,
        feuille::kFieldCount + feuille::kSpinCount + feuille::kProfessionCount
            + 2 * kNinjaBoxNames.size()>
        all {};
    std::size_t n = 0;
    for (const FieldPlace& f : kFieldPlaces)
        all[n++] = f.control;
    for (const SpinPlace& s : kSpinPlaces)
        all[n++] = s.control;
    for (const ProfessionPlace& p : kProfessionPlaces)
        all[n++] = p.control;
    for (const SkillBoxNames& b : kNinjaBoxNames) {
        all[n++] = b.score;
        all[n++] = b.csb;
    }
    for (std::size_t i = 0; i < all.size(); ++i)
        for (std::size_t j = i + 1; j < all.size(); ++j)
            if (all[i].empty() || all[i] == all[j])
                return false;
    return true;
}
static_assert(fixedNamesUnique(), "every fixed control name names one control");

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
    const int i = static_cast<int>(p);
    if (i >= kBlockCount)
        return feuille::GroupHeader(static_cast<SkillGroup>(i - kBlockCount));
    return kBlocks[static_cast<std::size_t>(i)].name;
}

QString ControlName(feuille::TextRef which)
{
    using Kind = feuille::TextRef::Kind;
    const auto i = static_cast<std::size_t>(which.index);
    switch (which.kind) {
    case Kind::Field:
        return qs(kFieldPlaces[kFieldPlaceIndex[i]].control);
    case Kind::Spin:
        return qs(kSpinPlaces[i].control);
    case Kind::Score:
        return kLineNames[i].score.empty() ? u"Score%1"_s.arg(i + 1) : qs(kLineNames[i].score);
    case Kind::Csb:
        return kLineNames[i].csb.empty() ? u"CSB%1"_s.arg(i + 1) : qs(kLineNames[i].csb);
    case Kind::Marker:
        break;
    }
    return kLineNames[i].markerLabel ? u"Label%1"_s.arg(kLineNames[i].markerLabel)
                                     : u"Marqueur%1"_s.arg(i + 1);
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
