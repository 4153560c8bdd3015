// TFeuille as a user meets it: every case clicks, types and moves the focus through Qt Test and
// then reads what the controls show. Controls are found by their objectName.
#include "feuille.h"

#include "control_names.h"
#include "sheet_test_case.h"

#include "attributes.h"
#include "captions.h"
#include "caste.h"
#include "compute.h"
#include "every_value.h"
#include "profession.h"
#include "spinedit.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <array>
#include <string_view>
#include <tuple>
#include <vector>

using namespace Qt::StringLiterals;
using namespace feuille;
using namespace feuille::testing;

namespace {

const QString kNinjaRefusal = qs(kNinjaRefused);

// Each profession's button as the sheet shows it, and the pool it makes of 10 karma points.
struct ProfessionButton {
    Profession profession;
    std::string_view control;
    std::string_view caption;
    std::string_view poolOfTenKarma;
};
constexpr auto kProfessionButtonsShown = std::to_array<ProfessionButton>({
    { Profession::Bushi, "RadioButton1", "Bushi", "105" },
    { Profession::Shugenja, "RadioButton2", "Shugenja", "90" },
    { Profession::Budoka, "RadioButton5", "Budoka", "110" },
    { Profession::Ninja, "RadioButton6", "Ninja", "105" },
    { Profession::Gakusho, "RadioButton4", " Gakusho", "90" },
    { Profession::Yakuza, "RadioButton3", " Yakuza", "110" },
});
static_assert(OnePerProfession(kProfessionButtonsShown, &ProfessionButton::profession),
    "kProfessionButtonsShown (tests/window/window_test.cpp): a row for every profession");

// Every stop of the Tab chain from the draw button, in order, one part of the sheet a line. The
// profession group is one stop, entered at its first button while none is chosen.
// clang-format off
constexpr auto kTabChain = std::to_array<std::string_view>({
    "Button3 SpinEdit7 RadioButton2 SpinEdit6 SpinEdit5 SpinEdit4 SpinEdit3 SpinEdit2 SpinEdit1 Button1",
    // the caste, age, rank, pool, honour and status, then the message line
    "EditCaste EditAge EditRang Edit2 EditHonneur EditGroupe EditPersonnel EditSocialMini EditSocialMaxi Edit194",
    // Jdp, derived values, secondary abilities, TOTAL and damage
    "Edit1 Edit5 Edit6 Edit19 Edit20 Edit21 Edit4 Edit7 Edit8 Edit9 Edit10 Edit12 Edit11",
    "Edit14 Edit16 Edit17 Edit28 Edit29 Edit18 Edit183 Edit22 Edit3",
    // Bugeï
    "Score1 CSB1 Score2 CSB2 Score3 CSB3 Score4 CSB4 Score5 CSB5 Score6 CSB6 Score7 CSB7 Score8 CSB8",
    "Score9 CSB9 Score10 CSB10 Score11 CSB11 Score12 CSB12 Score13 CSB13 Score14 CSB14 Score15 CSB15",
    "Score16 CSB16 Score17 CSB17 Score18 CSB18 Score19 CSB19 Score20 CSB20 Score21 CSB21 Score22 CSB22",
    "Score23 CSB23 Score24 CSB24 Score25 CSB25 Score26 CSB26 Score27 CSB27 Score28 CSB28 Score29 CSB29",
    "Score30 CSB30 Score31 CSB31 Score32 CSB32 Score33 CSB33 Score34 CSB34",
    // Compétences Ninja, Arts Ninja
    "Edit163 Edit172 Edit164 Edit173 Edit165 Edit174 Edit166 Edit175 Edit167 Edit176",
    "Edit169 Edit178 Edit168 Edit177 Edit170 Edit179 Edit171 Edit180",
    // Arts Fins
    "Score44 CSB44 Score45 CSB45 Score46 CSB46 Score47 CSB47 Score48 CSB48 Score49 CSB49 Score50 CSB50",
    "Score51 CSB51 Score52 CSB52 Score53 CSB53 Score54 CSB54 Score55 CSB55 Score56 CSB56 Score57 CSB57",
    "Score58 CSB58 Score59 CSB59 Score60 CSB60 Score61 CSB61 Score62 CSB62 Score63 CSB63 Score64 CSB64",
    "Score65 CSB65 Score66 CSB66 Score67 CSB67",
    // Arts Pratiques
    "Score68 CSB68 Score69 CSB69 Score70 CSB70 Score71 CSB71 Score72 CSB72 Score73 CSB73 Score74 CSB74 Score75 CSB75 Score76 CSB76 Score77 CSB77",
    // Langues, Ecoles de magie, Yogas
    "Score78 CSB78 Score79 CSB79 Score80 CSB80 Score81 CSB81 Score82 CSB82",
});
// clang-format on

} // namespace

class WindowTest : public SheetTestCase {
    Q_OBJECT

private slots:
    void startState();
    void sheetsOwnNames();
    void tabOrder();
    void userActions_data();
    void userActions();
    void spinBox_data();
    void spinBox();
    void errorBox();
    void keyboardOnly();
    void professionArrows_data();
    void professionArrows();
    void geometry_data();
    void geometry();
    void captionPlaces_data();
    void captionPlaces();
    void closeWhileTyping();
    void zoomKeys_data();
    void zoomKeys();
    void zoomKeysOnOtherLayouts_data();
    void zoomKeysOnOtherLayouts();
    void zoomWheel();
    void zoomAt200();
    void startInView_data();
    void startInView();
    void zoomBackTo100();

private:
    void play(const QStringList& steps);
    void checkShown(const QStringList& expected);
    QStringList everyText() const;
    void wheel(QWidget* over, int angle, Qt::KeyboardModifiers modifiers);
};

// A little script of user actions, one per entry:
//   "click NAME", "type NAME TEXT" (tab into the control, which selects its text, then type),
//   "key NAME KEY" (Up, Down, PageUp, PageDown, Return, Tab, Space, Backspace), "wheel NAME
//   up|down", "arrow NAME up|down" (a click on the spin box's arrow).
void WindowTest::play(const QStringList& steps)
{
    static const QHash<QString, Qt::Key> keys {
        { u"Up"_s, Qt::Key_Up },
        { u"Down"_s, Qt::Key_Down },
        { u"PageUp"_s, Qt::Key_PageUp },
        { u"PageDown"_s, Qt::Key_PageDown },
        { u"Return"_s, Qt::Key_Return },
        { u"Tab"_s, Qt::Key_Tab },
        { u"Space"_s, Qt::Key_Space },
        { u"Backspace"_s, Qt::Key_Backspace },
    };
    for (const QString& step : steps) {
        const QStringList words = step.split(u' ');
        const QString& action = words.at(0);
        QWidget* w = control(words.at(1));
        const QString rest = words.mid(2).join(u' ');
        if (action == u"click") {
            QTest::mouseClick(w, Qt::LeftButton);
        } else if (action == u"type") {
            TypeInto(w, rest);
        } else if (action == u"key") {
            QVERIFY2(keys.contains(rest), qPrintable(step));
            if (!w->hasFocus())
                w->setFocus(Qt::TabFocusReason);
            QTest::keyClick(QApplication::focusWidget(), keys.value(rest));
        } else if (action == u"wheel") {
            const QPoint centre = w->rect().center();
            QWheelEvent wheel(centre, w->mapToGlobal(centre), {}, { 0, rest == u"up" ? 120 : -120 },
                Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(w, &wheel);
        } else if (action == u"arrow") {
            auto* spin = qobject_cast<QAbstractSpinBox*>(w);
            QVERIFY(spin);
            const auto arrow = rest == u"up" ? QStyle::SC_SpinBoxUp : QStyle::SC_SpinBoxDown;
            QTest::mouseClick(spin, Qt::LeftButton, {}, SpinArrowRect(spin, arrow).center());
        } else {
            QFAIL(qPrintable(u"unknown step: "_s + step));
        }
    }
}

// Each entry is "NAME=TEXT".
void WindowTest::checkShown(const QStringList& expected)
{
    for (const QString& e : expected) {
        const qsizetype eq = e.indexOf(u'=');
        QCOMPARE(u"%1=%2"_s.arg(e.left(eq), shown(e.left(eq))), e);
    }
}

// Every text the sheet shows, named, for before/after comparisons.
QStringList WindowTest::everyText() const
{
    QStringList all;
    for (auto* w : window_->findChildren<QWidget*>()) {
        // The notification's label holds what was last said, not a text of the sheet.
        if (w->parentWidget() && w->parentWidget()->objectName() == u"Annonce")
            continue;
        if (!w->objectName().isEmpty()
            && (qobject_cast<QLineEdit*>(w) || qobject_cast<QLabel*>(w)
                || qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QRadioButton*>(w)))
            all << w->objectName() + u'=' + shown(w->objectName());
    }
    return all;
}

void WindowTest::startState()
{
    QCOMPARE(window_->windowTitle(),
        u"Feuille de création rapide de personnages pour KORENDAI - Version 1.0. Février 1997"_s);
    auto accessibleName = [](QWidget* w) {
        return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
    };

    // Every spin box and field: its start text and the name assistive tools read.
    const QList<std::tuple<QString, QString, QString>> boxes {
        { u"SpinEdit6"_s, u"0"_s, u"FORCE"_s },
        { u"SpinEdit5"_s, u"0"_s, u"AGILITE"_s },
        { u"SpinEdit4"_s, u"0"_s, u"VITESSE"_s },
        { u"SpinEdit3"_s, u"0"_s, u"SANTE"_s },
        { u"SpinEdit2"_s, u"0"_s, u"INTELLIGENCE"_s },
        { u"SpinEdit1"_s, u"0"_s, u"VOLONTE"_s },
        { u"SpinEdit7"_s, u"0"_s, u"Points de Karma"_s },
        { u"Edit2"_s, u"0"_s, u"Nombre de points à répartir"_s },
        { u"Edit183"_s, u"0"_s, u"TOTAL"_s },
        { u"EditCaste"_s, u"?"_s, u"Caste de naissance"_s },
        { u"EditRang"_s, u"???"_s, u"Rang"_s },
        { u"EditAge"_s, u"?"_s, u"Age"_s },
        { u"EditHonneur"_s, u"0"_s, u"HONNEUR"_s },
        { u"EditGroupe"_s, u"0"_s, u"De groupe"_s },
        { u"EditPersonnel"_s, u"0"_s, u"Personnel"_s },
        { u"EditSocialMini"_s, u"0"_s, u"Social Mini."_s },
        { u"EditSocialMaxi"_s, u"0"_s, u"Social Maxi."_s },
        { u"Edit194"_s, u"Répartissez vos points dans les attributs (Force, Agilité, ...)"_s,
            u"Message"_s },
        { u"Edit1"_s, u"0"_s, u"Jdp FORCE"_s },
        { u"Edit5"_s, u"0"_s, u"Jdp AGILITE"_s },
        { u"Edit6"_s, u"0"_s, u"Jdp VITESSE"_s },
        { u"Edit19"_s, u"0"_s, u"Jdp SANTE"_s },
        { u"Edit20"_s, u"0"_s, u"Jdp INTELLIGENCE"_s },
        { u"Edit21"_s, u"0"_s, u"Jdp VOLONTE"_s },
        { u"Edit4"_s, u"0"_s, u"NMA"_s },
        { u"Edit7"_s, u"0"_s, u"ZANSHIN"_s },
        { u"Edit8"_s, u"0"_s, u"MB"_s },
        { u"Edit9"_s, u"0"_s, u"V.A"_s },
        { u"Edit10"_s, u"0"_s, u"PAB"_s },
        { u"Edit12"_s, u"0"_s, u"PAP"_s },
        { u"Edit11"_s, u"0"_s, u"PAS"_s },
        { u"Edit14"_s, u"0"_s, u"Bagarre"_s },
        { u"Edit16"_s, u"0"_s, u"Escalade"_s },
        { u"Edit17"_s, u"0"_s, u"Saut"_s },
        { u"Edit28"_s, u"0"_s, u"Natation"_s },
        { u"Edit29"_s, u"0"_s, u"Equip. Ninja"_s },
        { u"Edit18"_s, u"0"_s, u"Magie"_s },
        { u"Edit22"_s, u"0"_s, u"Dommages à mains nues"_s },
        { u"Edit3"_s, u"0"_s, u"Bonus aux dommages"_s },
    };
    for (const auto& [name, text, accessible] : boxes) {
        QCOMPARE(shown(name), text);
        QCOMPARE(accessibleName(control(name)), accessible);
    }
    QCOMPARE(static_cast<int>(boxes.size()), kSpinCount + kFieldCount);

    for (const ProfessionButton& b : kProfessionButtonsShown) {
        const QString name = qs(b.control);
        QCOMPARE(static_cast<QRadioButton*>(control(name))->text(), qs(b.caption));
        QCOMPARE(shown(name), u"unchecked"_s);
    }
    QCOMPARE(static_cast<QAbstractButton*>(control(u"Button1"_s))->text(),
        u"Calculer les compétences ?"_s);
    QCOMPARE(static_cast<QAbstractButton*>(control(u"Button3"_s))->text(),
        u"Tirer la caste ainsi que l'âge ?"_s);

    // A skill line's boxes are named after the caption painted on their row, left of them; so is
    // its marker's description. A few written out: the first line, KenJutsu, a Ninja line, the
    // last.
    const std::vector<PaintedCaption> painted = PaintedCaptions(control(u"Contenu"_s));
    auto captionLeftOf = [&](QWidget* box) {
        const PaintedCaption* nearest = nullptr;
        for (const PaintedCaption& c : painted)
            if (c.box.top() == box->y() && c.box.left() < box->x()
                && (!nearest || c.box.left() > nearest->box.left()))
                nearest = &c;
        return nearest ? nearest->text : QString();
    };
    int markers = 0;
    for (int i = 0; i < kSkillLineCount; ++i) {
        QWidget* score = control(scoreName(i));
        const QString caption = captionLeftOf(score);
        QVERIFY2(!caption.isEmpty(), qPrintable(scoreName(i)));
        QCOMPARE(shown(score), u"0"_s);
        QCOMPARE(shown(control(csbName(i))), u"0"_s);
        QCOMPARE(accessibleName(score), caption + u" Score"_s);
        QCOMPARE(accessibleName(control(csbName(i))), caption + u" CSB"_s);
        if (kSkillLines[i].marker == 0)
            continue;
        ++markers;
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(control(markerName(i)));
        QCOMPARE(shown(markerName(i)), u"-"_s);
        QCOMPARE(a->text(QAccessible::Name), u"-"_s);
        QCOMPARE(a->text(QAccessible::Description), caption + u" marqueur"_s);
    }
    QCOMPARE(markers, 73);
    const QList<std::pair<QString, QString>> named { { u"Score1"_s, u"Atemi Waza Score"_s },
        { u"CSB13"_s, u"KenJutsu CSB"_s }, { u"Edit163"_s, u"NinJutsu Score"_s },
        { u"Edit180"_s, u"Hensu-Jutsu CSB"_s }, { u"CSB82"_s, u"Karma Gnana ... CSB"_s } };
    for (const auto& [name, accessible] : named)
        QCOMPARE(accessibleName(control(name)), accessible);
    QCOMPARE(control(u"Label176"_s)->accessibleDescription(), u"KenJutsu marqueur"_s);
    QCOMPARE(control(u"Label242"_s)->accessibleDescription(), u"Karma Gnana ... marqueur"_s);
}

// The names the sheet gave the controls of its skill lines, written out: the Ninja lines' boxes,
// and the markers, Label164 to Label231 then Label238 to Label242 down the marked lines in
// display order. A line the sheet did not have would take no Label, and leaves the others theirs.
void WindowTest::sheetsOwnNames()
{
    const QStringList ninja { u"NinJutsu Edit163 Edit172"_s, u"NawanukeJutsu Edit164 Edit173"_s,
        u"Meurtre Silenc. Edit165 Edit174"_s, u"Garrot Edit166 Edit175"_s,
        u"Fuki-Buri-Jutsu Edit167 Edit176"_s, u"Yogen Edit169 Edit178"_s,
        u"Langage clan Edit168 Edit177"_s, u"Kuji-Kuri Edit170 Edit179"_s,
        u"Hensu-Jutsu Edit171 Edit180"_s };
    QStringList named;
    for (SkillGroup g : { SkillGroup::NinjaSkills, SkillGroup::NinjaArts })
        for (int i = GroupLines(g).begin; i < GroupLines(g).end; ++i)
            named << qs(kSkillLines[i].caption) + u' ' + scoreName(i) + u' ' + csbName(i);
    QCOMPARE(named, ninja);

    int next = 164;
    for (int i = 0; i < kSkillLineCount; ++i) {
        if (kSkillLines[i].marker == 0 || !markerName(i).startsWith(u"Label"_s))
            continue;
        QCOMPARE(markerName(i), u"Label%1"_s.arg(next));
        QCOMPARE(control(markerName(i))->accessibleDescription(),
            qs(kSkillLines[i].caption) + u" marqueur"_s);
        next = next == 231 ? 238 : next + 1;
    }
    QCOMPARE(next, 243);
}

void WindowTest::tabOrder()
{
    QStringList expected;
    for (const std::string_view part : kTabChain)
        expected << qs(part).split(u' ');
    QCOMPARE(QApplication::focusWidget(), control(u"Button3"_s));
    // Round the whole chain and back to the start.
    for (qsizetype i = 1; i <= expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        const QString reached = QApplication::focusWidget()->objectName();
        const QString& next = expected.at(i % expected.size());
        QVERIFY2(reached == next,
            qPrintable(u"Tab stop %1 after %2 is %3, not %4: see the order in which "
                       "BuildForm (window/form/form.cpp) chains the controls, and kFieldPlaces "
                       "(window/form/layout.cpp)"_s.arg(i)
                           .arg(expected.at(i - 1), reached, next)));
    }
}

// The wiring of every control that has a rule, a click on the button already checked and the
// refused Ninja: a row is a script of user actions and what the sheet then shows.
void WindowTest::userActions_data()
{
    QTest::addColumn<int>("roll");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("expected");

    // Each button of caste Eta, which every profession is open to.
    for (const ProfessionButton& b : kProfessionButtonsShown) {
        const QString name = qs(b.control);
        QTest::newRow(qPrintable(u"%1 %2: 10 karma points, a pool of %3"_s.arg(
            name, qs(b.caption).trimmed(), qs(b.poolOfTenKarma))))
            << 90 << QStringList { u"click Button3"_s, u"type SpinEdit7 10"_s, u"click "_s + name }
            << QStringList { u"EditCaste=Eta (Ninja?)"_s, u"Edit2="_s + qs(b.poolOfTenKarma),
                   name + u"=checked"_s };
    }
    QTest::newRow("RadioButton3 Yakuza runs the Budoka rule")
        << 12 << QStringList { u"type SpinEdit7 10"_s, u"click RadioButton3"_s }
        << QStringList { u"Edit2=110"_s, u"RadioButton3=checked"_s, u"RadioButton5=unchecked"_s };
    QTest::newRow("a second button unchecks the first")
        << 12 << QStringList { u"click RadioButton1"_s, u"click RadioButton2"_s }
        << QStringList { u"Edit2=80"_s, u"RadioButton1=unchecked"_s, u"RadioButton2=checked"_s };

    // The pool field typed over shows whether a rule ran again.
    QTest::newRow("the checked button clicked again runs nothing")
        << 12
        << QStringList { u"click RadioButton1"_s, u"type SpinEdit7 10"_s, u"type Edit2 77"_s,
               u"click RadioButton1"_s }
        << QStringList { u"Edit2=77"_s, u"RadioButton1=checked"_s };
    QTest::newRow("Ninja refused with no profession before")
        << 12 << QStringList { u"click Button3"_s, u"click RadioButton6"_s }
        << QStringList { u"Edit194="_s + kNinjaRefusal, u"RadioButton6=unchecked"_s,
               u"RadioButton1=unchecked"_s, u"Edit2=0"_s };
    QTest::newRow("Ninja refused shows Bushi again, whose rule does not run")
        << 12
        << QStringList { u"click RadioButton1"_s, u"type Edit2 77"_s, u"click RadioButton6"_s }
        << QStringList { u"Edit194="_s + kNinjaRefusal, u"RadioButton6=unchecked"_s,
               u"RadioButton1=checked"_s, u"Edit2=77"_s };
    QTest::newRow("after a refusal the earlier button still works")
        << 12
        << QStringList { u"click RadioButton1"_s, u"click RadioButton6"_s, u"click RadioButton2"_s }
        << QStringList { u"RadioButton2=checked"_s, u"RadioButton1=unchecked"_s, u"Edit2=80"_s };

    for (int s = 0; s < kAttributeCount; ++s) {
        const QString name = spinName(s);
        QTest::newRow(qPrintable(name + u' ' + qs(kSpins[s].caption) + u": TOTAL"_s))
            << 12
            << QStringList { u"click RadioButton5"_s, u"type SpinEdit6 3"_s,
                   u"type "_s + name + u" 7"_s }
            << QStringList { u"Edit183=%1"_s.arg(s == 0 ? 7 : 10) };
    }
    QTest::newRow("SpinEdit7 karma: the pool follows")
        << 12 << QStringList { u"click RadioButton1"_s, u"type SpinEdit7 20"_s }
        << QStringList { u"Edit2=115"_s };
    QTest::newRow("Button3 draws caste, rank and age")
        << 12 << QStringList { u"click Button3"_s }
        << QStringList { u"EditCaste=Samouraï"_s, u"EditRang=Moyen"_s, u"EditAge=18"_s,
               u"EditHonneur=25"_s, u"EditGroupe=20"_s, u"EditPersonnel=25"_s,
               u"EditSocialMini=12"_s, u"EditSocialMaxi=20"_s };
    QTest::newRow("Button1 asks for the caste first")
        << 12 << QStringList { u"click Button1"_s }
        << QStringList { u"Edit194=Tirez la caste de votre personnage avant tout !"_s };
    QTest::newRow("typing in a field changes only its text")
        << 12 << QStringList { u"type EditCaste Heimin"_s }
        << QStringList { u"EditCaste=Heimin"_s, u"Edit194="_s + qs(kStartMessage) };
}

void WindowTest::userActions()
{
    QFETCH(int, roll);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, expected);
    random_->roll = roll;
    play(steps);
    checkShown(expected);
}

// The spin boxes: what the box shows after each change, and what TOTAL shows after each run of
// the attribute rule. The setup makes Budoka the profession: the rows rest on its pool of 100,
// with no karma point, and a failure says so.
void WindowTest::spinBox_data()
{
    QTest::addColumn<QStringList>("setup");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("boxShows"); // every text the box showed, in order
    QTest::addColumn<QStringList>("totals"); // every text TOTAL showed, in order

    auto l = [](std::initializer_list<QString> items) { return QStringList(items); };
    const QStringList none;
    QTest::newRow("typed digits run the rule once each")
        << none << l({ u"type SpinEdit6 12"_s }) << l({ u"1"_s, u"12"_s })
        << l({ u"1"_s, u"12"_s });
    QTest::newRow("letters, blanks and $ are refused")
        << none << l({ u"type SpinEdit6 1a $x2"_s }) << l({ u"1"_s, u"12"_s })
        << l({ u"1"_s, u"12"_s });
    QTest::newRow("out of range stays as typed and reads as typed")
        << none << l({ u"type SpinEdit6 55"_s }) << l({ u"5"_s, u"55"_s })
        << l({ u"5"_s, u"55"_s });
    QTest::newRow("out of range, then focus-out clamps")
        << none << l({ u"type SpinEdit6 55"_s, u"key SpinEdit6 Tab"_s })
        << l({ u"5"_s, u"55"_s, u"40"_s }) << l({ u"5"_s, u"55"_s, u"40"_s });
    QTest::newRow("Return clamps too")
        << none << l({ u"type SpinEdit6 55"_s, u"key SpinEdit6 Return"_s })
        << l({ u"5"_s, u"55"_s, u"40"_s }) << l({ u"5"_s, u"55"_s, u"40"_s });
    QTest::newRow("a leading zero goes on focus-out")
        << none << l({ u"type SpinEdit6 07"_s, u"key SpinEdit6 Tab"_s })
        << l({ u"0"_s, u"07"_s, u"7"_s }) << l({ u"7"_s });
    QTest::newRow("minus and decimal accepted, read as 0, shown as 0 on focus-out")
        << none << l({ u"type SpinEdit6 -3.5"_s, u"key SpinEdit6 Tab"_s })
        << l({ u"-"_s, u"-3"_s, u"-3."_s, u"-3.5"_s, u"0"_s }) << l({ u"-3"_s, u"0"_s });
    QTest::newRow("an emptied box shows 0 on focus-out")
        << l({ u"type SpinEdit6 4"_s })
        << l({ u"key SpinEdit6 Backspace"_s, u"type SpinEdit6 +"_s, u"key SpinEdit6 Return"_s })
        << l({ u""_s, u"+"_s, u"0"_s }) << l({ u"0"_s });
    QTest::newRow("Up, PageUp, wheel and arrow step by one")
        << none
        << l({ u"key SpinEdit6 Up"_s, u"key SpinEdit6 PageUp"_s, u"wheel SpinEdit6 up"_s,
               u"arrow SpinEdit6 up"_s, u"arrow SpinEdit6 down"_s })
        << l({ u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"3"_s })
        << l({ u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"3"_s });
    QTest::newRow("nothing below the lower bound")
        << none
        << l({ u"key SpinEdit6 Down"_s, u"key SpinEdit6 PageDown"_s, u"wheel SpinEdit6 down"_s,
               u"arrow SpinEdit6 down"_s })
        << none << none;
    QTest::newRow("nothing above the upper bound")
        << l({ u"type SpinEdit6 40"_s })
        << l({ u"key SpinEdit6 Up"_s, u"key SpinEdit6 PageUp"_s, u"wheel SpinEdit6 up"_s,
               u"arrow SpinEdit6 up"_s })
        << none << none;
    QTest::newRow("Points de Karma stops at 50")
        << l({ u"type SpinEdit7 50"_s }) << l({ u"arrow SpinEdit7 up"_s, u"key SpinEdit7 Up"_s })
        << none << none;
    // 40 + 40 + 20 fills the pool of 100: "22" is stepped back to 21, then to 20, each step a
    // nested run of the rule.
    QTest::newRow("the guard's nested step-back, seen on screen")
        << l({ u"type SpinEdit6 40"_s, u"type SpinEdit5 40"_s, u"type SpinEdit4 20"_s })
        << l({ u"type SpinEdit4 22"_s }) << l({ u"2"_s, u"22"_s, u"21"_s, u"20"_s })
        << l({ u"82"_s, u"102"_s, u"101"_s, u"100"_s });
}

void WindowTest::spinBox()
{
    QFETCH(QStringList, setup);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, boxShows);
    QFETCH(QStringList, totals);
    play(QStringList { u"click RadioButton5"_s } + setup);

    // The box named in the first step is the one watched.
    auto* box = qobject_cast<QAbstractSpinBox*>(control(steps.first().section(u' ', 1, 1)));
    QVERIFY(box);
    QSignalSpy boxSpy(box->findChild<QLineEdit*>(), &QLineEdit::textChanged);
    QSignalSpy totalSpy(static_cast<QLineEdit*>(control(u"Edit183"_s)), &QLineEdit::textChanged);
    play(steps);
    auto texts = [](const QSignalSpy& spy) {
        QStringList out;
        for (const auto& args : spy)
            out << args.at(0).toString();
        return out;
    };
    const QString pool
        = u" (the rows rest on Budoka's pool of 100, with no karma point; its base "
          u"is %1: kBudokaBase, core/profession.h)"_s.arg(ProfessionBase(Profession::Budoka));
    const auto said = [&pool](const QString& what, const QStringList& was, const QStringList& is) {
        return what + u" showed \""_s + was.join(u"\", \""_s) + u"\", not \""_s
            + is.join(u"\", \""_s) + u'"' + pool;
    };
    QVERIFY2(texts(boxSpy) == boxShows, qPrintable(said(u"the box"_s, texts(boxSpy), boxShows)));
    QVERIFY2(texts(totalSpy) == totals, qPrintable(said(u"TOTAL"_s, texts(totalSpy), totals)));
    if (!boxShows.isEmpty())
        QCOMPARE(box->text(), boxShows.last());
}

void WindowTest::errorBox()
{
    play({ u"click Button3"_s, u"type Edit183 12a"_s });
    const QStringList before = everyText();

    QString title, text, readAs;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;
    const bool found = ClickIntoErrorBox(control(u"Button1"_s), [&](QMessageBox* box) {
        title = box->windowTitle();
        text = box->text();
        readAs = QAccessible::queryAccessibleInterface(box)->text(QAccessible::Name);
        icon = box->icon();
        buttons = static_cast<int>(box->buttons().size());
    });
    QVERIFY(found);
    QCOMPARE(title, u"Feuille"_s);
    QCOMPARE(text, BoxSentence(u"12a"_s));
    // Named with its sentence, which a braille line shows as the context of its button.
    QCOMPARE(readAs, u"Feuille : "_s + BoxSentence(u"12a"_s));
    QCOMPARE(icon, QMessageBox::Critical);
    QCOMPARE(buttons, 1);
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(everyText(), before);
    // Back in the window, the focus is on TOTAL, its text selected to be typed over.
    window_->activateWindow();
    QVERIFY(WaitForWindowActive(window_));
    QCOMPARE(QApplication::focusWidget(), control(u"Edit183"_s));
    QCOMPARE(static_cast<QLineEdit*>(control(u"Edit183"_s))->selectedText(), u"12a"_s);
}

// The profession group's arrows, of every caste: from Shugenja, with no profession chosen yet,
// Right goes round the buttons in the order the sheet shows them and chooses each as it goes,
// then Left goes back round; Ninja, refused but to the caste Eta, keeps the earlier choice and
// the focus, from which the next arrow goes on. Space chooses the focused button.
void WindowTest::professionArrows_data()
{
    QTest::addColumn<int>("roll");
    QTest::addColumn<bool>("ninjaOpen");
    // A roll of each caste.
    for (const int roll : { 1, 10, 21, 53, 71, 82, 90 }) {
        CharacterSheet drawn { SpinChange };
        ApplyCasteDraw(drawn, roll, kAge);
        const Caste caste = drawn.values.caste;
        QTest::addRow("%s", std::string(CasteOf(caste).text).c_str())
            << roll << (InfoOf(Profession::Ninja).casteNeeded == caste);
    }
}

void WindowTest::professionArrows()
{
    QFETCH(int, roll);
    QFETCH(bool, ninjaOpen);
    random_->roll = roll;
    QTest::mouseClick(control(u"Button3"_s), Qt::LeftButton);
    const QStringList round { u"RadioButton2"_s, u"RadioButton5"_s, u"RadioButton3"_s,
        u"RadioButton1"_s, u"RadioButton6"_s, u"RadioButton4"_s }; // Shugenja .. Gakusho
    control(round.front())->setFocus(Qt::TabFocusReason);
    QString chosen; // none yet
    const auto press = [&](Qt::Key key, int to) {
        QTest::keyClick(QApplication::focusWidget(), key);
        const QString& reached = round.at(to);
        QCOMPARE(QApplication::focusWidget()->objectName(), reached);
        if (reached != u"RadioButton6"_s || ninjaOpen)
            chosen = reached;
        for (const QString& b : round)
            QVERIFY2(static_cast<QAbstractButton*>(control(b))->isChecked() == (b == chosen),
                qPrintable(b + u" after an arrow to "_s + reached));
    };
    for (int i = 1; i <= round.size(); ++i)
        press(Qt::Key_Right, static_cast<int>(i % round.size()));
    for (int i = static_cast<int>(round.size()) - 1; i >= 0; --i)
        press(Qt::Key_Left, i);
    // Up and Down go the same ways.
    press(Qt::Key_Down, 1);
    press(Qt::Key_Up, 0);
    // Space chooses the button the focus is on, here the one already chosen: nothing changes.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QVERIFY(static_cast<QAbstractButton*>(control(round.front()))->isChecked());
}

// A whole character without the mouse, compared control by control with a record driven
// through the same rules.
void WindowTest::keyboardOnly()
{
    CharacterSheet expected(SpinChange);
    FixedDraw random(kRoll, kAge);
    DrawCaste(expected, random);

    auto key = [](Qt::Key k) { QTest::keyClick(QApplication::focusWidget(), k); };
    auto type = [](const QString& text) { QTest::keyClicks(QApplication::focusWidget(), text); };
    auto typeInSpin = [&](Spin s, const QString& text) {
        type(text);
        for (qsizetype n = 1; n <= text.size(); ++n)
            expected.typeSpinText(s, text.left(n).toStdString());
        key(Qt::Key_Tab);
        expected.commitSpin(s);
    };

    QCOMPARE(QApplication::focusWidget()->objectName(), u"Button3"_s);
    key(Qt::Key_Space); // the draw
    key(Qt::Key_Tab);
    typeInSpin(Spin::Karma, u"10"_s);
    QCOMPARE(QApplication::focusWidget()->objectName(), u"RadioButton2"_s);
    key(Qt::Key_Space); // Shugenja, then on to Bushi, each chosen on the way
    ChooseProfession(expected, Profession::Shugenja);
    for (const Profession p : { Profession::Budoka, Profession::Yakuza, Profession::Bushi }) {
        key(Qt::Key_Right);
        ChooseProfession(expected, p);
    }
    QCOMPARE(shown(u"RadioButton1"_s), u"checked"_s);
    key(Qt::Key_Tab);
    const std::array<QString, kAttributeCount> values { u"20"_s, u"18"_s, u"17"_s, u"15"_s, u"16"_s,
        u"19"_s };
    for (int a = 0; a < kAttributeCount; ++a)
        typeInSpin(static_cast<Spin>(a), values[a]);
    QCOMPARE(QApplication::focusWidget()->objectName(), u"Button1"_s);
    key(Qt::Key_Space);
    QCOMPARE(ComputeSheet(expected).end, ComputeEnd::Completed);

    // A few values known by heart: a Bushi of caste Samouraï gets KenJutsu's two bonuses and
    // Kanji; FORCE 20 hits with a D6, +1.
    checkShown({ u"Edit2=105"_s, u"Edit183=105"_s, u"Score13=57"_s, u"CSB13=13"_s, u"Label176=+"_s,
        u"Label240=*"_s, u"Edit22=D6"_s, u"Edit3=+1"_s, u"Edit194="_s + qs(kStartMessage) });
    for (int s = 0; s < kSpinCount; ++s)
        QCOMPARE(
            shown(spinName(s)), QString::fromStdString(expected.spinText(static_cast<Spin>(s))));
    for (int f = 0; f < kFieldCount; ++f)
        QCOMPARE(
            shown(fieldName(f)), QString::fromStdString(expected.field(static_cast<Field>(f))));
    for (int i = 0; i < kSkillLineCount; ++i) {
        QCOMPARE(shown(scoreName(i)), QString::fromStdString(expected.score(i)));
        QCOMPARE(shown(csbName(i)), QString::fromStdString(expected.csb(i)));
        if (kSkillLines[i].marker != 0)
            QCOMPARE(shown(markerName(i)), QString::fromStdString(expected.marker(i)));
    }
}

// A few controls against the sheet's layout, in pixels of the scrolled content.
void WindowTest::geometry_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("at");
    QTest::newRow("Button3") << u"Button3"_s << QRect(536, 8, 209, 25);
    QTest::newRow("Button1") << u"Button1"_s << QRect(536, 40, 209, 25);
    QTest::newRow("Points de Karma") << u"SpinEdit7"_s << QRect(120, 54, 41, 26);
    QTest::newRow("FORCE, first attribute row") << u"SpinEdit6"_s << QRect(104, 128, 41, 26);
    QTest::newRow("VOLONTE, last attribute row") << u"SpinEdit1"_s << QRect(104, 248, 41, 26);
    QTest::newRow("Jdp VOLONTE") << u"Edit21"_s << QRect(168, 248, 33, 24);
    QTest::newRow("point pool") << u"Edit2"_s << QRect(360, 56, 33, 24);
    QTest::newRow("message line") << u"Edit194"_s << QRect(16, 88, 409, 17);
    QTest::newRow("caste") << u"EditCaste"_s << QRect(344, 8, 161, 17);
    QTest::newRow("Social Maxi.") << u"EditSocialMaxi"_s << QRect(512, 144, 33, 17);
    QTest::newRow("TOTAL") << u"Edit183"_s << QRect(104, 272, 33, 17);
    QTest::newRow("Magie") << u"Edit18"_s << QRect(392, 232, 25, 24);
    QTest::newRow("Bonus aux dommages") << u"Edit3"_s << QRect(616, 280, 25, 17);
    QTest::newRow("KenJutsu Score, Bugeï column 2 row 4")
        << u"Score13"_s << QRect(288, 360, 25, 17);
    QTest::newRow("Yari-nage-Jutsu CSB, Bugeï column 4 last row")
        << u"CSB34"_s << QRect(704, 400, 25, 17);
    QTest::newRow("NinJutsu Score") << u"Edit163"_s << QRect(688, 88, 25, 17);
    QTest::newRow("Hensu-Jutsu CSB") << u"Edit180"_s << QRect(720, 240, 25, 17);
    QTest::newRow("Pistage marker") << u"Label231"_s << QRect(728, 592, 16, 17);
    QTest::newRow("Karma Gnana marker") << u"Label242"_s << QRect(536, 624, 16, 17);
    QTest::newRow("framed picture") << u"Image1"_s << QRect(448, 168, 105, 97);
}

void WindowTest::geometry()
{
    QFETCH(QString, name);
    QFETCH(QRect, at);
    QWidget* w = control(name);
    QWidget* content = control(u"Contenu"_s);
    QVERIFY(content->isAncestorOf(w));
    QCOMPARE(QRect(w->mapTo(content, QPoint(0, 0)), w->size()), at);
}

void WindowTest::captionPlaces_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QPoint>("at");
    QTest::newRow("Caste de naissance") << u"Caste de naissance"_s << QPoint(240, 8);
    QTest::newRow("STATUT") << u"STATUT"_s << QPoint(472, 80);
    QTest::newRow("Attributs") << u"Attributs"_s << QPoint(16, 112);
    QTest::newRow("Jdp") << u"Jdp"_s << QPoint(176, 112);
    QTest::newRow("TOTAL") << u"TOTAL"_s << QPoint(56, 272);
    QTest::newRow("Bugeï") << u"Bugeï"_s << QPoint(0, 288);
    QTest::newRow("Bugeï's first Score") << u"Score"_s << QPoint(104, 296);
    QTest::newRow("Bugeï's fourth CSB") << u"CSB"_s << QPoint(704, 288);
    QTest::newRow("Compétences Ninja") << u"Compétences Ninja"_s << QPoint(552, 72);
    QTest::newRow("Arts Ninja") << u"Arts Ninja"_s << QPoint(584, 176);
    QTest::newRow("Arts Fins") << u"Arts Fins"_s << QPoint(0, 456);
    QTest::newRow("Arts Pratiques") << u"Arts Pratiques"_s << QPoint(560, 432);
    QTest::newRow("Arts Pratiques' Score") << u"Score"_s << QPoint(664, 432);
    QTest::newRow("Langues") << u"Langues"_s << QPoint(0, 608);
    QTest::newRow("Ecoles de magie") << u"Ecoles de magie"_s << QPoint(176, 608);
    QTest::newRow("Yogas") << u"Yogas"_s << QPoint(368, 608);
    QTest::newRow("Yogas' CSB") << u"CSB"_s << QPoint(504, 608);
    QTest::newRow("date line") << u"Mars 1997"_s << QPoint(240, 704);
    QTest::newRow("legend") << u"Légende :"_s << QPoint(536, 696);
    QTest::newRow("legend, bonus") << u"+ Compétences à bonus"_s << QPoint(536, 712);
    QTest::newRow("legend, acquired") << u"* Compétences acquises au départ"_s << QPoint(536, 728);
}

// A caption stands where the sheet paints it: its text's box starts there, in pixels of the
// content at 100 % (several captions say "Score" and "CSB": one of them there).
void WindowTest::captionPlaces()
{
    QFETCH(QString, text);
    QFETCH(QPoint, at);
    QStringList same;
    for (const PaintedCaption& c : PaintedCaptions(control(u"Contenu"_s))) {
        if (c.text != text)
            continue;
        if (c.box.topLeft() == at)
            return;
        same << u"(%1, %2)"_s.arg(c.box.left()).arg(c.box.top());
    }
    QFAIL(qPrintable(
        u"\"%1\" is not at (%2, %3) but at %4 (the places: window/form/layout.cpp)"_s.arg(text)
            .arg(at.x())
            .arg(at.y())
            .arg(same.isEmpty() ? u"no place"_s : same.join(u", "_s))));
}

// Closing the window while a spin box holds the focus and an unfinished text: the box's
// focus-out must not reach the half-destroyed window (a use-after-free under ASan).
void WindowTest::closeWhileTyping()
{
    play({ u"type SpinEdit6 55"_s });
    QCOMPARE(QApplication::focusWidget()->objectName(), u"SpinEdit6"_s);
    delete window_;
    window_ = nullptr;
}

// ---- Zoom. ----

// A row is a control to focus and a list of keys; after each key the zoom must read the next
// percent of `percents`. The keys go to the focused control, as the keyboard's do.
void WindowTest::zoomKeys_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QList<QKeyCombination>>("keys");
    QTest::addColumn<QList<int>>("percents");

    const auto in = QKeyCombination(Qt::ControlModifier, Qt::Key_Plus);
    const auto out = QKeyCombination(Qt::ControlModifier, Qt::Key_Minus);
    const auto reset = QKeyCombination(Qt::ControlModifier, Qt::Key_0);
    using Keys = QList<QKeyCombination>;
    QTest::newRow("Ctrl++ climbs every step and stops at 300")
        << u"Button3"_s << Keys(8, in) << QList<int> { 125, 150, 175, 200, 250, 300, 300, 300 };
    QTest::newRow("Ctrl+- comes down and stops at 100")
        << u"Button3"_s << Keys { in, in, out, out, out } << QList<int> { 125, 150, 125, 100, 100 };
    QTest::newRow("Ctrl+0 goes back to 100 from anywhere")
        << u"Button3"_s << Keys { in, in, in, reset, reset }
        << QList<int> { 125, 150, 175, 100, 100 };
    QTest::newRow("Ctrl+= and Ctrl+Shift+= zoom in too")
        << u"Button3"_s
        << Keys { QKeyCombination(Qt::ControlModifier, Qt::Key_Equal),
               QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Equal),
               QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Plus),
               QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_Plus) }
        << QList<int> { 125, 150, 175, 200 };
    QTest::newRow("from a spin box")
        << u"SpinEdit6"_s << Keys { in, in, out, reset } << QList<int> { 125, 150, 125, 100 };
    QTest::newRow("from a field") << u"Edit183"_s << Keys { in, out, in, reset }
                                  << QList<int> { 125, 100, 125, 100 };
    QTest::newRow("from a profession button")
        << u"RadioButton2"_s << Keys { in, reset } << QList<int> { 125, 100 };
}

void WindowTest::zoomKeys()
{
    QFETCH(QString, focus);
    QFETCH(QList<QKeyCombination>, keys);
    QFETCH(QList<int>, percents);
    control(focus)->setFocus(Qt::TabFocusReason);
    const QStringList before = everyText();
    QList<int> seen;
    for (const QKeyCombination k : keys) {
        QTest::keyClick(QApplication::focusWidget(), k.key(), k.keyboardModifiers());
        seen << window_->zoomPercent();
    }
    QCOMPARE(seen, percents);
    // The keys reach no control: no text changed, the focus stayed.
    QCOMPARE(everyText(), before);
    QCOMPARE(QApplication::focusWidget()->objectName(), focus);
}

// The keys as other layouts give them, each with the code of its physical key (evdev's, plus 8)
// and its key symbol, as X11 and Wayland deliver them: a French, Belgian or Czech keyboard's 0
// key makes a letter unshifted and the digit shifted; the keypad's + and - are the same
// whatever Num Lock says, its 0 is Insert with Num Lock off. Each is pressed at 150 %.
void WindowTest::zoomKeysOnOtherLayouts_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<uint>("scanCode");
    QTest::addColumn<uint>("keySymbol");
    QTest::addColumn<int>("percent");

    const int ctrl = Qt::ControlModifier;
    const int shift = Qt::ShiftModifier;
    const int keypad = Qt::KeypadModifier;
    QTest::newRow("French Ctrl+à, the 0 key")
        << int(Qt::Key_Agrave) << ctrl << u"à"_s << 19u << 0xe0u << 100;
    QTest::newRow("French Ctrl+Shift+à, the 0 key shifted")
        << int(Qt::Key_0) << (ctrl | shift) << u"0"_s << 19u << 0x30u << 100;
    QTest::newRow("Belgian Ctrl+à") << int(Qt::Key_Agrave) << ctrl << u"à"_s << 19u << 0xe0u << 100;
    QTest::newRow("Czech Ctrl+é, the 0 key")
        << int(Qt::Key_Eacute) << ctrl << u"é"_s << 19u << 0xe9u << 100;
    QTest::newRow("keypad Ctrl+0, Num Lock on")
        << int(Qt::Key_0) << (ctrl | keypad) << u"0"_s << 90u << 0xffb0u << 100;
    // With Num Lock off the keypad's 0 is Insert, and Ctrl+Insert copies (clipboard_test.cpp).
    QTest::newRow("keypad Ctrl+0, Num Lock off, is Ctrl+Insert")
        << int(Qt::Key_Insert) << (ctrl | keypad) << QString() << 90u << 0xff9eu << 150;
    QTest::newRow("keypad Ctrl++")
        << int(Qt::Key_Plus) << (ctrl | keypad) << u"+"_s << 86u << 0xffabu << 175;
    QTest::newRow("keypad Ctrl+-")
        << int(Qt::Key_Minus) << (ctrl | keypad) << u"-"_s << 82u << 0xffadu << 125;
    // Alt or AltGr with the key make other characters (Ctrl+Alt is AltGr to a line edit): no
    // zoom.
    QTest::newRow("Ctrl+Alt+à is no zoom key")
        << int(Qt::Key_Agrave) << (ctrl | int(Qt::AltModifier)) << u"à"_s << 19u << 0xe0u << 150;
    QTest::newRow("the 0 key without Ctrl types")
        << int(Qt::Key_Agrave) << 0 << u"à"_s << 19u << 0xe0u << 150;
}

void WindowTest::zoomKeysOnOtherLayouts()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, text);
    QFETCH(uint, scanCode);
    QFETCH(uint, keySymbol);
    QFETCH(int, percent);
    for (int i = 0; i < 2; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(window_->zoomPercent(), 150);
    auto* field = static_cast<QLineEdit*>(control(u"Edit183"_s));
    field->setFocus(Qt::TabFocusReason);
    field->end(false);
    const QString before = field->text();
    PressLikeTheKeyboard(field, static_cast<Qt::Key>(key), Qt::KeyboardModifiers(modifiers), text,
        scanCode, keySymbol);
    QCOMPARE(window_->zoomPercent(), percent);
    // A zoom key reaches no control; another key types its character.
    QCOMPARE(field->text(), percent == 150 ? before + text : before);
}

// A wheel turn over a control, as the mouse's: it goes up the parents until one takes it.
void WindowTest::wheel(QWidget* over, int angle, Qt::KeyboardModifiers modifiers)
{
    const QPoint centre = over->rect().center();
    QWheelEvent turn(centre, over->mapToGlobal(centre), {}, { 0, angle }, Qt::NoButton, modifiers,
        Qt::NoScrollPhase, false);
    // Delivered as the window system's: sendEvent would make it a programme's, which stays
    // with its receiver.
    QSpontaneKeyEvent::setSpontaneous(&turn);
    qApp->notify(over, &turn);
}

// Ctrl and the wheel zooms, over a spin box too, which then does not step; a fine wheel's
// small turns add up to one step a notch.
void WindowTest::zoomWheel()
{
    auto* karma = static_cast<QAbstractSpinBox*>(control(u"SpinEdit7"_s));
    wheel(karma, 120, Qt::ControlModifier);
    QCOMPARE(window_->zoomPercent(), 125);
    wheel(karma->findChild<QLineEdit*>(), 120, Qt::ControlModifier);
    QCOMPARE(window_->zoomPercent(), 150);
    QCOMPARE(karma->text(), u"0"_s);
    wheel(control(u"Score13"_s), -120, Qt::ControlModifier);
    QCOMPARE(window_->zoomPercent(), 125);
    for (int i = 0; i < 3; ++i)
        wheel(control(u"Edit194"_s), 40, Qt::ControlModifier);
    QCOMPARE(window_->zoomPercent(), 150);
    wheel(control(u"Contenu"_s), -120 * 9, Qt::ControlModifier);
    QCOMPARE(window_->zoomPercent(), 100);
    // Without Ctrl the box steps and the zoom stays.
    wheel(karma, 120, Qt::NoModifier);
    QCOMPARE(karma->text(), u"1"_s);
    QCOMPARE(window_->zoomPercent(), 100);
}

// At 200 % every place, size and font is twice the drawn one, and the scroll area follows.
void WindowTest::zoomAt200()
{
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(window_->zoomPercent(), 200);
    QWidget* content = control(u"Contenu"_s);
    // Fonts of 13 and 11 pixels' height have ems of 12 and 10 pixels at 100 %.
    const QList<std::tuple<QString, QRect, int>> expected {
        { u"Button1"_s, QRect(1072, 80, 418, 50), 24 },
        { u"SpinEdit6"_s, QRect(208, 256, 82, 52), 24 },
        { u"Edit194"_s, QRect(32, 176, 818, 34), 20 }, // the message line's smaller font
        { u"Score13"_s, QRect(576, 720, 50, 34), 24 },
        { u"Label176"_s, QRect(704, 720, 32, 34), 20 }, // a marker
        { u"Image1"_s, QRect(896, 336, 210, 194), -1 },
    };
    for (const auto& [name, at, pixels] : expected) {
        QWidget* w = control(name);
        QCOMPARE(QRect(w->mapTo(content, QPoint(0, 0)), w->size()), at);
        if (pixels > 0)
            QCOMPARE(w->font().pixelSize(), pixels);
    }
    // A profession button: twice its place; its size was its size hint at 100 %.
    QCOMPARE(control(u"RadioButton6"_s)->pos(), QPoint(160, 48));
    QCOMPARE(control(u"RadioButton6"_s)->font().pixelSize(), 24);
    QCOMPARE(content->size(), QSize(1520, 1556));
    auto* scroll = window_->findChild<QScrollArea*>();
    QCOMPARE(
        scroll->verticalScrollBar()->maximum(), content->height() - scroll->viewport()->height());
}

// The control the focus comes to is brought into view from its start, the text cursor at the end
// of its text or not, at every zoom step, on a screen smaller than the sheet: the message line,
// whose text Tab selects with the cursor at the end, and NinJutsu's Score at the right, from a view
// that showed the sheet's far corner or only the box's far end.
void WindowTest::startInView_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("way");
    for (const QString& name : { u"Edit194"_s, u"Edit163"_s })
        for (const QString& way : { u"F6"_s, u"Tab"_s, u"click"_s })
            QTest::addRow("%s by %s", qPrintable(name), qPrintable(way)) << name << way;
}

void WindowTest::startInView()
{
    QFETCH(QString, name);
    QFETCH(QString, way);
    window_->resize(1024, 768);
    auto* scroll = window_->findChild<QScrollArea*>();
    QWidget* viewport = scroll->viewport();
    auto* box = static_cast<QLineEdit*>(control(name));
    for (const int percent : TFeuille::kZoomSteps) {
        while (window_->zoomPercent() < percent)
            QTest::keyClick(window_, Qt::Key_Plus, Qt::ControlModifier);
        const QString at = name + u" at %1 %"_s.arg(percent);
        if (way == u"click") {
            // Only the box's far end in view, where the user clicks.
            window_->activateWindow();
            control(u"Button3"_s)->setFocus();
            const QPoint end = box->mapTo(scroll->widget(), QPoint(box->width() - 4, 0));
            scroll->horizontalScrollBar()->setValue(end.x() - viewport->width() + 8);
            scroll->verticalScrollBar()->setValue(end.y() - viewport->height() / 2);
            const QPoint inView = box->mapFrom(viewport, QPoint(viewport->width() - 6, 0));
            QTest::mouseClick(box, Qt::LeftButton, {},
                QPoint(std::min(inView.x(), box->width() - 4), box->height() / 2));
            QCoreApplication::processEvents(); // the scroll waits for the click to be over
        } else {
            // Back one stop, the view to the sheet's far corner, and on to the box.
            const Qt::Key key = way == u"F6" ? Qt::Key_F6 : Qt::Key_Tab;
            box->setFocus(Qt::OtherFocusReason);
            QTest::keyClick(box, key, Qt::ShiftModifier);
            QVERIFY2(!box->hasFocus(), qPrintable(at));
            scroll->horizontalScrollBar()->setValue(scroll->horizontalScrollBar()->maximum());
            scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
            QTest::keyClick(QApplication::focusWidget(), key);
        }
        QVERIFY2(box->hasFocus(), qPrintable(at));
        const QRect shown(box->mapTo(viewport, QPoint(0, 0)), box->size());
        QVERIFY2(shown.left() >= 0 && shown.top() >= 0 && shown.bottom() < viewport->height(),
            qPrintable(at + u": its start out of view, at %1,%2"_s.arg(shown.x()).arg(shown.y())));
        if (box->width() <= viewport->width())
            QVERIFY2(shown.right() < viewport->width(), qPrintable(at + u": not whole in view"_s));
    }
}

// Zoomed all the way and back, the sheet is where it was to the pixel: every control's place
// and font, the content's size, and the painted picture of the whole sheet.
void WindowTest::zoomBackTo100()
{
    QWidget* content = control(u"Contenu"_s);
    auto places = [&] {
        QStringList out;
        for (QWidget* w : content->findChildren<QWidget*>())
            out << u"%1 %2,%3 %4x%5 %6"_s.arg(w->objectName())
                       .arg(w->x())
                       .arg(w->y())
                       .arg(w->width())
                       .arg(w->height())
                       .arg(w->font().toString());
        return out;
    };
    const QStringList before = places();
    const QSize size = content->size();
    const QImage picture = content->grab().toImage();
    for (int i = 0; i < 6; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(window_->zoomPercent(), 300);
    QVERIFY(places() != before);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Minus, Qt::ControlModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(window_->zoomPercent(), 100);
    QCOMPARE(places(), before);
    QCOMPARE(content->size(), size);
    QCOMPARE(content->grab().toImage(), picture);
}

FEUILLE_TEST_MAIN(WindowTest)
#include "window_test.moc"
