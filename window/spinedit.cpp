#include "spinedit.h"

#include "text.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QWheelEvent>

#include <algorithm>
#include <functional>

namespace {

// Reports the user's edit once the line edit has finished with it, so that whatever the owner
// writes back comes after it: a change made from inside QLineEdit's own textEdited signal
// would be followed by a stale textChanged of the user's text. Every user edit (keys, input
// methods, mouse paste, drops, the context menu) happens inside event().
class UserEditLine final : public QLineEdit {
public:
    UserEditLine(QWidget* parent, std::function<void()> edited)
        : QLineEdit(parent)
        , edited_(std::move(edited))
    {
        connect(this, &QLineEdit::textEdited, this, [this] {
            if (depth_ > 0)
                pending_ = true;
            else
                edited_();
        });
    }

protected:
    bool event(QEvent* e) override
    {
        ++depth_;
        const bool handled = QLineEdit::event(e);
        if (--depth_ == 0 && pending_) {
            pending_ = false;
            edited_();
        }
        return handled;
    }

private:
    std::function<void()> edited_;
    int depth_ = 0;
    bool pending_ = false;
};

} // namespace

SpinEdit::SpinEdit(int lower, int upper, QWidget* parent)
    : QAbstractSpinBox(parent)
    , lower_(lower)
    , upper_(upper)
{
    // Made with its parent, so it never lays out text in the application's default font.
    setLineEdit(new UserEditLine(this, [this] { emit textTyped(lineEdit()->text()); }));
    // Every shown text can change which arrows are live.
    connect(lineEdit(), &QLineEdit::textChanged, this, [this] { update(); });
    connect(this, &QAbstractSpinBox::editingFinished, this, &SpinEdit::committed);
}

void SpinEdit::showText(const QString& text)
{
    if (lineEdit()->text() != text)
        lineEdit()->setText(text);
}

// One step per request, whatever the wheel or the keyboard's repeat would make of it.
void SpinEdit::stepBy(int steps)
{
    if (steps != 0)
        emit stepRequested(steps > 0 ? 1 : -1);
}

QAbstractSpinBox::StepEnabled SpinEdit::stepEnabled() const
{
    // The same reading the sheet makes: unreadable text counts as the lower bound.
    const auto read = feuille::ParseInteger(lineEdit()->text().toStdString()).value_or(lower_);
    const int value = std::clamp(read, lower_, upper_);
    StepEnabled enabled = StepNone;
    if (value < upper_)
        enabled |= StepUpEnabled;
    if (value > lower_)
        enabled |= StepDownEnabled;
    return enabled;
}

// Digits, signs and the locale's decimal separator; every other character is refused. Nothing
// is ever "intermediate": a text out of the bounds is accepted and stays as typed.
QValidator::State SpinEdit::validate(QString& input, int&) const
{
    const QString decimal = locale().decimalPoint();
    for (const QChar c : input) {
        const bool allowed = (c >= u'0' && c <= u'9') || c == u'+' || c == u'-' || decimal.contains(c);
        if (!allowed)
            return QValidator::Invalid;
    }
    return QValidator::Acceptable;
}

void SpinEdit::keyPressEvent(QKeyEvent* event)
{
    // Page keys step by one like the arrows, not by ten.
    if (event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown) {
        const bool up = event->key() == Qt::Key_PageUp;
        if (stepEnabled() & (up ? StepUpEnabled : StepDownEnabled))
            stepBy(up ? 1 : -1);
        event->accept();
        return;
    }
    QAbstractSpinBox::keyPressEvent(event);
}

// Ctrl and the wheel zooms the sheet: the box leaves it to its parents instead of stepping.
void SpinEdit::wheelEvent(QWheelEvent* event)
{
    if (event->modifiers() & Qt::ControlModifier) {
        event->ignore();
        return;
    }
    QAbstractSpinBox::wheelEvent(event);
}
