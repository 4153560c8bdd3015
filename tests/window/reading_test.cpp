// The finished sheet as a screen-reader user reads it, offscreen through Qt's accessibility
// interfaces: every value whole, the sheet in named groups with its painted captions as labels,
// F6 between the groups, the markers' meaning on their lines' boxes, the points left on the
// attribute boxes, and the window a frame. Orca itself reads it in tests/a11y.
#include "feuille.h"

#include "captions.h"
#include "control_names.h"
#include "groups.h"
#include "sheet_test_case.h"

#include "caste.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <functional>
#include <map>

using namespace Qt::StringLiterals;
using namespace feuille;
using namespace feuille::testing;

namespace {

QAccessibleInterface* accessibleOf(QWidget* w) { return QAccessible::queryAccessibleInterface(w); }

// The name of the group that holds `a` for assistive tools, or "" when only the window does.
QString groupOf(QAccessibleInterface* a)
{
    for (QAccessibleInterface* p = a->parent(); p; p = p->parent()) {
        if (p->role() == QAccessible::Grouping)
            return p->text(QAccessible::Name);
        if (p->role() == QAccessible::Window)
            return {};
    }
    return u"(no window)"_s;
}

void forEachDescendant(QAccessibleInterface* a, const std::function<void(QAccessibleInterface*)>& f)
{
    for (int i = 0; i < a->childCount(); ++i)
        if (QAccessibleInterface* c = a->child(i)) {
            f(c);
            forEachDescendant(c, f);
        }
}

} // namespace

class ReadingTest : public SheetTestCase {
    Q_OBJECT

private slots:
    void valuesReadWhole();
    void windowIsAFrame();
    void boxesControlTheWindow();
    void everyFocusableObjectNamed();
    void controlsInTheirGroups_data();
    void controlsInTheirGroups();
    void everyGroupHasARow();
    void captionsAreLabels();
    void panelsTakeOnlyTheirControlsClicks();
    void panelKeys();
    void skillGroupsAsTables_data();
    void skillGroupsAsTables();
    void everyGroupWalkedByDown();
    void keysFromTheComputeButton_data();
    void keysFromTheComputeButton();
    void everyLineWithinTwelveKeys();
    void markerMeanings();
    void pointsLeft();
    void professionNames();

private:
    QString description(const QString& name) const
    {
        return accessibleOf(control(name))->text(QAccessible::Description);
    }
    void type(const QString& spin, const QString& text);
    // A Bushi of caste Samouraï with 10 karma points, FORCE 20 and the rest at 0, computed.
    void makeBushi();
};

void ReadingTest::type(const QString& spin, const QString& text) { TypeInto(control(spin), text); }

// Each step is followed by the event loop, as a user's are.
void ReadingTest::makeBushi()
{
    QTest::mouseClick(control(u"Button3"_s), Qt::LeftButton);
    QCoreApplication::processEvents();
    type(u"SpinEdit7"_s, u"10"_s);
    QCoreApplication::processEvents();
    QTest::mouseClick(control(u"RadioButton1"_s), Qt::LeftButton);
    QCoreApplication::processEvents();
    type(u"SpinEdit6"_s, u"20"_s);
    QCoreApplication::processEvents();
    QTest::mouseClick(control(u"Button1"_s), Qt::LeftButton);
}

// A text read by attribute runs is one run over all of it: a screen reader joining runs gets the
// whole value ("D6", not "D"), in a plain box, a spin box and the message line alike.
void ReadingTest::valuesReadWhole()
{
    makeBushi();
    for (const QString& name : { u"Edit183"_s, u"EditAge"_s, u"Edit22"_s, u"Edit3"_s,
             scoreName(SkillLineIndex("KenJutsu")), u"Edit2"_s, u"Edit194"_s, u"SpinEdit6"_s }) {
        QAccessibleTextInterface* text = accessibleOf(control(name))->textInterface();
        QVERIFY2(text, qPrintable(name));
        const int n = text->characterCount();
        QVERIFY2(n > 0, qPrintable(name));
        for (int k = 0; k <= n; ++k) {
            int start = -1, end = -1;
            text->attributes(k, &start, &end);
            QVERIFY2(start == 0 && end == n,
                qPrintable(
                    u"%1 at %2: run %3..%4 of %5"_s.arg(name).arg(k).arg(start).arg(end).arg(n)));
        }
    }
}

void ReadingTest::windowIsAFrame()
{
    QAccessibleInterface* a = accessibleOf(window_);
    QCOMPARE(a->role(), QAccessible::Window);
    QCOMPARE(a->text(QAccessible::Name), window_->windowTitle());
}

// A box whose text the window reads (a field's, a Score's, a CSB's) says it controls the window,
// as Qt's own line edit tells what its text and Return are connected to: asked after other
// relations, and asked again, with the window once.
void ReadingTest::boxesControlTheWindow()
{
    QAccessibleInterface* window = accessibleOf(window_);
    for (const QString& name :
        { fieldName(static_cast<int>(Field::Total)), scoreName(0), csbName(0) }) {
        QAccessibleInterface* box = accessibleOf(control(name));
        box->relations(QAccessible::Label);
        for (int ask = 0; ask < 2; ++ask) {
            const auto controlled = box->relations(QAccessible::Controlled);
            QCOMPARE(std::count_if(controlled.begin(), controlled.end(),
                         [window](const auto& r) {
                             return r.first == window && r.second == QAccessible::Controlled;
                         }),
                1);
        }
    }
}

// Over the whole accessible tree, nothing that takes the focus is without a name, and a spin box
// is one object, its value read once: no inner text of its own.
void ReadingTest::everyFocusableObjectNamed()
{
    int spins = 0;
    std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* a) {
        const QString name = a->text(QAccessible::Name);
        if (a->state().focusable)
            QVERIFY2(!name.isEmpty(),
                qPrintable(u"an unnamed focusable object of role %1 in %2"_s.arg(a->role()).arg(
                    a->parent() ? a->parent()->text(QAccessible::Name) : QString())));
        if (a->role() == QAccessible::SpinBox) {
            ++spins;
            QVERIFY2(a->childCount() == 0, qPrintable(name));
            QVERIFY2(a->textInterface() && a->valueInterface(), qPrintable(name));
        }
        for (int i = 0; i < a->childCount(); ++i)
            if (QAccessibleInterface* c = a->child(i))
                walk(c);
    };
    walk(accessibleOf(window_));
    QCOMPARE(spins, kSpinCount);
}

namespace {

// A control of every group, and the controls that stand in none; written by hand.
const QList<std::pair<QString, QString>>& groupRows()
{
    static const QList<std::pair<QString, QString>> rows {
        { u"Button3"_s, u"Naissance"_s },
        { u"EditCaste"_s, u"Naissance"_s },
        { u"EditHonneur"_s, u"Naissance"_s },
        { u"SpinEdit7"_s, u"Points"_s },
        { u"Edit2"_s, u"Points"_s },
        { u"RadioButton3"_s, u"Profession"_s },
        { u"SpinEdit1"_s, u"Attributs"_s },
        { u"Edit21"_s, u"Attributs"_s },
        { u"Edit183"_s, u"Attributs"_s },
        { u"EditSocialMaxi"_s, u"STATUT"_s },
        { u"Edit11"_s, u"Caractéristiques dérivées"_s },
        { u"Edit18"_s, u"Aptitudes secondaires"_s },
        { u"Edit3"_s, u"Dommages"_s },
        { u"Button1"_s, {} },
        { u"Edit194"_s, {} },
        { u"Score1"_s, u"Bugeï"_s },
        { u"CSB34"_s, u"Bugeï"_s },
        { u"Label176"_s, u"Bugeï"_s },
        { u"Edit163"_s, u"Compétences Ninja"_s },
        { u"Edit180"_s, u"Arts Ninja"_s },
        { u"Score44"_s, u"Arts Fins"_s },
        { u"CSB67"_s, u"Arts Fins"_s },
        { u"Score68"_s, u"Arts Pratiques"_s },
        { u"Label231"_s, u"Arts Pratiques"_s },
        { u"CSB78"_s, u"Langues"_s },
        { u"Score81"_s, u"Ecoles de magie"_s },
        { u"Label242"_s, u"Yogas"_s },
    };
    return rows;
}

} // namespace

void ReadingTest::controlsInTheirGroups_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("group");
    for (const auto& [control, group] : groupRows())
        QTest::newRow(qPrintable(control)) << control << group;
    // And a line's boxes in the group of its line, every ninth line.
    for (int i = 0; i < kSkillLineCount; i += 9) {
        const QString group = qs(GroupHeader(kSkillLines[i].group));
        QTest::newRow(qPrintable(u"line "_s + scoreName(i))) << scoreName(i) << group;
        QTest::newRow(qPrintable(u"line "_s + csbName(i))) << csbName(i) << group;
    }
}

void ReadingTest::controlsInTheirGroups()
{
    QFETCH(QString, control);
    QFETCH(QString, group);
    QCOMPARE(groupOf(accessibleOf(this->control(control))), group);
}

// Every group of the window that holds a control has its row in groupRows.
void ReadingTest::everyGroupHasARow()
{
    for (const SheetGroup* group : control(u"Contenu"_s)->findChildren<SheetGroup*>()) {
        if (SheetControls(group).empty())
            continue;
        const QString name = group->accessibleName();
        QVERIFY2(std::any_of(groupRows().begin(), groupRows().end(),
                     [&](const auto& row) { return row.second == name; }),
            qPrintable(u"groupRows (tests/window/reading_test.cpp) needs a control of \"%1\""_s.arg(
                name)));
    }
}

// Every caption painted on the sheet is a label for assistive tools, once, with the place of its
// text: a skill's caption stands in its group on its line, left of its Score.
void ReadingTest::captionsAreLabels()
{
    const QWidget* content = control(u"Contenu"_s);
    std::map<QString, int> painted, read;
    for (const PaintedCaption& c : PaintedCaptions(content))
        ++painted[c.text];
    std::map<QString, QAccessibleInterface*> labels;
    forEachDescendant(accessibleOf(window_), [&](QAccessibleInterface* a) {
        if (a->role() == QAccessible::StaticText && !a->object()) {
            ++read[a->text(QAccessible::Name)];
            labels[a->text(QAccessible::Name)] = a;
        }
    });
    QCOMPARE(read, painted);

    QAccessibleInterface* caption = labels.at(u"KenJutsu"_s);
    QCOMPARE(groupOf(caption), u"Bugeï"_s);
    const QRect score = accessibleOf(control(scoreName(SkillLineIndex("KenJutsu"))))->rect();
    const QRect text = caption->rect();
    QVERIFY2(
        text.right() < score.left() && text.top() < score.bottom() && text.bottom() > score.top(),
        "the caption's text stands left of its Score, on its line");
    QCOMPARE(groupOf(labels.at(u"+ Compétences à bonus"_s)), u"Légende"_s);
    QCOMPARE(groupOf(labels.at(u"Mars 1997"_s)), QString());
}

// The groups lie over the whole sheet but take the mouse only on their own controls: a click on
// any control reaches it, at 100 % and zoomed.
void ReadingTest::panelsTakeOnlyTheirControlsClicks()
{
    window_->resize(1700, 1700);
    for (int zoom = 0; zoom < 2; ++zoom) {
        for (QWidget* w : SheetControls(control(u"Contenu"_s))) {
            if (!w->isVisible() || w->testAttribute(Qt::WA_TransparentForMouseEvents)
                || w->parentWidget()->testAttribute(Qt::WA_TransparentForMouseEvents))
                continue; // the announcer, or a marker, which take no click
            QWidget* hit = window_->childAt(w->mapTo(window_, w->rect().center()));
            QVERIFY2(hit == w || w->isAncestorOf(hit),
                qPrintable(u"%1 at %2 %%: the click goes to %3"_s.arg(w->objectName())
                               .arg(window_->zoomPercent())
                               .arg(hit ? hit->objectName() : u"nothing"_s)));
        }
        for (int step = 0; step < 4; ++step)
            QTest::keyClick(window_, Qt::Key_Plus, Qt::ControlModifier);
    }
}

// F6 goes to the next group, or the next control outside every group, in the order Tab first
// reaches them, to the control Tab reaches first there; Shift+F6 goes back.
void ReadingTest::panelKeys()
{
    const QStringList stops { u"Button3"_s, u"SpinEdit7"_s, u"RadioButton2"_s, u"SpinEdit6"_s,
        u"Button1"_s, u"EditGroupe"_s, u"Edit194"_s, u"Edit4"_s, u"Edit14"_s, u"Edit22"_s,
        scoreName(GroupLines(SkillGroup::Bugei).begin),
        scoreName(GroupLines(SkillGroup::NinjaSkills).begin),
        scoreName(GroupLines(SkillGroup::NinjaArts).begin),
        scoreName(GroupLines(SkillGroup::FineArts).begin),
        scoreName(GroupLines(SkillGroup::PracticalArts).begin),
        scoreName(GroupLines(SkillGroup::Languages).begin),
        scoreName(GroupLines(SkillGroup::MagicSchool).begin),
        scoreName(GroupLines(SkillGroup::Yoga).begin) };
    const auto focused = [] { return QApplication::focusWidget()->objectName(); };
    QCOMPARE(focused(), stops.first());
    for (qsizetype i = 1; i <= stops.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6);
        QCOMPARE(focused(), stops.at(i % stops.size()));
    }
    for (qsizetype i = stops.size(); i-- > 0;) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6, Qt::ShiftModifier);
        QCOMPARE(focused(), stops.at(i));
    }
    // From inside a group to the next, and to the chosen profession of the profession group.
    control(scoreName(SkillLineIndex("KenJutsu")))->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6);
    QCOMPARE(focused(), stops.at(11));
    QTest::mouseClick(control(u"RadioButton1"_s), Qt::LeftButton);
    control(u"SpinEdit7"_s)->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6);
    QCOMPARE(focused(), u"RadioButton1"_s);
    // The box reached has its text selected, as Tab leaves it: what is typed replaces it, in a
    // spin box (FORCE's "0") as in a line edit, either way.
    for (const Qt::KeyboardModifiers way : { Qt::NoModifier, Qt::ShiftModifier }) {
        control(way ? u"Button1"_s : u"RadioButton1"_s)->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6, way);
        QTest::keyClicks(QApplication::focusWidget(), u"8"_s);
        QCOMPARE(static_cast<QAbstractSpinBox*>(control(u"SpinEdit6"_s))->text(), u"8"_s);
        type(u"SpinEdit6"_s, u"0"_s);
    }
    control(u"Edit194"_s)->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6);
    QTest::keyClicks(QApplication::focusWidget(), u"x"_s);
    QCOMPARE(static_cast<QLineEdit*>(control(u"Edit4"_s))->text(), u"x"_s);
}

// In a Score or CSB box, Up and Down go through the group's lines column after column, Page Down
// and Page Up to the line beside in the next or previous column; every end goes round. A row is
// the box the focus starts in, the key, and the caption of the line reached, in the same kind of
// box.
void ReadingTest::skillGroupsAsTables_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<bool>("csb");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("cue");
    const auto row = [](const char* name, const char* from, bool csb, Qt::Key key, const char* to,
                         const char* cue = "") {
        QTest::newRow(name) << QString::fromUtf8(from) << csb << int(key) << QString::fromUtf8(to)
                            << QString::fromUtf8(cue);
    };
    row("Down within a column", "KenJutsu", false, Qt::Key_Down, "KiseruJutsu");
    row("Up within a column", "KenJutsu", false, Qt::Key_Up, "KarumiJutsu");
    row("Down in a CSB box", "KenJutsu", true, Qt::Key_Down, "KiseruJutsu");
    row("Down at a column's end, on to the next", "JoJutsu", false, Qt::Key_Down, "JuJutsu",
        "Début de colonne.");
    row("Up at a column's top, back to the previous", "JuJutsu", true, Qt::Key_Up, "JoJutsu",
        "Fin de colonne.");
    row("Down past the group's last line", "Yari-nage-Jutsu", false, Qt::Key_Down, "Atemi Waza",
        "Début du groupe.");
    row("Up before the group's first line", "Atemi Waza", false, Qt::Key_Up, "Yari-nage-Jutsu",
        "Fin du groupe.");
    row("Page Down, the same row of the next column", "Atemi Waza", false, Qt::Key_PageDown,
        "JuJutsu");
    row("Page Down into a shorter column", "SoJutsu", false, Qt::Key_PageDown, "Yari-nage-Jutsu");
    row("Page Down past the last column", "Tonfa-te", true, Qt::Key_PageDown, "HayagakeJutsu",
        "Première colonne.");
    row("Page Up before the first column", "Atemi Waza", false, Qt::Key_PageUp, "SuieiJutsu",
        "Dernière colonne.");
    row("the fine arts' columns", "Danse Kagura", false, Qt::Key_Down, "Divination",
        "Début de colonne.");
    row("a group of one column, round", "Pistage", false, Qt::Key_Down, "Commerce",
        "Début du groupe.");
    row("Page Down in a group of one column", "Pêche", false, Qt::Key_PageDown, "Pêche");
    row("the languages, round a group of one column", "Kanji", true, Qt::Key_Down, "Katakana",
        "Début du groupe.");
    row("a group of one line", "Karma Gnana ...", false, Qt::Key_Up, "Karma Gnana ...");
    row("the Ninja lines", "Garrot", false, Qt::Key_Down, "Fuki-Buri-Jutsu");
}

void ReadingTest::skillGroupsAsTables()
{
    QFETCH(QString, from);
    QFETCH(bool, csb);
    QFETCH(int, key);
    QFETCH(QString, to);
    QFETCH(QString, cue);
    const auto box = [csb](const QString& caption) {
        const int line = SkillLineIndex(caption.toStdString());
        return csb ? csbName(line) : scoreName(line);
    };
    QTest::mouseClick(control(box(from)), Qt::LeftButton);
    QCoreApplication::processEvents(); // what the click had said, said
    const QString before = Announced(window_);
    QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key));
    QCOMPARE(QApplication::focusWidget()->objectName(), box(to));
    // Where the key left a column or went round, a word says so.
    QCoreApplication::processEvents();
    QCOMPARE(Announced(window_) == before ? QString() : Announced(window_), cue);
    // Reached as Tab reaches a box: its text selected.
    auto* reached = static_cast<QLineEdit*>(QApplication::focusWidget());
    if (to != from)
        QCOMPARE(reached->selectedText(), reached->text());
}

// Down from a group's first line visits each of its lines once and comes back; Left and Right
// move the text cursor and leave the focus in its box.
void ReadingTest::everyGroupWalkedByDown()
{
    for (int g = 0; g < kSkillGroupCount; ++g) {
        const LineRange lines = GroupLines(static_cast<SkillGroup>(g));
        QSet<QString> visited;
        control(scoreName(lines.begin))->setFocus(Qt::TabFocusReason);
        for (int i = lines.begin; i < lines.end; ++i) {
            visited << QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        }
        QCOMPARE(QApplication::focusWidget()->objectName(), scoreName(lines.begin));
        QCOMPARE(visited.size(), lines.end - lines.begin);
    }
    auto* score = static_cast<QLineEdit*>(control(scoreName(SkillLineIndex("KenJutsu"))));
    score->setText(u"62"_s);
    score->setFocus();
    score->setCursorPosition(0);
    QTest::keyClick(score, Qt::Key_Right);
    QCOMPARE(score->cursorPosition(), 1);
    QTest::keyClick(score, Qt::Key_Left);
    QCOMPARE(score->cursorPosition(), 0);
    QCOMPARE(QApplication::focusWidget(), score);
}

// From the compute button, the keys that reach a line: F6 or Shift+F6 to its group, then the
// table's keys. A row's count is how many keys that takes.
void ReadingTest::keysFromTheComputeButton_data()
{
    QTest::addColumn<QList<QKeyCombination>>("keys");
    QTest::addColumn<QString>("caption");
    const QKeyCombination f6(Qt::Key_F6), back(Qt::ShiftModifier, Qt::Key_F6);
    const QKeyCombination down(Qt::Key_Down), up(Qt::Key_Up), page(Qt::Key_PageDown);
    using Keys = QList<QKeyCombination>;
    QTest::newRow("KenJutsu, 10 keys")
        << (Keys(6, f6) << page << down << down << down) << u"KenJutsu"_s;
    QTest::newRow("Kanji, 8 keys") << (Keys(7, back) << up) << u"Kanji"_s;
    QTest::newRow("the last Yoga line, 5 keys") << Keys(5, back) << u"Karma Gnana ..."_s;
}

void ReadingTest::keysFromTheComputeButton()
{
    QFETCH(QList<QKeyCombination>, keys);
    QFETCH(QString, caption);
    control(u"Button1"_s)->setFocus(Qt::TabFocusReason);
    for (const QKeyCombination k : keys)
        QTest::keyClick(QApplication::focusWidget(), k.key(), k.keyboardModifiers());
    QCOMPARE(QApplication::focusWidget()->objectName(),
        scoreName(SkillLineIndex(caption.toStdString())));
}

// The fewest keys from the compute button to each skill line's Score, over every key that moves
// the focus (Tab, Shift+Tab, F6, Shift+F6 and the tables' arrows and page keys), found by
// pressing each key in each control reached: every line within 12.
void ReadingTest::everyLineWithinTwelveKeys()
{
    makeBushi();
    const QKeyCombination keys[] { QKeyCombination(Qt::Key_Tab),
        QKeyCombination(Qt::ShiftModifier, Qt::Key_Backtab), QKeyCombination(Qt::Key_F6),
        QKeyCombination(Qt::ShiftModifier, Qt::Key_F6), QKeyCombination(Qt::Key_Up),
        QKeyCombination(Qt::Key_Down), QKeyCombination(Qt::Key_PageUp),
        QKeyCombination(Qt::Key_PageDown) };
    // A spin box's own line edit holds the focus for its box.
    const auto focused = [] {
        QWidget* f = QApplication::focusWidget();
        if (f && qobject_cast<QAbstractSpinBox*>(f->parentWidget()))
            return f->parentWidget();
        return f;
    };
    std::map<QWidget*, int> distance { { control(u"Button1"_s), 0 } };
    std::vector<QWidget*> queue { control(u"Button1"_s) };
    for (std::size_t next = 0; next < queue.size(); ++next) {
        QWidget* from = queue[next];
        for (const QKeyCombination k : keys) {
            from->setFocus(Qt::TabFocusReason);
            QTest::keyClick(QApplication::focusWidget(), k.key(), k.keyboardModifiers());
            QWidget* to = focused();
            if (to && distance.emplace(to, distance[from] + 1).second)
                queue.push_back(to);
        }
    }
    QStringList far;
    for (int line = 0; line < kSkillLineCount; ++line) {
        const auto d = distance.find(control(scoreName(line)));
        if (d == distance.end() || d->second > 12)
            far << u"%1 (%2)"_s.arg(qs(kSkillLines[line].caption))
                       .arg(d == distance.end() ? -1 : d->second);
    }
    QVERIFY2(far.isEmpty(), qPrintable(u"more than 12 keys away: "_s + far.join(u", "_s)));
}

// A line's Score and CSB say what its marker means, in the legend's words, and nothing when it
// has none: not before the first computation ("-"), not once a later one took it away.
void ReadingTest::markerMeanings()
{
    const auto name = [this](const QString& box) {
        return accessibleOf(control(box))->text(QAccessible::Name);
    };
    const int kenjutsu = SkillLineIndex("KenJutsu"), kanji = SkillLineIndex("Kanji"),
              tessen = SkillLineIndex("TessenJutsu");
    QCOMPARE(name(scoreName(kenjutsu)), u"KenJutsu Score"_s);
    makeBushi();
    // In the name, which a braille line shows with the box; not in the description too, which
    // would have it said twice.
    for (const auto& [line, meaning] : { std::pair { kenjutsu, u", compétence à bonus"_s },
             std::pair { kanji, u", compétence acquise au départ"_s },
             std::pair { tessen, QString() } }) {
        const QString caption = qs(kSkillLines[line].caption);
        QCOMPARE(name(scoreName(line)), caption + u" Score"_s + meaning);
        QCOMPARE(name(csbName(line)), caption + u" CSB"_s + meaning);
        QCOMPARE(description(scoreName(line)), QString());
    }
    QTest::mouseClick(control(u"RadioButton5"_s), Qt::LeftButton); // Budoka
    QTest::mouseClick(control(u"Button1"_s), Qt::LeftButton);
    QCOMPARE(name(scoreName(kenjutsu)), u"KenJutsu Score"_s);
    QCOMPARE(name(scoreName(kanji)), u"Kanji Score"_s);
}

// Each attribute box tells the points left to place, after every change that moves them.
void ReadingTest::pointsLeft()
{
    // Described, and labelled by the caption with the count, which a braille line shows beside
    // the value; the caption itself, a child of the panel, keeps its painted text.
    const auto left = [this](const QString& expected) {
        for (int a = 0; a < kAttributeCount; ++a) {
            QCOMPARE(description(spinName(a)), expected);
            QAccessibleInterface* box = accessibleOf(control(spinName(a)));
            const auto labels = box->relations(QAccessible::Label);
            QCOMPARE(labels.size(), 1);
            const QString caption = box->text(QAccessible::Name);
            QCOMPARE(labels.first().first->text(QAccessible::Name),
                expected.isEmpty() ? caption : caption + u", "_s + expected);
        }
    };
    left(u"Points restants : 0"_s);
    type(u"SpinEdit7"_s, u"10"_s);
    QTest::mouseClick(control(u"RadioButton1"_s), Qt::LeftButton);
    left(u"Points restants : 105"_s);
    type(u"SpinEdit6"_s, u"20"_s);
    left(u"Points restants : 85"_s);
    QTest::keyClick(control(u"SpinEdit2"_s), Qt::Key_Up);
    left(u"Points restants : 84"_s);
    QTest::mouseClick(control(u"RadioButton2"_s), Qt::LeftButton); // Shugenja: 10 + 80
    left(u"Points restants : 69"_s);
    QCOMPARE(description(u"SpinEdit7"_s), QString());
}

// The painted captions of Yakuza and Gakusho open with a blank; their names do not.
void ReadingTest::professionNames()
{
    for (const auto& [profession, name] : kProfessionButtons) {
        auto* radio = static_cast<QRadioButton*>(control(qs(name)));
        QCOMPARE(accessibleOf(radio)->text(QAccessible::Name), radio->text().trimmed());
    }
    QCOMPARE(static_cast<QRadioButton*>(control(u"RadioButton4"_s))->text(), u" Gakusho"_s);
    QCOMPARE(accessibleOf(control(u"RadioButton4"_s))->text(QAccessible::Name), u"Gakusho"_s);
}

FEUILLE_TEST_MAIN(ReadingTest)
#include "reading_test.moc"
