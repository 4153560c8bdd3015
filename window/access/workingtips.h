// How each value was reached, on demand: resting the mouse over a value shows its working (the
// rule's own arithmetic, core/working.h) as a tooltip; Shift+F1, the toolkit's "What's This?"
// key, shows the same beside the focused control and has screen readers say it. Nothing is
// worked out before someone asks, and the accessible descriptions stay short.
#pragma once

#include <QFont>
#include <QString>

#include <functional>

namespace feuille {
class CharacterSheet;
}
class QWidget;
struct Form;

struct WorkingTipsSetUp {
    QWidget* window; // where Shift+F1 works
    const Form* form;
    const feuille::CharacterSheet* sheet;
    std::function<QFont()> font; // the sheet's font at its present zoom
    std::function<void(const QString&)> announce;
};

// The tooltips on every value box and the Shift+F1 key in the window.
void InstallWorkingTips(const WorkingTipsSetUp& setUp);

// The working `control` shows (a value box, an attribute's spin box), its lines one a line;
// empty for a control whose value is typed in rather than worked out (the karma points, the
// message line, a button).
QString WorkingText(const WorkingTipsSetUp& setUp, const QWidget* control);
