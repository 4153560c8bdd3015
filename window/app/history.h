// The sheet's history, for Ctrl+Z and Ctrl+Shift+Z (or Ctrl+Y): the user's actions as the user
// sees them, a draw, a profession chosen, a value settled in a box, a computation that ran to its
// end, each with the whole sheet before and after it (core/sheet.h, SheetState). Undoing an
// action gives the sheet back as it was before it, redoing as it was after it: every text and
// every value beside them, restored, not worked out again, so no rule runs and nothing is said by
// the rules. An action the rules refused (a Ninja of another caste, a step past the pool) changed
// nothing but the message line, and is none: its sentence stays with the sheet where the history
// stands, which an undo and a redo come back to. The history lasts while the window is open, its
// last kMostSteps actions, and is never written anywhere.
#pragma once

#include "sheet.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUndoStack>

#include <functional>
#include <optional>

class QWidget;

class SheetHistory final : public QObject {
public:
    static constexpr int kMostSteps = 200;

    // What an action was, as it is said when it is undone or redone: a name ("tirage de la
    // caste"), or a box's name and its text before and after ("FORCE", "18", "20"), which an undo
    // says the other way round ("Annulé : FORCE 20 → 18").
    struct Action {
        QString name;
        std::optional<std::pair<QString, QString>> fromTo;
    };

    // `restored` is told each undo and redo: what to say, and the control the action changed,
    // which then takes the focus.
    SheetHistory(QObject* parent, feuille::CharacterSheet& sheet,
        std::function<void(const QString& said, QWidget* control)> restored);

    // The sheet was `before` and now is as the action left it: kept, unless the action changed
    // nothing but the message line. Anything that could be redone is dropped.
    void record(const feuille::SheetState& before, const Action& action, QWidget* control);

    void undo();
    void redo();
    int steps() const { return stack_.count(); }

    // Whether two sheets differ in more than the message line.
    static bool differ(const feuille::SheetState& a, const feuille::SheetState& b);

private:
    class Step;
    void standHere();
    feuille::CharacterSheet& sheet_;
    std::function<void(const QString&, QWidget*)> restored_;
    QUndoStack stack_;
};
