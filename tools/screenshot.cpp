// Saves a picture of the window as a user sees it on an X display (run under xvfb-run by
// `make screenshot`): starts TFeuille, makes a Bushi of caste Samouraï through its controls,
// grabs its screen area once it is shown and painted. An optional second argument zooms the
// sheet to that percent first, with the zoom-in key as a user would.
#include "feuille.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QWheelEvent>

#include <algorithm>
#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    TFeuille::prepareApplication();
    const QStringList args = QApplication::arguments();
    const int zoom = args.size() == 3 ? args.at(2).toInt() : 100;
    if (args.size() < 2 || args.size() > 3
        || std::find(TFeuille::kZoomSteps.begin(), TFeuille::kZoomSteps.end(), zoom)
            == TFeuille::kZoomSteps.end()) {
        std::fprintf(
            stderr, "usage: feuille_screenshot OUTPUT.png [ZOOM PERCENT: 100, 125, ... 300]\n");
        return 2;
    }
    // A draw of 12 ("Samouraï", rank "Moyen") and an age of 18, every time.
    TFeuille window(std::make_unique<feuille::FixedDraw>(12, 18));
    window.showCentredAndMaximised();
    auto control
        = [&](const char* name) { return window.findChild<QWidget*>(QString::fromLatin1(name)); };
    auto type = [&](const char* spin, const char* text) {
        auto* box = static_cast<QAbstractSpinBox*>(control(spin));
        box->setFocus(Qt::TabFocusReason);
        box->selectAll();
        QTest::keyClicks(box, QString::fromLatin1(text));
    };
    static_cast<QAbstractButton*>(control("Button3"))->click();
    type("SpinEdit7", "10");
    static_cast<QAbstractButton*>(control("RadioButton1"))->click();
    const std::pair<const char*, const char*> attributes[]
        = { { "SpinEdit6", "20" }, { "SpinEdit5", "18" }, { "SpinEdit4", "17" },
              { "SpinEdit3", "15" }, { "SpinEdit2", "16" }, { "SpinEdit1", "19" } };
    for (const auto& [spin, value] : attributes)
        type(spin, value);
    static_cast<QAbstractButton*>(control("Button1"))->click();
    control("Button1")->setFocus();
    // Zoomed with Ctrl and the wheel over the sheet's top-left corner, which stays in view (a
    // simulated key carries no scan code for the X keyboard map to match a shortcut with).
    QWidget* viewport = control("Contenu")->parentWidget();
    for (std::size_t step = 0; step < TFeuille::kZoomSteps.size() && window.zoomPercent() < zoom;
         ++step) {
        QWheelEvent turn(QPointF(0, 0), viewport->mapToGlobal(QPointF(0, 0)), {}, { 0, 120 },
            Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
        QSpontaneKeyEvent::setSpontaneous(&turn);
        qApp->notify(viewport, &turn);
    }
    // Without a window manager nothing maximises the window: it is given the zoomed sheet's size.
    if (zoom != 100)
        window.resize((control("Contenu")->size() + QSize(24, 24))
                          .boundedTo(window.screen()->availableGeometry().size()));
    if (window.zoomPercent() != zoom) {
        std::fprintf(stderr, "the sheet zoomed to %d %%, not %d %%\n", window.zoomPercent(), zoom);
        return 1;
    }
    // The window once the X server shows it, painted now: the server takes the picture's
    // request after the painting's, so it grabs the painted window.
    if (!QTest::qWaitForWindowExposed(&window)) {
        std::fprintf(stderr, "the window was never shown\n");
        return 1;
    }
    window.repaint();
    const QRect frame = window.frameGeometry();
    const QPixmap shot
        = window.screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
    return shot.save(args.at(1)) ? 0 : 1;
}
