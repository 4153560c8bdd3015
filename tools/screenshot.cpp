// Saves a picture of the window as a user sees it on an X display (run under xvfb-run by
// `make screenshot`): starts TFeuille, makes a Bushi of caste Samouraï through its controls,
// grabs its screen area once it is shown and painted. An optional second argument zooms the
// sheet to that percent first, with the zoom-in key as a user would.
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
    const QRect frame = window.frameGeometry();
    const QPixmap shot
        = window.screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
    return shot.save(args.at(1)) ? 0 : 1;
}
