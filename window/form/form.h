// Building the sheet's form: every control at its place, with its name, look and accessible
// name, from the layout tables (layout.h) in the looks of looks.h. Nothing here reacts to
// events; feuille.cpp wires the controls to the rules, zoom.h scales them.
#pragma once

#include "layout.h"
#include "profession.h"
#include "sheet.h"

#include <QString>

#include <array>
#include <memory>

class CaptionLayer;
class SheetGroup;
class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;
class SpinEdit;

// Control names (layout.h): the sheet's own names where it has them (SpinEdit1..7,
// RadioButton1..6, Button1, Button3, the Edit numbers of the record's fields and of the Ninja
// lines, the markers Label164..Label231 then Label238..Label242 in display order). Skill lines
// without a fixed name are Score<n> and CSB<n>, n the line's display index counted from 1
// (KenJutsu is Score13 and CSB13); the pictures are Image1 (the framed one) to Image4.
struct FormPlaces;
struct ValueLines;

struct Form {
    QWidget* content = nullptr; // the scrolled sheet, at the layout's pixel positions
    CaptionLayer* captionLayer = nullptr; // under the controls, paints every static caption
    // The panels that hold the controls (groups.h), by Panel; none for Panel::None.
    std::array<SheetGroup*, kPanelCount> groups {};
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

    QRadioButton* button(feuille::Profession p) const
    {
        return professions[static_cast<int>(p) - 1];
    }
};

// Fills `content` with the sheet's controls, in tab order, showing the record's texts.
Form BuildForm(QWidget* content, const feuille::CharacterSheet& sheet);

// What a marker's text says of its skill line, in the legend's words; empty for no marker.
QString MarkerMeaning(const QString& marker);
