// The sheet's layout, in pixels of the content at 100 %: where every caption, value box, spin
// box, button and picture stands, the captions' texts and looks, and the columns of the skill
// groups, and the controls' names. form.cpp builds the controls from these tables; the captions,
// accessible names and start texts are the core's (kFields, kSpins, kProfessions, the catalogue).
#pragma once

#include "looks.h"
#include "pictures.h"

#include "catalogue.h"
#include "profession.h"
#include "sheet.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

// The blocks and skill groups of the sheet as assistive tools meet them: each is a named group
// holding its controls and the captions painted over it, and F6 goes from one to the next. None
// is for what stands alone (the compute button, the message line, the date line, the pictures).
// The blocks are named here; a panel per skill group follows them, in the order of SkillGroup.
enum class Panel : std::uint8_t {
    None,
    Birth,
    Points,
    Profession,
    Status,
    Attributes,
    Derived,
    Secondary,
    Damage,
    Legend,
    FirstSkillGroup,
};
inline constexpr int kBlockCount = static_cast<int>(Panel::FirstSkillGroup);
inline constexpr int kPanelCount = kBlockCount + feuille::kSkillGroupCount;

constexpr Panel PanelOf(feuille::SkillGroup g)
{
    return static_cast<Panel>(kBlockCount + static_cast<int>(g));
}

// A panel's name for assistive tools: the header painted over it where it has one.
std::string_view PanelName(Panel p);

// A caption painted by the caption layer, top-aligned at its line's y.
struct Caption {
    std::string_view text; // empty: the value has no caption of its own
    int x, y;
    bool rightEdge = false; // x is where the caption ends (captions set flush left of a column)
    Look look = Look::FieldCaption;
    Panel panel = Panel::None; // for a field's or a spin's caption, that control's
};

struct FieldPlace {
    feuille::Field field;
    std::string_view control; // its objectName
    Panel panel;
    Caption caption; // a Jdp box's has no text: it is the line of its row's attribute caption
    QRect value;
};

struct SpinPlace {
    feuille::Spin spin;
    std::string_view control;
    Panel panel;
    Caption caption;
    QRect box;
};

struct ProfessionPlace {
    feuille::Profession profession;
    std::string_view control;
    QPoint at;
    bool blankBefore = false; // the caption starts with a blank, as the sheet paints it
};

struct PicturePlace {
    Motif motif;
    bool framed;
    QRect at;
};

// One display column of a skill group.
struct SkillColumn {
    feuille::SkillGroup group;
    int column;
    std::optional<QPoint> header; // the group's header, on its first column
    int captionX, scoreX, csbX, markerX, firstRowY;
    Look look;
};

inline constexpr int kNoMarker = -1; // a column whose lines have no marker (the Ninja lines)
inline constexpr int kLineHeight = 16; // rows of a column; the boxes, 17 high, overlap by one pixel
inline constexpr QSize kSkillBox { 25, 17 };
inline constexpr QSize kMarkerBox { 16, 17 };

inline constexpr QRect kDrawButtonBox { 536, 8, 209, 25 };
inline constexpr QRect kComputeButtonBox { 536, 40, 209, 25 };

// The value fields, in tab order (after the buttons, the profession group and the attributes),
// one place per field.
extern const std::array<FieldPlace, feuille::kFieldCount> kFieldPlaces;
// The spin boxes, in the order of Spin: FORCE .. VOLONTE down the attribute rows, then Points de
// Karma.
extern const std::array<SpinPlace, feuille::kSpinCount> kSpinPlaces;
// The profession buttons, two rows in the top-left corner, in tab order, one place per
// profession; their captions are the professions' names (kProfessions).
extern const std::array<ProfessionPlace, feuille::kProfessionCount> kProfessionPlaces;
// The markers a skill line may show, with the legend's line for each (the core's, which the
// text copy writes too).
using feuille::kMarkerKinds;
using feuille::MarkerKind;

// Captions that stand for no field.
extern const std::array<Caption, 8> kStaticCaptions;
// The panels of the two buttons.
inline constexpr Panel kDrawButtonPanel = Panel::Birth;
inline constexpr Panel kComputeButtonPanel = Panel::None;
// Everything: it grows down with the skill groups.
extern const QSize kContentSize;
// Image1 (the framed one) to Image4.
extern const std::array<PicturePlace, 4> kPictures;
// The skill groups: one row per display column of a group, group by group in the order of
// SkillGroup, each group's columns from left to right.
extern const std::array<SkillColumn, 13> kSkillColumns;

// The row of kSkillColumns that shows a skill line.
std::size_t ColumnIndex(const feuille::SkillLineInfo& line);

// The objectName of the control that shows a text of the record, which tests and assistive tools
// find it by: the sheet's own name where it has one (the fields' and spins' of their places, the
// Ninja lines' boxes and the markers' labels), otherwise Score<n>, CSB<n> and Marqueur<n>, n the
// skill line's display index from 1.
QString ControlName(feuille::TextRef which);
