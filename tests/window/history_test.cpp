// Undo and redo on the sheet: which actions are steps of the history (a draw, a profession, a
// value settled in a box, a computation that ran to its end, a computed value typed over) and
// which are none (what the rules refused, the error box's abandoned computation); an undo gives
// the whole sheet back as it was before the action, a redo as it was after it, and says so; in a
// box whose typing is not settled, Ctrl+Z first undoes that typing.
#include "feuille.h"

#include "history.h"
#include "sheet_test_case.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>

#include <functional>
#include <vector>

using namespace Qt::StringLiterals;
using namespace feuille::testing;

class HistoryTest : public SheetTestCase {
    Q_OBJECT

public:
    // A row of `steps`: the sheet made ready, then the action, then what the undo says, and
    // whether it undoes the action (or an earlier one, or nothing: the action was none).
    struct Case {
        const char* name;
        std::function<void(HistoryTest&)> setUp;
        std::function<void(HistoryTest&)> action;
        QString undoSays;
        bool actionUndone;
        const char* control; // where the focus goes after the undo, for an action undone
    };

private slots:
    void steps_data();
    void steps();
    void typingPendingFirst();
    void lastStepsKept();

private:
    QString announced() const { return Announced(window_); }
    feuille::SheetState state() const { return window_->sheet().state(); }
    void click(const char* name)
    {
        QTest::mouseClick(control(QLatin1StringView(name)), Qt::LeftButton);
    }
    void type(const char* name, const QString& text)
    {
        TypeInto(control(QLatin1StringView(name)), text);
    }
    static void key(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), k, m);
    }
    // As a user has it said: what the window announces next.
    QString said(const std::function<void()>& keys)
    {
        // What was said before, said; then hidden, so that the same sentence said again shows
        // anew.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        control(u"Annonce"_s)->hide();
        keys();
        if (!QTest::qWaitFor([this] { return control(u"Annonce"_s)->isVisible(); }))
            return u"(nothing said)"_s;
        return announced();
    }
    static void undo() { key(Qt::Key_Z, Qt::ControlModifier); }
    static void redo() { key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); }
};

Q_DECLARE_METATYPE(const HistoryTest::Case*)

void HistoryTest::steps_data()
{
    using T = HistoryTest;
    const auto none = [](T&) {};
    static const std::vector<Case> kCases {
        { "a run of arrow steps, one step", [](T& t) { t.click("RadioButton5"); },
            [](T& t) {
                t.control(u"SpinEdit6"_s)->setFocus(Qt::TabFocusReason);
                for (int i = 0; i < 3; ++i)
                    key(Qt::Key_Up);
                key(Qt::Key_Tab);
            },
            u"Annulé : FORCE 3 → 0"_s, true, "SpinEdit6" },
        { "digits typed into one box, one step", [](T& t) { t.click("RadioButton5"); },
            [](T& t) {
                t.type("SpinEdit6", u"25"_s);
                key(Qt::Key_Return);
            },
            u"Annulé : FORCE 25 → 0"_s, true, "SpinEdit6" },
        { "the karma points", none,
            [](T& t) {
                t.type("SpinEdit7", u"10"_s);
                key(Qt::Key_Tab);
            },
            u"Annulé : Points de Karma 10 → 0"_s, true, "SpinEdit7" },
        { "a step the guard refused, none", none,
            [](T& t) {
                t.control(u"SpinEdit6"_s)->setFocus(Qt::TabFocusReason);
                key(Qt::Key_Up);
                key(Qt::Key_Tab);
            },
            u"Rien à annuler"_s, false, nullptr },
        { "a refused Ninja, none",
            [](T& t) {
                t.click("Button3");
                t.click("RadioButton1");
            },
            [](T& t) { t.click("RadioButton6"); }, u"Annulé : profession Bushi"_s, false, nullptr },
        { "a profession", none, [](T& t) { t.click("RadioButton1"); },
            u"Annulé : profession Bushi"_s, true, "RadioButton1" },
        { "a draw, the rare caste back",
            [](T& t) {
                t.random_->roll = 90;
                t.click("Button3");
                t.random_->roll = 12;
            },
            [](T& t) { t.click("Button3"); }, u"Annulé : tirage de la caste"_s, true, "Button3" },
        { "a computation",
            [](T& t) {
                t.click("Button3");
                t.click("RadioButton1");
                t.type("SpinEdit6", u"20"_s);
                key(Qt::Key_Tab);
            },
            [](T& t) { t.click("Button1"); }, u"Annulé : calcul des compétences"_s, true,
            "Button1" },
        { "the error box's abandoned computation, none",
            [](T& t) {
                t.click("Button3");
                t.type("Edit183", u"x"_s);
                key(Qt::Key_Tab);
            },
            [](T& t) {
                QVERIFY(ClickIntoErrorBox(t.control(u"Button1"_s), [](QMessageBox*) {}));
                // A window manager gives the activation back to the sheet.
                t.window_->activateWindow();
                QVERIFY(WaitForWindowActive(t.window_));
            },
            u"Annulé : TOTAL x → 0"_s, false, nullptr },
        { "a computed value typed over",
            [](T& t) {
                t.click("Button3");
                t.click("RadioButton1");
                t.click("Button1");
            },
            [](T& t) {
                t.type("Score13", u"99"_s);
                key(Qt::Key_Tab);
            },
            u"Annulé : KenJutsu Score 99 → 0"_s, true, "Score13" },
    };
    QTest::addColumn<const Case*>("step");
    for (const Case& c : kCases)
        QTest::newRow(c.name) << &c;
}

void HistoryTest::steps()
{
    QFETCH(const Case*, step);
    step->setUp(*this);
    const feuille::SheetState before = state();
    step->action(*this);
    const feuille::SheetState after = state();
    QCOMPARE(said(undo), step->undoSays);
    if (!step->actionUndone) {
        // The action left no step: the undo went past it, or found nothing.
        if (step->undoSays == u"Rien à annuler") {
            QVERIFY(state() == after);
            return;
        }
        QVERIFY(!(state() == before));
        // The redo brings the sheet back as it stood, the refusal's sentence with it.
        QVERIFY(said(redo).startsWith(u"Rétabli : "_s));
        QVERIFY(state() == after);
        return;
    }
    // The whole sheet as it was, every text and every value beside them, the controls showing it.
    QVERIFY(state() == before);
    QCOMPARE(static_cast<QLineEdit*>(control(u"Edit183"_s))->text(),
        QString::fromStdString(before.texts.fields[static_cast<int>(feuille::Field::Total)]));
    QWidget* focused = QApplication::focusWidget();
    if (focused && qobject_cast<QAbstractSpinBox*>(focused->parentWidget()))
        focused = focused->parentWidget();
    QCOMPARE(focused, control(QLatin1StringView(step->control)));
    QVERIFY(said(redo).startsWith(u"Rétabli : "_s));
    QVERIFY(state() == after);
    // A redo past the last step finds nothing; Ctrl+Y is a redo too.
    QCOMPARE(said(redo), u"Rien à rétablir"_s);
    QVERIFY(said(undo).startsWith(u"Annulé : "_s));
    QVERIFY(said([] { key(Qt::Key_Y, Qt::ControlModifier); }).startsWith(u"Rétabli : "_s));
    QVERIFY(state() == after);
    // A new action after an undo drops what could be redone.
    undo();
    click("RadioButton2");
    QCOMPARE(said(redo), u"Rien à rétablir"_s);
}

// Typing not yet settled in a box: Ctrl+Z undoes it first, as the box always has, and only then
// the sheet's history.
void HistoryTest::typingPendingFirst()
{
    click("RadioButton5"); // Budoka
    type("SpinEdit6", u"12"_s);
    auto* force = static_cast<QAbstractSpinBox*>(control(u"SpinEdit6"_s));
    // The box's own undo: the points left said again, nothing of the history.
    const QString first = said(undo);
    QVERIFY2(!first.startsWith(u"Annulé"_s), qPrintable(first));
    QVERIFY(force->text() != u"12"_s);
    QCOMPARE(window_->sheet().spinText(feuille::Spin::Force), force->text().toStdString());
    QCOMPARE(window_->sheet().profession(), feuille::Profession::Budoka);
    // Undone as far as it goes, then the history: the profession.
    QString last;
    for (int i = 0; i < 4 && window_->sheet().profession() != feuille::Profession::None; ++i)
        last = said(undo);
    QCOMPARE(window_->sheet().profession(), feuille::Profession::None);
    QCOMPARE(last, u"Annulé : profession Budoka"_s);
}

// The history keeps the last steps only, never more.
void HistoryTest::lastStepsKept()
{
    for (int i = 0; i < SheetHistory::kMostSteps + 50; ++i)
        click(i % 2 ? "RadioButton1" : "RadioButton2");
    for (int i = 0; i < SheetHistory::kMostSteps; ++i)
        undo();
    QCOMPARE(said(undo), u"Rien à annuler"_s);
    QVERIFY(window_->sheet().profession() != feuille::Profession::None);
}

FEUILLE_TEST_MAIN(HistoryTest)
#include "history_test.moc"
