// Random sessions on the window: seeded sequences of real input events (clicks at window
// positions, keys to the focused window, wheel turns), with every control compared with the
// sheet record after each one. The error box is opened and closed on the way, and every window
// is closed at a random moment, sometimes with a spin box focused and its text unfinished.
// A failure names the seed, the window and the event, so the run can be replayed with
// FEUILLE_SEED=<seed>; FEUILLE_SOAK_SECONDS=<n> plays fresh seeds for that long.
#include "feuille.h"

#include "control_names.h"
#include "window_testing.h"

#include "caste.h"
#include "session_random.h"
#include "text.h"
#include "workingtips.h"

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSet>
#include <QStyle>
#include <QTest>
#include <QTimer>

#include <random>

using namespace Qt::StringLiterals;
using namespace feuille;
using namespace feuille::testing;

namespace {

// Texts typed into spin boxes and fields, good and bad alike, markup too.
const QStringList kTypedTexts { u"55"_s, u"-3"_s, u"3.5"_s, u"2147483648"_s, u"$1F"_s, u"abc"_s,
    u""_s, u"07"_s, u"+7"_s, u" 5"_s, u"5 "_s, u"-"_s, u"12"_s, u"40"_s, u"0"_s, u"99999999999"_s,
    u"1,5"_s, u"<b>5</b>"_s, u"<img src=x>"_s, u"1<2"_s, u"&amp;"_s };
// TOTAL texts the computation cannot read: each opens the error box.
const QStringList kBadTotals { u"12a"_s, u""_s, u"abc"_s, u"3.5"_s, u"-"_s, u"$"_s, u"2147483648"_s,
    u"5 "_s, u" "_s, u"<b>105</b>"_s, u"<a href=\"file:///etc/hostname\">105</a>"_s,
    u"<table><tr><td>1"_s, u"&lt;"_s };
// Printable keys: digits, signs, separators, letters and a non-ASCII one.
const QString kPrintable = u"0123456789+-.,$ aAzxF\u00e9"_s;

struct KeyChoice {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* name;
};
const std::array<KeyChoice, 28> kKeys { {
    { Qt::Key_Tab, Qt::NoModifier, "Tab" },
    { Qt::Key_Backtab, Qt::ShiftModifier, "Shift+Tab" },
    { Qt::Key_Up, Qt::NoModifier, "Up" },
    { Qt::Key_Down, Qt::NoModifier, "Down" },
    { Qt::Key_Left, Qt::NoModifier, "Left" },
    { Qt::Key_Right, Qt::NoModifier, "Right" },
    { Qt::Key_PageUp, Qt::NoModifier, "PageUp" },
    { Qt::Key_PageDown, Qt::NoModifier, "PageDown" },
    { Qt::Key_Return, Qt::NoModifier, "Enter" },
    { Qt::Key_Enter, Qt::KeypadModifier, "keypad Enter" },
    { Qt::Key_Escape, Qt::NoModifier, "Escape" },
    { Qt::Key_Space, Qt::NoModifier, "Space" },
    { Qt::Key_Backspace, Qt::NoModifier, "Backspace" },
    { Qt::Key_Delete, Qt::NoModifier, "Delete" },
    { Qt::Key_Home, Qt::NoModifier, "Home" },
    { Qt::Key_End, Qt::NoModifier, "End" },
    { Qt::Key_A, Qt::ControlModifier, "Ctrl+A" },
    { Qt::Key_Z, Qt::ControlModifier, "Ctrl+Z" },
    { Qt::Key_X, Qt::ControlModifier, "Ctrl+X" },
    { Qt::Key_V, Qt::ControlModifier, "Ctrl+V" },
    { Qt::Key_Plus, Qt::ControlModifier, "Ctrl++" },
    { Qt::Key_Minus, Qt::ControlModifier, "Ctrl+-" },
    { Qt::Key_0, Qt::ControlModifier, "Ctrl+0" },
    { Qt::Key_F6, Qt::NoModifier, "F6" },
    { Qt::Key_F6, Qt::ShiftModifier, "Shift+F6" },
    { Qt::Key_F1, Qt::ShiftModifier, "Shift+F1" },
    { Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, "Ctrl+Shift+Z" },
    { Qt::Key_Y, Qt::ControlModifier, "Ctrl+Y" },
} };

// The presses of buttons through the accessibility interface whose click has not come: a press
// clicks on its button's own timer, a moment later, even when a real click has let the button
// up since.
class PressWatch final : public QObject {
public:
    void pressed(QWidget* button)
    {
        if (waiting_.contains(button))
            return;
        waiting_ << button;
        button->installEventFilter(this);
        // A window closed with a press pending takes its click with it.
        connect(button, &QObject::destroyed, this, [this, button] { waiting_.remove(button); });
    }
    bool anyWaiting() const { return !waiting_.isEmpty(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The button's one timer is its press's: no button here repeats.
        if (event->type() == QEvent::Timer) {
            watched->removeEventFilter(this);
            waiting_.remove(static_cast<QWidget*>(watched));
        }
        return false;
    }

private:
    QSet<QWidget*> waiting_;
};

// One seed's run: windows one after another, each played for a random number of events and
// then closed, until the seed's share of events is spent.
class Session {
public:
    Session(std::uint64_t seed, long events)
        : seed_(seed)
        , events_(events)
        , rng_(seed)
    {
        modalWatch_.setInterval(0);
        QObject::connect(&modalWatch_, &QTimer::timeout, [this] { playInErrorBox(); });
        modalWatch_.start();
    }

    ~Session() { delete window_; }

    // Plays the events; returns an empty text or the first fault.
    QString play()
    {
        while (played_ < events_ && failure_.isEmpty()) {
            openWindow();
            const long until = std::min(events_, played_ + 200 + pick(1200));
            while (played_ < until && failure_.isEmpty())
                randomEvent();
            if (failure_.isEmpty())
                closeWindow();
        }
        return failure_;
    }

    long played() const { return played_; }
    int boxesOpened() const { return boxes_; }
    int windows() const { return windowNumber_; }

private:
    int pick(int n) { return static_cast<int>(rng_() % static_cast<unsigned>(n)); }
    template <typename T>
    const T& pickOf(const QList<T>& list)
    {
        return list.at(pick(static_cast<int>(list.size())));
    }

    void openWindow()
    {
        ++windowNumber_;
        window_ = new TFeuille(std::make_unique<SessionRandom>(rng_));
        // Room for the whole sheet, so that every control can be reached by a click.
        QWidget* content = window_->findChild<QWidget*>(u"Contenu"_s);
        window_->resize(content->size() + QSize(24, 24));
        window_->show();
        if (!WaitForWindowActive(window_))
            fail(u"the window did not become active"_s);
        collectControls();
        check(u"start"_s);
    }

    void collectControls()
    {
        auto find = [this](const QString& name) { return ControlNamed(window_, name); };
        texts_.clear();
        spins_.clear();
        clickable_.clear();
        radios_.clear();
        for (int s = 0; s < kSpinCount; ++s) {
            auto* spin = static_cast<QAbstractSpinBox*>(find(spinName(s)));
            spins_ << spin;
            texts_.push_back({ spin, { TextRef::Kind::Spin, static_cast<std::uint8_t>(s) } });
        }
        for (int f = 0; f < kFieldCount; ++f)
            texts_.push_back(
                { find(fieldName(f)), { TextRef::Kind::Field, static_cast<std::uint8_t>(f) } });
        for (int i = 0; i < kSkillLineCount; ++i) {
            const auto line = static_cast<std::uint8_t>(i);
            texts_.push_back({ find(scoreName(i)), { TextRef::Kind::Score, line } });
            texts_.push_back({ find(csbName(i)), { TextRef::Kind::Csb, line } });
            if (kSkillLines[i].marker != 0)
                texts_.push_back({ find(markerName(i)), { TextRef::Kind::Marker, line } });
        }
        for (const auto& [profession, name] : kProfessionButtons)
            radios_.push_back({ static_cast<QRadioButton*>(find(qs(name))), profession });
        for (const Text& t : texts_)
            clickable_ << t.control;
        for (const Radio& r : radios_)
            clickable_ << r.button;
        drawButton_ = find(u"Button3"_s);
        computeButton_ = find(u"Button1"_s);
        total_ = find(u"Edit183"_s);
        for (int i = 1; i <= 4; ++i)
            clickable_ << find(u"Image%1"_s.arg(i));
    }

    // ---- The events. ----

    void randomEvent()
    {
        const int kind = pick(100);
        if (kind < 30)
            clickControl();
        else if (kind < 33)
            clickAnywhere();
        else if (kind < 38)
            rest();
        else if (kind < 48)
            key(kKeys[pick(kKeys.size())]);
        else if (kind < 60)
            printable();
        else if (kind < 78)
            typeInto(pick(3) == 0 ? spins_.at(pick(kSpinCount)) : pickOf(clickable_),
                pickOf(kTypedTexts));
        else if (kind < 86)
            wheel();
        else if (kind < 90)
            clickButton(drawButton_);
        else if (kind < 94)
            clickButton(computeButton_);
        else if (kind < 95)
            radioClick();
        else if (kind < 96)
            undoThenRedo();
        else if (kind < 98)
            assistive();
        else
            errorBox();
    }

    // What an assistive tool does through the accessibility interface, which the error box
    // does not block: a button pressed, a radio button toggled, a spin box's value set, a text
    // set. A press clicks after a short animation, so its click lands among the next events;
    // in the error box, whose events pass quickly, the click is waited for.
    void assistive()
    {
        switch (pick(5)) {
        case 0:
        case 1: {
            auto* button = static_cast<QAbstractButton*>(pick(2) ? drawButton_ : computeButton_);
            event(u"press "_s + button->objectName() + u" through the accessibility interface"_s,
                [&] {
                    presses_.pressed(button);
                    QAccessible::queryAccessibleInterface(button)->actionInterface()->doAction(
                        QAccessibleActionInterface::pressAction());
                    if (!QApplication::activeModalWidget())
                        return;
                    // A second box would run its loop inside this wait, where the box watch,
                    // busy with the first, cannot reach it: a watch of its own, polling within
                    // the wait and within any loop started there, closes it.
                    QTimer second;
                    QObject::connect(&second, &QTimer::timeout,
                        [this, first = QApplication::activeModalWidget()] {
                            for (QWidget* w : QApplication::topLevelWidgets())
                                if (auto* box = qobject_cast<QMessageBox*>(w);
                                    box && box != first && box->isVisible()) {
                                    fail(u"a second error box opened"_s);
                                    box->done(0);
                                }
                        });
                    second.start(0);
                    // The press is down until its click, which releases it.
                    if (!QTest::qWaitFor([button] { return !button->isDown(); }))
                        fail(button->objectName() + u" was pressed and never clicked"_s);
                    // The click's own work is over once the events it posted have run.
                    QCoreApplication::processEvents();
                });
            break;
        }
        case 2: {
            QWidget* radio = radios_.at(pick(static_cast<int>(radios_.size()))).button;
            event(u"toggle "_s + radio->objectName() + u" through the accessibility interface"_s,
                [&] {
                    QAccessible::queryAccessibleInterface(radio)->actionInterface()->doAction(
                        QAccessibleActionInterface::toggleAction());
                });
            break;
        }
        case 3: {
            QAbstractSpinBox* spin = spins_.at(pick(kSpinCount));
            const int value = pick(60) - 5;
            event(u"set %1's value to %2 through the accessibility interface"_s
                      .arg(spin->objectName())
                      .arg(value),
                [&] {
                    QAccessible::queryAccessibleInterface(spin)->valueInterface()->setCurrentValue(
                        value);
                });
            break;
        }
        default: {
            QWidget* w = pick(3) == 0 ? spins_.at(pick(kSpinCount)) : pickOf(clickable_);
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
            if (!a->editableTextInterface())
                return; // a picture or a marker
            const QString text = pickOf(kTypedTexts);
            event(u"set %1's text to '%2' through the accessibility interface"_s.arg(
                      w->objectName(), text),
                [&] {
                    a->editableTextInterface()->replaceText(
                        0, a->textInterface()->characterCount(), text);
                    // Set from outside any event: taken on the next turn.
                    QCoreApplication::processEvents();
                });
        }
        }
    }

    // Whether `said` is the box's sentence of `total` with the middle of `total` cut out: the
    // sentence around an ellipsis that stands between a start and an end of `total`.
    static bool isCutFrom(const QString& said, const QString& total)
    {
        const QString whole = BoxSentence(total);
        const qsizetype before = whole.indexOf(total);
        const qsizetype after = whole.size() - before - total.size();
        if (said.size() > whole.size() || !said.startsWith(whole.left(before))
            || !said.endsWith(whole.right(after)))
            return false;
        const QString kept = said.mid(before, said.size() - before - after);
        const qsizetype cut = kept.indexOf(u'…');
        return cut >= 0 && total.startsWith(kept.left(cut)) && total.endsWith(kept.mid(cut + 1));
    }

    static int openBoxes()
    {
        int open = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            open += qobject_cast<QMessageBox*>(w) && w->isVisible();
        return open;
    }

    QWindow* mainWindow() const { return window_->windowHandle(); }

    // A click at a point of a control, delivered to its window like the mouse's: the toolkit
    // finds the widget under it, moves the focus, and refuses it while the error box is up.
    void clickAt(QWidget* w, QPoint local, const QString& what, bool twice = false)
    {
        scrollIntoView(w);
        const QPoint at = w->mapTo(window_, local);
        if (!visibleArea().contains(at))
            return; // a zoomed control wider than the view: that part of it is out of reach
        event(what, [&] {
            if (twice)
                QTest::mouseDClick(mainWindow(), Qt::LeftButton, {}, at);
            else
                QTest::mouseClick(mainWindow(), Qt::LeftButton, {}, at);
        });
    }

    // The scroll area's viewport, in the window's coordinates.
    QRect visibleArea() const
    {
        const QWidget* viewport = window_->findChild<QScrollArea*>()->viewport();
        return { viewport->mapTo(window_, QPoint(0, 0)), viewport->size() };
    }

    void scrollIntoView(QWidget* w)
    {
        if (auto* scroll = window_->findChild<QScrollArea*>())
            scroll->ensureWidgetVisible(w, 0, 0);
    }

    void clickControl()
    {
        QWidget* w = pickOf(clickable_);
        if (auto* spin = qobject_cast<QAbstractSpinBox*>(w); spin && pick(3) > 0) {
            const bool up = pick(2);
            clickAt(spin,
                SpinArrowRect(spin, up ? QStyle::SC_SpinBoxUp : QStyle::SC_SpinBoxDown).center(),
                u"click %1 arrow %2"_s.arg(spin->objectName(), up ? u"up"_s : u"down"_s));
            return;
        }
        const QPoint local(pick(std::max(1, w->width())), pick(std::max(1, w->height())));
        const bool twice = pick(8) == 0;
        clickAt(w, local,
            u"%1 %2 at %3,%4"_s.arg(twice ? u"double-click"_s : u"click"_s, w->objectName())
                .arg(local.x())
                .arg(local.y()),
            twice);
    }

    // A click anywhere in view: on a control, a caption, a picture or the bare sheet.
    void clickAnywhere()
    {
        const QRect area = visibleArea();
        const QPoint at(area.x() + pick(area.width()), area.y() + pick(area.height()));
        event(u"click the window at %1,%2"_s.arg(at.x()).arg(at.y()),
            [&] { QTest::mouseClick(mainWindow(), Qt::LeftButton, {}, at); });
    }

    // The mouse resting over a control: the toolkit's tooltip event, as it sends it after the
    // pointer has stayed there a while.
    void rest()
    {
        QWidget* w = pickOf(clickable_);
        scrollIntoView(w);
        const QPoint at = w->rect().center();
        event(u"rest the mouse over "_s + w->objectName(), [&] {
            QHelpEvent help(QEvent::ToolTip, at, w->mapToGlobal(at));
            qApp->notify(w, &help);
        });
    }

    void clickButton(QWidget* button)
    {
        clickAt(button, button->rect().center(), u"click "_s + button->objectName());
    }

    void radioClick()
    {
        QWidget* b = radios_.at(pick(static_cast<int>(radios_.size()))).button;
        clickAt(b, QPoint(6, b->height() / 2), u"click "_s + b->objectName());
    }

    // Keys go where the keyboard's go: to the window that has the focus.
    QWindow* keyWindow() const
    {
        QWindow* w = QGuiApplication::focusWindow();
        return w ? w : mainWindow();
    }

    QString focusName() const
    {
        QWidget* f = QApplication::focusWidget();
        if (f && !f->objectName().isEmpty())
            return f->objectName();
        if (f && f->parentWidget())
            return f->parentWidget()->objectName();
        return u"nothing"_s;
    }

    void key(const KeyChoice& k)
    {
        event(u"%1 in %2"_s.arg(QLatin1StringView(k.name), focusName()),
            [&] { QTest::keyClick(keyWindow(), k.key, k.modifiers); });
    }

    void printableKey(QChar c)
    {
        const QString text(c);
        const auto code = c == u'\u00e9' ? Qt::Key_Eacute
                                         : static_cast<Qt::Key>(text.toUpper().at(0).unicode());
        const Qt::KeyboardModifiers modifiers = c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier;
        event(u"key '%1' in %2"_s.arg(text, focusName()),
            [&] { QTest::sendKeyEvent(QTest::Click, keyWindow(), code, text, modifiers); });
    }

    void printable() { printableKey(kPrintable.at(pick(static_cast<int>(kPrintable.size())))); }

    // A click into the control, sometimes Ctrl+A over what it holds, then the text key by key.
    void typeInto(QWidget* w, const QString& text)
    {
        if (auto* spin = qobject_cast<QAbstractSpinBox*>(w))
            clickAt(spin, QPoint(4, spin->height() / 2), u"click into "_s + spin->objectName());
        else
            clickAt(w, w->rect().center(), u"click into "_s + w->objectName());
        if (pick(3) > 0)
            key(kKeys[16]); // Ctrl+A
        if (text.isEmpty())
            key(kKeys[12]); // Backspace
        for (const QChar c : text)
            printableKey(c);
    }

    static QString differences(const SheetState& a, const SheetState& b)
    {
        QString out;
        for (std::size_t i = 0; i < a.texts.spins.size(); ++i)
            if (a.texts.spins[i] != b.texts.spins[i])
                out += u" spin %1: %2 / %3"_s.arg(i).arg(
                    qs(a.texts.spins[i]), qs(b.texts.spins[i]));
        for (std::size_t i = 0; i < a.texts.fields.size(); ++i)
            if (a.texts.fields[i] != b.texts.fields[i])
                out += u" field %1: %2 / %3"_s.arg(i).arg(
                    qs(a.texts.fields[i]), qs(b.texts.fields[i]));
        for (std::size_t i = 0; i < a.texts.lines.size(); ++i)
            if (!(a.texts.lines[i] == b.texts.lines[i]))
                out += u" line %1"_s.arg(i);
        if (a.texts.profession != b.texts.profession)
            out += u" profession"_s;
        if (!(a.values == b.values))
            out += u" values"_s;
        return out;
    }

    // An undo then a redo, or a redo then an undo: the sheet as the session recorded it before
    // them, whole; and after an undo, the sheet as it was recorded when the step undone began.
    void undoThenRedo()
    {
        const QKeyCombination undo(Qt::ControlModifier, Qt::Key_Z);
        const QKeyCombination redo(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z);
        const bool undoFirst = pick(2);
        const QString what
            = undoFirst ? u"Ctrl+Z, then Ctrl+Shift+Z"_s : u"Ctrl+Shift+Z, then Ctrl+Z"_s;
        // A press through the accessibility interface clicks a moment later: not between the
        // two keys.
        if (!QTest::qWaitFor([this] { return !presses_.anyWaiting(); }))
            fail(u"a press through the accessibility interface never clicked"_s);
        QCoreApplication::processEvents();
        const SheetState before = window_->sheet().state();
        event(what, [&] {
            const QKeyCombination k = undoFirst ? undo : redo;
            QTest::keyClick(keyWindow(), k.key(), k.keyboardModifiers());
        });
        // With nothing to undo or redo, the first key changes nothing, and the second is free.
        const bool moved = !(window_->sheet().state() == before);
        event(what, [&] {
            const QKeyCombination k = undoFirst ? redo : undo;
            QTest::keyClick(keyWindow(), k.key(), k.keyboardModifiers());
        });
        if (failure_.isEmpty() && moved && !(window_->sheet().state() == before))
            fail(u"an undo and a redo left another sheet than the one before them"_s
                + differences(before, window_->sheet().state()));
    }

    // A wheel turn over a control, plain or with Ctrl; it goes up the parents like the mouse's.
    void wheel()
    {
        QWidget* w
            = pick(2) ? static_cast<QWidget*>(spins_.at(pick(kSpinCount))) : pickOf(clickable_);
        scrollIntoView(w);
        const QPoint centre = w->rect().center();
        const bool up = pick(2);
        const Qt::KeyboardModifiers modifiers = pick(4) == 0 ? Qt::ControlModifier : Qt::NoModifier;
        event(u"wheel %1 over %2%3"_s.arg(
                  up ? u"up"_s : u"down"_s, w->objectName(), modifiers ? u" with Ctrl"_s : u""_s),
            [&] {
                QWheelEvent turn(centre, w->mapToGlobal(centre), {}, { 0, up ? 120 : -120 },
                    Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
                // As the window system's (sendEvent would keep it with its receiver).
                QSpontaneKeyEvent::setSpontaneous(&turn);
                qApp->notify(w, &turn);
            });
    }

    // An unreadable TOTAL, then the compute button: the error box must come up (a caste drawn
    // first, or the sheet only asks for one).
    void errorBox()
    {
        if (window_->sheet().values.casteName.empty())
            clickButton(drawButton_);
        typeInto(total_, pickOf(kBadTotals));
        const int before = boxes_;
        if (window_->sheet().values.casteName.empty()
            || ParseInteger(window_->sheet().field(Field::Total)))
            return;
        if (pick(2))
            clickButton(computeButton_);
        else {
            // The compute button pressed from the keyboard instead.
            computeButton_->setFocus(Qt::TabFocusReason);
            key(kKeys[11]); // Space
        }
        if (failure_.isEmpty() && boxes_ == before)
            fail(u"no error box for TOTAL '%1'"_s.arg(qs(window_->sheet().field(Field::Total))));
    }

    // Runs from the error box's own event loop: a few events while it is up (keys go to it,
    // clicks on the sheet are refused), then a user's way of closing it. An event that closes
    // the box can press the compute button again before the box's loop has ended: the new box
    // is played from within, like the first.
    void playInErrorBox()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || playing_.contains(box))
            return;
        playing_ << box;
        ++boxes_;
        const QPointer<QMessageBox> open(box);
        auto isOpen = [&] { return open && open->isVisible(); };
        // The user meets the box once the window system has made it the active window.
        if (!WaitForWindowActive(box))
            fail(u"the error box did not become active"_s);
        // The whole sentence, or at a large zoom one whose TOTAL lost its middle to an ellipsis,
        // its start and its end kept.
        const QString total = qs(window_->sheet().field(Field::Total));
        const QString expected = BoxSentence(total);
        if (box->text() != expected && !isCutFrom(box->text(), total))
            fail(u"the error box says '%1', not '%2'"_s.arg(box->text(), expected));
        for (int n = pick(5); n > 0 && isOpen() && failure_.isEmpty(); --n) {
            switch (pick(5)) {
            case 0:
                clickAnywhere();
                break;
            case 4:
                assistive();
                break;
            case 1:
                clickControl();
                break;
            case 2:
                key(kKeys[pick(2)]); // Tab or Shift+Tab
                break;
            default:
                printable();
            }
        }
        if (isOpen())
            closeErrorBox(box);
        if (isOpen()) {
            if (failure_.isEmpty())
                fail(u"the error box stayed open"_s);
            open->done(0);
        }
        playing_.removeOne(box);
        // A window manager gives the activation back to the sheet when the box goes; the
        // offscreen platform leaves that to its user.
        if (!QGuiApplication::focusWindow()) {
            window_->activateWindow();
            if (!WaitForWindowActive(window_))
                fail(u"the sheet did not become active again after the error box"_s);
        }
    }

    void closeErrorBox(QMessageBox* box)
    {
        QAbstractButton* ok = box->button(QMessageBox::Ok);
        int way = pick(4);
        // Space presses the button that has the focus; the offscreen platform does not always
        // give it to OK.
        if (way == 2 && QApplication::focusWidget() != ok)
            way = 0;
        switch (way) {
        case 0:
            event(u"Enter in the error box"_s,
                [&] { QTest::keyClick(box->windowHandle(), Qt::Key_Return); });
            break;
        case 1:
            event(u"Escape in the error box"_s,
                [&] { QTest::keyClick(box->windowHandle(), Qt::Key_Escape); });
            break;
        case 2:
            event(u"Space on the error box's OK"_s,
                [&] { QTest::keyClick(box->windowHandle(), Qt::Key_Space); });
            break;
        default: {
            const QPoint at = ok->mapTo(box, ok->rect().center());
            event(u"click the error box's OK"_s,
                [&] { QTest::mouseClick(box->windowHandle(), Qt::LeftButton, {}, at); });
        }
        }
    }

    // Closes the window as its title bar's button does, sometimes in the middle of typing into
    // a spin box, and then deletes it as the program's exit does.
    void closeWindow()
    {
        if (pick(2)) {
            static const QStringList unfinished { u"5"_s, u"55"_s, u"-"_s, u""_s, u"+"_s, u"3."_s,
                u"2147483648"_s };
            typeInto(spins_.at(pick(kSpinCount)), pickOf(unfinished));
        }
        if (failure_.isEmpty() && pick(4) > 0) {
            event(u"close the window"_s, [&] { mainWindow()->close(); });
            if (failure_.isEmpty() && window_->isVisible())
                fail(u"the window did not close"_s);
        }
        delete window_;
        window_ = nullptr;
    }

    // ---- Playing and checking. ----

    template <typename Event>
    void event(const QString& what, Event play)
    {
        if (!failure_.isEmpty())
            return;
        action_ = what;
        if (qEnvironmentVariableIsSet("FEUILLE_TRACE"))
            qInfo("%ld %s", played_, qPrintable(what));
        play();
        ++played_;
        check(what);
    }

    void check(const QString& what)
    {
        if (const int boxes = openBoxes(); boxes > 1) {
            fail(u"%1 error boxes are open (after %2)"_s.arg(boxes).arg(what));
            return;
        }
        const CharacterSheet& sheet = window_->sheet();
        for (const Text& t : texts_) {
            const QString expected = QString::fromStdString(sheet.text(t.ref));
            if (shown(t.control) != expected) {
                fail(u"%1 shows '%2', the record holds '%3' (after %4)"_s.arg(
                    t.control->objectName(), shown(t.control), expected, what));
                return;
            }
        }
        // A working shown is the working of its value now, within the window.
        if (const auto* tip = window_->findChild<WorkingTip*>(); tip && tip->explained()) {
            if (tip->working() != tip->workingOf(tip->explained())) {
                fail(u"the tip beside %1 says '%2', its working is '%3' (after %4)"_s.arg(
                    tip->explained()->objectName(), tip->working(),
                    tip->workingOf(tip->explained()), what));
                return;
            }
            if (!window_->rect().contains(QRect(tip->mapTo(window_, QPoint(0, 0)), tip->size()))) {
                fail(u"the tip beside %1 runs out of the window (after %2)"_s.arg(
                    tip->explained()->objectName(), what));
                return;
            }
        }
        for (const Radio& r : radios_) {
            if (r.button->isChecked() != (sheet.profession() == r.profession)) {
                fail(u"%1 is %2 for profession %3"_s
                         .arg(r.button->objectName(),
                             r.button->isChecked() ? u"checked"_s : u"unchecked"_s)
                         .arg(static_cast<int>(sheet.profession())));
                return;
            }
        }
    }

    static QString shown(QWidget* w)
    {
        if (auto* spin = qobject_cast<QAbstractSpinBox*>(w))
            return spin->text();
        if (auto* edit = qobject_cast<QLineEdit*>(w))
            return edit->text();
        return static_cast<QLabel*>(w)->text();
    }

    void fail(const QString& what)
    {
        if (failure_.isEmpty())
            failure_ = u"seed %1, window %2, event %3 (%4): %5"_s.arg(seed_)
                           .arg(windowNumber_)
                           .arg(played_)
                           .arg(action_, what);
    }

    struct Text {
        QWidget* control;
        TextRef ref;
    };
    struct Radio {
        QRadioButton* button;
        Profession profession;
    };

    std::uint64_t seed_;
    long events_;
    std::mt19937_64 rng_;
    TFeuille* window_ = nullptr;
    std::vector<Text> texts_;
    std::vector<Radio> radios_;
    QList<QAbstractSpinBox*> spins_;
    QList<QWidget*> clickable_;
    QWidget* drawButton_ = nullptr;
    QWidget* computeButton_ = nullptr;
    PressWatch presses_;
    QWidget* total_ = nullptr;
    QTimer modalWatch_;
    QList<QMessageBox*> playing_; // the error boxes being played, the innermost last
    int boxes_ = 0;
    int windowNumber_ = 0;
    long played_ = 0;
    QString action_ = u"start"_s;
    QString failure_;
};

constexpr long kEventsPerSeed = 2000;

// The offscreen platform says at every window shown that it keeps no size hints.
QtMessageHandler gPreviousHandler = nullptr;
void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (!message.contains(u"propagateSizeHints"_s))
        gPreviousHandler(type, context, message);
}

} // namespace

class WindowSessionTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QLocale::setDefault(QLocale::c());
        // Each session closes several windows; the test, not the last of them, ends the run.
        QApplication::setQuitOnLastWindowClosed(false);
        gPreviousHandler = qInstallMessageHandler(quietHandler);
    }

    void randomSessions()
    {
        auto run = [](std::uint64_t seed) {
            // Named first, so that a crash shows which seed to replay.
            qInfo("seed %llu", static_cast<unsigned long long>(seed));
            Session session(seed, kEventsPerSeed);
            const QString failure = session.play();
            QVERIFY2(failure.isEmpty(), qPrintable(failure));
            QVERIFY2(session.boxesOpened() > 0,
                qPrintable(u"seed %1 never opened the error box"_s.arg(seed)));
            qInfo("  %ld events, %d windows, %d error boxes", session.played(), session.windows(),
                session.boxesOpened());
        };
        PlaySeeds(
            [&](std::uint64_t seed) {
                run(seed);
                return !QTest::currentTestFailed();
            },
            kEventsPerSeed, "events");
    }
};

FEUILLE_TEST_MAIN(WindowSessionTest)
#include "window_session_test.moc"
