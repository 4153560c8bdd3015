// TFeuille, the program's one window: the whole character sheet on screen.
//
// How data flows: the sheet record (core/sheet.h) is the truth. The user's actions on the
// controls go to the core's rules (a profession click to ChooseProfession, a spin's typing,
// steps and commits to the record's spin operations, the buttons to DrawCaste and
// ComputeSheet, any change of a field's text to the record's text, whatever made it: keys, an
// input method, an assistive tool). The rules write the record only; the record reports every
// text that really changes, in order, and every change of the profession, and this window
// mirrors each report onto its control without sending it back as a user edit. The message
// line's changes and the draw's result are also announced to screen readers.
// form.cpp builds the controls from the layout tables (layout.cpp) in the looks of looks.cpp,
// over the one layer that paints every static caption (captions.cpp); zoom.cpp scales them all.
// This class only wires the controls and mirrors the record onto them.
#pragma once

#include "attributes.h"
#include "caste.h"
#include "form.h"
#include "sheet.h"

#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

class Announcer;
class QScrollArea;

class TFeuille final : public QWidget, private feuille::SheetListener {
    Q_OBJECT
public:
    // `random` draws the caste; the default one seeds from the time of day.
    explicit TFeuille(std::unique_ptr<feuille::RandomSource> random
        = std::make_unique<feuille::TimeOfDayRandom>(),
        QWidget* parent = nullptr);
    ~TFeuille() override;

    // Centred on its screen at its natural size, then maximised.
    void showCentredAndMaximised();

    // Has screen readers speak `text` without moving the focus.
    void announce(const QString& text);

    static QString programName();

    // What the program sets on its application before making the window: its name, its desktop
    // entry, the left-to-right direction of this French sheet, whatever Qt's -reverse option or
    // a locale asked (every painter, the error box's too, starts in that direction), and the
    // sheet's style, whatever the desktop's, the sheet's measure of the texts (96 dots per inch)
    // and the toolkit's texts in French. The program, its tests, its screenshot and its
    // benchmarks all start so; it may be called again (a test that changed the desktop's style).
    static void prepareApplication();

    // The record the controls show, read-only: tests compare it with the screen.
    const feuille::CharacterSheet& sheet() const { return sheet_; }

    // The sheet's scale in percent: Ctrl++ and Ctrl+- (or Ctrl and the wheel) go through
    // kZoomSteps, Ctrl+0 goes back to 100. It starts at the step the desktop's font resolution
    // asks for, and is not kept from one run to the next.
    static constexpr std::array<int, 7> kZoomSteps { 100, 125, 150, 175, 200, 250, 300 };
    int zoomPercent() const { return kZoomSteps[static_cast<std::size_t>(zoomStep_)]; }
    // The step the window starts at on a desktop of that font resolution (dots per inch).
    static int StartingZoomStep(qreal fontDpi);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void textChanged(feuille::TextRef which, const std::string& text) override;
    void professionChanged(feuille::Profession now) override;
    void focusCheckedProfession();

    void wire();
    // What an action has screen readers say besides the message line's new sentence.
    enum class Said {
        Nothing,
        Pool, // the point pool, unless the message line says why it did not change
        PoolIfChanged, // the point pool, when it changed
        PointsLeftIfChanged, // the points left to place, when they changed
        Computed, // that the skills are computed, before the message line's sentence
    };
    // Runs a user action's rule, tells the attribute boxes how many points are left, and
    // announces what the rule wrote in the message line and what the action says it did, once
    // assistive tools have had the action's changes.
    void act(const std::function<Said()>& action);
    // "Points restants : <the pool less the attributes>", which each attribute box describes.
    QString pointsLeft() const;
    void describePointsLeft();
    void RadioButtonClick(feuille::Profession p);
    void Button1Click();
    void Button3Click();
    QWidget* control(feuille::TextRef which) const;
    static QString fieldName(feuille::Field f);
    // Moves to another zoom step, keeping the sheet's point under `anchor` (in the viewport) in
    // place.
    void zoomTo(int step, QPoint anchor);
    void zoomBy(int steps, QPoint anchor);
    // Has screen readers say the zoom the user's key or wheel left the sheet at.
    void announceZoom();

    feuille::CharacterSheet sheet_ { feuille::SpinChange };
    std::unique_ptr<feuille::RandomSource> random_;
    Form form_;
    QScrollArea* scroll_ = nullptr;
    Announcer* announcer_ = nullptr; // speaks the message line, the draw's result, the copy
    int zoomStep_ = 0;
    int wheelTurn_ = 0; // wheel angle not yet spent on a zoom step, in eighths of a degree
    bool mirroringProfession_ = false; // set while the window shows the record's choice
    bool mirroringText_ = false; // set while the window shows a field's text from the record
    std::uint64_t messageWritesSpoken_ = 0; // the record's message writes announced so far
    // The error box blocks the mouse and keys but not assistive tools, which can still press
    // the buttons: while it is open no computation or draw starts, so it stays the only one.
    bool errorBoxOpen_ = false;
};
