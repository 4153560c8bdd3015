#include "zoomkeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QShortcut>
#include <QWidget>

#include <utility>

namespace {

// The codes of the physical keys: evdev's KEY_0, KEY_KP0, KEY_KPPLUS and KEY_KPMINUS, plus 8.
constexpr quint32 kDigitRowZero = 19;
constexpr quint32 kKeypadZero = 90;
constexpr quint32 kKeypadPlus = 86;
constexpr quint32 kKeypadMinus = 82;

// Catches, for one window, the key presses with Ctrl that no shortcut took.
class PhysicalKeys final : public QObject {
public:
    PhysicalKeys(QWidget* window, std::function<void(int)> step, std::function<void()> reset)
        : QObject(window)
        , window_(window)
        , step_(std::move(step))
        , reset_(std::move(reset))
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType()
            || static_cast<QWidget*>(watched)->window() != window_)
            return false;
        switch (PhysicalZoomKey(*static_cast<QKeyEvent*>(event))) {
        case ZoomKey::None:
            return false;
        case ZoomKey::In:
            step_(1);
            break;
        case ZoomKey::Out:
            step_(-1);
            break;
        case ZoomKey::Reset:
            reset_();
            break;
        }
        return true;
    }

private:
    QWidget* window_;
    std::function<void(int)> step_;
    std::function<void()> reset_;
};

} // namespace

ZoomKey PhysicalZoomKey(const QKeyEvent& press)
{
    // Ctrl, with or without Shift (and the keypad's own flag), but not Alt nor AltGr: those
    // give other characters, which other shortcuts may want.
    const Qt::KeyboardModifiers others
        = press.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    if (others != Qt::ControlModifier)
        return ZoomKey::None;
    // With Num Lock off the keypad's 0 is Insert, and Ctrl+Insert is one of the toolkit's and
    // the desktops' keys for "copy": the focused control copies, as with Ctrl+C.
    if (press.matches(QKeySequence::Copy))
        return ZoomKey::None;
    switch (press.nativeScanCode()) {
    case kDigitRowZero:
    case kKeypadZero:
        return ZoomKey::Reset;
    case kKeypadPlus:
        return ZoomKey::In;
    case kKeypadMinus:
        return ZoomKey::Out;
    default:
        return ZoomKey::None;
    }
}

void InstallZoomKeys(QWidget* window, std::function<void(int)> step, std::function<void()> reset)
{
    auto* zoomIn = new QShortcut(window);
    QList<QKeySequence> inKeys = QKeySequence::keyBindings(QKeySequence::ZoomIn);
    for (const QKeySequence& k : { QKeySequence(Qt::CTRL | Qt::Key_Equal),
             QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Equal),
             QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Plus) })
        if (!inKeys.contains(k))
            inKeys << k;
    zoomIn->setKeys(inKeys);
    auto* zoomOut = new QShortcut(QKeySequence::ZoomOut, window);
    auto* zoomReset = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_0), window);
    // One key press can match two of a shortcut's own keys: under X11, Shift+= with Ctrl is both
    // Ctrl++ and Ctrl+Shift++. Qt then reports the press as ambiguous, though it means the same.
    const auto onPress = [window](QShortcut* shortcut, const std::function<void()>& action) {
        QObject::connect(shortcut, &QShortcut::activated, window, action);
        QObject::connect(shortcut, &QShortcut::activatedAmbiguously, window, action);
    };
    onPress(zoomIn, [step] { step(1); });
    onPress(zoomOut, [step] { step(-1); });
    onPress(zoomReset, reset);
    new PhysicalKeys(window, std::move(step), std::move(reset));
}
