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
#include "sheetzoom.h"
#include "spoken.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class Announcer;
class SheetHistory;
class WorkingTip;
struct CopySheet;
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

    // What the program sets in its process before anything else, before any thread: the heap
    // grows in large steps. Start-up allocates some megabytes in small pieces, on the main thread
    // and on the fonts' preload thread at once; in the default small steps, each growth asks the
    // kernel again, and the two threads wait on each other's changes to the memory map.
    // Also before anything else: a scale factor for the whole window (QT_SCALE_FACTOR) that is
    // no positive number within reason is left out, with a line that says so.
    static void prepareProcess();

    // Runs `start`, which makes the application: where its platform cannot start (no display
    // can be reached), the program ends there with one line in French on standard error and
    // status 1, instead of Qt's abort and its core dump. Whatever platform Qt chooses, from the
    // environment, -platform and -display, is the one tried. What Qt says while it starts is
    // passed on once it has started.
    static void startToolkit(const std::function<void()>& start);

    // What the program sets on its application before making the window: its name, its desktop
    // entry, the left-to-right direction of this French sheet, whatever Qt's -reverse option or
    // a locale asked (every painter, the error box's too, starts in that direction), and the
    // sheet's style, whatever the desktop's, the sheet's measure of the texts (96 dots per inch)
    // and the toolkit's texts in French. The program, its tests, its screenshot and its
    // benchmarks all start so; it may be called again (a test that changed the desktop's style).
    static void prepareApplication();

    // The record the controls show, read-only: tests compare it with the screen.
    const feuille::CharacterSheet& sheet() const { return sheet_; }

    // The sheet's scale in percent, one of kZoomSteps (sheetzoom.h).
    static constexpr std::array<int, 7> kZoomSteps = SheetZoom::kSteps;
    int zoomPercent() const { return zoom_->percent(); }

protected:
    // Ctrl+Z and Ctrl+Shift+Z (Ctrl+Y) anywhere in the window: the box's own undo while its typing
    // is not settled, the sheet's history otherwise.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void textChanged(feuille::TextRef which, const std::string& text) override;
    void professionChanged(feuille::Profession now) override;

    void wire();
    CopySheet copySheet(); // what Ctrl+Shift+C copies, and whom it tells
    // Runs a user action's rule, tells the attribute boxes how many points are left, and
    // announces what the rule wrote in the message line and what the action says it did, once
    // assistive tools have had the action's changes.
    void act(const std::function<Said()>& action);
    void describePointsLeft();
    // The user starts changing a box's text (typing, an arrow, an assistive tool's edit): the
    // sheet as it was is kept, once for the whole run of changes to that box.
    void beginEdit(QWidget* box, feuille::TextRef which);
    // The box's value is settled (the focus left it, Enter, another action): one step of the
    // history, if it changed the sheet.
    void settleEdit();
    // After an undo or a redo: said, and the focus on the control the action changed.
    void restored(const QString& said, QWidget* control);
    // A text or the profession changed: the working shown, if any, may be another now.
    void tipMayBeStale();
    // The working shown follows the sheet, once an action's changes are over.
    void followTip();
    void RadioButtonClick(feuille::Profession p);
    void Button1Click();
    void Button3Click();
    QWidget* control(feuille::TextRef which) const;

    feuille::CharacterSheet sheet_ { feuille::SpinChange };
    std::unique_ptr<feuille::RandomSource> random_;
    Form form_;
    QScrollArea* scroll_ = nullptr;
    Announcer* announcer_ = nullptr; // speaks the message line, the draw's result, the copy
    ActionSpeech speech_; // what it says after each action
    SheetZoom* zoom_ = nullptr;
    WorkingTip* tip_ = nullptr; // the working shown beside a value
    SheetHistory* history_ = nullptr; // what Ctrl+Z undoes
    // The run of changes to one box not yet settled.
    struct OpenEdit {
        QPointer<QWidget> box;
        feuille::TextRef which;
        feuille::SheetState before;
    };
    std::optional<OpenEdit> openEdit_;
    bool acting_ = false; // set while a user action's rule runs
    bool tipStale_ = false; // a change came since the tip last followed the sheet
    bool mirroringProfession_ = false; // set while the window shows the record's choice
    bool mirroringText_ = false; // set while the window shows a field's text from the record
    // The error box blocks the mouse and keys but not assistive tools, which can still press
    // the buttons: while it is open no computation or draw starts, so it stays the only one.
    bool errorBoxOpen_ = false;
};
