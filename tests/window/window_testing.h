// What the window tests share: the caste draw they start from, a sheet shown as the user meets
// it, a control found by its name, and where a spin box's arrows take clicks.
#pragma once

#include "caste.h"
#include "feuille.h"

#include <QLocale>
#include <QTest>

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QRect>
#include <QString>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionSpinBox>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace feuille::testing {

// The draw of every case unless it says otherwise: "Samouraï", rank "M", aged 18.
inline constexpr int kRoll = 12;
inline constexpr int kAge = 18;

// Whether `window`, shown, became exposed and then the application's active window, the one that
// has the focus widget, within Qt Test's usual five seconds. QTest::qWaitForWindowActive waits only
// for the exposure on a platform that cannot activate a window on request, Wayland's: there the
// compositor activates the window as it maps it, some time after the first exposure, and keys and
// tooltips need it active. QWidget::isActiveWindow does not tell: on Wayland it is true as soon
// as the platform has heard of the activation, before the application has taken it.
inline bool WaitForWindowActive(QWidget* window)
{
    return QTest::qWaitForWindowExposed(window)
        && QTest::qWaitFor([window] { return QApplication::activeWindow() == window; });
}

// A sheet drawing with `draw`, shown and made the active window, as the user meets it: in the
// application as the program prepares it (style, resolution, the toolkit's French texts), and the
// C locale, whatever the machine's; null if it never became active.
inline TFeuille* ShowSheet(std::unique_ptr<RandomSource> draw)
{
    TFeuille::prepareApplication();
    QLocale::setDefault(QLocale::c());
    auto* window = new TFeuille(std::move(draw));
    window->show();
    window->activateWindow(); // under a bare X server nothing else activates it
    if (WaitForWindowActive(window))
        return window;
    delete window;
    return nullptr;
}

// What the error box says of an unreadable TOTAL: the text quoted, isolated from the sentence
// (U+2068 .. U+2069) so that it turns nothing around it.
inline QString BoxSentence(const QString& total)
{
    return QStringLiteral("'\u2068") + total
        + QStringLiteral("\u2069' n'est pas une valeur entière correcte.");
}

// The control of that objectName in `window`; no test can go on without it.
inline QWidget* ControlNamed(const QWidget* window, const QString& name)
{
    auto* w = window->findChild<QWidget*>(name);
    if (!w)
        qFatal("no control named %s", qPrintable(name));
    return w;
}

// Clicks `button` (the compute button) and, from inside the error box's own event loop (the box
// is modal), runs `inBox` on it once the box is shown and is the active window, as the user meets
// it (a key sent before would go to a window that is not there yet), then closes it with its OK
// button as a user would. False if no box came, or if it never became active.
inline bool ClickIntoErrorBox(QWidget* button, const std::function<void(QMessageBox*)>& inBox)
{
    bool came = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        poll.stop();
        if (WaitForWindowActive(box)) {
            came = true;
            inBox(box);
        }
        if (auto* open = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            QTest::mouseClick(open->button(QMessageBox::Ok), Qt::LeftButton);
    });
    poll.start(10);
    QTest::mouseClick(button, Qt::LeftButton);
    return came;
}

// Where a radio button's indicator stands, in the button's own pixels, as its style lays it out.
inline QRect RadioIndicatorRect(const QAbstractButton* radio)
{
    QStyleOptionButton option;
    option.initFrom(radio);
    return radio->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, radio);
}

// Types `text` into `box` (a line edit or a spin box) as a user who tabs into it does: the focus,
// the box's text selected (as tabbing in does, also when the focus was there already), the keys.
inline void TypeInto(QWidget* box, const QString& text)
{
    box->setFocus(Qt::TabFocusReason);
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(box))
        spin->selectAll();
    else if (auto* edit = qobject_cast<QLineEdit*>(box))
        edit->selectAll();
    QTest::keyClicks(box, text);
}

// What the window's notification last said, as screen readers read it: the text of the label it
// holds; "(not a notification)" where the object is not one.
inline QString Announced(const QWidget* window)
{
    QAccessibleInterface* a
        = QAccessible::queryAccessibleInterface(ControlNamed(window, QStringLiteral("Annonce")));
    if (a->role() != QAccessible::Notification || a->childCount() != 1)
        return QStringLiteral("(not a notification)");
    return a->child(0)->text(QAccessible::Name);
}

// A key pressed and released as the window system delivers it, with its physical key's code and
// its key symbol, which Qt Test's own keys leave out: the shortcuts get it first, then `w`.
inline void PressLikeTheKeyboard(QWidget* w, Qt::Key key, Qt::KeyboardModifiers modifiers,
    const QString& text, quint32 scanCode, quint32 keySymbol)
{
    if (qt_sendShortcutOverrideEvent(w, 0, key, modifiers, text))
        return;
    for (const QEvent::Type type : { QEvent::KeyPress, QEvent::KeyRelease }) {
        QKeyEvent event(type, key, modifiers, scanCode, keySymbol, 0, text);
        QSpontaneKeyEvent::setSpontaneous(&event);
        qApp->notify(w, &event);
    }
}

// Where the spin box's up arrow (SC_SpinBoxUp) or down arrow (SC_SpinBoxDown) takes clicks, in
// the box's own pixels, as its style lays it out.
inline QRect SpinArrowRect(const QAbstractSpinBox* spin, QStyle::SubControl arrow)
{
    QStyleOptionSpinBox option;
    option.initFrom(spin);
    option.subControls = QStyle::SC_All;
    option.frame = spin->hasFrame();
    option.buttonSymbols = spin->buttonSymbols();
    return spin->style()->subControlRect(QStyle::CC_SpinBox, &option, arrow, spin);
}

} // namespace feuille::testing

// A window test's main: Qt Test's own (QTEST_MAIN), with the application prepared as the
// program's main prepares it before any test runs, so no test meets another program.
#define FEUILLE_TEST_MAIN(TestObject)                                                              \
    int main(int argc, char* argv[])                                                               \
    {                                                                                              \
        QApplication app(argc, argv);                                                              \
        TFeuille::prepareApplication();                                                            \
        TestObject tc;                                                                             \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&tc, argc, argv);                                                      \
    }
