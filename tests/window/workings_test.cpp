// How each value was reached, as the user asks for it: the mouse resting over a value, Shift+F1
// on the focused control, at 100 % and zoomed, and what a screen reader hears; the working says
// when the sheet has changed since it was computed, follows its value while it shows, and fits
// the screen beside the value.
#include "feuille.h"

#include "compositor_view.h"
#include "sheet_test_case.h"

#include "catalogue.h"
#include "control_names.h"
#include "looks.h"
#include "spoken.h"
#include "worked_bushi.h"
#include "workingtips.h"

#include <QAccessible>
#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <functional>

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

    // What a case of followsItsValue does: shows a tip, then changes the sheet under it.
    struct Change {
        const char* name;
        std::function<void(WorkingsTest&)> show;
        std::function<void(WorkingsTest&)> change;
        QString expected; // the working shown afterwards, empty for no tip (or the same, zoomed)
    };

private slots:
    void init();
    void cleanup();

    void byMouseAndKey_data();
    void byMouseAndKey();
    void followsTheMouse();
    void notUpToDate();
    void followsItsValue_data();
    void followsItsValue();
    void fitsTheScreen_data();
    void fitsTheScreen();
    void outOfViewComesIntoView();
    void spokenForEar_data();
    void spokenForEar();
    void descriptionsStayShort();
    void keyOnAControlWithoutWorking();

private:
    void zoomTo(int percent);
    QString announced() const { return feuille::testing::Announced(window_); }
    // The tip, while it shows.
    WorkingTip* tip() const
    {
        auto* t = window_->findChild<WorkingTip*>();
        return t && t->isVisible() ? t : nullptr;
    }
    // The mouse resting over the box, moved there as the window system moves it.
    void hover(QWidget* w)
    {
        window_->findChild<QScrollArea*>()->ensureWidgetVisible(w);
        const QPoint centre = w->rect().center();
        QMouseEvent move(QEvent::MouseMove, centre, w->mapToGlobal(centre), Qt::NoButton,
            Qt::NoButton, Qt::NoModifier);
        QSpontaneKeyEvent::setSpontaneous(&move);
        qApp->notify(w, &move);
        QVERIFY2(QTest::qWaitFor([this] { return tip() != nullptr; }), "no tip for the mouse");
    }
    // Shift+F1 in the box, the pointer away from it.
    void keyOn(QWidget* w)
    {
        w->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1, Qt::ShiftModifier);
    }
    static bool onWayland() { return QGuiApplication::platformName().startsWith(u"wayland"_s); }
    // The pointer put at `at` (global), where the platform lets a program move it (not Wayland).
    static void putPointer(QPoint at)
    {
        if (onWayland())
            return;
        QCursor::setPos(at);
        QCoreApplication::processEvents(); // the move it makes
    }
    // The window filling `screen`, as the program shows it (maximised), and once the window
    // system shows it so.
    void fillScreen(QScreen* screen);
    // The tip beside `w`, below or above it, on the screen and in the window, away from the
    // pointer, in the sheet's font at its zoom, its working drawn whole; and on Wayland where the
    // compositor shows it, unless `onlyHere` (the compositor is slow to ask, and the tip is drawn
    // in the window, so what holds for one tip of a window holds for all).
    void checkBeside(const QWidget* w, const char* how, bool onlyHere = false);
};

void WorkingsTest::init()
{
    SheetTestCase::init();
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
    fillScreen(window_->screen());
    // The pointer in the window's corner, away from every value.
    putPointer(window_->mapToGlobal(QPoint(window_->width() - 1, window_->height() - 1)));
}

void WorkingsTest::cleanup() { SheetTestCase::cleanup(); }

void WorkingsTest::zoomTo(int percent)
{
    while (window_->zoomPercent() < percent)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Plus, Qt::ControlModifier);
}

void WorkingsTest::fillScreen(QScreen* screen)
{
    if (window_->isMaximized() && window_->screen() == screen)
        return;
    // Under Wayland the compositor places and sizes a maximised window; elsewhere it is moved to
    // the screen first.
    if (!onWayland()) {
        window_->showNormal();
        window_->setScreen(screen);
        window_->setGeometry(screen->availableGeometry());
    }
    window_->showCentredAndMaximised();
    QTRY_COMPARE(window_->screen(), screen);
    QTRY_VERIFY(window_->isMaximized());
    // Once the window system has made it so: about as wide as the screen's room, its frame
    // aside.
    QTRY_VERIFY(window_->width() * 10 > screen->availableGeometry().width() * 9);
    QTRY_COMPARE(CompositorPlaceOf(window_).size(), window_->frameGeometry().size());
}

void WorkingsTest::checkBeside(const QWidget* w, const char* how, bool onlyHere)
{
    const WorkingTip* t = tip();
    QVERIFY2(t, how);
    QCOMPARE(t->explained(), w);
    // In the sheet's font at its zoom, smaller only where it would not fit beside the value.
    const int zoomed = qRound(SystemFont().pixelSize() * window_->zoomPercent() / 100.0);
    QVERIFY2(
        t->font().pixelSize() <= zoomed && t->font().pixelSize() >= SystemFont().pixelSize(), how);
    const QRect tipRect(t->mapTo(window_, QPoint(0, 0)), t->size());
    const QRect screen = window_->screen()->availableGeometry();
    QVERIFY2(window_->rect().contains(tipRect), how);
    QVERIFY2(screen.contains(QRect(window_->mapToGlobal(tipRect.topLeft()), tipRect.size())), how);
    const QRect value(w->mapTo(window_, QPoint(0, 0)), w->size());
    QVERIFY2(!tipRect.intersects(value), how);
    QVERIFY2(!tipRect.contains(window_->mapFromGlobal(QCursor::pos())), how);
    // Right under the box or right over it, from its left edge where the room allows.
    const int gap = std::min(
        std::abs(tipRect.top() - value.bottom()), std::abs(value.top() - tipRect.bottom()));
    if (tipRect.height() + value.height() < window_->height() / 2)
        QVERIFY2(gap <= t->font().pixelSize(), how);
    // Every line whole: put together again, the lines are the working; a line goes on only after
    // a label, a comma or a semicolon, or before an operator, the result, the text chosen, "et" or
    // "ou".
    QStringList whole;
    const QFontMetrics metrics(t->font());
    for (const TipLine& line : t->shownLines()) {
        QVERIFY2(metrics.horizontalAdvance(line.text) < t->width(), how);
        if (!line.continued) {
            whole << line.text;
            continue;
        }
        static const QStringList kStarts { u"+ "_s, u"- "_s, u"× "_s, u"div "_s, u"= "_s, u"→ "_s,
            u"et "_s, u"ou "_s };
        const bool atOperator = std::any_of(kStarts.begin(), kStarts.end(),
            [&](const QString& s) { return line.text.startsWith(s); });
        const bool afterPunctuation = whole.last().endsWith(u':') || whole.last().endsWith(u',')
            || whole.last().endsWith(u';');
        QVERIFY2(atOperator || afterPunctuation,
            qPrintable(u"%1: a line broken before '%2'"_s.arg(QLatin1StringView(how), line.text)));
        whole.last() += u' ' + line.text;
    }
    QCOMPARE(whole.join(u'\n'), t->working());
    // Where the window system shows it: on the screen, beside the value.
    if (onlyHere || !feuille::testing::PlacesFromTheCompositor())
        return;
    const QRect shown = CompositorPlaceOf(t);
    QVERIFY2(screen.contains(shown),
        qPrintable(
            u"%1: the tip shown at %2,%3 %4x%5, the screen %6x%7"_s.arg(QLatin1StringView(how))
                .arg(shown.x())
                .arg(shown.y())
                .arg(shown.width())
                .arg(shown.height())
                .arg(screen.width())
                .arg(screen.height())));
    QCOMPARE(shown.topLeft() - CompositorPlaceOf(w).topLeft(), tipRect.topLeft() - value.topLeft());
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
                + u"\nMarqueur + : Compétence à bonus, pour Bushi"_s;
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

    hover(w);
    QCOMPARE(tip()->working(), working);
    checkBeside(w, "by the mouse");
    // Leaving the box puts it away.
    QEvent leave(QEvent::Leave);
    qApp->notify(w, &leave);
    QVERIFY(!tip());

    // Shift+F1 on the focused box: the same, beside it, and said. The pointer rests where a tip
    // under the box would open: the tip goes above, and moving the pointer there leaves it up.
    const QPoint under = w->mapToGlobal(QPoint(w->width() / 2, w->height() + 4));
    putPointer(under);
    keyOn(w);
    QVERIFY(tip());
    QCOMPARE(tip()->working(), working);
    checkBeside(w, "by Shift+F1");
    QMouseEvent move(QEvent::MouseMove, window_->mapFromGlobal(under + QPoint(1, 0)),
        under + QPoint(1, 0), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QSpontaneKeyEvent::setSpontaneous(&move);
    qApp->notify(window_->childAt(window_->mapFromGlobal(under)), &move);
    QVERIFY(tip());
    QTRY_COMPARE(announced(), SpokenWorking(working));
}

// The mouse moving on from one value to another while the first one's working shows: the tip
// shows the other's, beside it, where the window system shows it too.
void WorkingsTest::followsTheMouse()
{
    hover(control(u"Score13"_s));
    checkBeside(control(u"Score13"_s), "on the first value");
    QWidget* second = control(u"Edit4"_s);
    hover(second);
    QTRY_COMPARE(tip()->explained(), second);
    QCOMPARE(tip()->working(), u"NMA : VITESSE 17, de 16 à 25 → 2"_s);
    checkBeside(second, "moved on to the second");
}

// The lower part of the sheet no longer follows from AGILITE once it changed: a working that read
// it says so first; one that did not stays current; a new computation makes them current again.
void WorkingsTest::notUpToDate()
{
    feuille::testing::TypeInto(control(u"SpinEdit5"_s), u"17"_s);
    const auto shown = [this](const QString& box) {
        keyOn(control(box));
        return tip() ? tip()->working() : QString();
    };
    QCOMPARE(shown(u"Score13"_s),
        u"Pas à jour : AGILITE vaut 17, 18 au calcul.\n"
        u"KenJutsu : FORCE 20 + AGILITE 18 + VOLONTE 19 = 57"_s);
    // Bajutsu reads VOLONTE alone.
    QCOMPARE(shown(u"Score2"_s), u"Bajutsu : 2 × VOLONTE 19 = 38"_s);
    QTest::mouseClick(control(u"Button1"_s), Qt::LeftButton);
    QCOMPARE(shown(u"Score13"_s), u"KenJutsu : FORCE 20 + AGILITE 17 + VOLONTE 19 = 56"_s);
}

Q_DECLARE_METATYPE(const WorkingsTest::Change*)

// Every way a value or an input it names changes while its working shows: afterwards the tip
// shows the working of the moment, or none.
void WorkingsTest::followsItsValue_data()
{
    using T = WorkingsTest;
    const auto key = [](const char* box) {
        return [box](T& t) { t.keyOn(t.control(QLatin1StringView(box))); };
    };
    // The focus in `focus` (its text selected, as tabbing in does), the mouse over `box`.
    const auto hoverWhileIn = [](const char* box, const char* focus) {
        return [box, focus](T& t) {
            QWidget* f = t.control(QLatin1StringView(focus));
            f->setFocus(Qt::TabFocusReason);
            if (auto* spin = qobject_cast<QAbstractSpinBox*>(f))
                spin->selectAll();
            t.hover(t.control(QLatin1StringView(box)));
        };
    };
    const auto keys = [](const QString& text) {
        return [text](T&) { QTest::keyClicks(QApplication::focusWidget(), text); };
    };
    const auto press = [](Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        return [k, m](T&) { QTest::keyClick(QApplication::focusWidget(), k, m); };
    };
    const QString pointsLeft = u"Points restants : Nombre de points à répartir 105 - (FORCE %1 + "
                               u"AGILITE 18 + VITESSE 17 + SANTE 15 + INTELLIGENCE 16 + "
                               u"VOLONTE 19) = %2"_s;
    const QString kenJutsu = u"KenJutsu : FORCE 20 + AGILITE %1 + VOLONTE 19 = %2"_s;
    static const std::vector<Change> kChanges {
        { "two arrow steps in FORCE", key("SpinEdit6"),
            [](T&) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
            },
            pointsLeft.arg(18).arg(2) },
        { "Page Down in FORCE", key("SpinEdit6"), press(Qt::Key_PageDown),
            pointsLeft.arg(19).arg(1) },
        { "FORCE rubbed out", key("SpinEdit6"), press(Qt::Key_Backspace),
            pointsLeft.arg(0).arg(20) },
        { "FORCE set by an assistive tool", key("SpinEdit6"),
            [](T& t) {
                QAccessible::queryAccessibleInterface(t.control(u"SpinEdit6"_s))
                    ->valueInterface()
                    ->setCurrentValue(12);
            },
            pointsLeft.arg(12).arg(8) },
        { "TOTAL typed over", key("Edit183"), keys(u"9"_s),
            u"Modifié à la main : la règle donne 105.\nTOTAL : FORCE 20 + AGILITE 18 + "
            u"VITESSE 17 + SANTE 15 + INTELLIGENCE 16 + VOLONTE 19 = 105"_s },
        { "AGILITE typed under KenJutsu's tip", hoverWhileIn("Score13", "SpinEdit5"), keys(u"17"_s),
            u"Pas à jour : AGILITE vaut 17, 18 au calcul.\n"_s + kenJutsu.arg(18).arg(57) },
        { "a computation under KenJutsu's tip",
            [hoverWhileIn](T& t) {
                feuille::testing::TypeInto(t.control(u"SpinEdit5"_s), u"17"_s);
                hoverWhileIn("Score13", "Button1")(t);
            },
            press(Qt::Key_Space), kenJutsu.arg(17).arg(56) },
        { "a draw under the age's tip",
            [hoverWhileIn](T& t) {
                t.random_->age = 20;
                hoverWhileIn("EditAge", "Button3")(t);
            },
            press(Qt::Key_Space), u"Age : âge tiré 20 = 20"_s },
        { "the karma points under the pool's tip", hoverWhileIn("Edit2", "SpinEdit7"), keys(u"5"_s),
            u"Nombre de points à répartir : Points de Karma 5 + base Bushi 95 = 100"_s },
        { "a profession under the pool's tip", hoverWhileIn("Edit2", "RadioButton2"),
            press(Qt::Key_Space),
            u"Nombre de points à répartir : Points de Karma 10 + base Shugenja 80 = 90"_s },
        // The box nearest the view's middle, which the zoom keeps in place.
        { "a zoom step",
            [](T& t) {
                const QWidget* viewport = t.control(u"Contenu"_s)->parentWidget();
                const QPoint middle = viewport->mapToGlobal(viewport->rect().center());
                QWidget* nearest = nullptr;
                for (QLineEdit* e : t.window_->findChildren<QLineEdit*>())
                    if (e->objectName().startsWith(u"Score"_s)
                        && (!nearest
                            || (e->mapToGlobal(e->rect().center()) - middle).manhattanLength()
                                < (nearest->mapToGlobal(nearest->rect().center()) - middle)
                                      .manhattanLength()))
                        nearest = e;
                if (!nearest)
                    QFAIL("no Score box in the window");
                t.keyOn(nearest);
            },
            press(Qt::Key_Plus, Qt::ControlModifier), QString() },
        { "Escape", key("Score13"), press(Qt::Key_Escape), QString() },
    };
    QTest::addColumn<const Change*>("change");
    for (const Change& c : kChanges)
        QTest::newRow(c.name) << &c;
}

void WorkingsTest::followsItsValue()
{
    QFETCH(const Change*, change);
    // The whole sheet in view, where the screen is large enough.
    QScreen* large = QGuiApplication::screens().last();
    for (QScreen* s : QGuiApplication::screens())
        if (s->size().height() > large->size().height())
            large = s;
    fillScreen(large);
    change->show(*this);
    QVERIFY(tip());
    QWidget* explained = tip()->explained();
    const QString before = tip()->working();
    change->change(*this);
    // A zoom step changes no working, only the tip's size and place.
    const bool zoom = QByteArrayView(change->name) == "a zoom step";
    if (change->expected.isEmpty() && !zoom) {
        QVERIFY(!tip());
        return;
    }
    QVERIFY2(tip(), "the tip went");
    QCOMPARE(tip()->working(), zoom ? before : change->expected);
    checkBeside(explained, change->name);
    if (!zoom)
        QVERIFY(before != change->expected);
}

// Every working of a sheet whose every input has changed since it was computed, so that each
// begins with its longest "Pas à jour" line, on a small, a middling and a large screen, at the
// zoom's steps: within the screen, beside its value, every line whole.
void WorkingsTest::fitsTheScreen_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<int>("percent");
    const QList<QScreen*> screens = QGuiApplication::screens();
    for (int s = 0; s < screens.size(); ++s)
        for (const int percent : { 100, 150, 200, 300 })
            QTest::addRow(
                "%dx%d at %d %%", screens[s]->size().width(), screens[s]->size().height(), percent)
                << s << percent;
}

void WorkingsTest::fitsTheScreen()
{
    QFETCH(int, screen);
    QFETCH(int, percent);
    // Everything changed: the attributes, the karma points, the profession and the draw.
    for (const char* box :
        { "SpinEdit6", "SpinEdit5", "SpinEdit4", "SpinEdit3", "SpinEdit2", "SpinEdit1" }) {
        QWidget* spin = control(QLatin1StringView(box));
        spin->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    }
    feuille::testing::TypeInto(control(u"SpinEdit7"_s), u"3"_s);
    QTest::mouseClick(control(u"RadioButton3"_s), Qt::LeftButton, {}, QPoint(6, 6));
    random_->roll = 90;
    random_->age = 21;
    QTest::mouseClick(control(u"Button3"_s), Qt::LeftButton);

    fillScreen(QGuiApplication::screens().at(screen));
    zoomTo(percent);

    QList<QWidget*> boxes;
    for (int s = 0; s < feuille::kAttributeCount; ++s)
        boxes << control(feuille::testing::spinName(s));
    for (int f = 0; f < feuille::kFieldCount; ++f)
        boxes << control(feuille::testing::fieldName(f));
    for (int i = 0; i < feuille::kSkillLineCount; ++i)
        boxes << control(feuille::testing::scoreName(i)) << control(feuille::testing::csbName(i));
    int shown = 0;
    for (QWidget* w : boxes) {
        keyOn(w);
        if (!tip())
            continue; // the message line
        ++shown;
        checkBeside(w, qPrintable(w->objectName()), shown > 1 && w != boxes.last());
    }
    QCOMPARE(shown, static_cast<int>(boxes.size()) - 1);
}

// Shift+F1 in a box the view was scrolled away from: the box comes into view, the tip beside it.
void WorkingsTest::outOfViewComesIntoView()
{
    zoomTo(300);
    QWidget* yoga = control(feuille::testing::csbName(feuille::kSkillLineCount - 1));
    yoga->setFocus(Qt::TabFocusReason);
    auto* scroll = window_->findChild<QScrollArea*>();
    scroll->verticalScrollBar()->setValue(0);
    scroll->horizontalScrollBar()->setValue(0);
    QVERIFY(!QRect(QPoint(0, 0), scroll->viewport()->size())
                 .intersects(QRect(yoga->mapTo(scroll->viewport(), QPoint(0, 0)), yoga->size())));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1, Qt::ShiftModifier);
    checkBeside(yoga, "out of view");
    QVERIFY(QRect(QPoint(0, 0), scroll->viewport()->size())
                .contains(QRect(yoga->mapTo(scroll->viewport(), QPoint(0, 0)), yoga->size())));
}

// What Shift+F1 has a screen reader say and a braille line show: the result first, the signs
// speech leaves unsaid in words, the value's own line first, then whether it is out of date or
// typed over, then the lines it rests on.
void WorkingsTest::spokenForEar_data()
{
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("said");
    const QString kenJutsu = u"KenJutsu : FORCE 20 + AGILITE 18 + VOLONTE 19 = 57"_s;
    const QString kenJutsuSaid = u"KenJutsu 57 : FORCE 20 plus AGILITE 18 plus VOLONTE 19."_s;
    QTest::newRow("a sum") << kenJutsu << kenJutsuSaid;
    QTest::newRow("a CSB, its Score's line and its marker")
        << kenJutsu + u"\nCSB : (Score 57 + 5 Bushi + 5 caste « Samouraï ») div 5 = 13"_s
            + u"\nMarqueur + : Compétence à bonus, pour Bushi"_s
        << u"CSB 13 : Score 57 plus 5 Bushi plus 5 caste Samouraï, le tout divisé par 5. "_s
            + kenJutsuSaid + u" Marqueur plus : Compétence à bonus, pour Bushi."_s;
    QTest::newRow("a cap and a product of a sum")
        << u"CSB : min(2 Shugenja × (Score 24 + 10 × rang 1 + âge 21) ; 100) div 5 = 20"_s
        << u"CSB 20 : 2 Shugenja fois le total de Score 24 plus 10 fois rang 1 plus âge 21, au "
           u"plus 100, le tout divisé par 5."_s;
    QTest::newRow("divisions within a sum")
        << u"Bagarre : (VOLONTE 19 div 3 + 1 + AGILITE 18 div 3 + 1 + FORCE 20 div 3 + 1) div 3 "
           u"= 7"_s
        << u"Bagarre 7 : VOLONTE 19 divisé par 3 plus 1 plus AGILITE 18 divisé par 3 plus 1 plus "
           u"FORCE 20 divisé par 3 plus 1, le tout divisé par 3."_s;
    QTest::newRow("a product divided")
        << u"Social Mini. : 10 × rang 2 × 6 caste « Samouraï » div 10 = 12"_s
        << u"Social Mini. 12 : 10 fois rang 2 fois 6 caste Samouraï, le tout divisé par 10."_s;
    QTest::newRow("a sum taken away")
        << u"Points restants : Nombre de points à répartir 105 - (FORCE 20 + AGILITE 18) = 67"_s
        << u"Points restants 67 : Nombre de points à répartir 105 moins le total de FORCE 20 plus "
           u"AGILITE 18."_s;
    QTest::newRow("a ladder's band")
        << u"NMA : VITESSE 17, de 16 à 25 → 2"_s << u"NMA 2 : VITESSE 17, de 16 à 25."_s;
    QTest::newRow("out of date, two inputs")
        << u"Pas à jour : AGILITE vaut 17, 18 au calcul ; la caste est « Heimin », « Samouraï » "
           u"au calcul.\n"_s
            + kenJutsu
        << kenJutsuSaid
            + u" Pas à jour : AGILITE vaut 17, 18 au calcul. La caste est Heimin, Samouraï au "
              u"calcul."_s;
    QTest::newRow("typed over")
        << u"Modifié à la main : la règle donne 105.\nTOTAL : FORCE 20 + AGILITE 85 = 105"_s
        << u"TOTAL 105 : FORCE 20 plus AGILITE 85. Modifié à la main : la règle donne 105."_s;
}

void WorkingsTest::spokenForEar()
{
    QFETCH(QString, written);
    QFETCH(QString, said);
    QCOMPARE(SpokenWorking(written), said);
}

// Tabbing reads a box's short description, never its working.
void WorkingsTest::descriptionsStayShort()
{
    const auto description = [this](const QString& name) {
        return QAccessible::queryAccessibleInterface(control(name))->text(QAccessible::Description);
    };
    QCOMPARE(description(u"Score13"_s), QString());
    QCOMPARE(description(u"Score14"_s), QString());
    QCOMPARE(description(u"SpinEdit6"_s), u"Points restants : 0"_s);
}

// A button, or the karma points, which are chosen: nothing to show, and a word said; the message
// line, which the rules write, says so.
void WorkingsTest::keyOnAControlWithoutWorking()
{
    const std::pair<QString, QString> kSaid[] {
        { u"Button1"_s, u"Pas de calcul : cette valeur se choisit ou se saisit."_s },
        { u"SpinEdit7"_s, u"Pas de calcul : cette valeur se choisit ou se saisit."_s },
        { u"Edit194"_s, u"Pas de calcul : cette ligne montre le dernier message des règles."_s },
    };
    for (const auto& [name, said] : kSaid) {
        keyOn(control(u"Score13"_s));
        QVERIFY(tip());
        keyOn(control(name));
        QTRY_COMPARE(announced(), said);
        QVERIFY2(!tip(), qPrintable(name));
    }
}

FEUILLE_TEST_MAIN(WorkingsTest)
#include "workings_test.moc"
