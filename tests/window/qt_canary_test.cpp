// The canaries of the window's Qt workarounds (window/toolkit/qt_workarounds.h): each case checks
// that stock Qt, a plain widget without the sheet's accessibles or handlers, still behaves as the
// workaround assumes, and passes only while it does. A failing case after a Qt upgrade names the
// workaround that may go, or whose copy of Qt's private numbers must follow.
#include "compositor_view.h"
#include "looks.h"
#include "qt_workarounds.h"
#include "window_testing.h"

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QShortcut>
#include <QSignalSpy>
#include <QStyleOption>
#include <QTest>
#include <QToolTip>
#include <QWindow>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Where the canary's verdict points: the entry of qt_workarounds.h, once stock Qt has changed.
QByteArray mended(int entry, const char* what)
{
    return u"Qt %1 %2: workaround %3 of window/toolkit/qt_workarounds.h may go, or must follow"_s
        .arg(QString::fromLatin1(qVersion()), QString::fromLatin1(what))
        .arg(entry)
        .toUtf8();
}

// The event type that Qt 6.8 brought for announcements, looked for by name.
template <typename A>
constexpr bool kHasAnnouncement = requires
{
    A::Announcement;
};

// A line edit that shows where it puts its text cursor, and so its text.
class ExposedLineEdit final : public QLineEdit {
public:
    using QLineEdit::cursorRect;
    using QLineEdit::QLineEdit;
};

void ignoreEvent(QAccessibleEvent*) { }

} // namespace

class QtCanaryTest : public QObject {
    Q_OBJECT

private slots:
    void lineEditAttributeRuns();
    void topLevelWidgetIsClient();
    void noAnnouncementEvent();
    void updateHandlerReplacesNone();
    void lineEditTextMargins();
    void shortcutsOwnKeysAmbiguous();
    void messageBoxWrapWidth();
    void waylandPopupNotMoved();
    void waylandDecorationDrawn();
};

// 1: the run Qt reports at an offset of a line edit's text is empty.
void QtCanaryTest::lineEditAttributeRuns()
{
    QLineEdit edit(u"abcdef"_s);
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(&edit)->textInterface();
    QVERIFY(text);
    int start = -1, end = -1;
    text->attributes(3, &start, &end);
    QVERIFY2(start == 3 && end == 3, mended(1, "reports a line edit's attribute runs"));
}

// 2: a plain top-level widget is a client, not a window.
void QtCanaryTest::topLevelWidgetIsClient()
{
    QWidget window;
    QVERIFY2(QAccessible::queryAccessibleInterface(&window)->role() == QAccessible::Client,
        mended(2, "gives a plain top-level widget another role than Client"));
}

// 3: no announcement event yet, and the build agrees.
void QtCanaryTest::noAnnouncementEvent()
{
    QVERIFY2(!kHasAnnouncement<QAccessible>, mended(3, "has QAccessible::Announcement"));
    QCOMPARE(bool(FEUILLE_QT_HAS_ANNOUNCEMENT_EVENT), kHasAnnouncement<QAccessible>);
}

// 4: a handler installed while the platform's bridge takes the events replaces none that could
// be called instead.
void QtCanaryTest::updateHandlerReplacesNone()
{
    const QAccessible::UpdateHandler replaced = QAccessible::installUpdateHandler(ignoreEvent);
    const QAccessible::UpdateHandler ours = QAccessible::installUpdateHandler(replaced);
    QVERIFY(ours == &ignoreEvent);
    QVERIFY2(replaced == nullptr, mended(4, "gives back a handler for the bridge"));
}

// 5: a top-aligned line edit starts its text 1 pixel below the top of its contents and 2 pixels
// in from their left, in the sheet's style.
void QtCanaryTest::lineEditTextMargins()
{
    ExposedLineEdit edit(u"W"_s);
    edit.setStyle(SheetStyle());
    edit.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    edit.setGeometry(0, 0, 100, 30);
    edit.grab(); // the line edit places its text as it paints
    edit.setCursorPosition(0);
    QStyleOptionFrame option;
    option.initFrom(&edit);
    option.lineWidth = edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit);
    const QRect contents
        = edit.style()->subElementRect(QStyle::SE_LineEditContents, &option, &edit);
    const QRect cursor = edit.cursorRect();
    const int textLeft = cursor.x() + cursor.width() / 2;
    QVERIFY2(textLeft - contents.left() == qt_workarounds::kLineEditTextSide
            && cursor.top() - contents.top() == qt_workarounds::kLineEditTextTop,
        mended(5, "lays a line edit's text out with other margins"));
}

// 7: two keys of one shortcut matching one press make it ambiguous.
void QtCanaryTest::shortcutsOwnKeysAmbiguous()
{
    QWidget window;
    auto* shortcut = new QShortcut(&window);
    const QKeySequence key(Qt::CTRL | Qt::Key_Equal);
    shortcut->setKeys({ key, key });
    window.show();
    QVERIFY(feuille::testing::WaitForWindowActive(&window));
    QSignalSpy activated(shortcut, &QShortcut::activated);
    QSignalSpy ambiguous(shortcut, &QShortcut::activatedAmbiguously);
    QTest::keyClick(&window, Qt::Key_Equal, Qt::ControlModifier);
    QVERIFY2(activated.isEmpty() && ambiguous.size() == 1,
        mended(7, "no longer finds a shortcut's own keys ambiguous"));
}

// 8: a long sentence of short words makes a message box half its screen's width, at most 500.
void QtCanaryTest::messageBoxWrapWidth()
{
    QMessageBox box(QMessageBox::Critical, u"Feuille"_s, u"mot "_s.repeated(200), QMessageBox::Ok);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    const int screen = box.screen()->availableGeometry().width();
    QVERIFY2(box.width() == std::min(screen / 2, qt_workarounds::kMessageBoxSoftWidth),
        mended(8, "wraps a message box's text at another width"));
}

// 11: on Wayland, a tooltip shown again over another box while it is visible stays where it first
// appeared, though Qt's geometry says it moved; hidden and shown anew, it moves.
void QtCanaryTest::waylandPopupNotMoved()
{
    using feuille::testing::CompositorPlaceOf;
    if (!feuille::testing::PlacesFromTheCompositor())
        QSKIP("a Wayland compositor's placing: runs under tests/wayland/wayland_session.py");
    QWidget window;
    window.resize(400, 300);
    auto* first = new QLabel(u"un"_s, &window);
    first->setGeometry(20, 20, 60, 30);
    auto* second = new QLabel(u"deux"_s, &window);
    second->setGeometry(250, 200, 60, 30);
    window.show();
    QVERIFY(feuille::testing::WaitForWindowActive(&window));
    const auto tip = [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->inherits("QTipLabel") && w->isVisible())
                return w;
        return static_cast<QWidget*>(nullptr);
    };
    // The tip shown over `box`, with its text (the tip's size follows it); where the compositor
    // shows it, and where Qt put it, both from the box.
    struct Placed {
        QPoint shown;
        QPoint placed;
    };
    const auto showOver = [&](QWidget* box, const QString& text) {
        QToolTip::showText(box->mapToGlobal(box->rect().center()), text, box, box->rect());
        Placed at {};
        if (!QTest::qWaitFor([&] { return tip() && QToolTip::text() == text; }))
            return at;
        at.shown = CompositorPlaceOf(tip()).topLeft() - CompositorPlaceOf(box).topLeft();
        at.placed = tip()->geometry().topLeft() - box->mapToGlobal(QPoint(0, 0));
        return at;
    };
    const Placed over1 = showOver(first, u"premier"_s);
    QCOMPARE(over1.shown, over1.placed);
    const Placed over2 = showOver(second, u"second, plus long"_s);
    const QPoint secondFromFirst
        = second->mapTo(&window, QPoint(0, 0)) - first->mapTo(&window, QPoint(0, 0));
    QVERIFY2(over2.shown + secondFromFirst == over1.shown && over2.placed == over1.placed,
        mended(11, "moves a tooltip shown again elsewhere on Wayland"));
    // The workaround: hidden, the same tip shown anew stands where Qt put it.
    QToolTip::hideText();
    QVERIFY(QTest::qWaitFor([&] { return !tip(); }));
    const Placed anew = showOver(second, u"second, plus long"_s);
    QCOMPARE(anew.shown, anew.placed);
}

// 14: on Wayland, under a compositor that draws no title bars (weston), a framed dialog of a
// fixed size gets Qt's own decoration, with its margins: the one that offers to maximise and to
// minimise, whatever the window's flags.
void QtCanaryTest::waylandDecorationDrawn()
{
    if (!feuille::testing::PlacesFromTheCompositor())
        QSKIP("Qt's own title bars: runs under tests/wayland/wayland_session.py");
    QDialog dialog;
    dialog.setFixedSize(300, 100);
    dialog.show();
    QVERIFY(feuille::testing::WaitForWindowActive(&dialog));
    QVERIFY2(dialog.windowHandle()->frameMargins() == QMargins(3, 30, 3, 3),
        mended(14, "draws another title bar on Wayland"));
}

FEUILLE_TEST_MAIN(QtCanaryTest)
#include "qt_canary_test.moc"
