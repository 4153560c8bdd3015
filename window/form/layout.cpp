#include "layout.h"

#include "table.h"
#include "utf8.h"

#include <algorithm>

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
static_assert(RowsFollowTheEnum(kBlocks, &PanelInfo::panel),
    "kBlocks (window/form/layout.cpp): one row per block, in the order of Panel");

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
static_assert(RowsCoverTheEnum(kFieldPlaces, &FieldPlace::field),
    "kFieldPlaces (window/form/layout.cpp): one place per field");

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
static_assert(RowsFollowTheEnum(kSpinPlaces, &SpinPlace::spin),
    "kSpinPlaces (window/form/layout.cpp): one row per spin, in the order of Spin");

namespace {

// The profession buttons in tab order, the grid's order: row by row, left to right.
struct ProfessionButton {
    Profession profession;
    std::string_view control;
    bool blankBefore = false;
};
constexpr auto kProfessionButtons = std::to_array<ProfessionButton>({
    { Profession::Shugenja, "RadioButton2" },
    { Profession::Budoka, "RadioButton5" },
    { Profession::Yakuza, "RadioButton3", true },
    { Profession::Bushi, "RadioButton1" },
    { Profession::Ninja, "RadioButton6" },
    { Profession::Gakusho, "RadioButton4", true },
});

// The buttons stand in two rows, 24 pixels apart, above the karma points' line; as many columns
// as that takes. A column is as wide as its longest caption needs: the indicator and its spacing,
// then 7 pixels a character, rounded up to the sheet's 8-pixel grid.
constexpr int kProfessionRows = 2;
constexpr int kProfessionRowStep = 24;
constexpr int kProfessionColumns
    = (feuille::kProfessionCount + kProfessionRows - 1) / kProfessionRows;
constexpr int kRadioIndicatorRoom = 24;
constexpr int kCaptionCharacterWidth = 7;

constexpr int captionLength(const ProfessionButton& b)
{
    const std::string_view name
        = feuille::kProfessions[static_cast<std::size_t>(b.profession)].name;
    int characters = b.blankBefore ? 1 : 0;
    for (const char c : name) // UTF-8: count the bytes that start a character
        characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return characters;
}

// Where each column of the grid starts, and (one past the last) where the grid ends.
constexpr std::array<int, kProfessionColumns + 1> professionColumnsX()
{
    std::array<int, kProfessionColumns + 1> x {};
    for (int column = 0; column < kProfessionColumns; ++column) {
        int longest = 0;
        for (std::size_t i = static_cast<std::size_t>(column); i < kProfessionButtons.size();
             i += kProfessionColumns)
            longest = std::max(longest, captionLength(kProfessionButtons[i]));
        const int width = kRadioIndicatorRoom + kCaptionCharacterWidth * longest;
        x[static_cast<std::size_t>(column) + 1]
            = x[static_cast<std::size_t>(column)] + (width + 7) / 8 * 8;
    }
    return x;
}
constexpr auto kProfessionColumnX = professionColumnsX();

constexpr std::array<ProfessionPlace, feuille::kProfessionCount> professionPlaces()
{
    std::array<ProfessionPlace, feuille::kProfessionCount> places {};
    for (std::size_t i = 0; i < places.size(); ++i) {
        const ProfessionButton& b = kProfessionButtons[i];
        const int column = static_cast<int>(i) % kProfessionColumns;
        const int row = static_cast<int>(i) / kProfessionColumns;
        places[i] = { b.profession, b.control,
            { kProfessionColumnX[static_cast<std::size_t>(column)], kProfessionRowStep * row },
            b.blankBefore };
    }
    return places;
}

constexpr int captionX(Field f)
{
    for (const FieldPlace& place : kFieldPlaces)
        if (place.field == f)
            return place.caption.x;
    return 0;
}
constexpr int spinBoxTop(Spin s) { return kSpinPlaces[static_cast<std::size_t>(s)].box.top(); }

} // namespace

static_assert(kProfessionButtons.size() == feuille::kProfessionCount
        && RowsCoverTheEnum(kProfessionButtons, &ProfessionButton::profession, Profession::Bushi),
    "kProfessionButtons (window/form/layout.cpp): one button per profession");
static_assert(kProfessionColumnX.back() <= captionX(Field::Caste),
    "the profession buttons' grid runs into the caste caption: no room for another column "
    "(kProfessionButtons, kProfessionRows)");
static_assert(kProfessionRowStep * kProfessionRows <= spinBoxTop(Spin::Karma),
    "the profession buttons' rows run into the karma points' line (kProfessionRows)");

constexpr std::array<ProfessionPlace, feuille::kProfessionCount> kProfessionPlaces
    = professionPlaces();

namespace {

// How the skill groups stand down the sheet. Their rows are 16 pixels apart, a group's header
// and its "Score" and "CSB" headers share a line, and its first row is the line below; the martial
// arts' first three columns have their "Score" and "CSB" a half line below their group's header.
// Each group's header follows the last row of what stands above it: its columns' rows come from
// the catalogue, so a line added there moves down everything below it, footer included.
// Down the left, the martial arts (first three columns), the fine arts, then the languages, the
// magic school and the yogas side by side; down the right, the Ninja skills, the Ninja arts, the
// martial arts' fourth column (its headers on the martial arts' header line) and the practical
// arts. The footer (the small pictures, the date line and the legend) comes below both.

// The rows the catalogue gives a column of a skill group.
constexpr int rowsIn(SkillGroup g, int column)
{
    int rows = 0;
    for (const feuille::SkillLineInfo& line : feuille::kSkillLines)
        rows += line.group == g && line.column == column;
    return rows;
}

// The y of the line after the last row of a group's columns `first` to `last`, whose first row
// is at `firstRowY`: where what stands below may begin.
constexpr int endOf(SkillGroup g, int firstRowY, int first = 1, int last = 4)
{
    int rows = 0;
    for (int column = first; column <= last; ++column)
        rows = std::max(rows, rowsIn(g, column));
    return firstRowY + kLineHeight * rows;
}

constexpr int kMartialArtsHeaderY = 288; // the line below the damage values
constexpr int kNinjaSkillsHeaderY = 72; // below the buttons, right of the status
constexpr int kMartialArtsColumnsDrop = 24; // header to first row, the first three columns
constexpr int kGroupGap = 8; // between a group's last row and the next header, mostly
constexpr int kFineArtsGap = 0; // the fine arts' header takes the row after the martial arts'
constexpr int kPracticalArtsGap = 16;

struct SheetHeights {
    std::array<int, feuille::kSkillGroupCount> header; // each group's, by SkillGroup
    int footer; // the top of the footer's pictures

    constexpr int& of(SkillGroup g) { return header[static_cast<std::size_t>(g)]; }
    constexpr int of(SkillGroup g) const { return header[static_cast<std::size_t>(g)]; }
};

constexpr SheetHeights sheetHeights()
{
    using G = SkillGroup;
    SheetHeights h {};
    h.of(G::Bugei) = kMartialArtsHeaderY;
    h.of(G::FineArts)
        = endOf(G::Bugei, h.of(G::Bugei) + kMartialArtsColumnsDrop, 1, 3) + kFineArtsGap;
    const int lower = endOf(G::FineArts, h.of(G::FineArts) + kLineHeight) + kGroupGap;
    int leftEnd = 0;
    for (const G g : { G::Languages, G::MagicSchool, G::Yoga }) {
        h.of(g) = lower;
        leftEnd = std::max(leftEnd, endOf(g, lower + kLineHeight));
    }
    h.of(G::NinjaSkills) = kNinjaSkillsHeaderY;
    h.of(G::NinjaArts) = endOf(G::NinjaSkills, h.of(G::NinjaSkills) + kLineHeight) + kGroupGap;
    h.of(G::PracticalArts)
        = endOf(G::Bugei, h.of(G::Bugei) + kLineHeight, 4, 4) + kPracticalArtsGap;
    h.footer = std::max(leftEnd, endOf(G::PracticalArts, h.of(G::PracticalArts) + kLineHeight));
    return h;
}
constexpr SheetHeights kHeights = sheetHeights();

// The Ninja arts end above the martial arts' fourth column, whose headers stand on the martial
// arts' header line.
static_assert(endOf(SkillGroup::NinjaArts, kHeights.of(SkillGroup::NinjaArts) + kLineHeight)
        <= kHeights.of(SkillGroup::Bugei),
    "the Ninja lines run into the martial arts' fourth column (kNinjaSkillsHeaderY, kGroupGap)");

// A skill column: its group's header (on its first column only) and first row from the heights
// above, its x from its row of the table.
constexpr SkillColumn skillColumn(SkillGroup g, int column, std::optional<int> headerX,
    int captionX, int scoreX, int csbX, int markerX, Look look)
{
    const int header = kHeights.of(g);
    const bool dropped = g == SkillGroup::Bugei && column <= 3;
    const int firstRowY = header + (dropped ? kMartialArtsColumnsDrop : kLineHeight);
    return { g, column, headerX ? std::optional(QPoint(*headerX, header)) : std::nullopt, captionX,
        scoreX, csbX, markerX, firstRowY, look };
}

// The footer: the small pictures at its top, the legend a line and a half below, the date line
// two lines below; the content ends 9 pixels below the pictures.
constexpr int kFooterPictureHeight = 97;
constexpr int kLegendDrop = 24;
constexpr int kDateDrop = 32;
constexpr int kBottomMargin = 9;

} // namespace

constexpr QSize kContentSize { 760, kHeights.footer + kFooterPictureHeight + kBottomMargin };

constexpr std::array<Caption, 8> kStaticCaptions { {
    { feuille::kAttributesHeading, 16, 112, false, Look::BlockHeader, Panel::Attributes },
    { feuille::kPermanentHeading, 88, 112, false, Look::BlockHeader, Panel::Attributes },
    { feuille::kJdpHeading, 176, 112, false, Look::BlockHeader, Panel::Attributes },
    { feuille::kStatusHeading, 472, 80, false, Look::Statut, Panel::Status },
    { "Mars 1997", 240, kHeights.footer + kDateDrop, false, Look::Plain },
    { feuille::kLegendHeading, 536, kHeights.footer + kLegendDrop, false, Look::Legend,
        Panel::Legend },
    { kMarkerKinds[0].legend, 536, kHeights.footer + kLegendDrop + kLineHeight, false, Look::Legend,
        Panel::Legend },
    { kMarkerKinds[1].legend, 536, kHeights.footer + kLegendDrop + 2 * kLineHeight, false,
        Look::Legend, Panel::Legend },
} };

constexpr std::array<PicturePlace, 4> kPictures { {
    { Motif::Landscape, true, { 448, 168, 105, 97 } },
    { Motif::Lantern, false, { 312, kHeights.footer, 57, kFooterPictureHeight } },
    { Motif::Sword, false, { 376, kHeights.footer, 57, kFooterPictureHeight } },
    { Motif::Gate, false, { 440, kHeights.footer, 57, kFooterPictureHeight } },
} };

// Across: the header's x on a group's first column, then the caption's, Score's, CSB's and
// marker's x.
// clang-format off
constexpr std::array<SkillColumn, 13> kSkillColumns { {
    skillColumn(SkillGroup::Bugei, 1, 0, 0, 104, 136, 168, Look::FieldCaption),
    skillColumn(SkillGroup::Bugei, 2, {}, 184, 288, 320, 352, Look::FieldCaption),
    skillColumn(SkillGroup::Bugei, 3, {}, 368, 472, 504, 536, Look::FieldCaption),
    skillColumn(SkillGroup::Bugei, 4, {}, 552, 672, 704, 736, Look::FieldCaption),
    skillColumn(SkillGroup::NinjaSkills, 1, 552, 584, 688, 720, kNoMarker, Look::NinjaCaption),
    skillColumn(SkillGroup::NinjaArts, 1, 584, 584, 688, 720, kNoMarker, Look::NinjaCaption),
    skillColumn(SkillGroup::FineArts, 1, 0, 0, 104, 136, 168, Look::FineArtsCaption),
    skillColumn(SkillGroup::FineArts, 2, {}, 184, 288, 320, 352, Look::FineArtsCaption),
    skillColumn(SkillGroup::FineArts, 3, {}, 368, 472, 504, 536, Look::FineArtsCaption),
    skillColumn(SkillGroup::PracticalArts, 1, 560, 560, 664, 696, 728, Look::PracticalCaption),
    skillColumn(SkillGroup::Languages, 1, 0, 0, 104, 136, 168, Look::PracticalCaption),
    skillColumn(SkillGroup::MagicSchool, 1, 176, 184, 288, 320, 352, Look::PracticalCaption),
    skillColumn(SkillGroup::Yoga, 1, 368, 368, 472, 504, 536, Look::PracticalCaption),
} };
// clang-format on

namespace {

// The sheet's own names for the controls of its skill lines. The Ninja lines' Score and CSB boxes
// are numbered in an order of the sheet's own, by the line's caption; the markers' labels follow
// the catalogue, Label164 to Label231 down the marked lines of the martial, fine and practical arts
// in display order, then Label238 to Label242 down those of the languages, the magic school and
// the yogas. A line the sheet did not have keeps out of these names and takes those of its display
// index.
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
// clang-format on

// The sheet's marker labels, the arts' and then the others', from the languages on.
struct LabelRun {
    int first, last;
};
constexpr LabelRun kArtsMarkerLabels { 164, 231 };
constexpr LabelRun kLanguageMarkerLabels { 238, 242 };

// The marked lines added to the catalogue since the sheet, by caption: each takes a Marqueur<n>
// name, and the sheet's own marked lines keep their labels.
constexpr std::array<std::string_view, 0> kMarkedLinesAfterTheSheet {};

constexpr bool afterTheSheet(std::string_view caption)
{
    return std::find(kMarkedLinesAfterTheSheet.begin(), kMarkedLinesAfterTheSheet.end(), caption)
        != kMarkedLinesAfterTheSheet.end();
}

// The number of each line's marker label, 0 for none: the sheet's marked lines in display order,
// the languages' run starting at its own first number.
constexpr std::array<int, feuille::kSkillLineCount> markerLabels()
{
    std::array<int, feuille::kSkillLineCount> labels {};
    int next = kArtsMarkerLabels.first;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const feuille::SkillLineInfo& line = feuille::kSkillLines[i];
        if (line.marker == 0 || afterTheSheet(line.caption))
            continue;
        if (line.group >= SkillGroup::Languages && next < kLanguageMarkerLabels.first)
            next = kLanguageMarkerLabels.first;
        labels[i] = next++;
    }
    return labels;
}
constexpr auto kMarkerLabels = markerLabels();

// The sheet's marked lines fill both runs exactly: a line added to the catalogue without its
// caption in kMarkedLinesAfterTheSheet would take a label of the sheet's and move the others'.
constexpr bool labelRunsFilled()
{
    int arts = 0, languages = 0, last = 0;
    for (std::size_t i = 0; i < kMarkerLabels.size(); ++i) {
        if (kMarkerLabels[i] == 0)
            continue;
        ++(feuille::kSkillLines[i].group < SkillGroup::Languages ? arts : languages);
        last = kMarkerLabels[i];
    }
    return arts == kArtsMarkerLabels.last - kArtsMarkerLabels.first + 1
        && languages == kLanguageMarkerLabels.last - kLanguageMarkerLabels.first + 1
        && last == kLanguageMarkerLabels.last;
}
static_assert(labelRunsFilled(),
    "the sheet's marked lines are those of Label164 to Label231 and Label238 to Label242: put the "
    "caption of a marked line added since the sheet in kMarkedLinesAfterTheSheet "
    "(window/form/layout.cpp)");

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
static_assert(columnsInOrder(),
    "kSkillColumns (window/form/layout.cpp): each group's columns, in the order of SkillGroup, "
    "numbered from 1, the first with the header");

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
    for (std::size_t i = 0; i < names.size(); ++i)
        names[i].markerLabel = kMarkerLabels[i];
    return names;
}

// Each row of the Ninja boxes' table is the caption of one line, once, with both names; a line
// added since the sheet is a marked line of the catalogue, once.
constexpr bool skillNamesNameLines()
{
    std::array<bool, feuille::kSkillLineCount> boxes {}, added {};
    for (const SkillBoxNames& n : kNinjaBoxNames) {
        const int line = feuille::SkillLineIndex(n.line);
        if (line < 0 || boxes[static_cast<std::size_t>(line)] || n.score.empty() || n.csb.empty())
            return false;
        boxes[static_cast<std::size_t>(line)] = true;
    }
    for (const std::string_view caption : kMarkedLinesAfterTheSheet) {
        const int line = feuille::SkillLineIndex(caption);
        if (line < 0 || added[static_cast<std::size_t>(line)]
            || feuille::kSkillLines[static_cast<std::size_t>(line)].marker == 0)
            return false;
        added[static_cast<std::size_t>(line)] = true;
    }
    return true;
}
static_assert(skillNamesNameLines(),
    "kNinjaBoxNames and kMarkedLinesAfterTheSheet (window/form/layout.cpp) name lines of the "
    "catalogue, each once; a line added since the sheet has a marker");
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
static_assert(fixedNamesUnique(),
    "kFieldPlaces, kSpinPlaces, kProfessionPlaces and kNinjaBoxNames (window/form/layout.cpp): "
    "give each control a name of its own");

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

// Every skill line of the catalogue has its column in the layout: none would stand in another
// group's column.
constexpr bool everyLineHasItsColumn()
{
    for (const feuille::SkillLineInfo& line : feuille::kSkillLines) {
        const auto group = static_cast<std::size_t>(line.group);
        if (line.column < 1 || kFirstColumn[group] + line.column - 1 >= kFirstColumn[group + 1])
            return false;
    }
    return true;
}
static_assert(everyLineHasItsColumn(),
    "kSkillColumns (window/form/layout.cpp): add the column of its group a skill line of the "
    "catalogue stands in");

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
    return kFirstColumn[static_cast<std::size_t>(line.group)] + line.column - 1;
}
