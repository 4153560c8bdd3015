// Building the sheet's form: every control at its place, with its name, look and accessible
// name, from the layout tables in form.cpp. Nothing here reacts to events; feuille.cpp wires
// the controls to the rules.
#pragma once

#include "profession.h"
#include "sheet.h"

#include <QFont>
#include <QRect>
#include <QString>

#include <array>
#include <memory>
#include <vector>

class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;
class SpinEdit;

// Control names: the sheet's own names where it has them (SpinEdit1..7, RadioButton1..6,
// Button1, Button3, the Edit numbers of the record's fields and of the Ninja lines, the markers
// Label164..Label231 then Label238..Label242 in display order). Skill lines without a fixed
// name are Score<n> and CSB<n>, n the line's display index counted from 1 (KenJutsu is Score13
// and CSB13); the pictures are Image1 (the framed one) to Image4.
struct FormPlaces;
struct ValueLines;

struct Form {
    QWidget* content = nullptr; // the scrolled sheet, at the layout's pixel positions
    QWidget* captions = nullptr; // the layer that paints every static caption
    std::array<SpinEdit*, feuille::kSpinCount> spins {};
    std::array<QLineEdit*, feuille::kFieldCount> fields {};
    std::array<QLineEdit*, feuille::kSkillLineCount> scores {};
    std::array<QLineEdit*, feuille::kSkillLineCount> csbs {};
    std::array<QLabel*, feuille::kSkillLineCount> markers {}; // null for the Ninja lines
    // By Profession, Bushi first.
    std::array<QRadioButton*, feuille::kProfessionCount> professions {};
    QButtonGroup* professionGroup = nullptr;
    QPushButton* drawButton = nullptr; // Button3
    QPushButton* computeButton = nullptr; // Button1

    // Every control's place and font at 100 %, noted by the first zoom (start-up does without).
    std::shared_ptr<FormPlaces> places;
    // Where each value box's text sits, for the zoom to place it again.
    std::shared_ptr<ValueLines> lines;

    QRadioButton* button(feuille::Profession p) const { return professions[static_cast<int>(p) - 1]; }
};

// Fills `content` with the sheet's controls, in tab order, showing the record's texts.
Form BuildForm(QWidget* content, const feuille::CharacterSheet& sheet);

// Scales the whole sheet to `percent` of its drawn size: every control's place and size, every
// font's pixel size, the captions and the content's own size. 100 puts everything back exactly
// where BuildForm put it.
void ZoomForm(Form& form, int percent);

// A static caption as the sheet paints it: its text in its font, laid out with `flags` in `box`
// (pixels of the content at 100 %) and painted through the zoom's `scale`.
struct PaintedCaption {
    QString text;
    QFont font;
    QRect box;
    int flags;
    qreal scale;
};
std::vector<PaintedCaption> PaintedCaptions(const QWidget* content);

// `font` at the pixel size whose height, ascent plus descent, comes nearest to `height`: the
// sheet gives every font size as such a height.
QFont FontOfHeight(QFont font, int height);

// The sheet's system font: Arial at a height of 13 pixels.
QFont SystemFont();

// The objectName of a marker label, from the marker's position among the 73 markers.
QString MarkerName(int markerIndex);
