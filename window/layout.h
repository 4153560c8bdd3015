// The sheet's layout, in pixels of the content at 100 %: where every caption, value box, spin
// box, button and picture stands, the captions' texts and looks, and the columns of the skill
// groups. form.cpp builds the controls from these tables; the controls' names, accessible names
// and start texts come from the core's tables.
#pragma once

#include "looks.h"
#include "pictures.h"

#include "catalogue.h"
#include "profession.h"
#include "sheet.h"

#include <QPoint>
#include <QRect>
#include <QSize>

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

// A caption painted by the caption layer, top-aligned at its line's y.
struct Caption {
    std::string_view text; // empty: the value has no caption of its own
    int x, y;
    bool rightEdge = false; // x is where the caption ends (captions set flush left of a column)
    Look look = Look::FieldCaption;
};

struct FieldPlace {
    feuille::Field field;
    Caption caption; // a Jdp box's has no text: it is the line of its row's attribute caption
    QRect value;
};

struct SpinPlace {
    feuille::Spin spin;
    Caption caption;
    QRect box;
};

struct ProfessionPlace {
    feuille::Profession profession;
    QPoint at;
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
inline constexpr QSize kContentSize { 760, 778 }; // everything, with a margin of 8 or more

inline constexpr QRect kDrawButtonBox { 536, 8, 209, 25 };
inline constexpr QRect kComputeButtonBox { 536, 40, 209, 25 };

// The value fields, in tab order (after the buttons, the profession group and the attributes),
// one place per field.
extern const std::array<FieldPlace, feuille::kFieldCount> kFieldPlaces;
// The spin boxes, in the order of Spin: FORCE .. VOLONTE down the attribute rows, then Points de
// Karma.
extern const std::array<SpinPlace, feuille::kSpinCount> kSpinPlaces;
// The profession buttons, two rows in the top-left corner, in tab order, one place per
// profession; their names and captions are the core's (kProfessions).
extern const std::array<ProfessionPlace, feuille::kProfessionCount> kProfessionPlaces;
// Captions that stand for no field.
extern const std::array<Caption, 8> kStaticCaptions;
// Image1 (the framed one) to Image4.
extern const std::array<PicturePlace, 4> kPictures;
// The skill groups: one row per display column of a group, group by group in the order of
// SkillGroup, each group's columns from left to right.
extern const std::array<SkillColumn, 13> kSkillColumns;

// The row of kSkillColumns that shows a skill line.
std::size_t ColumnIndex(const feuille::SkillLineInfo& line);
