#include "history.h"

#include <QUndoCommand>
#include <QWidget>

#include <utility>

using namespace Qt::StringLiterals;

namespace {

// A text said in an announcement: whole when it is short, its start otherwise (a field may hold
// thousands of characters the user typed).
QString shortened(const QString& text)
{
    constexpr qsizetype kMost = 24;
    return text.size() <= kMost ? text : text.left(kMost - 1) + u'…';
}

QString told(const SheetHistory::Action& action, bool undone)
{
    QString said = action.name;
    if (action.fromTo) {
        const auto& [from, to] = *action.fromTo;
        said += u' ' + shortened(undone ? to : from) + u" → "_s + shortened(undone ? from : to);
    }
    return (undone ? u"Annulé : "_s : u"Rétabli : "_s) + said;
}

} // namespace

class SheetHistory::Step final : public QUndoCommand {
public:
    Step(SheetHistory& history, feuille::SheetState before, Action action, QWidget* control)
        : history_(history)
        , before_(std::move(before))
        , after_(history.sheet_.state())
        , action_(std::move(action))
        , control_(control)
    {
    }

    void undo() override
    {
        history_.sheet_.restore(before_);
        history_.restored_(told(action_, true), control_);
    }

    void redo() override
    {
        // Pushed once the action is done: the sheet is already as it left it.
        if (std::exchange(first_, false))
            return;
        history_.sheet_.restore(after_);
        history_.restored_(told(action_, false), control_);
    }

    // Where it starts and ends, when the sheet stands there with more than the actions made:
    // the sentence of a refusal, which is no action.
    void startAt(feuille::SheetState state) { before_ = std::move(state); }
    void endAt(feuille::SheetState state) { after_ = std::move(state); }

private:
    SheetHistory& history_;
    feuille::SheetState before_;
    feuille::SheetState after_;
    Action action_;
    QPointer<QWidget> control_;
    bool first_ = true;
};

SheetHistory::SheetHistory(QObject* parent, feuille::CharacterSheet& sheet,
    std::function<void(const QString&, QWidget*)> restored)
    : QObject(parent)
    , sheet_(sheet)
    , restored_(std::move(restored))
{
    stack_.setUndoLimit(kMostSteps);
}

bool SheetHistory::differ(const feuille::SheetState& a, const feuille::SheetState& b)
{
    if (!(a.values == b.values) || a.texts.spins != b.texts.spins || a.texts.lines != b.texts.lines
        || a.texts.profession != b.texts.profession)
        return true;
    for (int f = 0; f < feuille::kFieldCount; ++f)
        if (f != static_cast<int>(feuille::Field::Message)
            && a.texts.fields[f] != b.texts.fields[f])
            return true;
    return false;
}

void SheetHistory::record(const feuille::SheetState& before, const Action& action, QWidget* control)
{
    if (!differ(before, sheet_.state()))
        return;
    stack_.push(new Step(*this, before, action, control));
}

// The sheet as it stands is where the history stands, with whatever no action made (a refusal's
// sentence on the message line): the action before ends there and the action after starts
// there, so that an undo and a redo, either way round, bring the sheet back as it was.
void SheetHistory::standHere()
{
    const feuille::SheetState now = sheet_.state();
    const auto step
        = [this](int i) { return const_cast<Step*>(static_cast<const Step*>(stack_.command(i))); };
    const int at = stack_.index();
    if (at > 0)
        step(at - 1)->endAt(now);
    if (at < stack_.count())
        step(at)->startAt(now);
}

void SheetHistory::undo()
{
    if (!stack_.canUndo()) {
        restored_(u"Rien à annuler"_s, nullptr);
        return;
    }
    standHere();
    stack_.undo();
}

void SheetHistory::redo()
{
    if (!stack_.canRedo()) {
        restored_(u"Rien à rétablir"_s, nullptr);
        return;
    }
    standHere();
    stack_.redo();
}
