// Ctrl+Shift+C as a user meets it: the worked Bushi made with clicks and typing, then the key
// pressed from every control of the window, with the focus and selections checked afterwards.
#include "feuille.h"

#include "sheet_test_case.h"

#include "caste.h"
#include "profession.h"
#include "sheet_text.h"
#include "text_difference.h"
#include "worked_bushi.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QTest>

using namespace Qt::StringLiterals;
namespace worked = feuille::testing::worked;

namespace {

constexpr Qt::KeyboardModifiers kCtrlShift = Qt::ControlModifier | Qt::ShiftModifier;

QString clipboardText() { return QGuiApplication::clipboard()->text(); }

// The first line where the clipboard and the sheet's text part, or "" when they are the same.
std::string clipboardDifference(const std::string& sheetText)
{
    return feuille::testing::FirstDifference(clipboardText().toStdString(), sheetText);
}

QLineEdit* editOf(QWidget* w)
{
    auto* edit = qobject_cast<QLineEdit*>(w);
    return edit ? edit : w->findChild<QLineEdit*>(); // a spin box's own line edit
}

} // namespace

class ClipboardTest : public feuille::testing::SheetTestCase {
    Q_OBJECT

public:
    ClipboardTest()
        : SheetTestCase(worked::kCasteRoll, worked::kAge)
    {
    }

private slots:
    void init();

    void copiesTheWorkedBushi();
    void keepsFocusAndSelection_data();
    void keepsFocusAndSelection();
    void worksFromEveryControl();
    void worksInTheErrorBox();
    void copyKeysOfTheToolkit_data();
    void copyKeysOfTheToolkit();
    void saidInTheAccessibleDescription();

private:
    void type(const QString& name, const QString& text);
    // The sheet's text, which the clipboard must hold.
    std::string expected() const { return feuille::SheetText(window_->sheet()); }
};

void ClipboardTest::init()
{
    SheetTestCase::init();
    QGuiApplication::clipboard()->clear();
}

// The error box, over the sheet, takes the key too; the box stays open.
void ClipboardTest::worksInTheErrorBox()
{
    QTest::mouseClick(control(u"Button3"_s), Qt::LeftButton);
    type(u"Edit183"_s, u"x"_s);
    QGuiApplication::clipboard()->clear();
    bool stillOpen = false;
    QVERIFY(feuille::testing::ClickIntoErrorBox(control(u"Button1"_s), [&](QMessageBox* box) {
        QTest::keyClick(box, Qt::Key_C, kCtrlShift);
        stillOpen = box->isVisible();
    }));
    const std::string differs = clipboardDifference(expected());
    QVERIFY2(differs.empty(), differs.c_str());
    QVERIFY(stillOpen);
}

void ClipboardTest::type(const QString& name, const QString& text)
{
    feuille::testing::TypeInto(control(name), text);
}

void ClipboardTest::copiesTheWorkedBushi()
{
    QTest::mouseClick(control(u"Button3"_s), Qt::LeftButton);
    type(u"SpinEdit7"_s, QString::number(worked::kKarma));
    QTest::mouseClick(control(u"RadioButton1"_s), Qt::LeftButton);
    const QStringList attributes { u"SpinEdit6"_s, u"SpinEdit5"_s, u"SpinEdit4"_s, u"SpinEdit3"_s,
        u"SpinEdit2"_s, u"SpinEdit1"_s };
    for (int a = 0; a < attributes.size(); ++a)
        type(attributes[a], QString::number(worked::kAttributes[static_cast<std::size_t>(a)]));
    QTest::mouseClick(control(u"Button1"_s), Qt::LeftButton);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, kCtrlShift);
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    QVERIFY(data && data->hasText());
    const std::string differs = feuille::testing::FirstDifference(
        data->data(u"text/plain"_s).toStdString(), worked::BushiText());
    QVERIFY2(differs.empty(), differs.c_str());
}

void ClipboardTest::keepsFocusAndSelection_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("start"); // the selection, or the cursor alone when length is 0
    QTest::addColumn<int>("length");
    QTest::newRow("rank field, part of it selected") << u"EditRang"_s << 1 << 1;
    QTest::newRow("message line, a word selected") << u"Edit194"_s << 0 << 11;
    QTest::newRow("KenJutsu Score, cursor inside") << u"Score13"_s << 1 << 0;
    QTest::newRow("FORCE spin box, all selected") << u"SpinEdit6"_s << 0 << 1;
    QTest::newRow("Points de Karma, cursor at the end") << u"SpinEdit7"_s << 1 << 0;
}

void ClipboardTest::keepsFocusAndSelection()
{
    QFETCH(QString, name);
    QFETCH(int, start);
    QFETCH(int, length);
    QWidget* w = control(name);
    w->setFocus(Qt::MouseFocusReason);
    QLineEdit* edit = editOf(w);
    if (length > 0)
        edit->setSelection(start, length);
    else
        edit->setCursorPosition(start);
    const QString text = edit->text();
    const QString selected = edit->selectedText();
    const int cursor = edit->cursorPosition();
    QCOMPARE(selected.size(), length);

    QTest::keyClick(w, Qt::Key_C, kCtrlShift);

    const std::string differs = clipboardDifference(expected());
    QVERIFY2(differs.empty(), differs.c_str());
    QCOMPARE(QApplication::focusWidget(), w);
    QCOMPARE(edit->text(), text);
    QCOMPARE(edit->selectedText(), selected);
    QCOMPARE(edit->cursorPosition(), cursor);
}

// No control claims the key for itself (a ShortcutOverride it accepted would keep the shortcut
// from firing), and the key changes nothing in any of them.
void ClipboardTest::worksFromEveryControl()
{
    int controls = 0;
    for (QWidget* w : window_->findChildren<QWidget*>()) {
        // Exclusive radio buttons leave the tab chain but for one; a spin box hands its focus on.
        if (w->focusPolicy() == Qt::NoFocus || w->focusProxy() || !w->isVisibleTo(window_))
            continue;
        ++controls;
        const QString name = w->objectName();
        w->setFocus(Qt::TabFocusReason);
        QVERIFY2(w->hasFocus(), qPrintable(name));

        QKeyEvent override(QEvent::ShortcutOverride, Qt::Key_C, kCtrlShift, u"\x03"_s);
        override.ignore();
        QApplication::sendEvent(w, &override);
        QVERIFY2(!override.isAccepted(), qPrintable(name + u" takes Ctrl+Shift+C"_s));

        QGuiApplication::clipboard()->clear();
        const QString before = shown(w); // what the user sees of it, which the key leaves alone
        const std::string record = feuille::SheetText(window_->sheet());
        QTest::keyClick(w, Qt::Key_C, kCtrlShift);
        const std::string differs = clipboardDifference(record);
        QVERIFY2(differs.empty(), qPrintable(name + u": "_s + QString::fromStdString(differs)));
        QCOMPARE(shown(w), before);
        QCOMPARE(feuille::SheetText(window_->sheet()), record);
        QCOMPARE(QApplication::focusWidget(), w);
    }
    // The buttons, the spin boxes, the profession buttons and every field and skill box.
    QCOMPARE(controls,
        2 + feuille::kSpinCount + feuille::kProfessionCount + feuille::kFieldCount
            + 2 * feuille::kSkillLineCount);
}

// The toolkit's and the desktops' keys for "copy" copy a field's selection, the keypad's Insert
// (its 0 with Num Lock off) too, though the same physical key with Ctrl and Num Lock on resets
// the zoom. Each pressed at 150 %, with part of the rank field selected, as X11 and Wayland
// deliver it: the code of its physical key (evdev's, plus 8) and its key symbol.
void ClipboardTest::copyKeysOfTheToolkit_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<uint>("scanCode");
    QTest::addColumn<uint>("keySymbol");
    QTest::addColumn<bool>("copies");
    QTest::addColumn<int>("percent");

    const int ctrl = Qt::ControlModifier;
    const int keypad = Qt::KeypadModifier;
    QTest::newRow("Ctrl+C") << int(Qt::Key_C) << ctrl << u"\x03"_s << 54u << 0x63u << true << 150;
    QTest::newRow("Ctrl+Insert, the main key")
        << int(Qt::Key_Insert) << ctrl << QString() << 118u << 0xff63u << true << 150;
    QTest::newRow("Ctrl+Insert on the keypad, Num Lock off")
        << int(Qt::Key_Insert) << (ctrl | keypad) << QString() << 90u << 0xff9eu << true << 150;
    QTest::newRow("Ctrl+0 on the keypad, Num Lock on")
        << int(Qt::Key_0) << (ctrl | keypad) << u"0"_s << 90u << 0xffb0u << false << 100;
}

void ClipboardTest::copyKeysOfTheToolkit()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, text);
    QFETCH(uint, scanCode);
    QFETCH(uint, keySymbol);
    QFETCH(bool, copies);
    QFETCH(int, percent);
    QVERIFY(QKeySequence::keyBindings(QKeySequence::Copy)
                .contains(QKeySequence(Qt::CTRL | Qt::Key_Insert)));
    for (int i = 0; i < 2; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(window_->zoomPercent(), 150);
    type(u"EditRang"_s, u"Moyen"_s);
    auto* rank = static_cast<QLineEdit*>(control(u"EditRang"_s));
    rank->setSelection(1, 3);
    QGuiApplication::clipboard()->clear();

    feuille::testing::PressLikeTheKeyboard(rank, static_cast<Qt::Key>(key),
        Qt::KeyboardModifiers(modifiers), text, scanCode, keySymbol);
    QCOMPARE(clipboardText(), copies ? u"oye"_s : QString());
    QCOMPARE(window_->zoomPercent(), percent);
    QCOMPARE(rank->text(), u"Moyen"_s);
}

// The key is said in the window's description, which a screen reader reads as the window becomes
// active: until the window is first left, so that coming back to it does not say it again.
void ClipboardTest::saidInTheAccessibleDescription()
{
    for (const QString& key : { u"Ctrl+Maj+C"_s, u"Ctrl+Z"_s })
        QVERIFY2(window_->accessibleDescription().contains(key),
            qPrintable(window_->accessibleDescription()));
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(feuille::testing::WaitForWindowActive(&other));
    window_->activateWindow();
    QVERIFY(feuille::testing::WaitForWindowActive(window_));
    QVERIFY2(
        window_->accessibleDescription().isEmpty(), qPrintable(window_->accessibleDescription()));
}

FEUILLE_TEST_MAIN(ClipboardTest)
#include "clipboard_test.moc"
