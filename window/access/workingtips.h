// How each value was reached, on demand: resting the mouse over a value shows its working (the
// rule's own arithmetic, core/sheet_workings.h) in a tip beside it; Shift+F1, the toolkit's "What's
// This?" key, shows the same beside the focused control and has screen readers say it. Nothing is
// worked out before someone asks, and the accessible descriptions stay short.
//
// The tip is the sheet's own, drawn inside its window over the sheet, not the toolkit's tooltip:
// it follows its value, wrapped to the room the window has, beside the value, never under the
// pointer, and it stays put whatever the pointer does (the toolkit's tooltip closes when the
// pointer moves while over it, shows a text set once and never again, and under Wayland cannot be
// moved once shown; see qt_workarounds.h, 11). The sheet tells it of every change of the record
// (`follow`), and it shows the working of that moment or hides when there is none.
#pragma once

#include <QFont>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

namespace feuille {
class CharacterSheet;
}
class QFontMetrics;
struct Form;

struct WorkingTipsSetUp {
    QWidget* window; // where Shift+F1 works, and where the tip is drawn
    const Form* form;
    const feuille::CharacterSheet* sheet;
    std::function<QFont()> font; // the sheet's font at its present zoom
    // Says Shift+F1's answer: a working, or why there is none; the latest answer stands for the
    // earlier ones not yet said.
    std::function<void(const QString&)> announce;
};

// The working `control` shows (a value box, an attribute's spin box), its lines one a line;
// empty for a control whose value is typed in rather than worked out (the karma points, the
// message line, a button).
QString WorkingText(const WorkingTipsSetUp& setUp, const QWidget* control);

// A line of a tip as drawn: a working's line, or the rest of one that did not fit, drawn indented
// under it.
struct TipLine {
    QString text;
    bool continued = false;
    friend bool operator==(const TipLine&, const TipLine&) = default;
};

// `working`'s lines broken to `width` pixels in `metrics`, between the terms of an expression
// (before " + ", " - ", " × ", " div ", " = ", " → ", " et " and " ou ", after " : ", ", " and
// " ; "), never
// inside a name between « and », nor inside a term; only a single term wider than `width` is
// broken between its words, and a word wider still between its characters. A continued line has
// `indent` pixels less.
std::vector<TipLine> WrapWorking(
    const QString& working, const QFontMetrics& metrics, int width, int indent);

class WorkingTip final : public QWidget {
    Q_OBJECT
public:
    enum class Asked { ByMouse, ByKey };

    explicit WorkingTip(const WorkingTipsSetUp& setUp);

    // Shows `control`'s working beside it, away from `pointer` (global); hides the tip for a
    // control without one and returns false.
    bool showFor(QWidget* control, Asked how, QPoint pointer);
    // The sheet, or its zoom, has changed: the tip shows its control's working as it is now,
    // placed anew, or hides when there is none.
    void follow();
    void dismiss();

    // The control explained, while the tip shows.
    QWidget* explained() const { return isVisible() ? control_.data() : nullptr; }
    // The working shown, its lines as the rule wrote them.
    QString working() const { return working_; }
    // What `control`'s working is now, whether it shows or not.
    QString workingOf(const QWidget* control) const { return WorkingText(setUp_, control); }
    // The lines as drawn.
    const std::vector<TipLine>& shownLines() const { return lines_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void layOut();
    QRect bounds() const; // where the tip may lie, in the window's coordinates
    QRect valueRect() const; // the part of the control in view, in the window's coordinates
    int inset(const QFontMetrics& metrics) const; // the frame and the room inside it, each side
    // Where a tip of that size stands beside the value, if there is room.
    std::optional<QRect> besideValue(QSize size, int gap) const;

    WorkingTipsSetUp setUp_;
    QPointer<QWidget> control_;
    Asked how_ = Asked::ByMouse;
    QPoint pointer_; // global
    QString working_;
    std::vector<TipLine> lines_;
    QTimer expiry_; // a tip the mouse asked for goes after a while, as the toolkit's does
};

// The tips on every value box and the Shift+F1 key in the window; the tip is the window's child.
WorkingTip* InstallWorkingTips(const WorkingTipsSetUp& setUp);
