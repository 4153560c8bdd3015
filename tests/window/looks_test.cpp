// The sheet's texts as they are drawn, measured with the fonts the window really uses: each font
// at the height the layout gives it, every caption clear of the controls (the pictures among them)
// and of the other captions, the pictures at their places with no control over them, the widest
// text the rules can write into each box whole inside it, and each value on its caption's baseline;
// at 100 % and zoomed with the zoom keys. It runs with the faces the sheet was drawn for, and again
// with a system that has only DejaVu's, which are wider.
#include "captions.h"
#include "feuille.h"
#include "groups.h"
#include "looks.h"
#include "qt_workarounds.h"
#include "spinedit.h"

#include "compositor_view.h"
#include "control_names.h"
#include "sheet_test_case.h"

#include "attributes.h"
#include "caste.h"
#include "compute.h"
#include "profession.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOption>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <tuple>

using namespace Qt::StringLiterals;
using namespace feuille;
using namespace feuille::testing;

namespace {

// ---- Every text the rules can write, by control name. ----

struct Recorder final : SheetListener {
    std::map<QString, std::set<QString>> texts;
    void textChanged(TextRef which, const std::string& text) override
    {
        texts[ControlName(which)].insert(QString::fromStdString(text));
    }
    void professionChanged(Profession) override { }
};

using Attributes = std::array<int, kAttributeCount>;

// The characters that reach the widest values: nothing, each attribute alone at 40, the points
// spread evenly, and for each skill line the most its formula can make of the largest pool
// (150: 50 karma and a base of 100), its heaviest attributes first.
std::vector<Attributes> extremeCharacters()
{
    std::set<Attributes> all { Attributes {}, Attributes { 25, 25, 25, 25, 25, 25 } };
    for (int a = 0; a < kAttributeCount; ++a) {
        Attributes one {};
        one[a] = 40;
        all.insert(one);
    }
    for (const SkillLineInfo& line : kSkillLines) {
        std::array<int, kAttributeCount> order { 0, 1, 2, 3, 4, 5 };
        std::stable_sort(order.begin(), order.end(),
            [&](int x, int y) { return line.formula.weight[x] > line.formula.weight[y]; });
        Attributes most {};
        int left = 150;
        for (int a : order) {
            if (line.formula.weight[a] <= 0 || left == 0)
                break;
            most[a] = std::min(40, left);
            left -= most[a];
        }
        all.insert(most);
    }
    return { all.begin(), all.end() };
}

// Each attribute alone at every value, and all six at every value, for the ladders' bands.
std::vector<Attributes> everyBand()
{
    std::vector<Attributes> out;
    for (int v = 0; v <= 40; ++v) {
        out.push_back({ v, v, v, v, v, v });
        for (int a = 0; a < kAttributeCount; ++a) {
            Attributes one {};
            one[a] = v;
            out.push_back(one);
        }
    }
    return out;
}

// A character of profession `p` drawn with `random`, its karma at 0 and then at 50, its
// attributes set, computed.
void play(Recorder& recorder, FixedDraw& random, int p, const Attributes& character)
{
    CharacterSheet sheet(SpinChange);
    sheet.setListener(&recorder);
    DrawCaste(sheet, random);
    ChooseProfession(sheet, static_cast<Profession>(p));
    sheet.writeSpin(Spin::Karma, 0);
    sheet.writeSpin(Spin::Karma, 50);
    // The largest values first, so that the pool takes them whole.
    std::array<int, kAttributeCount> order { 0, 1, 2, 3, 4, 5 };
    std::stable_sort(
        order.begin(), order.end(), [&](int x, int y) { return character[x] > character[y]; });
    for (int a : order)
        sheet.writeSpin(SpinOf(static_cast<Attribute>(a)), character[a]);
    ComputeSheet(sheet);
}

// Every draw of the caste table at the youngest and oldest age; every profession with each
// extreme character on each distinct caste, rank and age; every profession through every band
// of the ladders (of caste Eta, which Ninja needs).
std::map<QString, std::set<QString>> ruleTexts()
{
    Recorder recorder;
    const CharacterSheet start(SpinChange);
    for (int f = 0; f < kFieldCount; ++f)
        recorder.texts[fieldName(f)].insert(
            QString::fromStdString(start.field(static_cast<Field>(f))));

    const std::vector<Attributes> characters = extremeCharacters();
    std::set<std::tuple<std::string, std::int64_t, int>> castesSeen;
    FixedDraw random(kRoll, kAge);
    for (int roll = 1; roll <= 100; ++roll) {
        for (int age : { 16, 21 }) {
            random.roll = roll;
            random.age = age;
            CharacterSheet drawn(SpinChange);
            drawn.setListener(&recorder);
            DrawCaste(drawn, random);
            if (!castesSeen.insert({ drawn.values.casteName, drawn.values.rankLevel, age }).second)
                continue;
            for (int p = 1; p <= kProfessionCount; ++p)
                for (const Attributes& character : characters)
                    play(recorder, random, p, character);
        }
    }
    random.roll = 90;
    for (int p = 1; p <= kProfessionCount; ++p)
        for (const Attributes& character : everyBand())
            play(recorder, random, p, character);
    return recorder.texts;
}

// ---- Measuring. ----

// The pixels a text covers.
QRect covered(const QRectF& r)
{
    return QRect(QPoint(qFloor(r.left()), qFloor(r.top())),
        QPoint(qCeil(r.right()) - 1, qCeil(r.bottom()) - 1));
}

// Where a text laid out in `laidOut` shows: across, its advance and its ink alike; up and down,
// its ink (a line's ascent holds room above the tallest letters that paints nothing).
QRectF extentOf(const QFontMetricsF& metrics, const QRectF& laidOut, const QString& text)
{
    const QRectF ink = metrics.tightBoundingRect(text).translated(
        laidOut.left(), laidOut.top() + metrics.ascent());
    return QRectF(QPointF(std::min(ink.left(), laidOut.left()), ink.top()),
        QPointF(std::max(ink.right(), laidOut.right()), ink.bottom()));
}

QRectF times(const QRectF& r, qreal f)
{
    return { r.x() * f, r.y() * f, r.width() * f, r.height() * f };
}

// A text on the sheet: a static caption or a radio button's own, in pixels of the content.
struct ShownText {
    QString text;
    QRect covers;
    qreal baseline;
    const QWidget* owner; // the radio button that shows it, or null
};

// Where QLineEdit lays out a text: inside its frame, less its text margins and its own two
// pixels on either side (window/toolkit/qt_workarounds.h, 5).
QRect textArea(const QLineEdit* e, QRect* inside = nullptr)
{
    QStyleOptionFrame option;
    option.initFrom(e);
    option.lineWidth
        = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, e) : 0;
    const QRect contents = e->style()->subElementRect(QStyle::SE_LineEditContents, &option, e);
    if (inside)
        *inside = contents;
    constexpr int side = qt_workarounds::kLineEditTextSide;
    return contents.marginsRemoved(e->textMargins()).adjusted(side, 0, -side, 0);
}

// The widget itself says whether the text shows whole: put at its end, the cursor would scroll a
// text wider than the box, which then paints otherwise than with the cursor at its start.
bool showsWhole(QLineEdit* e, const QString& text)
{
    // Shown as the window shows the rules' texts: any other change of a spin box's text is the
    // user's, which the rules would answer.
    auto* spin = qobject_cast<SpinEdit*>(e->parentWidget());
    const auto show = [&](const QString& t) {
        if (spin)
            spin->showText(t);
        else
            e->setText(t);
    };
    const QString was = e->text();
    show(text);
    const QImage atEnd = e->grab().toImage();
    e->setCursorPosition(0);
    const QImage atStart = e->grab().toImage();
    show(was);
    return atEnd == atStart;
}

} // namespace

class LooksTest : public SheetTestCase {
    Q_OBJECT

private slots:
    void initTestCase();

    void fontHeights_data();
    void fontHeights();
    void errorBoxFont_data();
    void errorBoxFont();
    void errorBoxTitleBar();
    void captionsClear_data();
    void captionsClear();
    void picturesClear_data();
    void picturesClear();
    void textsFit_data();
    void textsFit();
    void baselines_data();
    void baselines();
    void styleParts();

private:
    void zoomData();
    void zoomTo(int percent);
    QWidget* content() const { return window_->findChild<QWidget*>(u"Contenu"_s); }
    std::vector<ShownText> shownTexts() const;
    std::vector<QWidget*> controls() const;
    std::vector<QLineEdit*> valueBoxes() const;
    QString nameOf(const QLineEdit* e) const;

    std::map<QString, std::set<QString>> ruleTexts_;
};

void LooksTest::initTestCase()
{
    ruleTexts_ = ruleTexts();
    // The texts the sheet is known for reach their boxes: a three-digit score, a signed bonus,
    // the damage dice, the "not applicable" mark, the rank's start text and every caste.
    const QList<std::pair<QString, QString>> known {
        { u"Score13"_s, u"120"_s },
        { u"Edit3"_s, u"+1"_s },
        { u"Edit22"_s, u"D6"_s },
        { u"Edit22"_s, u"D10"_s },
        { u"Edit29"_s, u"-"_s },
        { u"EditRang"_s, u"???"_s },
        { u"EditCaste"_s, u"Samouraï en Service"_s },
        { u"EditCaste"_s, u"Samouraï"_s },
        { u"EditCaste"_s, u"Ronin"_s },
        { u"EditCaste"_s, u"Heimin"_s },
        { u"EditCaste"_s, u"Artisan"_s },
        { u"EditCaste"_s, u"Marchand"_s },
        { u"EditCaste"_s, u"Eta (Ninja?)"_s },
    };
    for (const auto& [box, text] : known)
        QVERIFY2(ruleTexts_[box].contains(text), qPrintable(box + u' ' + text));
}

void LooksTest::zoomData()
{
    QTest::addColumn<int>("percent");
    QTest::newRow("100 %") << 100;
    QTest::newRow("150 %, a zoom between whole pixels") << 150;
    QTest::newRow("200 %") << 200;
}

// With Ctrl++, as the user zooms.
void LooksTest::zoomTo(int percent)
{
    while (window_->zoomPercent() < percent)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(window_->zoomPercent(), percent);
}

// The static captions as painted, and the radio buttons' own captions.
std::vector<ShownText> LooksTest::shownTexts() const
{
    std::vector<ShownText> out;
    for (const PaintedCaption& c : PaintedCaptions(content())) {
        const QFontMetricsF metrics(c.font);
        const QRectF laidOut = metrics.boundingRect(QRectF(c.box), c.flags, c.text);
        out.push_back({ c.text, covered(times(extentOf(metrics, laidOut, c.text), c.scale)),
            (laidOut.top() + metrics.ascent()) * c.scale, nullptr });
    }
    for (const QRadioButton* radio : content()->findChildren<QRadioButton*>()) {
        QStyleOptionButton option;
        option.initFrom(radio);
        option.text = radio->text();
        const QRect contents
            = radio->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, radio);
        const QFontMetricsF metrics(radio->font());
        const QRectF laidOut = metrics.boundingRect(
            QRectF(contents), Qt::AlignLeft | Qt::AlignVCenter, radio->text());
        const QRectF extent = extentOf(metrics, laidOut, radio->text()).translated(radio->pos());
        out.push_back({ radio->text(), covered(extent),
            laidOut.top() + metrics.ascent() + radio->y(), radio });
    }
    return out;
}

// Every control on the sheet, the markers and pictures included; not the layers they lie on.
std::vector<QWidget*> LooksTest::controls() const { return SheetControls(content()); }

// The line edits that show values: the fields, the skill boxes and the spin boxes' own.
std::vector<QLineEdit*> LooksTest::valueBoxes() const
{
    std::vector<QLineEdit*> out;
    for (QWidget* w : controls()) {
        if (auto* e = qobject_cast<QLineEdit*>(w))
            out.push_back(e);
        else if (auto* spin = qobject_cast<QAbstractSpinBox*>(w))
            out.push_back(spin->findChild<QLineEdit*>());
    }
    return out;
}

QString LooksTest::nameOf(const QLineEdit* e) const
{
    const auto* spin = qobject_cast<const QAbstractSpinBox*>(e->parentWidget());
    return spin ? spin->objectName() : e->objectName();
}

// Every size of the sheet is a font's height, ascent plus descent: the font chosen has the whole
// pixel size whose height comes nearest (an em of 13 pixels is over 14 high in these faces).
void LooksTest::fontHeights_data()
{
    QTest::addColumn<QString>("text"); // a caption's text, or a control's name
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("bold");
    QTest::newRow("a field caption") << u"FORCE"_s << u"Arial"_s << 13 << true;
    QTest::newRow("a skill caption") << u"KenJutsu"_s << u"Arial"_s << 13 << true;
    QTest::newRow("a header caption") << u"HONNEUR"_s << u"Times New Roman"_s << 13 << true;
    QTest::newRow("a column header") << u"Score"_s << u"Times New Roman"_s << 11 << true;
    QTest::newRow("a group header") << u"Arts Fins"_s << u"Arial"_s << 13 << true;
    QTest::newRow("the legend") << u"Légende :"_s << u"Arial"_s << 13 << true;
    QTest::newRow("a header value box") << u"EditHonneur"_s << u"Arial"_s << 13 << true;
    QTest::newRow("a skill value box") << u"Score13"_s << u"Arial"_s << 13 << false;
    QTest::newRow("a spin box") << u"SpinEdit6"_s << u"Arial"_s << 13 << true;
    QTest::newRow("the message line") << u"Edit194"_s << u"Arial"_s << 11 << true;
    QTest::newRow("a marker") << u"Label176"_s << u"Arial"_s << 11 << true;
    QTest::newRow("a profession button") << u"RadioButton2"_s << u"Arial"_s << 13 << true;
    QTest::newRow("a push button") << u"Button3"_s << u"Arial"_s << 13 << true;
    QTest::newRow("the window, and so the error box") << u"Feuille"_s << u"Arial"_s << 13 << false;
}

void LooksTest::fontHeights()
{
    QFETCH(QString, text);
    QFETCH(QString, family);
    QFETCH(int, height);
    QFETCH(bool, bold);
    QFont font;
    const std::vector<PaintedCaption> captions = PaintedCaptions(content());
    const auto caption = std::find_if(
        captions.begin(), captions.end(), [&](const PaintedCaption& c) { return c.text == text; });
    if (caption != captions.end())
        font = caption->font;
    else if (text == window_->objectName())
        font = window_->font();
    else
        font = window_->findChild<QWidget*>(text)->font();
    // The face drawn for, or those made with its metrics, which the system gives first.
    const QStringList metricFaces = family == u"Arial"_s
        ? QStringList { u"Liberation Sans"_s, u"Arimo"_s, u"Arial"_s }
        : QStringList { u"Liberation Serif"_s, u"Tinos"_s, u"Times New Roman"_s };
    QVERIFY(!font.families().isEmpty());
    for (const QString& asked : font.families())
        QVERIFY2(metricFaces.contains(asked), qPrintable(asked));
    QCOMPARE(font.bold(), bold);
    auto heightAt = [&](int pixels) {
        QFont f = font;
        f.setPixelSize(pixels);
        const QFontMetricsF m(f);
        return m.ascent() + m.descent();
    };
    const int em = font.pixelSize();
    const qreal off = std::abs(heightAt(em) - height);
    QVERIFY2(
        off <= std::abs(heightAt(em - 1) - height) && off <= std::abs(heightAt(em + 1) - height),
        qPrintable(u"%1 px em: %2 px high"_s.arg(em).arg(heightAt(em))));
}

// The error box shows its sentence and its button in the window's font at the sheet's zoom, and
// fits the screen, with a TOTAL that fills it.
void LooksTest::errorBoxFont_data()
{
    QTest::addColumn<int>("percent");
    QTest::addColumn<QString>("total");
    for (const int percent : { 100, 200, 300 }) {
        QTest::addRow("%d %%", percent) << percent << u"12a"_s;
        QTest::addRow("%d %%, a long TOTAL", percent) << percent << u"12a"_s.repeated(400);
    }
}

void LooksTest::errorBoxFont()
{
    QFETCH(int, percent);
    QFETCH(QString, total);
    zoomTo(percent);
    QTest::mouseClick(window_->findChild<QWidget*>(u"Button3"_s), Qt::LeftButton);
    TypeInto(window_->findChild<QLineEdit*>(u"Edit183"_s), total);
    QFont sentenceFont, buttonFont;
    QRect frame, screen;
    const bool came
        = ClickIntoErrorBox(window_->findChild<QWidget*>(u"Button1"_s), [&](QMessageBox* box) {
              const QList<QLabel*> labels = box->findChildren<QLabel*>();
              const auto sentence = std::find_if(labels.begin(), labels.end(),
                  [](QLabel* l) { return l->text().contains(u"12a"_s); });
              if (sentence != labels.end())
                  sentenceFont = (*sentence)->font();
              buttonFont = box->button(QMessageBox::Ok)->font();
              // Where the window system shows it: on Wayland the compositor places the box, and
              // Qt's geometry for it is its own guess.
              frame = CompositorPlaceOf(box);
              screen = box->screen()->availableGeometry();
          });
    QVERIFY(came);
    const int pixels = qRound(SystemFont().pixelSize() * percent / 100.0);
    QCOMPARE(sentenceFont.family(), SystemFont().family());
    QCOMPARE(sentenceFont.pixelSize(), pixels);
    QCOMPARE(buttonFont.pixelSize(), pixels);
    QVERIFY2(screen.contains(frame),
        qPrintable(u"the box %1,%2 %3x%4 is not within the screen's %5x%6"_s.arg(frame.x())
                       .arg(frame.y())
                       .arg(frame.width())
                       .arg(frame.height())
                       .arg(screen.width())
                       .arg(screen.height())));
}

// The error box's title bar offers to close it, and nothing else: the window manager's or the
// compositor's, and under Wayland, where Qt would draw one with buttons to minimise and maximise
// the fixed box, the box's own, whose button closes it.
void LooksTest::errorBoxTitleBar()
{
    QTest::mouseClick(window_->findChild<QWidget*>(u"Button3"_s), Qt::LeftButton);
    TypeInto(window_->findChild<QLineEdit*>(u"Edit183"_s), u"12a"_s);
    const bool wayland = QGuiApplication::platformName().startsWith(u"wayland"_s);
    bool closedByItsButton = false;
    const bool came
        = ClickIntoErrorBox(window_->findChild<QWidget*>(u"Button1"_s), [&](QMessageBox* box) {
              auto* strip = box->findChild<QWidget*>(u"BarreDeTitre"_s);
              QCOMPARE(strip != nullptr, wayland);
              QCOMPARE(box->windowFlags().testFlag(Qt::FramelessWindowHint), wayland);
              if (!wayland)
                  return;
              QCOMPARE(box->windowHandle()->frameMargins(), QMargins()); // no title bar of Qt's
              const QList<QAbstractButton*> buttons = strip->findChildren<QAbstractButton*>();
              QCOMPARE(buttons.size(), 1);
              QCOMPARE(buttons.front()->accessibleName(), u"Fermer"_s);
              QVERIFY(strip->findChild<QLabel*>()->text() == box->windowTitle());
              // Above the sentence and the button, across the box.
              QCOMPARE(strip->width(), box->width());
              for (const QWidget* below : { static_cast<QWidget*>(box->button(QMessageBox::Ok)),
                       static_cast<QWidget*>(box->findChild<QLabel*>(u"qt_msgbox_label"_s)) })
                  QVERIFY(below->mapTo(box, QPoint(0, 0)).y() >= strip->height());
              QTest::mouseClick(buttons.front(), Qt::LeftButton);
              closedByItsButton = QTest::qWaitFor([box] { return !box->isVisible(); });
          });
    QVERIFY(came);
    QCOMPARE(closedByItsButton, wayland);
}

void LooksTest::captionsClear_data() { zoomData(); }

// No caption reaches into a control or into another caption, and each one leaves at least a
// pixel's column free before the next control on its right.
void LooksTest::captionsClear()
{
    QFETCH(int, percent);
    zoomTo(percent);
    const std::vector<ShownText> texts = shownTexts();
    const std::vector<QWidget*> boxes = controls();
    for (const ShownText& t : texts) {
        const QWidget* next = nullptr;
        for (const QWidget* w : boxes) {
            if (w == t.owner)
                continue;
            const QRect at(w->mapTo(content(), QPoint()), w->size());
            QVERIFY2(!at.intersects(t.covers),
                qPrintable(u"\"%1\" reaches into %2 (their places: window/form/layout.cpp)"_s.arg(
                    t.text, w->objectName())));
            const bool beside = at.top() <= t.covers.bottom() && at.bottom() >= t.covers.top();
            if (beside && at.left() > t.covers.left()
                && (!next || at.left() < next->mapTo(content(), QPoint()).x()))
                next = w;
        }
        if (next) {
            const int free = next->mapTo(content(), QPoint()).x() - (t.covers.right() + 1);
            QVERIFY2(free >= 1,
                qPrintable(u"\"%1\" leaves %2 px before %3"_s.arg(t.text).arg(free).arg(
                    next->objectName())));
        }
        for (const ShownText& other : texts)
            QVERIFY2(&other == &t || !other.covers.intersects(t.covers),
                qPrintable(u"\"%1\" reaches into \"%2\""_s.arg(t.text, other.text)));
    }
}

void LooksTest::picturesClear_data() { zoomData(); }

// The four pictures stand at their places, scaled by the zoom edge by edge as every control is,
// and no control lies over one (the captions are kept off them by captionsClear).
void LooksTest::picturesClear()
{
    QFETCH(int, percent);
    zoomTo(percent);
    const qreal f = percent / 100.0;
    const QList<std::pair<QString, QRect>> pictures { { u"Image1"_s, QRect(448, 168, 105, 97) },
        { u"Image2"_s, QRect(312, 672, 57, 97) }, { u"Image3"_s, QRect(376, 672, 57, 97) },
        { u"Image4"_s, QRect(440, 672, 57, 97) } };
    const std::vector<QWidget*> all = controls();
    for (const auto& picture : pictures) {
        const QString& name = picture.first;
        const QRect& drawn = picture.second;
        const auto found = std::find_if(
            all.begin(), all.end(), [&](const QWidget* w) { return w->objectName() == name; });
        QVERIFY2(found != all.end(), qPrintable(name + u" is no control of the sheet"_s));
        const QRect at((*found)->mapTo(content(), QPoint()), (*found)->size());
        const QRect scaled(QPoint(qRound(drawn.left() * f), qRound(drawn.top() * f)),
            QPoint(qRound((drawn.right() + 1) * f) - 1, qRound((drawn.bottom() + 1) * f) - 1));
        QCOMPARE(at, scaled);
        for (const QWidget* w : all)
            QVERIFY2(w == *found || !QRect(w->mapTo(content(), QPoint()), w->size()).intersects(at),
                qPrintable(u"%1 lies over %2"_s.arg(w->objectName(), name)));
    }
}

void LooksTest::textsFit_data() { zoomData(); }

// The widest text the rules can write into each box lies inside the box's text area, and the box
// shows it whole; the buttons' and markers' texts fit their controls.
void LooksTest::textsFit()
{
    QFETCH(int, percent);
    zoomTo(percent);
    int measured = 0;
    for (QLineEdit* e : valueBoxes()) {
        const QString name = nameOf(e);
        std::set<QString> candidates = ruleTexts_[name];
        candidates.insert(e->text());
        const QFontMetricsF metrics(e->font());
        const QString widest = *std::max_element(
            candidates.begin(), candidates.end(), [&](const QString& a, const QString& b) {
                return metrics.horizontalAdvance(a) < metrics.horizontalAdvance(b);
            });
        QRect inside;
        const QRect area = textArea(e, &inside);
        const qreal room = area.right() + 1 - (area.left() + metrics.horizontalAdvance(widest));
        QVERIFY2(area.left() >= inside.left() && area.right() <= inside.right(),
            qPrintable(name + u": the text area leaves the frame"_s));
        QVERIFY2(
            room >= 0, qPrintable(u"%1: \"%2\" %3 px too wide"_s.arg(name, widest).arg(-room)));
        QVERIFY2(showsWhole(e, widest), qPrintable(u"%1 scrolls \"%2\""_s.arg(name, widest)));
        // Up and down, every one of the texts stays inside the frame too.
        const qreal baseline = area.top() + qt_workarounds::kLineEditTextTop + metrics.ascent();
        for (const QString& text : candidates) {
            const QRectF ink = metrics.tightBoundingRect(text).translated(0, baseline);
            QVERIFY2(text.isEmpty()
                    || (ink.top() >= inside.top() && ink.bottom() <= inside.bottom() + 1),
                qPrintable(u"%1: \"%2\" leaves the frame"_s.arg(name, text)));
        }
        ++measured;
    }
    QCOMPARE(measured, kFieldCount + 2 * kSkillLineCount + kSpinCount);

    for (const QPushButton* button : content()->findChildren<QPushButton*>()) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QRect contents
            = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        QVERIFY2(
            QFontMetricsF(button->font()).horizontalAdvance(button->text()) <= contents.width(),
            qPrintable(button->objectName()));
    }
    for (const ShownText& t : shownTexts())
        if (t.owner)
            QVERIFY2(QRect(t.owner->pos(), t.owner->size()).contains(t.covers), qPrintable(t.text));
    for (const QLabel* marker : content()->findChildren<QLabel*>()) {
        const QFontMetricsF metrics(marker->font());
        for (const QString& text : ruleTexts_[marker->objectName()])
            QVERIFY2(metrics.horizontalAdvance(text) <= marker->width(),
                qPrintable(marker->objectName() + u' ' + text));
    }
}

void LooksTest::baselines_data() { zoomData(); }

// A value sits on the baseline of the caption beside it, within 2 pixels: the caption on its
// left that shares most of its height, the nearest of those.
void LooksTest::baselines()
{
    QFETCH(int, percent);
    zoomTo(percent);
    const std::vector<ShownText> texts = shownTexts();
    int paired = 0;
    for (QLineEdit* e : valueBoxes()) {
        const QRect box(e->mapTo(content(), QPoint()), e->size());
        const ShownText* caption = nullptr;
        int bestShare = 0;
        for (const ShownText& t : texts) {
            const int share = std::min(box.bottom(), t.covers.bottom())
                - std::max(box.top(), t.covers.top()) + 1;
            if (t.owner || t.covers.right() >= box.left() || share <= 0)
                continue;
            if (share > bestShare
                || (share == bestShare && t.covers.right() > caption->covers.right())) {
                caption = &t;
                bestShare = share;
            }
        }
        if (!caption) {
            QCOMPARE(nameOf(e), u"Edit194"_s); // the message line alone has no caption
            continue;
        }
        ++paired;
        // The cursor stands on the text's line, which a paint puts in place; the painter draws a
        // text on the whole pixel nearest its baseline.
        e->grab();
        const QRect cursor = e->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const int baseline
            = qRound(e->mapTo(content(), cursor.topLeft()).y() + QFontMetricsF(e->font()).ascent());
        const int captionBaseline = qRound(caption->baseline);
        QVERIFY2(std::abs(baseline - captionBaseline) <= 2,
            qPrintable(u"%1 at %2, \"%3\" at %4"_s.arg(nameOf(e))
                           .arg(baseline)
                           .arg(caption->text)
                           .arg(captionBaseline)));
    }
    QCOMPARE(paired, kFieldCount - 1 + 2 * kSkillLineCount + kSpinCount);
}

namespace {

// The box around the pixels of `image` inside `within` that differ from `background`.
QRect inkIn(const QImage& image, const QRect& within, QRgb background)
{
    QRect ink;
    for (int y = within.top(); y <= within.bottom(); ++y)
        for (int x = within.left(); x <= within.right(); ++x)
            if (image.pixel(x, y) != background)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

struct Parts {
    QSize indicator; // a radio button's dot, as painted
    QSize arrow; // a spin box's up arrow, as painted
    QRect upButton; // where the up arrow takes clicks
    int frame; // a value box's frame, rows painted above its white
};

Parts partsOf(QWidget* content)
{
    Parts parts;
    auto* radio = content->findChild<QRadioButton*>(u"RadioButton2"_s);
    QStyleOptionButton radioOption;
    radioOption.initFrom(radio);
    const QRect indicator
        = radio->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &radioOption, radio);
    QImage picture = radio->grab().toImage();
    parts.indicator = inkIn(picture, indicator, picture.pixel(0, picture.height() - 1)).size();

    auto* spin = content->findChild<QAbstractSpinBox*>(u"SpinEdit7"_s);
    const QRect up = SpinArrowRect(spin, QStyle::SC_SpinBoxUp);
    parts.upButton = up;
    picture = spin->grab().toImage();
    // The arrow: the dark pixels on the button's face.
    QRect arrow;
    for (int y = up.top(); y <= up.bottom(); ++y)
        for (int x = up.left(); x <= up.right(); ++x)
            if (qGray(picture.pixel(x, y)) < 128)
                arrow |= QRect(x, y, 1, 1);
    parts.arrow = arrow.size();

    picture = content->findChild<QLineEdit*>(u"Score13"_s)->grab().toImage();
    parts.frame = 0;
    while (picture.pixel(picture.width() / 2, parts.frame) != qRgb(255, 255, 255))
        ++parts.frame;
    return parts;
}

} // namespace

// At 200 % the style's own parts are twice as large as at 100 %: the radio buttons' dots, the
// spin boxes' arrows, painted and under the mouse, the boxes' frames.
void LooksTest::styleParts()
{
    const Parts at100 = partsOf(content());
    QVERIFY(!at100.indicator.isEmpty() && !at100.arrow.isEmpty() && at100.frame > 0);
    zoomTo(200);
    const Parts at200 = partsOf(content());
    auto twice = [](QSize a, QSize b) {
        return std::abs(b.width() - 2 * a.width()) <= 1
            && std::abs(b.height() - 2 * a.height()) <= 1;
    };
    QVERIFY2(twice(at100.indicator, at200.indicator),
        qPrintable(
            u"dot %1 px, then %2 px"_s.arg(at100.indicator.width()).arg(at200.indicator.width())));
    QVERIFY2(twice(at100.arrow, at200.arrow),
        qPrintable(u"arrow %1 px, then %2 px"_s.arg(at100.arrow.width()).arg(at200.arrow.width())));
    QCOMPARE(at200.frame, 2 * at100.frame);

    // The whole doubled arrow takes clicks: near its left edge, where the arrow of 100 % at the
    // box's zoomed size would not reach.
    const QRect up = at100.upButton;
    QTest::mouseClick(content()->findChild<QAbstractSpinBox*>(u"SpinEdit7"_s), Qt::LeftButton, {},
        QPoint(2 * up.left() + 2, 2 * up.center().y()));
    QCOMPARE(content()->findChild<QAbstractSpinBox*>(u"SpinEdit7"_s)->text(), u"1"_s);
}

FEUILLE_TEST_MAIN(LooksTest)
#include "looks_test.moc"
