// The same sheet on every desktop: whatever palette and style the desktop gives the application
// (a dark theme, another style, palettes for some kinds of controls), the sheet is drawn in its
// own, pixel for pixel as on the default light desktop.
#include "feuille.h"

#include "looks.h"
#include "window_testing.h"

#include "caste.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QFontDatabase>
#include <QLineEdit>
#include <QMenu>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QTest>

#include <cmath>
#include <memory>

using namespace Qt::StringLiterals;
using namespace feuille;
using namespace feuille::testing;

namespace {

// A dark desktop palette, as GNOME's dark style or KDE's Breeze Dark give one.
QPalette darkPalette()
{
    QPalette p;
    const QColor window(0x2a, 0x2e, 0x32), base(0x24, 0x24, 0x24), text(0xfc, 0xfc, 0xfc),
        button(0x31, 0x36, 0x3b), highlight(0x3d, 0xae, 0xe9);
    for (const auto group : { QPalette::Active, QPalette::Inactive, QPalette::Disabled }) {
        p.setColor(group, QPalette::Window, window);
        p.setColor(group, QPalette::WindowText, text);
        p.setColor(group, QPalette::Base, base);
        p.setColor(group, QPalette::AlternateBase, window);
        p.setColor(group, QPalette::Text, text);
        p.setColor(group, QPalette::Button, button);
        p.setColor(group, QPalette::ButtonText, text);
        p.setColor(group, QPalette::Light, button.lighter());
        p.setColor(group, QPalette::Midlight, button.lighter(125));
        p.setColor(group, QPalette::Mid, button.darker(150));
        p.setColor(group, QPalette::Dark, button.darker(200));
        p.setColor(group, QPalette::Shadow, Qt::black);
        p.setColor(group, QPalette::Highlight, highlight);
        p.setColor(group, QPalette::HighlightedText, text);
        p.setColor(group, QPalette::PlaceholderText, text.darker());
    }
    return p;
}

// WCAG's relative luminance and contrast ratio.
double luminance(QRgb c)
{
    const auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}
double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The highest contrast between any pixel of `image` inside `r` and `against`.
double bestContrast(const QImage& image, const QRect& r, QRgb against)
{
    double best = 1;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            best = std::max(best, contrast(image.pixel(x, y), against));
    return best;
}

} // namespace

class DesktopsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void lightPaletteIsTheToolkits();
    void sameSheetOnEveryDesktop_data();
    void sameSheetOnEveryDesktop();
    void indicatorsReadableOnADarkDesktop();
    void fontResolution();
    void toolkitTextsInFrench();

private:
    // The sheet computed for a Ninja, its focus on a Score box, grabbed whole.
    QImage computedSheet();

    QImage light_;
    QPalette lightPalette_;
    QString lightStyle_;
};

void DesktopsTest::initTestCase()
{
    lightPalette_ = QApplication::palette();
    lightStyle_ = QApplication::style()->name();
    light_ = computedSheet();
    QVERIFY(!light_.isNull());
}

void DesktopsTest::cleanup()
{
    QApplication::setStyle(QStyleFactory::create(lightStyle_));
    QApplication::setPalette(lightPalette_);
    // A style change resets the toolkit's fonts per class; prepared again as the program starts.
    TFeuille::prepareApplication();
}

QImage DesktopsTest::computedSheet()
{
    std::unique_ptr<TFeuille> window(ShowSheet(std::make_unique<FixedDraw>(90, kAge)));
    if (!window)
        return {};
    window->resize(1000, 900);
    const auto control = [&](const QString& name) { return ControlNamed(window.get(), name); };
    QTest::mouseClick(control(u"Button3"_s), Qt::LeftButton);
    QTest::mouseClick(control(u"RadioButton6"_s), Qt::LeftButton);
    for (const auto& [spin, value] :
        { std::pair { u"SpinEdit6"_s, u"20"_s }, std::pair { u"SpinEdit5"_s, u"18"_s } }) {
        TypeInto(control(spin), value);
    }
    QTest::mouseClick(control(u"Button1"_s), Qt::LeftButton);
    control(u"Score13"_s)->setFocus();
    QApplication::setCursorFlashTime(0); // the text cursor drawn in every grab
    QCoreApplication::processEvents();
    return window->grab().toImage();
}

// The sheet's palette is the toolkit's own light one (as the default desktop has it), but for
// the navy behind the texts.
void DesktopsTest::lightPaletteIsTheToolkits()
{
    const QPalette sheet = SheetPalette();
    for (const auto group : { QPalette::Active, QPalette::Inactive, QPalette::Disabled })
        for (int r = 0; r < QPalette::NColorRoles; ++r) {
            const auto role = static_cast<QPalette::ColorRole>(r);
            const QColor expected = role == QPalette::Window ? QColor::fromRgb(kSheetNavy)
                                                             : lightPalette_.color(group, role);
            QVERIFY2(sheet.color(group, role).rgba() == expected.rgba(),
                qPrintable(u"group %1, role %2: %3, not %4"_s.arg(group).arg(r).arg(
                    sheet.color(group, role).name(QColor::HexArgb),
                    expected.name(QColor::HexArgb))));
        }
}

void DesktopsTest::sameSheetOnEveryDesktop_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<bool>("dark");
    QTest::addColumn<bool>("classPalettes");
    QTest::newRow("a dark palette") << QString() << true << false;
    QTest::newRow("a dark palette, and others for buttons and boxes") << QString() << true << true;
    QTest::newRow("another style") << u"Windows"_s << false << false;
    QTest::newRow("another style, dark") << u"Windows"_s << true << true;
}

void DesktopsTest::sameSheetOnEveryDesktop()
{
    QFETCH(QString, style);
    QFETCH(bool, dark);
    QFETCH(bool, classPalettes);
    if (!style.isEmpty()) { // the desktop's, which the program then sets aside
        QVERIFY(QStyleFactory::keys().contains(style));
        QApplication::setStyle(QStyleFactory::create(style));
        TFeuille::prepareApplication();
    }
    if (dark)
        QApplication::setPalette(darkPalette());
    if (classPalettes) {
        QPalette other = darkPalette();
        other.setColor(QPalette::Base, QColor(0x10, 0x10, 0x40));
        other.setColor(QPalette::Button, QColor(0x40, 0x10, 0x10));
        QApplication::setPalette(other, "QLineEdit");
        QApplication::setPalette(other, "QAbstractButton");
        QApplication::setPalette(other, "QAbstractSpinBox");
    }
    const QImage shown = computedSheet();
    QCOMPARE(shown.size(), light_.size());
    int differ = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            differ += shown.pixel(x, y) != light_.pixel(x, y);
    QCOMPARE(differ, 0);
}

// A profession's radio indicator stands out from the navy, a spin arrow from its button, by the
// contrast asked of text (4.5:1), on a dark desktop as on the light one.
void DesktopsTest::indicatorsReadableOnADarkDesktop()
{
    QApplication::setPalette(darkPalette());
    std::unique_ptr<TFeuille> window(ShowSheet(std::make_unique<FixedDraw>(kRoll, kAge)));
    QVERIFY(window);
    for (const QString& name : { u"RadioButton1"_s, u"RadioButton4"_s }) {
        auto* radio = static_cast<QAbstractButton*>(ControlNamed(window.get(), name));
        const QImage image = radio->grab().toImage();
        QVERIFY2(
            bestContrast(image, RadioIndicatorRect(radio), kSheetNavy) >= 4.5, qPrintable(name));
    }
    auto* spin = static_cast<QAbstractSpinBox*>(ControlNamed(window.get(), u"SpinEdit6"_s));
    const QImage image = spin->grab().toImage();
    for (const auto arrow : { QStyle::SC_SpinBoxUp, QStyle::SC_SpinBoxDown }) {
        const QRect r = SpinArrowRect(spin, arrow);
        const QRgb face = image.pixel(r.left() + 1, r.top() + 1);
        QVERIFY2(
            bestContrast(image, r, face) >= 4.5, arrow == QStyle::SC_SpinBoxUp ? "up" : "down");
    }
}

// Whatever font resolution the desktop has (ctest runs this at 96, 48 and 120 dots per inch), the
// style's parts keep the measure of the texts, which are sized in pixels: at 100 % a radio
// button's dot is painted as at 96 dots per inch, as the skill boxes' font is 12 pixels. The
// sheet starts at the zoom the resolution asks for (FEUILLE_EXPECTED_ZOOM), as if zoomed there
// with the keys.
void DesktopsTest::fontResolution()
{
    const int expected = qEnvironmentVariableIntValue("FEUILLE_EXPECTED_ZOOM");
    std::unique_ptr<TFeuille> window(ShowSheet(std::make_unique<FixedDraw>(kRoll, kAge)));
    QVERIFY(window);
    auto* radio = static_cast<QAbstractButton*>(ControlNamed(window.get(), u"RadioButton1"_s));
    QWidget* score = ControlNamed(window.get(), u"Score13"_s);
    const auto dot = [radio] {
        const QRect indicator = RadioIndicatorRect(radio);
        const QImage image = radio->grab().toImage();
        QRect ink;
        for (int y = indicator.top(); y <= indicator.bottom(); ++y)
            for (int x = indicator.left(); x <= indicator.right(); ++x)
                if (image.pixel(x, y) != kSheetNavy)
                    ink |= QRect(x, y, 1, 1);
        return ink.size();
    };
    QCOMPARE(window->zoomPercent(), expected ? expected : 100);
    const QSize started = dot();
    const int startFont = score->font().pixelSize();

    QTest::keyClick(window.get(), Qt::Key_0, Qt::ControlModifier);
    constexpr int kDotAt96 = 14; // Fusion's radio dot, painted at 100 % and 96 dots per inch
    QCOMPARE(dot(), QSize(kDotAt96, kDotAt96));
    QCOMPARE(score->font().pixelSize(), 12);
    while (window->zoomPercent() < (expected ? expected : 100))
        QTest::keyClick(window.get(), Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(dot(), started);
    QCOMPARE(score->font().pixelSize(), startFont);
}

// The toolkit's own texts are French, as the sheet is: a box's context menu, the spin box's steps
// in its menu and as screen readers name them.
void DesktopsTest::toolkitTextsInFrench()
{
    std::unique_ptr<TFeuille> window(ShowSheet(std::make_unique<FixedDraw>(kRoll, kAge)));
    QVERIFY(window);
    std::unique_ptr<QMenu> menu(static_cast<QLineEdit*>(ControlNamed(window.get(), u"Edit183"_s))
                                    ->createStandardContextMenu());
    QStringList items;
    for (const QAction* a : menu->actions())
        if (!a->isSeparator())
            items << a->text().remove(u'&').section(u'\t', 0, 0);
    QCOMPARE(items,
        QStringList({ u"Annuler"_s, u"Rétablir"_s, u"Couper"_s, u"Copier"_s, u"Coller"_s,
            u"Supprimer"_s, u"Tout sélectionner"_s }));
    // The menu is the desktop's, in the desktop's font, not in the sheet's, once polished as
    // showing it polishes it.
    menu->ensurePolished();
    QCOMPARE(menu->font(), QFontDatabase::systemFont(QFontDatabase::GeneralFont));
    QCOMPARE(
        QCoreApplication::translate("QAbstractSpinBox", "&Step up").remove(u'&'), u"Augmenter"_s);
    // As screen readers name a spin box's action.
    QAccessibleActionInterface* actions
        = QAccessible::queryAccessibleInterface(ControlNamed(window.get(), u"SpinEdit6"_s))
              ->actionInterface();
    QVERIFY(actions);
    QCOMPARE(
        actions->localizedActionName(QAccessibleActionInterface::increaseAction()), u"Augmenter"_s);
}

FEUILLE_TEST_MAIN(DesktopsTest)
#include "desktops_test.moc"
