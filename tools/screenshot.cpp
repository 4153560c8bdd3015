// Saves a picture of the window as a user sees it on an X display (run under xvfb-run by
// `make screenshot`): starts TFeuille, makes a Bushi of caste Samouraï through its controls,
// grabs its screen area once it is shown and painted. An optional second argument zooms the
// sheet to that percent first, with the zoom-in key as a user would. Where it cannot grab the
// screen (no screen, or a platform that gives no picture of it, as Wayland's) or write the file,
// it says why on standard error and exits 1.
#include "sheet_hand.h"

#include <QApplication>
#include <QScreen>
#include <QTest>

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
    TFeuille window(std::make_unique<feuille::FixedDraw>(12, 18));
    window.showCentredAndMaximised();
    const SheetHand hand(window);
    hand.makeBushi();
    hand.control("Button1")->setFocus();
    for (std::size_t step = 0; step < TFeuille::kZoomSteps.size() && window.zoomPercent() < zoom;
         ++step)
        hand.zoomIn();
    // Without a window manager nothing maximises the window: it is given the zoomed sheet's size.
    if (zoom != 100)
        window.resize((hand.control("Contenu")->size() + QSize(24, 24))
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
    QScreen* screen = window.screen();
    if (!screen) {
        std::fprintf(stderr, "no screen to grab the window from\n");
        return 1;
    }
    const QRect frame = window.frameGeometry();
    const QPixmap shot = screen->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
    // A platform that lets no client read the screen gives an empty picture: Wayland's does.
    if (shot.isNull()) {
        std::fprintf(stderr,
            "cannot grab the screen: the %s platform gave an empty picture, as one that lets no "
            "program read the screen does (Wayland's); run it under X, e.g. with xvfb-run (make "
            "screenshot)\n",
            qPrintable(QGuiApplication::platformName()));
        return 1;
    }
    if (!shot.save(args.at(1))) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(args.at(1)));
        return 1;
    }
    return 0;
}
