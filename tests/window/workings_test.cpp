// How each value was reached, as the user asks for it: the mouse resting over a value, Shift+F1
// on the focused control, at 100 % and zoomed, and what a screen reader hears; the working says
// when the sheet has changed since it was computed.
#include "feuille.h"

#include "compositor_view.h"
#include "sheet_test_case.h"

#include "looks.h"
#include "worked_bushi.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolTip>

using namespace Qt::StringLiterals;
using feuille::testing::CompositorPlaceOf;
namespace worked = feuille::testing::worked;

class WorkingsTest : public feuille::testing::SheetTestCase {
    Q_OBJECT

public:
    WorkingsTest()
        : SheetTestCase(worked::kCasteRoll, worked::kAge)
    {
    }

private slots:
    void init();
    void cleanup();

    void byMouseAndKey_data();
    void byMouseAndKey();
    void followsTheMouse();
    void atTheWindowsBottom();
    void notUpToDate();
    void descriptionsStayShort();
    void keyOnAControlWithoutWorking();

private:
    void zoomTo(int percent);
    static void hover(QWidget* w);
    QString announced() const { return feuille::testing::Announced(window_); }
    // The tooltip's own window: the label the toolkit shows.
    static QLabel* tip()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->inherits("QTipLabel") && w->isVisible())
                return static_cast<QLabel*>(w);
        return nullptr;
    }
};

void WorkingsTest::init()
{
    SheetTestCase::init();
    // As the program shows it: maximised, which the window system does at a place of its own
    // choosing, the same every time (at the top left of the room a compositor leaves windows).
    window_->showCentredAndMaximised();
    QTRY_VERIFY(window_->isMaximized());
    // The worked Bushi, made with clicks and typing.
    QTest::mouseClick(control(u"Button3"_s), Qt::LeftButton);
    feuille::testing::TypeInto(control(u"SpinEdit7"_s), QString::number(worked::kKarma));
    QTest::mouseClick(control(u"RadioButton1"_s), Qt::LeftButton);
    const QStringList attributes { u"SpinEdit6"_s, u"SpinEdit5"_s, u"SpinEdit4"_s, u"SpinEdit3"_s,
        u"SpinEdit2"_s, u"SpinEdit1"_s };
    for (int a = 0; a < attributes.size(); ++a)
        feuille::testing::TypeInto(control(attributes[a]),
            QString::number(worked::kAttributes[static_cast<std::size_t>(a)]));
    QTest::mouseClick(control(u"Button1"_s), Qt::LeftButton);
    // What the making of it said has been said, the computation last.
    QTRY_VERIFY_WITH_TIMEOUT(announced().endsWith(u"Compétences calculées."_s), 60000);
}

void WorkingsTest::cleanup()
{
    QToolTip::hideText();
    QTRY_VERIFY(!tip());
    SheetTestCase::cleanup();
}

void WorkingsTest::zoomTo(int percent)
{
    while (window_->zoomPercent() < percent)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Plus, Qt::ControlModifier);
}

// The mouse resting over the middle of `w`, moved there as the window system moves it, once `w`
// is in view, where a user can reach it with the mouse.
void WorkingsTest::hover(QWidget* w)
{
    w->window()->findChild<QScrollArea*>()->ensureWidgetVisible(w);
    const QPoint centre = w->rect().center();
    QMouseEvent move(QEvent::MouseMove, centre, w->mapToGlobal(centre), Qt::NoButton, Qt::NoButton,
        Qt::NoModifier);
    QSpontaneKeyEvent::setSpontaneous(&move);
    qApp->notify(w, &move);
}

// A row: the box, the zoom, and the working written out by hand, one line a line.
void WorkingsTest::byMouseAndKey_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("percent");
    QTest::addColumn<QString>("working");
    const QString kenJutsu = u"KenJutsu : FORCE 20 + AGILITE 18 + VOLONTE 19 = 57"_s;
    for (const int percent : { 100, 200 }) {
        QTest::addRow("KenJutsu's Score at %d %%", percent) << u"Score13"_s << percent << kenJutsu;
        QTest::addRow("KenJutsu's CSB, with its marker, at %d %%", percent)
            << u"CSB13"_s << percent
            << kenJutsu + u"\nCSB : (Score 57 + 5 Bushi + 5 caste « Samouraï ») div 5 = 13"_s
                + u"\nMarqueur + : Compétence à bonus, pour Bushi et caste « Samouraï »"_s;
    }
    QTest::newRow("NMA, a ladder's band")
        << u"Edit4"_s << 100 << u"NMA : VITESSE 17, de 16 à 25 → 2"_s;
    QTest::newRow("the points left, on an attribute")
        << u"SpinEdit6"_s << 100
        << u"Points restants : Nombre de points à répartir 105 - (FORCE 20 + AGILITE 18 + "
           u"VITESSE 17 + SANTE 15 + INTELLIGENCE 16 + VOLONTE 19) = 0"_s;
}

void WorkingsTest::byMouseAndKey()
{
    QFETCH(QString, box);
    QFETCH(int, percent);
    QFETCH(QString, working);
    zoomTo(percent);
    QWidget* w = control(box);
    const int pixels = qRound(SystemFont().pixelSize() * percent / 100.0);
    // The tip, where the window system shows it: whole on the screen.
    const auto checkTip = [&](const char* how) {
        QTRY_VERIFY2(tip(), how);
        QCOMPARE(QToolTip::text(), working);
        QCOMPARE(tip()->font().pixelSize(), pixels);
        const QRect screen = tip()->screen()->availableGeometry();
        const QRect shown = CompositorPlaceOf(tip());
        QVERIFY2(screen.contains(shown),
            qPrintable(u"%1: the tip %2,%3 %4x%5, the value at %6,%7, the screen %8x%9"_s
                           .arg(QString::fromLatin1(how))
                           .arg(shown.x())
                           .arg(shown.y())
                           .arg(shown.width())
                           .arg(shown.height())
                           .arg(CompositorPlaceOf(w).x())
                           .arg(CompositorPlaceOf(w).y())
                           .arg(screen.width())
                           .arg(screen.height())));
    };

    hover(w);
    checkTip("by the mouse");
    if (QTest::currentTestFailed())
        return;
    QToolTip::hideText();
    QTRY_VERIFY(!tip());

    // Shift+F1 on the focused box: the same, beside it, and said.
    w->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1, Qt::ShiftModifier);
    checkTip("by Shift+F1");
    if (QTest::currentTestFailed())
        return;
    QVERIFY(CompositorPlaceOf(tip()).top() >= CompositorPlaceOf(w).top());
    QStringList said = working.split(u'\n');
    for (QString& line : said)
        if (!line.endsWith(u'.'))
            line += u'.';
    QTRY_COMPARE(announced(), said.join(u' '));
}

// The mouse moving on from one value to another while the first one's working shows: the tip
// shows the other's, and stands by it, where the window system shows it: where the toolkit
// placed it from the mouse, and so beside the value, not where the first one's stood.
void WorkingsTest::followsTheMouse()
{
    QWidget* first = control(u"Score13"_s);
    QWidget* second = control(u"Edit4"_s);
    hover(first);
    QTRY_VERIFY(tip());
    const QRect before = CompositorPlaceOf(tip());
    hover(second);
    QTRY_COMPARE(QToolTip::text(), u"NMA : VITESSE 17, de 16 à 25 → 2"_s);
    // Where the toolkit put it, from the box: below the mouse at its middle.
    const QPoint fromBox = tip()->frameGeometry().topLeft() - second->mapToGlobal(QPoint(0, 0));
    QVERIFY2(QRect(QPoint(0, 0), second->size() + QSize(0, 32)).contains(fromBox),
        qPrintable(u"the tip stands %1,%2 from the box"_s.arg(fromBox.x()).arg(fromBox.y())));
    const QRect shown = CompositorPlaceOf(tip());
    if (feuille::testing::PlacesFromTheCompositor())
        QEXPECT_FAIL("", "issue 35: on Wayland the tip stays where it first appeared", Abort);
    QCOMPARE(shown.topLeft(), CompositorPlaceOf(second).topLeft() + fromBox);
    QVERIFY(shown.topLeft() != before.topLeft());
}

// A value at the bottom of the window, which fills the screen, and its working asked with
// Shift+F1: there is no room for the tip below the value, where it stands elsewhere; it still
// shows whole on the screen.
void WorkingsTest::atTheWindowsBottom()
{
    zoomTo(200);
    // A line below the first screenful at 200 %.
    QWidget* w = control(u"Score50"_s);
    w->setFocus(Qt::TabFocusReason);
    auto* scroll = window_->findChild<QScrollArea*>();
    QVERIFY(scroll);
    const int bottom = w->mapTo(scroll->widget(), QPoint(0, w->height())).y();
    scroll->verticalScrollBar()->setValue(bottom - scroll->viewport()->height());
    QTRY_COMPARE(
        w->mapTo(scroll->viewport(), QPoint(0, w->height())).y(), scroll->viewport()->height());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1, Qt::ShiftModifier);
    QTRY_VERIFY(tip());
    const QRect shown = CompositorPlaceOf(tip());
    const QRect screen = tip()->screen()->availableGeometry();
    if (feuille::testing::PlacesFromTheCompositor())
        QEXPECT_FAIL("",
            "issue 35: on Wayland a tip below the window's bottom is placed off the screen", Abort);
    QVERIFY2(screen.contains(shown),
        qPrintable(u"the tip %1,%2 %3x%4, the screen %5x%6"_s.arg(shown.x())
                       .arg(shown.y())
                       .arg(shown.width())
                       .arg(shown.height())
                       .arg(screen.width())
                       .arg(screen.height())));
}

// The lower part of the sheet no longer follows from AGILITE once it changed: a working that read
// it says so first; one that did not stays current; a new computation makes them current again.
void WorkingsTest::notUpToDate()
{
    feuille::testing::TypeInto(control(u"SpinEdit5"_s), u"17"_s);
    const auto keyOn = [this](const QString& box) {
        control(box)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1, Qt::ShiftModifier);
        return QTest::qWaitFor([] { return tip() != nullptr; }) ? QToolTip::text() : QString();
    };
    QCOMPARE(keyOn(u"Score13"_s),
        u"Pas à jour : AGILITE vaut 17, 18 au calcul.\n"
        u"KenJutsu : FORCE 20 + AGILITE 18 + VOLONTE 19 = 57"_s);
    // Bajutsu reads VOLONTE alone.
    QCOMPARE(keyOn(u"Score2"_s), u"Bajutsu : 2 × VOLONTE 19 = 38"_s);
    QTest::mouseClick(control(u"Button1"_s), Qt::LeftButton);
    QCOMPARE(keyOn(u"Score13"_s), u"KenJutsu : FORCE 20 + AGILITE 17 + VOLONTE 19 = 56"_s);
}

// Tabbing reads a box's short description, never its working.
void WorkingsTest::descriptionsStayShort()
{
    const auto description = [this](const QString& name) {
        return QAccessible::queryAccessibleInterface(control(name))->text(QAccessible::Description);
    };
    QCOMPARE(description(u"Score13"_s), u"Compétence à bonus"_s);
    QCOMPARE(description(u"Score14"_s), QString());
    QCOMPARE(description(u"SpinEdit6"_s), u"Points restants : 0"_s);
}

// A button, or the karma points, which are chosen: nothing to show, and a word said.
void WorkingsTest::keyOnAControlWithoutWorking()
{
    for (const QString& name : { u"Button1"_s, u"SpinEdit7"_s }) {
        control(name)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1, Qt::ShiftModifier);
        QTRY_COMPARE(announced(), u"Pas de calcul : cette valeur se choisit ou se saisit."_s);
        QVERIFY2(!tip(), qPrintable(name));
    }
}

FEUILLE_TEST_MAIN(WorkingsTest)
#include "workings_test.moc"
