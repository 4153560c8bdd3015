// How each value was reached, as the user asks for it: the mouse resting over a value, Shift+F1
// on the focused control, at 100 % and zoomed, and what a screen reader hears; the working says
// when the sheet has changed since it was computed.
#include "feuille.h"

#include "sheet_test_case.h"

#include "looks.h"
#include "worked_bushi.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScreen>
#include <QTest>
#include <QToolTip>

using namespace Qt::StringLiterals;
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
    void notUpToDate();
    void descriptionsStayShort();
    void keyOnAControlWithoutWorking();

private:
    void zoomTo(int percent);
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
    const auto checkTip = [&](const char* how) {
        QTRY_VERIFY2(tip(), how);
        QCOMPARE(QToolTip::text(), working);
        QCOMPARE(tip()->font().pixelSize(), pixels);
        const QRect screen = tip()->screen()->availableGeometry();
        QVERIFY2(screen.contains(tip()->frameGeometry()), how);
    };

    // The mouse resting over the box, moved there as the window system moves it.
    const QPoint centre = w->rect().center();
    QMouseEvent move(QEvent::MouseMove, centre, w->mapToGlobal(centre), Qt::NoButton, Qt::NoButton,
        Qt::NoModifier);
    QSpontaneKeyEvent::setSpontaneous(&move);
    qApp->notify(w, &move);
    checkTip("by the mouse");
    QToolTip::hideText();
    QTRY_VERIFY(!tip());

    // Shift+F1 on the focused box: the same, beside it, and said.
    w->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1, Qt::ShiftModifier);
    checkTip("by Shift+F1");
    QVERIFY(tip()->geometry().top() >= w->mapToGlobal(QPoint(0, 0)).y());
    QStringList said = working.split(u'\n');
    for (QString& line : said)
        if (!line.endsWith(u'.'))
            line += u'.';
    QTRY_COMPARE(announced(), said.join(u' '));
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
