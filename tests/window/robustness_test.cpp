// The sheet against hostile input, offscreen: presses through the accessibility interface while
// the error box is open, typed texts that look like markup or fill the screen, Qt's -reverse,
// the fonts it depends on, and the arrow keys after a refused Ninja.
#include "feuille.h"

#include "compositor_view.h"
#include "sheet_test_case.h"

#include "caste.h"
#include "looks.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QTextLayout>
#include <QTimer>
#include <QWindow>

using namespace Qt::StringLiterals;
using feuille::FixedDraw;
using feuille::testing::BoxSentence;
using feuille::testing::ClickIntoErrorBox;
using feuille::testing::CompositorPlaceOf;
using feuille::testing::kAge;
using feuille::testing::kRoll;

namespace {

QList<QMessageBox*> openBoxes()
{
    QList<QMessageBox*> boxes;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible())
            boxes << box;
    return boxes;
}

} // namespace

class RobustnessTest : public feuille::testing::SheetTestCase {
    Q_OBJECT

private slots:
    void pressesWhileTheBoxIsOpen();
    void closingTheWindowClosesTheBox();
    void boxShowsPlainText_data();
    void boxShowsPlainText();
    void longTextFitsTheScreen();
    void cutsBetweenCharacters_data();
    void cutsBetweenCharacters();
    void directionMarksStayInTheirText_data();
    void directionMarksStayInTheirText();
    void fontFaces();
    void reverseOptionKeepsTheLayout();
    void arrowKeysAfterARefusedNinja();

private:
    QString text(const QString& name) const
    {
        return static_cast<QLineEdit*>(control(name))->text();
    }
    // Puts `total` into TOTAL as a user would (pasted) and clicks compute; `inBox` runs while the
    // error box is open, which then is closed. False if no box came.
    bool computeWithTotal(const QString& total, const std::function<void(QMessageBox*)>& inBox);
};

bool RobustnessTest::computeWithTotal(
    const QString& total, const std::function<void(QMessageBox*)>& inBox)
{
    QTest::mouseClick(control(u"Button3"_s), Qt::LeftButton);
    QApplication::clipboard()->setText(total);
    QWidget* field = control(u"Edit183"_s);
    field->setFocus(Qt::TabFocusReason);
    static_cast<QLineEdit*>(field)->selectAll();
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);

    return ClickIntoErrorBox(control(u"Button1"_s), inBox);
}

// The box blocks the mouse and the keys, not the accessibility interface: a press of a button
// through it must start no computation, nor a box inside the one already open.
void RobustnessTest::pressesWhileTheBoxIsOpen()
{
    int boxes = 0;
    QString caste;
    const bool boxCame = computeWithTotal(u"x"_s, [&](QMessageBox*) {
        random_->roll = 90; // a new draw would show "Eta (Ninja?)"
        for (const QString& name : { u"Button1"_s, u"Button3"_s }) {
            QAccessibleActionInterface* actions
                = QAccessible::queryAccessibleInterface(control(name))->actionInterface();
            QVERIFY(actions);
            for (int i = 0; i < 20; ++i)
                actions->doAction(QAccessibleActionInterface::pressAction());
        }
        // A press clicks after a short animation: the buttons are down until then.
        for (const QString& name : { u"Button1"_s, u"Button3"_s })
            QTRY_VERIFY_WITH_TIMEOUT(
                !static_cast<QAbstractButton*>(control(name))->isDown(), 60000);
        QCoreApplication::processEvents();
        boxes = static_cast<int>(openBoxes().size());
        caste = text(u"EditCaste"_s);
    });
    QVERIFY(boxCame);
    QCOMPARE(boxes, 1);
    QCOMPARE(caste, u"Samouraï"_s);
    QVERIFY(openBoxes().isEmpty());

    // Once it is closed the buttons work again.
    QTest::mouseClick(control(u"Button3"_s), Qt::LeftButton);
    QCOMPARE(text(u"EditCaste"_s), u"Eta (Ninja?)"_s);
}

// The window closed while the box is open, as the Wayland compositor closes it (the window asked
// to close itself; the X window manager's request, which Qt drops, is turned into the same and
// tried in tests/a11y/atspi_check.py): both close, and the program would end.
void RobustnessTest::closingTheWindowClosesTheBox()
{
    QApplication::setQuitOnLastWindowClosed(false); // the test, not the window, ends the run
    bool boxClosed = false;
    QVERIFY(computeWithTotal(u"x"_s, [&](QMessageBox* box) {
        window_->windowHandle()->close();
        boxClosed = QTest::qWaitFor([box] { return !box->isVisible(); });
    }));
    QApplication::setQuitOnLastWindowClosed(true);
    QVERIFY(boxClosed);
    QVERIFY(!window_->isVisible());
    QVERIFY(openBoxes().isEmpty());
}

void RobustnessTest::boxShowsPlainText_data()
{
    QTest::addColumn<QString>("total");
    QTest::newRow("bold") << u"<b>105</b>"_s;
    QTest::newRow("link to a file") << u"<a href=\"file:///etc/hostname\">105</a>"_s;
    QTest::newRow("picture from disk") << u"<img src=\"/usr/share/pixmaps/debian-logo.png\">"_s;
    QTest::newRow("entity") << u"&lt;105&amp;"_s;
}

void RobustnessTest::boxShowsPlainText()
{
    QFETCH(QString, total);
    QString shown;
    Qt::TextFormat format = Qt::RichText;
    const bool boxCame = computeWithTotal(total, [&](QMessageBox* box) {
        auto* label = box->findChild<QLabel*>(u"qt_msgbox_label"_s);
        QVERIFY(label);
        shown = label->text();
        format = label->textFormat();
    });
    QVERIFY(boxCame);
    QCOMPARE(format, Qt::PlainText);
    QCOMPARE(shown, BoxSentence(total));
}

void RobustnessTest::directionMarksStayInTheirText_data()
{
    QTest::addColumn<QString>("total");
    QTest::newRow("a right-to-left override") << u"x\u202E12"_s;
    QTest::newRow("a right-to-left embedding") << u"\u202B12a"_s;
    QTest::newRow("Arabic letters") << u"\u0627\u0644\u0639\u062F\u062F"_s;
    QTest::newRow("a right-to-left mark left open") << u"12\u200F"_s;
}

// What web pages and chat programs put in copied text turns the quoted text only: the box's own
// sentence reads from left to right as written.
void RobustnessTest::directionMarksStayInTheirText()
{
    QFETCH(QString, total);
    QString shown;
    QFont font;
    QVERIFY(computeWithTotal(total, [&](QMessageBox* box) {
        shown = box->text();
        font = box->findChild<QLabel*>(u"qt_msgbox_label"_s)->font();
    }));
    QTextLayout layout(shown, font);
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    layout.setTextOption(option);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QTextLine line = layout.lineAt(0);
    const auto xOf = [&](const QString& word) {
        return line.cursorToX(static_cast<int>(shown.indexOf(word)));
    };
    QVERIFY2(xOf(u"' n'est"_s) < xOf(u"pas"_s) && xOf(u"pas"_s) < xOf(u"correcte"_s),
        "the sentence reads from left to right");
    QVERIFY2(xOf(u"'"_s) < xOf(u"' n'est"_s), "the quotes stand on either side of the text");
}

// The longest text a line edit takes: the box must still fit the screen, its OK button in reach.
void RobustnessTest::longTextFitsTheScreen()
{
    const QString words = u"12345 "_s.repeated(6000).left(32767);
    for (const QString& total : { words, u"1"_s.repeated(32767) }) {
        QRect box, screen;
        QString shown;
        const bool boxCame = computeWithTotal(total, [&](QMessageBox* b) {
            box = CompositorPlaceOf(b); // where the window system shows it
            screen = b->screen()->availableGeometry();
            shown = b->text();
        });
        QVERIFY(boxCame);
        QVERIFY2(screen.contains(box),
            qPrintable(u"box %1x%2 on a screen of %3x%4"_s.arg(box.width())
                           .arg(box.height())
                           .arg(screen.width())
                           .arg(screen.height())));
        QVERIFY(shown.startsWith(BoxSentence(total.left(20)).section(QChar(0x2069), 0, 0)));
        QVERIFY(shown.endsWith(BoxSentence(total.right(5)).section(QChar(0x2068), 1)));
        QVERIFY(shown.contains(u'…'));
        QVERIFY(shown.size() < total.size());
    }
}

// A text longer than a field takes, pasted into TOTAL, made of one character over and over:
// the field keeps the whole characters that fit (`kept` code units), the error box's sentence
// cuts it in the middle between two of them, and the copy holds what the field kept. A cut inside
// a character would show half of it: a lone surrogate drawn "?", a flag turned into another, a
// mark torn from its letter.
void RobustnessTest::cutsBetweenCharacters_data()
{
    QTest::addColumn<QString>("character");
    QTest::addColumn<int>("kept");

    const QString marks(32766, QChar(0x0301));
    QTest::newRow("letters") << u"a"_s << 32767;
    QTest::newRow("emoji, a pair of surrogates each") << u"\U0001F600"_s << 32766;
    QTest::newRow("a letter under its mark") << u"e\u0301"_s << 32766;
    QTest::newRow("families joined by zero-width joiners")
        << u"\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466"_s << 32758;
    QTest::newRow("flags, two regional indicators each") << u"\U0001F1EB\U0001F1F7"_s << 32764;
    QTest::newRow("one letter under as many marks as a field takes") << u"a"_s + marks << 32767;
    QTest::newRow("one letter under more marks than a field takes")
        << u"a"_s + marks + QChar(0x0301) << 0;
}

void RobustnessTest::cutsBetweenCharacters()
{
    QFETCH(QString, character);
    QFETCH(int, kept);
    const QString pasted = character.repeated(40000 / character.size() + 1);
    QString quoted;
    QVERIFY(computeWithTotal(pasted, [&](QMessageBox* box) {
        quoted = box->text().section(QChar(0x2068), 1).section(QChar(0x2069), 0, 0);
    }));
    const QString field = text(u"Edit183"_s);
    QCOMPARE(field.size(), kept);
    QCOMPARE(field, pasted.left(kept));

    const qsizetype cut = quoted.indexOf(u'…');
    if (cut < 0) {
        QCOMPARE(quoted, field);
    } else {
        const QString head = quoted.left(cut), tail = quoted.mid(cut + 1);
        QVERIFY(field.startsWith(head) && field.endsWith(tail));
        QVERIFY2(head.size() % character.size() == 0 && tail.size() % character.size() == 0,
            qPrintable(u"the box keeps %1 and %2 code units"_s.arg(head.size()).arg(tail.size())));
    }

    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_));
    QTest::keyClick(
        QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    const QString copy = QApplication::clipboard()->text();
    QVERIFY(copy.contains(u"\nTOTAL"_s));
    QVERIFY(copy.contains(field));
}

// The layout was drawn for Arial's and Times New Roman's metrics, which Liberation Sans and
// Liberation Serif have; any other face pushes captions into their boxes.
void RobustnessTest::fontFaces()
{
    QCOMPARE(QFontInfo(SystemFont()).family(), u"Liberation Sans"_s);
    QCOMPARE(QFontInfo(window_->font()).family(), u"Liberation Sans"_s);
    QCOMPARE(QFontInfo(control(u"SpinEdit6"_s)->font()).family(), u"Liberation Sans"_s);
    QCOMPARE(QFontInfo(QFont(u"Times New Roman"_s)).family(), u"Liberation Serif"_s);
}

// Qt's -reverse sets the application right to left before the program starts: the sheet must
// look exactly as it does left to right, captions beside their own boxes.
void RobustnessTest::reverseOptionKeepsTheLayout()
{
    const QImage leftToRight = window_->grab().toImage();
    window_->hide();
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    TFeuille::prepareApplication();
    auto reversed = std::make_unique<TFeuille>(std::make_unique<FixedDraw>(kRoll, kAge));
    reversed->show();
    QVERIFY(feuille::testing::WaitForWindowActive(reversed.get()));
    const QImage rightToLeft = reversed->grab().toImage();
    for (const auto* radio : reversed->findChildren<QRadioButton*>())
        QVERIFY(radio->isLeftToRight());
    QCOMPARE(rightToLeft.size(), leftToRight.size());
    QRect differs;
    for (int y = 0; y < rightToLeft.height(); ++y)
        for (int x = 0; x < rightToLeft.width(); ++x)
            if (rightToLeft.pixel(x, y) != leftToRight.pixel(x, y))
                differs |= QRect(x, y, 1, 1);
    QVERIFY2(differs.isNull(),
        qPrintable(u"the sheet under -reverse differs in %1,%2 %3x%4"_s.arg(differs.x())
                       .arg(differs.y())
                       .arg(differs.width())
                       .arg(differs.height())));
}

// A refused Ninja checks the earlier button again and leaves the focus on Ninja: the arrow keys
// go on from there, choosing as they go, and never come back to the earlier button by themselves.
void RobustnessTest::arrowKeysAfterARefusedNinja()
{
    QTest::mouseClick(control(u"RadioButton1"_s), Qt::LeftButton); // Bushi, before Ninja
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right); // onto Ninja: refused
    QVERIFY(static_cast<QRadioButton*>(control(u"RadioButton1"_s))->isChecked());
    QCoreApplication::processEvents();
    QCOMPARE(QApplication::focusWidget(), control(u"RadioButton6"_s));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right); // Gakusho, after Ninja
    QVERIFY(static_cast<QRadioButton*>(control(u"RadioButton4"_s))->isChecked());
    QCOMPARE(text(u"Edit2"_s), u"80"_s);

    // With no earlier choice too, and Space on the refused button: it stays unchosen, focused.
    window_->findChild<QWidget*>(u"Button3"_s)->setFocus();
    cleanup();
    init();
    control(u"RadioButton6"_s)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QVERIFY(!static_cast<QRadioButton*>(control(u"RadioButton6"_s))->isChecked());
    QCoreApplication::processEvents();
    QCOMPARE(QApplication::focusWidget(), control(u"RadioButton6"_s));
}

FEUILLE_TEST_MAIN(RobustnessTest)
#include "robustness_test.moc"
