// The sheet as assistive tools meet it, offscreen: texts and values set through Qt's
// accessibility interfaces reach the rules exactly as typing does, and the rules' feedback is
// handed to screen readers as a notification. The real screen reader is tested in tests/a11y.
#include "feuille.h"

#include "control_names.h"
#include "sheet_test_case.h"

#include "caste.h"
#include "profession.h"
#include "spoken.h"

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <limits>
#include <utility>

using namespace Qt::StringLiterals;
using namespace feuille;
using namespace feuille::testing;

namespace {

// Counts the times a widget is shown: each show of the notification is one announcement.
class ShowCounter final : public QObject {
public:
    int shows = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Show)
            ++shows;
        return false;
    }
};

} // namespace

class AccessibilityTest : public SheetTestCase {
    Q_OBJECT

private slots:
    void textsSetFromOutside_data();
    void textsSetFromOutside();
    void totalSetFromOutsideIsComputed();
    void editsAtOddOffsets_data();
    void editsAtOddOffsets();
    void valueInterface();
    void announcements_data();
    void announcements();
    void sameSentenceIsAnnouncedAgain();
    void drawFitsABrailleLine();
    void burstsSaidOnce_data();
    void burstsSaidOnce();

private:
    QAccessibleInterface* accessible(const QString& name) const;
    QString announced() const;
    void play(const QStringList& steps);
    void settle();
};

QAccessibleInterface* AccessibilityTest::accessible(const QString& name) const
{
    return QAccessible::queryAccessibleInterface(control(name));
}

// What the notification object last told screen readers.
QString AccessibilityTest::announced() const { return Announced(window_); }

// Texts set from outside an event are taken once control is back in the event loop.
void AccessibilityTest::settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

// One step per entry: "click NAME" with the mouse, "key SEQUENCE" at the focused control ("key
// Ctrl++"), "copy Feuille" (Ctrl+Shift+C), or, as an assistive tool would through the
// editable-text interface, "set NAME TEXT" (the whole text), "insert NAME OFFSET TEXT", "delete
// NAME FROM TO", "replace NAME FROM TO TEXT", and through the text interface "caret NAME OFFSET",
// "select NAME FROM TO".
void AccessibilityTest::play(const QStringList& steps)
{
    for (const QString& step : steps) {
        const QStringList words = step.split(u' ');
        const QString& action = words.at(0);
        const QString& name = words.at(1);
        if (action == u"click") {
            QTest::mouseClick(control(name), Qt::LeftButton);
            settle();
            continue;
        }
        if (action == u"key") { // a key sequence ("Ctrl++"), at the focused control
            QTest::keySequence(QApplication::focusWidget(), QKeySequence(name));
            settle();
            continue;
        }
        if (action == u"copy") { // Ctrl+Shift+C, from the focused control
            QTest::keyClick(
                QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
            settle();
            continue;
        }
        if (action == u"caret") {
            accessible(name)->textInterface()->setCursorPosition(words.at(2).toInt());
            continue;
        }
        if (action == u"select") {
            accessible(name)->textInterface()->setSelection(
                0, words.at(2).toInt(), words.at(3).toInt());
            continue;
        }
        QAccessibleEditableTextInterface* edit = accessible(name)->editableTextInterface();
        QVERIFY2(edit, qPrintable(name));
        if (action == u"set") // what the accessibility bus's SetTextContents does
            edit->replaceText(
                0, accessible(name)->textInterface()->characterCount(), words.mid(2).join(u' '));
        else if (action == u"insert")
            edit->insertText(words.at(2).toInt(), words.mid(3).join(u' '));
        else if (action == u"delete")
            edit->deleteText(words.at(2).toInt(), words.at(3).toInt());
        else if (action == u"replace")
            edit->replaceText(words.at(2).toInt(), words.at(3).toInt(), words.mid(4).join(u' '));
        else
            QFAIL(qPrintable(u"unknown step: "_s + step));
        settle();
    }
}

// Each row: what the tool did, then what the controls show and the record holds.
void AccessibilityTest::textsSetFromOutside_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("karma set: the pool follows") << QStringList { u"click RadioButton1"_s,
        u"set SpinEdit7 12"_s } << QStringList { u"SpinEdit7=12"_s, u"Edit2=107"_s };
    QTest::newRow("karma edited in place: the pool follows each edit") << QStringList {
        u"click RadioButton1"_s, u"insert SpinEdit7 0 12"_s, u"delete SpinEdit7 1 3"_s
    } << QStringList { u"SpinEdit7=1"_s, u"Edit2=96"_s };
    QTest::newRow("FORCE set within the pool: TOTAL follows")
        << QStringList { u"click RadioButton5"_s, u"set SpinEdit6 30"_s }
        << QStringList { u"SpinEdit6=30"_s, u"Edit183=30"_s };
    QTest::newRow("FORCE set past the pool: stepped back")
        << QStringList { u"set SpinEdit6 5"_s }
        << QStringList { u"SpinEdit6=0"_s, u"Edit183=0"_s,
               u"Edit194=Vous ne pouvez pas dépasser 0"_s };
    QTest::newRow("a spin text out of the bounds stays until the box is left")
        << QStringList { u"click RadioButton5"_s, u"set SpinEdit5 55"_s }
        << QStringList { u"SpinEdit5=55"_s, u"Edit183=55"_s };
    QTest::newRow("letters set into a spin box are taken back")
        << QStringList { u"click RadioButton5"_s, u"set SpinEdit6 7"_s, u"insert SpinEdit6 1 x"_s }
        << QStringList { u"SpinEdit6=7"_s, u"Edit183=7"_s };
    QTest::newRow("a field keeps the text set")
        << QStringList { u"set EditCaste Heimin"_s, u"insert Edit194 0 Note : "_s }
        << QStringList { u"EditCaste=Heimin"_s, u"Edit194=Note : "_s + qs(kStartMessage) };
}

void AccessibilityTest::textsSetFromOutside()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, expected);
    play(steps);
    for (const QString& e : expected) {
        const QString name = e.section(u'=', 0, 0);
        QCOMPARE(name + u'=' + shown(name), e);
    }
    // The record holds what the controls show.
    for (int s = 0; s < kSpinCount; ++s)
        QCOMPARE(shown(spinName(s)), qs(window_->sheet().spinText(static_cast<Spin>(s))));
    for (int f = 0; f < kFieldCount; ++f)
        QCOMPARE(shown(fieldName(f)), qs(window_->sheet().field(static_cast<Field>(f))));
}

// The computation reads TOTAL back: a text set from outside is what it finds.
void AccessibilityTest::totalSetFromOutsideIsComputed()
{
    play({ u"click Button3"_s, u"set Edit183 abc"_s });
    QString text;
    QVERIFY(
        ClickIntoErrorBox(control(u"Button1"_s), [&](QMessageBox* box) { text = box->text(); }));
    QCOMPARE(text, BoxSentence(u"abc"_s));
}

// A tool's offsets past either end of the text, up to an int's limits, and reversed ranges:
// what it reads, edits, selects and where it puts the caret, against the text as it is. What
// the bus's CopyText and CutText read is text(), PasteText inserts.
void AccessibilityTest::editsAtOddOffsets_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("step");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<int>("caret"); // -1: not looked at

    const QString abc = u"abc"_s;
    const auto edit = [&](const char* what, const QString& step, const QString& after) {
        QTest::newRow(what) << u"EditCaste"_s << abc << step << after << QString() << -1;
    };
    edit("insert just past the end", u"insert EditCaste 4 X"_s, u"abcX"_s);
    edit("insert far past the end", u"insert EditCaste 1000000 X"_s, u"abcX"_s);
    edit("insert at 2^31 - 2", u"insert EditCaste 2147483646 X"_s, u"abcX"_s);
    edit("insert before the start", u"insert EditCaste -1 X"_s, u"Xabc"_s);
    edit("insert at -2^31", u"insert EditCaste -2147483648 X"_s, u"Xabc"_s);
    edit("delete from before the start", u"delete EditCaste -5 2"_s, u"c"_s);
    edit("delete past the end", u"delete EditCaste 1 2147483647"_s, u"a"_s);
    edit("delete from -2^31 to 2^31 - 1", u"delete EditCaste -2147483648 2147483647"_s, {});
    edit("delete a reversed range", u"delete EditCaste 2 1"_s, abc);
    edit("replace from before the start", u"replace EditCaste -3 1 Z"_s, u"Zbc"_s);
    edit("replace a reversed range", u"replace EditCaste 3 0 Z"_s, abc);
    // The field's length limit holds: the text inserted is cut, not what the field held.
    edit("insert more than the field takes", u"insert EditCaste 0 "_s + QString(40000, u'x'),
        QString(32764, u'x') + abc);
    QTest::newRow("a spin box: delete from before the start")
        << u"SpinEdit7"_s << u"12"_s << u"delete SpinEdit7 -1 1"_s << u"2"_s << QString() << -1;
    const auto caret = [&](const char* what, const QString& step, const QString& selected, int at) {
        QTest::newRow(what) << u"EditCaste"_s << abc << step << abc << selected << at;
    };
    caret("caret past the end", u"caret EditCaste 2147483647"_s, {}, 3);
    caret("caret before the start", u"caret EditCaste -7"_s, {}, 0);
    caret("select from before the start", u"select EditCaste -5 2"_s, u"ab"_s, 2);
    caret("select from -2^31 to 2^31 - 1", u"select EditCaste -2147483648 2147483647"_s, abc, 3);
    caret("select a reversed range", u"select EditCaste 2 -2147483648"_s, {}, -1);
}

void AccessibilityTest::editsAtOddOffsets()
{
    QFETCH(QString, name);
    QFETCH(QString, before);
    QFETCH(QString, step);
    QFETCH(QString, after);
    QFETCH(QString, selected);
    QFETCH(int, caret);
    play({ u"set "_s + name + u' ' + before, step });
    QCOMPARE(shown(name), after);
    // What the bus's CopyText and CutText read of a range, within the text as it is.
    QAccessibleTextInterface* text = accessible(name)->textInterface();
    QCOMPARE(text->text(-5, 2), after.left(2));
    QCOMPARE(text->text(2, -2147483647 - 1), QString());
    int start = 0, end = 0;
    text->selection(0, &start, &end);
    QCOMPARE(text->text(start, end), selected);
    if (caret >= 0)
        QCOMPARE(text->cursorPosition(), caret);
    // The record holds what the box shows.
    const bool spin = name.startsWith(u"SpinEdit"_s);
    QCOMPARE(spin ? qs(window_->sheet().spinText(Spin::Karma))
                  : qs(window_->sheet().field(Field::Caste)),
        after);
}

void AccessibilityTest::valueInterface()
{
    for (const SpinInfo& s : kSpins) {
        const QString name = spinName(static_cast<int>(s.spin));
        QAccessibleValueInterface* v = accessible(name)->valueInterface();
        QVERIFY2(v, qPrintable(name));
        QCOMPARE(v->currentValue(), QVariant(0));
        QCOMPARE(v->minimumValue(), QVariant(s.lower));
        QCOMPARE(v->maximumValue(), QVariant(s.upper));
        QCOMPARE(v->minimumStepSize(), QVariant(1));
    }
    QAccessibleValueInterface* force = accessible(u"SpinEdit6"_s)->valueInterface();
    QAccessibleValueInterface* karma = accessible(u"SpinEdit7"_s)->valueInterface();

    // No pool yet: the guard steps the value back at once.
    force->setCurrentValue(5);
    QCOMPARE(shown(u"SpinEdit6"_s), u"0"_s);
    QCOMPARE(shown(u"Edit194"_s), u"Vous ne pouvez pas dépasser 0"_s);

    play({ u"click RadioButton5"_s });
    force->setCurrentValue(30);
    QCOMPARE(shown(u"SpinEdit6"_s), u"30"_s);
    QCOMPARE(shown(u"Edit183"_s), u"30"_s);
    QCOMPARE(force->currentValue(), QVariant(30));
    force->setCurrentValue(99); // within the bounds, as the box's arrows would stop
    QCOMPARE(shown(u"SpinEdit6"_s), u"40"_s);
    QCOMPARE(shown(u"Edit183"_s), u"40"_s);
    karma->setCurrentValue(7);
    QVERIFY2(shown(u"Edit2"_s) == u"107"_s,
        qPrintable(u"the pool shows "_s + shown(u"Edit2"_s)
            + u", not Budoka's base of 100 and the 7 karma points (kBudokaBase, core/profession.h)"_s));

    // Whatever number a tool sends, the rules see a value within the bounds: past an int's
    // range, infinite, a fraction (rounded). Not a number changes nothing: the box keeps what
    // the value before it left. Bushi's pool leaves room for each.
    play({ u"click RadioButton1"_s });
    const double infinity = std::numeric_limits<double>::infinity();
    const std::pair<double, QString> extremes[] {
        { -2147483649.0, u"0"_s },
        { 2147483648.0, u"40"_s },
        { 1e300, u"40"_s },
        { -infinity, u"0"_s },
        { infinity, u"40"_s },
        { std::numeric_limits<double>::quiet_NaN(), u"40"_s },
        { 12.6, u"13"_s },
    };
    for (const auto& [sent, seen] : extremes) {
        force->setCurrentValue(sent);
        QVERIFY2(shown(u"SpinEdit6"_s) == seen,
            qPrintable(u"%1 gives %2, not %3"_s.arg(sent).arg(shown(u"SpinEdit6"_s), seen)));
    }
    karma->setCurrentValue(-1e300);
    QCOMPARE(shown(u"SpinEdit7"_s), u"0"_s);

    // A text typed out of the bounds reads as the bound it stands for.
    play({ u"set SpinEdit5 55"_s });
    QCOMPARE(accessible(u"SpinEdit5"_s)->valueInterface()->currentValue(), QVariant(40));
}

void AccessibilityTest::announcements_data()
{
    QTest::addColumn<int>("roll");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("expected");

    QTest::newRow("the guard's refusal")
        << 12 << QStringList { u"set SpinEdit6 5"_s } << u"Vous ne pouvez pas dépasser 0"_s;
    QTest::newRow("the draw") << 12 << QStringList { u"click Button3"_s }
                              << u"Samouraï, Moyen, 18 ans."_s;
    QTest::newRow("the refused Ninja, and where it leaves the user")
        << 12 << QStringList { u"click Button3"_s, u"click RadioButton6"_s }
        << qs(kNinjaRefused) + u" Ninja, non choisi ; aucune profession n'est choisie."_s;
    QTest::newRow("the refused Ninja after Bushi")
        << 12
        << QStringList { u"click Button3"_s, u"click RadioButton1"_s, u"click RadioButton6"_s }
        << qs(kNinjaRefused) + u" Ninja, non choisi ; la profession reste Bushi."_s;
    QTest::newRow("compute without a caste")
        << 12 << QStringList { u"click Button1"_s }
        << u"Tirez la caste de votre personnage avant tout !"_s;
    QTest::newRow("the sheet copied")
        << 12 << QStringList { u"copy Feuille"_s } << u"Feuille copiée dans le presse-papiers."_s;
    QTest::newRow("a profession: the pool")
        << 12 << QStringList { u"click RadioButton2"_s } << u"Nombre de points à répartir : 80."_s;
    QTest::newRow("the karma points: the pool")
        << 12 << QStringList { u"click RadioButton1"_s, u"set SpinEdit7 12"_s }
        << u"Nombre de points à répartir : 107."_s;
    QTest::newRow("an attribute: the points left")
        << 12 << QStringList { u"click RadioButton1"_s, u"set SpinEdit6 20"_s }
        << u"Points restants : 75."_s;
    QTest::newRow("compute with points left")
        << 12 << QStringList { u"click Button3"_s, u"click RadioButton1"_s, u"click Button1"_s }
        << u"Vous n'avez pas réparti tous vos points !!! Compétences calculées."_s;
    QTest::newRow("a zoom step") << 12 << QStringList { u"key Ctrl++"_s } << u"Zoom 125 %"_s;
    QTest::newRow("the zoom at its end, where it stays")
        << 12 << QStringList(8, u"key Ctrl++"_s) << u"Zoom 300 %"_s;
    QTest::newRow("the zoom back to 100")
        << 12 << QStringList { u"key Ctrl++"_s, u"key Ctrl++"_s, u"key Ctrl+0"_s }
        << u"Zoom 100 %"_s;
    // TOTAL one below or one above the pool; then a Ninja's points kept by a Shugenja.
    const QStringList shugenjaFull { u"click Button3"_s, u"click RadioButton2"_s,
        u"set SpinEdit6 40"_s, u"set SpinEdit5 40"_s };
    QTest::newRow("compute with TOTAL one below the pool")
        << 12 << (QStringList(shugenjaFull) << u"set Edit183 79"_s << u"click Button1"_s)
        << u"Vous n'avez pas réparti tous vos points !!! Compétences calculées."_s;
    QTest::newRow("compute with TOTAL one above the pool")
        << 12 << (QStringList(shugenjaFull) << u"set Edit183 81"_s << u"click Button1"_s)
        << u"Vous avez réparti 81 points sur 80 !!! Compétences calculées."_s;
    QTest::newRow("compute with more points spread than the new pool")
        << 90
        << QStringList { u"click Button3"_s, u"set SpinEdit7 5"_s, u"click RadioButton6"_s,
               u"set SpinEdit6 40"_s, u"set SpinEdit5 40"_s, u"set SpinEdit4 20"_s,
               u"click RadioButton2"_s, u"click Button1"_s }
        << u"Vous avez réparti 100 points sur 85 !!! Compétences calculées."_s;
    QTest::newRow("compute with every point placed")
        << 12
        << QStringList { u"click Button3"_s, u"click RadioButton2"_s, u"set SpinEdit6 40"_s,
               u"set SpinEdit5 40"_s, u"click Button1"_s }
        << u"Compétences calculées."_s;
}

void AccessibilityTest::announcements()
{
    QFETCH(int, roll);
    QFETCH(QStringList, steps);
    QFETCH(QString, expected);
    random_->roll = roll;
    play(steps);
    // After many changes the announcement waits for assistive tools to take them: a wait of a
    // few seconds at most, however long a loaded machine takes over it.
    QTRY_COMPARE_WITH_TIMEOUT(announced(), expected, 60000);
    QVERIFY(control(u"Annonce"_s)->isVisible());
}

// A refusal repeated leaves the message line as it was, but the user must hear it again.
void AccessibilityTest::sameSentenceIsAnnouncedAgain()
{
    ShowCounter counter;
    control(u"Annonce"_s)->installEventFilter(&counter);
    QWidget* focused = QApplication::focusWidget();
    play({ u"set SpinEdit6 5"_s });
    settle();
    QCOMPARE(counter.shows, 1);
    play({ u"set SpinEdit6 3"_s });
    settle();
    QCOMPARE(counter.shows, 2);
    QCOMPARE(announced(), u"Vous ne pouvez pas dépasser 0"_s);
    QCOMPARE(QApplication::focusWidget(), focused); // spoken without moving the focus
}

// Every draw's result, caste, rank and age, within the 40 cells of a braille line, where a
// flash shows it whole.
void AccessibilityTest::drawFitsABrailleLine()
{
    for (int roll = 1; roll <= 100; ++roll)
        for (int age = 16; age <= 21; ++age) {
            CharacterSheet sheet { SpinChange };
            ApplyCasteDraw(sheet, roll, age);
            const QString said = DrawnText(sheet);
            QVERIFY2(said.size() <= 40 && said.contains(qs(sheet.field(Field::Caste)))
                    && said.contains(qs(sheet.field(Field::Rank)))
                    && said.contains(QString::number(age)),
                qPrintable(said));
        }
}

// Keys come faster than the notification is shown (the program busy a moment): what they ask
// to say is said once, each sentence once, the zoom where it stands last.
void AccessibilityTest::burstsSaidOnce_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QList<QKeyCombination>>("keys");
    QTest::addColumn<QString>("expected");
    const QKeyCombination help(Qt::ShiftModifier, Qt::Key_F1);
    const QKeyCombination zoomIn(Qt::ControlModifier, Qt::Key_Plus);
    const QKeyCombination copy(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_C);
    const QKeyCombination five(Qt::NoModifier, Qt::Key_5);
    QTest::newRow("Shift+F1 five times")
        << u"SpinEdit6"_s << QList<QKeyCombination>(5, help)
        << u"Points restants 0 : Nombre de points à répartir 0 moins le total de FORCE 0 plus "
           u"AGILITE 0 plus VITESSE 0 plus SANTE 0 plus INTELLIGENCE 0 plus VOLONTE 0."_s;
    QTest::newRow("three zoom steps")
        << u"SpinEdit6"_s << QList<QKeyCombination>(3, zoomIn) << u"Zoom 175 %"_s;
    QTest::newRow("three copies") << u"SpinEdit6"_s << QList<QKeyCombination>(3, copy)
                                  << u"Feuille copiée dans le presse-papiers."_s;
    QTest::newRow("the same refusal twice")
        << u"SpinEdit6"_s << QList<QKeyCombination>(2, five) << u"Vous ne pouvez pas dépasser 0"_s;
    QTest::newRow("a zoom, a copy, a zoom")
        << u"SpinEdit6"_s << QList<QKeyCombination> { zoomIn, copy, zoomIn }
        << u"Feuille copiée dans le presse-papiers. Zoom 150 %"_s;
}

void AccessibilityTest::burstsSaidOnce()
{
    QFETCH(QString, box);
    QFETCH(QList<QKeyCombination>, keys);
    QFETCH(QString, expected);
    control(box)->setFocus(Qt::TabFocusReason);
    settle();
    ShowCounter counter;
    control(u"Annonce"_s)->installEventFilter(&counter);
    // No turn of the event loop between the keys.
    for (const QKeyCombination k : keys)
        QTest::keyClick(QApplication::focusWidget(), k.key(), k.keyboardModifiers());
    QTRY_COMPARE(counter.shows, 1);
    QCOMPARE(announced(), expected);
    settle();
    QCOMPARE(counter.shows, 1);
}

FEUILLE_TEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
