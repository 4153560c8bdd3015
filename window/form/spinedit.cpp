#include "spinedit.h"

#include "text.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QWheelEvent>

#include <algorithm>
#include <functional>

namespace {

// Reports every change of its text once the line edit has finished with it, so that whatever
// the owner writes back comes after it: a write made from inside the line edit's own change
// signals would be followed by the line edit's stale notices of the earlier text (a textChanged
// signal, and an accessibility event that tells screen readers the earlier text is current).
// Changes made inside an event (keys, input methods, mouse paste, drops, the context menu) are
// reported when the event is done; changes made from outside any event (an assistive tool
// setting the text through the accessibility interface, a program) once control is back in
// the event loop.
class UserEditLine final : public QLineEdit {
public:
    UserEditLine(QWidget* parent, std::function<bool()> ignore, std::function<void()> changed)
        : QLineEdit(parent)
        , ignore_(std::move(ignore))
        , changed_(std::move(changed))
    {
        connect(this, &QLineEdit::textChanged, this, [this] {
            if (ignore_() || pending_)
                return;
            pending_ = true;
            if (depth_ == 0)
                QMetaObject::invokeMethod(this, &UserEditLine::report, Qt::QueuedConnection);
        });
    }

protected:
    bool event(QEvent* e) override
    {
        ++depth_;
        const bool handled = QLineEdit::event(e);
        if (--depth_ == 0)
            report();
        return handled;
    }

private:
    void report()
    {
        if (!pending_)
            return;
        pending_ = false;
        changed_();
    }

    std::function<bool()> ignore_;
    std::function<void()> changed_;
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
    setLineEdit(new UserEditLine(
        this, [this] { return showing_; }, [this] { reportEdit(); }));
    // Every shown text can change which arrows are live, and the value assistive tools read.
    connect(lineEdit(), &QLineEdit::textChanged, this, [this] {
        update();
        if (QAccessible::isActive()) {
            QAccessibleValueChangeEvent event(this, value());
            QAccessible::updateAccessibility(&event);
        }
    });
    connect(this, &QAbstractSpinBox::editingFinished, this, &SpinEdit::committed);
}

void SpinEdit::showText(const QString& text)
{
    accepted_ = text;
    if (lineEdit()->text() == text)
        return;
    const QScopedValueRollback showing(showing_, true);
    lineEdit()->setText(text);
}

void SpinEdit::reportEdit()
{
    QString text = lineEdit()->text();
    if (text == accepted_)
        return;
    // Keys cannot bring a refused character in, but a text set through the accessibility
    // interface skips the validator: such a text is taken back.
    int pos = 0;
    if (validate(text, pos) == QValidator::Invalid) {
        const QScopedValueRollback showing(showing_, true);
        lineEdit()->setText(accepted_);
        return;
    }
    accepted_ = text;
    emit textTyped(text);
}

int SpinEdit::value() const
{
    // The same reading the sheet makes: unreadable text counts as the lower bound.
    const auto read = feuille::ParseInteger(lineEdit()->text().toStdString()).value_or(lower_);
    return std::clamp(read, lower_, upper_);
}

void SpinEdit::setValue(int value)
{
    const QString text = QString::fromStdString(feuille::text(std::clamp(value, lower_, upper_)));
    if (text != lineEdit()->text())
        emit textTyped(text);
}

// One step per request, whatever the wheel or the keyboard's repeat would make of it.
void SpinEdit::stepBy(int steps)
{
    if (steps != 0)
        emit stepRequested(steps > 0 ? 1 : -1);
}

QAbstractSpinBox::StepEnabled SpinEdit::stepEnabled() const
{
    const int v = value();
    StepEnabled enabled = StepNone;
    if (v < upper_)
        enabled |= StepUpEnabled;
    if (v > lower_)
        enabled |= StepDownEnabled;
    return enabled;
}

// Digits, signs and the locale's decimal separator; every other character is refused. Nothing
// is ever "intermediate": a text out of the bounds is accepted and stays as typed.
QValidator::State SpinEdit::validate(QString& input, int&) const
{
    const QString decimal = locale().decimalPoint();
    for (const QChar c : input) {
        const bool allowed
            = (c >= u'0' && c <= u'9') || c == u'+' || c == u'-' || decimal.contains(c);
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
